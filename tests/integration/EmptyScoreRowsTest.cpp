// A score table's rows without a score look the same in every table: empty, with neither a
// rank title, a rank picture nor a name, on the results screens as on the top scores.
#include <gtest/gtest.h>

#include <cstdio>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

constexpr int kTable = 1;
constexpr int kRowHeight = 25;
constexpr int kFirstRowTop = 133;  // the first row's bar; each row's text one row lower

class EmptyScoreRowsTest : public GameFixture {
 protected:
  void SetUp() override {
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, true);
    ASSERT_FALSE(s.QuitRequested);
    ground = plat::PackPixel(game->Back()->BitsPerPixel(), 0x20, 0x30, 0x40);
  }

  // Whether any pixel of the row of entry e differs from the ground.
  bool RowDrawn(int e) {
    const int top = kFirstRowTop + kRowHeight * (e - 1);
    for (int x = 0; x < kFrameWidth; ++x) {
      for (int y = top; y < top + kRowHeight; ++y) {
        if (game->Back()->Pixel(x, y) != ground) return true;
      }
    }
    return false;
  }

  uint32_t ground = 0;
};

TEST_F(EmptyScoreRowsTest, RowsWithoutAScoreDrawNothingInAnyTable) {
  // Entries 1, 3 and 4 scored; 2 and 5 to 10 hold the "0" of a row never filled.
  const char* scores[kScoreEntries + 1] = {"",  "9000", "0", "4000", "3000", "0",
                                           "0", "0",    "0", "0",    "0"};
  for (int e = 1; e <= kScoreEntries; ++e) {
    ScoreEntry& entry = s.ScoreTables[kTable].Entries[e];
    std::snprintf(entry.Name, sizeof entry.Name, "%s", e == 2 || e >= 5 ? "" : "PLAYER");
    std::snprintf(entry.Score, sizeof entry.Score, "%s", scores[e]);
  }
  std::snprintf(s.CurrentPlayerName, sizeof s.CurrentPlayerName, "%s", "PLAYER");
  s.Score = 4000;  // this game is the highlighted third row
  const struct {
    const char* table;
    int screen;
    bool results;
  } tables[] = {
      {"top scores", TopScoresScreen, false},
      {"game over", GameOverScreen, true},
      {"game complete", GameCompleteScreen, true},
  };
  for (const auto& t : tables) {
    for (int x = 0; x < kFrameWidth; ++x) {
      for (int y = 0; y < kFrameHeight; ++y) game->Back()->SetPixel(x, y, ground);
    }
    s.ScreenId = t.screen;
    game->DrawScoreList(kTable, t.results);
    for (int e = 1; e <= kScoreEntries; ++e) {
      const bool empty = e == 2 || e >= 5;
      EXPECT_EQ(RowDrawn(e), !empty) << t.table << ", row " << e;
    }
  }
}

}  // namespace
}  // namespace quellmar
