// Screens drawn with the generated pictures on the headless display.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

class ScreenPicturesTest : public GameFixture {
 protected:
  void SetUpDisplay(bool windowed) {
    RestartProcess();
    std::filesystem::copy(std::string(QUELLMAR_GAME_DIR) + "/Images", root + "/Images",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    s.AppActive = true;
    OpenDisplay(windowed);
    game->LoadAllImages();
    ASSERT_FALSE(s.QuitRequested);
    game->LoadRoster();
    game->LoadScoreTables();
  }
  void SetEntry(int entry, const char* name, const char* score) {
    ScoreEntry& e = s.ScoreTables[1].Entries[entry];
    std::snprintf(e.Name, kTextField, "%s", name);
    std::snprintf(e.Score, kTextField, "%s", score);
  }
  // Whether the highlight bar's left piece lies at the row whose picture top is barY.
  bool BarAt(int barY) {
    plat::Surface* bar = game->Image(30);
    const int x0 = s.ScreenId == GameOverScreen ? 197 : 0;
    return game->Back()->Pixel(40, barY + 2) == bar->Pixel(x0 + 5, 2);
  }
};

TEST_F(ScreenPicturesTest, TheResultsHighlightTheFirstEqualRowOrAddAnEleventh) {
  SetUpDisplay(true);
  s.GameMode = kAction;
  std::snprintf(s.CurrentPlayerName, kTextField, "PLAYER");
  SetEntry(1, "ZED", "9000");
  SetEntry(2, "PLAYER", "5000");
  SetEntry(3, "PLAYER", "5000");
  s.Score = 5000;
  game->ReplaceScreen(GameOverScreen);
  game->FrameUpdate();
  EXPECT_FALSE(BarAt(133));
  EXPECT_TRUE(BarAt(158)) << "the older of two equal rows";
  EXPECT_FALSE(BarAt(183));
  EXPECT_FALSE(BarAt(391));
  s.Score = 100;  // did not enter the table
  game->FrameUpdate();
  EXPECT_FALSE(BarAt(158));
  EXPECT_TRUE(BarAt(391));
}

TEST_F(ScreenPicturesTest, ADialogOpenedFromTheGameShowsTheGameDarkenedInBothForms) {
  for (bool windowed : {true, false}) {
    SetUpDisplay(windowed);
    LoadLevels("1;50;9;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
    StartPlaying(kAction);
    game->FrameUpdate();
    if (!windowed) platform.Flip();
    game->FrameUpdate();
    const uint32_t lit = game->Back()->Pixel(100, 20);  // the side panel
    game->PushScreen(QuitDialog);
    game->DimBackBuffer();
    for (int i = 0; i < 4; ++i) game->FrameTick();
    const uint32_t shown = platform.VisiblePixel(100, 20);
    const uint32_t expected = s.BitsPerPixel == 16
                                  ? Game::ScalePixel565(static_cast<uint16_t>(lit), 160)
                                  : Game::ScalePixel32(lit, 160);
    EXPECT_EQ(shown, expected) << (windowed ? "window" : "full screen");
  }
}

TEST_F(ScreenPicturesTest, APuzzleLevelCompleteLeadsToTheNextLevel) {
  SetUpDisplay(true);
  s.Difficulty = 1;
  WriteFile("Data\\2_1.txt", "1 1 1\n");
  WriteFile("Data\\3_1.txt", "2 2 2\n");
  StartPlaying(kPuzzle, 2);
  ASSERT_TRUE(RunUntil([&] { return s.Cell(13, 0) == 0 && s.FallOffset[13][0] == 0; }, 100));
  Click(CellCenterX(0), CellCenterY(13));
  ASSERT_TRUE(RunUntil([&] { return s.ScreenId == LevelUpPanel; }, 100));
  RunFrames(2);
  EXPECT_GE(s.BoardDropOffset, 450) << "in Puzzle mode the board leaves at once";
  ASSERT_TRUE(RunUntil([&] { return s.ScreenId == LevelIntro; }, 200));
  EXPECT_EQ(s.CurrentLevel, 3);
  EXPECT_EQ(s.Score, 9) << "the score carries over";
  EXPECT_STREQ(s.Players[1].LevelProgress[game->ProgressFieldNumber()], "3");
}

}  // namespace
}  // namespace quellmar
