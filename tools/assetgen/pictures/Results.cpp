// The result pictures drawn over the board's middle at (250, 140), 300 x 200: level complete,
// game over, no more moves and game complete. The game copies them whole, so their frame
// fills them to the edges.

#include "core/Output.h"
#include "core/Registry.h"
#include "core/Style.h"
#include "pictures/EndPanelFrame.h"
#include "pictures/GemArt.h"

namespace assetgen {

namespace {

struct Result {
  const char* file;
  const char* title;
  const char* line1;
  const char* line2;
  Colour accent;
};

constexpr Result kResults[] = {
    {"Images\\LevelUp\\level_up.jpg", "LEVEL UP!", "Well played!", "Get ready for the next level",
     Colour::Hex(0xFFD479)},
    {"Images\\LevelUp\\game_over.jpg", "GAME OVER", "The gems reached the top.",
     "Better luck next time!", Colour::Hex(0xFF7A5C)},
    {"Images\\LevelUp\\no_movies.jpg", "NO MORE MOVES", "No group of three is left.",
     "Try this puzzle again!", Colour::Hex(0x8FD0FF)},
    {"Images\\LevelUp\\game_complete.jpg", "VICTORY!", "You have beaten every level.",
     "A true master of gems!", Colour::Hex(0xFFE7A3)},
};

Picture DrawResult(const Result& result) {
  Picture picture(300, 200);
  Context context = picture.Draw();
  cairo_t* cr = context.get();
  endpanel::DrawFrame(cr, 300, 200);
  // Gems in a ring of light above the title.
  cairo_pattern_t* glow = cairo_pattern_create_radial(150, 62, 4, 150, 62, 60);
  cairo_pattern_add_color_stop_rgba(glow, 0.0, result.accent.r, result.accent.g, result.accent.b,
                                    0.45);
  cairo_pattern_add_color_stop_rgba(glow, 1.0, result.accent.r, result.accent.g, result.accent.b,
                                    0.0);
  cairo_set_source(cr, glow);
  cairo_rectangle(cr, 8, 8, 284, 110);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  for (int i = 0; i < 5; ++i) {
    cairo_save(cr);
    const double x = 150 - 2.5 * 34 + 34 * i + 2;
    const double y = i == 2 ? 26 : (i == 1 || i == 3 ? 32 : 40);
    cairo_translate(cr, x, y);
    gems::DrawPiece(cr, (i * 2 + 1) % style::kGemColourCount);
    cairo_restore(cr);
  }
  style::TextStyle title;
  title.font = style::Font::SerifBold;
  // The largest size up to 34 pixels at which the title fits the panel.
  title.size = 34;
  while (style::TextWidth(cr, result.title, title.font, title.size) > 270) title.size -= 1;
  title.fill = result.accent;
  title.edgeWidth = 3.5;
  title.shadow = 2.5;
  style::DrawText(cr, 150, 114, result.title, title, style::Align::Centre);
  style::TextStyle line;
  line.font = style::Font::Serif;
  line.size = 15;
  line.fill = style::kInk;
  line.edgeWidth = 0;
  line.shadow = 1;
  style::DrawText(cr, 150, 148, result.line1, line, style::Align::Centre);
  style::DrawText(cr, 150, 170, result.line2, line, style::Align::Centre);
  return picture;
}

void WriteResults(Output& output) {
  for (const Result& result : kResults) output.Jpeg(result.file, DrawResult(result));
}

const bool kRegistered = RegisterFamily("results", &WriteResults);

}  // namespace

}  // namespace assetgen
