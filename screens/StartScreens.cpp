// The loading screen and the start picture that follows it, until a click, a key or the
// start screen's timer leads to the main menu.
#include <cstring>

#include "app/Game.h"
#include "persist/SavedFiles.h"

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

// The first start asks for the player's name once, over the main menu. A roster with players
// of its own (a player of an earlier version of the game) answers the question for them; one
// that could not be read leaves the question for a start that can read it.
bool Game::FirstStartQuestionDue() {
  if (S.Prefs.FirstStartDone || S.FileUnreadable[kRosterFileIndex]) return false;
  if (S.PlayerCount != 1 || std::strcmp(S.Players[1].Name, kDefaultPlayerName) != 0) {
    EndFirstStartQuestion();
    return false;
  }
  return true;
}

// Saved at once, so that however this run ends the next one does not ask again.
void Game::EndFirstStartQuestion() {
  if (S.Prefs.FirstStartDone) return;
  S.Prefs.FirstStartDone = true;
  SavePreferences();
}

}  // namespace quellmar
