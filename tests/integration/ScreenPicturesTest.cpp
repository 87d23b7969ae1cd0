// Screens drawn with the generated pictures on the headless display.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

// Draws screens with the game's picture files and compares single pixels of the result with the
// pictures themselves. SetUpDisplay has to run first, as it opens the display and loads the roster
// and score tables the screens read. A test then sets game state directly or plays to it, draws,
// and reads the back buffer, or the visible frame for the darkened dialog. The puzzle test uses
// the same display but follows a whole level through to the next one, checking score and progress
// instead of pixels.
class ScreenPicturesTest : public GameFixture {
 protected:
  // Must return void, since ASSERT_FALSE can only be used in a void function.
  void SetUpDisplay(bool windowed) {
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, windowed);
    ASSERT_FALSE(s.QuitRequested);
    game->LoadRoster();
    game->LoadScoreTables();
  }
  // Writes to table 1, the one shown for Action in these tests. Scores are text like names, and
  // snprintf cuts both to the field with their closing null.
  void SetEntry(int entry, const char* name, const char* score) {
    ScoreEntry& e = s.ScoreTables[1].Entries[entry];
    std::snprintf(e.Name, kTextField, "%s", name);
    std::snprintf(e.Score, kTextField, "%s", score);
  }
  // Whether the highlight bar's left piece lies at the row whose picture top is barY.
  bool BarAt(int barY) {
    // Only one pixel is compared: frame x 40 against bar x 5, so the piece is expected to start at
    // frame x 35. The results screen takes its piece from x 197 of the picture, other screens from
    // 0. The answer holds only where the background differs from the bar at that point.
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
  // Equal to rows 2 and 3, which both carry the player's name, so the highlight has to choose
  // between them. Rows are 25 apart: 133, 158 and 183 are rows 1 to 3.
  s.Score = 5000;
  game->ReplaceScreen(GameOverScreen);
  game->FrameUpdate();
  EXPECT_FALSE(BarAt(133));
  EXPECT_TRUE(BarAt(158)) << "the older of two equal rows";
  EXPECT_FALSE(BarAt(183));
  EXPECT_FALSE(BarAt(391));
  // Only the score changes and the same screen is drawn again, so the highlight must be worked out
  // anew on each draw. No row holds 100, so the bar moves to the extra row at 391, which stands 8
  // lower than the step of 25 would put it.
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
    // Full screen draws the game on both sides of a flip, so that both buffers hold it before the
    // dialog opens.
    if (!windowed) platform.Flip();
    game->FrameUpdate();
    // Read before the dimming, as the value to scale. The point lies outside the dialog, which
    // covers x 170 to 469 and y 140 to 339.
    const uint32_t lit = game->Back()->Pixel(100, 20);  // the side panel
    game->PushScreen(QuitDialog);
    game->DimBackBuffer();
    // Several ticks pass before the check, and the expected value is scaled by 160 just once:
    // darkening again on each frame, or drawing the game afresh undimmed, would both fail.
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
  // Level 2 at difficulty 1 is a single group of three, so one click clears the board. Level 3
  // needs a file too, because the test runs on into it.
  WriteFile("Data\\2_1.txt", "1 1 1\n");
  WriteFile("Data\\3_1.txt", "2 2 2\n");
  StartPlaying(kPuzzle, 2);
  // The click waits until the first gem of the bottom row has come to rest.
  ASSERT_TRUE(RunUntil([&] { return s.Cell(13, 0) == 0 && s.FallOffset[13][0] == 0; }, 100));
  Click(CellCenterX(0), CellCenterY(13));
  // The board-cleared bonus flies off first; a rank announcement it brings is answered.
  ASSERT_TRUE(RunUntil(
      [&] {
        // The condition also acts: it clicks the announcement's OK, whose picture is centred on
        // 400, 316. Both parts of the result are needed, because the announcement can stand over
        // LevelUpPanel and the panel's own time should be watched only once it is gone.
        if (s.RankShowing) Click(400, 316);
        return !s.RankShowing && s.ScreenId == LevelUpPanel;
      },
      600));
  RunFrames(2);
  EXPECT_GE(s.BoardDropOffset, 450) << "in Puzzle mode the board leaves at once";
  ASSERT_TRUE(RunUntil([&] { return s.ScreenId == LevelIntro; }, 200));
  EXPECT_EQ(s.CurrentLevel, 3);
  EXPECT_EQ(s.Score, 9 + 5000) << "the score carries over";
  EXPECT_STREQ(s.Players[1].LevelProgress[game->ProgressFieldNumber()], "3");
}

