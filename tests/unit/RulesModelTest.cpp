// The game's rule functions side by side with a second, plain statement of the same rules
// (support/RulesModel), on many states built from fixed seeds. Each case builds a state from
// its seed, runs the game on it and the model on a copy, and stops at the first state where
// the two differ, printing the seed, the step, the field and the board before the step.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "blend/Sheets.h"
#include "support/GameFixture.h"
#include "support/RulesModel.h"

namespace quellmar {
namespace {

using model::Effect;
using model::Event;
using model::RulesModel;

// A reproducible source for building states: mt19937's sequence is fixed by the standard,
// and only its raw output is used, so a seed builds the same state everywhere.
class Dice {
 public:
  explicit Dice(int seed) : gen_(static_cast<uint32_t>(seed)) {}
  int Below(int n) { return static_cast<int>(gen_() % static_cast<uint32_t>(n)); }
  // Both ends are included, so Between(-22, 0) draws Below(23), 0 to 22, and shifts it to -22 to
  // 0. The range must hold at least one value: high one below low would ask for Below(0), a
  // remainder by zero.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  // A number is drawn whatever p is, so a chance of 0 uses up the sequence just as a chance of 20
  // does, and later draws do not shift with it.
  bool Percent(int p) { return Below(100) < p; }
  // Listing a value more than once is how callers weight it: in {0, 0, 5, 20} the 0 comes up half
  // the time. The list must not be empty.
  template <typename T>
  T Pick(std::initializer_list<T> values) {
    return *(values.begin() + Below(static_cast<int>(values.size())));
  }

 private:
  // A draw moves this one sequence on, so adding, removing or reordering a draw in a builder
  // changes whatever the same seed builds after it. Seeds noted from an earlier failure then show
  // other states.
  std::mt19937 gen_;
};

// The shared frame of the tests below. A Build method fills the game's state s, Begin copies it
// for the model, and Step runs one action on both and compares them. Changes made directly to s
// after Begin must be made to the copy as well, or be followed by another Begin; otherwise the
// next Step reports them as a difference.
class RulesModelTest : public GameFixture {
 protected:
  // --- Building states ---

  // A board of a few colours: scattered anywhere, or a pile settled to the bottom right;
  // with stones, specials, cells in their removal frames and pieces still moving.
  void BuildBoard(Dice& dice, bool settled) {
    // The filling below writes only the cells that receive a piece, so the previous seed's board
    // has to be cleared first.
    SetBoard({});
    int palette[4];
    const int colours = dice.Between(2, 4);
    // All four entries are drawn although only the first two to four are used. They may repeat, so
    // a board can have fewer distinct colours than drawn, which makes for larger groups.
    for (int& p : palette) p = dice.Below(7);
    auto piece = [&]() {
      // One roll decides the kind: 0 to 5 gives a stone, 6 to 9 a special, and the remaining 90 of
      // 100 a palette colour.
      int roll = dice.Below(100);
      if (roll < 6) return kStone;
      if (roll < 10) return dice.Between(kFirstRemover, kLastSpecial);
      return palette[dice.Below(colours)];
    };
    if (settled) {
      // The filled columns stand against the right edge: 3 columns start at column 11 and take 11,
      // 12 and 13. A filled column holds at least one piece, so there is no gap between them, and
      // 0 columns leaves the board empty.
      const int columns = dice.Between(0, 14);
      for (int c = 14 - columns; c < kBoardSize; ++c) {
        const int height = dice.Between(1, 14);
        for (int r = kBoardSize - height; r < kBoardSize; ++r) s.Cell(r, c) = piece();
      }
    } else {
      const int density = dice.Between(10, 95);
      for (int r = 0; r < kBoardSize; ++r) {
        for (int c = 0; c < kBoardSize; ++c) {
          if (dice.Percent(density)) s.Cell(r, c) = piece();
        }
      }
    }
    // Half the boards are wholly at rest. On the others the three rolls for a piece are separate,
    // so it can be in a removal frame, falling and sliding at once, a mixture the rules must also
    // agree on.
    const int busy = dice.Pick({0, 0, 5, 20});
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) {
        if (s.Cell(r, c) == kEmpty) continue;
        if (dice.Percent(busy)) s.State(r, c) = dice.Between(1, 6);
        if (dice.Percent(busy)) s.FallOffset[r][c] = dice.Pick({-30, -20, -15, -10, -3});
        if (dice.Percent(busy)) s.SlideOffset[r][c] = dice.Pick({-30, -20, -15, -10, -3});
      }
    }
  }

  // Only the bottom row, at rest: gems of many colours with gaps and specials between, so
  // that stuck boards, closing gaps and boards of specials alone all come up.
  void BuildBottomRow(Dice& dice) {
    SetBoard({});
    for (int c = 0; c < kBoardSize; ++c) {
      // The limits add up from the left: 30 in 100 cells are empty, 15 hold a special, 5 a stone
      // and 50 one of seven colours. The wide choice of colours makes matching neighbours rare.
      const int roll = dice.Below(100);
      s.Cell(13, c) = roll < 30   ? kEmpty
                      : roll < 45 ? dice.Between(kFirstRemover, kLastSpecial)
                      : roll < 50 ? kStone
                                  : dice.Below(7);
    }
  }

