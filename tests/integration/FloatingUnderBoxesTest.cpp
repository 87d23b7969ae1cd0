// The rising points of a group belong to the game below: the end pictures, the rank
// announcement and the dialogs shown over the game lie over them. Drawn with the generated
// pictures on the headless display.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

class FloatingUnderBoxesTest : public GameFixture {
 protected:
  void StartLevelOne() {
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, true);
    ASSERT_FALSE(s.QuitRequested);
    LoadLevels("1;50;9;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
    StartPlaying(kAction);
  }

  // A group of twenty gems clicked in the bottom row: its points rise from the click.
  void ScoreABonusNumber(int column) {
    SetBoard({"00000000001122", "00000000002211"});
    Click(CellCenterX(column), CellCenterY(13));
    ASSERT_TRUE(s.SuperBonusShown);
  }

  // A description of the pixels of the back buffer that differ from the picture's placed at
  // (left, top), empty when none does.
  std::string Differences(int imageId, int left, int top) {
    plat::Surface* picture = game->Image(imageId);
    if (picture == nullptr) return "picture " + std::to_string(imageId) + " not loaded";
    int count = 0;
    std::string first;
    for (int y = 0; y < picture->Height(); ++y) {
      for (int x = 0; x < picture->Width(); ++x) {
        const uint32_t want = picture->Pixel(x, y);
        if (game->Back()->Pixel(left + x, top + y) == want) continue;
        if (count++ == 0) first = std::to_string(left + x) + ", " + std::to_string(top + y);
      }
    }
    return count == 0 ? "" : std::to_string(count) + " pixels, the first at " + first;
  }
};

// The boxes shown over a game while its points still rise: each box's pixels are its own
// picture's, though the number stands inside it.
TEST_F(FloatingUnderBoxesTest, BoxesOverTheGameCoverTheRisingPoints) {
  struct Case {
    const char* name;
    int scoreBefore;             // the score the group's points are added to
    std::function<void()> open;  // shows the box over the rising number
    int picture;                 // the box's picture
    int left, top;
  } cases[] = {
      {"rank announcement", 1000 - 300,  // the points reach the first rank
       [&] { ASSERT_TRUE(s.RankShowing); }, RankAnnouncementImage(10), 250, 140},
      {"level complete", 0,
       [&] {
         game->ReplaceScreen(LevelUpPanel);
         s.EndPanelStage = 2;
         s.BoardDropOffset = 450;
         s.PanelClockStart = platform.GetTickCount();
       },
       LevelUpPictureImage, 250, 140},
      {"new game question", 0,
       [&] {
         Click(CenterX(NewGameBorderButton), CenterY(NewGameBorderButton));
         ASSERT_EQ(s.ScreenId, NewGameDialog);
       },
       NewGameWarningImage, 170, 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartLevelOne();
    s.Score = c.scoreBefore;
    ScoreABonusNumber(4);
    ASSERT_TRUE(RunUntil([&] { return s.SuperBonusY < c.top + 120; }, 100));
    c.open();
    MoveMouse(600, 470);  // over no button of the box
    RunFrames(2);
    ASSERT_TRUE(s.SuperBonusShown);
    EXPECT_EQ(Differences(c.picture, c.left, c.top), "");
  }
}

}  // namespace
}  // namespace quellmar
