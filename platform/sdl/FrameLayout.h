// Where the 640 x 480 frame lies in a window of any size, and the way back from a pointer
// position to a frame pixel. A window shows the frame letterboxed: the largest centred
// rectangle of the frame's shape. At a whole multiple of the frame's size the pixels are
// repeated (sharp); at any other size they are blended (smooth). The window's pixels may be
// more than its coordinates (a high-density screen), so pixels and coordinates are kept
// apart.
#pragma once

#include <SDL.h>

namespace plat {

struct FrameLayout {
  SDL_Rect area{0, 0, 640, 480};  // in window pixels
  // The whole multiple the frame is shown at; 0 when it is blended to a size in between.
  int sharpScale = 1;
};

// The layout in a window whose surface is pixelWidth x pixelHeight.
FrameLayout LayOutFrame(int pixelWidth, int pixelHeight);

// A pointer position in window coordinates, in a window of windowWidth x windowHeight
// coordinates shown on the layout's pixels, as a frame pixel; false outside the frame.
bool WindowToFrame(const FrameLayout& layout, int windowWidth, int windowHeight, int pixelWidth,
                   int pixelHeight, int windowX, int windowY, int& frameX, int& frameY);

// The whole multiple of the frame a new window opens at on a desktop of usable size
// width x height: the largest one whose area is at most 85 % of the desktop's and whose
// sides leave at least 5 % of the desktop's (room for the title bar and panels); never
// below 1.
int DefaultWindowScale(int usableWidth, int usableHeight);

}  // namespace plat
