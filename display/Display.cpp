/*
 * Prepares the primary surface and the back buffer, either for a window or for the whole screen,
 * as S.Windowed says. SetUpDisplay stops at the first platform call that fails and hands back its
 * negative result. UpdatePresentRects works out the rectangles for a windowed frame, and
 * SwitchDisplayMode flips the form before it initialises again.
 */
#include "app/Game.h"

namespace quellmar {

int32_t Game::SetUpDisplay() {
  int32_t result = plat::DD_OK;
  if (S.Windowed) {
    if ((result = P.SetCooperativeLevel(false)) < 0) {
      LogFailure(result, "SetCooperativeLevel");
      return result;
    }
    UpdatePresentRects();
    if ((result = P.CreatePrimarySurface(false, PrimarySurface)) < 0) {
      LogFailure(result, "CreateSurface FAILED");
      return result;
    }
    if ((result = P.CreateClipper()) < 0) {
      LogFailure(result, "CreateClipper FAILED");
      return result;
    }
    if ((result = P.CreateBackBuffer(kFrameWidth, kFrameHeight, BackBuffer)) < 0) {
      LogFailure(result, "CreateSurface2 FAILED");
      return result;
    }
    int bits = 0;
    // A window does not set the display mode, so the depth is asked for; full screen sets 16 bits
    // itself.
    result = P.GetPixelFormat(bits);
    if (result < 0) return result;  // the caller ends the program without a log line
    S.BitsPerPixel = bits;
  } else {
    if ((result = P.SetCooperativeLevel(true)) < 0) {
      LogFailure(result, "SetCooperativeLevel FAILED");
      return result;
    }
    if ((result = P.SetDisplayMode(kFrameWidth, kFrameHeight, 16)) < 0) {
      LogFailure(result, "SetDisplayMode FAILED");
      return result;
    }
    S.PresentSource = S.PresentDest = plat::Rect{0, 0, kFrameWidth, kFrameHeight};
    if ((result = P.CreatePrimarySurface(true, PrimarySurface)) < 0) {
      LogFailure(result, "CreateSurface FAILED");
      return result;
    }
    if ((result = P.GetAttachedBackBuffer(BackBuffer)) < 0) {
      LogFailure(result, "GetAttachedSurface FAILED");
      return result;
    }
    S.BitsPerPixel = 16;
  }
  // Comes after both branches because decoding needs the BitsPerPixel they set.
  if (S.ScreenId == LoadingScreen) SplashImage = P.LoadJpeg("Images\\Start\\1.jpg", S.BitsPerPixel);
  return result;
}

void Game::UpdatePresentRects() {
  plat::Rect client = P.ClientRect();
  int x = 0, y = 0;
  P.ClientOrigin(x, y);
  // The source stays in client coordinates and the destination is shifted to the screen: a 640 x
  // 480 client area at 100, 50 gives 100, 50, 740, 530.
  S.PresentSource = client;
  S.PresentDest = plat::Rect{client.left + x, client.top + y, client.right + x, client.bottom + y};
}

void Game::RestoreLostSurfaces() {
  if (!S.DisplayReady || S.Windowed || PrimarySurface == nullptr) return;
  if (!PrimarySurface->IsLost()) return;
  PrimarySurface->Restore();
  if (BackBuffer != nullptr) BackBuffer->Restore();
}

void Game::SwitchDisplayMode() {
  P.SetCursor(plat::Cursor::Arrow);
  S.DrawingActive = false;
  // Flipped before the initialisation, since SetUpDisplay chooses its branch by it.
  S.Windowed = !S.Windowed;
  InitGraphicsAndSound();
  // The form is a setting like the others, saved as it changes.
  if (!S.QuitRequested) SaveSettings();
}

}  // namespace quellmar
