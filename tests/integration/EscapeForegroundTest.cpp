// Escape pauses the game and asks for the window to be minimised. Where the desktop does not
// minimise it (no window manager, a tiling desktop), the game must not freeze: it comes back,
// drawn and answering, on its pause screen. Where the system does report the window gone, it
// stays inactive until it comes back, again on the pause screen.
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

class EscapeForegroundTest : public GameFixture {
 protected:
  void SetUp() override {
    RestartProcess();
    CopyPictures(QUELLMAR_GAME_DIR);
    WriteFile("Data\\GameState.txt", "1\n0\nPLAYER\n1\n1\n100\n100\n1\n");
    game->LoadSettings();
    platform.CreateGameWindow(true);
    game->StartLimiter(29.0f);
    platform.ShowGameWindow();
    Post(plat::WM_ACTIVATEAPP, 1);
    game->InitGraphicsAndSound();
    s.FirstInitPending = false;
    game->LoadAllImages();
    ASSERT_FALSE(s.QuitRequested);
    game->ReturnToMainMenu();
    LoadLevels("1;50;9;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
    StartPlaying(kAction);
    Tick();
    ASSERT_FALSE(ShowsPause());
  }
  void Post(uint32_t message, uintptr_t wParam) {
    platform.Post(message, wParam);
    platform.DispatchPending();
  }
  void Wait(uint32_t ms) {
    platform.AdvanceMs(ms);
    platform.DispatchPending();
  }
  // One pass of the main loop after its messages.
  void Tick() {
    platform.AdvanceMs(10);
    platform.DispatchPending();
    game->FrameTick();
  }
  // The window shows the pause screen's board cover.
  bool ShowsPause() {
    plat::Surface* cover = game->Image(147);
    return cover != nullptr && platform.VisiblePixel(200, 40) == cover->Pixel(10, 10) &&
           platform.VisiblePixel(600, 440) == cover->Pixel(410, 410);
  }
};

TEST_F(EscapeForegroundTest, ARefusedMinimiseLeavesTheGameDrawnOnItsPauseScreen) {
  Key(plat::VK_ESCAPE);
  ASSERT_EQ(platform.MinimizeCount(), 1);
  EXPECT_EQ(s.ScreenId, PauseScreen);
  Wait(300);  // the system never reports a minimise
  const int waits = platform.WaitCount();
  for (int i = 0; i < 5; ++i) Tick();
  EXPECT_EQ(platform.WaitCount(), waits) << "the loop draws instead of waiting";
  EXPECT_TRUE(ShowsPause());
  EXPECT_FALSE(platform.IsPlaying("Sound\\music2.wav")) << "the pause stays silent";
  platform.Post(plat::LeftButtonMessage(false, 400, 240));
  Tick();
  EXPECT_EQ(s.ScreenId, PlayScreen) << "a click leaves the pause as usual";
  EXPECT_FALSE(ShowsPause());
}

TEST_F(EscapeForegroundTest, AReportedDeparturePausesUntilTheWindowComesBack) {
  struct Case {
    const char* name;
    bool escape;
    uint32_t away;
    uintptr_t awayParam;
    uint32_t back;
    uintptr_t backParam;
  };
  const Case cases[] = {
      {"Escape, minimised", true, plat::WM_SIZE, plat::SIZE_MINIMIZED, plat::WM_SIZE,
       plat::SIZE_RESTORED},
      {"Escape, background", true, plat::WM_ACTIVATEAPP, 0, plat::WM_ACTIVATEAPP, 1},
      {"minimised", false, plat::WM_SIZE, plat::SIZE_MINIMIZED, plat::WM_SIZE, plat::SIZE_RESTORED},
      {"background", false, plat::WM_ACTIVATEAPP, 0, plat::WM_ACTIVATEAPP, 1},
  };
  for (const Case& c : cases) {
    game->ReturnToMainMenu();
    StartPlaying(kAction);
    Tick();
    if (c.escape) Key(plat::VK_ESCAPE);
    Post(c.away, c.awayParam);
    Wait(1000);
    EXPECT_FALSE(s.AppActive) << c.name;
    const int waits = platform.WaitCount();
    Tick();
    EXPECT_EQ(platform.WaitCount(), waits + 1) << c.name << ": inactive, the loop waits";
    Post(c.back, c.backParam);
    EXPECT_TRUE(s.AppActive) << c.name;
    Tick();
    EXPECT_EQ(s.ScreenId, PauseScreen) << c.name;
    EXPECT_TRUE(ShowsPause()) << c.name << ": coming back shows the pause";
  }
}

}  // namespace
}  // namespace quellmar
