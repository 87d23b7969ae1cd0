// "Images\Menu\Menu.bmp" and its buttons: the mode and difficulty choices (lit and chosen),
// Start game, Choose player, How to play, Options and Quit (lit and pressed), with the plate
// on which the game writes the current player's name at (283, 20).

#include <string>
#include <string_view>
#include <vector>

#include "core/Output.h"
#include "core/Registry.h"
#include "pictures/GemArt.h"
#include "screens/ButtonImages.h"
#include "screens/ChoiceIcons.h"
#include "screens/ScreenArt.h"

namespace assetgen::screens {

namespace {

using style::Align;
using style::ButtonLook;
using style::Rect;

constexpr unsigned kSeed = 2;

// A mode or difficulty tile: the icon above its name. The Pressed look is the chosen one: a
// sunk face with a strong gold rim and a warm glow.
void DrawChoiceTile(cairo_t* cr, const Box& image, ChoiceIcon icon, const std::string& label,
                    ButtonLook look) {
  // The 80 x 70 image box leaves room round the tile for the lit glow, which reaches 2 pixels out.
  // For Action at (21, 115) the tile covers x 23 to 89 and the glow x 21 to 91, just inside the
  // box.
  const Rect tile{image.x + 2.0, image.y + 3.0, 66.0, 64.0};
  const double radius = 10.0;
  cairo_save(cr);
  if (look == ButtonLook::Lit) {
    // The two layers overlap: the outer ring gets one faint coat and the ring next to the tile
    // two, so the light fades outwards.
    for (int i = 2; i >= 1; --i) {
      style::RoundedRectPath(cr, Rect{tile.x - i, tile.y - i, tile.w + 2 * i, tile.h + 2 * i},
                             radius + i);
      SetSource(cr, style::kGlow.WithAlpha(0.12));
      cairo_fill(cr);
    }
  } else {
    style::RoundedRectPath(cr, Rect{tile.x + 1, tile.y + 2, tile.w - 1, tile.h - 2}, radius);
    SetSource(cr, Colour{0, 0, 0, 0.45});
    cairo_fill(cr);
  }
  Colour top = style::kTwilight;
  Colour bottom = style::kDusk.Shade(0.9);
  if (look == ButtonLook::Lit) {
    top = style::kTwilight.Shade(1.3);
    bottom = style::kTwilight.Shade(0.8);
  } else if (look == ButtonLook::Pressed) {
    top = style::kGoldDark.Shade(0.55);
    bottom = style::kNight;
  }
  style::RoundedRectPath(cr, tile, radius);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, tile.y, 0, tile.y + tile.h);
  AddStop(face, 0.0, top);
  AddStop(face, 1.0, bottom);
  cairo_set_source(cr, face);
  cairo_fill(cr);
  cairo_pattern_destroy(face);
  if (look == ButtonLook::Pressed) {
    // Warm light rising from the bottom of the chosen tile.
    cairo_save(cr);
    // The clip keeps cairo_paint, which fills all it can reach, inside the rounded corners. The
    // restore below lifts it before the rim is drawn, since half of the rim's width lies outside
    // the tile.
    style::RoundedRectPath(cr, tile, radius);
    cairo_clip(cr);
    cairo_pattern_t* glow = cairo_pattern_create_radial(
        tile.x + tile.w / 2, tile.y + tile.h, 2, tile.x + tile.w / 2, tile.y + tile.h, tile.h);
    AddStop(glow, 0.0, style::kGold.WithAlpha(0.45));
    AddStop(glow, 1.0, style::kGold.WithAlpha(0.0));
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
  } else {
    style::RoundedRectPath(cr, Rect{tile.x + 3, tile.y + 2, tile.w - 6, tile.h * 0.42}, radius - 3);
    SetSource(cr, Colour{1, 1, 1, 0.1});
    cairo_fill(cr);
  }
  // Rim: thin gold normally, thick and bright when chosen.
  style::RoundedRectPath(cr, tile, radius);
  cairo_pattern_t* rim =
      cairo_pattern_create_linear(tile.x, tile.y, tile.x + tile.w * 0.4, tile.y + tile.h);
  const bool chosen = look == ButtonLook::Pressed;
  AddStop(rim, 0.0, chosen ? Colour::Hex(0xFFFFFF) : style::kGoldLight);
  AddStop(rim, 0.45, chosen ? style::kGoldLight : style::kGold);
  AddStop(rim, 1.0, chosen ? style::kGold : style::kGoldDark);
  cairo_set_source(cr, rim);
  cairo_set_line_width(cr, chosen ? 3.0 : 1.6);
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);
  const double sink = chosen ? 1.0 : 0.0;
  DrawChoiceIcon(cr, icon, tile.x + tile.w / 2.0, tile.y + 24.0 + sink, look);
  style::TextStyle text;
  text.font = style::Font::SerifCondensedBold;
  text.size = 13.0;
  text.fill = chosen ? style::kGoldLight : style::ButtonSymbolColour(look);
  text.shadow = 1.0;
  style::DrawText(cr, tile.x + tile.w / 2.0, tile.y + tile.h - 8.0 + sink, label, text,
                  Align::Centre);
  cairo_restore(cr);
}

