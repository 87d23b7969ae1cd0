// Blended pictures of the menus and dialogs, mixed with the screen beneath them: the hint
// bubbles, the player list's bomb, the slider knobs, the credits; and the plain result and
// warning pictures.
#include "app/Game.h"
#include "blend/Sheets.h"
#include "blend/SpriteCopy.h"
#include "display/ImageIds.h"

namespace quellmar {

namespace {

constexpr int kCreditsLeft = 165;
constexpr int kCreditsBottom = 388;  // the credits window ends above the OK button

struct RowRange {
  int first, last;
};

}  // namespace

void Game::DrawHintBubble(int x, int y, int kind) {
  static constexpr RowRange kBubbleRows[] = {{0, 39}, {40, 135}, {140, 210}};
  if (kind < 1 || kind > 3) return;
  LockedBackBuffer screen(*this);
  if (!screen.Ready()) return;
  const RowRange rows = kBubbleRows[kind - 1];
  screen.Draw({.sheet = &S.Sheets[HintBubbleSheet],
               .colourX = 0,
               .colourY = rows.first,
               .alphaX = 0,
               .alphaY = rows.first,
               .width = 200,
               .height = rows.last - rows.first + 1,
               .screenX = x,
               .screenY = y,
               .skipAlpha = AlphaBlank(HintBubbleSheet),
               .reference = AlphaReference(HintBubbleSheet)});
}

// Like the pieces on the board, the bomb leaves out the pixels of alpha 0.
void Game::DrawBombIcon(int x, int y, int kind) {
  LockedBackBuffer screen(*this);
  if (!screen.Ready()) return;
  const int frame = kSpriteSize * S.SparkleFrame;
  screen.Draw({.sheet = &S.Sheets[BombSheet],
               .colourX = frame,
               .colourY = kSpriteSize * kind,
               .alphaX = frame,
               .alphaY = 0,
               .width = kSpriteSize,
               .height = kSpriteSize,
               .screenX = x,
               .screenY = y,
               .skipAlpha = 0,
               .reference = AlphaReference(BombSheet)});
}

void Game::DrawGemKnob(int x, int y) {
  LockedBackBuffer screen(*this);
  if (!screen.Ready()) return;
  screen.Draw({.sheet = &S.Sheets[GemSheet],
               .colourX = 0,
               .colourY = 2 * kSpriteSize,
               .width = kSpriteSize,
               .height = kSpriteSize,
               .screenX = x,
               .screenY = y,
               .skipAlpha = AlphaBlank(GemSheet),
               .reference = AlphaReference(GemSheet)});
}

// The credits picture has no reference pixel of its own; it borrows the gems'.
void Game::DrawCredits(int offset) {
  LockedBackBuffer screen(*this);
  if (!screen.Ready()) return;
  screen.Draw({.sheet = &S.Sheets[CreditsSheet],
               .width = 310,
               .height = 310,
               .screenX = kCreditsLeft,
               .screenY = offset,
               .skipAlpha = AlphaBlank(CreditsSheet),
               .reference = AlphaReference(GemSheet),
               .screenBottom = kCreditsBottom});
}

void Game::DrawResultPicture(int imageId) {
  DrawImage(250, 140, imageId, 0, plat::Rect{0, 0, 300, 200});
}

void Game::DrawWarningPicture(int imageId) {
  DrawImage(170, 140, imageId, 0, plat::Rect{0, 0, 300, 200});
}

}  // namespace quellmar
