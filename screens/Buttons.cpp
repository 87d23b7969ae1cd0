#include "app/Game.h"
#include "screens/ButtonTable.h"

namespace quellmar {

namespace {

constexpr int kBorderMargin = 5;  // the border buttons are hit-tested shrunk by this

// The top scores' mode tabs.
constexpr plat::Rect kModeTabs[4] = {
    {}, {72, 56, 235, 86}, {239, 56, 402, 86}, {405, 56, 568, 86}};

}  // namespace

// Strict on all four edges; the first successful test after a release clicks.
bool Game::IsMouseOver(int left, int top, int right, int bottom) {
  bool over = left < S.MouseX && S.MouseX < right && top < S.MouseY && S.MouseY < bottom;
  if (over && S.ClickSoundArmed) {
    PlaySound(ClickSound, false);
    S.ClickSoundArmed = false;
  }
  return over;
}

bool Game::IsOverButton(int button) {
  const ButtonRect& b = kButtonTable[button];
  return IsMouseOver(b.left, b.top, b.right, b.bottom);
}

bool Game::IsOverBorderButton(int k) {
  const ButtonRect& b = kButtonTable[kFirstBorderButton + k];
  return IsMouseOver(b.left + kBorderMargin, b.top + kBorderMargin, b.right - kBorderMargin,
                     b.bottom - kBorderMargin);
}

bool Game::IsOverRankOk() {
  const plat::Rect& ok = kRankOkButton;
  return IsMouseOver(ok.left, ok.top, ok.right, ok.bottom);
}

bool Game::IsOverModeTab(int tab) {
  const plat::Rect& r = kModeTabs[tab];
  return IsMouseOver(r.left, r.top, r.right, r.bottom);
}

void Game::OnMouseMove(int x, int y) {
  S.ClickSoundArmed = false;
  S.MouseX = x;
  S.MouseY = y;
  DragListControls(x, y);
}

// A press only selects the pressed look; buttons act on release. Knobs and tracks answer
// the press itself.
void Game::OnLeftButtonDown(int x, int y) {
  switch (S.ScreenId) {
    case MainMenu:
      for (int i = 0; i <= QuitButton; ++i) {
        if (IsOverButton(i)) S.MenuButtonState[i] = 1;
      }
      break;
    case PlayScreen:
    case LevelUpPanel:
    case NoMovesPanel:
      if (S.RankShowing) {
        if (IsOverRankOk()) S.GameButtonState[3] = 1;
        break;
      }
      for (int k = 0; k < 3; ++k) {
        if (IsOverBorderButton(k)) S.GameButtonState[k] = 1;
      }
      ClickBoard();
      break;
    case HelpScreen:
      for (int k = 0; k < 3; ++k) {
        if (IsOverButton(14 + k)) S.HelpButtonState[k] = 1;
      }
      PressListControls(x, y);
      break;
    case ChoosePlayerScreen:
      for (int k = 0; k < 5; ++k) {
        if (IsOverButton(17 + k)) {
          S.PlayerButtonState[k] = 1;
          break;
        }
      }
      PressListControls(x, y);
      break;
    case NewPlayerDialog:
    case RemovePlayerDialog:
    case NewGameDialog:
    case QuitDialog:
      if (IsOverButton(YesButton)) S.DialogButtonState[0] = 1;
      if (IsOverButton(NoButton)) S.DialogButtonState[1] = 1;
      break;
    case OptionsScreen:
      for (int k = 0; k < 4; ++k) {
        if (IsOverButton(24 + k)) S.OptionButtonState[k] = 1;
      }
      PressListControls(x, y);
      break;
    case TopScoresScreen:
      if (IsOverButton(28)) S.TopScoresButtonState = 1;
      for (int tab = 1; tab <= 3; ++tab) {
        if (!IsOverModeTab(tab)) continue;
        for (int other = 1; other <= 3; ++other) S.ModeTab[other] = 0;
        S.ModeTab[tab] = 2;  // the shown table changes on the press
      }
      break;
    case CreditsScreen:
      if (IsOverButton(31)) S.CreditsButtonState = 1;
      break;
    case GameOverScreen:
    case GameCompleteScreen:
      if (IsOverButton(MainMenuButton)) S.EndButtonState[0] = 1;
      if (IsOverButton(PlayAgainButton)) S.EndButtonState[1] = 1;
      break;
    case ChooseLevelScreen:
      PressLevelGrid();
      break;
    default:
      break;
  }
}

// Both musics are silent during the pause; play resumes with the game music.
void Game::TogglePause() {
  if (S.ScreenId == PlayScreen) {
    StopGameMusic();
    StopMenuMusic();
    PushScreen(PauseScreen);
  } else if (S.ScreenId == PauseScreen) {
    PopScreen();
  }
  if (S.ScreenId == PlayScreen) StartGameMusic();
}

void Game::PressGameButtons() {
  if (S.RankShowing) {
    if (IsOverRankOk()) {
      S.ScreenId = PlayScreen;
      S.RankShowing = false;
    }
    return;
  }
  if (IsOverBorderButton(0)) TogglePause();
  if (IsOverBorderButton(1)) {
    if (S.ScreenId == PlayScreen) StopGameMusic();
    PushScreen(NewGameDialog);
    DimBackBuffer();
  }
  if (IsOverBorderButton(2)) {
    if (S.ScreenId == PlayScreen) StopGameMusic();
    PushScreen(QuitDialog);
    DimBackBuffer();
  }
}

}  // namespace quellmar
