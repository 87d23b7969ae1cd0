// Every screen composed in the states a player sees, in both pixel layouts, compared with the
// checksums stored in tests/golden/frames.txt. The pictures are pattern fixtures, so a frame
// changes only when the drawing code does. After a deliberate change, tools/bless-frames
// shows the changed frames and stores their new checksums.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "screens/ButtonTable.h"
#include "support/BmpFile.h"
#include "support/FixturePictures.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

namespace fs = std::filesystem;

// Set by tools/bless-frames: the folder that receives every frame and its checksum instead
// of comparing them.
const char* BlessFolder() { return std::getenv("QUELLMAR_BLESS_FRAMES"); }

fs::path GoldenFile() {
  return fs::path(__FILE__).parent_path().parent_path() / "golden/frames.txt";
}

// "name layout checksum" per line; # starts a comment.
std::map<std::string, std::string> ReadGolden() {
  std::map<std::string, std::string> golden;
  std::ifstream file(GoldenFile());
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, layout, sum;
    if (fields >> name >> layout >> sum) golden[name + " " + layout] = sum;
  }
  return golden;
}

// Levels 1 to 50: 99 rows, every 23 x 19 ms, three colours in short runs, and specials.
constexpr const char* kLevelLine = "1;50;99;2;0;3;0,1,2;0;0;600;2;0;0;20;\n";

class GoldenFramesTest : public GameFixture, public ::testing::WithParamInterface<bool> {
 protected:
  GoldenFramesTest() : golden_(ReadGolden()) {}

  const char* Layout() const { return GetParam() ? "window32" : "full16"; }

  // A first start on the pattern pictures as the program makes it, with a seeded random
  // generator and no sound device, through the loading screen.
  void StartGame(const char* levelLine = kLevelLine) {
    RestartProcess();
    WriteFixturePictures(root);
    s.AppActive = true;
    platform.SetAudioAvailable(false);
    WriteFile("Data\\easy.txt", levelLine);
    WriteFile("Data\\medium.txt", levelLine);
    WriteFile("Data\\hard.txt", levelLine);
    WriteFile("Data\\GameState.txt",
              GetParam() ? "0\n0\nPLAYER\n1\n1\n50\n50\n1\n" : "0\n0\nPLAYER\n1\n1\n50\n50\n0\n");
    game->LoadSettings();
    platform.CreateGameWindow(s.Windowed);
    game->SeedRandom(1);
    game->StartLimiter(29.0f);
    platform.ShowGameWindow();
    game->LoadStartupData();
    game->InitGraphicsAndSound();
    s.FirstInitPending = false;
    Step();  // the loading screen loads the pictures
    ASSERT_FALSE(s.QuitRequested);
    ASSERT_EQ(s.ScreenId, StartScreen);
  }

  void Step(uint32_t ms = 10) {
    platform.AdvanceMs(ms);
    platform.DispatchPending();
    game->FrameTick();
  }
  void Steps(int count, uint32_t ms = 10) {
    for (int i = 0; i < count; ++i) Step(ms);
  }
  void Move(int x, int y) { MoveMouse(x, y); }
  // A frame between pointing and pressing, as the board's hover needs one.
  void ClickAt(int x, int y) {
    Move(x, y);
    Step();
    Press(x, y);
    Release(x, y);
    Step();
  }
  void MoveTo(int button) { Move(CenterX(button), CenterY(button)); }
  void PressButton(int button) { Press(CenterX(button), CenterY(button)); }
  void ClickButton(int button) { ClickAt(CenterX(button), CenterY(button)); }

  // The first cell of a group of three or more that is at rest, or false.
  bool FindGroup(int& row, int& column) {
    for (int r = 13; r >= 1; --r) {
      for (int c = 0; c < kBoardSize; ++c) {
        const int v = s.Cell(r, c);
        if (v < 0 || v > 6 || s.State(r, c) != 0 || s.FallOffset[r][c] != 0 ||
            s.SlideOffset[r][c] != 0) {
          continue;
        }
        if (game->FloodFill(r, c) >= 3) {
          row = r;
          column = c;
          return true;
        }
      }
    }
    return false;
  }
  void ClickCell(int row, int column) { ClickAt(CellCenterX(column), CellCenterY(row)); }

