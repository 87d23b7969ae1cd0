/*
 * Draws the whole how-to-play text into one tall picture, from the top down. A small writer class
 * keeps the current y as its only moving state: headings, wrapped paragraphs and illustrated
 * paragraphs draw at that y and then push it down. The tables of points, ranks and keys draw
 * straight through the same cairo context, so they read the y, place their row and skip its height
 * themselves. Order of calls is therefore order on the page. Once the closing line is drawn, the
 * final y is checked against the picture's height, and the program ends with the number of rows
 * needed if the text has grown too long.
 */
#include "screens/HelpText.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/Output.h"
#include "core/Style.h"
#include "pictures/GemArt.h"
#include "pictures/RankArt.h"
#include "pictures/SpecialArt.h"
#include "screens/ChoiceIcons.h"
#include "screens/ScoreList.h"
#include "screens/ScreenArt.h"

namespace assetgen::screens {

namespace {

using style::Align;
using style::Font;
using style::Rect;

constexpr double kMargin = 22.0;
constexpr double kBodySize = 14.0;
constexpr double kLineHeight = 19.0;
// Wrap measures in this font and at kBodySize, and Paragraph draws with the same pair. If the two
// came apart, lines would break too early or run past the right margin.
constexpr Font kBodyFont = Font::Serif;
constexpr Colour kGround = Colour::Hex(0x10163A);

// Writes the help from the top down: headings, wrapped paragraphs and small pictures.
class HelpWriter {
 public:
  // Borrows the context and never destroys it, so the writer must not outlive the Context it came
  // from.
  explicit HelpWriter(cairo_t* cr) : cr_(cr) {}

  // Top of the next free row. Code that draws for itself starts here and must then call Skip with
  // the height it used, or the next item lands on top of it.
  double Y() const { return y_; }
  void Skip(double pixels) { y_ += pixels; }

  // Takes 40 pixels in all: 10 of space above and 30 for the caption and its rule. The first
  // heading starts at y 4, writes its baseline at 34, draws the rule at 27.5 and leaves y at 44.
  void Heading(std::string_view text) {
    y_ += 10.0;
    DrawCaption(cr_, kMargin, y_ + 20.0, text, Align::Left, 20.0);
    const double width = style::TextWidth(cr_, text, Font::SerifBold, 20.0);
    cairo_save(cr_);
    // The rule starts 12 pixels after the measured text. The steps of y are whole numbers, so the
    // extra .5 centres the 1-pixel line on a single pixel row instead of blurring it over two.
    cairo_move_to(cr_, kMargin + width + 12.0, y_ + 13.5);
    cairo_line_to(cr_, kHelpTextWidth - kMargin, y_ + 13.5);
    SetSource(cr_, style::kGold.WithAlpha(0.45));
    cairo_set_line_width(cr_, 1.0);
    cairo_stroke(cr_);
    cairo_restore(cr_);
    DrawDiamond(cr_, kHelpTextWidth - kMargin, y_ + 13.5, 3.0);
    y_ += 30.0;
  }

  // A paragraph wrapped between left and the right margin.
  void Paragraph(std::string_view text, double left = kMargin) {
    // At the default left of 22 a line may be 519 - 22 - 22 = 475 pixels wide; beside a 40-pixel
    // picture left is 74 and the width 423.
    for (const std::string& line : Wrap(text, kHelpTextWidth - kMargin - left)) {
      DrawBody(cr_, left, y_ + 15.0, line, Align::Left, kBodySize, kBodyFont);
      y_ += kLineHeight;
    }
    // A gap after the last line, so a paragraph of n lines takes 19n + 4 pixels.
    y_ += 4.0;
  }

  // A picture of pictureWidth beside a paragraph; the picture is drawn by draw at the
  // paragraph's top-left corner.
  template <typename Draw>
  void Illustrated(double pictureWidth, double pictureHeight, std::string_view text, Draw draw) {
    // Paragraph moves y_, so the top is kept to measure the picture's height from.
    const double top = y_;
    draw(kMargin, top);
    Paragraph(text, kMargin + pictureWidth + 12.0);
    // Continues below whichever is taller. With a 40-pixel picture, two lines of text end at top +
    // 42, so the picture decides with top + 48; three lines end at top + 61 and the text decides.
    y_ = std::max(y_, top + pictureHeight + 8.0);
  }

