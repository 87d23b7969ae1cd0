// "Images\Help\2.bmp", the help screen: the frame of the text window at (36, 61), 519 x 347,
// the track of its scroll knob (x 576 to 606, y 102 to 365) between the arrow buttons, and
// OK; with the text itself, "Images\Help\1.jpg".

#include <vector>

#include "core/Output.h"
#include "core/Registry.h"
#include "screens/ButtonImages.h"
#include "screens/HelpText.h"
#include "screens/ScreenArt.h"

namespace assetgen::screens {

namespace {

using style::ButtonLook;
using style::Rect;

constexpr unsigned kSeed = 4;
constexpr Box kTextWindow{36, 61, kHelpTextWidth, 347};

std::vector<ScreenButton> HelpButtons() {
  const Box ok{240, 434, 167, 33};
  const Box up{573, 59, 40, 34};
  const Box down{573, 378, 40, 34};
  return {
      ScreenButton{ok, "Images\\Help\\OkL.jpg", "Images\\Help\\OkP.jpg",
                   [ok](cairo_t* cr, ButtonLook look) {
                     DrawLabelledButton(cr, Inset(ok, 1), look, "OK", 17.0);
                   }},
      // The arrows are centred over the knob's track (x 576 to 606), not over their boxes.
      ScreenButton{up, "Images\\Help\\ArrowUpL.jpg", "Images\\Help\\ArrowUpP.jpg",
                   [](cairo_t* cr, ButtonLook look) {
                     DrawArrowButton(cr, Rect{572, 59, 38, 34}, true, look);
                   }},
      ScreenButton{down, "Images\\Help\\ArrowDownL.jpg", "Images\\Help\\ArrowDownP.jpg",
                   [](cairo_t* cr, ButtonLook look) {
                     DrawArrowButton(cr, Rect{572, 378, 38, 34}, false, look);
                   }},
  };
}

Picture HelpGround() {
  Picture ground = ScreenGround(kSeed);
  Context context = ground.Draw();
  cairo_t* cr = context.get();
  DrawScreenTitle(cr, 296, 44, "How to play", 30.0, 110.0);
  // The window's frame; the game covers its inside with the text.
  const Rect window = kTextWindow.Rect();
  style::DrawPanel(cr, Rect{window.x - 8, window.y - 8, window.w + 16, window.h + 16}, 10.0);
  DrawWell(cr, window, 2.0);
  // The knob's column: a slot from the up arrow to the down arrow.
  style::DrawPanel(cr, Rect{567, 55, 48, 361}, 12.0);
  DrawGroove(cr, Rect{581, 97, 20, 275});
  return ground;
}

void WriteHelp(Output& output) {
  const Picture ground = HelpGround();
  const std::vector<ScreenButton> buttons = HelpButtons();
  output.Bmp("Images\\Help\\2.bmp", ComposeScreen(ground, buttons));
  WriteButtonImages(output, ground, buttons);
  output.Jpeg("Images\\Help\\1.jpg", DrawHelpText());
}

const bool kRegistered = RegisterFamily("screen-help", &WriteHelp);

}  // namespace

}  // namespace assetgen::screens