// Each screen state shows its own picture file at its place: every pixel of the place that
// nothing else draws over is that of the file's source rectangle.
TEST_F(ScreenPicturesTest, EachScreenStateShowsItsOwnPictureAtItsPlace) {
  SetUpDisplay(true);
  LoadLevels("1;50;9;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
  struct Case {
    const char* name;
    std::function<void()> setUp;
    const char* file;      // the picture
    int x, y;              // where the picture's source rectangle lands
    int sourceX, sourceY;  // its top-left in the picture
    int width, height;
  } cases[] = {
      {"game over results", [&] { game->ReplaceScreen(GameOverScreen); },
       "Images\\GameOver\\GameOver.jpg", 0, 0, 0, 0, 640, 100},
      {"game complete results", [&] { game->ReplaceScreen(GameCompleteScreen); },
       "Images\\GameOver\\GameComplete.jpg", 0, 0, 0, 0, 640, 100},
      {"new game question", [&] { game->ReplaceScreen(NewGameDialog); },
       "Images\\Warnings\\NewGame.jpg", 170, 140, 0, 0, 300, 200},
      {"remove player question", [&] { game->ReplaceScreen(RemovePlayerDialog); },
       "Images\\Warnings\\RemovePlayer.jpg", 170, 140, 0, 0, 300, 200},
      {"quit question", [&] { game->ReplaceScreen(QuitDialog); }, "Images\\Warnings\\Quit.jpg", 170,
       140, 0, 0, 300, 200},
      {"Yes lit",
       [&] {
         game->ReplaceScreen(QuitDialog);
         // Inside the Yes picture, which covers x 221 to 281 and y 292 to 337, so the button
         // lights up.
         MoveMouse(250, 315);
       },
       "Images\\Warnings\\YesL.jpg", 221, 292, 0, 0, 61, 46},
      {"Yes pressed",
       [&] {
         game->ReplaceScreen(QuitDialog);
         MoveMouse(250, 315);
         s.DialogButtonState[0] = 1;
       },
       "Images\\Warnings\\YesP.jpg", 221, 292, 0, 0, 61, 46},
      {"a locked level",
       [&] {
         // Has to come before the lit and pressed cases: they write progress 5, which the loop
         // does not reset, and level 2 would then be open. The level picture holds the grid's
         // states one below another, 480 apart: locked at 480, lit at 960, pressed at 1440.
         game->ReplaceScreen(ChooseLevelScreen);
         MoveMouse(5, 5);
       },
       "Images\\ChooseLevel\\1.jpg", 120, 80, 120, 80 + 480, 50, 70},
      {"a lit level",
       [&] {
         game->ReplaceScreen(ChooseLevelScreen);
         std::snprintf(s.Players[1].LevelProgress[game->ProgressFieldNumber()], kTextField, "5");
         MoveMouse(145, 100);
       },
       "Images\\ChooseLevel\\1.jpg", 120, 80, 120, 80 + 2 * 480, 50, 70},
      {"a pressed level",
       [&] {
         game->ReplaceScreen(ChooseLevelScreen);
         std::snprintf(s.Players[1].LevelProgress[game->ProgressFieldNumber()], kTextField, "5");
         MoveMouse(145, 100);
         // Cells count from 0, so index 1 is level 2, the cell at 120, 80 under the mouse.
         s.LevelCellState[1] = 1;
       },
       "Images\\ChooseLevel\\1.jpg", 120, 80, 120, 80 + 3 * 480, 50, 70},
      {"the tenth level of Puzzle easy, locked",
       [&] {
         // Level 10 is the last one of Puzzle easy and stands in column 9, at x 50 * 9 + 70 = 520.
         s.GameMode = kPuzzle;
         s.Difficulty = 1;
         game->ReplaceScreen(ChooseLevelScreen);
         MoveMouse(5, 5);
       },
       "Images\\ChooseLevel\\1.jpg", 520, 80, 520, 80 + 480, 50, 70},
      {"the player list's highlight",
       [&] {
         // ANNA becomes Players[1] and stays for the cases that follow, so a later case writing
         // progress there would change her record.
         game->AddPlayer("ANNA");
         game->ReplaceScreen(ChoosePlayerScreen);
         s.RosterRow = 1;
       },
       "Images\\ChoosePlayer\\LineLight.jpg", 229 + 120, 32 + 90, 120, 0, 60,
       26},  // right of the names
      {"the rank announcement",
       [&] {
         EnterPlayScreen();
         // Only ScreenId is written, without the steps that normally bring the panel up, so the
         // fields it draws from are set here by hand. A smaller rank number is the better one:
         // going from 9 to 8 is a promotion.
         s.ScreenId = LevelUpPanel;
         s.RankShowing = true;
         s.CurrentRank = 8;
         s.PreviousRank = 9;
       },
       "Images\\Rank\\Knight.jpg", 250, 140, 0, 0, 300, 200},
      {"the badge of the rank held",
       [&] {
         EnterPlayScreen();
         s.CurrentRank = 3;
       },
       "Images\\Border\\Enchanter.jpg", 17, 252, 0, 0, 156, 67},
      {"the level-complete picture",
       [&] {
         EnterPlayScreen();
         s.ScreenId = LevelUpPanel;
         s.EndPanelStage = 2;
         s.BoardDropOffset = 450;
         // Started from the present tick, so that the picture's time has not run out when the
         // frame is drawn.
         s.PanelClockStart = platform.GetTickCount();
       },
       "Images\\LevelUp\\level_up.jpg", 250, 140, 0, 0, 300, 200},
      {"the game-over picture",
       [&] {
         EnterPlayScreen();
         s.ScreenId = GameOverPanel;
         s.ResultJustEntered = true;
       },
       "Images\\LevelUp\\game_over.jpg", 250, 140, 0, 0, 300, 200},
      {"the game-complete picture",
       [&] {
         EnterPlayScreen();
         s.ScreenId = GameCompletePanel;
         s.ResultJustEntered = true;
       },
       "Images\\LevelUp\\game_complete.jpg", 250, 140, 0, 0, 300, 200},
      {"the no-moves picture",
       [&] {
         EnterPlayScreen();
         s.ScreenId = NoMovesPanel;
         s.EndPanelStage = 4;
       },
       "Images\\LevelUp\\no_movies.jpg", 250, 140, 0, 0, 300, 200},
      {"Easy lit",
       [&] {
         // Difficulty 1 leaves Easy as the chosen button, in state 2. It is put back to 0 because
         // the lit picture belongs to a button that is not chosen.
         s.MenuButtonState[4] = 0;
         MoveMouse(380, 150);
       },
       "Images\\Menu\\EasyL.jpg", 341, 115, 0, 0, 80, 70},
      {"the announcement's OK lit",
       [&] {
         EnterPlayScreen();
         s.ScreenId = LevelUpPanel;
         s.RankShowing = true;
         s.CurrentRank = 8;
         MoveMouse(400, 316);
       },
       "Images\\Rank\\OkL.jpg", 368, 296, 0, 0, 64, 41},
      {"the badge of the best rank",
       [&] {
         EnterPlayScreen();
         s.CurrentRank = 1;
       },
       "Images\\Border\\Archimage.jpg", 17, 252, 0, 0, 156, 67},
      {"a top score's rank picture",
       [&] {
         s.GameMode = kAction;
         SetEntry(1, "ZED", "5000");
         game->ReplaceScreen(TopScoresScreen);
         // Set after the screen is replaced, so that tab 1 is the open one whatever opening the
         // screen chose.
         for (int tab = 1; tab <= 3; ++tab) s.ModeTab[tab] = tab == 1 ? 2 : 0;
       },
       "Images\\TopScores\\Duke.jpg", 153, 133, 0, 0, 55, 23},
  };
  for (const Case& c : cases) {
    game->ReturnToMainMenu();
    // Parks the mouse in a corner, away from the buttons and cells, so that nothing is lit unless
    // a case moves it.
    MoveMouse(5, 470);
    for (int& cell : s.LevelCellState) cell = 0;
    s.DialogButtonState[0] = s.DialogButtonState[1] = 0;
    s.RankShowing = false;
    SetBoard({});  // the board inside its frame, as every level start leaves it
    s.GameMode = kAction;
    s.Difficulty = 1;
    // Runs after all the resets, so that what the case sets is what the one frame below draws.
    c.setUp();
    game->FrameUpdate();
    // Loaded afresh from the file, in the display's own pixel depth, so that raw pixel values can
    // be compared without conversion.
    const std::unique_ptr<plat::Surface> picture = platform.LoadJpeg(c.file, s.BitsPerPixel);
    ASSERT_NE(picture, nullptr) << c.name;
    int differing = 0;
    for (int dx = 0; dx < c.width; ++dx) {
      for (int dy = 0; dy < c.height; ++dy) {
        differing += game->Back()->Pixel(c.x + dx, c.y + dy) !=
                     picture->Pixel(c.sourceX + dx, c.sourceY + dy);
      }
    }
    // The match must be exact, so a case's rectangle may hold only pixels that no text or other
    // picture covers.
    EXPECT_EQ(differing, 0) << c.name;
  }
}

}  // namespace
}  // namespace quellmar