 private:
  // Greedy wrapping: words join the line as long as the measured result fits. Breaks come only at
  // spaces, and an empty text gives no lines.
  std::vector<std::string> Wrap(std::string_view text, double width) const {
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find(' ', start);
      if (end == std::string_view::npos) end = text.size();
      const std::string word(text.substr(start, end - start));
      const std::string candidate = line.empty() ? word : line + " " + word;
      // The whole candidate is measured, spaces included, rather than adding up word widths. The
      // test for an empty line lets a word wider than the column stand alone and overrun, instead
      // of pushing an empty line before it.
      if (!line.empty() && style::TextWidth(cr_, candidate, kBodyFont, kBodySize) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      // Steps over the space. After the last word this is text.size() + 1, which also ends the
      // loop.
      start = end + 1;
    }
    // The loop stores a line only when the next word overflows it, so the last one is still
    // waiting here.
    if (!line.empty()) lines.push_back(line);
    return lines;
  }

  cairo_t* cr_;
  double y_ = 4.0;
};

// A special piece as the board shows it at rest, size pixels square at (x, y).
void DrawSpecial(cairo_t* cr, int band, double x, double y, double size) {
  cairo_save(cr);
  // Translating before scaling keeps x and y in page pixels; the scale then shrinks a piece of
  // gems::kCell units to size. The restore stops both from reaching later drawing.
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / gems::kCell, size / gems::kCell);
  specials::DrawSpecialPiece(cr, band, 2, false);
  cairo_restore(cr);
}

void DrawGemRow(cairo_t* cr, int band, int count, double x, double y, double size) {
  for (int i = 0; i < count; ++i) DrawGem(cr, band, x + i * size, y, size);
}

// A key cap with its name, as on a keyboard.
double DrawKey(cairo_t* cr, double x, double y, std::string_view name) {
  // At least 26 pixels, so that single letters get a cap wider than it is tall; longer names get 7
  // pixels on either side. The width is returned for the caller to place the next key.
  const double width = std::max(26.0, style::TextWidth(cr, name, Font::SansBold, 12.0) + 14.0);
  const Rect cap{x, y, width, 22};
  // The same shape 2 pixels lower, drawn first, shows under the cap as its shadow and makes the
  // key 24 pixels tall in all.
  style::RoundedRectPath(cr, Rect{cap.x, cap.y + 2, cap.w, cap.h}, 4.0);
  SetSource(cr, Colour{0, 0, 0, 0.6});
  cairo_fill(cr);
  style::RoundedRectPath(cr, cap, 4.0);
  cairo_pattern_t* face = cairo_pattern_create_linear(0, cap.y, 0, cap.y + cap.h);
  AddStop(face, 0.0, style::kStoneLight);
  AddStop(face, 1.0, style::kStone);
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this one can be dropped as soon as the
  // fill is done. The path is still there for the stroke below.
  cairo_pattern_destroy(face);
  SetSource(cr, style::kStoneDark);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  style::TextStyle text;
  text.font = Font::SansBold;
  text.size = 12.0;
  text.fill = style::kNight;
  text.edgeWidth = 0.0;
  text.shadow = 0.0;
  style::DrawText(cr, cap.x + cap.w / 2.0, cap.y + 15.5, name, text, Align::Centre);
  return width;
}

// The points of a few group sizes: a row of gems and its score.
void GroupTable(HelpWriter& help, cairo_t* cr) {
  const struct {
    int size;
    int band;
  } kRows[] = {{3, 0}, {4, 3}, {5, 5}, {10, 6}};
  for (const auto& row : kRows) {
    const double y = help.Y();
    // The points start at a fixed x with room for ten gems, 22 + 8 + 180 + 16 = 226, so a larger
    // group must not show more than ten. The score still uses the full size: 3 gems give 9, 10
    // give 100.
    const int shown = std::min(row.size, 10);
    DrawGemRow(cr, row.band, shown, kMargin + 8.0, y, 18.0);
    const std::string points =
        std::to_string(row.size) + " gems:  " + std::to_string(row.size * row.size) + " points";
    DrawBody(cr, kMargin + 8.0 + 10 * 18.0 + 16.0, y + 14.0, points, Align::Left, kBodySize,
             kBodyFont);
    help.Skip(22.0);
  }
  help.Skip(8.0);
}

void RankTable(HelpWriter& help, cairo_t* cr) {
  // Indexed by rank - 1, highest score first, and typed in by hand: a change to the scores that
  // earn ranks has to be repeated here. Too many entries do not compile, but too few would leave
  // null pointers at the end.
  static constexpr const char* kAction[ranks::kRankCount] = {
      "125 000", "75 000", "50 000", "25 000", "15 000", "8 000",
      "5 000",   "3 000",  "2 000",  "1 000",  "below"};
  static constexpr const char* kPuzzle[ranks::kRankCount] = {
      "150 000", "100 000", "65 000", "40 000", "25 000", "15 000",
      "10 000",  "6 000",   "4 000",  "2 000",  "below"};
  const double nameX = kMargin + 8.0 + kRankBadgeWidth + 12.0;
  // This and puzzleX are right edges, as the numbers are right-aligned so that their digits line
  // up.
  const double actionX = 330.0;
  const double puzzleX = kHelpTextWidth - kMargin - 8.0;
  DrawCaption(cr, actionX, help.Y() + 14.0, "Action, Strategy", Align::Right, 14.0);
  DrawCaption(cr, puzzleX, help.Y() + 14.0, "Puzzle", Align::Right, 14.0);
  help.Skip(22.0);
  for (int rank = 1; rank <= ranks::kRankCount; ++rank) {
    const double y = help.Y();
    const Picture badge = DrawRankBadge(rank);
    cairo_save(cr);
    cairo_set_source_surface(cr, badge.Surface(), kMargin + 8.0, y);
    cairo_paint(cr);
    // Puts the old source back, so the context lets go of the badge's surface before badge is
    // destroyed at the end of the pass.
    cairo_restore(cr);
    DrawBody(cr, nameX, y + 16.0, ranks::FileName(rank), Align::Left, kBodySize, Font::SerifBold);
    DrawBody(cr, actionX, y + 16.0, kAction[rank - 1], Align::Right, kBodySize, kBodyFont);
    DrawBody(cr, puzzleX, y + 16.0, kPuzzle[rank - 1], Align::Right, kBodySize, kBodyFont);
    help.Skip(25.0);
  }
  help.Skip(8.0);
}

void KeyTable(HelpWriter& help, cairo_t* cr) {
  const struct {
    std::vector<const char*> keys;
    const char* meaning;
  } kRows[] = {{{"P", "F1"}, "pause the game, and play on"},
               {{"F12"}, "start the level again"},
               {{"Esc"}, "put the game aside (it pauses)"},
               {{"Up", "Down"}, "move through the player list and this help"}};
  for (const auto& row : kRows) {
    const double y = help.Y();
    double x = kMargin + 8.0;
    // Keys follow one another by their own widths with 6 pixels between, while the meanings start
    // at x 142 in each row. A row's keys have to end before that.
    for (const char* key : row.keys) x += DrawKey(cr, x, y, key) + 6.0;
    DrawBody(cr, kMargin + 120.0, y + 16.0, row.meaning, Align::Left, kBodySize, kBodyFont);
    help.Skip(30.0);
  }
}

}  // namespace

