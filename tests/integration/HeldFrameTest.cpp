// In a window, a pass of a screen that holds its frame (the menus, the lists, the dialogs, the
// results, the pause) whose frame's inputs did not change leaves the back buffer and the
// window as they are; whatever changes, the window must show exactly the frame a full drawing
// gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "support/HeldScreenFixture.h"

namespace quellmar {
namespace {

// Checks the frame holding by running single passes of the game and changing its state by hand
// between them. The first test walks each screen through a list of changes and compares the
// window's pixels with a full drawing. The second puts a mark in the back buffer and looks whether
// a pass leaves it or draws over it. Both work on the fixture's one game state, so a change stays
// in force for the steps after it. Each screen must be shown, its clocks held and at least one
// pass run before the first change.
class HeldFrameTest : public HeldScreenFixture {
 protected:
  // One pass, with the time moved on 10 ms before it. Tick dispatches no pending messages itself,
  // so the tests write the state directly or use the fixture's pointer helpers.
  void Tick() {
    platform.AdvanceMs(10);
    game->FrameTick();
  }
};

// One step between two passes. The name only goes into the failure message. The function captures
// the fixture and the test's local helpers by reference, so a Change must not outlive the test
// that builds it.
struct Change {
  const char* name;
  std::function<void()> apply;
};

TEST_F(HeldFrameTest, TheWindowShowsTheFullDrawingWhateverChanges) {
  // The option buttons' numbers run on from this one in the order of OptionButtonState:
  // firstOption + 3 is the display button, and its state is OptionButtonState[3].
  const int firstOption = TopScoresButton;
  // The text must point to a field of kTextField characters; a longer value is cut to fit and
  // still ends in a null.
  auto setText = [](char* text, const char* value) {
    std::snprintf(text, kTextField, "%s", value);
  };
  // The table is looked up when a change runs, so it follows the variant and tab in force at that
  // moment. With Variant 1 it is table 1, or table 4 once ModeTab[2] is 2.
  auto shownTable = [&]() -> ScoreTable& {
    return s.ScoreTables[s.Variant + 3 * (s.ModeTab[2] == 2 ? 1 : 0)];
  };
  // Fills every progress field of the player selected in the list, so the same level counts as
  // reached after the later steps switch to Puzzle and to Normal.
  auto reachLevel = [&](const char* level) {
    for (char* field : s.Players[s.RosterTop + s.RosterRow].LevelProgress) setText(field, level);
  };
  // Shared by three dialogs, each holding its own copy. A press is written straight into the
  // button state instead of clicked, so no button acts and the dialog stays open. Yes is still
  // down while the pointer moves to No, which also covers a lit and a pressed button together.
  const std::vector<Change> yesAndNo = {
      {"nothing", [] {}},
      {"the pointer onto Yes", [&] { PointAtButton(YesButton); }},
      {"Yes pressed", [&] { s.DialogButtonState[0] = 1; }},
      {"the pointer onto No", [&] { PointAtButton(NoButton); }},
      {"No pressed", [&] { s.DialogButtonState[1] = 1; }},
      {"the buttons let go", [&] { s.DialogButtonState[0] = s.DialogButtonState[1] = 0; }},
      {"the pointer off the buttons", [&] { PointAt(320, 470); }}};
  // The table's entry and the game's own Score and CurrentPlayerName change in separate steps, so
  // each is tried as an input by itself.
  const std::vector<Change> results = {
      {"nothing", [] {}},
      {"the pointer onto Main menu", [&] { PointAtButton(MainMenuButton); }},
      {"Main menu pressed", [&] { s.EndButtonState[0] = 1; }},
      {"the pointer onto Play again", [&] { PointAtButton(PlayAgainButton); }},
      {"Play again pressed", [&] { s.EndButtonState[1] = 1; }},
      {"the game's score in the table",
       [&] { setText(s.ScoreTables[1].Entries[3].Score, "2500"); }},
      {"another score", [&] { s.Score = 2700; }},
      {"the player named in the table",
       [&] { setText(s.ScoreTables[1].Entries[3].Name, "PLAYER"); }},
      {"another player", [&] { setText(s.CurrentPlayerName, "ANOTHER"); }},
      {"Strategy's results", [&] { s.GameMode = kStrategy; }},
      {"another variant", [&] { s.Variant = 2; }},
      {"the pointer off the buttons", [&] { PointAt(320, 470); }}};
  // The changes of a screen run in the order listed and add up, so moving or removing one alters
  // what the later ones are tried on. A "nothing" step checks a pass whose inputs stayed the same.
  struct Screen {
    int id;
    std::vector<Change> changes;
  } screens[] = {
      {MainMenu,
       {{"nothing", [] {}},
        {"the pointer onto Start game", [&] { PointAtButton(StartGameButton); }},
        {"the pointer onto Quit", [&] { PointAtButton(QuitButton); }},
        {"the pointer within a button", [&] { PointAt(s.MouseX + 3, s.MouseY + 2); }},
        {"the pointer off the buttons", [&] { PointAt(600, 20); }},
        {"Strategy chosen", [&] { s.MenuButtonState[2] = 2; }},
        {"Hard chosen", [&] { s.MenuButtonState[6] = 2; }},
        {"the choice undone", [&] { s.MenuButtonState[2] = 0; }},
        {"another player", [&] { std::snprintf(s.CurrentPlayerName, kTextField, "ANOTHER"); }},
        {"tight spacing", [&] { s.TightSpacing = !s.TightSpacing; }}}},
      {OptionsScreen,
       {{"nothing", [] {}},
        {"the pointer onto Top scores", [&] { PointAtButton(firstOption); }},
        {"Top scores pressed", [&] { s.OptionButtonState[0] = 1; }},
        {"the pointer onto the display button", [&] { PointAtButton(firstOption + 3); }},
        {"the display button pressed", [&] { s.OptionButtonState[3] = 1; }},
        {"the pointer onto OK", [&] { PointAtButton(OptionsOkButton); }},
        {"the buttons let go", [&] { s.OptionButtonState[0] = s.OptionButtonState[3] = 0; }},
        {"the music louder", [&] { s.MusicVolume += 40; }},
        {"the effects softer", [&] { s.EffectsVolume -= 40; }},
        {"the pointer off the buttons", [&] { PointAt(320, 470); }}}},
      {PauseScreen,
       {{"nothing", [] {}},
        {"the animation's next picture", [&] { s.PauseFrame = (s.PauseFrame + 1) % 8; }},
        {"the pointer onto the pause button", [&] { PointAtButton(kFirstBorderButton); }},
        {"the pause button pressed", [&] { s.GameButtonState[0] = 1; }},
        {"the pointer onto Quit", [&] { PointAtButton(kFirstBorderButton + 2); }},
        {"the pause button let go", [&] { s.GameButtonState[0] = 0; }},
        {"a higher rank", [&] { s.CurrentRank = 4; }},
        {"the pointer off the buttons", [&] { PointAt(320, 470); }}}},
      {TopScoresScreen,
       {{"nothing", [] {}},
        {"the pointer onto Back", [&] { PointAtButton(TopScoresBackButton); }},
        {"Back pressed", [&] { s.TopScoresButtonState = 1; }},
        {"Back let go", [&] { s.TopScoresButtonState = 0; }},
        {"a score of the table shown", [&] { setText(shownTable().Entries[2].Score, "3500"); }},
        {"a name of the table shown", [&] { setText(shownTable().Entries[1].Name, "RENAMED"); }},
        {"the pointer onto the Strategy tab", [&] { PointAt(300, 70); }},
        {"the Strategy tab chosen", [&] { s.ModeTab[1] = 0, s.ModeTab[2] = 2; }},
        {"another variant", [&] { s.Variant = 2; }},
        {"the pointer off the tabs", [&] { PointAt(320, 470); }}}},
      {HelpScreen,
       {{"nothing", [] {}},
        {"the pointer onto Down", [&] { PointAtButton(HelpDownButton); }},
        {"Down pressed", [&] { s.HelpButtonState[2] = 1; }},
        {"the text scrolled", [&] { s.HelpScroll += 30; }},
        {"the knob moved", [&] { s.HelpKnobY += 20; }},
        {"the pointer onto OK", [&] { PointAtButton(HelpOkButton); }},
        {"OK pressed", [&] { s.HelpButtonState[0] = 1; }},
        {"the pointer onto Up", [&] { PointAtButton(HelpUpButton); }},
        {"Up pressed", [&] { s.HelpButtonState[1] = 1; }},
        {"the pointer off the buttons", [&] { PointAt(320, 470); }}}},
      {ChooseLevelScreen,
       {{"nothing", [] {}},
        {"the pointer onto level 3", [&] { PointAt(195, 100); }},
        {"level 3 pressed", [&] { s.LevelCellState[2] = 1; }},
        {"the pointer onto level 35", [&] { PointAt(295, 310); }},
        {"level 35 pressed", [&] { s.LevelCellState[34] = 1; }},
        {"more levels reached", [&] { reachLevel("45"); }},
        {"the pointer onto Back", [&] { PointAt(75, 450); }},
        {"Back pressed", [&] { s.LevelBackButtonState = 1; }},
        {"Puzzle chosen", [&] { s.GameMode = kPuzzle; }},
        {"Normal chosen", [&] { s.Difficulty = 2; }},
        {"the pointer off the grid", [&] { PointAt(320, 470); }}}},
      {CreditsScreen,
       {{"the credits in their place", [&] { s.CreditsOffset = 80; }},
        {"the pointer onto OK", [&] { PointAtButton(CreditsOkButton); }},
        {"OK pressed", [&] { s.CreditsButtonState = 1; }},
        {"the credits lower", [&] { s.CreditsOffset = 90; }},
        {"OK let go", [&] { s.CreditsButtonState = 0; }},
        {"the pointer off OK", [&] { PointAt(320, 470); }}}},
      {ChoosePlayerScreen,
       {{"nothing", [] {}},
        {"the pointer onto New player", [&] { PointAtButton(NewPlayerButton); }},
        {"New player pressed", [&] { s.PlayerButtonState[1] = 1; }},
        {"the pointer onto Down", [&] { PointAtButton(PlayerDownButton); }},
        {"Down pressed", [&] { s.PlayerButtonState[4] = 1; }},
        {"the marker's next sparkle", [&] { s.SparkleFrame = (s.SparkleFrame + 1) % 10; }},
        {"the next row selected", [&] { s.RosterRow = 1; }},
        {"the list scrolled", [&] { s.RosterTop = 2; }},
        {"the knob moved", [&] { s.RosterKnobY += 20; }},
        {"the last name shown renamed",
         [&] { setText(s.Players[s.RosterTop + 6].Name, "RENAMED"); }},
        {"a player fewer", [&] { s.PlayerCount = 7; }},
        {"the pointer off the buttons", [&] { PointAt(320, 470); }}}},
      {NewPlayerDialog,
       {{"nothing", [] {}},
        {"the pointer onto No", [&] { PointAtButton(NoButton); }},
        {"No pressed", [&] { s.DialogButtonState[1] = 1; }},
        {"a letter typed", [&] { game->EnterNameCharacter(u'Q'); }},
        {"the pointer onto Yes", [&] { PointAtButton(YesButton); }},
        {"Yes pressed", [&] { s.DialogButtonState[0] = 1; }},
        {"the caret blinks", [&] { game->BlinkCaret(); }},
        {"the name selected", [&] { s.NewPlayerNameSelected = true; }},
        {"the pointer off the buttons", [&] { PointAt(320, 470); }}}},
      {RemovePlayerDialog, yesAndNo},
      {NewGameDialog, yesAndNo},
      {QuitDialog, yesAndNo},
      {RosterFullDialog,
       {{"nothing", [] {}},
        {"the pointer onto Yes", [&] { PointAtButton(YesButton); }},
        {"Yes pressed", [&] { s.DialogButtonState[0] = 1; }},
        {"another player would go", [&] { setText(s.Players[s.PlayerCount].Name, "LEAVING"); }},
        {"the pointer off Yes", [&] { PointAt(320, 470); }}}},
      {GameOverScreen, results},
      {GameCompleteScreen, results},
  };
  for (const Screen& screen : screens) {
    // Names such as "nothing" occur on many screens, so a failure needs the screen's number too.
    SCOPED_TRACE(testing::Message() << "screen " << screen.id);
    Show(screen.id);
    // The volumes start from 100 on each screen, so the Options steps give 140 and 60 whatever an
    // earlier screen left.
    s.MusicVolume = s.EffectsVolume = 100;
    HoldTheClocks();
    Tick();
    // The second pass has the inputs of the first, so the first change meets a frame that could
    // already be held.
    Tick();
    for (const Change& change : screen.changes) {
      // Held again for each step, as the passes of the step before have moved the time on.
      HoldTheClocks();
      change.apply();
      Tick();
      // Copied before FullDrawing runs, because it must be what the pass itself left in the
      // window; the copy also serves the second comparison below.
      const std::vector<uint32_t> shown = Shown();
      // Comparing inside EXPECT_TRUE keeps pixel values out of the failure message, and a failure
      // does not stop the remaining changes.
      EXPECT_TRUE(shown == FullDrawing()) << "after " << change.name;
      Tick();  // the pass after a full drawing
      // No input has changed since the copy was taken, so the picture must be the same whether
      // this pass draws or holds.
      EXPECT_TRUE(Shown() == shown) << "the pass after " << change.name;
    }
  }
}

// The window need not be sent the same frame again; the back buffer keeps it, so a mark left
// on it, where the screen draws, shows whether the pass drew.
TEST_F(HeldFrameTest, AnUnchangedPassDrawsNothingAndAChangedOneDrawsAll) {
  struct Case {
    int screen;
    // The pixel must be one that a full drawing of the screen writes, or the mark would outlast it
    // and the later checks would fail. The pause and the quit dialog therefore have places of
    // their own instead of the corner.
    int markX, markY;
    // The change must leave the marked pixel's own colour alone, since that pixel is compared with
    // its value from before the change. Lighting the Options button, for example, must not alter
    // (0, 0).
    Change change;
  } cases[] = {
      {MainMenu, 0, 0, {"the pointer onto Options", [&] { PointAtButton(OptionsButton); }}},
      {OptionsScreen, 0, 0, {"the music louder", [&] { s.MusicVolume += 40; }}},
      {PauseScreen,
       300,
       100,
       {"the animation's next picture", [&] { s.PauseFrame = (s.PauseFrame + 1) % 8; }}},
      {TopScoresScreen,
       0,
       0,
       {"a score of the table shown",
        [&] { std::snprintf(s.ScoreTables[1].Entries[1].Score, kTextField, "4200"); }}},
      {ChoosePlayerScreen,
       0,
       0,
       {"the marker's next sparkle", [&] { s.SparkleFrame = (s.SparkleFrame + 1) % 10; }}},
      {QuitDialog, 200, 160, {"Yes pressed", [&] { s.DialogButtonState[0] = 1; }}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "screen " << c.screen);
    Show(c.screen);
    HoldTheClocks();
    Tick();
    // Read after a pass, so it is the colour the screen itself gives this pixel.
    const uint32_t mark = game->Back()->Pixel(c.markX, c.markY);
    // Flipping the low five bits gives a value that differs from the drawn one whatever that was:
    // low bits 00 become 1F, and 1F become 00.
    game->Back()->SetPixel(c.markX, c.markY, mark ^ 0x1Fu);
    Tick();
    EXPECT_EQ(game->Back()->Pixel(c.markX, c.markY), mark ^ 0x1Fu) << "an unchanged pass";
    // The mark is still in the buffer here, so finding the drawn colour again after the next pass
    // proves that the pass wrote this pixel.
    c.change.apply();
    Tick();
    EXPECT_EQ(game->Back()->Pixel(c.markX, c.markY), mark) << c.change.name << " draws all";
    // One pass runs without the focus and then the focus returns, with no other input touched, so
    // only the loss of focus can be the reason for the drawing expected below.
    s.AppActive = false;
    Tick();
    s.AppActive = true;
    // Marked again only after the inactive pass, so that nothing that pass does to the buffer can
    // remove the mark and make the check succeed by itself.
    game->Back()->SetPixel(c.markX, c.markY, mark ^ 0x1Fu);
    Tick();
    EXPECT_EQ(game->Back()->Pixel(c.markX, c.markY), mark) << "after the window lost the focus";
  }
}

}  // namespace
}  // namespace quellmar
