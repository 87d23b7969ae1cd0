/*
 * Turns a release of the left mouse button into the action of whichever screen is current. The
 * handler branches on S.ScreenId, tests the buttons of that screen, and either moves through the
 * screen stack or changes the shared state S. The main menu and the yes/no dialogs have their own
 * methods, called from that switch. Pressed looks are cleared along the way, so a button does not
 * stay down after its action.
 */
#include <cstring>

#include "app/Game.h"
#include "screens/ButtonTable.h"

namespace quellmar {

// Buttons act on release: the click sound is armed first, so the first button found under
// the pointer clicks once.
void Game::OnLeftButtonUp(int x, int y) {
  S.ClickSoundArmed = true;
  ReleaseListControls();
  switch (S.ScreenId) {
    case StartScreen:
      ReplaceScreen(MainMenu);
      // Disarmed before the splash is released, so leaving the start screen makes no click.
      S.ClickSoundArmed = false;
      ReleaseSplash();
      break;
    case MainMenu:
      ReleaseMainMenu();
      break;
    case PlayScreen:
    case LevelIntro:
    case LevelUpPanel:
    case GameOverPanel:
    case NoMovesPanel:
      PressGameButtons();
      S.GameButtonState[0] = 0;
      S.GameButtonState[3] = 0;
      break;
    case PauseScreen:
      // Anywhere but a border button resumes the game.
      PressGameButtons();
      // PressGameButtons may already have moved to another screen; popping then would remove that
      // new screen instead of the pause.
      if (S.ScreenId == PauseScreen) {
        PopScreen();
        if (S.ScreenId == PlayScreen) StartGameMusic();
      }
      break;
    case HelpScreen:
      if (IsOverButton(15)) StepHelp(1);
      if (IsOverButton(16)) StepHelp(2);
      if (IsOverButton(14)) PopScreen();
      for (int& state : S.HelpButtonState) state = 0;
      break;
    case ChoosePlayerScreen:
      if (IsOverButton(20)) StepPlayerList(1);
      if (IsOverButton(21)) StepPlayerList(2);
      if (228 < x && x < 412 && 89 < y && y < 306) {
        // Rows are 32 pixels high from y 90, so y 90 to 305 gives rows 0 to 6; y 200 gives 110 /
        // 32 = 3.
        S.RosterRow = (y - 90) / 32;
        // RosterTop counts players from 1. With 3 players and the top at 1, a click on row 5 falls
        // back to row 2, the last name.
        if (S.RosterTop + S.RosterRow > S.PlayerCount) S.RosterRow = S.PlayerCount - S.RosterTop;
        UpdateRosterKnob();
      }
      if (IsOverButton(17)) {
        PopScreen();
        SelectPlayer();
      } else if (IsOverButton(18)) {
        DimBackBuffer();
        PushScreen(NewPlayerDialog);
        S.NewPlayerName[0] = '\0';
      } else if (IsOverButton(19)) {
        DimBackBuffer();
        PushScreen(RemovePlayerDialog);
      }
      for (int& state : S.PlayerButtonState) state = 0;
      break;
    case NewPlayerDialog:
    case RemovePlayerDialog:
    case NewGameDialog:
    case QuitDialog:
      ReleaseDialog();
      break;
    case OptionsScreen:
      if (IsOverButton(24)) {
        PushScreen(TopScoresScreen);
        // In both tab groups 2 marks the chosen tab, so all three are cleared before the current
        // variant and mode are marked.
        for (int i = 1; i <= 3; ++i) S.VariantTab[i] = S.ModeTab[i] = 0;
        S.VariantTab[S.Variant] = 2;
        S.ModeTab[S.GameMode] = 2;
      }
      if (IsOverButton(25)) {
        PushScreen(CreditsScreen);
        S.CreditsOffset = 415;
      }
      if (IsOverButton(26)) PopScreen();
      if (IsOverButton(27)) SwitchDisplayMode();
      for (int& state : S.OptionButtonState) state = 0;
      break;
    case TopScoresScreen:
      S.TopScoresButtonState = 0;
      if (IsOverButton(28)) PopScreen();
      break;
    case CreditsScreen:
      S.CreditsButtonState = 0;
      if (IsOverButton(31)) PopScreen();
      break;
    case GameOverScreen:
    case GameCompleteScreen:
      if (IsOverButton(MainMenuButton)) {
        PlaySound(ClickSound, false);
        ReturnToMainMenu();
      }
      if (IsOverButton(PlayAgainButton)) {
        // Replacing rather than pushing keeps the results out of the history.
        ReplaceScreen(LevelIntro);
        StartGame(0);  // the same level, score 0
      }
      S.EndButtonState[0] = S.EndButtonState[1] = 0;
      break;
    case ChooseLevelScreen:
      ReleaseLevelGrid();
      break;
    default:
      break;
  }
  for (int k = 0; k < 3; ++k) S.GameButtonState[k] = 0;
}

void Game::ReleaseMainMenu() {
  // Only these four are reset here: the mode and difficulty buttons keep their 2 as the mark of
  // the choice, and Quit's state is still needed below.
  for (int i : {ChoosePlayerButton, StartGameButton, HowToPlayButton, OptionsButton}) {
    S.MenuButtonState[i] = 0;
  }
  if (IsOverButton(ChoosePlayerButton)) PushScreen(ChoosePlayerScreen);
  if (IsOverButton(StartGameButton)) {
    // Progress "0" leaves no level to choose from, so the game starts at level 1 without the grid.
    if (std::strcmp(SelectedProgress(), "0") == 0) {
      PushScreen(LevelIntro);
      StartGame(1);
    } else {
      PushScreen(ChooseLevelScreen);
    }
  }
  if (IsOverButton(OptionsButton)) PushScreen(OptionsScreen);
  if (IsOverButton(HowToPlayButton)) {
    PushScreen(HelpScreen);
    S.HelpScroll = 0;
    S.HelpKnobY = 102;
  }
  // Quit acts only on a release that follows a press on it; the choices release silently.
  if (S.MenuButtonState[QuitButton] == 0) {
    S.ClickSoundArmed = false;
  } else if (IsOverButton(QuitButton)) {
    S.MenuButtonState[QuitButton] = 0;
    PushScreen(QuitDialog);
    DimBackBuffer();
  }
  for (int mode = 1; mode <= 3; ++mode) {
    if (!IsOverButton(mode)) continue;
    for (int i = 1; i <= 3; ++i) S.MenuButtonState[i] = 0;
    S.MenuButtonState[mode] = 2;
    S.GameMode = mode;
  }
  // Buttons 4 to 6 stand for difficulties 1 to 3: a release on button 5 clears all three, marks 5
  // with 2 and sets difficulty 2.
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    if (!IsOverButton(3 + difficulty)) continue;
    for (int i = 4; i <= 6; ++i) S.MenuButtonState[i] = 0;
    S.MenuButtonState[3 + difficulty] = 2;
    S.Difficulty = difficulty;
  }
}