  // Draws one more frame, ms after the last, and compares what the player sees with the
  // stored checksum.
  void Expect(const std::string& name, uint32_t ms = 10) {
    Step(ms);
    uint64_t sum = 14695981039346656037ull;  // FNV-1a over the visible frame
    for (int y = 0; y < kFrameHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x) {
        uint32_t p = platform.VisiblePixel(x, y);
        for (int i = 0; i < 4; ++i) {
          sum = (sum ^ ((p >> (8 * i)) & 0xFF)) * 1099511628211ull;
        }
      }
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(sum));
    const std::string key = name + " " + Layout();
    if (const char* folder = BlessFolder()) {
      WriteFrame(folder, name, hex);
      return;
    }
    auto stored = golden_.find(key);
    if (stored == golden_.end()) {
      ADD_FAILURE() << "no stored checksum for frame " << key << " (" << hex << ")";
    } else {
      EXPECT_EQ(stored->second, hex) << "frame " << key << " changed; look at it with "
                                     << "tools/bless-frames before storing it";
    }
  }

  void WriteFrame(const char* folder, const std::string& name, const char* hex) {
    fs::create_directories(folder);
    const bool bits32 = platform.Primary()->BitsPerPixel() == 32;  // the form may have switched
    std::ofstream(fs::path(folder) / (name + "." + Layout() + ".bmp"), std::ios::binary)
        << MakeBmp(kFrameWidth, kFrameHeight, [&](int x, int y) {
             const uint32_t p = platform.VisiblePixel(x, y);
             if (bits32) return p & 0xFFFFFF;
             return ((p >> 11) & 31) << 19 | ((p >> 5) & 63) << 10 | (p & 31) << 3;
           });
    std::ofstream(fs::path(folder) / "checksums.txt", std::ios::app)
        << name << " " << Layout() << " " << hex << "\n";
  }

  void SetProgress(int mode, int difficulty, const char* level) {
    s.GameMode = mode;
    s.Difficulty = difficulty;
    std::snprintf(s.Players[1].LevelProgress[game->ProgressFieldNumber()], kTextField, "%s", level);
  }
  // Every table full, each entry named after its table and place.
  void FillScoreTables() {
    for (int table = 1; table <= kScoreTableCount; ++table) {
      for (int entry = 1; entry <= kScoreEntries; ++entry) {
        ScoreEntry& e = s.ScoreTables[table].Entries[entry];
        std::snprintf(e.Name, kTextField, "P%dE%d", table, entry);
        std::snprintf(e.DifficultyWord, kTextField, "%s", "Easy");
        std::snprintf(e.Level, kTextField, "%d", entry + 2);
        std::snprintf(e.Score, kTextField, "%d", 10000 - 700 * entry);
      }
    }
  }

  // From the start picture to the main menu with a click.
  void EnterMainMenu() {
    ClickAt(320, 240);
    ASSERT_EQ(s.ScreenId, MainMenu);
    s.StartScreenEndTick = -1;  // as if the start picture's click were long over
    Steps(2);                   // both buffers of the flip chain show the menu
  }

  // Start game on the main menu with no progress: the intro of level 1, then play.
  void PlayFirstLevel(int mode) {
    ClickButton(mode);
    SetProgress(mode, s.Difficulty, "0");
    ClickButton(StartGameButton);
    ASSERT_EQ(s.ScreenId, LevelIntro);
    ASSERT_TRUE(RunUntilScreen(PlayScreen, 200));
  }
  // Whole frame passes until the predicate holds or the limit is reached.
  template <typename Predicate>
  bool StepUntil(Predicate done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) Step();
    return done();
  }
  bool RunUntilScreen(int screen, int maxFrames) {
    return StepUntil([&] { return s.ScreenId == screen; }, maxFrames);
  }

 private:
  std::map<std::string, std::string> golden_;
};

