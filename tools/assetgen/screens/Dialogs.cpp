// The confirmation dialogs, 300 x 200, drawn at (170, 140) over the darkened screen:
// "Images\Warnings\NewGame.jpg", "RemovePlayer.jpg", "Quit.jpg" and "NewPlayer.jpg" (with the
// field that the typed name is written into at (60, 85) of the picture). "NewPlayer.jpg" is
// 300 x 400: below the name entry it holds the question a full player list asks before a new
// player pushes the last one off, with the field, 220 wide at (40, 74), that the game centres
// that player's name in. Yes and No sit at the same place in all of them (x 51 and 188, y 152,
// 61 x 46), so one set of their images serves every dialog: "YesL", "YesP", "NoL", "NoP", and
// the greyed "YesG" shown while the new player has no name yet.

#include <iterator>
#include <string>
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

constexpr int kWidth = 300;
constexpr int kHeight = 200;
constexpr Box kYes{51, 152, 61, 46};
constexpr Box kNo{188, 152, 61, 46};
// What differs from one dialog to the next lies above the buttons.
constexpr Box kMessageArea{0, 0, kWidth, 148};

// Where the game writes a name into a dialog: none, the typed name from the field's left, or
// the name of the player a full list would lose, centred.
enum class NameField { None, Typed, Dropped };

struct DialogText {
  const char* file;
  const char* title;
  std::vector<const char*> lines;
  NameField nameField;
};

const DialogText kDialogs[] = {
    {"Images\\Warnings\\NewGame.jpg",
     "New game",
     {"Leave this game and go back", "to the main menu?"},
     NameField::None},
    {"Images\\Warnings\\RemovePlayer.jpg",
     "Delete player",
     {"Delete the chosen player", "and all of their progress?"},
     NameField::None},
    {"Images\\Warnings\\Quit.jpg",
     "Quit",
     {"Do you really want", "to quit Quellmar?"},
     NameField::None},
};

constexpr const char* kNameEntryFile = "Images\\Warnings\\NewPlayer.jpg";
const DialogText kNameEntry{kNameEntryFile, "New player", {"Type your name:"}, NameField::Typed};
const DialogText kRosterFull{kNameEntryFile,
                             "Player list full",
                             {"To make room, delete", "and all of their progress?"},
                             NameField::Dropped};

// The game copies a dialog opaque over the screen it dims to 160/256; just outside the dialog
// the dimmed main menu, player list and game mostly show this colour, so the picture's edge
// takes it and does not read as a rectangle of its own.
constexpr Colour kDimmedScreen = Colour::Hex(0x0F132A);
// The panel leaves room at the sides and top for a shadow that fades out before the edge;
// at the bottom it reaches as low as the Yes and No buttons do.
constexpr Rect kPanel{7, 6, kWidth - 14.0, kHeight - 11.0};
constexpr double kPanelRadius = 14.0;
// A blurred shadow, drawn as rings a pixel apart: how much of the edge colour each ring's
// depth keeps, from the outermost ring in. It fades in slowly at the edge and deepens fast
// near the panel, so the brightness falls to the panel's outer line in small steps.
constexpr double kShadowRingShade[] = {0.93, 0.85, 0.65, 0.4, 0.2, 0.1};

void DrawSoftShadow(cairo_t* cr) {
  double ring = std::size(kShadowRingShade);
  for (const double shade : kShadowRingShade) {
    style::RoundedRectPath(
        cr, Rect{kPanel.x - ring, kPanel.y - ring, kPanel.w + 2.0 * ring, kPanel.h + 2.0 * ring},
        kPanelRadius + ring);
    SetSource(cr, kDimmedScreen.Shade(shade));
    cairo_fill(cr);
    --ring;
  }
}

void DrawFrame(cairo_t* cr) {
  SetSource(cr, kDimmedScreen);
  cairo_paint(cr);
  DrawSoftShadow(cr);
  style::DrawPanelFace(cr, kPanel, kPanelRadius);
  // A brighter band behind the title.
  style::RoundedRectPath(cr, Rect{12, 11, kWidth - 24.0, 30}, 9.0);
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 11, 0, 41);
  AddStop(band, 0.0, style::kTwilight.WithAlpha(0.9));
  AddStop(band, 1.0, style::kDusk.WithAlpha(0.6));
  cairo_set_source(cr, band);
  cairo_fill(cr);
  for (const double x : {24.0, kWidth - 24.0}) DrawDiamond(cr, x, 26, 4.0);
}

