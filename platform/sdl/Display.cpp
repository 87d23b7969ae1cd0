#include "platform/sdl/Display.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/RowDifference.h"

namespace plat {

namespace {

// Partial changes of the visible surface (a growing progress bar) are shown this often at
// most; a whole new frame is shown at once.
constexpr Uint64 kPartialPresentMs = 1000 / 30;

void LogSdlFailure(const char* call) {
  std::fprintf(stderr, "Quellmar: %s failed: %s\n", call, SDL_GetError());
}

}  // namespace

void Display::CreateWindow(bool windowed, const WindowPlace* remembered) {
  DestroyWindow();
  windowed_ = windowed;
  // Sharp on a high-density screen: the window surface then has the screen's own pixels.
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Rect place;
  if (windowed) {
    flags |= SDL_WINDOW_RESIZABLE;
    if (remembered != nullptr) {
      place = SDL_Rect{remembered->x, remembered->y, remembered->width, remembered->height};
      if (remembered->maximised) flags |= SDL_WINDOW_MAXIMIZED;
    } else {
      SDL_Rect usable{0, 0, kFrameWidth, kFrameHeight};
      if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        usable = SDL_Rect{0, 0, kFrameWidth, kFrameHeight};
      }
      const int scale = DefaultWindowScale(usable.w, usable.h);
      place = SDL_Rect{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                       static_cast<int>(SDL_WINDOWPOS_CENTERED), kFrameWidth * scale,
                       kFrameHeight * scale};
    }
  } else {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A full-screen window is made at the desktop's size from the start: without a window
    // manager to honour the full-screen request, it would otherwise keep the frame's size.
    place = SDL_Rect{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                     static_cast<int>(SDL_WINDOWPOS_CENTERED), kFrameWidth, kFrameHeight};
    SDL_Rect desktop;
    if (SDL_GetDisplayBounds(0, &desktop) == 0) place = desktop;
  }
  window_ = SDL_CreateWindow("Quellmar", place.x, place.y, place.w, place.h, flags);
  if (window_ == nullptr) {
    LogSdlFailure("SDL_CreateWindow");
    return;
  }
  newWindow_ = true;
  // Smaller than the picture only blurs it, unless the display itself is smaller.
  SDL_Rect usable{0, 0, kFrameWidth, kFrameHeight};
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable) != 0) {
    usable = SDL_Rect{0, 0, kFrameWidth, kFrameHeight};
  }
  SDL_SetWindowMinimumSize(window_, std::min(kFrameWidth, usable.w),
                           std::min(kFrameHeight, usable.h));
  normalPlace_ = WindowPlace{};
  // A window that opens maximised is the window manager's to place; a place fitted while the
  // frame was known is already right.
  const bool opensMaximised = remembered != nullptr && remembered->maximised;
  refitWhenFramed_ = !opensMaximised && IsNone(decoration_);
  if (opensMaximised) {
    // Where the window comes back to when the player restores it.
    normalPlace_ = *remembered;
    normalPlace_.maximised = false;
  } else {
    // Not framed yet: SDL still gives the place asked for, where the frame will go.
    normalPlace_ = MeasuredPlace(WindowDecoration{});
  }
  openedPlace_ = normalPlace_;
}

WindowPlace Display::MeasuredPlace(const WindowDecoration& decoration) const {
  SDL_Rect client;
  SDL_GetWindowPosition(window_, &client.x, &client.y);
  SDL_GetWindowSize(window_, &client.w, &client.h);
  return PlaceAround(client, decoration);
}

bool Display::NoteWindowChange() {
  if (!Windowed()) return false;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if ((flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) != 0) {
    return false;
  }
  // Without a window manager, or on a video driver that knows of none, there is none.
  WindowDecoration decoration;
  if (SDL_GetWindowBordersSize(window_, &decoration.top, &decoration.left, &decoration.bottom,
                               &decoration.right) != 0) {
    decoration = WindowDecoration{};
  }
  decoration_ = decoration;
  // A window as large as the usable desktop is being maximised: its new size can be seen
  // before its maximised state, and it is no place to come back to.
  const WindowPlace measured = MeasuredPlace(decoration);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable) == 0) {
    const SDL_Rect outer = OuterRect(measured, decoration);
    if (outer.w >= usable.w && outer.h >= usable.h) return false;
  }
  normalPlace_ = measured;
  // Only the first framing counts, and only while the window still has the size it opened
  // with: a window manager changes the frame again as it maximises the window, and its
  // maximised size, which can be seen before the maximised state, is no place to fit (moving
  // the window there would leave it that large once un-maximised).
  if (!refitWhenFramed_ || IsNone(decoration)) return false;
  refitWhenFramed_ = false;
  return normalPlace_.width == openedPlace_.width && normalPlace_.height == openedPlace_.height;
}

