#include "app/Game.h"

namespace quellmar {

// Saves the player's data and releases the display; safe to run twice (the second run saves
// again and finds nothing left to release).
void Game::Shutdown() {
  if (S.DisplayReady) SavePlayerData();
  if (DisplayOpen) {
    ReleaseSplash();
    for (int id = kImageCount - 1; id >= 0; --id) ImageSurfaces[id].reset();
    BackBuffer = nullptr;
    PrimarySurface = nullptr;
    P.CloseDisplay();  // also leaves full screen
    DisplayOpen = false;
  }
  if (S.AudioReady) StopAllSounds();
  P.DestroyGameWindow();
}

void Game::FatalError() {
  Shutdown();
  S.QuitRequested = true;
}

}  // namespace quellmar
