#include "app/Game.h"
#include "screens/ButtonTable.h"

namespace quellmar {

namespace {

constexpr int kBorderMargin = 5;  // the border buttons are hit-tested shrunk by this

}  // namespace

bool Game::IsOverBorderButton(int k) {
  const plat::Rect& b = kBorderButtons[k];
  return IsMouseOver(b.left + kBorderMargin, b.top + kBorderMargin, b.right - kBorderMargin,
                     b.bottom - kBorderMargin);
}

bool Game::IsOverRankOk() {
  const plat::Rect& ok = kRankOkButton;
  return IsMouseOver(ok.left, ok.top, ok.right, ok.bottom);
}

bool Game::IsMouseOver(int left, int top, int right, int bottom) {
  bool over = left < S.MouseX && S.MouseX < right && top < S.MouseY && S.MouseY < bottom;
  if (over && S.ClickSoundArmed) {
    PlaySound(ClickSound, false);
    S.ClickSoundArmed = false;
  }
  return over;
}

void Game::OnMouseMove(int x, int y) {
  S.ClickSoundArmed = false;
  S.MouseX = x;
  S.MouseY = y;
}

void Game::OnLeftButtonDown(int, int) {
  if (S.ScreenId != PlayScreen && S.ScreenId != LevelUpPanel && S.ScreenId != NoMovesPanel) {
    return;
  }
  if (S.RankShowing) {
    if (IsOverRankOk()) S.GameButtonState[3] = 1;
    return;
  }
  for (int k = 0; k < 3; ++k) {
    if (IsOverBorderButton(k)) S.GameButtonState[k] = 1;
  }
  ClickBoard();
}

void Game::OnLeftButtonUp(int, int) {
  S.ClickSoundArmed = true;
  int screen = S.ScreenId;
  if (screen == StartScreen) {
    ReplaceScreen(MainMenu);
    S.ClickSoundArmed = false;
    ReleaseSplash();
  } else if (screen == PlayScreen || (screen >= LevelIntro && screen <= NoMovesPanel)) {
    PressGameButtons();
    S.GameButtonState[0] = 0;
    S.GameButtonState[3] = 0;
  } else if (screen == PauseScreen) {
    PressGameButtons();
    if (S.ScreenId == PauseScreen) {
      PopScreen();
      if (S.ScreenId == PlayScreen) StartGameMusic();
    }
  }
  for (int k = 0; k < 3; ++k) S.GameButtonState[k] = 0;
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