  // The running level's parameter texts, as a level file would give them.
  void BuildLevelValues(Dice& dice) {
    // Difficulty and level come first because they choose the slot of LevelParams that the rest of
    // this method fills.
    s.Difficulty = dice.Between(1, 3);
    s.CurrentLevel = dice.Pick({1, 1, 2, 10, 15, 20, 49, 50});
    // Entry 0 only pads the array so that the index equals the field number. A braced list is
    // evaluated from left to right, so the draws happen in the order written, unlike the arguments
    // of a call.
    const int values[kLevelFields + 1] = {0,
                                          dice.Between(0, 30),
                                          dice.Between(0, 15),
                                          dice.Between(0, 150),
                                          dice.Between(0, 9),
                                          0,
                                          0,
                                          0,
                                          dice.Pick({0, 31, 160, 5000, 8000}),
                                          dice.Between(-1, 6),
                                          dice.Between(0, 3000),
                                          dice.Between(0, 150),
                                          dice.Between(0, 100)};
    for (int f = 1; f <= kLevelFields; ++f) {
      std::snprintf(s.LevelParams[s.Difficulty][s.CurrentLevel][f], kTextField, "%d", values[f]);
    }
    // This has to follow the loop, which has just written "0" into field 5. The longest list, 11
    // entries with two-character separators, is 33 characters.
    std::snprintf(s.LevelParams[s.Difficulty][s.CurrentLevel][5], kTextField, "%s",
                  ColourListText(dice).c_str());
  }

  static std::string ColourListText(Dice& dice) {
    std::string text;
    // With no entries the text is empty. Where the separator is left out two digits run together,
    // so the entries 1, 2 and 5 can come out as "12,5", and a separator may also trail after the
    // last entry.
    const int entries = dice.Between(0, 11);
    for (int i = 0; i < entries; ++i) {
      // Mostly separated single digits; now and then a run of digits or a digit 7 to 9.
      text += static_cast<char>('0' + (dice.Percent(90) ? dice.Below(7) : dice.Below(10)));
      if (dice.Percent(85)) text += dice.Pick({",", " ", ", ", ";", "x"});
    }
    return text;
  }

  void BuildGenerationValues(Dice& dice) {
    // Entries count from 1, and those beyond the drawn number stay at -1. Without this reset they
    // would keep colours from the previous seed.
    for (int& entry : s.ColourList) entry = -1;
    const int entries = dice.Between(0, 9);
    for (int i = 1; i <= entries; ++i) {
      s.ColourList[i] = dice.Percent(92) ? dice.Below(7) : dice.Pick({-1, 7, 8, 23, 123});
    }
    // Drawn apart from the number of entries filled above, so the count can be larger or smaller
    // than the list, or negative. Both sides must treat such a mismatch in the same way.
    s.ColourCount = dice.Pick({0, 1, 2, 3, 4, 5, 6, 7, 7, 9, 12, -1});
    s.MaxRunLength = dice.Pick({0, 1, 2, 3, 4, 6, 14, 20});
    s.StoneAccumulator = dice.Pick({0, 50, 99, 100, 250, 300, 499, 550});
    s.SpecialChance = dice.Pick({0.0, 0.0, 5.0, 37.5, 63.0, 100.0});
    for (int& entry : s.WaitingRow) entry = dice.Between(-1, 17);
    // The loop has drawn a value for slot 0 as well. It is set back to 0 here, leaving random
    // pieces only from slot 1 on.
    s.WaitingRow[0] = 0;
  }

  // Everything the play screen's steps read, spread over what play can reach.
  void BuildPlay(Dice& dice) {
    // The product is at most 2^32 - 4, so adding 1 still fits in 32 bits, and the starting state
    // is odd whatever the seed.
    s.RandomState = static_cast<uint32_t>(dice.Below(1 << 30)) * 4u + 1u;
    s.GameMode = dice.Pick({kAction, kAction, kStrategy, kStrategy, kPuzzle});
    BuildLevelValues(dice);
    BuildGenerationValues(dice);
    BuildBoard(dice, dice.Percent(60));
    s.ScreenId = dice.Pick({3, 3, 3, 3, 14, 15, 16, 17});
    s.StackTop = 1;
    // The top of the stack has to name the current screen. Tests that choose another screen and
    // then run steps that may leave it set both again.
    s.ScreenStack[1] = static_cast<int8_t>(s.ScreenId);
    // The offset is tied to the screen chosen above: only the level intro has the board still
    // dropping in, and elsewhere it is -1. A test that changes ScreenId afterwards has to set this
    // to match.
    s.BoardDropOffset = s.ScreenId == LevelIntro ? dice.Pick({0, 15, 30, 450}) : -1;
    s.DropSettle = dice.Pick({-1, -1, -1, 0, 10, 20, 30});
    s.RowsLeft = s.RowsToClear = dice.Pick({0, 1, 1, 2, 5, 20});
    s.GameOverPending = dice.Percent(15);
    s.GameOverStage = dice.Between(1, 39);
    s.GameOverLift = s.GameOverPending ? dice.Between(-22, 0) : 0;
    // Overrides the settle value drawn above, so a pending loss starts from a settled drop. The
    // lift drawn just before likewise leaves 0 only while a loss is pending.
    if (s.GameOverPending) s.DropSettle = 30;
    s.WarningArmed = dice.Percent(70);
    s.Limiter.StepFactor = dice.Pick({1.0f, 1.0f, 0.5f, 0.75f, 1.25f, 2.0f, 3.0f});
    s.Score = dice.Pick({0, 0, 5, 990, 1999, 4990, 14900, 124990, 149990});
    // Mostly the rank fits the score, so nothing is due. In the other fifth it is any number from
    // 0 to 11, which brings up rank changes. RankFromScore depends on the game mode, so GameMode
    // must already be set.
    s.CurrentRank = dice.Percent(80) ? game->RankFromScore(s.Score) : dice.Between(0, 11);
    s.ClearBonusArmed = dice.Percent(60);
    s.BonusFlying = dice.Percent(20);
    s.MovesPerRow = dice.Pick({-1, 0, 1, 2, 3, 7, 25, 30});
    s.MovesPerRowHundredths = s.MovesPerRow * 100 + dice.Between(0, 99);
    // The upper limit falls back to 1 when MovesPerRow is 0 or -1. Used directly, -1 would ask for
    // a number between 0 and -1, an empty range.
    s.MoveCounter = dice.Between(0, s.MovesPerRow > 0 ? s.MovesPerRow : 1);
    s.TickBudget = dice.Between(0, 65);
    s.TickInterval = dice.Pick({0, 1, 5, 40, 160, 250});
    s.DropStage = dice.Between(1, 8);
    s.StageCountdown = dice.Between(0, 4);
    s.StageStep = dice.Pick({1, 1, 5});
    s.FastDrop = s.GameMode == kStrategy && dice.Percent(25);
    s.HintFirstMove = dice.Percent(50);
    s.HintFirstMoveShown = dice.Percent(30);
    s.HintTallColumn = dice.Percent(50);
    s.HintTallColumnSeen = dice.Percent(30);
    s.HintIdle = dice.Percent(30);
    s.MissClicks = dice.Between(0, 5);
    s.HintRow = dice.Between(0, 13);
    s.HintCol = dice.Between(0, 13);
    s.ClickSoundArmed = dice.Percent(50);
    s.HoverFrame = dice.Between(0, 19);
    s.MouseX = dice.Between(150, 639);
    s.MouseY = dice.Between(0, 479);
    platform.AdvanceMs(static_cast<uint32_t>(dice.Between(0, 400)));
    // The clock is moved on first and the last tick is then placed up to 300 ms before it, so the
    // first step can find anything from no time to several intervals gone by.
    s.DropTickLast = platform.GetTickCount() - static_cast<uint32_t>(dice.Between(0, 300));
  }

