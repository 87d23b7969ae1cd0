// "Images\Start\1.jpg", 640 x 540: the title screen. Rows 0 to 479 are the loading screen,
// whose progress bar the game draws at y 447 to 459 (x 220 to 420) from this picture's own
// pixels: full screen repeats the 2 x 12 pixels at (220, 424), a window stretches the single
// pixel there. Those pixels are the lit face of a small gold post standing at the left end of
// the bar's trough, with its twin at the right end, so the loading screen shows the trough
// and the growing bar, never a second bar. Rows 480 to 539 replace rows 410 to 469 once
// loading has finished: the same ground with "Click to start" at the right, where no button
// of the main menu lies.

#include <cmath>
#include <cstdlib>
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
constexpr Box kSwatch{220, 424, 2, 12};  // the pixels the bar is copied from
constexpr Box kBar{220, 447, 200, 12};   // where the bar grows
// The posts' faces fill whole 8 x 8 blocks of the JPEG file, one colour per row, so the
// compression keeps every row of the swatch one colour.
constexpr Box kLeftPost{216, 424, 8, 16};
constexpr Box kRightPost{416, 424, 8, 16};
// Beside the swatch, no column of the loading screen may repeat the bar's colours: at most
// the rest of the post's face does.
constexpr int kMostBarColumns = kLeftPost.w + kRightPost.w;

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

// A gold post with a dark outline and a lozenge on top; its face changes colour only from
// row to row, so each of its columns, and its first pixel alone, gives the bar.
void DrawPost(cairo_t* cr, const Box& post) {
  const Rect face = post.Rect();
  cairo_rectangle(cr, face.x - 1, face.y - 1, face.w + 2, face.h + 1);
  SetSource(cr, style::kInkEdge);
  cairo_fill(cr);
  DrawDiamond(cr, face.x + face.w / 2, face.y - 4.0, 6.0);
  cairo_pattern_t* gold = cairo_pattern_create_linear(0, face.y, 0, face.y + 12.0);
  // The first row, all a window's bar shows, is the full gold; the rows below give a full
  // screen's bar its light.
  AddStop(gold, 0.0, style::kGold);
  AddStop(gold, 0.15, style::kGoldLight);
  AddStop(gold, 0.4, style::kGoldLight);
  AddStop(gold, 1.0, style::kGoldDark);
  cairo_pattern_set_extend(gold, CAIRO_EXTEND_REFLECT);
  cairo_set_source(cr, gold);
  cairo_rectangle(cr, face.x, face.y, face.w, face.h);
  cairo_fill(cr);
  cairo_pattern_destroy(gold);
}

void DrawLoadingArea(cairo_t* cr) {
  // The trough the bar fills, x 220 to 420, y 447 to 459.
  const Rect bar = kBar.Rect();
  style::DrawPanel(cr, Rect{bar.x - 6, bar.y - 6, bar.w + 12, bar.h + 12}, 6.0);
  cairo_rectangle(cr, bar.x, bar.y, bar.w, bar.h);
  SetSource(cr, style::kNight.Shade(0.6));
  cairo_fill(cr);
  DrawPost(cr, kLeftPost);
  DrawPost(cr, kRightPost);
  DrawCaption(cr, 320, bar.y - 10, "Loading", Align::Centre, 14.0);
}

// The words stand right of the main menu's Quit, which follows the start screen at the middle
// of these rows: a second click on them must not land on a button.
void DrawStartPrompt(cairo_t* cr) { DrawScreenTitle(cr, 512, 452, "Click to start", 24.0, 10.0); }

// Ends the program unless the pixels the bar is copied from have one colour per row, and
// unless they are all the loading screen shows of that bar: no other run of columns in their
// rows may repeat them.
void CheckSwatch(const Picture& picture) {
  for (int y = kSwatch.y; y < kSwatch.y + kSwatch.h; ++y) {
    for (int x = kSwatch.x; x < kSwatch.x + kSwatch.w; ++x) {
      if (!(picture.At(x, y) == picture.At(kSwatch.x, y))) {
        Fail("the start picture's bar swatch changes along row " + std::to_string(y));
      }
    }
  }
  int barColumns = 0;
  for (int x = 0; x < kScreenWidth; ++x) {
    bool same = true;
    for (int y = kSwatch.y; y < kSwatch.y + kSwatch.h && same; ++y) {
      const Rgba8 a = picture.At(x, y);
      const Rgba8 b = picture.At(kSwatch.x, y);
      same = std::abs(a.r - b.r) <= 12 && std::abs(a.g - b.g) <= 12 && std::abs(a.b - b.b) <= 12;
    }
    if (same) ++barColumns;
  }
  if (barColumns > kMostBarColumns) {
    Fail("the start picture shows the bar's colours in " + std::to_string(barColumns) +
         " columns: a second bar");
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
