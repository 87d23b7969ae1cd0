#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Picture.h"
#include "core/Style.h"

namespace assetgen {
class Output;
}

// A screen picture shows every button in its normal look; the game draws a button's lit and
// pressed (or chosen) images over it at the button's top-left corner. Every image is therefore
// cut from the same screen drawn with that one button in the other look, so that it lines up
// to the pixel with the picture around it.
namespace assetgen::screens {

// A rectangle in whole frame pixels.
struct Box {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  style::Rect Rect() const { return style::Rect{double(x), double(y), double(w), double(h)}; }
};

// Draws a button in a look, in screen coordinates. For buttons that are chosen rather than
// pressed (mode and difficulty choices, score tabs) the Pressed look is the chosen one.
// box made smaller by margin on every side; the core shapes' glow reaches the edge of the
// rectangle they are given, and an image must hold all of it.
style::Rect Inset(const Box& box, double margin);

using ButtonPainter = std::function<void(cairo_t* cr, style::ButtonLook look)>;

struct ScreenButton {
  Box image;               // where the game draws the images; also their size
  std::string litPath;     // empty when the game has no lit image for the button
  std::string secondPath;  // the pressed or chosen image; empty when there is none
  ButtonPainter draw;
};

// The ground with every button in the normal look, except button `changed` in `look`.
Picture ComposeScreen(const Picture& ground, const std::vector<ScreenButton>& buttons,
                      int changed = -1, style::ButtonLook look = style::ButtonLook::Normal);

// Writes the lit and second images of every button. Ends the program when a look changes
// pixels outside its image's box: the normal look would then show around the image in the
// game.
void WriteButtonImages(Output& output, const Picture& ground,
                       const std::vector<ScreenButton>& buttons);

// Ends the program unless a and b, two pictures of one size, differ only inside box.
void CheckChangeInside(const Picture& a, const Picture& b, const Box& box, const std::string& name);

}  // namespace assetgen::screens
