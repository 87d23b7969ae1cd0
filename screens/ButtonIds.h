// The clickable elements of the screens by number: the ButtonId of each row of the button
// table (screens/ButtonTable.h), which says where each lies and how it looks.
#pragma once

namespace quellmar {

enum ButtonId : int {
  ChoosePlayerButton = 0,
  ActionButton = 1,
  StrategyButton = 2,
  PuzzleButton = 3,
  EasyButton = 4,
  NormalButton = 5,
  HardButton = 6,
  StartGameButton = 7,
  HowToPlayButton = 8,
  OptionsButton = 9,
  QuitButton = 10,
  PauseBorderButton = 11,
  NewGameBorderButton = 12,
  QuitBorderButton = 13,
  HelpOkButton = 14,
  HelpUpButton = 15,
  HelpDownButton = 16,
  PlayerOkButton = 17,
  NewPlayerButton = 18,
  DeletePlayerButton = 19,
  PlayerUpButton = 20,
  PlayerDownButton = 21,
  YesButton = 22,
  NoButton = 23,
  TopScoresButton = 24,
  CreditsButton = 25,
  OptionsOkButton = 26,
  DisplayModeButton = 27,
  TopScoresBackButton = 28,
  MainMenuButton = 29,
  PlayAgainButton = 30,
  CreditsOkButton = 31,
  kButtonCount = 32,
};

// The three border buttons of the game screens follow one another: Pause, New game, Quit.
constexpr int kFirstBorderButton = PauseBorderButton;

}  // namespace quellmar
