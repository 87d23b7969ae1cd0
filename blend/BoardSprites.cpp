// The board's sprites: gems and stones, special pieces, the waiting row, the shade over the
// top row and the board-cleared bonus. They mix with the clean board picture and keep what
// they draw in FrameCopy, so later drawing of the frame can mix with the finished board.
#include "app/Game.h"
#include "blend/Sheets.h"
#include "blend/SpriteCopy.h"
#include "rules/BoardGeometry.h"

namespace quellmar {

namespace {

constexpr int kLitFrames = 10 * kSpriteSize;  // colour columns of the marked bomb frames

// A 30 x 30 piece mixed with the board picture and kept in FrameCopy.
SpriteCopy BoardPiece(const BlendSheet& sheet, int colourX, int colourY, int alphaX, int x, int y,
                      int skipAlpha, int reference) {
  return {.sheet = &sheet,
          .colourX = colourX,
          .colourY = colourY,
          .alphaX = alphaX,
          .alphaY = 0,
          .width = kSpriteSize,
          .height = kSpriteSize,
          .screenX = x,
          .screenY = y,
          .skipAlpha = skipAlpha,
          .reference = reference,
          .backdrop = BackdropSource::BoardBackdrop,
          .keepInFrameCopy = true};
}

// Where a special piece at rest or marked takes its bomb picture. The plain specials have no
// band of their own: they show the pictures of the colour removers 0 (value 16) and 1
// (value 17), held still in their lit frame, so they neither sparkle nor pass for a remover.
struct BombFrame {
  int colourX, colourY, alphaX;
};

BombFrame SpecialFrame(int value, int state, int sparkleFrame) {
  if (IsPlainSpecial(value)) {
    return {kLitFrames, kSpriteSize * (value - kFirstPlainSpecial), 0};
  }
  const int frame = kSpriteSize * sparkleFrame;
  const int lit = state == kMarkedCell ? kLitFrames : 0;
  return {frame + lit, kSpriteSize * (value - kFirstRemover), frame};
}

// The drawing position of a board cell: its place, sliding, falling, the board's rise or
// lift and its shake.
struct PiecePosition {
  int x, y;
};

PiecePosition PieceAt(const GameState& s, int row, int column) {
  return {s.CellX[row][column] + s.SlideOffset[row][column] + s.ShakeX[row][column],
          s.CellY[row][column] + s.FallOffset[row][column] + s.BoardDropOffset +
              s.ShakeY[row][column] - s.GameOverLift};
}

constexpr int kHiddenBelow = kBoardBottom;  // whole pieces only while the board rises into view

}  // namespace

void Game::DrawBoardGems() {
  LockedBackBuffer screen(*this);
  if (!screen.Ready()) return;
  const int gemBlank = AlphaBlank(GemSheet), gemReference = AlphaReference(GemSheet);
  const int runeBlank = AlphaBlank(RuneSheet), runeReference = AlphaReference(RuneSheet);
  const int hover = kSpriteSize * S.HoverFrame;
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      const int value = S.Cell(row, column);
      const int state = S.State(row, column);
      if (!IsGemOrStone(value) || state < 0) continue;
      const auto [x, y] = PieceAt(S, row, column);
      if (y >= kHiddenBelow) continue;
      const int band = kSpriteSize * value;
      if (state == kMarkedCell) {
        screen.Draw(
            BoardPiece(S.Sheets[RuneSheet], hover, band, hover, x, y, runeBlank, runeReference));
      } else {
        const int frame = kSpriteSize * state;
        screen.Draw(
            BoardPiece(S.Sheets[GemSheet], frame, band, frame, x, y, gemBlank, gemReference));
      }
    }
  }
}

// Special pieces have no blank test: a bomb pixel is left out where its weight would be the
// bomb reference itself, that is where the alpha is 0; the explosion frames keep that rule.
void Game::DrawBoardSpecials() {
  LockedBackBuffer screen(*this);
  if (!screen.Ready()) return;
  const int bombReference = AlphaReference(BombSheet);
  const int boomReference = AlphaReference(BoomSheet);
  for (int row = 0; row < kBoardSize; ++row) {
    for (int column = 0; column < kBoardSize; ++column) {
      const int value = S.Cell(row, column);
      const int state = S.State(row, column);
      if (!IsSpecial(value) || state < 0) continue;
      const auto [x, y] = PieceAt(S, row, column);
      if (y >= kHiddenBelow) continue;
      if (state >= kFirstRemovalFrame) {
        const int frame = kSpriteSize * (state - kFirstRemovalFrame);
        screen.Draw(BoardPiece(S.Sheets[BoomSheet], frame, 0, frame, x, y,
                               boomReference - bombReference, boomReference));
      } else {
        const BombFrame bomb = SpecialFrame(value, state, S.SparkleFrame);
        screen.Draw(BoardPiece(S.Sheets[BombSheet], bomb.colourX, bomb.colourY, bomb.alphaX, x, y,
                               0, bombReference));
      }
    }
  }
}

void Game::DrawWaitingRow() {
  LockedBackBuffer screen(*this);
  if (!screen.Ready()) return;
  const int y = 4 * S.DropStage - 2;
  for (int cell = 1; cell <= kBoardSize; ++cell) {
    const int value = S.WaitingRow[cell];
    const int x = CellLeft(cell - 1);
    if (IsGemOrStone(value)) {
      screen.Draw(BoardPiece(S.Sheets[GemSheet], 0, kSpriteSize * value, 0, x, y,
                             AlphaBlank(GemSheet), AlphaReference(GemSheet)));
    } else if (IsSpecial(value)) {
      const BombFrame bomb = SpecialFrame(value, 0, S.SparkleFrame);
      screen.Draw(BoardPiece(S.Sheets[BombSheet], bomb.colourX, bomb.colourY, bomb.alphaX, x, y,
                             AlphaBlank(BombSheet), AlphaReference(BombSheet)));
    }
  }
}

// The shade mixes with the board as drawn so far and writes back into it, so a second pass
// darkens again.
void Game::DrawBoardTopShade() {
  LockedBackBuffer screen(*this);
  if (!screen.Ready()) return;
  screen.Draw({.sheet = &S.Sheets[ShadeSheet],
               .colourX = 0,
               .colourY = 30,
               .alphaX = 0,
               .alphaY = 30,
               .width = kBoardPixels,
               .height = kCellSize,
               .screenX = kBoardLeft,
               .screenY = kBoardTop,
               .alphaIsWeight = true,
               .repeatColumn = true,
               .backdrop = BackdropSource::FrameCopy,
               .keepInFrameCopy = true});
}

void Game::DrawClearBonus(int x, int y) {
  LockedBackBuffer screen(*this);
  if (!screen.Ready()) return;
  const BlendSheet& bonus = S.Sheets[ClearBonusSheet];
  SpriteCopy copy = BoardPiece(bonus, 0, 0, 0, x, y, AlphaBlank(ClearBonusSheet),
                               AlphaReference(ClearBonusSheet));
  copy.width = 200;
  copy.height = 60;
  screen.Draw(copy);
}

}  // namespace quellmar
