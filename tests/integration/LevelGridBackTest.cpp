// The level grid's way back to the main menu: a Back button below the grid, lit under the
// pointer and pressed while held, as the picture's lit and pressed pages draw it, and the
// Backspace key; the level cells go on working beside it.
#include <gtest/gtest.h>

#include <cstdio>

#include "audio/SoundFiles.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

constexpr int kGridPicture = 50;
constexpr int kBackX = 75, kBackY = 452;  // inside Back

class LevelGridBackTest : public GameFixture {
 protected:
  void SetUp() override {
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, true);
    ASSERT_FALSE(s.QuitRequested);
    OpenSound();
    LoadLevels("1;50;10;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");  // a reached cell starts its level
    s.PlayerCount = 1;
    s.RosterTop = 1;
    std::snprintf(s.Players[1].Name, kTextField, "ANN");
    std::snprintf(s.Players[1].LevelProgress[game->ProgressFieldNumber()], kTextField, "5");
    game->ReturnToMainMenu();
    game->PushScreen(ChooseLevelScreen);
  }
  uint32_t Page(int page, int x, int y) {
    return game->Image(kGridPicture)->Pixel(x, y + 480 * page);
  }
  uint32_t Drawn(int x, int y) { return game->Back()->Pixel(x, y); }
  // The button let go where it is, without a move first.
  void Release(int x, int y) {
    platform.Post(plat::LeftButtonMessage(false, x, y));
    platform.DispatchPending();
  }
};

TEST_F(LevelGridBackTest, BackIsLitUnderThePointerPressedWhileHeldAndLeadsToTheMenu) {
  ASSERT_NE(Page(2, kBackX, kBackY), Page(0, kBackX, kBackY)) << "the lit look differs";
  ASSERT_NE(Page(3, kBackX, kBackY), Page(2, kBackX, kBackY)) << "the pressed look differs";
  MoveMouse(300, 20);
  game->FrameUpdate();
  EXPECT_EQ(Drawn(kBackX, kBackY), Page(0, kBackX, kBackY)) << "away from it: normal";
  EXPECT_FALSE(s.OverButton);
  MoveMouse(kBackX, kBackY);
  game->FrameUpdate();
  EXPECT_EQ(Drawn(kBackX, kBackY), Page(2, kBackX, kBackY)) << "under the pointer: lit";
  EXPECT_TRUE(s.OverButton) << "the hand cursor";
  Press(kBackX, kBackY);
  game->FrameUpdate();
  EXPECT_EQ(Drawn(kBackX, kBackY), Page(3, kBackX, kBackY)) << "held: pressed";
  EXPECT_EQ(s.ScreenId, ChooseLevelScreen) << "a press only selects the look";
  const int clicks = Clicks();
  Release(kBackX, kBackY);
  EXPECT_EQ(s.ScreenId, MainMenu);
  EXPECT_EQ(s.StackTop, 1);
  EXPECT_EQ(Clicks(), clicks + 1);
  EXPECT_EQ(s.LevelBackButtonState, 0);
}

TEST_F(LevelGridBackTest, ReleasingBesideBackOrOnACellDoesNotLeaveByIt) {
  struct Case {
    int x, y;
    int screen;
    int level;
  };
  const Case cases[] = {
      {kBackX, 430, ChooseLevelScreen, 1},       // above Back, below the grid
      {kBackX, 470, ChooseLevelScreen, 1},       // below Back
      {140, kBackY, ChooseLevelScreen, 1},       // right of Back
      {20, kBackY, ChooseLevelScreen, 1},        // on its left edge: the test is strict
      {95 + 50 * 2, 110, LevelIntro, 3},         // level 3, reached
      {95 + 50 * 6, 110, ChooseLevelScreen, 1},  // level 7, not reached
  };
  for (const Case& c : cases) {
    SetUp();
    s.CurrentLevel = 1;
    Press(c.x, c.y);
    Release(c.x, c.y);
    EXPECT_EQ(s.ScreenId, c.screen) << c.x << ", " << c.y;
    EXPECT_EQ(s.CurrentLevel, c.level) << c.x << ", " << c.y;
  }
}

TEST_F(LevelGridBackTest, BackspaceLeavesForTheMenuWithAClick) {
  const int clicks = Clicks();
  Key(plat::VK_BACK);
  EXPECT_EQ(s.ScreenId, MainMenu);
  EXPECT_EQ(Clicks(), clicks + 1);
  Key(plat::VK_BACK);
  EXPECT_EQ(s.ScreenId, MainMenu) << "elsewhere Backspace changes no screen";
}

}  // namespace
}  // namespace quellmar