void Game::ReleaseDialog() {
  S.DialogButtonState[0] = S.DialogButtonState[1] = 0;
  if (IsOverButton(YesButton)) {
    switch (S.ScreenId) {
      case NewPlayerDialog:
        // With an empty name, Yes does nothing and the dialog stays open.
        if (S.NewPlayerName[0] != '\0') {
          AddPlayer(S.NewPlayerName);
          PopScreen();
        }
        break;
      case RemovePlayerDialog:
        RemoveSelectedPlayer();
        PopScreen();
        break;
      case QuitDialog:
        FatalError();  // saves and ends the program
        break;
      case NewGameDialog:
        ReturnToMainMenu();  // the game is abandoned
        break;
      default:
        break;
    }
  }
  if (IsOverButton(NoButton)) {
    // A play screen anywhere in the history means the dialog was opened during a game. No then
    // unwinds to that screen, dropping a pause in between as well; otherwise only the dialog is
    // popped.
    bool fromGame = false;
    for (int i = 1; i <= S.StackTop; ++i) fromGame = fromGame || S.ScreenStack[i] == PlayScreen;
    if (fromGame) {
      ReturnToGame();
    } else {
      PopScreen();
    }
    if (S.ScreenId == PlayScreen) StartGameMusic();
  }
}

}  // namespace quellmar
