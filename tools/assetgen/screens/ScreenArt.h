#pragma once

#include <cairo.h>

#include <string_view>
#include <vector>

#include "core/Picture.h"
#include "core/Style.h"

// The pieces that the menu screens, dialogs and lists share on top of the common style: the
// framed screen ground, titles, engraved captions, wells for text the game writes, grooves for
// knobs, the arrow buttons and small gems used as ornaments.
namespace assetgen::screens {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// Adds a colour stop with its opacity to a gradient.
void AddStop(cairo_pattern_t* pattern, double offset, const Colour& c);

// The ground of a full menu screen: the night sky of the style with a gold-lined stone frame
// around the edge. The same seed gives the same picture.
Picture ScreenGround(unsigned seed);
// The same drawn into any context (for taller pictures made of screen-sized pages).
void DrawScreenGround(cairo_t* cr, unsigned seed);

// A screen title in gold, centred on cx with its baseline at y.
void DrawTitle(cairo_t* cr, double cx, double baselineY, std::string_view text, double size = 34.0);

// A flourish either side of a title: a gold line with a diamond at its inner end.
void DrawTitleFlourishes(cairo_t* cr, double cx, double baselineY, double titleWidth,
                         double length);

// A screen's title with flourishes of length either side.
void DrawScreenTitle(cairo_t* cr, double cx, double baselineY, std::string_view text, double size,
                     double flourishLength);

// A small heading in gold (list headers, slider names, group captions).
void DrawCaption(cairo_t* cr, double x, double baselineY, std::string_view text,
                 style::Align align = style::Align::Left, double size = 15.0);

// Body text in the light ink of the style.
void DrawBody(cairo_t* cr, double x, double baselineY, std::string_view text,
              style::Align align = style::Align::Left, double size = 15.0,
              style::Font font = style::Font::Serif);

// A calm dark inset that the game writes its own text onto (names, scores): flat enough that
// the soft edges of the game's letters read the same everywhere in it.
void DrawWell(cairo_t* cr, const style::Rect& rect, double radius = 6.0);

// A slot that a knob slides in; vertical when taller than wide.
void DrawGroove(cairo_t* cr, const style::Rect& rect);

// A round arrow button centred in box, pointing up or down.
void DrawArrowButton(cairo_t* cr, const style::Rect& box, bool up, style::ButtonLook look);

// A board piece (colour 0 to 6, or gems::kStoneBand) with its top-left corner at (x, y),
// scaled from its 30-pixel cell to size pixels.
void DrawGem(cairo_t* cr, int band, double x, double y, double size);

// The size at which every label of a set of buttons width x height fits, up to maxSize: one
// size for all the buttons of a screen.
double CommonLabelSize(const std::vector<std::string_view>& labels, double width, double height,
                       double maxSize);

// A labelled button of the common style filling box, its label at size or smaller where it
// would not fit.
void DrawLabelledButton(cairo_t* cr, const style::Rect& box, style::ButtonLook look,
                        std::string_view label, double size);

// A small gold diamond centred on (cx, cy), used to end lines and mark corners.
void DrawDiamond(cairo_t* cr, double cx, double cy, double radius);

}  // namespace assetgen::screens
