// The game in progress: every value the rules of a running game read or write, and nothing
// else. A copy of it is the game at that frame: copied, compared and saved whole
// (persist/MatchFile.h), it is what resuming, undo and replays are built on.
//
// What is here, and why:
// - the random state: every board, row and special is drawn from it;
// - the board and its per-cell companions (positions, shakes, slides, falls, the visit marks
//   of the group search) and the waiting row: the rules step them frame by frame;
// - the running level's generation parameters, score, mode, difficulty and level;
// - the group under the pointer (HoverFrame) and the super bonus text, the flying bonus and
//   the board-cleared bonus: rules step them and later frames follow from them;
// - the drop clock, row and settling counters, game-over progress and the frame clocks (the
//   whole table; the screens' own clocks ride along, as the frame update steps them all);
// - the scenery choices: which backgrounds and music have come and how many levels since a
//   track began; the next level's choice draws from the random state as many times as they
//   make it, so the boards after it depend on them;
// - the level-1 hints and their bubble, the rank reached and the end-of-level progress.
// Not here: what only drawing reads (removal light, the screens' animation frames and
// panel clocks), the screens and pointer, the player's files and the devices.
#pragma once

#include <cstdint>

#include "rules/BoardGeometry.h"

namespace quellmar {

// Game modes and difficulties.
constexpr int kAction = 1;
constexpr int kStrategy = 2;
constexpr int kPuzzle = 3;

constexpr int kHistorySize = 256;  // the no-repeat choices of backgrounds and music

// The millisecond clocks of the frame update, in the order they run.
enum FrameClock : int {
  PauseAnimationClock,
  CreditsScrollClock,
  HoverAnimationClock,
  DropClock,
  GameOverClock,
  CaretBlinkClock,
  SparkleClock,
  SuperBonusClock,
  FlyingBonusClock,
  kFrameClockCount,
};

// A tutorial bubble of level 1 as the hints' update step placed it for this frame.
struct HintBubble {
  int Kind = 0;  // 0: none
  int X = 0, Y = 0;
  bool operator==(const HintBubble&) const = default;
};

struct Match {
  // Random generator: the state of the linear congruential sequence.
  uint32_t RandomState = 1;

  // Board: the framed grid of cell values and states, and the per-cell companions.
  int Board[kFramedRows][kFramedColumns] = {};
  int CellState[kFramedRows][kFramedColumns] = {};
  int CellX[kBoardSize][kBoardSize] = {};
  int CellY[kBoardSize][kBoardSize] = {};
  int ShakeX[kBoardSize][kBoardSize] = {};
  int ShakeY[kBoardSize][kBoardSize] = {};
  int SlideOffset[kBoardSize][kBoardSize] = {};
  int FallOffset[kBoardSize][kBoardSize] = {};
  int VisitMark[kBoardSize][kBoardSize] = {};
  int WaitingRow[kWaitingRowEntries] = {};  // see rules/BoardGeometry.h

  // Generation parameters of the running level.
  int ColourList[10] = {};  // entries 1 ... 9
  int ColourCount = 0;
  int MaxRunLength = 0;
  int StoneAccumulator = 0;
  double SpecialChance = 0.0;

  // Groups, scoring and the super bonus text.
  int Score = 0;
  int GroupSize = 0;
  int HoverFrame = 0;
  bool SuperBonusShown = false;
  char SuperBonusText[12] = {};
  int SuperBonusX = 0;
  int SuperBonusY = 0;
  int SuperBonusAge = 0;

  // Strategy move accounting.
  int MoveCounter = 0;
  int MovesPerRow = 1;
  int MovesPerRowHundredths = 100;

  // Drop clock, rows and settling.
  int DropStage = 1;
  int StageCountdown = 0;
  int TickBudget = 0;
  int StageStep = 1;
  bool FastDrop = false;
  int TickInterval = 0;
  uint32_t DropTickLast = 0;
  int DropSettle = -1;
  int RowsToClear = 0;
  int RowsLeft = 0;
  bool WarningArmed = true;
  int BoardDropOffset = -1;

  // Game over.
  bool GameOverPending = false;
  int GameOverStage = 0;
  int GameOverLift = 0;

  // Mode, difficulty and level, the no-repeat choices of backgrounds and music, the level's
  // background and track, and the frame clocks.
  int GameMode = kAction;
  int Difficulty = 1;
  int CurrentLevel = 1;
  int MusicLevelCounter = 4;
  int RandomBackgroundHistory[kHistorySize] = {};
  int RandomMusicHistory[kHistorySize] = {};
  int CurrentBackground = 0;
  int CurrentMusicTrack = 0;
  uint32_t ClockLast[kFrameClockCount] = {};

  // Specials, the board-cleared bonus and the level-1 hints.
  bool ClearBonusArmed = true;
  bool BonusFlying = false;
  int BonusX = 0;
  int BonusY = 0;
  bool HintTallColumn = false;
  bool HintTallColumnSeen = false;
  bool HintFirstMove = false;
  bool HintFirstMoveShown = false;
  bool HintIdle = false;
  int MissClicks = 0;
  int HintRow = 0;
  int HintCol = 0;
  HintBubble HintShown;

  // The rank reached and the end-of-level progress: the panels' stage and when it began.
  int CurrentRank = 0;
  int PreviousRank = 11;
  bool RankShowing = false;
  int EndPanelStage = 0;
  bool ResultJustEntered = false;
  uint32_t PanelClockStart = 0;

  // Every field, the floating-point one exactly: a game read back is the game written.
  bool operator==(const Match&) const = default;
};

}  // namespace quellmar
