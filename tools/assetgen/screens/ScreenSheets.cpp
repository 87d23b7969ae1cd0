/*
 * Composes still pages of the menu screens, dialogs and lists from the finished picture files and
 * writes each as a PNG, once for every pixel depth. WriteScreenContactSheets makes one Composer
 * per depth and runs the closures that Pages() lists; each calls a screen function, which draws
 * through the Composer. The Composer loads each picture once and owns the single frame that the
 * pages of a depth share, so the frame is refilled before each page. A picture that does not exist
 * draws as an empty plane and is named on stderr at the end, so the other pages are still written.
 */
#include "screens/ScreenSheets.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/GameView.h"
#include "core/ImageFile.h"
#include "core/Output.h"
#include "display/ImageTable.h"
#include "pictures/GlyphTable.h"
#include "screens/ButtonTable.h"

// The pages follow the game's own drawing order and coordinates screen by screen, so that a
// picture drawn at the wrong place or size shows here as it would in the game.
namespace assetgen::screens {

namespace {

namespace fs = std::filesystem;
using view::Depth;
using view::Frame;
using view::Plane;
using view::Skip;
using view::Sprite;

// The game's own button table: where each button lies and the ids of its lit and second
// (pressed or chosen) pictures, whose files the game's image table names.
using GameButton = quellmar::ButtonRect;
// The screen functions use fixed indices into this table: 0 to 10 main menu, 14 to 16 help, 17 to
// 21 player list, 22 and 23 dialogs, 24 to 27 options, 28 top scores, 29 and 30 results, 31
// credits. Reordering the table would light the wrong buttons here.
constexpr const GameButton* kButtons = quellmar::kButtonTable;

// The pointer's place in a composed frame: the middle of a button, or nowhere.
struct Pointer {
  // The default (-1, -1) fails every test in Over whose rectangle starts at 0 or further right or
  // down, so no button is lit.
  int x = -1;
  int y = -1;
  // All four edges are excluded: with left 72 and right 235, x counts from 73 to 234.
  bool Over(int left, int top, int right, int bottom) const {
    return left < x && x < right && top < y && y < bottom;
  }
  bool Over(const GameButton& b) const { return Over(b.left, b.top, b.right, b.bottom); }
  // The middle is rounded by integer division, so a button must span at least two pixels each way
  // for Over to accept the point. The index is not checked.
  static Pointer On(int button) {
    const GameButton& b = kButtons[button];
    return Pointer{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
  }
};

// The thresholds are the lowest scores that earn the rank. The picture is a bare file name;
// ScoreRowPicture adds the folder and extension.
struct RankRow {
  const char* title;
  const char* picture;
  int actionThreshold;
  int puzzleThreshold;
};

// Ordered from best to worst, with rank r at index r - 1. RankFromScore takes the first row that
// fits, so each threshold column must keep falling down the table.
const RankRow kRanks[] = {
    {"ARCHIMAGE", "Archimage", 125000, 150000},
    {"MAGE", "Mage", 75000, 100000},
    {"ENCHANTER", "Enchanter", 50000, 65000},
    {"KING", "King", 25000, 40000},
    {"PRINCE", "Prince", 15000, 25000},
    {"LORD", "Lord", 8000, 15000},
    {"DUKE", "Duke", 5000, 10000},
    {"KNIGHT", "Knight", 3000, 6000},
    {"MERCHANT", "Merchant", 2000, 4000},
    {"CITIZEN", "Citizen", 1000, 2000},
    {"PEASANT", "Peasant", 0, 0},
};

// Rank 1 (best) to 11 for a score under the thresholds of a mode.
int RankFromScore(int score, int mode) {
  // Tries the best rank first and stops at the first threshold reached. In mode 1 a score of 51234
  // fails 125000 and 75000 but reaches 50000, which gives rank 3; in mode 3 the doubled 102468
  // reaches 100000 and gives rank 2.
  for (int rank = 1; rank <= 10; ++rank) {
    const RankRow& row = kRanks[rank - 1];
    // Modes 1 and 2 share the action thresholds; mode 3 alone has its own.
    if (score >= (mode == 3 ? row.puzzleThreshold : row.actionThreshold)) return rank;
  }
  // The last row's thresholds are not read: whatever misses the first ten, even a negative score,
  // lands here.
  return 11;
}

// The score stays text because it is drawn and compared as text. It must be a decimal number,
// since std::stoi throws on an empty or non-numeric string; "0" stands for an unused row.
struct ScoreEntry {
  std::string name;
  std::string score;
};

// A frame being composed, with the game folder's pictures in the frame's pixel layout.
class Composer {
 public:
  // The depth is fixed for the Composer's life, because every cached plane is loaded in the
  // frame's own pixel layout.
  Composer(const fs::path& gameFolder, Depth depth) : folder_(gameFolder), frame_(depth) {}

  Frame& GetFrame() { return frame_; }

  // The picture of a game path; an empty plane when the file does not exist.
  const Plane& Image(const std::string& gamePath) {
    // The cache key is the game path exactly as given, so a path spelt another way would be loaded
    // a second time.
    auto found = planes_.find(gamePath);
    if (found != planes_.end()) return found->second;
    // Game paths use backslashes, which are ordinary characters in file names outside Windows;
    // forward slashes work on both.
    std::string relative = gamePath;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const fs::path path = folder_ / relative;
    // An absent file is cached as an empty plane too, so the disk is asked once and the path
    // enters missing_ once.
    Plane plane;
    if (fs::exists(path))
      plane = view::LoadPlane(path, frame_.GetDepth());
    else
      missing_.push_back(gamePath);
    // The reference stays valid while further pictures are loaded, since std::map does not move
    // its elements. The sprite methods rely on this when they hold a colour and an alpha plane at
    // once.
    return planes_.emplace(gamePath, std::move(plane)).first->second;
  }
  // Loads the picture as a side effect, so merely asking puts an absent file on the missing list.
  bool Has(const std::string& gamePath) { return Image(gamePath).width > 0; }

