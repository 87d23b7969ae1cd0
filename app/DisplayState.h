// What the drawing works on: the pixel layout, the rectangles of the windowed present, the
// sheets of the blended drawing, the board's backdrop and the copy of the frame, the text's
// spacing and the light of removals. Drawing only: no rule reads any of it, so the game in
// progress does not hold it and can be copied without the frame-sized buffers.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/FrameSize.h"
#include "platform/Surface.h"

namespace quellmar {

constexpr int kFrameWidth = plat::kFrameWidth;
constexpr int kFrameHeight = plat::kFrameHeight;
constexpr int kSheetCount = 17;  // sheet numbers 1 ... 16

// A pair of pictures turned into planes for blended drawing, column by column (x outer).
struct BlendSheet {
  int Width = 0, Height = 0;            // the colour plane
  int AlphaWidth = 0, AlphaHeight = 0;  // the alpha plane; may be smaller
  std::vector<uint32_t> Colour;         // raw pixels of the colour picture
  std::vector<uint8_t> Alpha;           // low byte of the mask picture's pixels
};

// A burst of light over the board where pieces go: shards from a removed cell, a sweep from
// a colour remover to a gem it takes, or the blast of a bomb. Drawing only: the rules never
// read it.
enum RemovalEffectKind : int { ShardsEffect, SweepEffect, BlastEffect };

struct RemovalEffect {
  int Kind = ShardsEffect;
  uint32_t Start = 0;        // the tick count when it began
  int X = 0, Y = 0;          // the removed cell's centre
  int FromX = 0, FromY = 0;  // a sweep's colour remover
  int Reach = 0;             // a blast's radius
  uint32_t Light = 0;        // 0x00RRGGBB
  uint32_t Seed = 0;
};

constexpr int kMaxRemovalEffects = 512;

struct RemovalEffects {
  bool Enabled = true;
  int Count = 0;
  RemovalEffect Items[kMaxRemovalEffects];
};

// Where FrameCopy may differ from BoardBackdrop: rows [Top, Bottom) of each column, or
// everywhere (at the start, and whenever the backdrop changes).
struct FrameCopyChanges {
  bool Everywhere = true;
  int16_t Top[kFrameWidth] = {};
  int16_t Bottom[kFrameWidth] = {};
};

struct DisplayState {
  int BitsPerPixel = 32;
  plat::Rect PresentSource;
  plat::Rect PresentDest;
  BlendSheet Sheets[kSheetCount];
  std::vector<uint32_t> BoardBackdrop = std::vector<uint32_t>(kFrameWidth * kFrameHeight);
  std::vector<uint32_t> FrameCopy = std::vector<uint32_t>(kFrameWidth * kFrameHeight);
  FrameCopyChanges FrameCopyChanged;

  // The light of removals over the board, separate from everything the rules use.
  RemovalEffects Effects;

  // Blended drawing and text: glyphs advance by their width - 2 instead of + 2 while set.
  bool TightSpacing = false;
};

}  // namespace quellmar
