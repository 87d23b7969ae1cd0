// "Images\Border\Border.bmp": the game screen's frame around the board, with the side panel
// (title, score, level and rows slots, the rank badge frame and the three round buttons in
// their normal look), and the lit and pressed looks of those buttons, cut from the same
// drawing so that they line up to the pixel.
//
// The game draws the frame colour-keyed: pure black shows what lies beneath. Only the board
// square is black; every other pixel keeps a value that stays non-zero in 5-6-5 as well.

#include <cmath>
#include <string>

#include "core/Output.h"
#include "core/Registry.h"
#include "core/Style.h"
#include "core/Texture.h"
#include "pictures/GemArt.h"
#include "pictures/RankArt.h"
#include "platform/FrameSize.h"
#include "rules/BoardGeometry.h"
#include "screens/ButtonTable.h"

namespace assetgen {

namespace {

constexpr int kWidth = plat::kFrameWidth;
constexpr int kHeight = plat::kFrameHeight;
using quellmar::kBoardLeft;
using quellmar::kBoardTop;
constexpr int kBoardSize = quellmar::kBoardPixels;
constexpr int kLowestRank = 11;

enum Button { kNewGame, kPause, kQuit, kButtonCount };

// Each round button where the game's button table puts it, with its caption and the stem of
// its lit and pressed pictures ("Images\Border\<file>L.jpg" and "...P.jpg").
struct ButtonPlace {
  int left;
  int top;
  const char* caption;
  const char* file;
};
constexpr ButtonPlace Place(int button, const char* caption, const char* file) {
  return {quellmar::kButtonTable[button].left, quellmar::kButtonTable[button].top, caption, file};
}
constexpr ButtonPlace kButtons[kButtonCount] = {
    Place(quellmar::NewGameBorderButton, "NEW GAME", "NewGame"),
    Place(quellmar::PauseBorderButton, "PAUSE", "Pause"),
    Place(quellmar::QuitBorderButton, "QUIT", "Quit"),
};
constexpr int kButtonSize = quellmar::kButtonTable[quellmar::PauseBorderButton].width;

using style::ButtonLook;
using style::Rect;

void PaintStone(cairo_t* cr) {
  cairo_pattern_t* stone = cairo_pattern_create_linear(0, 0, kWidth * 0.3, kHeight);
  cairo_pattern_add_color_stop_rgb(stone, 0.0, style::kStone.r, style::kStone.g, style::kStone.b);
  cairo_pattern_add_color_stop_rgb(stone, 1.0, style::kStoneDark.r, style::kStoneDark.g,
                                   style::kStoneDark.b);
  cairo_set_source(cr, stone);
  cairo_paint(cr);
  cairo_pattern_destroy(stone);
  PaintMottle(cr, kWidth, kHeight, 24, 0.16, 101);
  PaintMottle(cr, kWidth, kHeight, 6, 0.08, 102);
  PaintGrain(cr, kWidth, kHeight, 0.25, 0.12, 103);
}

// A recessed gold-edged frame around the board square, lit from the top left, so the board
// looks set into the stone.
void DrawBoardFrame(cairo_t* cr) {
  const double l = kBoardLeft;
  const double t = kBoardTop;
  const double s = kBoardSize;
  cairo_save(cr);
  // Outer groove.
  style::RoundedRectPath(cr, Rect{l - 9, t - 9, s + 18, s + 18}, 6);
  SetSource(cr, Colour{0, 0, 0, 0.45});
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  // Gold moulding.
  cairo_rectangle(cr, l - 4.5, t - 4.5, s + 9, s + 9);
  cairo_pattern_t* gold = cairo_pattern_create_linear(l, t, l + s * 0.4, t + s);
  cairo_pattern_add_color_stop_rgb(gold, 0.0, style::kGoldLight.r, style::kGoldLight.g,
                                   style::kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(gold, 0.5, style::kGold.r, style::kGold.g, style::kGold.b);
  cairo_pattern_add_color_stop_rgb(gold, 1.0, style::kGoldDark.r, style::kGoldDark.g,
                                   style::kGoldDark.b);
  cairo_set_source(cr, gold);
  cairo_set_line_width(cr, 5.0);
  cairo_stroke(cr);
  cairo_pattern_destroy(gold);
  // The inner lip: shadowed at the top and left, where the board sinks in.
  cairo_move_to(cr, l - 1, t + s + 1);
  cairo_line_to(cr, l - 1, t - 1);
  cairo_line_to(cr, l + s + 1, t - 1);
  SetSource(cr, Colour::Hex(0x2A1A08));
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  cairo_move_to(cr, l + s + 1, t - 1);
  cairo_line_to(cr, l + s + 1, t + s + 1);
  cairo_line_to(cr, l - 1, t + s + 1);
  SetSource(cr, Colour::Hex(0x5A3A14));
  cairo_stroke(cr);
  // Studs at the corners.
  const double corners[4][2] = {
      {l - 5, t - 5}, {l + s + 5, t - 5}, {l - 5, t + s + 5}, {l + s + 5, t + s + 5}};
  for (const auto& corner : corners) {
    cairo_pattern_t* stud =
        cairo_pattern_create_radial(corner[0] - 1.5, corner[1] - 1.5, 0.5, corner[0], corner[1], 6);
    cairo_pattern_add_color_stop_rgb(stud, 0.0, 1.0, 0.97, 0.85);
    cairo_pattern_add_color_stop_rgb(stud, 0.5, style::kGold.r, style::kGold.g, style::kGold.b);
    cairo_pattern_add_color_stop_rgb(stud, 1.0, style::kGoldDark.r, style::kGoldDark.g,
                                     style::kGoldDark.b);
    cairo_arc(cr, corner[0], corner[1], 6, 0, 2 * M_PI);
    cairo_set_source(cr, stud);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(stud);
    SetSource(cr, Colour::Hex(0x2A1A08));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// A dark slot sunk into the panel, for numbers.
void DrawSlot(cairo_t* cr, const Rect& rect) {
  cairo_save(cr);
  style::RoundedRectPath(cr, rect, 5);
  SetSource(cr, Colour::Hex(0x070914));
  cairo_fill(cr);
  // Shadow along the top inside, light along the bottom outside.
  style::RoundedRectPath(cr, Rect{rect.x + 1, rect.y + 1, rect.w - 2, rect.h - 2}, 4);
  cairo_pattern_t* inner = cairo_pattern_create_linear(0, rect.y, 0, rect.y + rect.h);
  cairo_pattern_add_color_stop_rgba(inner, 0.0, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(inner, 1.0, 0.2, 0.25, 0.5, 0.35);
  cairo_set_source(cr, inner);
  cairo_fill(cr);
  cairo_pattern_destroy(inner);
  style::RoundedRectPath(cr, rect, 5);
  cairo_pattern_t* edge = cairo_pattern_create_linear(0, rect.y, 0, rect.y + rect.h);
  cairo_pattern_add_color_stop_rgba(edge, 0.0, 0, 0, 0, 0.8);
  cairo_pattern_add_color_stop_rgba(edge, 1.0, style::kGoldLight.r, style::kGoldLight.g,
                                    style::kGoldLight.b, 0.55);
  cairo_set_source(cr, edge);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_pattern_destroy(edge);
  cairo_restore(cr);
}

style::TextStyle LabelStyle() {
  style::TextStyle label;
  label.font = style::Font::SerifBold;
  label.size = 14;
  label.fill = style::kGoldLight;
  label.edgeWidth = 2.0;
  label.shadow = 1.0;
  return label;
}

void DrawTitle(cairo_t* cr) {
  style::TextStyle title;
  title.font = style::Font::SerifBold;
  title.size = 24;
  title.fill = style::kTitle;
  title.edgeWidth = 3.0;
  title.shadow = 2.0;
  style::DrawText(cr, 94.5, 47, "QUELLMAR", title, style::Align::Centre);
  // A row of the seven gems under the title, at half size.
  for (int colour = 0; colour < style::kGemColourCount; ++colour) {
    cairo_save(cr);
    cairo_translate(cr, 27.5 + 19.0 * colour, 58);
    cairo_scale(cr, 0.5, 0.5);
    gems::DrawPiece(cr, colour);
    cairo_restore(cr);
  }
}

void DrawReadouts(cairo_t* cr) {
  const style::TextStyle label = LabelStyle();
  // Score: eight digits drawn from x 27 to 162, rows 118 to 139.
  style::DrawText(cr, 94.5, 108, "SCORE", label, style::Align::Centre);
  DrawSlot(cr, Rect{17, 113, 155, 31});
  // Level: two digits from x 125 to 158, rows 158 to 179; rows left: three digits from x 118
  // to 168, rows 196 to 217. One column of slots holds both.
  style::DrawText(cr, 22, 175, "LEVEL", label);
  DrawSlot(cr, Rect{111, 153, 64, 31});
  style::DrawText(cr, 22, 213, "ROWS", label);
  DrawSlot(cr, Rect{111, 191, 64, 31});
}

// The frame of the rank badge at (17, 252), 156 x 67. The game draws no badge for the lowest
// rank, so the frame holds that rank's badge itself.
void DrawRankFrame(cairo_t* cr) {
  style::DrawText(cr, 94.5, 243, "RANK", LabelStyle(), style::Align::Centre);
  style::RoundedRectPath(cr, Rect{12.5, 247.5, 165, 76}, 8);
  SetSource(cr, Colour{0, 0, 0, 0.6});
  cairo_fill(cr);
  style::RoundedRectPath(cr, Rect{12.5, 247.5, 165, 76}, 8);
  cairo_pattern_t* gold = cairo_pattern_create_linear(12, 247, 60, 324);
  cairo_pattern_add_color_stop_rgb(gold, 0.0, style::kGoldLight.r, style::kGoldLight.g,
                                   style::kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(gold, 1.0, style::kGoldDark.r, style::kGoldDark.g,
                                   style::kGoldDark.b);
  cairo_set_source(cr, gold);
  cairo_set_line_width(cr, 3.0);
  cairo_stroke(cr);
  cairo_pattern_destroy(gold);
  cairo_save(cr);
  cairo_translate(cr, 17, 252);
  ranks::DrawBadge(cr, kLowestRank);
  cairo_restore(cr);
}

void DrawButtonSymbol(cairo_t* cr, Button button, double cx, double cy, ButtonLook look) {
  const Colour colour = style::ButtonSymbolColour(look);
  const double dy = look == ButtonLook::Pressed ? 1.0 : 0.0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy + dy);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Each symbol is stroked dark and wide first, then in its colour.
  for (int pass = 0; pass < 2; ++pass) {
    const Colour ink = pass == 0 ? style::kInkEdge : colour;
    const double grow = pass == 0 ? 2.5 : 0.0;
    SetSource(cr, ink);
    switch (button) {
      case kNewGame:  // a house: the game is left for the main menu
        cairo_move_to(cr, -12.5, -0.5);
        cairo_line_to(cr, 0, -12);
        cairo_line_to(cr, 12.5, -0.5);
        cairo_set_line_width(cr, 4.0 + grow);
        cairo_stroke(cr);
        cairo_move_to(cr, -8, -3);
        cairo_line_to(cr, -8, 10);
        cairo_line_to(cr, 8, 10);
        cairo_line_to(cr, 8, -3);
        cairo_set_line_width(cr, 3.5 + grow);
        cairo_stroke(cr);
        // The door, open at the foot of the walls.
        cairo_rectangle(cr, -2.5 - grow / 2.0, 2.0 - grow / 2.0, 5.0 + grow, 8.0 + grow / 2.0);
        cairo_fill(cr);
        break;
      case kPause:  // two bars
        for (double x : {-5.5, 5.5}) {
          cairo_move_to(cr, x, -9);
          cairo_line_to(cr, x, 9);
        }
        cairo_set_line_width(cr, 6.0 + grow);
        cairo_stroke(cr);
        break;
      case kQuit:  // a cross
        cairo_move_to(cr, -8, -8);
        cairo_line_to(cr, 8, 8);
        cairo_move_to(cr, 8, -8);
        cairo_line_to(cr, -8, 8);
        cairo_set_line_width(cr, 5.0 + grow);
        cairo_stroke(cr);
        break;
      case kButtonCount: break;
    }
  }
  cairo_restore(cr);
}

void DrawGameButton(cairo_t* cr, Button button, ButtonLook look) {
  const ButtonPlace& place = kButtons[button];
  const double cx = place.left + kButtonSize / 2.0;
  const double cy = place.top + kButtonSize / 2.0;
  style::DrawRoundButton(cr, cx, cy, 27.5, look);
  DrawButtonSymbol(cr, button, cx, cy, look);
}

void DrawButtonCaptions(cairo_t* cr) {
  style::TextStyle caption;
  caption.font = style::Font::SansBold;
  caption.size = 8.5;
  caption.fill = style::kInk;
  caption.edgeWidth = 2.0;
  caption.shadow = 1.0;
  for (const ButtonPlace& place : kButtons) {
    style::DrawText(cr, place.left + kButtonSize / 2.0, 438, place.caption, caption,
                    style::Align::Centre);
  }
}

// The whole frame with each button in the given look; the board square is left transparent.
Picture DrawFrame(const ButtonLook (&looks)[kButtonCount]) {
  Picture picture(kWidth, kHeight);
  Context context = picture.Draw();
  cairo_t* cr = context.get();
  PaintStone(cr);
  style::DrawPanel(cr, Rect{6, 6, 177, 468}, 12);
  DrawBoardFrame(cr);
  DrawTitle(cr);
  DrawReadouts(cr);
  DrawRankFrame(cr);
  // The pause button is drawn last: its square overlaps both neighbours' squares.
  for (Button button : {kNewGame, kQuit, kPause}) DrawGameButton(cr, button, looks[button]);
  DrawButtonCaptions(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, kBoardLeft, kBoardTop, kBoardSize, kBoardSize);
  cairo_fill(cr);
  return picture;
}

// Raises every opaque pixel that would read as the colour key (0) in either pixel layout.
void KeepOffColourKey(Picture& picture) {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Rgba8 p = picture.At(x, y);
      const bool board = x >= kBoardLeft && x < kBoardLeft + kBoardSize && y >= kBoardTop &&
                         y < kBoardTop + kBoardSize;
      if (board) continue;
      if (p.a != 255) Fail("border: a pixel outside the board square is not opaque");
      if (p.r < 8 && p.g < 4 && p.b < 8) {
        p.b = 8;
        picture.Set(x, y, p);
      }
    }
  }
}

void WriteBorder(Output& output) {
  constexpr ButtonLook kNormal[kButtonCount] = {ButtonLook::Normal, ButtonLook::Normal,
                                                ButtonLook::Normal};
  Picture frame = DrawFrame(kNormal);
  KeepOffColourKey(frame);
  output.Bmp("Images\\Border\\Border.bmp", frame);
  for (int b = 0; b < kButtonCount; ++b) {
    for (ButtonLook look : {ButtonLook::Lit, ButtonLook::Pressed}) {
      ButtonLook looks[kButtonCount] = {ButtonLook::Normal, ButtonLook::Normal, ButtonLook::Normal};
      looks[b] = look;
      const Picture square =
          DrawFrame(looks).Crop(kButtons[b].left, kButtons[b].top, kButtonSize, kButtonSize);
      const std::string suffix = look == ButtonLook::Lit ? "L.jpg" : "P.jpg";
      output.Jpeg(std::string("Images\\Border\\") + kButtons[b].file + suffix, square);
    }
  }
}

const bool kRegistered = RegisterFamily("border", &WriteBorder);

}  // namespace

}  // namespace assetgen
