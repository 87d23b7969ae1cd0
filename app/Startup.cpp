#include "app/Game.h"
#include "persist/SavedFiles.h"

namespace quellmar {

// At the first start and after every switch of the display form: the display is built anew,
// the images are reloaded (at the first start the loading screen does that behind its
// progress bar), and the sound bank is set up once.
void Game::InitGraphicsAndSound() {
  S.DisplayReady = false;
  for (auto& image : ImageSurfaces) image.reset();
  BackBuffer = nullptr;
  PrimarySurface = nullptr;
  if (DisplayOpen) P.CloseDisplay();
  DisplayOpen = false;

  if (!S.FirstInitPending) {
    NoteSave(kWindowPlaceFileIndex, P.KeepWindowPlace());
    ReportFailedSaves();
    P.DestroyGameWindow();
    S.QuitRequested = false;
    P.CreateGameWindow(S.Windowed);
    P.ShowGameWindow();
  }

  if (P.OpenDisplay() < 0) {
    FatalError();
    return;
  }
  DisplayOpen = true;
  S.DisplayReady = true;
  if (SetUpDisplay() < 0) FatalError();
  if (S.ScreenId != LoadingScreen) LoadAllImages();
  S.DrawingActive = true;

  if (S.AudioReady && S.ScreenId != OptionsScreen) StopAllSounds();
  if (S.ScreenId == OptionsScreen) return;
  if (!InitAudio()) return;
  LoadAllSounds();
  ApplyMusicVolume(S.MusicVolume);
  ApplyEffectsVolume(S.EffectsVolume);
  S.AudioReady = true;
  if (S.ScreenId == PlayScreen) {
    StartGameMusic();
  } else {
    StartMenuMusic();
  }
}

void Game::ReleaseSplash() { SplashImage.reset(); }

}  // namespace quellmar
