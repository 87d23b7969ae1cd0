// Puts rows of the 640 x 480 frame onto the window's surface at their place in the
// layout: a plain copy at 1:1, each pixel repeated at a whole multiple, blended from its
// four nearest frame pixels at any other size. Only the window pixels that the given part
// of the frame reaches are written, so a small change costs a few pixels.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/Surface.h"
#include "platform/sdl/FrameLayout.h"

namespace plat {

class FrameScaler {
 public:
  // The part `changed` of a frame of 16 (5-6-5) or 32 (0x00RRGGBB) bits per pixel onto
  // target; `written` is the rectangle of the target that was written.
  void Draw(SDL_Surface* target, const FrameLayout& layout, const uint8_t* frame, int pitch,
            int bitsPerPixel, const Rect& changed, SDL_Rect& written);

 private:
  // Where one window pixel of a blended layout reads: frame pixels i and i + 1 (or i again
  // at the last one), the second weighted by weight / 256.
  struct Sample {
    int index;
    int next;
    uint32_t weight;
  };

  // For each of `count` window pixels, the frame pixels its centre falls between.
  static void MakeSamples(int count, int frameSize, std::vector<Sample>& samples);
  void DrawSharp(SDL_Surface* target, const FrameLayout& layout, const Rect& changed,
                 SDL_Rect& written);
  void DrawSmooth(SDL_Surface* target, const FrameLayout& layout, const Rect& changed,
                  SDL_Rect& written);
  // Columns [left, right) of a frame row widened to 0x00RRGGBB into wide_, at their own
  // places.
  void Widen(int row, int left, int right);
  // Window columns [first, end) of a frame row blended to the layout's width, kept in one
  // of two slots.
  const uint32_t* BlendedRow(int row, int first, int end);
  // A finished row of 0x00RRGGBB pixels into the target's own layout.
  void Store(SDL_Surface* target, const uint32_t* pixels, int width, uint8_t* to);

  // The frame being drawn.
  const uint8_t* frame_ = nullptr;
  int pitch_ = 0;
  int bytesPerPixel_ = 4;
  // The blended layout the samples below were made for.
  SDL_Rect sampledFor_{0, 0, 0, 0};
  std::vector<Sample> columns_;
  std::vector<uint16_t> columnWeights_;
  std::vector<Sample> rows_;
  // Scratch: a widened frame row, a finished window row, two blended frame rows (by the
  // parity of their frame row, since a window row blends two neighbours) with their rows.
  std::vector<uint32_t> wide_;
  std::vector<uint32_t> out_;
  std::vector<uint32_t> blended_[2];
  int blendedRow_[2] = {-1, -1};
};

}  // namespace plat