  // --- Running both ---

  void Begin() {
    // A full copy, so that the model starts from exactly what the game has. The model changes this
    // copy in place, which is why Step can compare *expected with s and tests can adjust expected
    // between steps.
    expected = std::make_unique<GameState>(s);
    model = std::make_unique<RulesModel>(*expected);
    // Lets the model read the same data files as the game, found through the same Resolve but
    // parsed by its own code. Binary mode hands it the bytes unchanged, and a file that cannot be
    // opened returns false instead of an empty text.
    model->ReadGameFile = [this](const char* name, std::string& content) {
      std::ifstream file(platform.Files().Resolve(name), std::ios::binary);
      if (!file) return false;
      std::stringstream text;
      text << file.rdbuf();
      content = text.str();
      return true;
    };
  }

  // The sound files the game played since mark, the music left out.
  std::vector<std::string> PlayedSince(size_t mark) const {
    std::vector<std::string> files;
    const auto& calls = platform.SoundCalls();
    for (size_t i = mark; i < calls.size(); ++i) {
      // Searching backwards from position 0 can match only at the very start of the path, so this
      // tests for a prefix.
      if (calls[i].op == plat::SoundOp::Play && calls[i].path.rfind("Sound\\music", 0) != 0) {
        files.push_back(calls[i].path);
      }
    }
    return files;
  }

  // Runs one step on the game and on the model's copy; false (with the failure reported)
  // when they part.
  template <typename GameStep, typename ModelStep>
  bool Step(int seed, const std::string& step, GameStep onGame, ModelStep onModel,
            const std::function<void()>& beforeComparing = {}) {
    // Described now because the step changes s, and a failure has to show the board that led to
    // it.
    const std::string before = model::DescribeBoard(s);
    // The timers are stopped first so that those found active afterwards were started by this
    // step. The ids must be the same as in the check below.
    for (int id : {1, 2, 5}) platform.KillTimer(id);
    const size_t sounds = platform.SoundCalls().size();
    const size_t boxes = platform.MessageBoxes().size();
    model->Events.clear();
    // The time is read once, before either side runs, and handed to the model, so both work from
    // the same moment.
    model->Now = platform.GetTickCount();
    onModel(*model);
    onGame();
    // The last chance to adjust the copy before it is compared. The frame tests use it to take
    // over fields that the step hands to code outside the rules.
    if (beforeComparing) beforeComparing();
    std::string difference = model::FirstDifference(*expected, s);
    std::vector<std::string> modelSounds;
    std::set<int> modelTimers;
    size_t modelBoxes = 0;
    // Sounds are kept as a list, so their order and repeats count. Timers go into a set, so
    // starting the same one twice in a step counts once. Message boxes are only counted.
    for (const Event& e : model->Events) {
      if (e.effect == Effect::Play) modelSounds.push_back(model::EffectFile(e.id));
      if (e.effect == Effect::Timer) modelTimers.insert(e.id);
      if (e.effect == Effect::MessageBox) ++modelBoxes;
    }
    std::set<int> gameTimers;
    for (int id : {1, 2, 5}) {
      if (platform.TimerActive(id)) gameTimers.insert(id);
    }
    std::ostringstream other;
    // The checks go in order and stop at the first difference. Sounds, timers and boxes are looked
    // at only when the states agree, since a wrong state usually explains them too.
    if (difference.empty() && PlayedSince(sounds) != modelSounds) {
      other << "effect sounds: expected";
      for (const std::string& file : modelSounds) other << ' ' << file;
      other << ", actual";
      for (const std::string& file : PlayedSince(sounds)) other << ' ' << file;
      difference = other.str();
    } else if (difference.empty() && gameTimers != modelTimers) {
      difference = "the timers started differ";
    } else if (difference.empty() && platform.MessageBoxes().size() - boxes != modelBoxes) {
      difference = "the message boxes differ";
    }
    if (difference.empty()) return true;
    // ADD_FAILURE records the failure but does not leave the function, hence the false. Callers
    // must return on it, because once the two states differ each later step would fail as well.
    ADD_FAILURE() << "seed " << seed << ", step " << step << ": " << difference
                  << "\nbefore the step, " << before;
    return false;
  }

  // The hover at (x, y), then a click on what it marked, in the game and in the model.
  bool HoverAndClick(int seed, int x, int y,
                     const std::string& label = "UpdateHover then ClickBoard") {
    // Hover and click run as one step, so the click works on the marks the same side has just
    // made. A difference in the marks shows up only after the click.
    return Step(
        seed, label,
        [&] {
          game->UpdateHover(x, y);
          game->ClickBoard();
        },
        [&](RulesModel& m) {
          m.UpdateHover(x, y);
          m.ClickBoard();
        });
  }

