// The game window and its display: a 640 x 480 frame copied onto the window's own surface,
// letterboxed in a window the player may resize and maximise, or over the whole desktop:
// a plain copy, row for row, in a window of the frame's size, repeated pixels at a whole
// multiple of it, blended ones in between (FrameScaler). No renderer is involved, so no
// rasteriser threads run for what is only a scaled copy. Only the part of the frame that
// differs from the frame last shown is sent to the screen; an unchanged frame sends nothing.
// The surfaces behave as the game's display expects: in a window a 32-bit primary of the
// frame's size, whose origin is the client area's (whatever the window's size or place, only
// the frame is ever copied there), in full screen a chain of two 16-bit buffers that Flip
// swaps.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/FrameSize.h"
#include "platform/Surface.h"
#include "platform/sdl/FrameLayout.h"
#include "platform/sdl/FrameScaler.h"
#include "platform/sdl/WindowPlace.h"

namespace plat {

// Failures of display calls with no more precise code among the shared ones.
constexpr int32_t DDERR_INVALIDMODE = MakeDisplayError(145);
constexpr int32_t DDERR_NOEXCLUSIVEMODE = MakeDisplayError(225);

// The surface the player sees. Changes only mark it, with the area they touched; the
// display shows it at the next message pump or Flip. A copy of the whole frame is shown at
// the next pump; smaller changes, such as the steps of a progress bar, at most 30 times a
// second. Copying onto it what it already shows changes nothing.
class VisibleSurface : public Surface {
 public:
  VisibleSurface(int width, int height, int bitsPerPixel) : Surface(width, height, bitsPerPixel) {
    ReportOnlyRealChanges();
  }
  bool HasChanged() const { return changedTop_ < changedBottom_; }
  // Whether a copy covered the whole frame since the picture was last shown.
  bool WholeFrameChanged() const { return wholeFrame_; }
  // The changed part of the frame, and no change any more.
  Rect TakeChanged() {
    const Rect changed{changedLeft_, changedTop_, changedRight_, changedBottom_};
    ClearChanged();
    return changed;
  }
  void ClearChanged() {
    changedLeft_ = changedTop_ = changedRight_ = changedBottom_ = 0;
    wholeFrame_ = false;
  }
  void MarkChanged() {
    const Rect frame{0, 0, Width(), Height()};
    Changed(frame, frame);
  }

 protected:
  void Changed(const Rect& area, const Rect& copy) override {
    if (!HasChanged()) {
      changedLeft_ = area.left;
      changedTop_ = area.top;
      changedRight_ = area.right;
      changedBottom_ = area.bottom;
    } else {
      changedLeft_ = std::min(changedLeft_, area.left);
      changedTop_ = std::min(changedTop_, area.top);
      changedRight_ = std::max(changedRight_, area.right);
      changedBottom_ = std::max(changedBottom_, area.bottom);
    }
    wholeFrame_ = wholeFrame_ || (copy.left <= 0 && copy.top <= 0 && copy.right >= Width() &&
                                  copy.bottom >= Height());
  }

 private:
  int changedLeft_ = 0;
  int changedTop_ = 0;
  int changedRight_ = 0;
  int changedBottom_ = 0;
  bool wholeFrame_ = false;
};

class Display {
 public:
  Display() = default;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display() { DestroyWindow(); }

  // The window titled "Quellmar"; created hidden. A window, resizable, opens at the
  // remembered place when there is one, else at the default whole multiple of the frame
  // (DefaultWindowScale) centred on the desktop; full screen covers the desktop.
  void CreateWindow(bool windowed, const WindowPlace* remembered = nullptr);
  void DestroyWindow();
  void ShowWindow();
  void MinimizeWindow();
  SDL_Window* Window() const { return window_; }
  bool Windowed() const { return window_ != nullptr && windowed_; }
  // Follows the window's moves and size changes, to remember where it was when not
  // maximised. True once, when a window whose place was fitted to the desktop before any
  // window manager's frame was known is first seen framed: its place wants fitting again.
  bool NoteWindowChange();
  // Gives the window the place and size, as the window manager has framed it.
  void MoveWindow(const WindowPlace& place);
  // Where the window is, to open there next time: its size and place when not maximised,
  // and whether it is maximised.
  WindowPlace Place() const;
  // The decoration last seen around a game window framed by a window manager in this run
  // (none before), to fit the next window's place to the desktop.
  WindowDecoration Decoration() const { return decoration_; }
  // True once after each new window: the game takes no messages while it builds the
  // display anew, so what waits at its first look arrived meanwhile.
  bool TakeNewWindow() { return std::exchange(newWindow_, false); }

  // In frame pixels: the client area is the 640 x 480 frame whatever the window's size.
  Rect ClientRect() const;
  // The client area's top-left in the primary's coordinates: (0, 0), as the primary is the
  // frame's own size in either form.
  static void ClientOrigin(int& x, int& y) { x = y = 0; }

  int32_t Open();
  void Close();
  int32_t SetCooperativeLevel(bool fullScreen);
  int32_t SetDisplayMode(int width, int height, int bitsPerPixel);
  int32_t CreatePrimarySurface(bool flipChain, Surface*& primary);
  int32_t CreateClipper();
  int32_t CreateBackBuffer(int width, int height, Surface*& backBuffer);
  int32_t GetPixelFormat(int& bitsPerPixel);
  int32_t GetAttachedBackBuffer(Surface*& backBuffer);
  int32_t TestCooperativeLevel();
  int32_t Flip();

  // Shows the primary again if it changed, or if the window lost its picture.
  void PresentIfChanged();
  void Invalidate();

  // Where and how the frame is shown in the window (window pixels).
  FrameLayout Layout() const;
  // A point of the window, in window coordinates, in frame pixels; false outside the frame.
  bool ToFramePixels(int windowX, int windowY, int& frameX, int& frameY) const;
  // How many times the screen was sent a new picture.
  long PresentCount() const { return presents_; }

 private:
  // Sends the given part of the primary's frame to the screen.
  bool Present(const Rect& changed);
  // The window's outer place and client size now. SDL gives the client area's place, while
  // a window manager puts a new window's frame where it was asked to: the decoration comes
  // off, so that the place opens again where it is now.
  WindowPlace MeasuredPlace(const WindowDecoration& decoration) const;

  SDL_Window* window_ = nullptr;
  FrameScaler scaler_;
  // The window's size and place when last seen neither maximised nor minimised.
  WindowPlace normalPlace_;
  WindowDecoration decoration_;
  // The window's place was fitted without its frame, which is not known yet.
  bool refitWhenFramed_ = false;
  WindowPlace openedPlace_;  // the place and size the window was asked to open at
  // The window has to be drawn anew, bars and all: first frame, new size, lost picture.
  bool redraw_ = true;
  Uint64 lastPresentMs_ = 0;
  long presents_ = 0;
  bool windowed_ = true;
  bool newWindow_ = false;
  bool open_ = false;
  bool fullScreenLevel_ = false;
  bool flipChain_ = false;
  std::unique_ptr<VisibleSurface> primary_;
  std::unique_ptr<Surface> backBuffer_;
};

}  // namespace plat