// One tile of the two groups. The label is drawn on the tile, while the name goes into the file
// paths, as in ActionL.jpg and ActionS.jpg.
struct Choice {
  Box image;
  ChoiceIcon icon;
  const char* label;
  const char* name;  // file name stem
};

// The boxes must agree with the two panels in MenuGround. The Hard box ends at x 618, past its
// panel's edge at 616, but the tile inside it ends at 606.
constexpr Choice kChoices[] = {
    {{21, 115, 80, 70}, ChoiceIcon::Bolt, "Action", "Action"},
    {{121, 115, 80, 70}, ChoiceIcon::Hourglass, "Strategy", "Strategy"},
    {{220, 115, 80, 70}, ChoiceIcon::Cluster, "Puzzle", "Puzzle"},
    {{341, 115, 80, 70}, ChoiceIcon::OneStar, "Easy", "Easy"},
    {{439, 115, 80, 70}, ChoiceIcon::TwoStars, "Normal", "Normal"},
    {{538, 115, 80, 70}, ChoiceIcon::ThreeStars, "Hard", "Hard"},
};

struct Action {
  Box image;
  const char* label;
  const char* name;
};

constexpr Action kActions[] = {
    {{255, 285, 129, 66}, "Choose player", "ChoosePlayer"},
    {{255, 214, 129, 66}, "Start game", "StartGame"},
    {{78, 344, 129, 66}, "How to play", "HowToPlay"},
    {{421, 344, 129, 66}, "Options", "Options"},
    {{255, 404, 129, 66}, "Quit", "Quit"},
};

std::string MenuPath(const std::string& file) { return "Images\\Menu\\" + file; }

std::vector<ScreenButton> MenuButtons() {
  std::vector<ScreenButton> buttons;
  std::vector<std::string_view> labels;
  for (const Action& action : kActions) labels.push_back(action.label);
  // The buttons are drawn one pixel inside their 129 x 66 boxes, hence 127 x 64. LabelRoom turns
  // that into 127 - 6 - 12.8 = 108.2 pixels, and the label that needs the smallest size sets it
  // for all five.
  const double size = CommonLabelSize(labels, 127, 64, 18.0);
  for (const Action& action : kActions) {
    const std::string name = action.name;
    const Box image = action.image;
    const std::string label = action.label;
    // The drawing function is called after this loop has ended, so it captures box, label and size
    // by value; references to the loop's locals would dangle.
    buttons.push_back(ScreenButton{image, MenuPath(name + "L.jpg"), MenuPath(name + "P.jpg"),
                                   [image, label, size](cairo_t* cr, ButtonLook look) {
                                     DrawLabelledButton(cr, Inset(image, 1), look, label, size);
                                   }});
  }
  for (const Choice& choice : kChoices) {
    const std::string name = choice.name;
    const Choice copy = choice;
    // The second path ends in S, not in P as for the actions, because a tile's Pressed look is its
    // chosen state.
    buttons.push_back(ScreenButton{choice.image, MenuPath(name + "L.jpg"), MenuPath(name + "S.jpg"),
                                   [copy](cairo_t* cr, ButtonLook look) {
                                     DrawChoiceTile(cr, copy.image, copy.icon, copy.label, look);
                                   }});
  }
  return buttons;
}

