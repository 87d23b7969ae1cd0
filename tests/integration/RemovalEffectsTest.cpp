// The light of removals over the board: every removal starts its effect, the effect lights
// the board for about a quarter of a second in both pixel layouts and then is gone, and a
// game runs exactly the same with the effects as without them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

class RemovalEffectsTest : public GameFixture {
 protected:
  void SetUpDisplay(bool windowed) {
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, windowed);
    ASSERT_FALSE(s.QuitRequested);
    game->SeedRandom(1);
    EnterPlayScreen();
    s.CurrentLevel = 5;  // no first-level hints
    s.RowsLeft = 20;
    game->ResetCellPositions();
  }
  int Count(int kind) const {
    int n = 0;
    for (int i = 0; i < s.Effects.Count; ++i) n += s.Effects.Items[i].Kind == kind;
    return n;
  }
  // The sum of the board's brightness (all channels) in 32-bit or 16-bit pixels.
  long BoardLight() {
    long sum = 0;
    for (int x = 190; x < 610; x += 2) {
      for (int y = 30; y < 450; y += 2) {
        const uint32_t p = game->Back()->Pixel(x, y);
        sum += s.BitsPerPixel == 16 ? ((p >> 11) & 31) * 8 + ((p >> 5) & 63) * 4 + (p & 31) * 8
                                    : ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255);
      }
    }
    return sum;
  }
};

TEST_F(RemovalEffectsTest, EveryKindOfRemovalStartsItsEffect) {
  SetUpDisplay(true);
  struct Case {
    const char* name;
    const char* upper;
    const char* lower;
    int row, column;
    int shards, sweeps, blasts;
  };
  const std::vector<Case> cases = {
      {"a group of three", "..........1100", "..........1022", 12, 10, 3, 0, 0},
      {"a colour remover and its two gems", "..........3.3.", "..........B1.1", 13, 10, 2, 2, 1},
      {"an area bomb", "............23", "............*4", 13, 12, 3, 0, 1},
  };
  for (const Case& c : cases) {
    SetBoard({c.upper, c.lower});
    s.Effects.Count = 0;
    Click(CellCenterX(c.column), CellCenterY(c.row));
    RunFrame();
    EXPECT_EQ(Count(ShardsEffect), c.shards) << c.name;
    EXPECT_EQ(Count(SweepEffect), c.sweeps) << c.name;
    EXPECT_EQ(Count(BlastEffect), c.blasts) << c.name;
    RunFrames(3);
    EXPECT_EQ(s.Effects.Count, c.shards + c.sweeps + c.blasts) << c.name << ": begun once";
  }
}

TEST_F(RemovalEffectsTest, TheEffectLightsTheBoardInBothLayoutsAndIsGoneAfterItsTime) {
  for (bool windowed : {true, false}) {
    SetUpDisplay(windowed);
    SetBoard({"......00000222", "......00000333"});
    s.Effects.Enabled = false;
    Click(CellCenterX(6), CellCenterY(12));
    RunFrames(8);
    const long without = BoardLight();
    SetUpDisplay(windowed);
    SetBoard({"......00000222", "......00000333"});
    Click(CellCenterX(6), CellCenterY(12));
    RunFrames(8);
    EXPECT_GT(BoardLight(), without + without / 100) << (windowed ? "32-bit" : "16-bit");
    RunFrames(30);
    EXPECT_EQ(s.Effects.Count, 0) << "over after its time";
    const long rest = BoardLight();
    game->DrawRemovalEffects();
    EXPECT_EQ(BoardLight(), rest) << "nothing more is drawn";
  }
}

// A game's board, score, random state and screen, frame by frame, with scripted clicks.
class RemovalEffectsGameTest : public RemovalEffectsTest {
 protected:
  std::vector<std::string> Play(bool effects) {
    SetUpDisplay(true);
    // Rows come fast and a quarter of them bring a special.
    LoadLevels("1;50;9;3;0;3;0,1,2,3;0;0;800;4;0;0;25;\n");
    s.Effects.Enabled = effects;
    game->SeedRandom(7);
    StartPlaying(kAction, 1);
    std::vector<std::string> trace;
    specialFrames = 0;
    for (int frame = 0; frame < 900; ++frame) {
      if (frame % 15 == 0) {
        const int column = (frame / 15) % kBoardSize;
        Click(CellCenterX(column), CellCenterY(13 - (frame / 15) % 5));
      }
      RunFrame();
      specialFrames += Count(SweepEffect) + Count(BlastEffect) > 0;
      std::string line = std::to_string(s.Score) + " " + std::to_string(s.RandomState) + " " +
                         std::to_string(s.ScreenId) + " ";
      for (int r = 0; r < kBoardSize; ++r) line += BoardRow(r);
      trace.push_back(line);
    }
    return trace;
  }
  int specialFrames = 0;  // frames that showed a sweep or a blast
};

TEST_F(RemovalEffectsGameTest, AGameRunsTheSameWithAndWithoutTheEffects) {
  const std::vector<std::string> with = Play(true);
  EXPECT_GT(specialFrames, 0) << "specials fired too";
  const std::vector<std::string> without = Play(false);
  ASSERT_EQ(with.size(), without.size());
  for (size_t i = 0; i < with.size(); ++i) ASSERT_EQ(with[i], without[i]) << "frame " << i;
  EXPECT_NE(with.front(), with.back()) << "the game moved on";
  EXPECT_GT(std::stoi(with.back()), 0) << "the clicks removed groups";
}

}  // namespace
}  // namespace quellmar
