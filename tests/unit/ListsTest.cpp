/*
 * Drives the player list, the help text, the volume tracks and the name entry, largely by
 * simulated mouse, wheel and key input, and checks the game state this leaves behind. The list is
 * a view of seven rows: RosterTop is the number of the first player shown, RosterRow a row from 0
 * to 6, and their sum the number of the selected player, counted from 1. Some tests set these
 * fields directly, others load a roster and go through the screens. Messages posted by hand are
 * dispatched before the state is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

class ListsTest : public GameFixture {};

TEST_F(ListsTest, TheWheelTowardsThePlayerScrollsDownAndAwayScrollsUp) {
  s.ScreenId = HelpScreen;
  MoveMouse(300, 200);
  Wheel(-1);
  Wheel(-1);
  EXPECT_EQ(s.HelpScroll, 20);
  // The knob moves a seventh of the scroll in whole pixels: 20 / 7 is 2, so it stands at 104.
  EXPECT_EQ(s.HelpKnobY, 20 / 7 + 102);
  Wheel(1);
  EXPECT_EQ(s.HelpScroll, 10);
  Wheel(1);
  EXPECT_EQ(s.HelpScroll, 10) << "10 or less does not scroll up";
  // 25 is clear of the limit of 10, so if it stays unchanged, the pointer's place alone stopped
  // the wheel.
  s.HelpScroll = 25;
  MoveMouse(10, 200);  // outside the text window
  Wheel(-1);
  EXPECT_EQ(s.HelpScroll, 25);
}

TEST_F(ListsTest, PlayerListStepsSelectTheNeighbourAndScrollOnlyAtTheEdgeRows) {
  struct Case {
    // Direction 1 steps up and 2 steps down. From top 1, row 6 of ten players, a step down gives
    // top 2, row 6: player 8 instead of 7, reached by scrolling because row 6 is the lowest.
    int players, top, row, direction;
    int newTop, newRow;
  } cases[] = {
      {10, 1, 3, 1, 1, 2},
      {10, 3, 0, 1, 2, 0},
      {10, 1, 0, 1, 1, 0},
      {10, 1, 5, 2, 1, 6},
      {10, 1, 6, 2, 2, 6},
      {10, 4, 6, 2, 4, 6},  // the last record
      {10, 3, 6, 2, 4, 6},  // scrolls to show the last record
      {3, 1, 2, 2, 1, 2},
      {3, 1, 1, 2, 1, 2},
      // Down stops at the last player even where the view shows rows beyond it.
      {3, 2, 1, 2, 2, 1},
      {50, 48, 2, 2, 48, 2},
      {50, 48, 1, 2, 48, 2},
  };
  for (const Case& c : cases) {
    s.PlayerCount = c.players;
    s.RosterTop = c.top;
    s.RosterRow = c.row;
    game->StepPlayerList(c.direction);
    EXPECT_EQ(s.RosterTop, c.newTop);
    EXPECT_EQ(s.RosterRow, c.newRow);
    // The knob follows the selected player, not the view: player 3 of 10 gives 2 * 128 / 10 = 25,
    // so y 146.
    EXPECT_EQ(s.RosterKnobY, (c.newTop + c.newRow - 1) * 128 / c.players + 121);
  }
}

TEST_F(ListsTest, ArrowKeysStepTheListAndTheHelpOnTheirScreens) {
  s.ScreenId = ChoosePlayerScreen;
  s.PlayerCount = 5;
  s.RosterTop = 1;
  s.RosterRow = 0;
  Key(plat::VK_DOWN);
  EXPECT_EQ(s.RosterRow, 1);
  s.ScreenId = HelpScreen;
  // The limit is tested before the step of 10, so the first key overshoots it to 1645 and the
  // second changes nothing.
  s.HelpScroll = 1635;
  Key(plat::VK_DOWN);
  Key(plat::VK_DOWN);
  EXPECT_EQ(s.HelpScroll, 1645) << "stops once at or past 1640";
}

TEST_F(ListsTest, VolumeTracksSetTheVolumesFromTheClickAndTheDrag) {
  s.ScreenId = OptionsScreen;
  s.MusicVolume = 50;
  s.EffectsVolume = 50;
  struct Case {
    int x, y;
    int music, effects;
  } cases[] = {{288, 215, 0, 50}, {431, 215, 143, 50}, {431, 260, 143, 143}, {287, 260, 143, 143}};
  // A volume is the click's x less 288, so 431 gives 143. The volumes carry over from case to
  // case: the last click, one pixel left of the track, must leave both at 143.
  for (const Case& c : cases) {
    MoveMouse(c.x, c.y);
    platform.Post(plat::LeftButtonMessage(true, c.x, c.y));
    platform.Post(plat::LeftButtonMessage(false, c.x, c.y));
    platform.DispatchPending();
    EXPECT_EQ(s.MusicVolume, c.music) << c.x << "," << c.y;
    EXPECT_EQ(s.EffectsVolume, c.effects);
  }
  // Later calls overwrite earlier ones, so this ends as the last volume set for the sound, or
  // stays -1 if there was none.
  float pop = -1;
  for (const plat::SoundCall& call : platform.SoundCalls()) {
    if (call.path == "Sound\\pop.wav" && call.op == plat::SoundOp::SetVolume) pop = call.value;
  }
  EXPECT_FLOAT_EQ(pop, 0.948f) << "the row sound at level 158";
  // Dragging the music knob: grabbed at the knob, followed along the track.
  MoveMouse(143 + 280, 215);
  platform.Post(plat::LeftButtonMessage(true, 423, 215));
  platform.Post(plat::MouseMoveMessage(300, 215, true));
  platform.DispatchPending();
  EXPECT_EQ(s.MusicVolume, 12);
  platform.Post(plat::MouseMoveMessage(350, 100, true));
  platform.DispatchPending();
  EXPECT_EQ(s.MusicVolume, 12) << "off the track the move is ignored";
  platform.Post(plat::LeftButtonMessage(false, 350, 100));
  // A drag still going on would give 400 - 288 = 112 here. The button came up off the track, and
  // that must end the drag too.
  platform.Post(plat::MouseMoveMessage(400, 215, false));
  platform.DispatchPending();
  EXPECT_EQ(s.MusicVolume, 12) << "released";
}

TEST_F(ListsTest, DraggingThePlayerKnobScrollsTheList) {
  s.ScreenId = ChoosePlayerScreen;
  s.PlayerCount = 20;
  s.RosterTop = 1;
  s.RosterRow = 2;
  // The fields were set by hand, so the knob has to be brought up to date before it can be
  // grabbed: player 3 of 20 puts it at 2 * 128 / 20 + 121 = 133.
  game->UpdateRosterKnob();
  const int knobY = s.RosterKnobY;
  MoveMouse(450, knobY + 10);
  platform.Post(plat::LeftButtonMessage(true, 450, knobY + 10));
  platform.Post(plat::MouseMoveMessage(450, 261, true));
  platform.DispatchPending();
  EXPECT_EQ(s.RosterTop, 14) << "the bottom of the track shows the last seven";
  // Dragging moves the view and keeps the row, so the selection goes from player 3 to player 16.
  EXPECT_EQ(s.RosterRow, 2);
  platform.Post(plat::MouseMoveMessage(450, 131, true));
  platform.DispatchPending();
  EXPECT_EQ(s.RosterTop, 1);
  platform.Post(plat::LeftButtonMessage(false, 450, 131));
  platform.DispatchPending();
  EXPECT_FALSE(s.DraggingPlayerKnob);

  // The row stays only as far as the players reach.
  s.PlayerCount = 3;
  // Row 5 would mean player 6 of 3. The press on the track must bring the row back to 3 - 1 = 2.
  s.RosterRow = 5;
  Press(450, 200);
  Release(450, 200);
  EXPECT_EQ(s.RosterTop, 1);
  EXPECT_EQ(s.RosterRow, 2);
}

TEST_F(ListsTest, NameEntryTypesCapitalsUpToElevenAndEnterAddsThePlayer) {
  game->LoadRoster();
  game->PushScreen(ChoosePlayerScreen);
  game->PushScreen(NewPlayerDialog);
  Type("q");
  Key(plat::VK_BACK);
  EXPECT_STREQ(s.NewPlayerName, "") << "Backspace takes back the first character too";
  Type("abc1");
  Key(0xBA);  // the ";" key alone types nothing
  Type("!");  // and "!" is refused
  EXPECT_STREQ(s.NewPlayerName, "ABC1");
  Key(plat::VK_BACK);
  EXPECT_STREQ(s.NewPlayerName, "ABC");
  Type("defghijklm");
  EXPECT_STREQ(s.NewPlayerName, "ABCDEFGHIJK") << "the first eleven";
  RunFrames(30);
  EXPECT_STREQ(s.CaretText, "") << "no caret at eleven";
  Key(plat::VK_BACK);
  bool blinked = false;
  // The caret blinks, so one look could fall in its dark phase; the loop stops at the first frame
  // that shows it.
  for (int i = 0; i < 30 && !blinked; ++i) {
    RunFrame(20);
    blinked = s.CaretText[0] == 127;
  }
  EXPECT_TRUE(blinked);
  Key(plat::VK_RETURN);
  EXPECT_EQ(s.ScreenId, ChoosePlayerScreen);
  EXPECT_EQ(s.PlayerCount, 2);
  // Ten letters, because the last Backspace took the K. The new player stands at index 1, the same
  // number that the selection below must have.
  EXPECT_STREQ(s.Players[1].Name, "ABCDEFGHIJ");
  EXPECT_EQ(s.RosterTop + s.RosterRow, 1) << "the new player is selected";
}

TEST_F(ListsTest, AClickOnANameSelectsItsRowAndBelowTheLastNameTheLastPlayer) {
  struct Case {
    // The expected row is (y - 90) / 32 rounded down, but at most players - top: y 250 gives 5,
    // which becomes 2 with three players and 0 with one.
    int players, top, y, row;
  } cases[] = {
      {10, 1, 91, 0},  {10, 1, 121, 0},        {10, 1, 122, 1}, {10, 1, 90 + 32 * 6 + 5, 6},
      {10, 4, 150, 1}, {3, 1, 90 + 32 * 5, 2}, {1, 1, 250, 0}};
  for (const Case& c : cases) {
    s.ScreenId = ChoosePlayerScreen;
    s.PlayerCount = c.players;
    s.RosterTop = c.top;
    s.RosterRow = 0;
    MoveMouse(300, c.y);
    platform.Post(plat::LeftButtonMessage(true, 300, c.y));
    platform.Post(plat::LeftButtonMessage(false, 300, c.y));
    platform.DispatchPending();
    EXPECT_EQ(s.RosterRow, c.row) << c.players << " players, y " << c.y;
    EXPECT_EQ(s.RosterTop, c.top);
  }
}

// Whatever view the settings file stored and whatever the player does with the list, the
// selection names a player who exists, and OK makes that player current.
TEST_F(ListsTest, EveryWayThroughThePlayerListSelectsAPlayerWhoExists) {
  struct Case {
    // The stored view may be out of range. With 50 players the highest top is 44, so top 48, row 0
    // has to be corrected on loading, yet still select player 48, as the "k" case shows.
    int count, top, row;  // the roster's players, and the view the settings file stored
    // d, u: the Down and Up keys; w, W: the wheel down and up; k, K: the knob dragged to the
    // bottom and the top of its track; c: a click on the last row; x: Delete, then Yes.
    const char* steps;
    const char* chosen;  // whom OK makes current
  } cases[] = {
      {50, 48, 0, "dddddd", "P50"}, {50, 48, 0, "k", "P48"},  {50, 48, 0, "c", "P50"},
      {50, 44, 6, "K", "P7"},       {50, 50, 0, "xd", "P49"}, {3, 3, 0, "dd", "P3"},
      {3, 3, 0, "ddx", "P2"},       {3, 3, 0, "k", "P3"},     {3, 3, 0, "c", "P3"},
      {1, 1, 0, "ddu", "P1"},       {1, 4, 2, "dwc", "P1"},   {6, 1, 5, "dd", "P6"},
      {6, 6, 0, "uu", "P4"},        {7, 1, 6, "dw", "P7"},    {7, 2, 3, "dddd", "P7"},
      {8, 3, 0, "dddddddd", "P8"},  {8, 2, 6, "wwW", "P7"},   {8, 3, 0, "x", "P2"},
  };
  for (const Case& c : cases) {
    std::string fields;
    for (int k = 1; k <= kProgressFields; ++k) fields += "0!";
    std::string roster;
    for (int i = 1; i <= c.count; ++i) {
      const std::string name = "P" + std::to_string(i);
      // A roster line is the name's length, the name and the progress fields, each ended by "!",
      // as in "2!P1!0!0!" and so on.
      roster += std::to_string(name.size()) + "!" + name + "!" + fields + "\n";
    }
    WriteFile("Data\\VazezPlayer.txt", roster);
    s.RosterTop = c.top;
    s.RosterRow = c.row;
    game->LoadRoster();
    game->PushScreen(ChoosePlayerScreen);
    const std::string where = std::to_string(c.count) + " players, " + std::to_string(c.top) +
                              " / " + std::to_string(c.row) + ", " + c.steps;
    // Run after loading and again after each step, so a failure names the step that broke the
    // view. The top's limit is 44 for 50 players, and 1 for seven or fewer.
    auto expectInList = [&](const std::string& after) {
      EXPECT_GE(s.RosterTop, 1) << where << after;
      EXPECT_LE(s.RosterTop, std::max(1, s.PlayerCount - 6)) << where << after;
      EXPECT_GE(s.RosterRow, 0) << where << after;
      EXPECT_LE(s.RosterRow, 6) << where << after;
      EXPECT_LE(s.RosterTop + s.RosterRow, s.PlayerCount) << where << after;
    };
    expectInList(" as loaded");
    // Once is enough: the steps that move the pointer away (k, K, c, x) are not followed by a
    // wheel step in the table.
    MoveMouse(300, 200);  // over the list, for the wheel
    for (const char* step = c.steps; *step != '\0'; ++step) {
      switch (*step) {
        case 'd': Key(plat::VK_DOWN); break;
        case 'u': Key(plat::VK_UP); break;
        case 'w': Wheel(-1); break;
        case 'W': Wheel(1); break;
        case 'k':
        case 'K':
          // The knob's place is read afresh, since earlier steps may have moved it.
          Press(450, s.RosterKnobY + 10);
          MoveMouse(450, *step == 'k' ? 261 : 131);
          Release(450, *step == 'k' ? 261 : 131);
          break;
        case 'c': Click(300, 90 + 32 * 6 + 5); break;
        case 'x':
          Click(CenterX(DeletePlayerButton), CenterY(DeletePlayerButton));
          Click(CenterX(YesButton), CenterY(YesButton));
          break;
      }
      platform.DispatchPending();
      expectInList(std::string(" after ") + *step);
    }
    Click(CenterX(PlayerOkButton), CenterY(PlayerOkButton));
    EXPECT_STREQ(s.CurrentPlayerName, c.chosen) << where;
    EXPECT_NE(s.ScreenId, ChoosePlayerScreen) << where;
  }
}

}  // namespace
}  // namespace quellmar