  // Declared before the model, so it is destroyed after it; the model works on this object.
  std::unique_ptr<GameState> expected;
  std::unique_ptr<RulesModel> model;
};

constexpr int kSeedCount = 400;

TEST_F(RulesModelTest, RandomNumbersFollowTheMaskingReduction) {
  for (int seed = 1; seed <= kSeedCount; ++seed) {
    Dice dice(seed);
    // Three times a number below 2^30 stays under 2^32, so the state does not wrap, and 0 is among
    // the possible states.
    s.RandomState = static_cast<uint32_t>(dice.Below(1 << 30)) * 3u;
    Begin();
    const int n = dice.Pick({1, 2, 3, 7, 14, 101, 256, 300, 32768, 40000});
    int fromGame = 0, fromModel = 0;
    if (!Step(
            seed, "RandomBelow(" + std::to_string(n) + ")",
            [&] { fromGame = game->RandomBelow(n); },
            [&](RulesModel& m) { fromModel = m.RandomBelow(n); })) {
      return;
    }
    // Step compares only the states, which shows that both used up the same random numbers. The
    // returned values are not part of the state and need a check of their own.
    ASSERT_EQ(fromGame, fromModel) << "seed " << seed << ", n " << n;
  }
}

TEST_F(RulesModelTest, WaitingRowsAndStartingBoardsAreGeneratedAlike) {
  for (int seed = 1; seed <= kSeedCount; ++seed) {
    Dice dice(seed);
    BuildPlay(dice);
    // Puzzle is left out because there FillBoard takes the board from a layout file, which has its
    // own test below.
    s.GameMode = dice.Pick({kAction, kStrategy});
    Begin();
    if (!Step(
            seed, "GenerateWaitingRow", [&] { game->GenerateWaitingRow(); },
            [](RulesModel& m) { m.GenerateWaitingRow(); })) {
      return;
    }
    // There is no new Begin between these steps: FillBoard goes on from the waiting row just
    // generated, and PlaceSpecial from the board just filled.
    if (!Step(
            seed, "FillBoard", [&] { game->FillBoard(); }, [](RulesModel& m) { m.FillBoard(); })) {
      return;
    }
    const int kind = dice.Between(-1, 10);
    bool placedByGame = false, placedByModel = false;
    if (!Step(
            seed, "PlaceSpecial(" + std::to_string(kind) + ")",
            [&] { placedByGame = game->PlaceSpecial(kind); },
            [&](RulesModel& m) { placedByModel = m.PlaceSpecial(kind); })) {
      return;
    }
    ASSERT_EQ(placedByGame, placedByModel) << "seed " << seed << ", kind " << kind;
  }
}

TEST_F(RulesModelTest, HoverGroupsAndTheBoardQueriesAgree) {
  for (int seed = 1; seed <= kSeedCount; ++seed) {
    Dice dice(seed);
    BuildPlay(dice);
    // Drawn anew without regard to the screen, so the hover is also tried with the board still
    // dropping in on screens other than the level intro.
    s.BoardDropOffset = dice.Pick({-1, -1, -1, 0, 30});
    const int x = s.MouseX, y = s.MouseY;
    Begin();
    if (!Step(
            seed, "UpdateHover(" + std::to_string(x) + ", " + std::to_string(y) + ")",
            [&] { game->UpdateHover(x, y); }, [&](RulesModel& m) { m.UpdateHover(x, y); })) {
      return;
    }
    bool anyGame = false, anyModel = false;
    if (!Step(
            seed, "AnyGroupAvailable", [&] { anyGame = game->AnyGroupAvailable(); },
            [&](RulesModel& m) { anyModel = m.AnyGroupAvailable(); })) {
      return;
    }
    ASSERT_EQ(anyGame, anyModel) << "seed " << seed << "\n" << model::DescribeBoard(s);
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) {
        // Asked for all cells after the hover has set its marks, so the answers also cover cells
        // that are marked.
        ASSERT_EQ(game->IsGroupableCell(r, c), model->IsGroupableCell(r, c))
            << "seed " << seed << ", IsGroupableCell(" << r << ", " << c << ")\n"
            << model::DescribeBoard(s);
      }
    }
  }
}

TEST_F(RulesModelTest, ClicksScoreCountMovesAndFireSpecialsAlike) {
  for (int seed = 1; seed <= kSeedCount; ++seed) {
    Dice dice(seed);
    BuildPlay(dice);
    s.ScreenId = dice.Pick({3, 3, 15, 17});
    s.ScreenStack[1] = static_cast<int8_t>(s.ScreenId);
    s.BoardDropOffset = -1;
    // Aim at a cell of the board most of the time, at the far corner now and then.
    if (dice.Percent(85)) {
      // Up to 14 pixels either side of a cell's centre, so that the pointer does not only land on
      // exact centres.
      s.MouseX = CellCenterX(dice.Below(kBoardSize)) + dice.Between(-14, 14);
      s.MouseY = CellCenterY(dice.Below(kBoardSize)) + dice.Between(-14, 14);
    } else {
      s.MouseX = dice.Pick({600, 609, 610, 639});
      s.MouseY = dice.Pick({440, 449, 450, 60, 61});
    }
    const int x = s.MouseX, y = s.MouseY;
    Begin();
    if (!HoverAndClick(seed, x, y)) return;
    // A large group marked as the last frame left it, with the pointer anywhere: the bonus
    // number's place is kept inside the frame and clear of the left border.
    BuildBoard(dice, true);
    // Drawn independently of how many cells get marked below, up to 196, which is 14 times 14. The
    // score and the bonus number can so be tried for sizes that chance boards rarely reach.
    s.GroupSize = dice.Between(10, 196);
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) {
        if (s.Cell(r, c) != kEmpty && dice.Percent(50)) s.State(r, c) = 1;
      }
    }
    s.MouseX = dice.Percent(50) ? dice.Between(0, 639) : dice.Between(50, 130);
    s.MouseY = dice.Between(0, 479);
    // The board and pointer were changed directly in s, so the model needs a fresh copy. The same
    // goes for the specials marked further down.
    Begin();
    if (!Step(
            seed, "ClickBoard on a marked group of " + std::to_string(s.GroupSize),
            [&] { game->ClickBoard(); }, [](RulesModel& m) { m.ClickBoard(); })) {
      return;
    }
    // Specials marked directly, several at once.
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) {
        if (s.Cell(r, c) >= kFirstRemover && dice.Percent(40)) s.State(r, c) = 1;
      }
    }
    Begin();
    if (!Step(
            seed, "ActivateSpecials", [&] { game->ActivateSpecials(); },
            [](RulesModel& m) { m.ActivateSpecials(); })) {
      return;
    }
    if (!Step(
            seed, "CountMove", [&] { game->CountMove(); }, [](RulesModel& m) { m.CountMove(); })) {
      return;
    }
  }
}