void Display::MoveWindow(const WindowPlace& place) {
  if (!Windowed()) return;
  // SDL places the client area, and takes off the decoration it knows of.
  const SDL_Rect client = ClientArea(place, decoration_);
  SDL_SetWindowSize(window_, client.w, client.h);
  SDL_SetWindowPosition(window_, client.x, client.y);
  normalPlace_ = place;
  normalPlace_.maximised = false;
}

WindowPlace Display::Place() const {
  WindowPlace place = normalPlace_;
  place.maximised = window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
  return place;
}

void Display::DestroyWindow() {
  Close();
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  window_ = nullptr;
}

void Display::ShowWindow() {
  if (window_ == nullptr) return;
  SDL_ShowWindow(window_);
  // Black until the first frame arrives, rather than whatever the window held.
  SDL_Surface* target = primary_ == nullptr ? SDL_GetWindowSurface(window_) : nullptr;
  if (target != nullptr) {
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window_);
  }
}

void Display::MinimizeWindow() {
  if (window_ != nullptr) SDL_MinimizeWindow(window_);
}

Rect Display::ClientRect() const { return Rect{0, 0, kFrameWidth, kFrameHeight}; }

int32_t Display::Open() {
  if (window_ == nullptr) return DDERR_GENERIC;
  open_ = true;
  return DD_OK;
}

void Display::Close() {
  primary_.reset();
  backBuffer_.reset();
  redraw_ = true;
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
  primary_.reset();
  backBuffer_.reset();
  redraw_ = true;
  flipChain_ = flipChain;
  if (flipChain) {
    primary_ = std::make_unique<VisibleSurface>(kFrameWidth, kFrameHeight, 16);
    backBuffer_ = std::make_unique<Surface>(kFrameWidth, kFrameHeight, 16);
  } else {
    primary_ = std::make_unique<VisibleSurface>(kFrameWidth, kFrameHeight, 32);
  }
  primary = primary_.get();
  return DD_OK;
}

int32_t Display::CreateClipper() { return open_ ? DD_OK : DDERR_GENERIC; }

