#include "app/Game.h"
#include "app/PlayerFilesRead.h"
#include "persist/SavedFiles.h"

namespace quellmar {

// Saves the player's data and releases the display; safe to run twice (the second run saves
// again and finds nothing left to release). It saves whatever the display's state: a
// display that could not be opened again ends the game too.
void Game::Shutdown() {
  if (PlayerFilesRead(S)) WritePlayerFiles();
  // One box, over the window, tells of every save that failed, the window's place among them.
  NoteSave(kWindowPlaceFileIndex, P.KeepWindowPlace());
  ReportFailedSaves();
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