// Frames of the board as the game screens run them: the board update, then, in play, the
// drop clock; and on the way the explosion of a lost game and the cleared-board bonus.
TEST_F(RulesModelTest, FramesOfFallingSettlingAndRowsAgree) {
  for (int seed = 1; seed <= kSeedCount / 2; ++seed) {
    Dice dice(seed);
    BuildPlay(dice);
    // BuildBoard gives an empty board only rarely, so some seeds start with one to reach the
    // cleared-board rules.
    if (dice.Percent(10)) SetBoard({});
    Begin();
    for (int frame = 1; frame <= 60; ++frame) {
      platform.AdvanceMs(static_cast<uint32_t>(dice.Pick({0, 5, 10, 34, 200})));
      const std::string step = "frame " + std::to_string(frame);
      if (!Step(
              seed, step + ": UpdateBoard", [&] { game->UpdateBoard(); },
              [](RulesModel& m) { m.UpdateBoard(); })) {
        return;
      }
      // Tested after UpdateBoard, which may itself have changed the screen or started the loss.
      // The step comes last in the condition, so it runs, and can fail, only when the clock is
      // due.
      if (s.ScreenId == PlayScreen && s.GameMode != kPuzzle && !s.GameOverPending &&
          !Step(
              seed, step + ": StepDropClock", [&] { game->StepDropClock(); },
              [](RulesModel& m) { m.StepDropClock(); })) {
        return;
      }
      // Now and then a click, as the player would make it.
      if (dice.Percent(15)) {
        const int x = CellCenterX(dice.Below(kBoardSize));
        const int y = CellCenterY(dice.Below(kBoardSize));
        // The pointer is set on both sides because there is no Begin inside the loop. Set only in
        // s, it would be reported as a difference.
        s.MouseX = expected->MouseX = x;
        s.MouseY = expected->MouseY = y;
        if (!HoverAndClick(seed, x, y, step + ": a click")) {
          return;
        }
      }
    }
    if (!Step(
            seed, "ExplodeBoard", [&] { game->ExplodeBoard(); },
            [](RulesModel& m) { m.ExplodeBoard(); })) {
      return;
    }
  }
}

// Whole frames through the game's frame update, against the rule steps of a frame and its
// clocks; the pointer stays over the board, clear of the border's buttons. The comparison
// runs while the game shows the play screen or the level intro: the ending screens hand on
// to the panels' own timed sequences.
TEST_F(RulesModelTest, WholeFramesAndTheirClocksAgree) {
  for (int seed = 1; seed <= kSeedCount / 4; ++seed) {
    Dice dice(seed);
    BuildPlay(dice);
    s.ScreenId = dice.Pick({3, 3, 3, 14});
    // The screen was chosen again, so the stack and the drop offset that BuildPlay matched to its
    // own choice are brought in line with it.
    s.ScreenStack[1] = static_cast<int8_t>(s.ScreenId);
    s.BoardDropOffset = s.ScreenId == LevelIntro ? dice.Pick({0, 15, 30}) : -1;
    s.RankShowing = false;
    s.SuperBonusShown = dice.Percent(40);
    s.SuperBonusAge = dice.Between(0, 40);
    s.SuperBonusY = dice.Between(50, 420);
    s.BonusX = dice.Between(180, 390);
    s.BonusY = dice.Between(90, 300);
    // The clocks get different starting points, up to 199 ms back, so they come due on different
    // frames instead of together.
    for (uint32_t& last : s.ClockLast)
      last = platform.GetTickCount() - static_cast<uint32_t>(dice.Below(200));
    s.MouseX = CellCenterX(dice.Below(kBoardSize));
    s.MouseY = CellCenterY(dice.Below(kBoardSize));
    if (dice.Percent(25)) {
      // A Puzzle near its end, the pointer resting on the bottom row.
      s.GameMode = kPuzzle;
      s.ScreenId = PlayScreen;
      s.ScreenStack[1] = PlayScreen;
      s.BoardDropOffset = -1;
      BuildBottomRow(dice);
      s.MouseY = CellCenterY(13);
    }
    Begin();
    for (int frame = 1; frame <= 80 && (s.ScreenId == PlayScreen || s.ScreenId == LevelIntro);
         ++frame) {
      // Uneven steps, such as 9, 10 and 11 ms, fall just before, on and just after round
      // intervals, where a "less than" and a "not more than" would part.
      platform.AdvanceMs(static_cast<uint32_t>(dice.Pick({1, 9, 10, 11, 21, 34, 36, 101, 121})));
      // On the frame a level ends, the ending screen's panel takes over in the same frame's
      // overlay: once the rules have started it, its own first step is the panels' business.
      auto panelTakesOver = [&] {
        if (s.ScreenId == PlayScreen || s.ScreenId == LevelIntro) return;
        // The panel's fields are taken over only if the model has started the panel too. If the
        // game left the screen and the model did not, nothing is adjusted and the comparison
        // reports it.
        if (expected->EndPanelStage == 1 || expected->ResultJustEntered) {
          expected->EndPanelStage = s.EndPanelStage;
          expected->ResultJustEntered = s.ResultJustEntered;
        }
      };
      if (!Step(
              seed, "frame " + std::to_string(frame), [&] { game->FrameUpdate(); },
              [](RulesModel& m) { m.FrameRules(); }, panelTakesOver)) {
        return;
      }
    }
  }
}

