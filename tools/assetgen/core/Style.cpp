/*
 * Draws the shared look of the generated pictures with cairo: outlined and shadowed text, framed
 * panels, two shapes of button and a starry background. Text is measured, aligned and then painted
 * as glyph outlines, using font faces that are loaded once and kept. The buttons take their
 * colours from one table keyed by their look, and panels and buttons share one gold rim. The cairo
 * context carries the state between steps: path helpers add to its current path, and a later fill
 * or stroke uses that path up. Drawing functions save and restore the context around their work,
 * while the font setter deliberately leaves its change in place.
 */
#include "core/Style.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <string>

#include "core/Output.h"
#include "core/Random.h"

namespace assetgen::style {

namespace {

// Relies on MonoBold staying the last enumerator and on values counting up from zero, since
// FontFace sizes and indexes its cache by this.
constexpr int kFontCount = static_cast<int>(Font::MonoBold) + 1;

const char* FontFile(Font font) {
  switch (font) {
    case Font::Sans: return "DejaVuSans.ttf";
    case Font::SansBold: return "DejaVuSans-Bold.ttf";
    case Font::SansCondensed: return "DejaVuSansCondensed.ttf";
    case Font::SansCondensedBold: return "DejaVuSansCondensed-Bold.ttf";
    case Font::Serif: return "DejaVuSerif.ttf";
    case Font::SerifBold: return "DejaVuSerif-Bold.ttf";
    case Font::SerifCondensedBold: return "DejaVuSerifCondensed-Bold.ttf";
    case Font::SerifItalic: return "DejaVuSerif-Italic.ttf";
    case Font::Mono: return "DejaVuSansMono.ttf";
    case Font::MonoBold: return "DejaVuSansMono-Bold.ttf";
  }
  return "DejaVuSans.ttf";
}

// Starts FreeType on the first call and keeps it for the whole run, because the cached faces
// depend on the library staying alive.
FT_Library FreeType() {
  static FT_Library library = [] {
    FT_Library created = nullptr;
    if (FT_Init_FreeType(&created) != 0) Fail("cannot start FreeType");
    return created;
  }();
  return library;
}

// The text path of one line starting at the current point.
void TextPath(cairo_t* cr, double x, double y, std::string_view text) {
  // A string_view need not end in a zero byte, but cairo expects a C string, so the text is copied
  // first.
  const std::string line(text);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, line.c_str());
}

}  // namespace

// Returns the cached face, loading it on the first request for that font. The cache keeps
// ownership, so callers must not destroy the result.
cairo_font_face_t* FontFace(Font font) {
  static cairo_font_face_t* faces[kFontCount] = {};
  cairo_font_face_t*& face = faces[static_cast<int>(font)];
  if (face == nullptr) {
    const std::string path = std::string(kFontFolder) + FontFile(font);
    FT_Face ftFace = nullptr;
    if (FT_New_Face(FreeType(), path.c_str(), 0, &ftFace) != 0) Fail("cannot open font " + path);
    // The cairo face goes on using the FreeType face, so that one is left open. Without hinting,
    // outlines are not bent to the pixel grid and keep their proportions at every size.
    face = cairo_ft_font_face_create_for_ft_face(ftFace, FT_LOAD_NO_HINTING);
  }
  return face;
}

// The font stays set on the context, so callers that must not disturb it wrap the call in
// cairo_save and cairo_restore.
void SetFont(cairo_t* cr, Font font, double pixelSize) {
  cairo_set_font_face(cr, FontFace(font));
  cairo_set_font_size(cr, pixelSize);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // Leaves advances unrounded, so a measured width scales smoothly with the size.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// Gives the advance, which includes side bearings and trailing spaces, rather than the width of
// the visible ink.
double TextWidth(cairo_t* cr, std::string_view text, Font font, double pixelSize) {
  cairo_save(cr);
  SetFont(cr, font, pixelSize);
  const std::string line(text);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, line.c_str(), &extents);
  cairo_restore(cr);
  return extents.x_advance;
}