Picture DrawHelpText() {
  Picture text(kHelpTextWidth, kHelpTextHeight);
  Context context = text.Draw();
  cairo_t* cr = context.get();
  SetSource(cr, kGround);
  cairo_paint(cr);
  HelpWriter help(cr);

  help.Heading("The goal");
  help.Paragraph(
      "Quellmar is played on a board of 14 by 14 gems in up to seven colours. Click a group of "
      "three or more gems of one colour that touch each other to remove it. Gems touch when "
      "they lie side by side or one above the other; corners do not count.");
  help.Paragraph(
      "In Action and Strategy, new rows keep coming in from above: hold out until the last row "
      "of the level has arrived. In Puzzle, clear the board of every gem.");

  help.Heading("Groups and points");
  help.Paragraph("A group scores its size times itself, so big groups pay far more:");
  GroupTable(help, cr);
  help.Paragraph(
      "When a group is gone, the gems above it fall down, and the columns close up towards the "
      "right. Let gems of one colour fall together into big groups before you click them.");

  help.Heading("Three ways to play");
  const double iconBox = 40.0;
  // Makes the drawing callback that Illustrated expects. The inner lambda outlives this call, so
  // it must copy choice rather than refer to it. An icon of about 30 pixels centred at (18, 20)
  // stays inside the 40-pixel box.
  auto icon = [cr](ChoiceIcon choice) {
    return [cr, choice](double x, double y) {
      DrawChoiceIcon(cr, choice, x + 18.0, y + 20.0, style::ButtonLook::Normal);
    };
  };
  help.Illustrated(iconBox, iconBox,
                   "Action: a new row creeps in above the board and drops into it on a clock. "
                   "The clock runs faster with every row, so keep clearing.",
                   icon(ChoiceIcon::Bolt));
  help.Illustrated(iconBox, iconBox,
                   "Strategy: take your time. Every move brings the next row closer, and when "
                   "no group is left on the board the row hurries in.",
                   icon(ChoiceIcon::Hourglass));
  help.Illustrated(iconBox, iconBox,
                   "Puzzle: a set layout and no new rows. Remove every gem to solve the level. "
                   "There are 10 levels on Easy, 15 on Normal and 20 on Hard.",
                   icon(ChoiceIcon::Cluster));
  help.Paragraph(
      "Choose the mode and the difficulty (Easy, Normal or Hard) on the main menu, then click "
      "Start game.");

  help.Heading("Danger and game over");
  help.Paragraph(
      "When a column reaches the second row from the top, it shakes and a warning sounds. If a "
      "new row arrives while the second row is still taken, the pile starts to bounce: clear "
      "the top row at once, or the game is over.");
  help.Paragraph(
      "In Puzzle the game is over when gems are left but no group of three can be made.");

  help.Heading("Special pieces");
  help.Illustrated(iconBox, iconBox,
                   "Stones fall and slide like gems, but they can never be clicked or grouped. "
                   "Only an area bomb breaks them.",
                   [cr](double x, double y) { DrawGem(cr, gems::kStoneBand, x, y + 2, 34); });

  help.Illustrated(iconBox, iconBox,
                   "A colour remover bears the sign of one gem colour. Click it, and every gem "
                   "of that colour leaves the board: one point for each.",
                   [cr](double x, double y) { DrawSpecial(cr, 4, x, y + 2, 34); });

  help.Illustrated(
      iconBox, iconBox,
      "An area bomb blasts the square of 9 by 9 cells around it, stones included: "
      "one point for every piece.",
      [cr](double x, double y) { DrawSpecial(cr, specials::kBombBand, x, y + 2, 34); });
  help.Paragraph(
      "A colour remover or a bomb that is pushed into the top two rows goes off by itself.");

  help.Heading("Board cleared");
  help.Illustrated(iconBox, iconBox, "Empty the whole board, and a bonus of 5000 points flies in.",
                   [cr](double x, double y) {
                     // Three overlapping gems of 20 pixels; together they cover 36 by 38, within
                     // the box of 40.
                     DrawGem(cr, 2, x, y, 20);
                     DrawGem(cr, 0, x + 16, y + 8, 20);
                     DrawGem(cr, 5, x + 4, y + 18, 20);
                   });

  help.Heading("Ranks");
  help.Paragraph(
      "Your score earns you a rank, from Peasant up to Archimage; the game announces every new "
      "one. Puzzle asks for higher scores. Points needed:");
  RankTable(help, cr);

  help.Heading("Levels");
  help.Paragraph(
      "Action and Strategy have 50 levels. Each asks you to hold out for a number of rows; the "
      "side panel shows how many are left. Your score carries on from level to level.");
  help.Paragraph(
      "Quellmar remembers the highest level each player has reached in each mode and "
      "difficulty. Once you are past the first level, Start game opens the level choice: start "
      "again from any level you have reached. The ten best scores of each mode are kept under "
      "Options, Top scores.");

  help.Heading("Keys");
  KeyTable(help, cr);

  help.Skip(12.0);
  const double y = help.Y();
  const double centre = kHelpTextWidth / 2.0;
  // Half the caption's width plus a 10-pixel gap, so the pairs of gems stand equally far from the
  // text on both sides. This relies on DrawCaption writing in the font measured here.
  const double half = style::TextWidth(cr, "Good luck!", Font::SerifBold, 18.0) / 2.0 + 10.0;
  DrawGem(cr, 0, centre - half - 36, y, 18);
  DrawGem(cr, 2, centre - half - 18, y, 18);
  DrawGem(cr, 3, centre + half, y, 18);
  DrawGem(cr, 5, centre + half + 18, y, 18);
  DrawCaption(cr, centre, y + 15.0, "Good luck!", Align::Centre, 18.0);
  help.Skip(30.0);
  // The help screen scrolls no further than row 1640 + 346: the text has to end above it.
  if (help.Y() > kHelpTextHeight - 12) {
    Fail("the help text needs " + std::to_string(int(help.Y())) + " rows");
  }
  return text;
}

}  // namespace assetgen::screens