// A Puzzle whose last group is clicked away: the click, the removal frames, the board-cleared
// bonus with its flight, and the end panel that follows, frame by frame.
TEST_F(RulesModelTest, APuzzleBoardEmptiedByAClickEndsAlike) {
  for (int seed = 1; seed <= kSeedCount / 8; ++seed) {
    Dice dice(seed);
    BuildPlay(dice);
    s.GameMode = kPuzzle;
    s.ScreenId = PlayScreen;
    s.ScreenStack[1] = PlayScreen;
    s.BoardDropOffset = -1;
    // The board is settled, no loss is pending and no bonus is flying, so the level can end only
    // through the click made below.
    s.DropSettle = -1;
    s.GameOverPending = false;
    s.CurrentLevel = dice.Pick({1, 10, 15, 20});
    s.ClearBonusArmed = true;
    s.BonusFlying = false;
    s.RankShowing = false;
    // Within the best rank, so that no announcement comes between.
    s.Score = 150000 + dice.Below(10000);
    s.CurrentRank = 1;
    SetBoard({});
    const int colour = dice.Below(7);
    const int width = dice.Between(3, 6);
    // One row of 3 to 6 pieces of a single colour in the bottom right corner. It is the whole
    // board, so removing the group clears it.
    for (int c = kBoardSize - width; c < kBoardSize; ++c) s.Cell(13, c) = colour;
    for (uint32_t& last : s.ClockLast)
      last = platform.GetTickCount() - static_cast<uint32_t>(dice.Below(200));
    // Counts back from the last column, so the pointer is over one of the group's cells: with a
    // width of 3 it is column 11, 12 or 13.
    s.MouseX = CellCenterX(kBoardSize - 1 - dice.Below(width));
    s.MouseY = CellCenterY(13);
    const int x = s.MouseX, y = s.MouseY;
    const int startScore = s.Score;
    Begin();
    if (!HoverAndClick(seed, x, y)) return;
    // The limit keeps a level that does not end from running on for good; the assertion after the
    // loop then reports it.
    for (int frame = 1; frame <= 1000 && s.ScreenId == PlayScreen; ++frame) {
      platform.AdvanceMs(static_cast<uint32_t>(dice.Pick({9, 10, 11, 21, 34, 101})));
      auto panelTakesOver = [&] {
        if (s.ScreenId == PlayScreen) return;
        expected->EndPanelStage = s.EndPanelStage;
        expected->ResultJustEntered = s.ResultJustEntered;
      };
      if (!Step(
              seed, "frame " + std::to_string(frame), [&] { game->FrameUpdate(); },
              [](RulesModel& m) { m.FrameRules(); }, panelTakesOver)) {
        return;
      }
    }
    ASSERT_NE(s.ScreenId, PlayScreen) << "seed " << seed << ": the level did not end";
    // Checks the total against plain numbers instead of the model, so a mistake shared by both
    // sides would still show. From 150000, a row of 4 must end at 150000 + 16 + 5000 = 155016.
    EXPECT_EQ(s.Score, startScore + width * width + 5000) << "seed " << seed;
  }
}

TEST_F(RulesModelTest, TheDropClockAgreesOverLongRuns) {
  for (int seed = 1; seed <= kSeedCount / 4; ++seed) {
    Dice dice(seed);
    BuildPlay(dice);
    s.GameMode = dice.Pick({kAction, kStrategy});
    s.ScreenId = PlayScreen;
    s.ScreenStack[1] = PlayScreen;
    s.GameOverPending = false;
    // Replaces whatever mix of counts and colours BuildPlay drew with an ordinary one, three
    // colours in runs of at most 3, so that the long run is about the clock.
    s.ColourCount = 3;
    s.ColourList[1] = 0, s.ColourList[2] = 1, s.ColourList[3] = 2;
    s.MaxRunLength = 3;
    Begin();
    for (int tick = 1; tick <= 200; ++tick) {
      platform.AdvanceMs(static_cast<uint32_t>(dice.Pick({0, 1, 10, 34, 161, 300})));
      if (!Step(
              seed, "tick " + std::to_string(tick), [&] { game->StepDropClock(); },
              [](RulesModel& m) { m.StepDropClock(); })) {
        return;
      }
      // Stops once the board is lost. The sequence that follows has its own test.
      if (s.GameOverPending) break;
      // Moves now and then buy ticks, as in Strategy.
      if (dice.Percent(10) &&
          !Step(
              seed, "a move", [&] { game->CountMove(); }, [](RulesModel& m) { m.CountMove(); })) {
        return;
      }
    }
  }
}

TEST_F(RulesModelTest, LevelStartsAndTheNoRepeatChoiceAgree) {
  for (int seed = 1; seed <= kSeedCount; ++seed) {
    Dice dice(seed);
    BuildPlay(dice);
    s.MusicLevelCounter = dice.Between(1, 4);
    s.MusicTrackCount = dice.Pick({0, 1, 3});
    s.BackgroundCount = 0;  // a background load needs the picture files
    Begin();
    if (!Step(
            seed, "StartLevel", [&] { game->StartLevel(); },
            [](RulesModel& m) { m.StartLevel(); })) {
      return;
    }
    const int count = dice.Pick({1, 2, 3, 5, 7, 50, 255, 256, 257, 300});
    int* history = s.RandomBackgroundHistory;
    for (int i = 0; i < kHistorySize; ++i) history[i] = 0;
    // Capped at the array's size, so that filling the history for a large count does not write
    // past its end.
    const int used = count < kHistorySize ? count : kHistorySize;
    const int filled = dice.Between(0, used);
    for (int i = 0; i < filled; ++i) history[i] = i + 1;  // any distinct picks
    Begin();
    // Twelve picks go on from the same history. With small counts, such as 5, this passes the
    // point where all choices have been used, so starting over is compared as well.
    for (int pick = 1; pick <= 12; ++pick) {
      int fromGame = 0, fromModel = 0;
      if (!Step(
              seed, "no-repeat choice " + std::to_string(pick) + " of " + std::to_string(count),
              [&] { fromGame = game->ChooseWithoutRepeat(count, s.RandomBackgroundHistory); },
              [&](RulesModel& m) {
                // The model is given the history in its own copy. Passing the one in s would let
                // both sides write to the same array, and the comparison would prove nothing.
                fromModel = m.ChooseWithoutRepeat(count, expected->RandomBackgroundHistory);
              })) {
        return;
      }
      ASSERT_EQ(fromGame, fromModel) << "seed " << seed;
    }
  }
}

