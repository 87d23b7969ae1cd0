// The help's knob: a press on its track jumps the text there, and the knob follows the pointer
// only while it is held.
#include <gtest/gtest.h>

#include <vector>

#include "screens/ButtonTable.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

constexpr int kTrackX = 590;  // the middle of the track, whose inside is 577 ... 605

class HelpKnobTest : public GameFixture {
 protected:
  HelpKnobTest() {
    game->ResetScreenStack(MainMenu);
    game->PushScreen(HelpScreen);
  }
};

TEST_F(HelpKnobTest, APressOnTheTrackJumpsThereOnlyInsideItsEnds) {
  struct Case {
    int y;
    bool moves;
  };
  // The track is open at both ends: 117 < y < 351.
  const std::vector<Case> cases = {
      {117, false}, {118, true}, {230, true}, {350, true}, {351, false}};
  for (const Case& c : cases) {
    s.HelpScroll = 700;
    s.HelpKnobY = 202;
    Press(kTrackX, c.y);
    Release(kTrackX, c.y);
    if (c.moves) {
      EXPECT_EQ(s.HelpKnobY, c.y - 15) << "press at y " << c.y;
      EXPECT_EQ(s.HelpScroll, (c.y - 15 - 102) * 7) << "press at y " << c.y;
    } else {
      EXPECT_EQ(s.HelpKnobY, 202) << "press at y " << c.y;
      EXPECT_EQ(s.HelpScroll, 700) << "press at y " << c.y;
    }
  }
}

TEST_F(HelpKnobTest, TheKnobFollowsThePointerOnlyWhileHeld) {
  s.HelpScroll = 0;
  s.HelpKnobY = 102;
  MoveMouse(kTrackX, 300);
  EXPECT_EQ(s.HelpScroll, 0) << "a pointer passing over the track";

  Press(kTrackX, 110);  // on the knob (102 ... 132), above the track's inside
  MoveMouse(kTrackX, 250);
  EXPECT_EQ(s.HelpKnobY, 235) << "held, the knob follows";
  EXPECT_EQ(s.HelpScroll, (235 - 102) * 7);

  Release(kTrackX, 250);
  MoveMouse(kTrackX, 320);
  EXPECT_EQ(s.HelpKnobY, 235) << "let go, it stays";
}

}  // namespace
}  // namespace quellmar
