// "Images\Start\1.jpg", 640 x 540: the title screen. Rows 0 to 479 are the loading screen,
// whose progress bar the game draws at y 447 to 459 (x 220 to 420) by copying this picture's
// own pixels at x 220 to 421, y 424 to 436: a gold band, drawn here above the bar's empty
// trough. Rows 480 to 539 replace rows 410 to 469 once loading has finished: the same ground
// with "Click to start" in place of the bar.

#include <cmath>
#include <string>

#include "core/Output.h"
#include "core/Random.h"
#include "core/Registry.h"
#include "screens/ButtonImages.h"
#include "screens/ScreenArt.h"

namespace assetgen::screens {

namespace {

using style::Align;
using style::Rect;

constexpr unsigned kSeed = 1;
constexpr int kPictureHeight = 540;
constexpr int kStripTop = 410;  // where the start screen draws the last 60 rows
constexpr int kStripHeight = kPictureHeight - kScreenHeight;
constexpr Box kSwatch{220, 424, 202, 12};  // the pixels the bar is copied from
constexpr Box kBar{220, 447, 200, 12};     // where the bar grows

// A soft light behind the title.
void DrawHalo(cairo_t* cr, double cx, double cy, double radius, double alpha) {
  cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  AddStop(halo, 0.0, style::kGold.WithAlpha(alpha));
  AddStop(halo, 1.0, style::kGold.WithAlpha(0.0));
  cairo_set_source(cr, halo);
  cairo_paint(cr);
  cairo_pattern_destroy(halo);
}

// Gems drifting down through the sky, smaller and dimmer further away.
void DrawFallingGems(cairo_t* cr) {
  Random random(kSeed);
  for (int i = 0; i < 90; ++i) {
    const double size = random.Between(12.0, 26.0);
    const double x = random.Between(20.0, 620.0 - size);
    const double y = random.Between(20.0, 380.0);
    const int band = random.Below(7);
    // Keep clear of the title, the gem arc and the heap.
    if (x > 60 - size && x < 580 && y > 24 - size && y < 300) continue;
    if (x > 170 - size && x < 470 && y > 260) continue;
    cairo_save(cr);
    cairo_push_group(cr);
    DrawGem(cr, band, x, y, size);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.35 + 0.5 * (size - 12.0) / 14.0);
    cairo_restore(cr);
  }
}

Picture TitleGround() {
  Picture ground(kScreenWidth, kScreenHeight);
  Context context = ground.Draw();
  cairo_t* cr = context.get();
  DrawScreenGround(cr, kSeed);
  DrawHalo(cr, 320, 190, 260, 0.18);
  DrawFallingGems(cr);
  // An arc of the seven gems over the name.
  for (int i = 0; i < 7; ++i) {
    const double angle = (i - 3) * 0.19;
    const double cx = 320 + 320 * std::sin(angle);
    const double cy = 392 - 320 * std::cos(angle);
    DrawGem(cr, i, cx - 19, cy - 19, 38);
  }
  DrawTitle(cr, 320, 222, "QUELLMAR", 72.0);
  style::TextStyle tagline;
  tagline.font = style::Font::SerifItalic;
  tagline.size = 20.0;
  tagline.fill = style::kInk;
  tagline.shadow = 1.5;
  style::DrawText(cr, 320, 280, "A puzzle of gems and magic", tagline, Align::Centre);
  const double taglineWidth =
      style::TextWidth(cr, "A puzzle of gems and magic", tagline.font, tagline.size);
  DrawTitleFlourishes(cr, 320, 284, taglineWidth, 60.0);
  // A low heap of gems on a ledge, like the bottom of a board.
  constexpr int kHeights[] = {2, 3, 1, 2, 3, 3, 2, 1, 3, 2};
  Random random(kSeed + 1);
  const double left = 320 - 5 * 26.0;
  for (int column = 0; column < 10; ++column) {
    for (int row = 0; row < kHeights[column]; ++row) {
      DrawGem(cr, random.Below(8), left + column * 26.0, 388 - (row + 1) * 26.0, 26.0);
    }
  }
  style::RoundedRectPath(cr, Rect{left - 10, 388, 280, 7}, 3.0);
  cairo_pattern_t* ledge = cairo_pattern_create_linear(0, 388, 0, 395);
  AddStop(ledge, 0.0, style::kStoneLight);
  AddStop(ledge, 1.0, style::kStoneDark);
  cairo_set_source(cr, ledge);
  cairo_fill(cr);
  cairo_pattern_destroy(ledge);
  return ground;
}

// The gold band the bar is made of: its colour changes only from row to row, so any column
// of it, and its first pixel alone, gives the bar.
void DrawBarSwatch(cairo_t* cr) {
  const Rect band{double(kSwatch.x - 14), double(kSwatch.y), double(kSwatch.w + 28),
                  double(kSwatch.h)};
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, band.y, 0, band.y + band.h);
  AddStop(gold, 0.0, style::kGoldLight);
  AddStop(gold, 0.25, style::kGoldLight);
  AddStop(gold, 0.6, style::kGold);
  AddStop(gold, 1.0, style::kGoldDark);
  cairo_set_source(cr, gold);
  cairo_rectangle(cr, band.x, band.y, band.w, band.h);
  cairo_fill(cr);
  cairo_pattern_destroy(gold);
  for (const double x : {band.x, band.x + band.w}) DrawDiamond(cr, x, band.y + band.h / 2, 9.0);
}

void DrawLoadingArea(cairo_t* cr) {
  DrawBarSwatch(cr);
  // The trough the bar fills, x 220 to 420, y 447 to 459.
  const Rect bar = kBar.Rect();
  style::DrawPanel(cr, Rect{bar.x - 6, bar.y - 6, bar.w + 12, bar.h + 12}, 6.0);
  cairo_rectangle(cr, bar.x, bar.y, bar.w, bar.h);
  SetSource(cr, style::kNight.Shade(0.6));
  cairo_fill(cr);
  DrawCaption(cr, bar.x - 14, bar.y + 11, "Loading", Align::Right, 14.0);
}

void DrawStartPrompt(cairo_t* cr) {
  DrawScreenTitle(cr, 320, 452, "Click to start", 24.0, 60.0);
}

// Ends the program unless the band the bar is copied from has one colour per row.
void CheckSwatch(const Picture& picture) {
  for (int y = kSwatch.y; y < kSwatch.y + kSwatch.h; ++y) {
    for (int x = kSwatch.x; x < kSwatch.x + kSwatch.w; ++x) {
      if (!(picture.At(x, y) == picture.At(kSwatch.x, y))) {
        Fail("the start picture's bar band changes along row " + std::to_string(y));
      }
    }
  }
}

void WriteStartPicture(Output& output) {
  const Picture ground = TitleGround();
  Picture loading = ground;
  {
    Context context = loading.Draw();
    DrawLoadingArea(context.get());
  }
  Picture loaded = ground;
  {
    Context context = loaded.Draw();
    DrawStartPrompt(context.get());
  }
  const Box strip{0, kStripTop, kScreenWidth, kStripHeight};
  CheckChangeInside(ground, loading, strip, "the loading bar");
  CheckChangeInside(ground, loaded, strip, "the start prompt");
  CheckSwatch(loading);
  Picture start(kScreenWidth, kPictureHeight);
  start.Replace(loading, 0, 0);
  start.Replace(loaded.Crop(0, kStripTop, kScreenWidth, kStripHeight), 0, kScreenHeight);
  output.Jpeg("Images\\Start\\1.jpg", start);
}

const bool kRegistered = RegisterFamily("screen-start", &WriteStartPicture);

}  // namespace

}  // namespace assetgen::screens
