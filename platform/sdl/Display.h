// The game window and its display: a 640 x 480 frame shown through an SDL renderer, in a
// window of that client size or letterboxed over the whole desktop. The surfaces behave as
// the game's display expects: in a window a desktop-sized primary onto which the frame is
// copied at the client area's screen position, in full screen a chain of two 16-bit
// buffers that Flip swaps.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/Surface.h"

namespace plat {

// Failures of display calls with no more precise code among the shared ones.
constexpr int32_t DDERR_INVALIDMODE = MakeDisplayError(145);
constexpr int32_t DDERR_NOEXCLUSIVEMODE = MakeDisplayError(225);

// The surface the player sees. Changes only mark it; the display shows it at the next
// message pump or Flip, so the many small copies of a progress bar cost one upload.
class VisibleSurface : public Surface {
 public:
  using Surface::Surface;
  bool TakeChanged() {
    const bool changed = changed_;
    changed_ = false;
    return changed;
  }
  void MarkChanged() { changed_ = true; }

 protected:
  void Changed() override { changed_ = true; }

 private:
  bool changed_ = false;
};

class Display {
 public:
  static constexpr int kFrameWidth = 640;
  static constexpr int kFrameHeight = 480;

  Display() = default;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display() { DestroyWindow(); }

  // The window titled "Quellmar" with its renderer; created hidden.
  void CreateWindow(bool windowed);
  void DestroyWindow();
  void ShowWindow();
  void MinimizeWindow();
  SDL_Window* Window() const { return window_; }

  // In frame pixels: the client area is the 640 x 480 frame whatever the window's size.
  Rect ClientRect() const;
  // The client area's top-left in the primary's coordinates, kept inside the primary so
  // the frame copied there can always be shown; (0, 0) in full screen.
  void ClientOrigin(int& x, int& y);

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

 private:
  bool Present();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Rect desktop_{0, 0, kFrameWidth, kFrameHeight};
  bool windowed_ = true;
  bool open_ = false;
  bool fullScreenLevel_ = false;
  bool flipChain_ = false;
  // Where the game was last told the client area is: the frame is read from there.
  int originX_ = 0;
  int originY_ = 0;
  std::unique_ptr<VisibleSurface> primary_;
  std::unique_ptr<Surface> backBuffer_;
};

}  // namespace plat
