#include "platform/sdl/Display.h"

#include <algorithm>
#include <cstdio>

namespace plat {

namespace {

void LogSdlFailure(const char* call) {
  std::fprintf(stderr, "Quellmar: %s failed: %s\n", call, SDL_GetError());
}

}  // namespace

void Display::CreateWindow(bool windowed) {
  DestroyWindow();
  windowed_ = windowed;
  const Uint32 flags = SDL_WINDOW_HIDDEN | (windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // A full-screen window is made at the desktop's size from the start: without a window
  // manager to honour the full-screen request, it would otherwise keep the frame's size
  // while the renderer draws for the whole desktop.
  SDL_Rect place{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                 kFrameWidth, kFrameHeight};
  if (!windowed && SDL_GetDisplayBounds(0, &desktop_) == 0) place = desktop_;
  window_ = SDL_CreateWindow("Quellmar", place.x, place.y, place.w, place.h, flags);
  if (window_ == nullptr) {
    LogSdlFailure("SDL_CreateWindow");
    return;
  }
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &desktop_) != 0) {
    desktop_ = SDL_Rect{0, 0, kFrameWidth, kFrameHeight};
  }
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) {
    LogSdlFailure("SDL_CreateRenderer");
    return;
  }
  // The renderer scales and letterboxes the frame, and maps mouse positions back to it.
  SDL_RenderSetLogicalSize(renderer_, kFrameWidth, kFrameHeight);
}

void Display::DestroyWindow() {
  Close();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
}

void Display::ShowWindow() {
  if (window_ == nullptr) return;
  SDL_ShowWindow(window_);
  // Black until the first frame arrives, rather than whatever the window held.
  if (renderer_ != nullptr && primary_ == nullptr) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
  }
}

void Display::MinimizeWindow() {
  if (window_ != nullptr) SDL_MinimizeWindow(window_);
}

Rect Display::ClientRect() const { return Rect{0, 0, kFrameWidth, kFrameHeight}; }

void Display::ClientOrigin(int& x, int& y) {
  x = 0;
  y = 0;
  if (window_ != nullptr && windowed_) {
    SDL_GetWindowPosition(window_, &x, &y);
    x = std::clamp(x - desktop_.x, 0, std::max(desktop_.w - kFrameWidth, 0));
    y = std::clamp(y - desktop_.y, 0, std::max(desktop_.h - kFrameHeight, 0));
  }
  originX_ = x;
  originY_ = y;
}

int32_t Display::Open() {
  if (renderer_ == nullptr) return DDERR_GENERIC;
  open_ = true;
  return DD_OK;
}

void Display::Close() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  primary_.reset();
  backBuffer_.reset();
  open_ = false;
  fullScreenLevel_ = false;
  flipChain_ = false;
}

int32_t Display::SetCooperativeLevel(bool fullScreen) {
  if (!open_) return DDERR_GENERIC;
  fullScreenLevel_ = fullScreen;
  return DD_OK;
}

// The desktop's own mode stays; the frame is scaled onto it. Only the frame's mode is
// accepted, as it is the only one the flip chain can show.
int32_t Display::SetDisplayMode(int width, int height, int bitsPerPixel) {
  if (!fullScreenLevel_) return DDERR_NOEXCLUSIVEMODE;
  if (width != kFrameWidth || height != kFrameHeight || bitsPerPixel != 16) {
    return DDERR_INVALIDMODE;
  }
  return DD_OK;
}

int32_t Display::CreatePrimarySurface(bool flipChain, Surface*& primary) {
  if (!open_) return DDERR_GENERIC;
  if (flipChain && !fullScreenLevel_) return DDERR_NOEXCLUSIVEMODE;
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  primary_.reset();
  backBuffer_.reset();
  // The texture has the surface's own layout, so a present is a plain upload.
  texture_ = SDL_CreateTexture(renderer_,
                               flipChain ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888,
                               SDL_TEXTUREACCESS_STREAMING, kFrameWidth, kFrameHeight);
  if (texture_ == nullptr) {
    LogSdlFailure("SDL_CreateTexture");
    return DDERR_GENERIC;
  }
  flipChain_ = flipChain;
  if (flipChain) {
    primary_ = std::make_unique<VisibleSurface>(kFrameWidth, kFrameHeight, 16);
    backBuffer_ = std::make_unique<Surface>(kFrameWidth, kFrameHeight, 16);
  } else {
    primary_ = std::make_unique<VisibleSurface>(std::max(desktop_.w, kFrameWidth),
                                                std::max(desktop_.h, kFrameHeight), 32);
    ClientOrigin(originX_, originY_);
  }
  primary = primary_.get();
  return DD_OK;
}

int32_t Display::CreateClipper() { return open_ ? DD_OK : DDERR_GENERIC; }

int32_t Display::CreateBackBuffer(int width, int height, Surface*& backBuffer) {
  if (!open_) return DDERR_GENERIC;
  backBuffer_ = std::make_unique<Surface>(width, height,
                                          primary_ != nullptr ? primary_->BitsPerPixel() : 32);
  backBuffer = backBuffer_.get();
  return DD_OK;
}

int32_t Display::GetPixelFormat(int& bitsPerPixel) {
  if (primary_ == nullptr) return DDERR_GENERIC;
  bitsPerPixel = primary_->BitsPerPixel();
  return DD_OK;
}

int32_t Display::GetAttachedBackBuffer(Surface*& backBuffer) {
  if (!flipChain_ || backBuffer_ == nullptr) return DDERR_GENERIC;
  backBuffer = backBuffer_.get();
  return DD_OK;
}

int32_t Display::TestCooperativeLevel() { return open_ ? DD_OK : DDERR_GENERIC; }

int32_t Display::Flip() {
  if (!flipChain_ || primary_ == nullptr) return DDERR_NOTFLIPPABLE;
  if (primary_->IsLost() || backBuffer_->IsLost()) return DDERR_SURFACELOST;
  primary_->SwapPixels(*backBuffer_);
  return Present() ? DD_OK : DDERR_GENERIC;
}

void Display::PresentIfChanged() {
  if (primary_ != nullptr && primary_->TakeChanged()) Present();
}

void Display::Invalidate() {
  if (primary_ != nullptr) primary_->MarkChanged();
}

bool Display::Present() {
  uint8_t* pixels = nullptr;
  int pitch = 0;
  if (primary_->Lock(pixels, pitch) != DD_OK) return false;
  const int x = flipChain_ ? 0 : originX_;
  const int y = flipChain_ ? 0 : originY_;
  const uint8_t* frame = pixels + static_cast<size_t>(y) * pitch +
                         static_cast<size_t>(x) * (primary_->BitsPerPixel() / 8);
  bool shown = SDL_UpdateTexture(texture_, nullptr, frame, pitch) == 0;
  primary_->Unlock();
  primary_->TakeChanged();  // the unlock above is no change of the picture
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  shown = shown && SDL_RenderClear(renderer_) == 0 &&
          SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) == 0;
  if (!shown) {
    LogSdlFailure("presenting the frame");
    return false;
  }
  SDL_RenderPresent(renderer_);
  return true;
}

}  // namespace plat