int32_t Display::CreateBackBuffer(int width, int height, Surface*& backBuffer) {
  if (!open_) return DDERR_GENERIC;
  backBuffer_ =
      std::make_unique<Surface>(width, height, primary_ != nullptr ? primary_->BitsPerPixel() : 32);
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

// Only the part where the new frame differs from the one on the screen is sent.
int32_t Display::Flip() {
  if (!flipChain_ || primary_ == nullptr) return DDERR_NOTFLIPPABLE;
  if (primary_->IsLost() || backBuffer_->IsLost()) return DDERR_SURFACELOST;
  // What changed on the primary and is not yet shown is sent as well.
  const bool pending = primary_->HasChanged();
  // Taken before the comparison, because unlocking marks the primary as changed and would blur
  // what was really pending.
  const Rect pendingArea = primary_->TakeChanged();
  uint8_t* shown = nullptr;
  uint8_t* next = nullptr;
  int pitch = 0;
  // Starts inside out, so the first differing row sets all four sides. With first 5 and end 8 in
  // row 10, then first 30 and end 40 in row 20, it becomes left 5, top 10, right 40, bottom 21.
  // Equal frames leave it empty.
  Rect changed{kFrameWidth, kFrameHeight, 0, 0};
  if (primary_->Lock(shown, pitch) == DD_OK && backBuffer_->Lock(next, pitch) == DD_OK) {
    for (int row = 0; row < kFrameHeight; ++row) {
      const size_t at = static_cast<size_t>(row) * pitch;
      int first = 0, end = 0;
      if (!RowDifference(shown + at, next + at, kFrameWidth, 2, first, end)) continue;
      changed.left = std::min(changed.left, first);
      changed.right = std::max(changed.right, end);
      changed.top = std::min(changed.top, row);
      changed.bottom = row + 1;
    }
    backBuffer_->Unlock();
    primary_->Unlock();
  } else {
    changed = Rect{0, 0, kFrameWidth, kFrameHeight};
  }
  if (pending) {
    if (changed.top >= changed.bottom) {
      changed = pendingArea;
    } else {
      changed = Rect{
          std::min(changed.left, pendingArea.left), std::min(changed.top, pendingArea.top),
          std::max(changed.right, pendingArea.right), std::max(changed.bottom, pendingArea.bottom)};
    }
  }
  primary_->SwapPixels(*backBuffer_);
  // Present returns early for an empty area without clearing the marks, so they are dropped here;
  // the next PresentIfChanged would otherwise send an unchanged frame.
  primary_->ClearChanged();
  return Present(changed) ? DD_OK : DDERR_GENERIC;
}

void Display::PresentIfChanged() {
  if (primary_ == nullptr || !primary_->HasChanged()) return;
  // The limit is 33 ms in whole numbers: a partial change 20 ms after the last present waits, and
  // its mark stays because TakeChanged is not reached.
  if (!primary_->WholeFrameChanged() && SDL_GetTicks64() - lastPresentMs_ < kPartialPresentMs) {
    return;  // shown with a later pump
  }
  Present(primary_->TakeChanged());
}

// The mark is needed beside redraw_, since PresentIfChanged returns at once for a primary without
// changes.
void Display::Invalidate() {
  redraw_ = true;
  if (primary_ != nullptr) primary_->MarkChanged();
}

FrameLayout Display::Layout() const {
  int width = kFrameWidth, height = kFrameHeight;
  if (window_ != nullptr) SDL_GetWindowSizeInPixels(window_, &width, &height);
  return LayOutFrame(width, height);
}

// Both sizes are passed because window units and pixels differ on a high-density screen, for
// example 800 units over 1600 pixels.
bool Display::ToFramePixels(int windowX, int windowY, int& frameX, int& frameY) const {
  int width = kFrameWidth, height = kFrameHeight;
  int pixelWidth = kFrameWidth, pixelHeight = kFrameHeight;
  if (window_ != nullptr) {
    SDL_GetWindowSize(window_, &width, &height);
    SDL_GetWindowSizeInPixels(window_, &pixelWidth, &pixelHeight);
  }
  return WindowToFrame(LayOutFrame(pixelWidth, pixelHeight), width, height, pixelWidth, pixelHeight,
                       windowX, windowY, frameX, frameY);
}

bool Display::Present(const Rect& changed) {
  const Rect part = redraw_ ? Rect{0, 0, kFrameWidth, kFrameHeight} : changed;
  if (part.top >= part.bottom || part.left >= part.right) {
    return true;  // the screen already shows this frame
  }
  SDL_Surface* target = window_ != nullptr ? SDL_GetWindowSurface(window_) : nullptr;
  uint8_t* pixels = nullptr;
  int pitch = 0;
  if (target == nullptr || primary_->Lock(pixels, pitch) != DD_OK) {
    LogSdlFailure("presenting the frame");
    return false;
  }
  if (redraw_) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  const FrameLayout layout = LayOutFrame(target->w, target->h);
  SDL_Rect written{0, 0, 0, 0};
  scaler_.Draw(target, layout, pixels, pitch, primary_->BitsPerPixel(), part, written);
  primary_->Unlock();
  primary_->ClearChanged();  // the unlock above is no change of the picture
  const SDL_Rect sent = redraw_ ? SDL_Rect{0, 0, target->w, target->h} : written;
  redraw_ = false;
  if (SDL_UpdateWindowSurfaceRects(window_, &sent, 1) != 0) {
    LogSdlFailure("presenting the frame");
    return false;
  }
  ++presents_;
  lastPresentMs_ = SDL_GetTicks64();
  return true;
}

}  // namespace plat
