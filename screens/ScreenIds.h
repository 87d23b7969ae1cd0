// The game's screens by number: the ScreenId the screen stack holds and the screen table's rows
// follow.
#pragma once

namespace quellmar {

enum ScreenIdValue : int {
  StartScreen = 0,
  LoadingScreen = 1,
  MainMenu = 2,
  PlayScreen = 3,
  HelpScreen = 4,
  ChoosePlayerScreen = 5,
  NewPlayerDialog = 6,
  RemovePlayerDialog = 7,
  NewGameDialog = 8,
  QuitDialog = 9,
  OptionsScreen = 10,
  TopScoresScreen = 11,
  CreditsScreen = 12,
  PauseScreen = 13,
  LevelIntro = 14,
  LevelUpPanel = 15,
  GameOverPanel = 16,
  NoMovesPanel = 17,
  GameCompletePanel = 18,
  GameOverScreen = 19,
  GameCompleteScreen = 20,
  ChooseLevelScreen = 21,
  RosterFullDialog = 22,  // a new player would push the last one off the full list
};

}  // namespace quellmar
