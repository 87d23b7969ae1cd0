// What a cell of the board holds: nothing, the frame, a gem, a stone or one of the specials.
// The ranges below are the one place a new kind of piece is added (see docs/ARCHITECTURE.md).
#pragma once

namespace quellmar {

constexpr int kBlocked = -2;  // the frame around the play cells
constexpr int kEmpty = -1;
constexpr int kLastGem = 6;  // gems 0 ... 6, one colour each
constexpr int kGemColours = kLastGem + 1;
constexpr int kStone = 7;  // falls like a gem, never grouped
// Specials, in the order the board pictures show them.
constexpr int kFirstRemover = 8;  // 8 ... 14: the remover of colour value - 8
constexpr int kLastRemover = kFirstRemover + kLastGem;
constexpr int kAreaBomb = 15;
constexpr int kFirstPlainSpecial = 16;  // 16 and 17 go off alone, taking nothing with them
constexpr int kLastPlainSpecial = 17;
constexpr int kLastSpecial = kLastPlainSpecial;  // the last value a piece can have
static_assert(kLastRemover + 1 == kAreaBomb && kAreaBomb + 1 == kFirstPlainSpecial,
              "the specials' ranges follow each other without a gap");

constexpr bool IsGem(int value) { return value >= 0 && value <= kLastGem; }
constexpr bool IsGemOrStone(int value) { return value >= 0 && value <= kStone; }
constexpr bool IsSpecial(int value) { return value >= kFirstRemover && value <= kLastSpecial; }
constexpr bool IsPiece(int value) { return value >= 0 && value <= kLastSpecial; }
constexpr bool IsColourRemover(int value) {
  return value >= kFirstRemover && value <= kLastRemover;
}
constexpr bool IsPlainSpecial(int value) {
  return value >= kFirstPlainSpecial && value <= kLastPlainSpecial;
}

}  // namespace quellmar