TEST_P(GoldenFramesTest, MainMenuOptionsCreditsAndHelp) {
  StartGame();
  Expect("start-picture");
  EnterMainMenu();
  Move(5, 5);
  Expect("main-menu");
  MoveTo(StartGameButton);
  Expect("main-menu-start-game-lit");
  PressButton(StartGameButton);
  Expect("main-menu-start-game-pressed");
  Release(5, 5);
  ClickButton(2);  // Strategy
  ClickButton(6);  // Hard
  Move(5, 5);
  Expect("main-menu-strategy-and-hard-chosen");
  MoveTo(1);
  Expect("main-menu-action-lit-over-chosen-strategy");

  ClickButton(OptionsButton);
  Move(5, 5);
  Expect("options");
  MoveTo(25);
  Expect("options-credits-lit");
  PressButton(26);
  Expect("options-ok-pressed");
  Release(5, 5);
  MoveTo(27);
  Expect("options-display-form-lit");

  ClickButton(25);
  ASSERT_EQ(s.ScreenId, CreditsScreen);
  Expect("credits-starting");
  Steps(60, 20);
  MoveTo(31);
  Expect("credits-scrolled-ok-lit");
  PressButton(31);
  Expect("credits-ok-pressed");
  Release(CenterX(31), CenterY(31));
  ClickButton(26);
  ASSERT_EQ(s.ScreenId, MainMenu);

  ClickButton(HowToPlayButton);
  ASSERT_EQ(s.ScreenId, HelpScreen);
  MoveTo(14);
  Expect("help-ok-lit");
  PressButton(16);
  Expect("help-down-pressed");
  Release(CenterX(16), CenterY(16));
  for (int i = 0; i < 3; ++i) ClickButton(16);
  Wheel(-1);
  Move(300, 20);
  Expect("help-scrolled");

  // The display button rebuilds the display in the other form.
  ClickButton(14);
  ClickButton(OptionsButton);
  ClickButton(27);
  ASSERT_EQ(s.ScreenId, OptionsScreen);
  ASSERT_EQ(s.Windowed, !GetParam());
  Steps(2);
  Move(5, 5);
  Expect("options-after-switching-the-display-form");
}

TEST_P(GoldenFramesTest, DialogsOverTheDarkenedScreens) {
  StartGame();
  EnterMainMenu();
  PressButton(QuitButton);
  Release(CenterX(QuitButton), CenterY(QuitButton));
  ASSERT_EQ(s.ScreenId, QuitDialog);
  Expect("quit-dialog-over-main-menu");
  MoveTo(YesButton);
  Expect("quit-dialog-yes-lit");
  PressButton(NoButton);
  Expect("quit-dialog-no-pressed");
  Release(CenterX(NoButton), CenterY(NoButton));
  ASSERT_EQ(s.ScreenId, MainMenu);

  ClickButton(ChoosePlayerButton);
  ClickButton(18);  // New player
  ASSERT_EQ(s.ScreenId, NewPlayerDialog);
  Move(5, 5);
  Expect("new-player-dialog-empty-name");
  Type("zoe");
  Steps(3);
  Expect("new-player-dialog-typed-name");
  ClickButton(YesButton);
  ASSERT_EQ(s.ScreenId, ChoosePlayerScreen);
  ClickButton(19);  // Delete player
  ASSERT_EQ(s.ScreenId, RemovePlayerDialog);
  MoveTo(NoButton);
  Expect("remove-player-dialog-over-player-list");
  ClickButton(YesButton);
  ASSERT_EQ(s.ScreenId, ChoosePlayerScreen);
  Move(5, 5);
  Expect("player-list-after-removing-the-first-player");
  ClickButton(17);  // OK

  PlayFirstLevel(kAction);
  ClickAt(CenterX(kFirstBorderButton + 1), CenterY(kFirstBorderButton + 1));
  ASSERT_EQ(s.ScreenId, NewGameDialog);
  Expect("new-game-dialog-over-game");
}

TEST_P(GoldenFramesTest, PlayerListScrolled) {
  StartGame();
  const char* names[] = {"ANNA",  "BORIS", "CLARA", "DMITRI", "ELSA", "FINN",
                         "GRETA", "HUGO",  "IRMA",  "JONAS",  "KAI"};
  for (const char* name : names) game->AddPlayer(name);
  EnterMainMenu();
  ClickButton(ChoosePlayerButton);
  ASSERT_EQ(s.ScreenId, ChoosePlayerScreen);
  MoveTo(18);
  Expect("player-list-new-player-lit");
  PressButton(19);
  Expect("player-list-delete-pressed");
  Release(5, 5);
  for (int i = 0; i < 4; ++i) ClickButton(21);  // Down
  ClickAt(300, 32 * 2 + 100);                   // the third name shown
  MoveTo(20);
  Expect("player-list-scrolled-third-row-chosen-up-lit");
}

