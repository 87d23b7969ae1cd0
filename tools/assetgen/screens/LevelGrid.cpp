// "Images\ChooseLevel\1.jpg", the level choice: five pages of 640 x 480 stacked, each with
// the 50 cells at (50c + 70, 70r + 80), 50 x 70: page 0 the screen with every cell open,
// page 1 locked cells, page 2 lit, page 3 pressed, page 4 the cells a Puzzle difficulty does
// not have. The game copies a cell from a page at the cell's own place; page 4 copies start
// 6 pixels left of the cell, and on Normal two more reach over the edge of cell 14. So every
// tile stays within its cell's first 44 columns, and what lies around the tiles is the same
// on all five pages. Below the grid at the left stands Back, lit on page 2 and pressed on
// page 3 like the cells, in its normal look elsewhere.

#include <cmath>
#include <string>

#include "core/Output.h"
#include "core/Registry.h"
#include "screens/ButtonImages.h"
#include "screens/ScreenArt.h"

namespace assetgen::screens {

namespace {

using style::Align;
using style::Rect;

constexpr unsigned kSeed = 21;
constexpr int kPages = 5;
constexpr int kColumns = 10;
constexpr int kRows = 5;
constexpr int kCellWidth = 50;
constexpr int kCellHeight = 70;
constexpr int kGridLeft = 70;
constexpr int kGridTop = 80;
// Columns at the right of every cell (and left of the first) that page 4 copies reach into.
constexpr int kSharedColumns = 6;

enum class CellLook { Open, Locked, Lit, Pressed, Missing };

// Where the game draws Back's lit and pressed looks, copied from pages 2 and 3.
constexpr Box kBackButton{20, 436, 110, 32};

style::ButtonLook BackLook(CellLook look) {
  if (look == CellLook::Lit) return style::ButtonLook::Lit;
  if (look == CellLook::Pressed) return style::ButtonLook::Pressed;
  return style::ButtonLook::Normal;
}

// The tile of a cell: 40 x 50 from column 2, row 3, so that its glow ends before column 44.
Rect Tile(int level) {
  const int column = level % kColumns;
  const int row = level / kColumns;
  return Rect{kGridLeft + kCellWidth * column + 2.0, kGridTop + kCellHeight * row + 3.0, 40.0,
              50.0};
}

void DrawPadlock(cairo_t* cr, double cx, double cy) {
  cairo_save(cr);
  cairo_arc(cr, cx, cy - 2.0, 3.5, M_PI, 2.0 * M_PI);
  SetSource(cr, style::kStoneLight);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  style::RoundedRectPath(cr, Rect{cx - 5.5, cy - 2.0, 11.0, 8.0}, 1.5);
  SetSource(cr, style::kStoneLight);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy + 1.5, 1.3, 0, 2.0 * M_PI);
  SetSource(cr, style::kStoneDark);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawCell(cairo_t* cr, int level, CellLook look) {
  const Rect tile = Tile(level);
  const double radius = 8.0;
  cairo_save(cr);
  if (look == CellLook::Missing) {
    // An empty socket engraved in the stone.
    style::RoundedRectPath(cr, tile, radius);
    SetSource(cr, Colour{0, 0, 0, 0.35});
    cairo_fill_preserve(cr);
    SetSource(cr, style::kStone.WithAlpha(0.6));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_restore(cr);
    return;
  }
  if (look == CellLook::Lit) {
    for (int i = 2; i >= 1; --i) {
      style::RoundedRectPath(cr, Rect{tile.x - i, tile.y - i, tile.w + 2 * i, tile.h + 2 * i},
                             radius + i);
      SetSource(cr, style::kGlow.WithAlpha(0.16));
      cairo_fill(cr);
    }
  } else {
    style::RoundedRectPath(cr, Rect{tile.x + 1, tile.y + 2, tile.w - 1, tile.h - 1}, radius);
    SetSource(cr, Colour{0, 0, 0, 0.45});
    cairo_fill(cr);
  }
  Colour top = style::kTwilight;
  Colour bottom = style::kDusk;
  Colour rim = style::kGold;
  Colour ink = style::kInk;
  if (look == CellLook::Locked) {
    top = style::kStoneDark.Shade(1.1);
    bottom = style::kNight;
    rim = style::kStone;
    ink = style::kStoneLight;
  } else if (look == CellLook::Lit) {
    top = style::kTwilight.Shade(1.35);
    bottom = style::kTwilight.Shade(0.8);
    rim = style::kGoldLight;
    ink = Colour::Hex(0xFFFFFF);
  } else if (look == CellLook::Pressed) {
    top = style::kGoldDark.Shade(0.55);
    bottom = style::kNight;
    rim = style::kGoldLight;
    ink = style::kGoldLight;
  }
  const double sink = look == CellLook::Pressed ? 1.0 : 0.0;
  style::RoundedRectPath(cr, tile, radius);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, tile.y, 0, tile.y + tile.h);
  AddStop(face, 0.0, top);
  AddStop(face, 1.0, bottom);
  cairo_set_source(cr, face);
  cairo_fill(cr);
  cairo_pattern_destroy(face);
  if (look != CellLook::Locked) {
    style::RoundedRectPath(cr, Rect{tile.x + 3, tile.y + 2, tile.w - 6, tile.h * 0.4}, radius - 3);
    SetSource(cr, Colour{1, 1, 1, look == CellLook::Pressed ? 0.04 : 0.1});
    cairo_fill(cr);
  }
  style::RoundedRectPath(cr, tile, radius);
  SetSource(cr, rim);
  cairo_set_line_width(cr, look == CellLook::Pressed ? 2.2 : 1.4);
  cairo_stroke(cr);
  style::TextStyle number;
  number.font = style::Font::SerifBold;
  number.size = 19.0;
  number.fill = ink;
  number.shadow = look == CellLook::Locked ? 0.0 : 1.0;
  const double cx = tile.x + tile.w / 2.0;
  style::DrawText(cr, cx, tile.y + 25.0 + sink, std::to_string(level + 1), number, Align::Centre);
  // Below the number: a gem of the row's colour, or a padlock on a locked level.
  if (look == CellLook::Locked) {
    DrawPadlock(cr, cx, tile.y + 38.0);
  } else {
    static constexpr int kRowGems[kRows] = {3, 4, 5, 6, 0};
    DrawGem(cr, kRowGems[level / kColumns], cx - 7.0, tile.y + 31.0 + sink, 14.0);
  }
  cairo_restore(cr);
}

void DrawPage(cairo_t* cr, CellLook look) {
  DrawScreenGround(cr, kSeed);
  DrawScreenTitle(cr, 317, 48, "Choose a level", 30.0, 100.0);
  style::DrawPanel(cr, Rect{60, 70, 514, 360}, 12.0);
  DrawBody(cr, 352, 458, "Start again from any level you have reached", Align::Centre, 15.0,
           style::Font::SerifItalic);
  for (int level = 0; level < kColumns * kRows; ++level) DrawCell(cr, level, look);
  DrawLabelledButton(cr, Inset(kBackButton, 1), BackLook(look), "Back", 16.0);
}

// Ends the program unless every page matches page 0 in the columns that page 4 copies share
// with a neighbouring cell.
void CheckSharedColumns(const Picture& grid) {
  for (int page = 1; page < kPages; ++page) {
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const int left = kGridLeft + kCellWidth * column - kSharedColumns;
        for (int x = left; x < left + kSharedColumns; ++x) {
          for (int y = kGridTop + kCellHeight * row; y < kGridTop + kCellHeight * (row + 1); ++y) {
            if (!(grid.At(x, y + 480 * page) == grid.At(x, y))) {
              Fail("level grid page " + std::to_string(page) + " differs from page 0 at (" +
                   std::to_string(x) + ", " + std::to_string(y) + ")");
            }
          }
        }
      }
    }
  }
}

