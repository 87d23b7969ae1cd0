// The sheet numbers of the blended drawing (the planes of GameState::Sheets) and where in
// each alpha plane its blank and its reference value are read.
#pragma once

namespace quellmar {

enum SheetNumber : int {
  BoardBackdropSheet = 0,  // no plane: the loading step that fills the board's backdrop
  GemSheet = 1,
  FontSheet = 2,
  CreditsSheet = 4,
  DigitSheet = 5,
  HintBubbleSheet = 6,
  BombSheet = 7,
  BorderSheet = 10,  // the border's colours; no alpha plane
  ShadeSheet = 11,
  BoomSheet = 12,
  ClearBonusSheet = 14,
  RuneSheet = 16,
};

constexpr int kSpriteSize = 30;  // a board piece: one frame of the piece sheets

}  // namespace quellmar
