#include "blend/Sheets.h"

#include "app/Game.h"
#include "blend/GlyphTable.h"

namespace quellmar {

namespace {

struct PixelPosition {
  int x, y;
};

// The solid pixel of each alpha plane whose value stands for the pure sprite colour. The
// credits picture and the shade have none of their own.
PixelPosition ReferencePosition(int sheet) {
  switch (sheet) {
    case FontSheet: return {font::kReferenceX, font::kReferenceY};
    case DigitSheet: return {5, 5};
    case HintBubbleSheet: return {60, 20};
    case ClearBonusSheet: return {13, 16};
    default: return {15, 15};
  }
}

// A plane too small for the position reads as 0, as the loading leaves a missing picture.
int AlphaAt(const BlendSheet& sheet, PixelPosition at) {
  if (at.x >= sheet.AlphaWidth || at.y >= sheet.AlphaHeight ||
      sheet.Alpha.size() < static_cast<size_t>(sheet.AlphaWidth) * sheet.AlphaHeight) {
    return 0;
  }
  return sheet.Alpha[static_cast<size_t>(at.x) * sheet.AlphaHeight + at.y];
}

}  // namespace

int Game::AlphaBlank(int sheet) const { return AlphaAt(S.Sheets[sheet], {1, 1}); }

int Game::AlphaReference(int sheet) const {
  return AlphaAt(S.Sheets[sheet], ReferencePosition(sheet));
}

}  // namespace quellmar
