// A main-menu pass whose frame's inputs did not change leaves the back buffer and the window
// as they are; whatever changes, the window must show exactly the frame a full drawing gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "screens/ButtonTable.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

class HeldMenuFrameTest : public GameFixture {
 protected:
  void SetUp() override {
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, true);
    ASSERT_FALSE(s.QuitRequested);
    s.DrawingActive = true;
    std::snprintf(s.CurrentPlayerName, kTextField, "PLAYER");
    game->ReplaceScreen(MainMenu);
    PointAt(600, 20);  // over no button
  }
  void PointAt(int x, int y) {
    s.MouseX = x;
    s.MouseY = y;
  }
  void PointAtButton(int button) {
    const ButtonRect& b = kButtonTable[button];
    PointAt((b.left + b.right) / 2, (b.top + b.bottom) / 2);
  }
  void Tick() {
    platform.AdvanceMs(10);
    game->FrameTick();
  }
  std::vector<uint32_t> Window() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kFrameHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x) pixels.push_back(platform.VisiblePixel(x, y));
    }
    return pixels;
  }
  // The frame as a pass that draws everything gives it.
  std::vector<uint32_t> FullDrawing() {
    game->FrameUpdate();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kFrameHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x) pixels.push_back(game->Back()->Pixel(x, y));
    }
    return pixels;
  }
};

TEST_F(HeldMenuFrameTest, TheWindowShowsTheFullDrawingWhateverChanges) {
  struct Case {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"nothing", [] {}},
      {"the pointer onto Start game", [&] { PointAtButton(StartGameButton); }},
      {"the pointer onto Quit", [&] { PointAtButton(QuitButton); }},
      {"the pointer within a button", [&] { PointAt(s.MouseX + 3, s.MouseY + 2); }},
      {"the pointer off the buttons", [&] { PointAt(600, 20); }},
      {"Strategy chosen", [&] { s.MenuButtonState[2] = 2; }},
      {"Hard chosen", [&] { s.MenuButtonState[6] = 2; }},
      {"the choice undone", [&] { s.MenuButtonState[2] = 0; }},
      {"another player", [&] { std::snprintf(s.CurrentPlayerName, kTextField, "ANOTHER"); }},
      {"tight spacing", [&] { s.TightSpacing = !s.TightSpacing; }},
  };
  Tick();
  Tick();
  for (const Case& c : cases) {
    c.change();
    Tick();
    const std::vector<uint32_t> shown = Window();
    EXPECT_TRUE(shown == FullDrawing()) << "after " << c.name;
    Tick();  // the pass after a full drawing
    EXPECT_TRUE(Window() == shown) << "the pass after " << c.name;
  }
}

// The window need not be sent the same frame again; the back buffer keeps it, so a mark left
// on it shows whether the pass drew.
TEST_F(HeldMenuFrameTest, AnUnchangedPassDrawsNothingAndAChangedOneDrawsAll) {
  Tick();
  const uint32_t corner = game->Back()->Pixel(0, 0);
  game->Back()->SetPixel(0, 0, corner ^ 0x1Fu);
  Tick();
  EXPECT_EQ(game->Back()->Pixel(0, 0), corner ^ 0x1Fu) << "an unchanged pass draws nothing";
  PointAtButton(OptionsButton);
  Tick();
  EXPECT_EQ(game->Back()->Pixel(0, 0), corner) << "a changed pass draws everything";
  s.AppActive = false;
  Tick();
  s.AppActive = true;
  game->Back()->SetPixel(0, 0, corner ^ 0x1Fu);
  Tick();
  EXPECT_EQ(game->Back()->Pixel(0, 0), corner) << "after the window lost the focus";
}

}  // namespace
}  // namespace quellmar