// A framed group of three choices with its caption on a plaque over the top rim.
void DrawChoiceGroup(cairo_t* cr, const Rect& rect, const char* caption) {
  style::DrawPanel(cr, rect, 12.0);
  const double width = style::TextWidth(cr, caption, style::Font::SerifBold, 13.0) + 26.0;
  // The plaque straddles the panel's top edge: for a panel at y 108 it covers y 99 to 116. The 26
  // pixels added to the text width leave 13 on either side.
  const Rect plaque{rect.x + (rect.w - width) / 2.0, rect.y - 9.0, width, 17.0};
  style::RoundedRectPath(cr, plaque, 8.0);
  SetSource(cr, style::kNight);
  cairo_fill_preserve(cr);
  SetSource(cr, style::kGold);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  DrawCaption(cr, plaque.x + plaque.w / 2.0, plaque.y + 13.0, caption, Align::Centre, 13.0);
}

// A little heap of gems on a ledge, as an ornament beside the middle buttons.
void DrawGemHeap(cairo_t* cr, double left, double floorY, bool mirrored) {
  static constexpr int kHeights[] = {1, 3, 2, 4, 2};
  // Bands from the bottom gem upwards, one group per column. Only the first kHeights[c] entries
  // count: the first column shows just its 6, while the 0 in {3, 3, 0, 6} is a real gem, since
  // that column is four high.
  static constexpr int kBands[5][4] = {
      {6, 0, 0, 0}, {2, 2, 4, 0}, {5, 1, 0, 0}, {3, 3, 0, 6}, {gems::kStoneBand, 4, 0, 0}};
  constexpr double kSize = 27.0;
  cairo_save(cr);
  // The ledge.
  const Rect ledge{left - 8, floorY, 5 * kSize + 16, 7};
  style::RoundedRectPath(cr, ledge, 3.0);
  cairo_pattern_t* stone = cairo_pattern_create_linear(0, ledge.y, 0, ledge.y + ledge.h);
  AddStop(stone, 0.0, style::kStoneLight);
  AddStop(stone, 1.0, style::kStoneDark);
  cairo_set_source(cr, stone);
  cairo_fill(cr);
  cairo_pattern_destroy(stone);
  for (int column = 0; column < 5; ++column) {
    // Mirroring reverses the order of the columns, not the gems themselves.
    const int c = mirrored ? 4 - column : column;
    for (int row = 0; row < kHeights[c]; ++row) {
      // Row 0 stands on the ledge: with the floor at 324 its top is at 297, and the top of a
      // fourth row at 216.
      DrawGem(cr, kBands[c][row], left + column * kSize, floorY - (row + 1) * kSize, kSize);
    }
  }
  cairo_restore(cr);
}

Picture MenuGround() {
  Picture ground = ScreenGround(kSeed);
  Context context = ground.Draw();
  cairo_t* cr = context.get();
  // The name plate: the game writes the player's name into the well from x 283, y 20.
  style::DrawPanel(cr, Rect{160, 12, 330, 40}, 10.0);
  DrawCaption(cr, 268, 38, "Player", Align::Right, 16.0);
  DrawWell(cr, Rect{276, 16, 206, 30}, 6.0);
  // The title.
  DrawScreenTitle(cr, 320, 92, "QUELLMAR", 40.0, 110.0);
  DrawChoiceGroup(cr, Rect{13, 108, 295, 84}, "Game mode");
  DrawChoiceGroup(cr, Rect{333, 108, 283, 84}, "Difficulty");
  // With their ledges the heaps cover x 50 to 201 and 439 to 590, clear of the middle buttons at
  // 255 to 384.
  DrawGemHeap(cr, 58, 324, false);
  DrawGemHeap(cr, 447, 324, true);
  return ground;
}

// One list of buttons feeds both the whole screen and the separate images, so their boxes and
// faces agree. The separate images are given the bare ground, not the composed screen, which
// already shows the buttons.
void WriteMainMenu(Output& output) {
  const Picture ground = MenuGround();
  const std::vector<ScreenButton> buttons = MenuButtons();
  output.Bmp(MenuPath("Menu.bmp"), ComposeScreen(ground, buttons));
  WriteButtonImages(output, ground, buttons);
}

// Initialising this constant is what registers the writer; nothing else here refers to
// WriteMainMenu.
const bool kRegistered = RegisterFamily("screen-menu", &WriteMainMenu);

}  // namespace

}  // namespace assetgen::screens
