#include "app/Game.h"
#include "screens/ButtonTable.h"

namespace quellmar {

namespace {

constexpr int kBorderMargin = 5;  // the border buttons are hit-tested shrunk by this

// The top scores' mode tabs.
constexpr plat::Rect kModeTabs[4] = {{}, {72, 56, 235, 86}, {239, 56, 402, 86}, {405, 56, 568, 86}};

}  // namespace

// Strict on all four edges.
bool Game::IsMouseOver(int left, int top, int right, int bottom) const {
  return left < V.MouseX && V.MouseX < right && top < V.MouseY && V.MouseY < bottom;
}

bool Game::IsOverButton(int button) const {
  const ButtonRect& b = kButtonTable[button];
  return IsMouseOver(b.left, b.top, b.right, b.bottom);
}

bool Game::IsOverBorderButton(int k) const {
  const ButtonRect& b = kButtonTable[kFirstBorderButton + k];
  return IsMouseOver(b.left + kBorderMargin, b.top + kBorderMargin, b.right - kBorderMargin,
                     b.bottom - kBorderMargin);
}

bool Game::IsOverRankOk() const {
  const plat::Rect& ok = kRankOkButton;
  return IsMouseOver(ok.left, ok.top, ok.right, ok.bottom);
}

bool Game::IsOverModeTab(int tab) const {
  const plat::Rect& r = kModeTabs[tab];
  return IsMouseOver(r.left, r.top, r.right, r.bottom);
}

// The one place the click sounds: the first pointer test that succeeds after a release,
// while the pointer has not moved, clicks once. Every test a screen acts on goes through
// here, in the order the screen makes them.
bool Game::Hit(bool over) {
  if (over && S.ClickSoundArmed) {
    PlaySound(ClickSound, false);
    S.ClickSoundArmed = false;
  }
  return over;
}

bool Game::LightButton(int button) {
  const bool over = Hit(IsOverButton(button));
  S.Lit.Buttons[button] = over;
  if (over) S.OverButton = true;
  return over;
}

// A button's lit image (state 0) or pressed image (state 1) at its top-left.
void Game::DrawButtonLook(int button, int state) {
  const ButtonRect& b = kButtonTable[button];
  DrawImage(b.left, b.top, state == 1 ? b.pressedImage : b.litImage, 0,
            plat::Rect{0, 0, b.width, b.height});
}

void Game::DrawLitButton(int button, int state) {
  if (V.Lit.Buttons[button]) DrawButtonLook(button, state);
}

}  // namespace quellmar
