#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

class ListsTest : public GameFixture {
 protected:
  void Wheel(int delta) {
    platform.Post(plat::WM_MOUSEWHEEL,
                  static_cast<uintptr_t>(static_cast<uint32_t>(static_cast<int32_t>(delta))));
    platform.DispatchPending();
  }
};

TEST_F(ListsTest, TheWheelTowardsThePlayerScrollsDownAndAwayScrollsUp) {
  s.ScreenId = HelpScreen;
  MoveMouse(300, 200);
  Wheel(-120);
  Wheel(-120);
  EXPECT_EQ(s.HelpScroll, 20);
  EXPECT_EQ(s.HelpKnobY, 20 / 7 + 102);
  Wheel(120);
  EXPECT_EQ(s.HelpScroll, 10);
  Wheel(120);
  EXPECT_EQ(s.HelpScroll, 10) << "10 or less does not scroll up";
  s.HelpScroll = 25;
  MoveMouse(10, 200);  // outside the text window
  Wheel(-120);
  EXPECT_EQ(s.HelpScroll, 25);
}

TEST_F(ListsTest, PlayerListStepsSelectTheNeighbourAndScrollOnlyAtTheEdgeRows) {
  struct Case {
    int players, top, row, direction;
    int newTop, newRow;
  } cases[] = {
      {10, 1, 3, 1, 1, 2},  {10, 3, 0, 1, 2, 0},  {10, 1, 0, 1, 1, 0},
      {10, 1, 5, 2, 1, 6},  {10, 1, 6, 2, 2, 6},  {10, 4, 6, 2, 4, 6},  // the last record
      {3, 1, 2, 2, 1, 2},   {3, 1, 1, 2, 1, 2},
  };
  for (const Case& c : cases) {
    s.PlayerCount = c.players;
    s.RosterTop = c.top;
    s.RosterRow = c.row;
    game->StepPlayerList(c.direction);
    EXPECT_EQ(s.RosterTop, c.newTop);
    EXPECT_EQ(s.RosterRow, c.newRow);
    EXPECT_EQ(s.RosterKnobY, (c.newTop + c.newRow - 1) * 128 / c.players + 121);
  }
}

TEST_F(ListsTest, ArrowKeysStepTheListAndTheHelpOnTheirScreens) {
  s.ScreenId = ChoosePlayerScreen;
  s.PlayerCount = 5;
  s.RosterTop = 1;
  s.RosterRow = 0;
  platform.Post(plat::WM_KEYDOWN, plat::VK_DOWN);
  platform.DispatchPending();
  EXPECT_EQ(s.RosterRow, 1);
  s.ScreenId = HelpScreen;
  s.HelpScroll = 1635;
  platform.Post(plat::WM_KEYDOWN, plat::VK_DOWN);
  platform.Post(plat::WM_KEYDOWN, plat::VK_DOWN);
  platform.DispatchPending();
  EXPECT_EQ(s.HelpScroll, 1645) << "stops once at or past 1640";
}

}  // namespace
}  // namespace quellmar
