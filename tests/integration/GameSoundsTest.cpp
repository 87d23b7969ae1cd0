// Each event of play sounds its own effect, named by its file, and no other effect.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/SoundFiles.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

// Plays short scenes on a prepared board and checks the recorded sound calls. A scene sets the
// board and the state fields directly, then a click or one frame triggers the event. The checks
// read play counts, repeat values or whether a music is playing, so the order matters: state
// first, then the action, then the check.
class GameSoundsTest : public GameFixture {
 protected:
  GameSoundsTest() { LoadLevels("1;50;9;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n"); }

  // The effects (every slot after the two musics) that played at least once.
  std::vector<std::string> PlayedEffects() const {
    // Collected in slot order, not in the order of playing, so an expected list must follow the
    // slots too. Empty slots are skipped, and an effect played twice appears once.
    std::vector<std::string> played;
    for (int id = ClickSound; id < kSoundSlots; ++id) {
      if (kSoundFiles[id] != nullptr && PlayCount(kSoundFiles[id]) > 0)
        played.push_back(kSoundFiles[id]);
    }
    return played;
  }
};

TEST_F(GameSoundsTest, EveryEventPlaysItsOwnEffect) {
  struct Case {
    const char* event;
    std::function<void()> act;
    std::vector<std::string> effects;  // in the order of their slots
  } cases[] = {
      {"a group removed",
       [&] {
         // A lone row lands at the bottom, row 13. Eleven dots leave columns 0 to 10 empty, so the
         // three pieces are in columns 11 to 13 and the click hits the first.
         SetBoard({"...........000"});
         Click(CellCenterX(11), CellCenterY(13));
       },
       {"Sound\\sharik.wav"}},
      {"a group of ten removed",
       [&] {
         SetBoard({"....0000000000"});
         Click(CellCenterX(4), CellCenterY(13));
       },
       {"Sound\\sharik.wav", "Sound\\Score.wav"}},
      {"a colour remover fired",
       [&] {
         SetBoard({"............A0"});
         Click(CellCenterX(12), CellCenterY(13));
       },
       {"Sound\\smash.wav"}},
      {"an area bomb fired",
       [&] {
         SetBoard({"............*1"});
         Click(CellCenterX(12), CellCenterY(13));
       },
       {"Sound\\smash.wav"}},
      {"a plain special fired",
       [&] {
         SetBoard({"............x1"});
         Click(CellCenterX(12), CellCenterY(13));
       },
       {"Sound\\bomb.wav"}},
      {"the board cleared",
       [&] {
         SetBoard({});
         s.ClearBonusArmed = true;
         RunFrame();
       },
       {"Sound\\Rank.wav", "Sound\\SuperBonus.wav"}},
      {"a column reaching the top",
       [&] {
         // Thirteen rows fill the last of the rows, 13 up to 1, in column 0; alternating colours
         // keep neighbours from forming a group.
         SetBoard({"0", "1", "0", "1", "0", "1", "0", "1", "0", "1", "0", "1", "0"});
         s.WarningArmed = true;
         RunFrame();
       },
       {"Sound\\Arcade.wav"}},
      {"a row dropped",
       [&] {
         SetBoard({"..........0123"});
         // With the stage at 8 and both timers at zero, the single frame below is enough to drop
         // the row.
         s.DropStage = 8;
         s.StageCountdown = 0;
         s.TickInterval = 0;
         RunFrame();
       },
       {"Sound\\pop.wav"}},
  };
  for (const Case& c : cases) {
    // The cases share one game, so score, rank and bonus left by the case before are reset here.
    // The sound calls are cleared last, so that entering the screen does not count as part of the
    // event.
    EnterPlayScreen();
    s.GameMode = kAction;
    s.RowsLeft = 5;
    s.Score = 0;
    s.RankShowing = false;
    s.ClearBonusArmed = false;
    s.BonusFlying = false;
    platform.ClearSoundCalls();
    c.act();
    EXPECT_EQ(PlayedEffects(), c.effects) << c.event;
  }
}

TEST_F(GameSoundsTest, ClearingTheBoardEarnsFiveThousand) {
  EnterPlayScreen();
  s.RowsLeft = 5;
  // A score other than zero shows that the bonus is added to it: 40 + 5000 = 5040.
  s.Score = 40;
  s.ClearBonusArmed = true;
  RunFrame();
  EXPECT_EQ(s.Score, 5040);
  EXPECT_TRUE(s.BonusFlying);
}

// Both musics loop for as long as they play; the effects of play never do.
TEST_F(GameSoundsTest, TheMusicsLoopAndTheEffectsOfPlayDoNot) {
  auto lastRepeat = [&](const char* path) {
    // The latest setting wins. -1 means the repeat was never set, which matches neither 1 (loop)
    // nor 0 (play once).
    float repeat = -1.0f;
    for (const plat::SoundCall& call : platform.SoundCalls()) {
      if (call.path == path && call.op == plat::SoundOp::SetRepeat) repeat = call.value;
    }
    return repeat;
  };
  game->ReturnToMainMenu();
  game->StartMenuMusic();
  EXPECT_EQ(lastRepeat("Sound\\music1.wav"), 1.0f);
  StartPlaying(kAction, 1);
  EXPECT_TRUE(platform.IsPlaying("Sound\\music2.wav"));
  EXPECT_EQ(lastRepeat("Sound\\music2.wav"), 1.0f);
  SetBoard({"...........000"});
  Click(CellCenterX(11), CellCenterY(13));
  EXPECT_EQ(lastRepeat("Sound\\sharik.wav"), 0.0f);
}

// Back in the foreground during a rank announcement, the game underneath plays on.
TEST_F(GameSoundsTest, ComingBackDuringARankAnnouncementBringsBackTheGameMusic) {
  StartPlaying(kAction, 1);
  s.Score = 1000;
  s.CurrentRank = game->UpdateRank();
  ASSERT_TRUE(s.RankShowing);
  // Zero means the program loses the foreground, one that it regains it. A posted message takes
  // effect only when dispatched.
  platform.Post(plat::WM_ACTIVATEAPP, 0);
  platform.DispatchPending();
  EXPECT_FALSE(platform.IsPlaying("Sound\\music2.wav"));
  EXPECT_FALSE(platform.IsPlaying("Sound\\music1.wav"));
  platform.Post(plat::WM_ACTIVATEAPP, 1);
  platform.DispatchPending();
  EXPECT_TRUE(platform.IsPlaying("Sound\\music2.wav"));
  EXPECT_FALSE(platform.IsPlaying("Sound\\music1.wav"));
}

}  // namespace
}  // namespace quellmar
