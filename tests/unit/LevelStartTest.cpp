/*
 * Checks what starting a level sets up, and what surrounds it: the choice of background and music
 * without repeats, the intro that raises the board, the restart and pause keys, and the idle hint
 * timer. Tests either call the level start directly and inspect the shared game state, or drive
 * frames, keys and timers through the fake platform. Music is judged from the platform's log of
 * sound calls and from which files are playing.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

class LevelStartTest : public GameFixture {
 protected:
  // Levels 1 to 50 share one set of parameters, so any difference between them in these tests
  // comes from the level number or the mode. The 20 is the row count, colours are 0 to 3, and
  // there are 3 moves per row.
  LevelStartTest() { LoadLevels("1;50;20;3;0;4;0,1,2,3;0;0;5000;3;0;0;0;\n"); }
};

TEST_F(LevelStartTest, StartLevelSetsUpTheRowsTheClockAndTheHints) {
  struct Case {
    int mode, level;
    int budget;
    bool hints;
  } cases[] = {{kAction, 1, 30, true}, {kStrategy, 1, 5, true}, {kAction, 2, 30, false}};
  for (const Case& c : cases) {
    s.GameMode = c.mode;
    s.CurrentLevel = c.level;
    // These values stand for leftovers of an earlier level, so the checks below fail if the start
    // does not reset them. Only the missed clicks may survive, and only where the first-level
    // hints are not armed.
    s.MissClicks = 9;
    s.GameOverPending = true;
    s.FastDrop = true;
    s.DropStage = 5;
    game->StartLevel();
    EXPECT_EQ(s.RowsLeft, 20);
    EXPECT_EQ(s.TickBudget, c.budget);
    // 5000 x 160 / 5000 = 160 in action mode; strategy mode has no running clock, so its interval
    // is 0.
    EXPECT_EQ(s.TickInterval, c.mode == kStrategy ? 0 : 160);
    EXPECT_EQ(s.MovesPerRowHundredths, 300);
    EXPECT_EQ(s.DropStage, 1);
    EXPECT_EQ(s.StageCountdown, 0);
    EXPECT_EQ(s.StageStep, 1);
    EXPECT_FALSE(s.FastDrop);
    EXPECT_FALSE(s.GameOverPending);
    EXPECT_EQ(s.BoardDropOffset, 450);
    EXPECT_EQ(s.DropSettle, -1);
    EXPECT_TRUE(s.WarningArmed);
    EXPECT_TRUE(s.ClearBonusArmed);
    EXPECT_EQ(s.HintFirstMove, c.hints);
    EXPECT_EQ(s.HintTallColumn, c.hints);
    EXPECT_EQ(s.MissClicks, c.hints ? 0 : 9);
    EXPECT_EQ(s.SpecialChance, 0.0);
    // The waiting row's fourteen cells are at indexes 1 to 14, and each must hold one of the
    // level's colours 0 to 3.
    for (int i = 1; i <= 14; ++i) {
      EXPECT_GE(s.WaitingRow[i], 0);
      EXPECT_LE(s.WaitingRow[i], 3);
    }
  }
}

TEST_F(LevelStartTest, BackgroundsNeverRepeatWithinACycle) {
  s.BackgroundCount = 3;
  s.GameMode = kAction;
  for (int cycle = 0; cycle < 20; ++cycle) {
    std::set<int> seen;
    // Three starts use up the three backgrounds, so the set reaches size 3 only if all picks
    // differ. The history carries over from cycle to cycle, which tests the start over as well.
    for (int level = 0; level < 3; ++level) {
      game->StartLevel();
      EXPECT_GE(s.CurrentBackground, 1);
      EXPECT_LE(s.CurrentBackground, 3);
      seen.insert(s.CurrentBackground);
    }
    EXPECT_EQ(seen.size(), 3u) << "cycle " << cycle;
  }
}

TEST_F(LevelStartTest, NoRepeatChoiceUsesEveryNumberOnceThenStartsOver) {
  int history[kHistorySize] = {};
  for (int count : {1, 2, 7, 300}) {
    // 0 marks a free history entry, which works because picks start at 1. Entries left from the
    // previous count would block numbers in this one.
    for (int& h : history) h = 0;
    for (int cycle = 0; cycle < 3; ++cycle) {
      std::set<int> seen;
      // The history can hold only kHistorySize picks, so with a larger count no more than that
      // many are sure to differ.
      int used = count < kHistorySize ? count : kHistorySize;
      for (int i = 0; i < used; ++i) {
        int pick = game->ChooseWithoutRepeat(count, history);
        EXPECT_GE(pick, 1);
        EXPECT_LE(pick, count);
        seen.insert(pick);
      }
      EXPECT_EQ(static_cast<int>(seen.size()), used) << "count " << count;
    }
  }
}

TEST_F(LevelStartTest, MusicChangesOnTheFirstLevelAndThenEveryThirdLevel) {
  s.MusicTrackCount = 4;
  s.GameMode = kAction;
  // The menu piece and level track 1 are one file; with track 1 already used this cycle the
  // three loads below pick 2, 3 and 4, so the menu file tells only of the menu slot.
  s.RandomMusicHistory[0] = 1;
  std::vector<int> loads;
  for (int level = 0; level < 7; ++level) {
    // The log keeps growing, so its length is noted before each start to count only the calls that
    // start makes.
    size_t before = platform.SoundCalls().size();
    game->StartLevel();
    int opened = 0;
    for (size_t i = before; i < platform.SoundCalls().size(); ++i) {
      const plat::SoundCall& call = platform.SoundCalls()[i];
      // A newly loaded piece gets the music volume.
      if (call.op == plat::SoundOp::SetVolume && call.path.rfind("Sound\\music", 0) == 0) {
        ++opened;
      }
    }
    loads.push_back(opened);
  }
  EXPECT_EQ(loads, (std::vector<int>{1, 0, 0, 1, 0, 0, 1}));
  // If the level's piece were track 1, it would be the same file as the menu music and the two
  // checks below would contradict each other.
  ASSERT_NE(s.CurrentMusicTrack, 1);
  char levelTrack[32];
  std::snprintf(levelTrack, sizeof levelTrack, "Sound\\music%d.wav", s.CurrentMusicTrack);
  EXPECT_TRUE(platform.IsPlaying("Sound\\music1.wav")) << "the menu music plays until play begins";
  EXPECT_FALSE(platform.IsPlaying(levelTrack)) << "the level's piece waits for the intro's end";
}

TEST_F(LevelStartTest, NoBackgroundsOrMusicFilesChangeNothing) {
  s.BackgroundCount = 0;
  s.MusicTrackCount = 0;
  s.CurrentBackground = 0;
  // Four starts reach both the first and the fourth level, the points where the music would
  // change, with no track to choose from.
  for (int i = 0; i < 4; ++i) game->StartLevel();
  EXPECT_EQ(s.CurrentBackground, 0);
}

TEST_F(LevelStartTest, RestartKeyWorksOnlyDuringPlay) {
  StartPlaying(kAction, 4);
  s.Score = 777;
  Key(plat::VK_F12);
  EXPECT_EQ(s.ScreenId, LevelIntro);
  EXPECT_EQ(s.Score, 0);
  EXPECT_EQ(s.CurrentLevel, 4);
  EXPECT_EQ(s.BoardDropOffset, 450);
  // The same key on another screen must leave both the screen and the score as they are.
  s.ScreenId = LevelUpPanel;
  s.Score = 5;
  Key(plat::VK_F12);
  EXPECT_EQ(s.ScreenId, LevelUpPanel);
  EXPECT_EQ(s.Score, 5);
}

TEST_F(LevelStartTest, EscapePausesTheGameAndMinimisesTheWindow) {
  StartPlaying(kAction);
  Key(plat::VK_ESCAPE);
  EXPECT_EQ(s.ScreenId, PauseScreen);
  EXPECT_FALSE(s.AppActive);
  EXPECT_EQ(platform.MinimizeCount(), 1);
  EXPECT_FALSE(platform.IsPlaying("Sound\\music2.wav"));
  EXPECT_FALSE(platform.IsPlaying("Sound\\music1.wav"));
}

TEST_F(LevelStartTest, TheIntroRaisesTheBoardInThirtyFramesThenPlayAndMusicBegin) {
  s.GameMode = kAction;
  game->PushScreen(LevelIntro);
  game->StartGame(1);
  // The board starts 450 pixels down and takes 30 frames to reach 0, an average of 15 a frame. The
  // switch to play comes one frame later, when the offset becomes -1.
  RunFrames(30);
  EXPECT_EQ(s.BoardDropOffset, 0);
  EXPECT_EQ(s.ScreenId, LevelIntro);
  RunFrame();
  EXPECT_EQ(s.ScreenId, PlayScreen);
  EXPECT_EQ(s.ScreenStack[s.StackTop], PlayScreen);
  EXPECT_EQ(s.BoardDropOffset, -1);
  EXPECT_TRUE(platform.IsPlaying("Sound\\music2.wav"));
  EXPECT_FALSE(platform.IsPlaying("Sound\\music1.wav"));
  EXPECT_TRUE(platform.TimerActive(5));
}

TEST_F(LevelStartTest, IdleHintTimerActsOnlyOnLevelOne) {
  StartPlaying(kAction, 1);
  // One millisecond past the ten seconds of the idle timer. On level 1 the timer arms the hint and
  // stops itself.
  platform.AdvanceMs(10001);
  platform.DispatchPending();
  EXPECT_TRUE(s.HintIdle);
  EXPECT_FALSE(platform.TimerActive(5));
  // The hint is still set from level 1 here, so the check below also needs the new start to clear
  // it.
  StartPlaying(kAction, 2);
  platform.AdvanceMs(10001);
  platform.DispatchPending();
  EXPECT_FALSE(s.HintIdle);
  EXPECT_TRUE(platform.TimerActive(5)) << "it keeps firing without effect";
}

}  // namespace
}  // namespace quellmar