TEST_F(RulesModelTest, RanksAgreeAtEveryThresholdOfEveryTable) {
  // Each table's thresholds as the rank table gives them, and one either side.
  const int thresholds[] = {125000, 75000,  50000, 25000, 15000, 8000, 5000,  3000, 2000, 1000,
                            150000, 100000, 65000, 40000, 6000,  4000, 10000, 0,    -1,   1 << 30};
  // The values 0 and 4 are asked as well as the three mode constants, to compare what both do with
  // other mode numbers.
  for (int mode : {kAction, kStrategy, kPuzzle, 0, 4}) {
    s.GameMode = mode;
    Begin();
    for (int t : thresholds) {
      for (int score : {t - 1, t, t + 1}) {
        ASSERT_EQ(game->RankFromScore(score), model->RankFromScore(score))
            << "mode " << mode << ", score " << score;
      }
    }
  }
  for (int seed = 1; seed <= kSeedCount; ++seed) {
    Dice dice(seed);
    BuildPlay(dice);
    s.Score =
        dice.Pick({0, 999, 1000, 1999, 2000, 3000, 39999, 40000, 150000}) + dice.Between(-2, 2);
    s.ScreenId = dice.Pick({3, 3, 14, 15});
    Begin();
    // UpdateRank returns the rank and leaves storing it to the caller. Both sides store their own
    // result, so the comparison of the states covers it.
    if (!Step(
            seed, "UpdateRank", [&] { s.CurrentRank = game->UpdateRank(); },
            [&](RulesModel& m) { expected->CurrentRank = m.UpdateRank(); })) {
      return;
    }
  }
}

TEST_F(RulesModelTest, TheLostGameSequenceAgreesStepByStep) {
  for (int seed = 1; seed <= kSeedCount / 4; ++seed) {
    Dice dice(seed);
    BuildPlay(dice);
    s.ScreenId = PlayScreen;
    s.ScreenStack[1] = PlayScreen;
    s.GameOverPending = true;
    // Half the runs play the sequence from its start. The others begin at the stage and lift
    // BuildPlay drew, so they enter it partway.
    if (dice.Percent(50)) {
      s.GameOverStage = 1;
      s.GameOverLift = 0;
    }
    Begin();
    for (int step = 1; step <= 200 && s.ScreenId == PlayScreen; ++step) {
      if (!Step(
              seed, "game-over step " + std::to_string(step), [&] { game->StepGameOver(); },
              [](RulesModel& m) { m.StepGameOver(); })) {
        return;
      }
    }
    ASSERT_EQ(s.ScreenId, GameOverPanel) << "seed " << seed << ": the sequence ends";
  }
}

TEST_F(RulesModelTest, ThePuzzleEndTestAgrees) {
  for (int seed = 1; seed <= kSeedCount; ++seed) {
    Dice dice(seed);
    BuildPlay(dice);
    s.GameMode = kPuzzle;
    s.ScreenId = PlayScreen;
    s.ScreenStack[1] = PlayScreen;
    s.CurrentLevel = dice.Pick({1, 10, 15, 20});
    // About one board in seven is empty or, half of those times, holds a single special, the two
    // cases where nothing is left to group. Of the rest, some get the bottom row and the others
    // keep BuildPlay's board.
    if (dice.Percent(15)) {
      SetBoard({});
      if (dice.Percent(50))
        s.Cell(13, dice.Below(kBoardSize)) = dice.Between(kFirstRemover, kLastSpecial);
    } else if (dice.Percent(40)) {
      BuildBottomRow(dice);
    }
    Begin();
    if (!Step(
            seed, "CheckPuzzleEnd", [&] { game->CheckPuzzleEnd(); },
            [](RulesModel& m) { m.CheckPuzzleEnd(); })) {
      return;
    }
  }
}

