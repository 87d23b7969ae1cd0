#include "app/Game.h"

namespace quellmar {

namespace {

struct Rect {
  int left, top, right, bottom;
};

// The border buttons Pause, New game and Quit, and the rank announcement's OK button.
constexpr Rect kBorderButtons[3] = {{63, 341, 126, 404}, {9, 359, 72, 422}, {118, 359, 181, 422}};
constexpr Rect kRankOkButton = {368, 296, 432, 337};
constexpr int kBorderMargin = 5;  // the border buttons are hit-tested shrunk by this

}  // namespace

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
    const Rect& ok = kRankOkButton;
    if (IsMouseOver(ok.left, ok.top, ok.right, ok.bottom)) S.GameButtonState[3] = 1;
    return;
  }
  for (int k = 0; k < 3; ++k) {
    const Rect& b = kBorderButtons[k];
    if (IsMouseOver(b.left + kBorderMargin, b.top + kBorderMargin, b.right - kBorderMargin,
                    b.bottom - kBorderMargin)) {
      S.GameButtonState[k] = 1;
    }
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
    const Rect& ok = kRankOkButton;
    if (IsMouseOver(ok.left, ok.top, ok.right, ok.bottom)) {
      S.ScreenId = PlayScreen;
      S.RankShowing = false;
    }
    return;
  }
  auto over = [&](int k) {
    const Rect& b = kBorderButtons[k];
    return IsMouseOver(b.left + kBorderMargin, b.top + kBorderMargin, b.right - kBorderMargin,
                       b.bottom - kBorderMargin);
  };
  if (over(0)) TogglePause();
  if (over(1)) {
    if (S.ScreenId == PlayScreen) StopGameMusic();
    PushScreen(NewGameDialog);
    DimBackBuffer();
  }
  if (over(2)) {
    if (S.ScreenId == PlayScreen) StopGameMusic();
    PushScreen(QuitDialog);
    DimBackBuffer();
  }
}

}  // namespace quellmar
