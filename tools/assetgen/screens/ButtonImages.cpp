/*
 * Produces the changed-look images of a screen's buttons by drawing whole screens and cropping
 * them. WriteButtonImages composes one screen with every button normal as the reference, then one
 * more for each image path that is set, with a single button changed. CheckChangeInside compares
 * that screen with the reference before the crop is written, so a stray pixel stops the run before
 * that image is output.
 */
#include "screens/ButtonImages.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/Output.h"

namespace assetgen::screens {

using style::ButtonLook;

style::Rect Inset(const Box& box, double margin) {
  return style::Rect{box.x + margin, box.y + margin, box.w - 2 * margin, box.h - 2 * margin};
}

Picture ComposeScreen(const Picture& ground, const std::vector<ScreenButton>& buttons, int changed,
                      ButtonLook look) {
  // Painting goes to this local picture, and buttons are painted in list order, so a later one
  // covers an earlier one where they overlap. The default changed of -1 matches no index and
  // leaves all of them normal.
  Picture screen = ground;
  Context cr = screen.Draw();
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    buttons[i].draw(cr.get(), i == changed ? look : ButtonLook::Normal);
  }
  return screen;
}

void CheckChangeInside(const Picture& a, const Picture& b, const Box& box,
                       const std::string& name) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) Fail(name + ": sizes differ");
  // Cairo may hold pending drawing, so both surfaces are flushed before their pixels are read
  // directly.
  cairo_surface_flush(a.Surface());
  cairo_surface_flush(b.Surface());
  const unsigned char* dataA = cairo_image_surface_get_data(a.Surface());
  const unsigned char* dataB = cairo_image_surface_get_data(b.Surface());
  const int strideA = cairo_image_surface_get_stride(a.Surface());
  const int strideB = cairo_image_surface_get_stride(b.Surface());
  for (int y = 0; y < a.Height(); ++y) {
    // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels.
    const auto* rowA = reinterpret_cast<const uint32_t*>(dataA + y * strideA);
    const auto* rowB = reinterpret_cast<const uint32_t*>(dataB + y * strideB);
    // The box is half-open: x 118 with w 64 exempts columns 118 to 181, and column 182 must
    // already match.
    const bool rowInside = y >= box.y && y < box.y + box.h;
    for (int x = 0; x < a.Width(); ++x) {
      if (rowInside && x >= box.x && x < box.x + box.w) continue;
      if (rowA[x] != rowB[x]) {
        Fail(name + " changes pixel (" + std::to_string(x) + ", " + std::to_string(y) +
             ") outside its image");
      }
    }
  }
}

void WriteButtonImages(Output& output, const Picture& ground,
                       const std::vector<ScreenButton>& buttons) {
  const Picture normal = ComposeScreen(ground, buttons);
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    const ScreenButton& button = buttons[i];
    const std::pair<const std::string*, ButtonLook> looks[] = {
        {&button.litPath, ButtonLook::Lit}, {&button.secondPath, ButtonLook::Pressed}};
    for (const auto& [path, look] : looks) {
      if (path->empty()) continue;
      const Picture screen = ComposeScreen(ground, buttons, i, look);
      CheckChangeInside(normal, screen, button.image, *path);
      output.Jpeg(*path,
                  screen.Crop(button.image.x, button.image.y, button.image.w, button.image.h));
    }
  }
}

}  // namespace assetgen::screens
