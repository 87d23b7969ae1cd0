// Player names in the built font stay inside the row, bar or plate they are written on: the
// widest name a player can type, eleven W, is drawn with narrower letter spacing wherever the
// normal spacing would run past the cell, and whole (its last letter uncut).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "blend/GlyphTable.h"
#include "blend/Sheets.h"
#include "support/FontInk.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

constexpr const char* kWideName = "WWWWWWWWWWW";

// The screen pixels where two pictures differ.
struct Ink {
  int left = kFrameWidth, right = -1, top = kFrameHeight, bottom = -1;
  bool Any() const { return right >= 0; }
};

class NameCellsTest : public GameFixture {
 protected:
  void SetUp() override {
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, true);
    ASSERT_FALSE(s.QuitRequested);
    ground = plat::PackPixel(game->Back()->BitsPerPixel(), 0x20, 0x30, 0x40);
  }

  // The frame that draw leaves on a plain ground.
  std::vector<uint32_t> Compose(const std::function<void()>& draw) {
    for (int x = 0; x < kFrameWidth; ++x) {
      for (int y = 0; y < kFrameHeight; ++y) game->Back()->SetPixel(x, y, ground);
    }
    draw();
    std::vector<uint32_t> frame(kFrameWidth * kFrameHeight);
    for (int x = 0; x < kFrameWidth; ++x) {
      for (int y = 0; y < kFrameHeight; ++y)
        frame[x * kFrameHeight + y] = game->Back()->Pixel(x, y);
    }
    return frame;
  }

  static Ink Difference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    Ink ink;
    for (int x = 0; x < kFrameWidth; ++x) {
      for (int y = 0; y < kFrameHeight; ++y) {
        if (a[x * kFrameHeight + y] == b[x * kFrameHeight + y]) continue;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
    }
    return ink;
  }

  // The rows, from top, where two pictures differ in one column.
  static std::bitset<font::kRowHeight> RowsInColumn(const std::vector<uint32_t>& a,
                                                    const std::vector<uint32_t>& b, int x,
                                                    int top) {
    std::bitset<font::kRowHeight> rows;
    for (int j = 0; j < font::kRowHeight; ++j) {
      rows[j] = a[x * kFrameHeight + top + j] != b[x * kFrameHeight + top + j];
    }
    return rows;
  }

  InkedColumns SheetInk(char c) {
    return GlyphInk(s.Sheets[FontSheet], game->AlphaBlank(FontSheet), c);
  }
  std::bitset<font::kRowHeight> SheetRows(char c, int column) {
    return InkedRows(s.Sheets[FontSheet], game->AlphaBlank(FontSheet), c, column);
  }

  uint32_t ground = 0;
};

void SetName(char (&field)[kTextField], const char* name) {
  std::snprintf(field, sizeof field, "%s", name);
}

void SetEntry(ScoreEntry& entry, const char* name, const char* score) {
  SetName(entry.Name, name);
  SetName(entry.Score, score);
}

