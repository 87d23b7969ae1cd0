// "Images\Hints\3.bmp" and its mask "4.bmp": the picture of the 5000-point bonus for an
// emptied board, which flies from the board's middle towards its top-left corner.

#include "core/Output.h"
#include "core/Registry.h"
#include "core/Sheet.h"
#include "core/Style.h"

namespace assetgen {

namespace {

void WriteClearBonus(Output& output) {
  Picture picture(200, 60);
  {
    Context context = picture.Draw();
    cairo_t* cr = context.get();
    style::DrawPanel(cr, style::Rect{3, 3, 193, 53}, 12);
    style::TextStyle small;
    small.font = style::Font::SerifBold;
    small.size = 14;
    small.fill = style::kInk;
    style::DrawText(cr, 100, 21, "BOARD CLEARED!", small, style::Align::Centre);
    style::TextStyle big;
    big.font = style::Font::SerifBold;
    big.size = 26;
    big.fill = style::kTitle;
    big.edgeWidth = 3.0;
    style::DrawText(cr, 100, 48, "+5000", big, style::Align::Centre);
  }
  const Picture mask = picture.Mask();
  CheckMask(mask, 13, 16, true, "board cleared bonus");
  output.Bmp("Images\\Hints\\3.bmp", picture);
  output.Bmp("Images\\Hints\\4.bmp", mask);
}

const bool kRegistered = RegisterFamily("bonus-cleared", &WriteClearBonus);

}  // namespace

}  // namespace assetgen
