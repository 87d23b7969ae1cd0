// "Images\GameOver\GameOver.jpg" and "GameComplete.jpg": the results after a lost and after a
// completed game, with the score list, the mode label (Action built in; "Strategy.jpg" and
// "Puzzle.jpg" cover it), the bar that marks the player's row ("LineL.jpg": the left half for
// the completed game, the right half for the lost one) and the Main menu and Play again
// buttons. Both screens share one ground outside their titles, since the label and button
// images serve both.

#include <algorithm>
#include <string>
#include <vector>

#include "core/Output.h"
#include "core/Registry.h"
#include "screens/ButtonImages.h"
#include "screens/ScoreList.h"
#include "screens/ScreenArt.h"

namespace assetgen::screens {

namespace {

using style::Align;
using style::ButtonLook;
using style::Rect;

constexpr unsigned kSeed = 19;
constexpr Box kTitleArea{20, 4, 600, 53};
constexpr Box kModeLabel{320, 59, 164, 30};
constexpr int kBarPiece = 195;  // one half of "LineL.jpg"
constexpr int kBarGap = 2;      // between the halves

// The plate that names the mode of the game that ended.
void DrawModeLabel(cairo_t* cr, const char* mode) {
  const Rect plate{kModeLabel.x + 3.0, kModeLabel.y + 2.0, kModeLabel.w - 6.0, kModeLabel.h - 4.0};
  style::RoundedRectPath(cr, plate, 8.0);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, plate.y, 0, plate.y + plate.h);
  AddStop(face, 0.0, style::kTwilight);
  AddStop(face, 1.0, style::kNight);
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  SetSource(cr, style::kGold);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  DrawCaption(cr, plate.x + plate.w / 2.0, plate.y + 19.0, mode, Align::Centre, 16.0);
}

// The ground of both results screens with the mode label, without a title.
Picture SharedGround(const char* mode) {
  Picture ground = ScreenGround(kSeed);
  Context context = ground.Draw();
  cairo_t* cr = context.get();
  DrawCaption(cr, 310, 80, "Top scores", Align::Right, 17.0);
  DrawModeLabel(cr, mode);
  DrawScoreList(cr, 94, 421, true);
  return ground;
}

Picture WithTitle(const Picture& shared, const char* title) {
  Picture ground = shared;
  Context context = ground.Draw();
  cairo_t* cr = context.get();
  DrawScreenTitle(cr, 320, 44, title, 34.0, 90.0);
  CheckChangeInside(shared, ground, kTitleArea, title);
  return ground;
}

std::vector<ScreenButton> ResultButtons() {
  const double size = CommonLabelSize({"Main menu", "Play again"}, 165, 31, 17.0);
  std::vector<ScreenButton> buttons;
  const struct {
    Box image;
    const char* label;
    const char* name;
  } kButtons[] = {{{108, 433, 167, 33}, "Main menu", "MainMenu"},
                  {{375, 433, 167, 33}, "Play again", "PlayAgain"}};
  for (const auto& button : kButtons) {
    const Box image = button.image;
    const std::string label = button.label;
    const std::string path = std::string("Images\\GameOver\\") + button.name;
    buttons.push_back(ScreenButton{image, path + "L.jpg", path + "P.jpg",
                                   [image, label, size](cairo_t* cr, ButtonLook look) {
                                     DrawLabelledButton(cr, Inset(image, 1), look, label, size);
                                   }});
  }
  return buttons;
}

// One half of the bar over the player's row: a glowing band with soft ends. The game shows
// its first 116 columns over the rank title and all 195 over the name and over the score.
void DrawBarPiece(cairo_t* cr, double x, const Colour& light, const Colour& deep) {
  const Rect bar{x, 0, double(kBarPiece), double(kScoreRowHeight)};
  cairo_save(cr);
  cairo_rectangle(cr, bar.x, bar.y, bar.w, bar.h);
  cairo_clip(cr);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, bar.h);
  AddStop(fill, 0.0, light);
  AddStop(fill, 0.45, deep);
  AddStop(fill, 1.0, deep.Shade(0.6));
  cairo_set_source(cr, fill);
  cairo_paint(cr);
  cairo_pattern_destroy(fill);
  cairo_rectangle(cr, bar.x, 0.5, bar.w, 1.0);
  SetSource(cr, Colour{1, 1, 1, 0.35});
  cairo_fill(cr);
  cairo_rectangle(cr, bar.x, bar.h - 1.0, bar.w, 1.0);
  SetSource(cr, Colour{0, 0, 0, 0.45});
  cairo_fill(cr);
  // Ends fading into the row band at the piece's first and last columns.
  for (const bool left : {true, false}) {
    const double from = left ? bar.x : bar.x + bar.w;
    const double to = left ? bar.x + 6.0 : bar.x + bar.w - 6.0;
    cairo_pattern_t* fade = cairo_pattern_create_linear(from, 0, to, 0);
    AddStop(fade, 0.0, style::kNight.WithAlpha(0.7));
    AddStop(fade, 1.0, style::kNight.WithAlpha(0.0));
    cairo_set_source(cr, fade);
    cairo_rectangle(cr, std::min(from, to), 0, 6.0, bar.h);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
  }
  cairo_restore(cr);
}

Picture DrawResultBar() {
  Picture bar(2 * kBarPiece + kBarGap, kScoreRowHeight);
  Context context = bar.Draw();
  SetSource(context.get(), style::kNight);
  cairo_paint(context.get());
  // Gold for a completed game, ember red for a lost one.
  // Deep enough that the game's light letters stay clear on them.
  DrawBarPiece(context.get(), 0, style::kGold, style::kGoldDark);
  DrawBarPiece(context.get(), kBarPiece + kBarGap, Colour::Hex(0xD86040), Colour::Hex(0x7A1E14));
  return bar;
}

void WriteResults(Output& output) {
  const Picture shared = SharedGround("ACTION");
  const std::vector<ScreenButton> buttons = ResultButtons();
  output.Jpeg("Images\\GameOver\\GameOver.jpg",
              ComposeScreen(WithTitle(shared, "Game over"), buttons));
  output.Jpeg("Images\\GameOver\\GameComplete.jpg",
              ComposeScreen(WithTitle(shared, "Game complete!"), buttons));
  WriteButtonImages(output, shared, buttons);
  const struct {
    const char* label;
    const char* file;
  } kOtherModes[] = {{"STRATEGY", "Images\\GameOver\\Strategy.jpg"},
                     {"PUZZLE", "Images\\GameOver\\Puzzle.jpg"}};
  for (const auto& mode : kOtherModes) {
    const Picture labelled = SharedGround(mode.label);
    CheckChangeInside(shared, labelled, kModeLabel, mode.file);
    output.Jpeg(mode.file, labelled.Crop(kModeLabel.x, kModeLabel.y, kModeLabel.w, kModeLabel.h));
  }
  output.Jpeg("Images\\GameOver\\LineL.jpg", DrawResultBar());
}

const bool kRegistered = RegisterFamily("screen-results", &WriteResults);

}  // namespace

}  // namespace assetgen::screens
