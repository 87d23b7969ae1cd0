#pragma once

#include <cairo.h>

#include <string_view>

#include "core/Picture.h"

// The look shared by every picture of the game: palette, fonts, light and the common shapes.
// Light always falls from the top left: highlights sit up and left, shadows down and right.
namespace assetgen::style {

// ---- Palette ---------------------------------------------------------------------------
// Night-blue stone with gold trim and warm parchment-coloured text.
inline constexpr Colour kNight = Colour::Hex(0x0B1026);       // deepest ground
inline constexpr Colour kDusk = Colour::Hex(0x1A2250);        // ground of panels and screens
inline constexpr Colour kTwilight = Colour::Hex(0x2E3A7A);    // lit ground
inline constexpr Colour kStoneDark = Colour::Hex(0x252A3C);   // frame stone, shadow side
inline constexpr Colour kStone = Colour::Hex(0x4A5270);       // frame stone
inline constexpr Colour kStoneLight = Colour::Hex(0x8A93B4);  // frame stone, lit side
inline constexpr Colour kGoldDark = Colour::Hex(0x7A4E16);
inline constexpr Colour kGold = Colour::Hex(0xD9A441);
inline constexpr Colour kGoldLight = Colour::Hex(0xFFE7A3);
inline constexpr Colour kInk = Colour::Hex(0xFFF0CC);      // text on dark grounds
inline constexpr Colour kInkEdge = Colour::Hex(0x1A0F08);  // soft dark edge around text
inline constexpr Colour kTitle = Colour::Hex(0xFFD479);    // headings
inline constexpr Colour kGlow = Colour::Hex(0xFFF6D8);     // highlight glow of lit buttons

// The seven gem colours by `Cell` value 0 to 6, and the stone (7).
inline constexpr int kGemColourCount = 7;
inline constexpr Colour kGemColours[kGemColourCount] = {
    Colour::Hex(0x9E0A24),  // 0 ruby
    Colour::Hex(0xE07C18),  // 1 amber
    Colour::Hex(0xFFFC6C),  // 2 citrine
    Colour::Hex(0x48E072),  // 3 emerald
    Colour::Hex(0x88F4FE),  // 4 aquamarine
    Colour::Hex(0x020A3C),  // 5 sapphire
    Colour::Hex(0x9838E0),  // 6 amethyst
};
inline constexpr Colour kStoneColour = Colour::Hex(0x8C8478);

// ---- Fonts -----------------------------------------------------------------------------
// Loaded from the DejaVu files through cairo-ft, so the text does not depend on the
// machine's font configuration.
enum class Font {
  Sans,
  SansBold,
  SansCondensed,
  SansCondensedBold,
  Serif,
  SerifBold,
  SerifCondensedBold,
  SerifItalic,
  Mono,
  MonoBold,
};
inline constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";

// The face of a font; it lives for the whole run.
cairo_font_face_t* FontFace(Font font);
// Selects font at pixelSize (em size in pixels) with grey anti-aliasing and no hinting.
void SetFont(cairo_t* cr, Font font, double pixelSize);

enum class Align { Left, Centre, Right };

struct TextStyle {
  Font font = Font::SerifBold;
  double size = 18.0;  // em size in pixels
  Colour fill = kInk;
  Colour edge = kInkEdge;  // stroked behind the fill
  double edgeWidth = 2.0;  // total stroke width; 0 for none
  double shadow = 1.5;     // offset of a soft drop shadow down-right; 0 for none
};

// Width in pixels of text set in font at pixelSize (advance, not ink).
double TextWidth(cairo_t* cr, std::string_view text, Font font, double pixelSize);
// Draws one line of text with its baseline at y; x is its left end, centre or right end.
void DrawText(cairo_t* cr, double x, double baselineY, std::string_view text,
              const TextStyle& style, Align align = Align::Left);

// ---- Shapes ----------------------------------------------------------------------------
struct Rect {
  double x = 0.0;
  double y = 0.0;
  double w = 0.0;
  double h = 0.0;
};

void RoundedRectPath(cairo_t* cr, const Rect& rect, double radius);

// A framed inset panel: dark opaque ground, gold rim, bevel lit from the top left.
void DrawPanel(cairo_t* cr, const Rect& rect, double radius = 10.0);
// The same panel without its drop shadow, for a picture that draws a shadow of its own.
void DrawPanelFace(cairo_t* cr, const Rect& rect, double radius = 10.0);

// The three looks of every button. The normal look is the one drawn into a screen's picture;
// lit and pressed looks are drawn by the same routine over the same ground and cropped.
enum class ButtonLook { Normal, Lit, Pressed };

// A rounded, labelled button filling rect.
void DrawButton(cairo_t* cr, const Rect& rect, ButtonLook look, std::string_view label,
                double labelSize = 18.0);
// The face of a round button (rim and dome); the caller draws its symbol on top.
void DrawRoundButton(cairo_t* cr, double cx, double cy, double radius, ButtonLook look);
// The colour of a symbol drawn on a button in that look.
Colour ButtonSymbolColour(ButtonLook look);

// The ground shared by the menu screens: a deep night gradient with faint stars and mist.
// The same seed gives the same picture.
void DrawScreenBackground(cairo_t* cr, int width, int height, unsigned seed);

}  // namespace assetgen::style
