// "Images\Credits\1.bmp" and its mask "2.bmp": the credits text that scrolls up the credits
// screen over its own background, on a transparent ground.

#include <string>
#include <vector>

#include "core/Output.h"
#include "core/Registry.h"
#include "core/Sheet.h"
#include "core/Style.h"

namespace assetgen {

namespace {

// An entry with empty text is a spacer: it draws nothing, and its heading flag has no effect.
struct CreditLine {
  const char* text;
  bool heading;
};

constexpr CreditLine kLines[] = {
    {"Created by", true},
    {"the Quellmar team", false},
    {"", false},
    {"Game design, code,", true},
    {"pictures and sounds", true},
    {"the Quellmar team", false},
    {"", false},
    {"Built with", true},
    {"SDL2, SDL2_image, SDL2_mixer", false},
    {"cairo and FreeType", false},
    {"", false},
    {"Lettering", true},
    {"the DejaVu fonts", false},
    {"", false},
    {"Thank you for playing!", true},
};

void WriteCredits(Output& output) {
  Picture picture(310, 310);
  {
    // The inner block ends the drawing context before the mask is taken from the picture.
    Context context = picture.Draw();
    cairo_t* cr = context.get();
    style::TextStyle title;
    title.font = style::Font::SerifBold;
    title.size = 34;
    title.fill = style::kTitle;
    title.edgeWidth = 3.0;
    title.shadow = 2.0;
    style::DrawText(cr, 155, 40, "QUELLMAR", title, style::Align::Centre);
    style::TextStyle heading;
    heading.font = style::Font::SerifBold;
    heading.size = 16;
    heading.fill = style::kGoldLight;
    style::TextStyle body;
    body.font = style::Font::Sans;
    body.size = 15;
    body.fill = style::kInk;
    // Baseline of the first entry. Ten text lines of 18 and four spacers of 9 come before the last
    // entry, which puts it at 76 + 180 + 36 = 292 in a picture 310 high. One more text line would
    // land on 310, the bottom edge, so a longer list needs a taller picture or tighter steps.
    double y = 76;
    for (const CreditLine& line : kLines) {
      if (line.text[0] != '\0') {
        style::DrawText(cr, 155, y, line.text, line.heading ? heading : body, style::Align::Centre);
      }
      y += line.text[0] == '\0' ? 9 : 18;
    }
  }
  const Picture mask = picture.Mask();
  // Pixel (1, 1) lies in the corner, clear of the centred text, so it samples the empty ground.
  // The test comes before both files are written.
  if (!(mask.At(1, 1) == Rgba8{0, 0, 0, 255})) Fail("credits: blank pixel not black");
  output.Bmp("Images\\Credits\\1.bmp", picture);
  output.Bmp("Images\\Credits\\2.bmp", mask);
}

const bool kRegistered = RegisterFamily("credits", &WriteCredits);

}  // namespace

}  // namespace assetgen
