#pragma once

namespace quellmar {

// How the loading turns pictures into the planes of the blended drawing and the board's
// backdrop, in order; the source pictures are released afterwards unless kept.
struct SheetStep {
  int sheet;             // 0 for the backdrop
  int colourId, width, height;
  int maskId, maskWidth, maskHeight;  // maskId -1: none
  bool release;
};

inline constexpr SheetStep kSheetSteps[] = {
    {1, 17, 210, 240, 18, 210, 30, true},   {2, 23, 256, 132, 24, 256, 132, true},
    {4, 31, 310, 310, 32, 310, 310, true},  {0, 7, 420, 420, -1, 0, 0, false},
    {5, 35, 220, 26, 36, 220, 26, true},    {6, 41, 200, 235, 42, 200, 235, true},
    {7, 43, 600, 240, 44, 300, 30, true},   {10, 9, 640, 480, -1, 0, 0, false},
    {11, 51, 1, 60, 52, 1, 60, true},       {12, 53, 330, 30, 54, 330, 30, true},
    {14, 58, 200, 60, 59, 200, 60, true},   {16, 0, 600, 210, 60, 600, 30, true},
};

}  // namespace quellmar
