// "Images\TopScores\TopScores.jpg": the score tables with a tab for each mode. The tab images
// ("Action.jpg", "Stategy.jpg", "Puzzle.jpg") show a tab chosen, the rank pictures sit in the
// list rows, and Back returns to the options.

#include <cmath>
#include <string>
#include <vector>

#include "core/Output.h"
#include "core/Registry.h"
#include "pictures/RankArt.h"
#include "screens/ButtonImages.h"
#include "screens/ScoreList.h"
#include "screens/ScreenArt.h"

namespace assetgen::screens {

namespace {

using style::Align;
using style::ButtonLook;
using style::Rect;

constexpr unsigned kSeed = 11;
constexpr double kPanelTop = 86.0;

// The outline of a tab: rounded at the top, open at the bottom where it meets the list.
void TabPath(cairo_t* cr, const Rect& tab, double radius) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, tab.x, tab.y + tab.h);
  cairo_arc(cr, tab.x + radius, tab.y + radius, radius, M_PI, 1.5 * M_PI);
  cairo_arc(cr, tab.x + tab.w - radius, tab.y + radius, radius, 1.5 * M_PI, 2.0 * M_PI);
  cairo_line_to(cr, tab.x + tab.w, tab.y + tab.h);
}

// A mode tab; the Pressed look is the chosen tab, lit and joined to the list below it.
void DrawTab(cairo_t* cr, const Rect& tab, const char* label, ButtonLook look) {
  const bool chosen = look == ButtonLook::Pressed;
  cairo_save(cr);
  TabPath(cr, tab, 8.0);
  cairo_close_path(cr);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, tab.y, 0, tab.y + tab.h);
  AddStop(face, 0.0, chosen ? style::kTwilight.Shade(1.25) : style::kDusk);
  AddStop(face, 1.0, chosen ? style::kDusk : style::kNight);
  cairo_set_source(cr, face);
  cairo_fill(cr);
  cairo_pattern_destroy(face);
  if (chosen) {
    cairo_save(cr);
    TabPath(cr, tab, 8.0);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(tab.x + tab.w / 2, tab.y, 2,
                                                        tab.x + tab.w / 2, tab.y, tab.w * 0.6);
    AddStop(glow, 0.0, style::kGold.WithAlpha(0.35));
    AddStop(glow, 1.0, style::kGold.WithAlpha(0.0));
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
  }
  TabPath(cr, Rect{tab.x + 0.75, tab.y + 0.75, tab.w - 1.5, tab.h}, 7.5);
  SetSource(cr, chosen ? style::kGoldLight : style::kGold.WithAlpha(0.7));
  cairo_set_line_width(cr, chosen ? 2.0 : 1.2);
  cairo_stroke(cr);
  style::TextStyle text;
  text.font = style::Font::SerifBold;
  text.size = 16.0;
  text.fill = chosen ? style::kGoldLight : style::kInk.Mix(style::kStoneLight, 0.4);
  text.shadow = 1.0;
  style::DrawText(cr, tab.x + tab.w / 2.0, tab.y + 21.0, label, text, Align::Centre);
  cairo_restore(cr);
}

struct Tab {
  Box image;   // where the game draws the chosen image
  Rect shape;  // the tab inside both the image and the hit rectangle
  const char* label;
  const char* file;
};

const Tab kTabs[] = {
    {{70, 56, 163, 30}, {75, 57, 156, 28}, "Action", "Images\\TopScores\\Action.jpg"},
    {{239, 56, 163, 30}, {242, 57, 156, 28}, "Strategy", "Images\\TopScores\\Stategy.jpg"},
    {{404, 56, 163, 30}, {408, 57, 156, 28}, "Puzzle", "Images\\TopScores\\Puzzle.jpg"},
};

std::vector<ScreenButton> TopScoresButtons() {
  std::vector<ScreenButton> buttons;
  for (const Tab& tab : kTabs) {
    buttons.push_back(ScreenButton{tab.image, "", tab.file, [tab](cairo_t* cr, ButtonLook look) {
                                     DrawTab(cr, tab.shape, tab.label, look);
                                   }});
  }
  const Box back{236, 434, 163, 30};
  buttons.push_back(ScreenButton{back, "Images\\TopScores\\BackL.jpg",
                                 "Images\\TopScores\\BackP.jpg",
                                 [back](cairo_t* cr, ButtonLook look) {
                                   DrawLabelledButton(cr, Inset(back, 1), look, "Back", 16.0);
                                 }});
  return buttons;
}

Picture TopScoresGround() {
  Picture ground = ScreenGround(kSeed);
  Context context = ground.Draw();
  cairo_t* cr = context.get();
  DrawScreenTitle(cr, 320, 44, "Top scores", 32.0, 120.0);
  DrawScoreList(cr, kPanelTop, 392, false);
  return ground;
}

void WriteTopScores(Output& output) {
  const Picture ground = TopScoresGround();
  const std::vector<ScreenButton> buttons = TopScoresButtons();
  output.Jpeg("Images\\TopScores\\TopScores.jpg", ComposeScreen(ground, buttons));
  WriteButtonImages(output, ground, buttons);
  for (int rank = 1; rank <= ranks::kRankCount; ++rank) {
    output.Jpeg(std::string("Images\\TopScores\\") + ranks::FileName(rank) + ".jpg",
                DrawRankBadge(rank));
  }
}

const bool kRegistered = RegisterFamily("screen-top-scores", &WriteTopScores);

}  // namespace

}  // namespace assetgen::screens
