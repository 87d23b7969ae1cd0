// "Images\Options\Options.jpg": the music and effects sliders (the game draws their knobs at
// (volume + 273, 201) and (volume + 273, 246), volume 0 to 143), Top scores, Credits, OK and
// the display switch, which reads Full screen in a window; in full screen the game covers it
// with "WindowMode.jpg" (138 x 64 at (251, 342)) and its lit and pressed images.

#include <cmath>
#include <vector>

#include "core/Output.h"
#include "core/Registry.h"
#include "screens/ButtonImages.h"
#include "screens/ScreenArt.h"

namespace assetgen::screens {

namespace {

using style::Align;
using style::ButtonLook;
using style::Rect;

constexpr unsigned kSeed = 10;
// The column of OK and the display switch, and the pair of Top scores and Credits, stand
// centred on the frame, as the title does.
constexpr Box kTopScores{78, 307, 147, 64};
constexpr Box kCredits{415, 307, 147, 64};
constexpr Box kOk{246, 405, 147, 64};
constexpr Box kFullScreen{246, 343, 147, 64};
constexpr Box kWindowMode{251, 342, 138, 64};
// Every option button's face: centred in its own box and, for the display switch, inside the
// Window mode image that covers it in full screen.
constexpr double kFaceWidth = 133.0;
constexpr double kFaceHeight = 54.0;

Rect Face(const Box& box, double top) {
  return Rect{box.x + (box.w - kFaceWidth) / 2.0, top, kFaceWidth, kFaceHeight};
}

// A speaker with waves, louder to the right.
void DrawSpeaker(cairo_t* cr, double x, double cy, int waves) {
  cairo_save(cr);
  cairo_move_to(cr, x, cy - 4);
  cairo_line_to(cr, x + 5, cy - 4);
  cairo_line_to(cr, x + 11, cy - 9);
  cairo_line_to(cr, x + 11, cy + 9);
  cairo_line_to(cr, x + 5, cy + 4);
  cairo_line_to(cr, x, cy + 4);
  cairo_close_path(cr);
  SetSource(cr, style::kInkEdge);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke_preserve(cr);
  SetSource(cr, style::kGold);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 1; i <= waves; ++i) {
    cairo_arc(cr, x + 11, cy, 4.0 * i + 1.0, -M_PI / 4, M_PI / 4);
    cairo_new_sub_path(cr);
  }
  SetSource(cr, style::kGold);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A slider whose 30-pixel knob the game draws at (volume + 273, top), volume 0 to 143.
void DrawSlider(cairo_t* cr, double top, const char* name) {
  const double cy = top + 15.0;
  DrawCaption(cr, 236, cy + 6.0, name, Align::Right, 18.0);
  DrawSpeaker(cr, 246, cy, 0);
  DrawGroove(cr, Rect{277, cy - 6.0, 166, 12});
  // Marks along the slot at every quarter of the range.
  for (int i = 0; i <= 4; ++i) {
    const double x = 288.0 + 143.0 * i / 4.0;
    cairo_move_to(cr, x, cy + 9.0);
    cairo_line_to(cr, x, cy + 13.0);
  }
  SetSource(cr, style::kGold.WithAlpha(0.6));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  DrawSpeaker(cr, 480, cy, 3);
}

// One label size for all five labels the option buttons show.
double OptionLabelSize() {
  return CommonLabelSize({"Top scores", "Credits", "OK", "Full screen", "Window mode"}, kFaceWidth,
                         kFaceHeight, 18.0);
}

std::vector<ScreenButton> OptionButtons() {
  const double size = OptionLabelSize();
  auto button = [size](Box box, double faceTop, const char* name, const char* label) {
    const std::string path = std::string("Images\\Options\\") + name;
    const Rect face = Face(box, faceTop);
    return ScreenButton{box, path + "L.jpg", path + "P.jpg",
                        [face, label, size](cairo_t* cr, ButtonLook look) {
                          DrawLabelledButton(cr, face, look, label, size);
                        }};
  };
  return {
      button(kTopScores, 312, "TopScores", "Top scores"),
      button(kCredits, 312, "Credits", "Credits"),
      button(kOk, 410, "Ok", "OK"),
      button(kFullScreen, 347, "FullScreen", "Full screen"),
  };
}

Picture OptionsGround() {
  Picture ground = ScreenGround(kSeed);
  Context context = ground.Draw();
  cairo_t* cr = context.get();
  DrawScreenTitle(cr, 320, 48, "Options", 32.0, 130.0);
  // The seven gems in a row under the title.
  for (int band = 0; band < 7; ++band) DrawGem(cr, band, 320 - 133 + 38 * band + 4, 84, 30);
  style::DrawPanel(cr, Rect{88, 150, 464, 138}, 12.0);
  DrawCaption(cr, 320, 184, "Sound", Align::Centre, 15.0);
  DrawSlider(cr, 201, "Music");
  DrawSlider(cr, 246, "Effects");
  return ground;
}

void WriteOptions(Output& output) {
  const Picture ground = OptionsGround();
  const std::vector<ScreenButton> buttons = OptionButtons();
  output.Jpeg("Images\\Options\\Options.jpg", ComposeScreen(ground, buttons));
  WriteButtonImages(output, ground, buttons);
  // In full screen the switch reads Window mode: the same face with the other label, in the
  // smaller image that the game draws over the Full screen button.
  const Rect face = Face(kFullScreen, 347);
  const double size = OptionLabelSize();
  const ScreenButton windowMode{kWindowMode, "Images\\Options\\WindowModeL.jpg",
                                "Images\\Options\\WindowModeP.jpg",
                                [face, size](cairo_t* cr, ButtonLook look) {
                                  DrawLabelledButton(cr, face, look, "Window mode", size);
                                }};
  std::vector<ScreenButton> fullScreen = buttons;
  fullScreen.back() = windowMode;
  const Picture switched = ComposeScreen(ground, fullScreen);
  CheckChangeInside(ComposeScreen(ground, buttons), switched, kWindowMode,
                    "Images\\Options\\WindowMode.jpg");
  output.Jpeg("Images\\Options\\WindowMode.jpg",
              switched.Crop(kWindowMode.x, kWindowMode.y, kWindowMode.w, kWindowMode.h));
  // Its lit and pressed looks, over the screen without the Full screen button.
  const std::vector<ScreenButton> others(buttons.begin(), buttons.end() - 1);
  WriteButtonImages(output, ComposeScreen(ground, others), {windowMode});
}

const bool kRegistered = RegisterFamily("screen-options", &WriteOptions);

}  // namespace

}  // namespace assetgen::screens
