// The Puzzle layout reader over arbitrary bytes, then the level started on it and played:
// every cell must hold a piece or stay empty, the frame around the board must stay intact,
// a layout without a piece must not start, and clicks, falling and the end-of-level check
// must run on whatever the layout gave.
#include "FuzzGame.h"

using namespace quellmar;

namespace {

void CheckBoard(const GameState& s) {
  for (int row = -1; row <= kBoardSize; ++row) {
    for (int column = -1; column <= kBoardSize + 2; ++column) {
      const int value = s.Cell(row, column);
      const bool inside = row >= 0 && row < kBoardSize && column >= 0 && column < kBoardSize;
      if (inside && (value < kEmpty || value > kLastSpecial)) __builtin_trap();
      if (!inside && value != kBlocked) __builtin_trap();
    }
  }
}

bool AnyPiece(const GameState& s) {
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      if (s.Cell(row, column) != kEmpty) return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzGame& fuzz = FuzzGame::Get();
  GameState& s = fuzz.Reset();
  const MatchReadsBackAtEnd readsBack(s);
  Game& game = *fuzz.game;
  fuzz.WriteFile("Data\\1_1.txt", data, size);
  s.GameMode = kPuzzle;
  s.Difficulty = 1;
  s.CurrentLevel = 1;
  s.StackTop = 1;
  s.ScreenStack[1] = MainMenu;
  game.PushScreen(LevelIntro);
  game.BeginLevel();
  CheckBoard(s);
  const bool started = s.ScreenId == LevelIntro;
  if (started != AnyPiece(s)) __builtin_trap();  // an empty layout is not played
  if (!started) return 0;

  game.ReplaceScreen(PlayScreen);
  s.BoardDropOffset = -1;
  for (int move = 0; move < 3 && s.ScreenId == PlayScreen; ++move) {
    bool clicked = false;
    for (int row = 0; row < kBoardSize && !clicked; ++row) {
      for (int column = 0; column < kBoardSize && !clicked; ++column) {
        if (!game.IsGroupableCell(row, column)) continue;
        s.MouseX = 190 + 30 * column + 15;
        s.MouseY = 30 + 30 * row + 14;
        game.UpdateHover(s.MouseX, s.MouseY);
        game.ClickBoard();
        clicked = true;
      }
    }
    for (int frame = 0; frame < 10; ++frame) game.UpdateBoard();
    game.CheckPuzzleEnd();
    CheckBoard(s);
    if (!clicked) break;
  }
  return 0;
}