  // The last four numbers are a rectangle in the source picture, with right and bottom one past
  // its last column and row; x and y are the place in the frame.
  void Draw(int x, int y, const std::string& gamePath, int left, int top, int right, int bottom,
            bool keyed = false) {
    frame_.DrawImage(x, y, Image(gamePath), left, top, right, bottom, keyed);
  }
  // The whole picture, or its first width x height pixels.
  void Draw(int x, int y, const std::string& gamePath, int width = 0, int height = 0) {
    // Zero stands for the plane's own size. The call below has four source coordinates, so it
    // picks the overload above and does not recurse.
    const Plane& plane = Image(gamePath);
    Draw(x, y, gamePath, 0, 0, width > 0 ? width : plane.width, height > 0 ? height : plane.height);
  }
  // State 0 takes the lit picture and any other state the second one, so pressed and chosen look
  // alike. The normal look has no state: it is already part of the screen's ground.
  void DrawButton(int index, int state) {
    const GameButton& b = kButtons[index];
    Draw(b.left, b.top, quellmar::kImageTable[state == 0 ? b.litImage : b.pressedImage], b.width,
         b.height);
  }

  // Must step exactly as DrawText does, or centred and right-aligned text shifts. Glyphs 10, 12
  // and 8 wide measure 12 + 14 + 10 - 2 = 34 normally and 8 + 10 + 6 = 24 when tight.
  int TextWidth(const std::string& text, bool tight) const {
    int width = 0;
    for (const char c : text) {
      // Characters outside the font take no room here and are skipped by DrawText as well, so the
      // two agree.
      if (c < font::kFirstCode || c > font::kLastCode) continue;
      width += font::Glyph(c).width + (tight ? -2 : 2);
    }
    // Takes off the gap after the last letter, which separates it from nothing. The test keeps an
    // empty text at 0 instead of -2.
    if (!tight && width > 0) width -= 2;
    return width;
  }
  void DrawText(int x, int y, const std::string& text, bool tight = false) {
    // Leaves the text out when either sheet is absent, because the glyph cells and the two sample
    // pixels below exist only in a loaded sheet.
    if (!Has("Images\\Letters\\1.bmp") || !Has("Images\\Letters\\2.bmp")) return;
    const Plane& colour = Image("Images\\Letters\\1.bmp");
    const Plane& alpha = Image("Images\\Letters\\2.bmp");
    int pen = 0;
    for (const char c : text) {
      if (c < font::kFirstCode || c > font::kLastCode) continue;
      const font::GlyphColumns& glyph = font::Glyph(c);
      const int top = font::GlyphTop(c);
      // Letters lie at the same place in both sheets, so the two source positions are equal; the
      // knob and the bomb use different rows. The two alpha samples come from fixed spots of the
      // sheet and are the same for every letter.
      const Sprite sprite{&colour,
                          &alpha,
                          glyph.x,
                          top,
                          glyph.x,
                          top,
                          glyph.width,
                          font::kRowHeight,
                          alpha.Alpha(font::kBlankX, font::kBlankY),
                          alpha.Alpha(font::kReferenceX, font::kReferenceY),
                          Skip::Blank};
      frame_.DrawSprite(x + pen, y, sprite);
      // Tight text moves on by two pixels less than the glyph's width, so neighbouring cells
      // overlap by two.
      pen += glyph.width + (tight ? -2 : 2);
    }
  }

  // The cell is 30 pixels square with (x, y) at its corner. In the player list, x 437 puts its
  // middle at 452, the centre line of the groove drawn from 442 to 462.
  void DrawGemKnob(int x, int y) {
    if (!Has("Images\\Diamond\\1.bmp") || !Has("Images\\Diamond\\2.bmp")) return;
    const Plane& colour = Image("Images\\Diamond\\1.bmp");
    const Plane& alpha = Image("Images\\Diamond\\2.bmp");
    frame_.DrawSprite(x, y,
                      Sprite{&colour, &alpha, 0, 60, 0, 0, 30, 30, alpha.Alpha(1, 1),
                             alpha.Alpha(15, 15), Skip::Blank});
  }
  // The kind picks a row and the sparkle a column of 30-pixel cells. The alpha samples still come
  // from the first cell, whatever cell is drawn.
  void DrawBombIcon(int x, int y, int kind, int sparkle) {
    if (!Has("Images\\Bomb\\1.bmp") || !Has("Images\\Bomb\\2.bmp")) return;
    const Plane& colour = Image("Images\\Bomb\\1.bmp");
    const Plane& alpha = Image("Images\\Bomb\\2.bmp");
    frame_.DrawSprite(x, y,
                      Sprite{&colour, &alpha, 30 * sparkle, 30 * kind, 30 * sparkle, 0, 30, 30,
                             alpha.Alpha(1, 1), alpha.Alpha(15, 15), Skip::ZeroAlpha});
  }
  // Needs a third sheet: the second alpha sample is taken from the diamond's mask and not from the
  // credits' own.
  void DrawCredits(int offset) {
    if (!Has("Images\\Credits\\1.bmp") || !Has("Images\\Credits\\2.bmp")) return;
    if (!Has("Images\\Diamond\\2.bmp")) return;
    const Plane& colour = Image("Images\\Credits\\1.bmp");
    const Plane& alpha = Image("Images\\Credits\\2.bmp");
    // Cuts the text off at y 388. Offset 200 leaves 188 rows and offset 80 leaves 308; at 388 or
    // more nothing is left, and the test below returns before a sprite of no height is drawn.
    const int rows = std::min(310, 388 - offset);
    if (rows <= 0) return;
    frame_.DrawSprite(165, offset,
                      Sprite{&colour, &alpha, 0, 0, 0, 0, 310, rows, alpha.Alpha(1, 1),
                             Image("Images\\Diamond\\2.bmp").Alpha(15, 15), Skip::Blank});
  }

