/*
 * Fits the frame into a surface of any size with integer arithmetic, and maps pointer positions
 * back through the same rectangle. LayOutFrame makes the area that WindowToFrame reads, so both
 * must be given the same pixel size. DefaultWindowScale stands apart and needs only the frame's
 * size.
 */
#include "platform/sdl/FrameLayout.h"

#include <algorithm>

#include "platform/FrameSize.h"

namespace plat {

namespace {}  // namespace

FrameLayout LayOutFrame(int pixelWidth, int pixelHeight) {
  FrameLayout layout;
  const int width = std::max(pixelWidth, 1);
  const int height = std::max(pixelHeight, 1);
  SDL_Rect& area = layout.area;
  if (width * kFrameHeight <=
      height * kFrameWidth) {  // narrower than the frame: bars above and below
    area.w = width;
    // At least 1, because WindowToFrame divides by both sides.
    area.h = std::max(width * kFrameHeight / kFrameWidth, 1);
  } else {
    // A 1920 x 1080 surface gives 1440 x 1080 with x at 240; 1440 is no multiple of 640, so
    // sharpScale is 0.
    area.w = std::max(height * kFrameWidth / kFrameHeight, 1);
    area.h = height;
  }
  area.x = (width - area.w) / 2;
  area.y = (height - area.h) / 2;
  const bool whole = area.w % kFrameWidth == 0 && area.h == area.w / kFrameWidth * kFrameHeight;
  layout.sharpScale = whole ? area.w / kFrameWidth : 0;
  return layout;
}

bool WindowToFrame(const FrameLayout& layout, int windowWidth, int windowHeight, int pixelWidth,
                   int pixelHeight, int windowX, int windowY, int& frameX, int& frameY) {
  if (windowWidth <= 0 || windowHeight <= 0) return false;
  // The pixel under the pointer; both products stay far inside int for any real window.
  const int pixelX = windowX * pixelWidth / windowWidth;
  const int pixelY = windowY * pixelHeight / windowHeight;
  const SDL_Rect& area = layout.area;
  const int dx = pixelX - area.x, dy = pixelY - area.y;
  // Division truncates toward zero, so a slightly negative position could pass as pixel 0 if only
  // dx and dy were tested.
  if (windowX < 0 || windowY < 0 || dx < 0 || dy < 0 || dx >= area.w || dy >= area.h) {
    return false;
  }
  frameX = dx * kFrameWidth / area.w;
  frameY = dy * kFrameHeight / area.h;
  return true;
}

int DefaultWindowScale(int usableWidth, int usableHeight) {
  const long long desktopArea = static_cast<long long>(usableWidth) * usableHeight;
  int scale = 1;
  for (int next = 2;; ++next) {
    const long long w = static_cast<long long>(kFrameWidth) * next;
    const long long h = static_cast<long long>(kFrameHeight) * next;
    // On 1920 x 1080, scale 2 fits, but 3 needs the full 1920 of width, over 95 %, so the result
    // is 2.
    const bool fits = w * 100 <= usableWidth * 95LL && h * 100 <= usableHeight * 95LL &&
                      w * h * 100 <= desktopArea * 85;
    if (!fits) break;
    scale = next;
  }
  return scale;
}

}  // namespace plat