TEST_F(RulesModelTest, HintsChangeTheSameStateAndShowTheSameBubbles) {
  OpenDisplay(true);
  ASSERT_NE(game->Back(), nullptr);
  // A bubble sheet whose every pixel tells where it came from.
  BlendSheet& sheet = s.Sheets[HintBubbleSheet];
  sheet.Width = sheet.AlphaWidth = 200;
  sheet.Height = sheet.AlphaHeight = 211;
  sheet.Colour.resize(200 * 211);
  sheet.Alpha.resize(200 * 211);
  for (int i = 0; i < 200 * 211; ++i) {
    // Multiplying by an odd number modulo 2^32 gives different results for different i, so no two
    // pixels share a colour. The opacity is i * 7 cut to a byte, so pixel 37 gets 259 - 256 = 3. A
    // bubble cut from the wrong place therefore shows in the frame.
    sheet.Colour[i] = static_cast<uint32_t>(i) * 2654435761u;
    sheet.Alpha[i] = static_cast<uint8_t>(i * 7);
  }
  auto frame = [&]() {
    std::vector<uint32_t> pixels;
    for (int x = 0; x < kFrameWidth; ++x) {
      for (int y = 0; y < kFrameHeight; ++y) pixels.push_back(game->Back()->Pixel(x, y));
    }
    return pixels;
  };
  // Puts the back buffer and FrameCopy into the same condition before both drawings, so a
  // difference between the frames comes from the bubbles alone.
  auto clear = [&]() {
    for (int x = 0; x < kFrameWidth; ++x) {
      for (int y = 0; y < kFrameHeight; ++y) game->Back()->SetPixel(x, y, 0);
    }
    s.FrameCopy = s.BoardBackdrop;
  };
  for (int seed = 1; seed <= kSeedCount / 2; ++seed) {
    Dice dice(seed);
    BuildPlay(dice);
    s.ScreenId = PlayScreen;
    s.Score = dice.Pick({0, 0, 9});
    s.MissClicks = dice.Between(1, 5);
    clear();
    Begin();
    if (!Step(
            seed, "DrawHints",
            [&] {
              // The game splits this into two calls, while the model's DrawHints covers both, so
              // they are compared as one step.
              game->UpdateHints();
              game->DrawHints();
            },
            [](RulesModel& m) { m.DrawHints(); })) {
      return;
    }
    const std::vector<uint32_t> drawn = frame();
    clear();
    std::ostringstream bubbles;
    // The model only names its bubbles, so they are drawn here by the game's own DrawHintBubble
    // and the frame compared with the first one. This checks which bubbles appear and where, not
    // how they are blended.
    for (const Event& e : model->Events) {
      if (e.effect != Effect::Bubble) continue;
      game->DrawHintBubble(e.value, e.y, e.id);
      bubbles << " kind " << e.id << " at (" << e.value << ", " << e.y << ")";
    }
    ASSERT_TRUE(frame() == drawn) << "seed " << seed << ": the bubbles should be" << bubbles.str()
                                  << "\n"
                                  << model::DescribeBoard(s);
  }
}

TEST_F(RulesModelTest, PuzzleLayoutsAreReadAlike) {
  const char kLayoutCharacters[] = "0123456789012345678 ,;x\t";
  for (int seed = 1; seed <= kSeedCount; ++seed) {
    Dice dice(seed);
    s.GameMode = kPuzzle;
    s.CurrentLevel = dice.Between(1, 20);
    s.Difficulty = dice.Between(1, 3);
    char name[32];
    std::snprintf(name, sizeof name, "Data\\%d_%d.txt", s.CurrentLevel, s.Difficulty);
    // Different seeds can draw the same level and difficulty, so an earlier file is removed. About
    // one seed in ten then writes none, and both sides must handle a missing layout alike.
    std::filesystem::remove(platform.Files().Resolve(name));
    if (dice.Percent(90)) {
      std::string content;
      const int lines = dice.Pick({12, 12, 12, 0, 5, 11, 14});
      for (int line = 0; line < lines; ++line) {
        // A few lines are 250 to 300 characters long, on both sides of the 255 that the reader's
        // line holds.
        const int length = dice.Percent(5) ? dice.Between(250, 300) : dice.Between(0, 40);
        for (int i = 0; i < length; ++i) {
          // The 1 taken off leaves out the NUL that ends the literal, so it is not drawn as a
          // character.
          content += kLayoutCharacters[dice.Below(sizeof kLayoutCharacters - 1)];
        }
        content += '\n';
      }
      WriteFile(name, content);
    }
    // A full board is in place beforehand, so cells that a short or missing layout leaves
    // untouched, or clears, are compared as well.
    BuildBoard(dice, false);
    Begin();
    if (!Step(
            seed, std::string("FillBoard from ") + name, [&] { game->FillBoard(); },
            [](RulesModel& m) { m.FillBoard(); })) {
      return;
    }
  }
}

TEST_F(RulesModelTest, LevelLinesAreReadAlike) {
  for (int seed = 1; seed <= kSeedCount / 2; ++seed) {
    Dice dice(seed);
    for (const char* name : {"Data\\easy.txt", "Data\\medium.txt", "Data\\hard.txt"}) {
      std::string content;
      const int lines = dice.Between(0, 6);
      for (int line = 0; line < lines; ++line) {
        auto blanks = [&] { return std::string(dice.Percent(20) ? dice.Between(1, 3) : 0, ' '); };
        const int first = dice.Pick({0, 1, 1, 3, 40, 99, 100, -1});
        // The range can be one level, as 3 to 3, several, as 3 to 7, reversed, as 3 to 2, or run
        // far on, as 100 to 149.
        const int last = first + dice.Pick({0, 0, 4, 49, -1});
        std::string text =
            blanks() + std::to_string(first) + blanks() + ";" + std::to_string(last) + ";";
        // One line in ten has fewer than 12 values, down to none, to compare how an incomplete
        // line is read.
        const int fields = dice.Percent(90) ? 12 : dice.Between(0, 11);
        for (int f = 1; f <= fields; ++f) {
          std::string value = f == 5 || f == 6 ? ColourListText(dice)
                              : f == 4         ? std::to_string(dice.Pick({3, 4, 5, 0, 8}))
                                               : std::to_string(dice.Between(0, 200));
          if (dice.Percent(3)) value += ";";  // two ";" in a row join two values
          text += blanks() + value + blanks() + ";";
        }
        if (dice.Percent(10)) text = dice.Pick({"", "   ", "\t"});
        content += text + "\n";
      }
      WriteFile(name, content);
    }
    // Some levels already hold values, which only the lines that name them replace.
    for (int level : {1, 3, 60}) std::snprintf(s.LevelParams[2][level][1], kTextField, "%d", seed);
    // Taken after the preset values are written, so both sides start with them and a level that
    // only one of them overwrites shows as a difference.
    Begin();
    if (!Step(
            seed, "LoadLevelParams", [&] { game->LoadLevelParams(); },
            [](RulesModel& m) { m.LoadLevelParams(); })) {
      return;
    }
  }
}

}  // namespace
}  // namespace quellmar