  // Every pixel to 160/256 of its brightness, channel by channel.
  void Dim() {
    // The channels are split first, since multiplying the packed pixel would carry bits from one
    // channel into the next. The shift rounds down: 255 becomes 159, and in 16 bits a full red of
    // 31 becomes 19 and a full green of 63 becomes 39.
    const bool high = frame_.GetDepth() == Depth::High16;
    for (int x = 0; x < frame_.Width(); ++x) {
      for (int y = 0; y < frame_.Height(); ++y) {
        uint32_t& p = frame_.At(x, y);
        if (high) {
          const uint32_t b = ((p & 0x1F) * 160) >> 8;
          const uint32_t g = (((p >> 5) & 0x3F) * 160) >> 8;
          const uint32_t r = (((p >> 11) & 0x1F) * 160) >> 8;
          p = (r << 11) | (g << 5) | b;
        } else {
          const uint32_t b = ((p & 0xFF) * 160) >> 8;
          const uint32_t g = (((p >> 8) & 0xFF) * 160) >> 8;
          const uint32_t r = (((p >> 16) & 0xFF) * 160) >> 8;
          p = (r << 16) | (g << 8) | b;
        }
      }
    }
  }

  const std::vector<std::string>& Missing() const { return missing_; }

 private:
  fs::path folder_;
  Frame frame_;
  // Must stay a container with stable elements, because Image hands out references into it.
  std::map<std::string, Plane> planes_;
  std::vector<std::string> missing_;
};

// Every button of a range in one look at once: not a frame of the game, but one page that
// shows how each image sits in its screen.
void AllButtons(Composer& c, int first, int last, int state) {
  // The last index is included, and no pointer is consulted.
  for (int i = first; i <= last; ++i) c.DrawButton(i, state);
}

// ---- The screens, each as the game draws it -----------------------------------------

void LoadingScreen(Composer& c, int progress, bool fullScreen) {
  // The bar is drawn in two ways that differ slightly in length. At progress 56 the full-screen
  // loop, which includes n, copies 57 strips of two pixels and ends before x 334; the window loop
  // fills 112 columns and ends before x 332. Both stop at 200 pixels.
  c.Draw(0, 0, "Images\\Start\\1.jpg", 0, 0, 640, 480);
  if (fullScreen) {
    const int n = std::min(progress, 99);
    for (int i = 0; i <= n; ++i)
      c.Draw(220 + 2 * i, 447, "Images\\Start\\1.jpg", 220, 424, 222, 436);
  } else {
    // The single pixel (220, 424) stretched over the bar.
    const Plane& start = c.Image("Images\\Start\\1.jpg");
    // The colour is read straight from the plane below, so an absent picture has to be caught
    // here.
    if (start.width == 0) return;
    const int n = progress > 99 ? 100 : progress;
    for (int x = 220; x < 220 + 2 * n; ++x) {
      // The raw pixel value can be copied because the plane and the frame have the same layout.
      for (int y = 447; y < 459; ++y) c.GetFrame().At(x, y) = start.At(220, 424);
    }
  }
}

void StartScreen(Composer& c) {
  // The file is taller than the screen: its rows 480 to 539 hold a strip that is laid over y 410
  // to 469, which hides the place of the loading bar at y 447 to 458.
  c.Draw(0, 0, "Images\\Start\\1.jpg", 0, 0, 640, 480);
  c.Draw(0, 410, "Images\\Start\\1.jpg", 0, 480, 640, 540);
}

// Main menu: state 0 normal, 1 pressed, 2 chosen, for buttons 0 to 10.
void MainMenu(Composer& c, const int (&state)[11], Pointer pointer, const std::string& name) {
  c.Draw(0, 0, "Images\\Menu\\Menu.bmp");
  c.DrawText(283, 20, name);
  for (int i = 0; i <= 10; ++i) {
    // Buttons 1 to 6 are the choices, which can stay chosen; for them state 1 and state 2 give the
    // same picture.
    const bool choice = i >= 1 && i <= 6;
    auto draw = [&] { c.DrawButton(i, choice ? (state[i] >= 1 ? 1 : 0) : state[i]); };
    // A pressed button shows only while the pointer is over it, whereas a chosen one shows
    // regardless. When both hold, the same picture is simply drawn twice.
    if (pointer.Over(kButtons[i])) draw();
    if (state[i] == 2) draw();
  }
}

void HelpScreen(Composer& c, int scroll, int knobY, Pointer pointer, int pressed) {
  c.Draw(0, 0, "Images\\Help\\2.bmp");
  for (int i = 14; i <= 16; ++i) {
    if (pointer.Over(kButtons[i])) c.DrawButton(i, i == pressed ? 1 : 0);
  }
  // Shows a window of 519 x 347 pixels on the tall text picture, starting at row scroll. The
  // knob's place is not derived here, so the caller must pass a knobY that matches.
  c.Draw(36, 61, "Images\\Help\\1.jpg", 0, scroll, 519, scroll + 347);
  c.DrawGemKnob(576, knobY);
}

// Here top is the 1-based number of the first player shown and row the 0-based line of the chosen
// one, so the chosen player is number top + row.
void PlayerList(Composer& c, const std::vector<std::string>& players, int top, int row,
                Pointer pointer, int pressed) {
  // The list must not be empty, since the knob's position is divided by this count.
  const int count = static_cast<int>(players.size());
  c.Draw(0, 0, "Images\\ChoosePlayer\\ChoosePlayer.jpg");
  // The bar goes down before the names, which would otherwise be hidden in the chosen row.
  c.Draw(229, 32 * row + 90, "Images\\ChoosePlayer\\LineLight.jpg", 0, 0, 183, 26);
  for (int i = top; i <= top + 6 && i <= count; ++i) {
    c.DrawText(232, 32 * (i - top) + 91, players[i - 1]);
  }
  c.DrawBombIcon(190, 32 * row + 87, 1, 3);
  // Spreads the chosen player's 0-based index over 128 pixels. With nine players and the last one
  // chosen, 8 * 128 / 9 = 113 puts the knob at y 234; the result stays below 249, so the 30-pixel
  // knob ends within the track.
  c.DrawGemKnob(437, ((top + row - 1) * 128) / count + 121);
  for (int i = 17; i <= 21; ++i) {
    if (pointer.Over(kButtons[i])) {
      c.DrawButton(i, i == pressed ? 1 : 0);
      // At most one button is lit. The pictures overlap at their corners, OK and New player for
      // instance from x 396 to 411, so a second one could paint over the first.
      break;
    }
  }
}

// A dialog over what the frame holds, dimmed once as the game does when it opens.
void Dialog(Composer& c, const std::string& picture, bool nameEntry, const std::string& name,
            bool caret, Pointer pointer, int pressed) {
  // Dims whatever is already in the frame, so the screen behind must be drawn first and the
  // dialog's own parts after this.
  c.Dim();
  c.Draw(170, 140, picture, 300, 200);
  if (nameEntry) {
    c.DrawText(230, 225, name);
    // The caret is the font's character 0x7F. The offset 232 is the text's 230 plus the normal
    // letter gap of 2, so it stands where the next letter would go.
    if (caret) c.DrawText(232 + c.TextWidth(name, false), 225, std::string(1, '\x7F'));
  }
  // With no name typed, the YesG picture replaces button 22 and the pointer is ignored, so that
  // button cannot light up.
  if (nameEntry && name.empty()) {
    c.Draw(221, 292, "Images\\Warnings\\YesG.jpg", 61, 46);
  } else if (pointer.Over(kButtons[22])) {
    c.DrawButton(22, pressed == 22 ? 1 : 0);
  }
  if (pointer.Over(kButtons[23])) c.DrawButton(23, pressed == 23 ? 1 : 0);
}

void OptionsScreen(Composer& c, int music, int effects, bool windowed, Pointer pointer,
                   int pressed) {
  c.Draw(0, 0, "Images\\Options\\Options.jpg");
  // Both settings arrive as knob offsets in pixels: 100 puts the left edge of the knob at x 373.
  c.DrawGemKnob(music + 273, 201);
  c.DrawGemKnob(effects + 273, 246);
  // The ground already carries the label for window mode; in full screen this picture covers it.
  if (!windowed) c.Draw(251, 342, "Images\\Options\\WindowMode.jpg", 138, 64);
  for (int i = 24; i <= 27; ++i) {
    if (!pointer.Over(kButtons[i])) continue;
    // In full screen button 27 has its own pair of pictures, which replace those the button table
    // would give.
    if (!windowed && i == 27) {
      c.Draw(251, 342,
             i == pressed ? "Images\\Options\\WindowModeP.jpg" : "Images\\Options\\WindowModeL.jpg",
             138, 64);
    } else {
      c.DrawButton(i, i == pressed ? 1 : 0);
    }
  }
}

// The rank title, rank picture, name and score of one list row.
void ScoreRowTitle(Composer& c, int rank, int y) {
  // Centres the title in the 116 pixels from x 34 to 150: one 56 wide starts at 30 + 34 = 64.
  // Measuring and drawing must both be tight.
  const std::string title = kRanks[rank - 1].title;
  c.DrawText((116 - c.TextWidth(title, true)) / 2 + 34, y, title, true);
}
void ScoreRowPicture(Composer& c, int rank, int y) {
  // The size equals that of the pictures DrawRankBadge makes, 55 x 23. They include the row's
  // band, so callers pass the band's top, one pixel above the text's y.
  c.Draw(153, y, std::string("Images\\TopScores\\") + kRanks[rank - 1].picture + ".jpg", 55, 23);
}
void ScoreRowText(Composer& c, const ScoreEntry& entry, int y) {
  c.DrawText(212, y, entry.name);
  // Subtracts the width so that scores of any length end at x 600.
  c.DrawText(600 - c.TextWidth(entry.score, false), y, entry.score);
}

void TopScores(Composer& c, int chosenTab, const std::vector<ScoreEntry>& table, Pointer pointer,
               bool backPressed) {
  // The areas that react to the pointer, which are not quite where the pictures go: the first
  // reacts from x 72 but is drawn from x 70.
  static const int kTabs[3][4] = {{72, 56, 235, 86}, {239, 56, 402, 86}, {405, 56, 568, 86}};
  static const int kTabX[3] = {70, 239, 404};
  static const char* kTabImages[3] = {"Images\\TopScores\\Action.jpg",
                                      "Images\\TopScores\\Stategy.jpg",
                                      "Images\\TopScores\\Puzzle.jpg"};
  c.Draw(0, 0, "Images\\TopScores\\TopScores.jpg");
  if (pointer.Over(kButtons[28])) c.DrawButton(28, backPressed ? 1 : 0);
  int tab[3] = {0, 0, 0};
  // The chosen tab must be 1 to 3; it indexes this array and also serves as the mode for the
  // ranks.
  tab[chosenTab - 1] = 2;
  for (int i = 0; i < 3; ++i) {
    if (pointer.Over(kTabs[i][0], kTabs[i][1], kTabs[i][2], kTabs[i][3]) && tab[i] != 2) tab[i] = 1;
  }
  // Chosen before hovered. The pictures end at x 233 and 402, before the next begins at 239 and
  // 404, so the order does not show.
  for (const int wanted : {2, 1}) {
    for (int i = 0; i < 3; ++i) {
      if (tab[i] == wanted) c.Draw(kTabX[i], 56, kTabImages[i], 163, 30);
    }
  }
  for (int e = 1; e <= static_cast<int>(table.size()) && e <= 10; ++e) {
    const ScoreEntry& entry = table[e - 1];
    // An unused entry leaves its whole row empty here, unlike Results, which still shows a rank
    // for it.
    if (entry.score == "0") continue;
    const int y = 25 * (e - 1) + 134;
    const int rank = RankFromScore(std::stoi(entry.score), chosenTab);
    ScoreRowTitle(c, rank, y);
    ScoreRowPicture(c, rank, y - 1);
    ScoreRowText(c, entry, y);
  }
}

// The offset x0 picks the half of the picture. The three pieces leave x 151 to 208 free, so the
// rank picture at 153 to 207 is not covered.
void ResultBar(Composer& c, int x0, int y) {
  c.Draw(35, y, "Images\\GameOver\\LineL.jpg", x0, 0, x0 + 116, 23);
  c.Draw(209, y, "Images\\GameOver\\LineL.jpg", x0, 0, x0 + 195, 23);
  c.Draw(407, y, "Images\\GameOver\\LineL.jpg", x0, 0, x0 + 195, 23);
}

void Results(Composer& c, bool complete, int mode, const std::vector<ScoreEntry>& table,
             const ScoreEntry& player, Pointer pointer, int pressed) {
  c.Draw(0, 0, complete ? "Images\\GameOver\\GameComplete.jpg" : "Images\\GameOver\\GameOver.jpg");
  // Mode 1 needs no label, since the ground is drawn with that one built in.
  if (mode == 2) c.Draw(320, 59, "Images\\GameOver\\Strategy.jpg", 164, 30);
  if (mode == 3) c.Draw(320, 59, "Images\\GameOver\\Puzzle.jpg", 164, 30);
  for (int i = 29; i <= 30; ++i) {
    if (pointer.Over(kButtons[i])) c.DrawButton(i, i == pressed ? 1 : 0);
  }
  // 197 is the width of the left half, 195, plus the gap of 2 between the halves.
  const int x0 = complete ? 0 : 197;
  bool marked = false;
  for (int e = 1; e <= 10; ++e) {
    // All ten rows are drawn: places beyond the table count as score 0, which gives rank 11 with
    // its title and picture but no name or score.
    const ScoreEntry entry =
        e <= static_cast<int>(table.size()) ? table[e - 1] : ScoreEntry{"", "0"};
    const int y = 25 * (e - 1) + 134;
    const int rank = RankFromScore(std::stoi(entry.score), mode);
    ScoreRowTitle(c, rank, y);
    ScoreRowPicture(c, rank, y - 1);
    // Name and score must both match, and only the first match is marked, so an identical second
    // entry stays plain.
    if (!marked && entry.name == player.name && entry.score == player.score) {
      marked = true;
      ResultBar(c, x0, y - 1);
    }
    if (entry.score != "0") {
      // The bar has just covered the title of a marked row, so it is drawn again on top.
      ScoreRowTitle(c, rank, y);
      ScoreRowText(c, entry, y);
    }
  }
  // The score did not enter the table, so the player gets the extra row whose band starts at y
  // 391. Bar first, then the texts on it.
  if (!marked) {
    const int rank = RankFromScore(std::stoi(player.score), mode);
    ResultBar(c, x0, 391);
    ScoreRowTitle(c, rank, 392);
    ScoreRowPicture(c, rank, 391);
    ScoreRowText(c, player, 392);
  }
}

void Credits(Composer& c, int offset, Pointer pointer, bool pressed) {
  c.Draw(0, 0, "Images\\Credits\\3.jpg");
  c.DrawCredits(offset);
  if (pointer.Over(kButtons[31])) c.DrawButton(31, pressed ? 1 : 0);
}

// The level grid with reached count n; puzzleLevels 0 outside Puzzle mode.
void LevelGrid(Composer& c, int reached, int puzzleLevels, Pointer pointer, bool pressed) {
  const std::string grid = "Images\\ChooseLevel\\1.jpg";
  // The grid file is a stack of screen-sized pages, and this copies a piece of one to the same
  // place on the screen. Page 1 is used for levels not yet reached, 2 for the one under the
  // pointer, 3 for it pressed and 4 for places without a puzzle.
  auto page = [&](int number, int x, int y, int width, int height) {
    c.Draw(x, y, grid, x, y + 480 * number, x + width, y + 480 * number + height);
  };
  c.Draw(0, 0, grid, 0, 0, 640, 480);
  const bool puzzle = puzzleLevels > 0;
  if (puzzle) {
    for (int level = puzzleLevels; level < 50; ++level) {
      // Starts 6 pixels left of the 50-pixel cell and is as much wider. Level index 15 lies in
      // column 5 of row 1, so this covers x 314 to 369 from y 150.
      page(4, 50 * (level % 10) + 64, 70 * (level / 10) + 80, 56, 70);
    }
  }
  for (int level = 0; level < reached && level < 50; ++level) {
    const int x = 50 * (level % 10) + 70;
    const int y = 70 * (level / 10) + 80;
    // Only the upper 56 rows of a cell react to the pointer, though all 70 are redrawn.
    if (pointer.Over(x, y, x + 50, y + 56)) page(pressed ? 3 : 2, x, y, 50, 70);
  }
  for (int level = reached; level < 50; ++level) {
    // Places past the last puzzle already show page 4 and must keep it.
    if (puzzle && level >= puzzleLevels) continue;
    page(1, 50 * (level % 10) + 70, 70 * (level / 10) + 80, 50, 70);
  }
  // With 15 puzzles, the lit picture of index 14 reaches x 319 and so runs over the covered place
  // that starts at 314. These two pieces restore page 4 from x 317 over the full height and from x
  // 314 in the lowest 17 rows.
  if (puzzle && puzzleLevels == 15) {
    page(4, 317, 150, 53, 70);
    page(4, 314, 203, 56, 17);
  }
}

// A game screen behind the dialogs that it opens: board background and frame.
void GameScreen(Composer& c) {
  c.Draw(190, 30, "Images\\Backgrounds\\1.jpg", 0, 0, 420, 420);
  // The border spans the whole screen and is drawn keyed, so it must come after the board's
  // background that shows through it.
  c.Draw(0, 0, "Images\\Border\\Border.bmp", 0, 0, 640, 480, true);
}

// ---- Sample data ------------------------------------------------------------------------

const std::vector<std::string> kPlayers = {"PLAYER", "ALICE", "WWWWWWWWWWW", "Margarethe", "BOB",
                                           "jules",  "ZED",   "QUINN 2",     "Lu"};

// Mode 3 doubles the scores to suit its higher thresholds. In modes 1 and 2 the entries run
// through ranks 1 to 10 in order, the last reaching 1000 exactly. PLAYER appears twice with
// different scores, so marking by name alone would pick the wrong row.
std::vector<ScoreEntry> SampleTable(int mode) {
  const int puzzle = mode == 3 ? 2 : 1;
  return {{"WWWWWWWWWWW", std::to_string(131072 * puzzle)},
          {"ALICE", std::to_string(80210 * puzzle)},
          {"PLAYER", std::to_string(51234 * puzzle)},
          {"Margarethe", std::to_string(26000 * puzzle)},
          {"BOB", std::to_string(15321 * puzzle)},
          {"jules", std::to_string(8100 * puzzle)},
          {"ZED", std::to_string(5012 * puzzle)},
          {"QUINN 2", std::to_string(3999 * puzzle)},
          {"Lu", std::to_string(2048 * puzzle)},
          {"PLAYER", std::to_string(1000 * puzzle)}};
}

// ---- Pages -------------------------------------------------------------------------------

// A close look at part of a page.
struct Zoom {
  int x = 0;
  int y = 0;
  int width = 0;  // 0: the whole frame at 1:1
  int height = 0;
  // Used only when width is set: 340 x 75 at factor 3 gives a picture of 1020 x 225.
  int factor = 1;
};

// The name becomes the file name, so a repeated one would overwrite the earlier page. The closure
// runs after Pages() has returned and must therefore hold its values by copy.
struct Page {
  std::string name;
  std::function<void(Composer&)> compose;
  Zoom zoom;
};

std::vector<Page> Pages() {
  std::vector<Page> pages;
  auto add = [&pages](std::string name, std::function<void(Composer&)> compose) {
    pages.push_back(Page{std::move(name), std::move(compose), Zoom{}});
  };
  // The last page added again, enlarged around one place.
  auto zoom = [&pages](const std::string& name, Zoom area) {
    // Takes whichever page was added last, so a zoom call has to follow its page directly. The
    // page is composed again for the enlargement.
    Page page = pages.back();
    page.name = name;
    page.zoom = area;
    pages.push_back(std::move(page));
  };
  add("start-loading-window", [](Composer& c) { LoadingScreen(c, 56, false); });
  add("start-loading-full", [](Composer& c) { LoadingScreen(c, 56, true); });
  zoom("start-loading-zoom", Zoom{120, 400, 340, 75, 3});
  add("start-loaded", [](Composer& c) { StartScreen(c); });

  // Main menu: Action and Normal chosen; each button hovered and pressed in turn.
  add("menu", [](Composer& c) {
    const int state[11] = {0, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0};
    MainMenu(c, state, Pointer{}, "PLAYER");
  });
  zoom("menu-zoom", Zoom{0, 180, 260, 150, 3});
  for (int state = 0; state <= 1; ++state) {
    add(state == 0 ? "menu-all-lit" : "menu-all-pressed", [state](Composer& c) {
      const int none[11] = {};
      MainMenu(c, none, Pointer{}, "PLAYER");
      AllButtons(c, 0, 10, state);
    });
  }
  for (int i = 0; i <= 10; ++i) {
    add("menu-lit-" + std::to_string(i), [i](Composer& c) {
      const int state[11] = {0, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0};
      MainMenu(c, state, Pointer::On(i), "WWWWWWWWWWW");
    });
    // Has to stand between the lit and the pressed page, or it would enlarge the wrong one.
    if (i == 7) zoom("menu-lit-7-zoom", Zoom{240, 200, 160, 96, 4});
    add("menu-pressed-" + std::to_string(i), [i](Composer& c) {
      // Other choices are set here than on the lit pages, and the pressed state replaces the
      // chosen one when i is 2 or 6.
      int state[11] = {0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 0};
      state[i] = 1;
      MainMenu(c, state, Pointer::On(i), "Margarethe");
    });
  }

  add("help-top", [](Composer& c) { HelpScreen(c, 0, 102, Pointer{}, -1); });
  for (int scroll : {340, 680, 1020, 1360, 1640}) {
    // The knob moves one pixel for seven of text: scroll 1640 puts it at 234 + 102 = 336.
    add("help-scroll-" + std::to_string(scroll),
        [scroll](Composer& c) { HelpScreen(c, scroll, scroll / 7 + 102, Pointer{}, -1); });
  }
  for (int i = 14; i <= 16; ++i) {
    add("help-lit-" + std::to_string(i),
        [i](Composer& c) { HelpScreen(c, 0, 102, Pointer::On(i), -1); });
    add("help-pressed-" + std::to_string(i),
        [i](Composer& c) { HelpScreen(c, 0, 102, Pointer::On(i), i); });
  }

  add("players", [](Composer& c) { PlayerList(c, kPlayers, 1, 2, Pointer{}, -1); });
  // Seven rows from player 3 on, with the ninth and last one chosen.
  add("players-scrolled", [](Composer& c) { PlayerList(c, kPlayers, 3, 6, Pointer{}, -1); });
  add("players-few", [](Composer& c) {
    PlayerList(c, {"PLAYER", "ALICE", "BOB"}, 1, 0, Pointer{}, -1);
  });
  for (int i = 17; i <= 21; ++i) {
    add("players-lit-" + std::to_string(i),
        [i](Composer& c) { PlayerList(c, kPlayers, 1, 0, Pointer::On(i), -1); });
    add("players-pressed-" + std::to_string(i),
        [i](Composer& c) { PlayerList(c, kPlayers, 1, 0, Pointer::On(i), i); });
  }

  // Screens to lay behind the dialogs. The pages below capture them by value, because these locals
  // are gone when the pages run.
  auto playersBehind = [](Composer& c) { PlayerList(c, kPlayers, 1, 1, Pointer{}, -1); };
  auto menuBehind = [](Composer& c) {
    const int state[11] = {0, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0};
    MainMenu(c, state, Pointer::On(10), "PLAYER");
  };
  add("dialog-newplayer-empty", [=](Composer& c) {
    // The pointer rests on button 22 on purpose, to show that it stays unlit while the name is
    // empty.
    playersBehind(c);
    Dialog(c, "Images\\Warnings\\NewPlayer.jpg", true, "", true, Pointer::On(22), -1);
  });
  add("dialog-newplayer-typed", [=](Composer& c) {
    playersBehind(c);
    Dialog(c, "Images\\Warnings\\NewPlayer.jpg", true, "ALICE 2", true, Pointer::On(22), -1);
  });
  add("dialog-newplayer-full", [=](Composer& c) {
    playersBehind(c);
    Dialog(c, "Images\\Warnings\\NewPlayer.jpg", true, "WWWWWWWWWWW", false, Pointer::On(22), 22);
  });
  add("dialog-remove", [=](Composer& c) {
    playersBehind(c);
    Dialog(c, "Images\\Warnings\\RemovePlayer.jpg", false, "", false, Pointer::On(23), -1);
  });
  add("dialog-remove-pressed", [=](Composer& c) {
    playersBehind(c);
    Dialog(c, "Images\\Warnings\\RemovePlayer.jpg", false, "", false, Pointer::On(23), 23);
  });
  add("dialog-quit-menu", [=](Composer& c) {
    menuBehind(c);
    Dialog(c, "Images\\Warnings\\Quit.jpg", false, "", false, Pointer::On(22), 22);
  });
  add("dialog-quit-game", [](Composer& c) {
    GameScreen(c);
    Dialog(c, "Images\\Warnings\\Quit.jpg", false, "", false, Pointer::On(22), -1);
  });
  add("dialog-newgame-game", [](Composer& c) {
    GameScreen(c);
    Dialog(c, "Images\\Warnings\\NewGame.jpg", false, "", false, Pointer::On(23), -1);
  });

  add("options-window", [](Composer& c) { OptionsScreen(c, 100, 143, true, Pointer{}, -1); });
  add("options-full", [](Composer& c) { OptionsScreen(c, 0, 70, false, Pointer{}, -1); });
  for (int i = 24; i <= 27; ++i) {
    add("options-lit-" + std::to_string(i),
        [i](Composer& c) { OptionsScreen(c, 100, 143, true, Pointer::On(i), -1); });
    add("options-pressed-" + std::to_string(i),
        [i](Composer& c) { OptionsScreen(c, 100, 143, true, Pointer::On(i), i); });
  }
  add("options-full-lit-27",
      [](Composer& c) { OptionsScreen(c, 0, 70, false, Pointer::On(27), -1); });
  add("options-full-pressed-27",
      [](Composer& c) { OptionsScreen(c, 0, 70, false, Pointer::On(27), 27); });
  add("options-full-lit-26",
      [](Composer& c) { OptionsScreen(c, 0, 70, false, Pointer::On(26), -1); });

  for (int tab = 1; tab <= 3; ++tab) {
    add("topscores-" + std::to_string(tab),
        [tab](Composer& c) { TopScores(c, tab, SampleTable(tab), Pointer{}, false); });
  }
  zoom("topscores-3-zoom", Zoom{20, 120, 300, 150, 3});
  add("topscores-hover-puzzle", [](Composer& c) {
    // The point lies inside the third tab while the first is chosen, so both tab pictures appear.
    TopScores(c, 1, SampleTable(1), Pointer{486, 70}, false);
  });
  add("topscores-empty", [](Composer& c) { TopScores(c, 2, {}, Pointer{}, false); });
  add("topscores-lit-back",
      [](Composer& c) { TopScores(c, 1, SampleTable(1), Pointer::On(28), false); });
  add("topscores-pressed-back",
      [](Composer& c) { TopScores(c, 1, SampleTable(1), Pointer::On(28), true); });

  for (int mode = 1; mode <= 3; ++mode) {
    add("gameover-" + std::to_string(mode), [mode](Composer& c) {
      const std::vector<ScoreEntry> table = SampleTable(mode);
      // The player is taken from the table itself, so a row is sure to be marked: the third here
      // and the first on the completed screen.
      Results(c, false, mode, table, table[2], Pointer{}, -1);
    });
    add("complete-" + std::to_string(mode), [mode](Composer& c) {
      const std::vector<ScoreEntry> table = SampleTable(mode);
      Results(c, true, mode, table, table[0], Pointer{}, -1);
    });
  }
  add("gameover-not-entered", [](Composer& c) {
    // A score of 120 is not in the table, which brings out the extra row with rank 11.
    Results(c, false, 1, SampleTable(1), ScoreEntry{"PLAYER", "120"}, Pointer{}, -1);
  });
  add("complete-few", [](Composer& c) {
    Results(c, true, 2, {{"PLAYER", "131000"}, {"BOB", "900"}}, ScoreEntry{"PLAYER", "131000"},
            Pointer::On(30), -1);
  });
  for (int i = 29; i <= 30; ++i) {
    add("gameover-lit-" + std::to_string(i), [i](Composer& c) {
      // Matches the tenth entry and not the third, which has the same name but another score.
      Results(c, false, 1, SampleTable(1), ScoreEntry{"PLAYER", "1000"}, Pointer::On(i), -1);
    });
    add("complete-pressed-" + std::to_string(i), [i](Composer& c) {
      Results(c, true, 1, SampleTable(1), ScoreEntry{"PLAYER", "1000"}, Pointer::On(i), i);
    });
  }

  // At offset 415 no row of the text is visible yet; the later pages show it further up.
  add("credits-start", [](Composer& c) { Credits(c, 415, Pointer{}, false); });
  add("credits-mid", [](Composer& c) { Credits(c, 200, Pointer{}, false); });
  add("credits-end", [](Composer& c) { Credits(c, 80, Pointer::On(31), false); });
  add("credits-pressed", [](Composer& c) { Credits(c, 80, Pointer::On(31), true); });

  add("levels-action-12", [](Composer& c) { LevelGrid(c, 12, 0, Pointer{}, false); });
  add("levels-action-50-lit", [](Composer& c) { LevelGrid(c, 50, 0, Pointer{345, 240}, false); });
  add("levels-action-3-pressed", [](Composer& c) { LevelGrid(c, 3, 0, Pointer{145, 100}, true); });
  add("levels-puzzle-easy-4", [](Composer& c) { LevelGrid(c, 4, 10, Pointer{}, false); });
  add("levels-puzzle-easy-10", [](Composer& c) { LevelGrid(c, 10, 10, Pointer{545, 100}, false); });
  add("levels-puzzle-normal-7", [](Composer& c) { LevelGrid(c, 7, 15, Pointer{}, false); });
  add("levels-puzzle-normal-15", [](Composer& c) { LevelGrid(c, 15, 15, Pointer{}, false); });
  add("levels-puzzle-normal-15-lit14", [](Composer& c) {
    // The point falls in the cell of index 14, x 270 to 320 and y 150 to 206, whose lit picture
    // needs the repair at the end of LevelGrid.
    LevelGrid(c, 15, 15, Pointer{295, 170}, false);
  });
  add("levels-puzzle-normal-15-pressed14", [](Composer& c) {
    LevelGrid(c, 15, 15, Pointer{295, 170}, true);
  });
  zoom("levels-puzzle-normal-15-pressed14-zoom", Zoom{250, 140, 140, 90, 4});
  add("levels-puzzle-hard-20", [](Composer& c) { LevelGrid(c, 20, 20, Pointer{}, false); });
  return pages;
}

}  // namespace

void WriteScreenContactSheets(const fs::path& outFolder, const fs::path& gameFolder) {
  // With an error code the call does not throw, and a folder that already exists is no error.
  std::error_code error;
  fs::create_directories(outFolder, error);
  if (error) Fail("cannot create " + outFolder.string());
  std::vector<std::string> missing;
  for (const Depth depth : {Depth::True32, Depth::High16}) {
    // A new Composer for each depth, since cached planes of one layout cannot be drawn into a
    // frame of the other.
    Composer composer(gameFolder, depth);
    const std::string suffix = depth == Depth::True32 ? "" : "-565";
    for (const Page& page : Pages()) {
      // Wipes the page before. The magenta also makes any part of the screen that no picture
      // covers stand out.
      composer.GetFrame().Fill(Rgba8{255, 0, 255, 255});
      page.compose(composer);
      Picture picture = composer.GetFrame().ToPicture();
      if (page.zoom.width > 0) {
        picture =
            view::Enlarge(picture.Crop(page.zoom.x, page.zoom.y, page.zoom.width, page.zoom.height),
                          page.zoom.factor);
      }
      WritePng(outFolder / (page.name + suffix + ".png"), picture);
    }
    // Both depths ask for the same files, so keeping the last list names each absent file once
    // instead of twice.
    missing = composer.Missing();
  }
  for (const std::string& path : missing) {
    std::fprintf(stderr, "screen sheets: %s is missing\n", path.c_str());
  }
}

}  // namespace assetgen::screens
