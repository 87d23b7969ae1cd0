// One blended copy of a sheet rectangle onto the locked back buffer, and the lock that every
// blended drawing operation holds for its whole duration.
#pragma once

#include <cstdint>

#include "app/Game.h"

namespace quellmar {

enum class BackdropSource {
  Screen,         // the back buffer pixel itself
  BoardBackdrop,  // the clean board picture
  FrameCopy,      // the board as this frame has drawn it so far
};

constexpr int kNoSkip = -1;

// Sprite pixel (i, j) takes colour (colourX + i, colourY + j) and alpha (alphaX + i,
// alphaY + j) and lands on screen (screenX + i, screenY + j). Whatever lies outside a plane,
// the frame or the rows above screenBottom is left out.
struct SpriteCopy {
  const BlendSheet* sheet = nullptr;
  int colourX = 0, colourY = 0;
  int alphaX = 0, alphaY = 0;
  int width = 0, height = 0;
  int screenX = 0, screenY = 0;
  int skipAlpha = kNoSkip;     // alpha value of the pixels left out
  int reference = 0;           // weight = reference - alpha
  bool alphaIsWeight = false;  // the shade: the alpha value is the weight itself
  bool repeatColumn = false;   // every sprite column reads sheet column colourX / alphaX
  BackdropSource backdrop = BackdropSource::Screen;
  bool keepInFrameCopy = false;  // the result also goes to FrameCopy
  int screenBottom = kFrameHeight;
};

class LockedBackBuffer {
 public:
  // A failed lock ends the program through the failure log; nothing is drawn then.
  explicit LockedBackBuffer(Game& game);
  ~LockedBackBuffer();
  LockedBackBuffer(const LockedBackBuffer&) = delete;
  LockedBackBuffer& operator=(const LockedBackBuffer&) = delete;

  bool Ready() const { return pixels_ != nullptr; }
  void Draw(const SpriteCopy& copy);
  // Direct access for drawing that is not a sheet copy (the removal effects).
  uint8_t* Pixels() const { return pixels_; }
  int Pitch() const { return pitch_; }

 private:
  struct Span {
    int first, end;
  };
  template <typename Pixel>
  void DrawSpans(const SpriteCopy& copy, Span columns, Span rows);
  template <typename Pixel, bool AlphaIsWeight, bool FrameBackdrop, bool Keep>
  void DrawColumns(const SpriteCopy& copy, Span columns, Span rows);

  GameState& state_;
  plat::Surface* back_;
  uint8_t* pixels_ = nullptr;
  int pitch_ = 0;
};

}  // namespace quellmar
