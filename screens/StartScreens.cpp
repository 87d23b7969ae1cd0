// The loading screen and the start picture that follows it, until a click, a key or the
// start screen's timer leads to the main menu.
#include "app/Game.h"

namespace quellmar {

namespace {

constexpr plat::Rect kFullPicture{0, 0, kFrameWidth, kFrameHeight};

}  // namespace

void Game::DrawSplash(plat::Rect source, int y) {
  if (BackBuffer == nullptr || SplashImage == nullptr || V.DrawingHeld) return;
  BackBuffer->BltFast(0, y, *SplashImage, source, false);  // fails quietly when it does not fit
}

void Game::DrawLoadingScreen() { DrawSplash(kFullPicture, 0); }

void Game::DrawStartScreen() {
  DrawSplash(kFullPicture, 0);
  DrawSplash(plat::Rect{0, kFrameHeight, kFrameWidth, 540}, 410);  // the strip below the picture
}

void Game::LeaveStartScreen() {
  S.StartScreenEndTick = P.GetTickCount();
  ReplaceScreen(MainMenu);
  ReleaseSplash();
}

// The release that leaves the start picture does not click.
void Game::ReleaseStartScreen(int, int) {
  S.ClickSoundArmed = false;
  LeaveStartScreen();
}

void Game::KeyStartScreen(int8_t) { LeaveStartScreen(); }

}  // namespace quellmar