void DrawText(cairo_t* cr, double x, double baselineY, std::string_view text,
              const TextStyle& style, Align align) {
  const double width = TextWidth(cr, text, style.font, style.size);
  // With a width of 50 and x = 100, centred text starts at 75 and right-aligned text at 50.
  if (align == Align::Centre) x -= width / 2.0;
  if (align == Align::Right) x -= width;
  cairo_save(cr);
  SetFont(cr, style.font, style.size);
  // Mitred joins would throw spikes from sharp glyph corners once the edge is stroked.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (style.shadow > 0.0) {
    // Two passes, wide and faint then narrow and stronger: a soft shadow without a blur.
    TextPath(cr, x + style.shadow, baselineY + style.shadow, text);
    SetSource(cr, style.edge.WithAlpha(0.25));
    cairo_set_line_width(cr, style.edgeWidth + 2.0);
    // Keeps the path for the fill that follows. Where stroke and fill overlap, the opacities
    // combine to 1 - 0.75 * 0.55, about 0.59.
    cairo_stroke_preserve(cr);
    SetSource(cr, style.edge.WithAlpha(0.45));
    cairo_fill(cr);
  }
  TextPath(cr, x, baselineY, text);
  if (style.edgeWidth > 0.0) {
    SetSource(cr, style.edge);
    cairo_set_line_width(cr, style.edgeWidth);
    // The edge is stroked before the fill, so an opaque fill covers its inner half and an edge of
    // 3 shows 1.5 pixels outside the letter.
    cairo_stroke_preserve(cr);
  }
  SetSource(cr, style.fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void RoundedRectPath(cairo_t* cr, const Rect& rect, double radius) {
  // Caps the radius at half the shorter side so corners cannot overlap: a 40 x 20 rectangle asked
  // for 15 gets 10.
  const double r = std::min(radius, std::min(rect.w, rect.h) / 2.0);
  const double right = rect.x + rect.w;
  const double bottom = rect.y + rect.h;
  // Prevents a stray line from an earlier current point to the first arc. Each later arc joins the
  // previous one with a straight line, which forms the sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, right - r, rect.y + r, r, -M_PI / 2.0, 0.0);
  cairo_arc(cr, right - r, bottom - r, r, 0.0, M_PI / 2.0);
  cairo_arc(cr, rect.x + r, bottom - r, r, M_PI / 2.0, M_PI);
  cairo_arc(cr, rect.x + r, rect.y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

namespace {

// A gold rim stroked along the current path, lit at the top left.
void StrokeGoldRim(cairo_t* cr, const Rect& box, double width) {
  // The box only places the gradient; the shape comes from the current path, which the stroke uses
  // up. Ending at 40% of the width slants the bands, and points past the end keep the dark gold.
  cairo_pattern_t* gold =
      cairo_pattern_create_linear(box.x, box.y, box.x + box.w * 0.4, box.y + box.h);
  cairo_pattern_add_color_stop_rgb(gold, 0.0, kGoldLight.r, kGoldLight.g, kGoldLight.b);
  cairo_pattern_add_color_stop_rgb(gold, 0.45, kGold.r, kGold.g, kGold.b);
  cairo_pattern_add_color_stop_rgb(gold, 1.0, kGoldDark.r, kGoldDark.g, kGoldDark.b);
  cairo_set_source(cr, gold);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  // The context holds its own reference to the pattern, so only this function's reference is
  // released.
  cairo_pattern_destroy(gold);
}

}  // namespace

// The shadow reaches 2 pixels right of and 3 below the rectangle, so leave room there;
// DrawPanelFace alone gives the panel without it.
void DrawPanel(cairo_t* cr, const Rect& rect, double radius) {
  cairo_save(cr);
  // Drop shadow under the panel.
  RoundedRectPath(cr, Rect{rect.x + 2, rect.y + 3, rect.w, rect.h}, radius);
  SetSource(cr, Colour{0, 0, 0, 0.35});
  cairo_fill(cr);
  DrawPanelFace(cr, rect, radius);
  cairo_restore(cr);
}

void DrawPanelFace(cairo_t* cr, const Rect& rect, double radius) {
  cairo_save(cr);
  // Ground.
  RoundedRectPath(cr, rect, radius);
  cairo_pattern_t* ground = cairo_pattern_create_linear(0, rect.y, 0, rect.y + rect.h);
  cairo_pattern_add_color_stop_rgba(ground, 0.0, kDusk.r, kDusk.g, kDusk.b, 1.0);
  cairo_pattern_add_color_stop_rgba(ground, 1.0, kNight.r, kNight.g, kNight.b, 1.0);
  cairo_set_source(cr, ground);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(ground);
  // Outer dark line, then the gold rim, then a faint inner highlight.
  SetSource(cr, Colour{0, 0, 0, 0.7});
  // Centred on the edge, this line reaches 2 pixels to each side. The 2-pixel gold rim then covers
  // its middle, leaving a dark pixel outside and inside the gold.
  cairo_set_line_width(cr, 4.0);
  cairo_stroke(cr);
  RoundedRectPath(cr, rect, radius);
  StrokeGoldRim(cr, rect, 2.0);
  // Inset by 2.5 with a width of 1, the highlight lies 2 to 3 pixels inside the edge, just past
  // the dark line. The radius shrinks equally to keep the corners parallel.
  RoundedRectPath(cr, Rect{rect.x + 2.5, rect.y + 2.5, rect.w - 5, rect.h - 5}, radius - 2.5);
  SetSource(cr, kGoldLight.WithAlpha(0.18));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

namespace {

struct FaceColours {
  Colour top;
  Colour bottom;
  double glow;    // strength of the halo around a lit button
  double offset;  // pressed buttons sink by this many pixels
};

// Only the lit look has a glow, and both button shapes use that to choose between a halo and a
// drop shadow.
FaceColours FaceFor(ButtonLook look) {
  switch (look) {
    case ButtonLook::Normal: return FaceColours{kTwilight, kDusk, 0.0, 0.0};
    case ButtonLook::Lit:
      return FaceColours{kTwilight.Shade(1.35), kTwilight.Shade(0.85), 0.55, 0.0};
    case ButtonLook::Pressed: return FaceColours{kNight, kDusk.Shade(0.9), 0.0, 1.0};
  }
  return FaceColours{kTwilight, kDusk, 0.0, 0.0};
}

}  // namespace

Colour ButtonSymbolColour(ButtonLook look) {
  switch (look) {
    case ButtonLook::Normal: return kInk;
    case ButtonLook::Lit: return Colour::Hex(0xFFFFFF);
    case ButtonLook::Pressed: return kGoldLight;
  }
  return kInk;
}

void DrawButton(cairo_t* cr, const Rect& rect, ButtonLook look, std::string_view label,
                double labelSize) {
  const FaceColours face = FaceFor(look);
  const double radius = rect.h * 0.32;
  // The 3-pixel margin holds the halo or the drop shadow within the given rectangle.
  const Rect body{rect.x + 3, rect.y + 3, rect.w - 6, rect.h - 6};
  cairo_save(cr);
  if (face.glow > 0.0) {
    // The layers overlap, so the halo strengthens toward the body: each has opacity 0.55 * 0.18,
    // about 0.10, and the three together reach about 0.27.
    for (int i = 3; i >= 1; --i) {
      RoundedRectPath(cr, Rect{body.x - i, body.y - i, body.w + 2 * i, body.h + 2 * i}, radius + i);
      SetSource(cr, kGlow.WithAlpha(face.glow * 0.18));
      cairo_fill(cr);
    }
  } else {
    RoundedRectPath(cr, Rect{body.x + 1, body.y + 2, body.w, body.h}, radius);
    SetSource(cr, Colour{0, 0, 0, 0.4});
    cairo_fill(cr);
  }
  // The shadow was drawn from the unshifted body, so a pressed button sinks toward it and shows
  // less of it.
  const Rect shown{body.x, body.y + face.offset, body.w, body.h};
  RoundedRectPath(cr, shown, radius);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, shown.y, 0, shown.y + shown.h);
  cairo_pattern_add_color_stop_rgb(fill, 0.0, face.top.r, face.top.g, face.top.b);
  cairo_pattern_add_color_stop_rgb(fill, 1.0, face.bottom.r, face.bottom.g, face.bottom.b);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  // Glassy upper sheen, weaker when pressed.
  RoundedRectPath(cr, Rect{shown.x + 3, shown.y + 2, shown.w - 6, shown.h * 0.45}, radius - 2);
  SetSource(cr, Colour{1, 1, 1, look == ButtonLook::Pressed ? 0.04 : 0.12});
  cairo_fill(cr);
  RoundedRectPath(cr, shown, radius);
  StrokeGoldRim(cr, shown, 2.0);
  TextStyle text;
  text.font = Font::SerifBold;
  text.size = labelSize;
  text.fill = ButtonSymbolColour(look);
  text.shadow = 1.0;
  // DrawText wants a baseline, so the label is lowered by about half a capital's height: 7.2
  // pixels at size 20.
  DrawText(cr, shown.x + shown.w / 2.0, shown.y + shown.h / 2.0 + labelSize * 0.36, label, text,
           Align::Centre);
  cairo_restore(cr);
}

void DrawRoundButton(cairo_t* cr, double cx, double cy, double radius, ButtonLook look) {
  const FaceColours face = FaceFor(look);
  cairo_save(cr);
  if (face.glow > 0.0) {
    // The strongest part is hidden under the ring. At radius 20 the fade runs from 16 to 23,
    // leaving an opacity of about 0.24 at the button's edge.
    cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, radius * 0.8, cx, cy, radius + 3);
    cairo_pattern_add_color_stop_rgba(halo, 0.0, kGlow.r, kGlow.g, kGlow.b, face.glow);
    cairo_pattern_add_color_stop_rgba(halo, 1.0, kGlow.r, kGlow.g, kGlow.b, 0.0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, cx, cy, radius + 3, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
  } else {
    cairo_arc(cr, cx + 1.0, cy + 2.0, radius, 0, 2 * M_PI);
    SetSource(cr, Colour{0, 0, 0, 0.45});
    cairo_fill(cr);
  }
  // Gold ring.
  const Rect box{cx - radius, cy - radius, 2 * radius, 2 * radius};
  // A 4-pixel stroke at radius - 2 covers radius - 4 to radius, so it meets the dome's edge
  // exactly.
  cairo_arc(cr, cx, cy, radius - 2.0, 0, 2 * M_PI);
  StrokeGoldRim(cr, box, 4.0);
  // Dome, lit from the top left; pressed domes sink and darken.
  const double inner = radius - 4.0;
  // Shifts only the shading and the sheen; the ring and the dome's outline stay put.
  const double dy = face.offset;
  cairo_pattern_t* dome = cairo_pattern_create_radial(cx - inner * 0.35, cy - inner * 0.4 + dy,
                                                      inner * 0.1, cx, cy + dy, inner);
  cairo_pattern_add_color_stop_rgb(dome, 0.0, face.top.Shade(1.3).r, face.top.Shade(1.3).g,
                                   face.top.Shade(1.3).b);
  cairo_pattern_add_color_stop_rgb(dome, 1.0, face.bottom.r, face.bottom.g, face.bottom.b);
  cairo_arc(cr, cx, cy, inner, 0, 2 * M_PI);
  cairo_set_source(cr, dome);
  cairo_fill(cr);
  cairo_pattern_destroy(dome);
  // Inner dark line and a crescent sheen.
  cairo_arc(cr, cx, cy, inner, 0, 2 * M_PI);
  SetSource(cr, Colour{0, 0, 0, 0.5});
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // Cairo clips can only shrink, so this inner save is what lets the clip be undone.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, inner - 1.5, 0, 2 * M_PI);
  cairo_clip(cr);
  // This circle reaches 1.3 times the inner radius above the centre, and the clip trims it to the
  // dome.
  cairo_arc(cr, cx - inner * 0.15, cy - inner * 0.55 + dy, inner * 0.75, 0, 2 * M_PI);
  SetSource(cr, Colour{1, 1, 1, look == ButtonLook::Pressed ? 0.05 : 0.16});
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_restore(cr);
}

// The same seed and size give the same sky. Adding, removing or reordering random draws changes
// everything placed after them.
void DrawScreenBackground(cairo_t* cr, int width, int height, unsigned seed) {
  Random random(seed);
  cairo_save(cr);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
  cairo_pattern_add_color_stop_rgb(sky, 0.0, kNight.r, kNight.g, kNight.b);
  cairo_pattern_add_color_stop_rgb(sky, 0.6, kDusk.r, kDusk.g, kDusk.b);
  cairo_pattern_add_color_stop_rgb(sky, 1.0, kNight.r, kNight.g, kNight.b);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // Mist: a few large faint glows.
  for (int i = 0; i < 6; ++i) {
    const double x = random.Between(0, width);
    const double y = random.Between(0, height);
    const double r = random.Between(width * 0.15, width * 0.4);
    cairo_pattern_t* mist = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(mist, 0.0, kTwilight.r, kTwilight.g, kTwilight.b, 0.22);
    cairo_pattern_add_color_stop_rgba(mist, 1.0, kTwilight.r, kTwilight.g, kTwilight.b, 0.0);
    cairo_set_source(cr, mist);
    // Painting everywhere is harmless, as the gradient stays fully transparent beyond its outer
    // circle.
    cairo_paint(cr);
    cairo_pattern_destroy(mist);
  }
  // Stars.
  const int stars = width * height / 900;
  // One star per 900 pixels, rounded down: 640 x 480 gets 341.
  for (int i = 0; i < stars; ++i) {
    const double x = random.Between(0, width);
    const double y = random.Between(0, height);
    const double size = random.Between(0.3, 1.1);
    cairo_arc(cr, x, y, size, 0, 2 * M_PI);
    SetSource(cr, kInk.WithAlpha(random.Between(0.15, 0.7)));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace assetgen::style
