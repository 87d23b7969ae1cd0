// Every way into and out of the screens that have more than one, as the player takes them:
// a game started from the main menu or from the level grid, the end panels and the results
// after either, the pause by each of its ways in and out, the two questions of the border
// from every game screen, the name entry and the player questions. After each route the
// current screen and the whole screen history are checked: where a way back leads depends
// on how the screen was reached.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "rules/PuzzleLevels.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

class ScreenRoutesTest : public GameFixture {
 protected:
  ScreenRoutesTest() {
    LoadLevels("1;50;9;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
    game->LoadRoster();  // no file: one player "PLAYER"
    game->LoadScoreTables();
    // A Puzzle layout with no group in it, for every level of the easy difficulty.
    for (int level = 1; level <= kLastPuzzleLevel[1]; ++level) {
      const std::string file = "Data\\" + std::to_string(level) + "_1.txt";
      WriteFile(file.c_str(), "1 2 1 2\n");
    }
  }

  void ClickAt(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  void ClickButton(int button) { ClickAt(CenterX(button), CenterY(button)); }
  void ClickBorder(int k) { ClickButton(kFirstBorderButton + k); }
  void SetProgress(const char* text) {
    std::snprintf(s.Players[1].LevelProgress[game->ProgressFieldNumber()], kTextField, "%s", text);
  }
  std::vector<int> Stack() const {
    std::vector<int> entries;
    for (int i = 1; i <= s.StackTop; ++i) entries.push_back(s.ScreenStack[i]);
    return entries;
  }

 public:
  // The ways a game starts, each ending in play: the main menu's Start game with nothing
  // reached, or a cell of the level grid that Start game opens once levels are reached.
  void StartFromMenu(int mode) {
    game->ReturnToMainMenu();
    s.GameMode = mode;
    SetProgress("0");
    ClickButton(StartGameButton);
    ASSERT_EQ(s.ScreenId, LevelIntro);
    ASSERT_TRUE(RunUntil([&] { return s.ScreenId == PlayScreen; }, 200));
  }
  void StartFromGrid(int mode) {
    game->ReturnToMainMenu();
    s.GameMode = mode;
    SetProgress("9");
    ClickButton(StartGameButton);
    ASSERT_EQ(s.ScreenId, ChooseLevelScreen);
    // A reached cell, found where the grid lights one under the pointer on a line down
    // through its reached columns.
    constexpr int kColumnX = 333;
    int y = 0;
    for (; y < kFrameHeight && !AnyCellLit(); ++y) {
      MoveMouse(kColumnX, y);
      RunFrame();
    }
    ASSERT_TRUE(AnyCellLit()) << "no reached cell down the grid at x " << kColumnX;
    ClickAt(kColumnX, y - 1);
    ASSERT_EQ(s.ScreenId, LevelIntro);
    ASSERT_TRUE(RunUntil([&] { return s.ScreenId == PlayScreen; }, 200));
  }

 protected:
  bool AnyCellLit() const {
    for (bool lit : s.Lit.LevelCells) {
      if (lit) return true;
    }
    return false;
  }

  // The game screens a border question can be opened from, reached from play.
  void Reach(int screen) {
    switch (screen) {
      case PlayScreen: break;
      case PauseScreen: ClickBorder(0); break;
      case LevelIntro: Key(plat::VK_F12); break;  // the restart key
      case LevelUpPanel: game->CompleteLevel(); break;
      case GameOverPanel:
        s.GameOverStage = 39;  // the last bounce done
        game->StepGameOver();
        break;
      case NoMovesPanel: ASSERT_TRUE(RunUntil([&] { return s.ScreenId == NoMovesPanel; }, 200));
    }
    ASSERT_EQ(s.ScreenId, screen);
  }
};

using StartWay = void (ScreenRoutesTest::*)(int);
struct Start {
  const char* name;
  StartWay way;
  std::vector<int> below;  // the history below the game
};
const Start kStarts[] = {
    {"from the menu", &ScreenRoutesTest::StartFromMenu, {MainMenu}},
    {"from the grid", &ScreenRoutesTest::StartFromGrid, {MainMenu, ChooseLevelScreen}}};

std::vector<int> With(std::vector<int> entries, std::initializer_list<int> more) {
  entries.insert(entries.end(), more);
  return entries;
}

std::string Describe(const std::vector<int>& entries) {
  std::string text;
  for (int e : entries) text += std::to_string(e) + " ";
  return text;
}

// Each border question from each game screen: No goes back to play where play is in the
// history (the pause is gone), else to the screen it was opened on; Yes on New game leaves a
// one-entry main menu.
TEST_F(ScreenRoutesTest, TheBorderQuestionsFromEveryGameScreenReturnWhereTheHistorySays) {
  struct Origin {
    int screen;
    int mode;
    int afterNo;
    int top;  // the history's entry above those below the game, after No
  };
  const Origin origins[] = {
      {PlayScreen, kAction, PlayScreen, PlayScreen},
      {PauseScreen, kAction, PlayScreen, PlayScreen},
      {LevelIntro, kAction, LevelIntro, LevelIntro},
      {LevelUpPanel, kAction, LevelUpPanel, LevelUpPanel},
      {GameOverPanel, kAction, GameOverPanel, GameOverPanel},
      {NoMovesPanel, kPuzzle, NoMovesPanel, NoMovesPanel},
  };
  const struct {
    int border;
    int dialog;
  } questions[] = {{1, NewGameDialog}, {2, QuitDialog}};
  for (const Start& start : kStarts) {
    for (const Origin& o : origins) {
      for (const auto& q : questions) {
        const std::string route = std::string(start.name) + ", screen " + std::to_string(o.screen) +
                                  ", dialog " + std::to_string(q.dialog);
        SCOPED_TRACE(route);
        (this->*start.way)(o.mode);
        Reach(o.screen);
        const std::vector<int> before = Stack();
        ClickBorder(q.border);
        ASSERT_EQ(s.ScreenId, q.dialog);
        EXPECT_EQ(Stack(), With(before, {q.dialog})) << Describe(Stack());
        ClickButton(NoButton);
        EXPECT_EQ(s.ScreenId, o.afterNo);
        EXPECT_EQ(Stack(), With(start.below, {o.top})) << Describe(Stack());
      }
      // Yes on New game abandons the game from wherever it was asked.
      (this->*start.way)(o.mode);
      Reach(o.screen);
      ClickBorder(1);
      ClickButton(YesButton);
      EXPECT_EQ(s.ScreenId, MainMenu) << start.name << ", screen " << o.screen;
      EXPECT_EQ(Stack(), std::vector<int>{MainMenu}) << start.name << ", screen " << o.screen;
    }
  }
}

// During the rank announcement the border buttons and the pause key do nothing; only its OK
// goes back to play, leaving the history as it was.
TEST_F(ScreenRoutesTest, DuringTheRankAnnouncementOnlyItsOkLeadsOn) {
  const std::function<void()> tries[] = {[&] { ClickBorder(0); }, [&] { ClickBorder(1); },
                                         [&] { ClickBorder(2); }, [&] { Key('P'); },
                                         [&] { Key(plat::VK_F1); }};
  for (const Start& start : kStarts) {
    (this->*start.way)(kAction);
    s.Score = 1000000;
    s.CurrentRank = game->UpdateRank();
    ASSERT_TRUE(s.RankShowing);
    ASSERT_EQ(s.ScreenId, LevelUpPanel);
    const std::vector<int> history = With(start.below, {PlayScreen});
    EXPECT_EQ(Stack(), history) << start.name;
    for (size_t i = 0; i < std::size(tries); ++i) {
      tries[i]();
      EXPECT_EQ(s.ScreenId, LevelUpPanel) << start.name << ", try " << i;
      EXPECT_TRUE(s.RankShowing) << start.name << ", try " << i;
      EXPECT_EQ(Stack(), history) << start.name << ", try " << i;
    }
    const plat::Rect& ok = kRankOkButton;
    ClickAt((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
    EXPECT_EQ(s.ScreenId, PlayScreen) << start.name;
    EXPECT_FALSE(s.RankShowing) << start.name;
    EXPECT_EQ(Stack(), history) << start.name;
  }
}

// The pause by each way in and each way out, over a game started either way: back to play
// on the same history.
TEST_F(ScreenRoutesTest, ThePauseByEveryWayInAndOutReturnsToTheSameGame) {
  const std::pair<const char*, std::function<void()>> ins[] = {
      {"the Pause button", [&] { ClickBorder(0); }},
      {"P", [&] { Key('P'); }},
      {"F1", [&] { Key(plat::VK_F1); }},
      {"leaving the foreground", [&] {
         platform.Post(plat::WM_ACTIVATEAPP, 0, 0);
         platform.DispatchPending();
         platform.Post(plat::WM_ACTIVATEAPP, 1, 0);
         platform.DispatchPending();
       }}};
  const std::pair<const char*, std::function<void()>> outs[] = {
      {"the Pause button", [&] { ClickBorder(0); }},
      {"a click on the board", [&] { ClickAt(400, 240); }},
      {"P", [&] { Key('P'); }},
      {"F1", [&] { Key(plat::VK_F1); }}};
  for (const Start& start : kStarts) {
    (this->*start.way)(kAction);
    const std::vector<int> history = Stack();
    for (const auto& in : ins) {
      for (const auto& out : outs) {
        SCOPED_TRACE(std::string(start.name) + ", in by " + in.first + ", out by " + out.first);
        in.second();
        ASSERT_EQ(s.ScreenId, PauseScreen);
        EXPECT_EQ(Stack(), With(history, {PauseScreen}));
        out.second();
        EXPECT_EQ(s.ScreenId, PlayScreen);
        EXPECT_EQ(Stack(), history);
      }
    }
  }
}

// Each start of a level leads through the intro to play, on the history its way gives.
TEST_F(ScreenRoutesTest, EveryWayIntoALevelLeadsToPlayOnItsOwnHistory) {
  for (const Start& start : kStarts) {
    SCOPED_TRACE(start.name);
    (this->*start.way)(kAction);
    const int level = s.CurrentLevel;
    const std::vector<int> inPlay = With(start.below, {PlayScreen});
    EXPECT_EQ(Stack(), inPlay);

    Key(plat::VK_F12);  // restart
    EXPECT_EQ(s.ScreenId, LevelIntro);
    EXPECT_EQ(Stack(), With(start.below, {LevelIntro}));
    ASSERT_TRUE(RunUntil([&] { return s.ScreenId == PlayScreen; }, 200));
    EXPECT_EQ(s.CurrentLevel, level);
    EXPECT_EQ(Stack(), inPlay);

    game->CompleteLevel();  // the level won: the next one follows
    ASSERT_TRUE(RunUntil([&] { return s.ScreenId == LevelIntro; }, 400));
    EXPECT_EQ(s.CurrentLevel, level + 1);
    EXPECT_EQ(Stack(), With(start.below, {LevelIntro}));
    ASSERT_TRUE(RunUntil([&] { return s.ScreenId == PlayScreen; }, 200));
    EXPECT_EQ(Stack(), inPlay);
  }
}

// The results after each end of a game started either way: Main menu leaves a one-entry
// menu, Play again restarts the same level on the game's own history.
TEST_F(ScreenRoutesTest, TheResultsOfEveryEndLeadToTheMenuOrTheSameLevelAgain) {
  struct End {
    const char* name;
    int mode;
    int panel;
    int results;
  } ends[] = {{"lost", kAction, GameOverPanel, GameOverScreen},
              {"stuck", kPuzzle, NoMovesPanel, GameOverScreen},
              {"completed", kAction, GameCompletePanel, GameCompleteScreen}};
  for (const Start& start : kStarts) {
    for (const End& end : ends) {
      for (const int out : {MainMenuButton, PlayAgainButton}) {
        SCOPED_TRACE(std::string(start.name) + ", " + end.name + ", button " + std::to_string(out));
        (this->*start.way)(end.mode);
        if (end.panel == GameCompletePanel) {
          s.CurrentLevel = 50;
          game->CompleteLevel();
        } else {
          Reach(end.panel);
        }
        ASSERT_EQ(s.ScreenId, end.panel);
        const int level = s.CurrentLevel;
        ASSERT_TRUE(RunUntil([&] { return s.ScreenId == end.results; }, 400));
        EXPECT_EQ(Stack(), With(start.below, {end.results}));
        ClickButton(out);
        if (out == MainMenuButton) {
          EXPECT_EQ(s.ScreenId, MainMenu);
          EXPECT_EQ(Stack(), std::vector<int>{MainMenu});
          continue;
        }
        EXPECT_EQ(s.ScreenId, LevelIntro);
        EXPECT_EQ(s.CurrentLevel, level);
        EXPECT_EQ(s.Score, 0);
        EXPECT_EQ(Stack(), With(start.below, {LevelIntro}));
      }
    }
  }
}

// The level grid: a cell starts its level above the grid, Backspace goes back to a
// one-entry menu.
TEST_F(ScreenRoutesTest, TheLevelGridLeadsIntoALevelOrBackToTheMenu) {
  StartFromGrid(kAction);
  EXPECT_EQ(Stack(), (std::vector<int>{MainMenu, ChooseLevelScreen, PlayScreen}));
  game->ReturnToMainMenu();
  ClickButton(StartGameButton);
  ASSERT_EQ(s.ScreenId, ChooseLevelScreen);
  Key(plat::VK_BACK);
  EXPECT_EQ(s.ScreenId, MainMenu);
  EXPECT_EQ(Stack(), std::vector<int>{MainMenu});
}

// The player list's questions: the name entry closes by Yes (with a name), Enter (with a
// name) or No, the removal by Yes or No; each goes back to the list above the menu.
TEST_F(ScreenRoutesTest, ThePlayerQuestionsCloseBackToTheList) {
  const struct {
    const char* name;
    int opener;
    const char* typed;
    std::function<void()> close;
    int added;  // players, by closing
  } routes[] = {
      {"new player, Yes", NewPlayerButton, "ANN", [&] { ClickButton(YesButton); }, 1},
      {"new player, Enter", NewPlayerButton, "BOB", [&] { Key(plat::VK_RETURN); }, 1},
      {"new player, No", NewPlayerButton, "CAT", [&] { ClickButton(NoButton); }, 0},
      {"remove player, Yes", DeletePlayerButton, "", [&] { ClickButton(YesButton); }, -1},
      {"remove player, No", DeletePlayerButton, "", [&] { ClickButton(NoButton); }, 0},
  };
  for (const auto& r : routes) {
    game->ReturnToMainMenu();
    const int players = s.PlayerCount;
    ClickButton(ChoosePlayerButton);
    ASSERT_EQ(s.ScreenId, ChoosePlayerScreen) << r.name;
    ClickButton(r.opener);
    ASSERT_EQ(Stack(), (std::vector<int>{
                           MainMenu, ChoosePlayerScreen,
                           r.opener == NewPlayerButton ? NewPlayerDialog : RemovePlayerDialog}))
        << r.name;
    std::snprintf(s.NewPlayerName, sizeof s.NewPlayerName, "%s", r.typed);  // as typed
    r.close();
    EXPECT_EQ(s.ScreenId, ChoosePlayerScreen) << r.name;
    EXPECT_EQ(Stack(), (std::vector<int>{MainMenu, ChoosePlayerScreen})) << r.name;
    EXPECT_EQ(s.PlayerCount, players + r.added) << r.name;
  }
}

}  // namespace
}  // namespace quellmar