void DrawMessage(cairo_t* cr, const DialogText& dialog) {
  DrawCaption(cr, kWidth / 2.0, 33, dialog.title, Align::Centre, 19.0);
  switch (dialog.nameField) {
    case NameField::None:
      for (size_t i = 0; i < dialog.lines.size(); ++i) {
        DrawBody(cr, kWidth / 2.0, 82.0 + 22.0 * i, dialog.lines[i], Align::Centre, 16.0);
      }
      break;
    case NameField::Typed:
      DrawBody(cr, kWidth / 2.0, 68.0, dialog.lines[0], Align::Centre, 16.0);
      // The game writes the name from x 60 at y 85, 22 pixels tall, up to eleven letters.
      DrawWell(cr, Rect{50, 80, 220, 32}, 6.0);
      DrawBody(cr, kWidth / 2.0, 136, "Eleven characters at most", Align::Centre, 12.0,
               style::Font::SerifItalic);
      break;
    case NameField::Dropped:
      // The question runs on through the name, which the game writes centred at y 79: eleven
      // of its widest letters take 196 pixels.
      DrawBody(cr, kWidth / 2.0, 66.0, dialog.lines[0], Align::Centre, 16.0);
      DrawWell(cr, Rect{40, 74, 220, 32}, 6.0);
      DrawBody(cr, kWidth / 2.0, 128.0, dialog.lines[1], Align::Centre, 16.0);
      break;
  }
}

// Yes greyed out: a flat stone face with a dim label.
void DrawGreyedButton(cairo_t* cr, const Rect& box, const char* label) {
  const Rect face{box.x + 3, box.y + 3, box.w - 6, box.h - 6};
  const double radius = face.h * 0.32;
  style::RoundedRectPath(cr, Rect{face.x + 1, face.y + 2, face.w, face.h}, radius);
  SetSource(cr, Colour{0, 0, 0, 0.4});
  cairo_fill(cr);
  style::RoundedRectPath(cr, face, radius);
  SetSource(cr, style::kStoneDark);
  cairo_fill_preserve(cr);
  SetSource(cr, style::kStone);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  style::TextStyle text;
  text.font = style::Font::SerifCondensedBold;
  text.size = 17.0;
  text.fill = style::kStoneLight;
  text.edgeWidth = 0.0;
  text.shadow = 0.0;
  style::DrawText(cr, face.x + face.w / 2.0, face.y + face.h / 2.0 + 6.0, label, text,
                  Align::Centre);
}

std::vector<ScreenButton> DialogButtons() {
  return {
      ScreenButton{kYes, "Images\\Warnings\\YesL.jpg", "Images\\Warnings\\YesP.jpg",
                   [](cairo_t* cr, ButtonLook look) {
                     DrawLabelledButton(cr, Inset(kYes, 1), look, "Yes", 17.0);
                   }},
      ScreenButton{kNo, "Images\\Warnings\\NoL.jpg", "Images\\Warnings\\NoP.jpg",
                   [](cairo_t* cr, ButtonLook look) {
                     DrawLabelledButton(cr, Inset(kNo, 1), look, "No", 17.0);
                   }},
  };
}

// One dialog with its buttons, on the shared frame.
Picture ComposeDialog(const Picture& frame, const DialogText& dialog,
                      const std::vector<ScreenButton>& buttons) {
  Picture ground = frame;
  {
    Context context = ground.Draw();
    DrawMessage(context.get(), dialog);
  }
  CheckChangeInside(frame, ground, kMessageArea, dialog.file);
  return ComposeScreen(ground, buttons);
}

void WriteDialogs(Output& output) {
  Picture frame(kWidth, kHeight);
  {
    Context context = frame.Draw();
    DrawFrame(context.get());
  }
  const std::vector<ScreenButton> buttons = DialogButtons();
  for (const DialogText& dialog : kDialogs) {
    output.Jpeg(dialog.file, ComposeDialog(frame, dialog, buttons));
  }
  Picture nameEntry(kWidth, 2 * kHeight);
  nameEntry.Replace(ComposeDialog(frame, kNameEntry, buttons), 0, 0);
  nameEntry.Replace(ComposeDialog(frame, kRosterFull, buttons), 0, kHeight);
  output.Jpeg(kNameEntryFile, nameEntry);
  WriteButtonImages(output, frame, buttons);
  Picture greyed = frame;
  {
    Context context = greyed.Draw();
    DrawGreyedButton(context.get(), Inset(kYes, 1), "Yes");
  }
  CheckChangeInside(frame, greyed, kYes, "Images\\Warnings\\YesG.jpg");
  output.Jpeg("Images\\Warnings\\YesG.jpg", greyed.Crop(kYes.x, kYes.y, kYes.w, kYes.h));
}

const bool kRegistered = RegisterFamily("screen-dialogs", &WriteDialogs);

}  // namespace

}  // namespace assetgen::screens
