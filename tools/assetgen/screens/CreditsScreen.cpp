// "Images\Credits\3.jpg", the credits screen: the window that the credits rise through (the
// game draws them at x 165 to 475, above y 388, from y 415 up to y 80) and OK.

#include <vector>

#include "core/Output.h"
#include "core/Registry.h"
#include "screens/ButtonImages.h"
#include "screens/ScreenArt.h"

namespace assetgen::screens {

namespace {

using style::ButtonLook;
using style::Rect;

constexpr unsigned kSeed = 12;

Picture CreditsGround() {
  Picture ground = ScreenGround(kSeed);
  Context context = ground.Draw();
  cairo_t* cr = context.get();
  DrawScreenTitle(cr, 320, 48, "Credits", 32.0, 130.0);
  style::DrawPanel(cr, Rect{148, 66, 344, 332}, 12.0);
  // A calm field for the credits; its lower edge hides where they rise out of it at 388.
  DrawWell(cr, Rect{158, 76, 324, 312}, 6.0);
  for (const double x : {148.0, 492.0}) {
    DrawDiamond(cr, x, 66, 5.0);
    DrawDiamond(cr, x, 398, 5.0);
  }
  // Gems on either side, as if they had fallen out of the window.
  DrawGem(cr, 0, 62, 300, 30);
  DrawGem(cr, 2, 92, 300, 30);
  DrawGem(cr, 5, 77, 270, 30);
  DrawGem(cr, 3, 548, 300, 30);
  DrawGem(cr, 6, 518, 300, 30);
  DrawGem(cr, 4, 533, 270, 30);
  return ground;
}

void WriteCredits(Output& output) {
  const Box ok{240, 434, 167, 33};
  const std::vector<ScreenButton> buttons = {
      ScreenButton{ok, "Images\\Credits\\OkL.jpg", "Images\\Credits\\OkP.jpg",
                   [ok](cairo_t* cr, ButtonLook look) {
                     DrawLabelledButton(cr, Inset(ok, 1), look, "OK", 17.0);
                   }}};
  const Picture ground = CreditsGround();
  output.Jpeg("Images\\Credits\\3.jpg", ComposeScreen(ground, buttons));
  WriteButtonImages(output, ground, buttons);
}

const bool kRegistered = RegisterFamily("screen-credits", &WriteCredits);

}  // namespace

}  // namespace assetgen::screens
