/*
 * Loads pictures into surfaces and copies the pixels of some into the sheets' planes and the
 * board's backdrop. LoadAllImages first fills the surfaces, then runs the sheet steps that read
 * them, so the order matters. LoadLevelBackground later repeats the backdrop step with another
 * picture. On the loading screen the same steps move the bar and dispatch messages; once
 * S.QuitRequested is set, the loading and copying steps return at once.
 */
#include <cstdio>

#include "app/Game.h"
#include "blend/FrameCopy.h"
#include "display/ImageTable.h"
#include "display/PicturesOnDemand.h"
#include "display/SheetSteps.h"
#include "rules/BoardGeometry.h"

namespace quellmar {

namespace {

enum ExtractMode { kColourPlane = 0, kAlphaPlane = 1, kBackdrop = 2 };

}  // namespace

void Game::LoadAllImages() {
  for (int id = 0; id < kImageCount; ++id) {
    // Pictures decoded when shown are left empty here; DrawImage fetches them at their first
    // drawing.
    if (!DecodedWhenShown(id)) {
      LoadImageById(id);
    } else if (S.ScreenId == LoadingScreen) {
      ShowLoadingProgress();  // the bar moves on by the same steps
    }
  }
  for (const SheetStep& step : kSheetSteps) {
    ExtractPixels(step.colourId, step.sheet, step.width, step.height,
                  step.sheet == BoardBackdropSheet ? kBackdrop : kColourPlane);
    if (step.maskId != kNoMask) {
      ExtractPixels(step.maskId, step.sheet, step.maskWidth, step.maskHeight, kAlphaPlane);
    }
    // Only after both planes are copied may the surfaces go. The backdrop and border pictures have
    // release false and stay loaded.
    if (step.release) {
      ImageSurfaces[step.colourId].reset();
      if (step.maskId != kNoMask) ImageSurfaces[step.maskId].reset();
    }
  }
}

void Game::LoadImageById(int imageId) {
  if (S.QuitRequested) return;
  if (S.ScreenId == LoadingScreen) ShowLoadingProgress();
  const char* path = kImageTable[imageId];
  if (IsBmpImage(imageId)) {
    std::unique_ptr<plat::Surface> surface = P.LoadBmp(path, S.BitsPerPixel);
    if (surface == nullptr) {
      LogFailure(plat::DDERR_INVALIDPARAMS, "Create Image Surface1");
      return;
    }
    // DrawImage can ask for a keyed copy, which relies on the key being set on the surface.
    surface->SetColourKey(true);
    ImageSurfaces[imageId] = std::move(surface);
  } else if (!IsUnusedImage(imageId)) {
    ImageSurfaces[imageId] = P.LoadJpeg(path, S.BitsPerPixel);  // a missing file stays empty
  }
}

// Copies a picture's raw pixels, column by column, into a sheet plane or the backdrop. Only
// pixels inside the picture are read: a missing or smaller picture leaves the rest 0.
void Game::ExtractPixels(int imageId, int sheet, int width, int height, int mode) {
  if (S.QuitRequested) return;
  if (S.ScreenId == LoadingScreen) ShowLoadingProgress();
  BlendSheet& target = S.Sheets[sheet];
  if (mode == kColourPlane) {
    target.Width = width;
    target.Height = height;
    target.Colour.assign(static_cast<size_t>(width) * height, 0);
  } else if (mode == kAlphaPlane) {
    target.AlphaWidth = width;
    target.AlphaHeight = height;
    target.Alpha.assign(static_cast<size_t>(width) * height, 0);
  } else {
    NoteBackdropChanged(S);
  }
  plat::Surface* image = ImageSurfaces[imageId].get();
  if (image == nullptr) return;
  uint8_t* pixels = nullptr;
  int pitch = 0;
  if (image->Lock(pixels, pitch) < 0) {
    FatalError();
    return;
  }
  // The smaller of the two sizes counts: a 200 wide picture for a 210 wide plane fills columns 0
  // to 199.
  const int columns = width < image->Width() ? width : image->Width();
  const int rows = height < image->Height() ? height : image->Height();
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      uint32_t p = image->Pixel(x, y);
      if (mode == kColourPlane) {
        // Planes are stored by column, with the requested height as the stride even if the picture
        // is shorter: in a plane 240 high, pixel 2, 5 lands at 2 * 240 + 5 = 485.
        target.Colour[static_cast<size_t>(x) * height + y] = p;
      } else if (mode == kAlphaPlane) {
        // The lowest byte of the mask's pixel serves as the alpha.
        target.Alpha[static_cast<size_t>(x) * height + y] = static_cast<uint8_t>(p & 0xFF);
      } else {
        // The backdrop is indexed by frame position, a column being kFrameHeight long, so the
        // picture is moved to the board's corner.
        S.BoardBackdrop[static_cast<size_t>(x + kBoardLeft) * kFrameHeight + (y + kBoardTop)] = p;
      }
    }
  }
  image->Unlock();
}

void Game::LoadLevelBackground(int number) {
  char path[64];
  std::snprintf(path, sizeof path, "Images\\Backgrounds\\%d.jpg", number);
  S.CurrentBackground = number;
  // The surface must be replaced first, since ExtractPixels reads the picture from it.
  ImageSurfaces[LevelBackgroundImage] = P.LoadJpeg(path, S.BitsPerPixel);
  ExtractPixels(LevelBackgroundImage, BoardBackdropSheet, kBoardPixels, kBoardPixels, kBackdrop);
}

// The bar grows under the start picture, drawn straight onto the visible surface from the
// picture's own pixels.
void Game::ShowLoadingProgress() {
  if (S.QuitRequested) return;
  PumpMessagesWhileInactive();
  if (S.ScreenId == LoadingScreen && PrimarySurface != nullptr && SplashImage != nullptr) {
    S.LoadingProgress += 2;
    if (!S.Windowed) {
      int n = S.LoadingProgress < 99 ? S.LoadingProgress : 99;
      // Redraws the whole bar from slices two pixels wide: at progress 10, slices 0 to 10 cover
      // 220 to 242. The cap of 99 ends it at 420.
      for (int i = 0; i <= n; ++i) {
        PrimarySurface->BltFast(220 + 2 * i, 447, *SplashImage, plat::Rect{220, 424, 222, 436},
                                false);
      }
    } else {
      int n = S.LoadingProgress > 99 ? 100 : S.LoadingProgress;
      int x = 0, y = 0;
      P.ClientOrigin(x, y);
      plat::Rect source{220, 424, 221, 425};
      // One source pixel is stretched over the bar, offset by the window's place on the screen.
      // Progress 10 covers 220 to 240, and the cap of 100 also ends at 420.
      PrimarySurface->Blt(plat::Rect{220 + x, 447 + y, 220 + 2 * n + x, 459 + y}, *SplashImage,
                          &source);
    }
  }
  PumpMessagesWhileInactive();
}

// Dispatches what is pending; while the game is in the background, waits for messages, so
// the loading stands still.
void Game::PumpMessagesWhileInactive() {
  plat::Message message;
  for (;;) {
    while (P.PeekMessage(message)) {
      P.GetMessage(message);
      P.DispatchMessage(message);
    }
    // Checked only once the queue is empty; a quit request also ends the wait, so closing the game
    // in the background does not hang here.
    if (S.AppActive || S.QuitRequested) return;
    P.WaitMessage();
  }
}

}  // namespace quellmar