TEST_P(GoldenFramesTest, LevelGrids) {
  StartGame();
  EnterMainMenu();
  struct Grid {
    const char* name;
    int mode, difficulty;
    const char* reached;
  };
  const Grid grids[] = {
      {"level-grid-action-easy-reached-12", kAction, 1, "12"},
      {"level-grid-puzzle-easy-reached-5", kPuzzle, 1, "5"},
      {"level-grid-puzzle-normal-reached-9", kPuzzle, 2, "9"},
  };
  for (const Grid& grid : grids) {
    ClickButton(grid.mode);
    ClickButton(3 + grid.difficulty);
    SetProgress(grid.mode, grid.difficulty, grid.reached);
    ClickButton(StartGameButton);
    ASSERT_EQ(s.ScreenId, ChooseLevelScreen) << grid.name;
    Move(50 * 3 + 95, 100);  // the fourth cell
    Expect(std::string(grid.name) + "-fourth-lit");
    Press(50 * 1 + 95, 100);  // the second cell, reached in every grid
    Expect(std::string(grid.name) + "-second-pressed");
    Release(5, 5);
    game->ReturnToMainMenu();
  }
}

TEST_P(GoldenFramesTest, TopScoresOnEachTab) {
  StartGame();
  FillScoreTables();
  EnterMainMenu();
  ClickButton(OptionsButton);
  ClickButton(24);
  ASSERT_EQ(s.ScreenId, TopScoresScreen);
  Move(5, 5);
  Expect("top-scores-action-tab");
  ClickAt(300, 70);
  Move(5, 5);
  Expect("top-scores-strategy-tab");
  ClickAt(480, 70);
  Move(150, 70);
  Expect("top-scores-puzzle-tab-action-lit");
  MoveTo(28);
  Expect("top-scores-back-lit");
  PressButton(28);
  Expect("top-scores-back-pressed");
}

TEST_P(GoldenFramesTest, ResultsWithAndWithoutAnEleventhRow) {
  StartGame();
  FillScoreTables();
  std::snprintf(s.CurrentPlayerName, kTextField, "%s", "PLAYER");
  struct Result {
    const char* name;
    int mode;
    int panel;
    int score;
  };
  const Result results[] = {
      {"game-over-results-action-entered", kAction, GameOverPanel, 7000},
      {"game-over-results-strategy-eleventh-row", kStrategy, GameOverPanel, 120},
      {"game-complete-results-puzzle-entered", kPuzzle, GameCompletePanel, 9500},
      {"game-complete-results-action-eleventh-row", kAction, GameCompletePanel, 55},
  };
  for (const Result& result : results) {
    s.GameMode = result.mode;
    s.Score = result.score;
    s.CurrentLevel = 7;
    game->ReturnToMainMenu();
    game->PushScreen(PlayScreen);
    game->ReplaceScreen(result.panel);
    s.ResultJustEntered = true;
    const int screen = result.panel == GameOverPanel ? GameOverScreen : GameCompleteScreen;
    ASSERT_TRUE(RunUntilScreen(screen, 400)) << result.name;
    Move(5, 5);
    Expect(result.name);
  }
  MoveTo(MainMenuButton);
  Expect("game-complete-results-main-menu-lit");
  PressButton(PlayAgainButton);
  Expect("game-complete-results-play-again-pressed");
}