TEST_F(NameCellsTest, TheWidestNameStaysWholeInsideEveryCellANameIsWrittenIn) {
  // Four players from the top of the list, the first chosen, record k given the name.
  auto playerListWith = [&](int k) {
    return [&, k](const char* name) {
      s.ScreenId = ChoosePlayerScreen;
      s.PlayerCount = 4;
      s.RosterTop = 1;
      s.RosterRow = 0;
      for (int i = 1; i <= 4; ++i) SetName(s.Players[i].Name, i == k ? name : "PLAYER");
      game->DrawChoosePlayerScreen();
    };
  };
  // Each cell is the bar or well behind the name, less the margin the name keeps on its left
  // on the right as well.
  const struct Place {
    const char* what;
    int barLeft, barWidth, barTop, barHeight, nameX, nameY;
    std::function<void(const char*)> draw;
  } places[] = {
      {"chosen row of the player list", 229, 183, 90, 26, 232, 91, playerListWith(1)},
      {"fourth row of the player list", 229, 183, 90 + 3 * 32, 26, 232, 91 + 3 * 32,
       playerListWith(4)},
      {"top scores", 209, 195, 133 + 25, 23, 212, 134 + 25,
       [&](const char* name) {
         s.ScreenId = TopScoresScreen;
         SetEntry(s.ScoreTables[1].Entries[1], "PLAYER", "9000");
         SetEntry(s.ScoreTables[1].Entries[2], name, "5000");
         game->DrawScoreList(1, false);
       }},
      {"results, this game's highlighted row", 209, 195, 133, 23, 212, 134,
       [&](const char* name) {
         s.ScreenId = GameOverScreen;
         SetName(s.CurrentPlayerName, name);
         s.Score = 5000;
         SetEntry(s.ScoreTables[1].Entries[1], name, "5000");
         game->DrawScoreList(1, true);
       }},
      {"results, this game as the eleventh row", 209, 195, 391, 23, 212, 392,
       [&](const char* name) {
         s.ScreenId = GameOverScreen;
         SetName(s.CurrentPlayerName, name);
         s.Score = 50;
         for (int e = 1; e <= kScoreEntries; ++e) {
           SetEntry(s.ScoreTables[1].Entries[e], "PLAYER", "9000");
         }
         game->DrawScoreList(1, true);
       }},
      {"main menu's name plate", 276, 206, 16, 30, 283, 20,
       [&](const char* name) {
         s.ScreenId = MainMenu;
         SetName(s.CurrentPlayerName, name);
         game->DrawMainMenu();
       }},
  };
  const int wWidth = font::Glyph('W').width;
  const InkedColumns wInk = SheetInk('W');
  for (const Place& place : places) {
    const std::vector<uint32_t> without = Compose([&] { place.draw(""); });
    const std::vector<uint32_t> with = Compose([&] { place.draw(kWideName); });
    const Ink ink = Difference(without, with);
    ASSERT_TRUE(ink.Any()) << place.what;
    const int cellRight = place.barLeft + place.barWidth - (place.nameX - place.barLeft);
    EXPECT_EQ(ink.left, place.nameX + wInk.first) << place.what << ": starts where it did";
    EXPECT_LT(ink.right, cellRight) << place.what << ": past the cell's right edge";
    EXPECT_GE(ink.top, place.barTop) << place.what;
    EXPECT_LT(ink.bottom, place.barTop + place.barHeight) << place.what;
    // Eleven letters at one of the font's spacings, from a gap of two columns to an overlap
    // of two, and the last W whole: its last drawn column inked as the sheet's.
    const int gap = (ink.right - ink.left - (wInk.last - wInk.first)) / 10 - wWidth;
    EXPECT_EQ(ink.right - ink.left, 10 * (wWidth + gap) + wInk.last - wInk.first) << place.what;
    EXPECT_GE(gap, -2) << place.what;
    EXPECT_LE(gap, 2) << place.what;
    EXPECT_EQ(RowsInColumn(without, with, ink.right, place.nameY), SheetRows('W', wInk.last))
        << place.what << ": the last W is cut";
  }
}

// "WW" covers 16 + gap + 16 columns: the widest gap from 2 down to -2 that fits the cell,
// and cut at the cell's edge when even the tightest does not fit.
TEST_F(NameCellsTest, NarrowerSpacingFirstThenTheCellsEdgeCutsTheText) {
  s.ScreenId = MainMenu;
  const InkedColumns wInk = SheetInk('W');
  const int x = 300, y = 200;
  auto lastInk = [&](int gap) { return x + 16 + gap + wInk.last; };
  const struct {
    int cellWidth, lastInkedColumn;
  } cases[] = {
      {100, lastInk(2)}, {34, lastInk(2)},  {33, lastInk(1)}, {32, lastInk(0)},
      {31, lastInk(-1)}, {30, lastInk(-2)}, {29, x + 29 - 1}, {10, x + 10 - 1},
  };
  const std::vector<uint32_t> empty = Compose([] {});
  for (const auto& c : cases) {
    const Ink ink =
        Difference(empty, Compose([&] { game->DrawTextInCell(x, y, "WW", c.cellWidth); }));
    EXPECT_EQ(ink.right, c.lastInkedColumn) << "cell " << c.cellWidth;
  }
  // At the tightest the text is the font's tight text, as the rank titles use it.
  const std::vector<uint32_t> tightest = Compose([&] { game->DrawTextInCell(x, y, "WW", 30); });
  s.TightSpacing = true;
  const std::vector<uint32_t> tight = Compose([&] { game->DrawText(x, y, "WW"); });
  s.TightSpacing = false;
  EXPECT_EQ(tightest, tight);
  const std::vector<uint32_t> blank = Compose([&] { game->DrawTextInCell(x, y, "", 0); });
  EXPECT_FALSE(Difference(empty, blank).Any());
}

}  // namespace
}  // namespace quellmar
