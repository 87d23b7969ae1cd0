// Every shipped Puzzle layout replayed with its stored solution through the game: the
// layout comes in by the level start, the clicks go through the window procedure at the
// cells' pixel positions, and the board settles between clicks. Replayed at the game's
// base frame rate and at the loop's rate of about 100 frames a second, since the falling
// and closing up must not depend on the frame length.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>

#include "rules/PuzzleLevels.h"
#include "tools/puzzles/PuzzleFiles.h"

namespace quellmar {
namespace {

using playtest::HeadlessSession;

constexpr int kSettleFrames = 2000;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

bool AnyPiece(const GameState& s) {
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      if (s.Cell(row, column) != kEmpty) return true;
    }
  }
  return false;
}

struct PuzzleLevel {
  int difficulty, level;
};

std::vector<PuzzleLevel> AllPuzzleLevels() {
  std::vector<PuzzleLevel> levels;
  for (int d = 1; d <= 3; ++d) {
    for (int level = 1; level <= quellmar::kLastPuzzleLevel[d]; ++level) {
      levels.push_back({d, level});
    }
  }
  return levels;
}

std::string LevelName(const PuzzleLevel& p) {
  return std::to_string(p.level) + "_" + std::to_string(p.difficulty);
}

void PrintTo(const PuzzleLevel& p, std::ostream* out) { *out << LevelName(p); }

class PuzzleLayoutTest : public ::testing::TestWithParam<PuzzleLevel> {};

TEST_P(PuzzleLayoutTest, IsTwelveLinesOfFourteenGemsSeparatedByBlanks) {
  const PuzzleLevel p = GetParam();
  std::string text = ReadText(std::filesystem::path(QUELLMAR_SOURCE_DIR) / "Data" /
                              puzzles::LayoutFileName(p.level, p.difficulty));
  std::istringstream lines(text);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    ASSERT_EQ(line.size(), 27u) << "line " << count;
    for (size_t i = 0; i < line.size(); ++i) {
      if (i % 2 == 1) {
        EXPECT_EQ(line[i], ' ') << "line " << count;
      } else {
        EXPECT_TRUE(line[i] >= '0' && line[i] <= '7') << "line " << count << ": only gems";
      }
    }
  }
  EXPECT_EQ(count, 12);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, PuzzleLayoutTest, ::testing::ValuesIn(AllPuzzleLevels()),
                         [](const auto& test) { return LevelName(test.param); });

class PuzzleSolutionTest : public ::testing::TestWithParam<std::tuple<PuzzleLevel, uint32_t>> {};

TEST_P(PuzzleSolutionTest, EmptiesTheBoardAndSolvesTheLevel) {
  const auto [p, frameMs] = GetParam();
  std::vector<puzzles::Click> clicks;
  ASSERT_TRUE(puzzles::ParseSolution(ReadText(std::filesystem::path(QUELLMAR_PUZZLE_SOLUTIONS_DIR) /
                                              puzzles::LayoutFileName(p.level, p.difficulty)),
                                     clicks));
  ASSERT_FALSE(clicks.empty());

  HeadlessSession session(QUELLMAR_SOURCE_DIR, 1, frameMs);
  GameState& s = session.State();
  ASSERT_TRUE(session.StartLevel(kPuzzle, p.difficulty, p.level));
  ASSERT_TRUE(session.Platform().MessageBoxes().empty()) << "the layout file was not found";
  // Frames until the board rests or the level ends; a rank announcement is answered.
  auto settle = [&] {
    while (true) {
      if (!session.RunUntilAtRest(kSettleFrames, [&] { return s.ScreenId != PlayScreen; })) {
        return false;
      }
      if (!s.RankShowing) return true;
      session.AnswerRankAnnouncement();
    }
  };

  // Before the first click the board is neither solved nor stuck.
  ASSERT_TRUE(settle());
  ASSERT_EQ(s.ScreenId, PlayScreen);
  ASSERT_TRUE(AnyPiece(s));
  bool groupable = false;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      groupable = groupable || session.GetGame().IsGroupableCell(row, column);
    }
  }
  ASSERT_TRUE(groupable);

  int groupsScore = 0;
  for (size_t i = 0; i < clicks.size(); ++i) {
    const auto [row, column] = clicks[i];
    int score = s.Score;
    session.ClickCell(row, column);
    ASSERT_GT(s.Score, score) << "click " << i + 1 << " at " << row << " " << column
                              << " removed nothing";
    groupsScore = s.Score;
    ASSERT_TRUE(settle());
    if (i + 1 < clicks.size()) {
      ASSERT_EQ(s.ScreenId, PlayScreen) << "stuck after click " << i + 1;
    }
  }
  EXPECT_FALSE(AnyPiece(s));
  // The emptied board pays its bonus once; the end panel opens when its number has flown.
  for (int frame = 0; frame < kSettleFrames && (s.ScreenId == PlayScreen || s.RankShowing);
       ++frame) {
    if (s.RankShowing) session.AnswerRankAnnouncement();
    session.RunFrame();
  }
  EXPECT_EQ(s.Score, groupsScore + 5000);
  bool last = p.level == quellmar::kLastPuzzleLevel[p.difficulty];
  EXPECT_EQ(s.ScreenId, last ? GameCompletePanel : LevelUpPanel);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, PuzzleSolutionTest,
                         ::testing::Combine(::testing::ValuesIn(AllPuzzleLevels()),
                                            ::testing::Values(HeadlessSession::kBaseFrameMs, 10u)),
                         [](const auto& test) {
                           return LevelName(std::get<0>(test.param)) + "_" +
                                  std::to_string(std::get<1>(test.param)) + "ms";
                         });

}  // namespace
}  // namespace quellmar