TEST_P(GoldenFramesTest, ActionGameFromIntroToPause) {
  StartGame();
  EnterMainMenu();
  ClickButton(1);  // Action
  SetProgress(kAction, 1, "0");
  ClickButton(StartGameButton);
  ASSERT_EQ(s.ScreenId, LevelIntro);
  Steps(25);  // the board rises 15 pixels a frame
  Expect("action-level-intro-board-arriving");
  ASSERT_TRUE(RunUntilScreen(PlayScreen, 200));
  int row = 0, column = 0;
  ASSERT_TRUE(FindGroup(row, column));
  Move(CellCenterX(column), CellCenterY(row));
  Steps(4);
  Expect("action-play-group-lit-waiting-row-and-shade");

  // Three clicks that remove nothing bring the first-move hint.
  for (int i = 0; i < 3; ++i) ClickAt(CellCenterX(0), CellCenterY(2));
  Move(5, 240);
  Expect("action-play-first-move-hint");

  MoveTo(kFirstBorderButton);
  Expect("action-play-pause-lit");
  PressButton(kFirstBorderButton + 2);
  Expect("action-play-quit-pressed");
  Release(5, 240);

  // A column reaching the second row brings the warning bubble.
  SetBoard({".............1", ".............2", ".............1", ".............2",
            ".............1", ".............2", ".............1", ".............2",
            ".............1", ".............2", ".............1", ".............2"});
  Steps(2);
  Expect("action-play-tall-column-warning");

  // Stones, colour removers, an area bomb and the plain specials.
  SetBoard({"........0#1A2B", "........*C3x4y", ".......0011220", ".......0112233"});
  Steps(2);
  Expect("action-play-specials");

  // A group that reaches the best rank announces it.
  SetBoard({"..........3113", "...........222", "...........111"});
  int best = 1;
  while (game->RankFromScore(best) != 1) best *= 2;
  for (int step = best / 2; step >= 1; step /= 2) {
    if (game->RankFromScore(best - step) == 1) best -= step;
  }
  s.Score = best - 9;
  ClickCell(13, 13);
  ASSERT_TRUE(s.RankShowing);
  Move(5, 240);
  Steps(3);
  Expect("action-rank-announcement");
  const int okX = (kRankOkButton.left + kRankOkButton.right) / 2;
  const int okY = (kRankOkButton.top + kRankOkButton.bottom) / 2;
  Move(okX, okY);
  Expect("action-rank-announcement-ok-lit");
  ClickAt(okX, okY);
  ASSERT_EQ(s.ScreenId, PlayScreen);

  // Ten or more pieces at once: the points rise over the board.
  SetBoard({"....0000000011", "....0000000022"});
  ClickCell(13, 4);
  Steps(3);
  Expect("action-play-bonus-number-rising");

  // A group that empties the board: the clear bonus flies.
  SetBoard({"...........111"});
  ClickCell(13, 13);
  ASSERT_TRUE(StepUntil([&] { return s.BonusFlying; }, 60));
  Steps(8, 20);
  Expect("action-play-clear-bonus-flying", 20);  // drawn in the frames where its clock steps

  Key('P');
  ASSERT_EQ(s.ScreenId, PauseScreen);
  Move(5, 240);
  Steps(3, 101);
  Expect("pause-third-frame");
  ClickAt(CellCenterX(6), CellCenterY(6));  // a click anywhere resumes
  ASSERT_EQ(s.ScreenId, PlayScreen);
  Expect("action-play-resumed-by-a-click-on-the-pause");

  // The last row arrives: the board slides away and the level-complete picture shows.
  s.RowsLeft = 1;
  ASSERT_TRUE(RunUntilScreen(LevelUpPanel, 3000));
  Steps(8);
  Expect("level-complete-board-sliding");
  ASSERT_TRUE(StepUntil([&] { return s.BoardDropOffset >= 450; }, 200));
  Steps(2);
  Expect("level-complete-picture");
  ASSERT_TRUE(RunUntilScreen(LevelIntro, 300));
  Steps(25);
  Expect("action-level-two-intro-on-its-own-background");
}

TEST_P(GoldenFramesTest, IdleHintOnTheFirstLevel) {
  StartGame("1;50;99;2;0;3;0,1,2;0;0;9000;2;0;0;0;\n");  // a row every 6.6 s
  EnterMainMenu();
  PlayFirstLevel(kAction);
  Move(5, 240);
  ASSERT_TRUE(StepUntil([&] { return s.HintIdle; }, 1100)) << "ten seconds without a point";
  Expect("action-play-idle-hint");
}

TEST_P(GoldenFramesTest, GameOverBouncesAndNoMovesPanel) {
  StartGame();
  EnterMainMenu();
  PlayFirstLevel(kAction);
  ASSERT_TRUE(StepUntil([&] { return s.GameOverPending; }, 20000));
  Steps(5);
  Expect("game-over-bounces");
  ASSERT_TRUE(RunUntilScreen(GameOverPanel, 2000));
  Expect("game-over-panel");

  game->ReturnToMainMenu();
  ClickButton(3);  // Puzzle
  ClickButton(5);  // Normal
  WriteFile("Data\\1_2.txt", "1 2 1 2 2 2 3\n");
  SetProgress(kPuzzle, 2, "0");
  ClickButton(StartGameButton);
  Steps(24);
  Expect("puzzle-level-intro");
  ASSERT_TRUE(RunUntilScreen(PlayScreen, 100));
  int row = 0, column = 0;
  ASSERT_TRUE(StepUntil([&] { return FindGroup(row, column) && row == 13; }, 100));  // settled
  Move(CellCenterX(column), CellCenterY(row));
  Steps(3);
  Expect("puzzle-play-group-lit");
  ClickCell(row, column);  // the three 2s; what is left has no group
  ASSERT_TRUE(RunUntilScreen(NoMovesPanel, 300));
  Steps(3);
  Expect("puzzle-no-moves-panel");
}

INSTANTIATE_TEST_SUITE_P(Layouts, GoldenFramesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& layout) {
                           return layout.param ? "Window32" : "FullScreen16";
                         });

}  // namespace
}  // namespace quellmar
