#include <cstdint>
#include <cstring>

#include "app/Game.h"
#include "app/GameTimers.h"
#include "persist/LevelParams.h"
#include "persist/PuzzleLayout.h"
#include "persist/TextToInt.h"

namespace quellmar {

void Game::StartLevel() {
  S.WarningArmed = true;
  P.KillTimer(IdleHintTimer);
  S.MoveCounter = 0;
  S.BonusFlying = false;
  S.ClearBonusArmed = true;
  P.KillTimer(NoMovesResultsTimer);

  bool firstLevel = S.CurrentLevel == 1;
  S.HintTallColumn = firstLevel;
  S.HintTallColumnSeen = false;
  S.HintFirstMove = firstLevel;
  S.HintFirstMoveShown = false;
  S.HintIdle = false;
  if (firstLevel) S.MissClicks = 0;

  S.SuperBonusShown = false;
  S.GameOverPending = false;
  S.BoardDropOffset = kBoardDropStart;
  S.DropSettle = -1;
  S.GameOverLift = 0;
  S.FastDrop = false;

  S.RowsToClear = LevelValue(RowsToClearField);
  S.RowsLeft = S.RowsToClear;
  S.MaxRunLength = LevelValue(MaxRunLengthField);
  S.StoneAccumulator = 0;
  S.ColourCount = LevelValue(ColourCountField);
  ParseColourList(LevelText(FirstColourListField), S.ColourList);
  const int64_t tickDelay = LevelValue(TickDelayField);
  S.TickInterval = S.GameMode == kStrategy ? 0 : static_cast<int>(tickDelay * 160 / 5000);
  S.MovesPerRow = LevelValue(MovesPerRowField);
  S.MovesPerRowHundredths = static_cast<int>(static_cast<int64_t>(S.MovesPerRow) * 100);

  S.TickBudget = S.GameMode == kStrategy ? 5 : 30;
  S.StageStep = 1;
  S.DropStage = 1;
  S.StageCountdown = 0;

  GenerateWaitingRow();
  S.SpecialChance = 0;

  if (S.BackgroundCount >= 1) {
    LoadLevelBackground(ChooseWithoutRepeat(S.BackgroundCount, S.RandomBackgroundHistory));
  }
  ++S.MusicLevelCounter;
  if (S.MusicLevelCounter > 3) {
    S.MusicLevelCounter = 1;
    if (S.MusicTrackCount >= 1) {
      S.CurrentMusicTrack = ChooseWithoutRepeat(S.MusicTrackCount, S.RandomMusicHistory);
      LoadLevelMusic(S.CurrentMusicTrack);
    }
  }
}

namespace {

bool BoardHasPiece(const GameState& s) {
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      // Everything except kEmpty counts here, blocked cells included.
      if (s.Cell(row, column) != kEmpty) return true;
    }
  }
  return false;
}

}  // namespace

// An Action or Strategy level needs valid parameters (the loading leaves the levels of a
// damaged line empty); a Puzzle level, whose board is hand-made, its layout file.
bool Game::LevelPlayable(int level, const char** file) {
  // Static because *file still points to it after the return; the next Puzzle call overwrites the
  // text.
  static char layout[64];
  if (S.Difficulty < 1 || S.Difficulty > 3 || level < 1 || level >= kLevelSlots) return false;
  if (S.GameMode == kPuzzle) {
    PuzzleLayoutFile(level, S.Difficulty, layout, sizeof layout);
    if (file != nullptr) *file = layout;
    return P.Files().Exists(layout);
  }
  if (file != nullptr) *file = LevelParamsFile(S.Difficulty);
  return TextToInt(S.LevelParams[S.Difficulty][level][ColourCountField]) >= 1;
}

// A level that cannot be played is not started: the player is told which file is at fault
// and goes back to the screen the game was started from.
void Game::BeginLevel() {
  const char* file = nullptr;
  if (!LevelPlayable(S.CurrentLevel, &file)) {
    // The pointer stays null when the difficulty or level is out of range, and then no message
    // appears.
    if (file != nullptr) {
      // Compares addresses, not text, so LevelParamsFile has to return the same pointer for a
      // difficulty each time.
      const bool layoutMissing = file != LevelParamsFile(S.Difficulty);
      P.MessageBox(file, layoutMissing ? "File not found" : "Damaged level file",
                   plat::MB_ICONSTOP);
    }
    AbandonLevelStart();
    return;
  }
  StartLevel();
  ResetCellPositions();
  FillBoard();
  // FillBoard empties the cells before it loads the layout, so a layout that sets nothing is
  // caught here.
  if (S.GameMode == kPuzzle && !BoardHasPiece(S)) AbandonLevelStart();
}

void Game::AbandonLevelStart() {
  LeaveGameScreens();
  if (S.AudioReady) StartMenuMusic();
}

// Picks 1 ... count so that every number comes once before any repeats; the history starts
// over when it is full.
int Game::ChooseWithoutRepeat(int count, int* history) {
  // The count must be at least 1, as StartLevel checks, or the index used - 1 would be negative.
  // With a count above kHistorySize the history starts over before every number has come.
  int used = count < kHistorySize ? count : kHistorySize;
  int pick = 0;
  while (pick == 0) {
    pick = RandomBelow(count) + 1;
    // With count 3 and a history of 2, 3, 1 the last slot is taken, so all is wiped and even 1 may
    // come again at once. With 2, 0, 0 a pick of 2 is refused and drawn again, while 3 goes into
    // the second slot.
    if (history[used - 1] != 0) std::memset(history, 0, sizeof(int) * kHistorySize);
    for (int i = 0; i < used; ++i) {
      if (history[i] == 0) {
        history[i] = pick;
        break;
      }
      if (history[i] == pick) {
        pick = 0;
        break;
      }
    }
  }
  return pick;
}

void Game::OnGameKey(int virtualKey) {
  switch (virtualKey) {
    case plat::VK_F11: LoadLevelParams(); break;
    case plat::VK_F12:
      if (S.ScreenId == PlayScreen) {
        ReplaceScreen(LevelIntro);
        StartGame(0);
      }
      break;
    case plat::VK_ESCAPE:
      // It closes the rank announcement and answers No to the name entry and to the full
      // list's question instead.
      if (S.RankShowing || S.ScreenId == NewPlayerDialog || S.ScreenId == RosterFullDialog) {
        break;
      }
      OnActivateApp(false);
      P.MinimizeWindow();
      break;
    case plat::VK_UP:
    case plat::VK_DOWN: ScrollByKey(virtualKey == plat::VK_UP ? 1 : 2); break;
    default: break;
  }
}

}  // namespace quellmar