// Ends the program unless Back's looks change nothing outside its box: the game copies only
// the box from the lit and pressed pages.
void CheckBackLooks() {
  Picture normal(kScreenWidth, kScreenHeight);
  Picture other(kScreenWidth, kScreenHeight);
  for (style::ButtonLook look : {style::ButtonLook::Lit, style::ButtonLook::Pressed}) {
    for (Picture* picture : {&normal, &other}) {
      Context context = picture->Draw();
      cairo_t* cr = context.get();
      DrawScreenGround(cr, kSeed);
      DrawLabelledButton(cr, Inset(kBackButton, 1),
                         picture == &normal ? style::ButtonLook::Normal : look, "Back", 16.0);
    }
    CheckChangeInside(normal, other, kBackButton, "level grid Back");
  }
}

void WriteLevelGrid(Output& output) {
  Picture grid(kScreenWidth, kScreenHeight * kPages);
  {
    Context context = grid.Draw();
    cairo_t* cr = context.get();
    const CellLook looks[kPages] = {CellLook::Open, CellLook::Locked, CellLook::Lit,
                                    CellLook::Pressed, CellLook::Missing};
    for (int page = 0; page < kPages; ++page) {
      cairo_save(cr);
      cairo_translate(cr, 0, kScreenHeight * page);
      cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
      cairo_clip(cr);
      DrawPage(cr, looks[page]);
      cairo_restore(cr);
    }
  }
  CheckSharedColumns(grid);
  CheckBackLooks();
  output.Jpeg("Images\\ChooseLevel\\1.jpg", grid);
}

const bool kRegistered = RegisterFamily("screen-level-grid", &WriteLevelGrid);

}  // namespace

}  // namespace assetgen::screens
