// "Images\ChoosePlayer\ChoosePlayer.jpg", the player list: seven rows for the names the game
// writes (x 229 to 412, y 90 + 32 x row), the column of the bomb that marks the chosen row
// (x 190), the knob's track (x 430 to 470, y 121 to 279) between the arrows, OK, New player
// and Delete player; and "LineLight.jpg", the bar behind the chosen row.

#include <vector>

#include "core/Output.h"
#include "core/Registry.h"
#include "screens/ButtonImages.h"
#include "screens/ScreenArt.h"

namespace assetgen::screens {

namespace {

using style::ButtonLook;
using style::Rect;

constexpr unsigned kSeed = 5;
constexpr int kRows = 7;
constexpr Box kRow{229, 90, 183, 26};  // the first row; the others 32 pixels apart
constexpr int kRowPitch = 32;
// Flat, so that the bar of the chosen row fits every row alike.
constexpr Colour kListColour = Colour::Hex(0x0E1332);

// A row's slot, or the bar of the chosen row when lit.
void DrawRowSlot(cairo_t* cr, double y, bool lit) {
  const Rect slot{double(kRow.x), y, double(kRow.w), double(kRow.h)};
  cairo_save(cr);
  cairo_rectangle(cr, slot.x, slot.y, slot.w, slot.h);
  SetSource(cr, kListColour);
  cairo_fill(cr);
  style::RoundedRectPath(cr, Rect{slot.x + 0.5, slot.y + 0.5, slot.w - 1, slot.h - 1}, 5.0);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, slot.y, 0, slot.y + slot.h);
  if (lit) {
    AddStop(face, 0.0, style::kGold.Shade(0.85));
    AddStop(face, 0.5, style::kGoldDark);
    AddStop(face, 1.0, style::kGoldDark.Shade(0.6));
  } else {
    AddStop(face, 0.0, style::kDusk.Shade(0.8));
    AddStop(face, 1.0, style::kDusk.Shade(0.65));
  }
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  SetSource(cr, lit ? style::kGoldLight : style::kGold.WithAlpha(0.3));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

std::vector<ScreenButton> PlayerButtons() {
  const Box ok{227, 391, 184, 69};
  const Box newPlayer{396, 347, 184, 69};
  const Box deletePlayer{61, 347, 184, 69};
  const Box up{432, 77, 40, 34};
  const Box down{432, 285, 40, 34};
  const double size = CommonLabelSize({"OK", "New player", "Delete player"}, 164, 50, 18.0);
  // The three buttons overlap in their boxes; their faces do not.
  auto labelled = [size](Rect face, const char* label) {
    return [face, label, size](cairo_t* cr, ButtonLook look) {
      DrawLabelledButton(cr, face, look, label, size);
    };
  };
  return {
      ScreenButton{ok, "Images\\ChoosePlayer\\OkL.jpg", "Images\\ChoosePlayer\\OkP.jpg",
                   labelled(Rect{240, 404, 160, 50}, "OK")},
      ScreenButton{newPlayer, "Images\\ChoosePlayer\\NewPlayerL.jpg",
                   "Images\\ChoosePlayer\\NewPlayerP.jpg",
                   labelled(Rect{410, 357, 160, 50}, "New player")},
      ScreenButton{deletePlayer, "Images\\ChoosePlayer\\DeletePlayerL.jpg",
                   "Images\\ChoosePlayer\\DeletePlayerP.jpg",
                   labelled(Rect{71, 357, 160, 50}, "Delete player")},
      ScreenButton{up, "Images\\ChoosePlayer\\ArrowUpL.jpg", "Images\\ChoosePlayer\\ArrowUpP.jpg",
                   [](cairo_t* cr, ButtonLook look) {
                     DrawArrowButton(cr, Rect{433, 77, 38, 34}, true, look);
                   }},
      ScreenButton{down, "Images\\ChoosePlayer\\ArrowDownL.jpg",
                   "Images\\ChoosePlayer\\ArrowDownP.jpg",
                   [](cairo_t* cr, ButtonLook look) {
                     DrawArrowButton(cr, Rect{433, 285, 38, 34}, false, look);
                   }},
  };
}

Picture PlayerGround() {
  Picture ground = ScreenGround(kSeed);
  Context context = ground.Draw();
  cairo_t* cr = context.get();
  DrawScreenTitle(cr, 320, 46, "Choose player", 30.0, 90.0);
  style::DrawPanel(cr, Rect{172, 68, 310, 262}, 12.0);
  // The list: a flat field holding the rows and the marker column.
  cairo_rectangle(cr, 184, 82, 236, 234);
  SetSource(cr, kListColour);
  cairo_fill(cr);
  cairo_rectangle(cr, 183.5, 81.5, 237, 235);
  SetSource(cr, style::kGold.WithAlpha(0.5));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  for (int row = 0; row < kRows; ++row) DrawRowSlot(cr, kRow.y + kRowPitch * row, false);
  DrawGroove(cr, Rect{442, 116, 20, 168});
  return ground;
}

Picture RowBar() {
  Picture bar(kRow.w, kRow.h);
  Context context = bar.Draw();
  cairo_translate(context.get(), -kRow.x, -kRow.y);
  DrawRowSlot(context.get(), kRow.y, true);
  return bar;
}

void WritePlayerList(Output& output) {
  const Picture ground = PlayerGround();
  const std::vector<ScreenButton> buttons = PlayerButtons();
  output.Jpeg("Images\\ChoosePlayer\\ChoosePlayer.jpg", ComposeScreen(ground, buttons));
  WriteButtonImages(output, ground, buttons);
  output.Jpeg("Images\\ChoosePlayer\\LineLight.jpg", RowBar());
}

const bool kRegistered = RegisterFamily("screen-player-list", &WritePlayerList);

}  // namespace

}  // namespace assetgen::screens
