// The program's shell on the headless platform: start-up, the loading screen, the main loop's
// pacing and presenting, window messages, display failures and shut-down.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "display/ImageIds.h"
#include "display/ImageTable.h"
#include "display/SheetSteps.h"
#include "support/BmpFile.h"
#include "support/GameFixture.h"

namespace quellmar {
namespace {

// The loading bar grows by 2 for each picture read and each plane of a blending sheet taken
// from one, so a load that runs to its end leaves it here.
constexpr int FullLoadingProgress() {
  int steps = kImageCount;
  for (const SheetStep& step : kSheetSteps) steps += step.maskId == kNoMask ? 1 : 2;
  return 2 * steps;
}

// Runs the program's shell by hand on a virtual clock: start-up, passes of the main loop, window
// messages and the pacing of the loop. StartProgram goes through the start-up calls and stops at
// the loading screen; the first FrameTick then loads the pictures, so WriteAllImages has to come
// before it. Tests that need no pictures set ScreenId to the main menu instead and skip the load.
// Messages are posted and take effect when DispatchPending or FrameTick handles them. PacingTest
// leaves the window out and calls PaceLoop alone, reading the step factor it leaves in the
// limiter.
class ShellTest : public GameFixture {
 protected:
  // The fixture's game is already on the main menu; start from a fresh process state.
  ShellTest() { RestartProcess(); }

  // Every picture of the game as a small file; the start picture in full, red at the
  // progress bar's source pixels.
  void WriteAllImages() {
    // The grey grows from 0x101010 at the top left to 0x707070 at the bottom right, so no pixel is
    // black and the first one can be recognised after loading.
    std::string small =
        MakeBmp(4, 4, [](int x, int y) -> uint32_t { return 0x101010u * (1 + x + y); });
    for (int id = 0; id < kImageCount; ++id) WriteFile(kImageTable[id], small);
    // This comes after the loop so that the full-size picture is what remains under its name. The
    // red runs from x 220 to 421, two columns more than the 200 pixels of a full bar, so a bar
    // drawn too long would show red where the tests expect none.
    WriteFile("Images\\Start\\1.jpg", MakeBmp(640, 540, [](int x, int y) -> uint32_t {
                return (y >= 424 && y < 436 && x >= 220 && x < 422) ? 0xFF0000u : 0x203040u;
              }));
  }
  // WinMain up to the main loop.
  void StartProgram(bool windowed) {
    // The last line of the settings is the window flag. LoadSettings has to read it before the
    // window is created from s.Windowed.
    WriteFile("Data\\GameState.txt",
              std::string("1\n0\nPLAYER\n1\n1\n100\n100\n") + (windowed ? "1\n" : "0\n"));
    game->LoadSettings();
    platform.CreateGameWindow(s.Windowed);
    game->StartLimiter(29.0f);
    platform.ShowGameWindow();
    // The activation is handled before InitGraphicsAndSound has opened the display, and while
    // FirstInitPending has not yet been cleared below.
    platform.Post(plat::WM_ACTIVATEAPP, 1);
    platform.DispatchPending();
    game->LoadStartupData();
    game->InitGraphicsAndSound();
    s.FirstInitPending = false;
  }
};

TEST_F(ShellTest, TheFirstPassShowsTheStartPictureThenLoadsEverythingBehindTheBar) {
  WriteAllImages();
  StartProgram(true);
  ASSERT_TRUE(s.DisplayReady);
  EXPECT_EQ(s.BitsPerPixel, 32);
  EXPECT_TRUE(platform.IsPlaying("Sound\\music1.wav")) << "the menu music plays from the start";
  EXPECT_EQ(s.ScreenId, LoadingScreen);
  EXPECT_FALSE(game->FrameTick());
  EXPECT_EQ(s.LoadingProgress, FullLoadingProgress());
  EXPECT_EQ(s.ScreenId, StartScreen);
  EXPECT_TRUE(platform.TimerActive(6));
  // The bar, full: 200 pixels under the picture, from its own pixels.
  EXPECT_EQ(platform.VisiblePixel(220, 450), 0x00FF0000u);
  EXPECT_EQ(platform.VisiblePixel(419, 450), 0x00FF0000u);
  EXPECT_NE(platform.VisiblePixel(421, 450), 0x00FF0000u);
  // Sheet sources are released; the board background and the border stay; 55, 56, 88 never load.
  for (int id : {0, 17, 18, 23, 24, 31, 32, 35, 36, 41, 42, 43, 44, 51, 52, 53, 54, 58, 59, 60}) {
    EXPECT_EQ(game->Image(id), nullptr) << id;
  }
  for (int id : {55, 56, 88}) EXPECT_EQ(game->Image(id), nullptr) << id;
  for (int id : {7, 9, 1, 2, 152}) EXPECT_NE(game->Image(id), nullptr) << id;
  EXPECT_EQ(s.Sheets[16].Width, 600) << "ImageId 0 was loaded as a BMP into its sheet";
  EXPECT_EQ(s.Sheets[16].Colour[0], 0x101010u);
}

TEST_F(ShellTest, TheBarIsFullAfterFiftyStepsInFullScreen) {
  WriteAllImages();
  StartProgram(false);
  EXPECT_EQ(s.BitsPerPixel, 16);
  const uint32_t red = plat::PackPixel(16, 255, 0, 0);
  // From 96 the next step brings the progress to 98 and the bar to 198 pixels, x 220 to 417. The
  // step after it makes 100 and the full 200 pixels, ending at x 419.
  s.LoadingProgress = 96;
  game->ShowLoadingProgress();  // step 49
  EXPECT_EQ(platform.VisiblePixel(417, 450), red);
  EXPECT_NE(platform.VisiblePixel(418, 450), red);
  game->ShowLoadingProgress();  // step 50: strips of 2 pixels from x 220 to 419
  EXPECT_EQ(platform.VisiblePixel(220, 447), red);
  EXPECT_EQ(platform.VisiblePixel(419, 458), red);
  EXPECT_NE(platform.VisiblePixel(420, 450), red);
  EXPECT_NE(platform.VisiblePixel(300, 459), red);
  game->ShowLoadingProgress();
  EXPECT_NE(platform.VisiblePixel(420, 450), red) << "and stays that long";
}

TEST_F(ShellTest, TheStartScreenEndsByTimerClickOrKey) {
  enum Ending { kTimer, kClick, kKey };
  for (Ending ending : {kTimer, kClick, kKey}) {
    RestartProcess();
    WriteAllImages();
    StartProgram(true);
    game->FrameTick();
    ASSERT_EQ(s.ScreenId, StartScreen);
    if (ending == kTimer) {
      platform.AdvanceMs(4999);
      platform.DispatchPending();
      EXPECT_EQ(s.ScreenId, StartScreen);
      platform.AdvanceMs(1);
    } else if (ending == kClick) {
      platform.Post(plat::LeftButtonMessage(false, 5, 5));
    } else {
      platform.Post(plat::KeyDownMessage('A', false, false));
    }
    platform.DispatchPending();
    EXPECT_EQ(s.ScreenId, MainMenu) << ending;
    EXPECT_EQ(s.ScreenStack[s.StackTop], MainMenu);
    platform.AdvanceMs(6000);
    platform.DispatchPending();
    EXPECT_EQ(s.ScreenId, MainMenu) << "the later timer only stops itself";
    EXPECT_FALSE(platform.TimerActive(6));
    game->Shutdown();
  }
}

TEST_F(ShellTest, ClosingWhileLoadingSavesNothingAndClosingLaterSaves) {
  WriteAllImages();
  StartProgram(true);
  std::filesystem::remove(platform.Files().Resolve("Data\\GameState.txt"));
  platform.Post(plat::WM_CLOSE);
  game->FrameTick();  // the close arrives between two loading steps
  EXPECT_TRUE(s.QuitRequested);
  EXPECT_LT(s.LoadingProgress, FullLoadingProgress()) << "the remaining loads are skipped";
  EXPECT_FALSE(platform.Files().Exists("Data\\GameState.txt"));

  RestartProcess();
  StartProgram(true);
  game->FrameTick();
  ASSERT_EQ(s.ScreenId, StartScreen);
  std::filesystem::remove(platform.Files().Resolve("Data\\GameState.txt"));
  platform.Post(plat::WM_CLOSE);
  platform.DispatchPending();
  EXPECT_TRUE(s.QuitRequested);
  EXPECT_TRUE(platform.Files().Exists("Data\\GameState.txt"));
  EXPECT_FALSE(platform.WindowOpen());
}

// The settings file's volumes, lines 6 and 7, as "music effects".
std::string SavedVolumes(const std::string& settings) {
  std::istringstream lines(settings);
  std::string line, volumes;
  for (int n = 1; std::getline(lines, line) && n <= 7; ++n) {
    if (n >= 6) volumes += (n == 7 ? " " : "") + line;
  }
  return volumes;
}

// A display switch whose new display cannot be opened ends the game, and what the player
// set since the start is saved all the same, whichever way the switch was asked for.
TEST_F(ShellTest, AFailedDisplaySwitchEndsTheGameWithTheSettingsSaved) {
  enum Route { kButton, kAltEnter };
  for (Route route : {kButton, kAltEnter}) {
    RestartProcess();
    WriteAllImages();
    StartProgram(true);
    game->FrameTick();
    game->PushScreen(OptionsScreen);
    Press(330, 215);  // on the music track
    Release(330, 215);
    Press(400, 260);  // on the effects track
    Release(400, 260);
    ASSERT_EQ(s.MusicVolume, 42);
    ASSERT_EQ(s.EffectsVolume, 112);
    platform.FailDisplayCall(plat::DisplayCall::OpenDisplay, plat::DDERR_GENERIC);
    if (route == kButton) {
      Click(CenterX(DisplayModeButton), CenterY(DisplayModeButton));
    } else {
      platform.Post(plat::WM_SYSKEYDOWN, plat::VK_RETURN, 1 | (intptr_t{1} << 29));
      platform.DispatchPending();
    }
    EXPECT_FALSE(s.DisplayReady) << route;
    EXPECT_TRUE(s.QuitRequested) << route;
    EXPECT_FALSE(platform.WindowOpen()) << route;
    EXPECT_EQ(SavedVolumes(ReadFile("Data\\GameState.txt")), "42 112") << route;
    platform.FailDisplayCall(plat::DisplayCall::OpenDisplay, plat::DD_OK);
  }
}

// An end before the start-up loading has read the player's files leaves them as they are
// (saving would put the defaults in their place); from then on every end saves, even one
// whose display never opened.
TEST_F(ShellTest, AnEndSavesThePlayersFilesOnlyOnceTheyWereRead) {
  struct Case {
    const char* name;
    bool filesRead;
    bool displayOpens;
  };
  const Case cases[] = {
      {"settings read, the roster not yet", false, true},
      {"files read, the display cannot be opened", true, false},
      {"files read, the display ready", true, true},
  };
  std::string roster = "3!Ann!";
  for (int field = 0; field < 27; ++field) roster += "0!";
  roster += "\n";
  const std::string settings = "1\n0\nAnn\n1\n1\n900\n-5\n1\n";
  for (const Case& c : cases) {
    RestartProcess();
    WriteFile("Data\\VazezPlayer.txt", roster);
    WriteFile("Data\\GameState.txt", settings);
    if (!c.displayOpens) {
      platform.FailDisplayCall(plat::DisplayCall::OpenDisplay, plat::DDERR_GENERIC);
    }
    game->LoadSettings();
    platform.CreateGameWindow(s.Windowed);
    platform.ShowGameWindow();
    if (c.filesRead) {
      game->LoadStartupData();
      game->InitGraphicsAndSound();
    }
    if (!s.QuitRequested) game->FatalError();  // the end, unless the display's failure was
    platform.FailDisplayCall(plat::DisplayCall::OpenDisplay, plat::DD_OK);
    EXPECT_EQ(ReadFile("Data\\VazezPlayer.txt"), roster) << c.name << ": never the defaults";
    EXPECT_EQ(SavedVolumes(ReadFile("Data\\GameState.txt")), c.filesRead ? "143 0" : "900 -5")
        << c.name;
  }
}

// The window's place, kept by the platform as the window goes, is saved as the player's
// files are: a failure is told in the same box, at the end and at a display switch alike.
TEST_F(ShellTest, AWindowPlaceThatCannotBeKeptIsToldAsAFailedSave) {
  struct Case {
    const char* name;
    bool windowed;
    bool savable;
    bool switches;   // the end: a display switch, else the close
    bool filesLost;  // the player's files cannot be saved either
    int told;        // boxes that name the window's place
  };
  const Case cases[] = {
      {"a window closed, its place kept", true, true, false, false, 0},
      {"a window closed, its place lost", true, false, false, false, 1},
      {"a window switched, its place lost", true, false, true, false, 1},
      {"full screen closed, no place to keep", false, false, false, false, 0},
      {"a window closed, its place and the files lost", true, false, false, true, 0},
  };
  for (const Case& c : cases) {
    RestartProcess();
    WriteAllImages();
    StartProgram(c.windowed);
    game->FrameTick();
    game->PushScreen(OptionsScreen);
    platform.SetWindowPlaceSavable(c.savable);
    if (c.filesLost) {
      std::filesystem::remove_all(root + "/Data");
      WriteFile("Data", "not a folder");
    }
    const size_t boxes = platform.MessageBoxes().size();
    if (c.switches) {
      game->SwitchDisplayMode();
    } else {
      platform.Post(plat::WM_CLOSE);
      platform.DispatchPending();
    }
    int told = 0;
    for (size_t i = boxes; i < platform.MessageBoxes().size(); ++i) {
      const plat::MessageBoxCall& box = platform.MessageBoxes()[i];
      EXPECT_EQ(box.caption, "Error write to file") << c.name;
      told += box.text == "Window.txt";
    }
    EXPECT_EQ(told, c.told) << c.name;
    if (c.filesLost) {
      ASSERT_EQ(platform.MessageBoxes().size(), boxes + 1) << c.name << ": one box tells all";
      const std::string& text = platform.MessageBoxes().back().text;
      EXPECT_EQ(text.rfind("VazezPlayer.txt, ", 0), 0u) << text;
      EXPECT_NE(text.find(", GameState.txt, Window.txt"), std::string::npos) << text;
    }
    platform.SetWindowPlaceSavable(true);
  }
}

TEST_F(ShellTest, EveryFailingDisplayCallEndsTheProgramWithItsLogLine) {
  struct Case {
    bool windowed;
    plat::DisplayCall call;
    const char* line;  // empty: no log line
  } cases[] = {
      {true, plat::DisplayCall::SetCooperativeLevel, "-2005532222: SetCooperativeLevel"},
      {false, plat::DisplayCall::SetCooperativeLevel, "-2005532222: SetCooperativeLevel FAILED"},
      {false, plat::DisplayCall::SetDisplayMode, "-2005532222: SetDisplayMode FAILED"},
      {true, plat::DisplayCall::CreatePrimarySurface, "-2005532222: CreateSurface FAILED"},
      {false, plat::DisplayCall::CreatePrimarySurface, "-2005532222: CreateSurface FAILED"},
      {true, plat::DisplayCall::CreateClipper, "-2005532222: CreateClipper FAILED"},
      {true, plat::DisplayCall::CreateBackBuffer, "-2005532222: CreateSurface2 FAILED"},
      {false, plat::DisplayCall::GetAttachedBackBuffer, "-2005532222: GetAttachedSurface FAILED"},
      {true, plat::DisplayCall::GetPixelFormat, ""},
      {true, plat::DisplayCall::OpenDisplay, ""},
  };
  for (const Case& c : cases) {
    // The fixture's display is already open, so each case gets a platform and a game of its own.
    // They share the fixture's folder, which is why ReadFile finds the log they write.
    plat::HeadlessPlatform failing(root);
    auto failingState = std::make_unique<GameState>();
    Game failingGame(*failingState, failing);
    // The failure is set up before InitGraphicsAndSound, which makes the display calls.
    // DDERR_SURFACELOST is 0x887601C2, and the log prints it as a signed number, -2005532222.
    failing.FailDisplayCall(c.call, plat::DDERR_SURFACELOST);
    // The log of the case before has to go, or its line would be read again, most visibly in the
    // cases that expect no line.
    std::filesystem::remove(failing.Files().Resolve("Debug.txt"));
    failingState->Windowed = c.windowed;
    failing.CreateGameWindow(c.windowed);
    failingGame.InitGraphicsAndSound();
    EXPECT_TRUE(failingState->QuitRequested) << c.line;
    EXPECT_EQ(ReadFile("Debug.txt"), c.line) << "exactly one line, no line end";
  }
}

TEST_F(ShellTest, AMissingBmpPictureEndsTheLoadingWithItsLogLine) {
  WriteAllImages();
  std::filesystem::remove(platform.Files().Resolve(kImageTable[9]));  // the border
  StartProgram(true);
  game->FrameTick();
  EXPECT_TRUE(s.QuitRequested);
  // The number is E_INVALIDARG, 0x80070057, printed as a signed 32-bit value.
  EXPECT_EQ(ReadFile("Debug.txt"), "-2147024809: Create Image Surface1");
  EXPECT_EQ(game->Image(15), nullptr) << "the later steps are skipped";
}

TEST_F(ShellTest, AChangedDesktopModeKeepsDrawingAndRestoresALostPrimary) {
  StartProgram(true);
  s.ScreenId = MainMenu;
  platform.FailDisplayCall(plat::DisplayCall::TestCooperativeLevel, plat::DDERR_WRONGMODE);
  platform.Primary()->MarkLost();
  // No pictures were written, so nothing draws over this pixel. Finding it on the visible surface
  // shows that the frame was still presented after the primary was restored.
  game->Back()->SetPixel(5, 5, 0x00ABCDEF);
  game->FrameTick();
  EXPECT_FALSE(platform.Primary()->IsLost());
  EXPECT_EQ(platform.VisiblePixel(5, 5), 0x00ABCDEFu);
  EXPECT_FALSE(s.QuitRequested);
}

TEST_F(ShellTest, ActivationRestoresTheFullScreenSurfaces) {
  StartProgram(false);
  s.ScreenId = MainMenu;
  platform.Post(plat::WM_ACTIVATEAPP, 0);
  platform.DispatchPending();
  EXPECT_FALSE(s.DrawingActive);
  // Both surfaces are lost while the program is in the background, and the activation message
  // alone has to bring them back, with no frame run in between.
  platform.Primary()->MarkLost();
  game->Back()->MarkLost();
  platform.Post(plat::WM_ACTIVATEAPP, 1);
  platform.DispatchPending();
  EXPECT_FALSE(platform.Primary()->IsLost());
  EXPECT_FALSE(game->Back()->IsLost());
  EXPECT_TRUE(s.DrawingActive);
}

TEST_F(ShellTest, SwitchingTheDisplayFormRebuildsItAndReloadsThePicturesButNotTheSounds) {
  WriteAllImages();
  StartProgram(true);
  game->FrameTick();
  s.ScreenId = OptionsScreen;
  size_t soundCalls = platform.SoundCalls().size();
  int windows = platform.WindowsCreated();
  game->SwitchDisplayMode();
  EXPECT_FALSE(s.Windowed);
  EXPECT_EQ(platform.WindowsCreated(), windows + 1);
  EXPECT_FALSE(platform.WindowedForm());
  EXPECT_EQ(s.BitsPerPixel, 16);
  EXPECT_EQ(s.ScreenId, OptionsScreen);
  ASSERT_NE(game->Image(26), nullptr) << "reloaded at once";
  EXPECT_EQ(game->Image(26)->BitsPerPixel(), 16);
  EXPECT_EQ(s.LoadingProgress, FullLoadingProgress()) << "no progress bar this time";
  EXPECT_EQ(platform.SoundCalls().size(), soundCalls) << "the sound bank is left alone";
  game->SwitchDisplayMode();
  EXPECT_TRUE(platform.WindowedForm());
  EXPECT_EQ(game->Image(26)->BitsPerPixel(), 32);
}

TEST_F(ShellTest, AFailedPresentEndsTheProgram) {
  StartProgram(false);
  s.ScreenId = MainMenu;
  platform.FailDisplayCall(plat::DisplayCall::Flip, plat::DDERR_SURFACELOST);
  game->FrameTick();
  EXPECT_TRUE(s.QuitRequested);
}

// A frame waits for pending input so that a click or key acts on the next frame, but a
// pointer move alone never holds it back: a fast mouse sends one every millisecond.
TEST_F(ShellTest, OnlyAPendingPointerMoveLetsTheFrameRun) {
  struct PendingCase {
    const char* name;
    plat::Message message;
    bool presented;
  };
  const PendingCase cases[] = {
      {"nothing", {}, true},
      {"pointer move", plat::MouseMoveMessage(300, 200, false), true},
      {"press", plat::LeftButtonMessage(true, 300, 200), false},
      {"release", plat::LeftButtonMessage(false, 300, 200), false},
      {"key", plat::KeyDownMessage('A', false, false), false},
  };
  StartProgram(false);
  s.ScreenId = MainMenu;
  const uint32_t drawn = plat::PackPixel(16, 0, 255, 0);
  const uint32_t old = plat::PackPixel(16, 255, 0, 255);
  for (const PendingCase& c : cases) {
    platform.DispatchPending();
    game->Back()->SetPixel(639, 479, drawn);  // no picture covers it on this bare folder
    platform.Primary()->SetPixel(639, 479, old);
    if (c.message.message != 0) platform.Post(c.message);
    game->FrameTick();
    EXPECT_EQ(platform.VisiblePixel(639, 479), c.presented ? drawn : old) << c.name;
  }
}

TEST_F(ShellTest, ADialogInFullScreenDimsBothBuffersOfTheFlipChainOnce) {
  StartProgram(false);
  s.ScreenId = MainMenu;
  plat::Surface& back = *game->Back();
  plat::Surface& front = *platform.Primary();
  uint32_t white = plat::PackPixel(16, 255, 255, 255);
  // Both buffers start out white, as if the same undimmed frame had been drawn into each;
  // darkening just one would make the dialog flicker between two brightnesses as the buffers
  // alternate.
  back.SetPixel(0, 0, white);
  front.SetPixel(0, 0, white);
  game->PushScreen(QuitDialog);
  game->DimBackBuffer();  // the screen change darkens the buffer in the back
  game->FrameTick();      // flip; then the other buffer, now in the back, is darkened
  uint32_t dim = Game::ScalePixel565(static_cast<uint16_t>(white), 160);
  EXPECT_EQ(front.Pixel(0, 0), dim);
  EXPECT_EQ(back.Pixel(0, 0), dim);
  // Nothing redraws this pixel, so a third darkening pass would scale the already dimmed value
  // again and show as a darker one.
  game->FrameTick();
  EXPECT_EQ(front.Pixel(0, 0), dim) << "each buffer is darkened once";
  EXPECT_EQ(back.Pixel(0, 0), dim);
}

TEST_F(ShellTest, LosingTheForegroundPausesAGameAndRegainingItBringsNoMusicBack) {
  StartProgram(true);
  s.ScreenId = MainMenu;
  LoadLevels("1;50;9;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
  game->PushScreen(LevelIntro);
  game->StartGame(1);
  // The level intro needs a number of frames before play begins. The limit of 40 turns an intro
  // that never ends into a failed assertion instead of a hang.
  for (int i = 0; i < 40 && s.ScreenId != PlayScreen; ++i) game->FrameUpdate();
  ASSERT_EQ(s.ScreenId, PlayScreen);
  ASSERT_TRUE(platform.IsPlaying("Sound\\music2.wav"));
  // The program runs in a window here, which matters because size messages have no effect on
  // AppActive in full screen.
  platform.Post(plat::WM_SIZE, plat::SIZE_MINIMIZED);
  platform.DispatchPending();
  EXPECT_EQ(s.ScreenId, PauseScreen);
  EXPECT_FALSE(s.AppActive);
  EXPECT_FALSE(platform.IsPlaying("Sound\\music1.wav"));
  EXPECT_FALSE(platform.IsPlaying("Sound\\music2.wav"));
  // The count is taken just before the pass, so a rise of one shows that the pass waited for a
  // message once and came back.
  int waits = platform.WaitCount();
  game->FrameTick();
  EXPECT_EQ(platform.WaitCount(), waits + 1) << "inactive: the loop waits instead of drawing";
  platform.Post(plat::WM_SIZE, plat::SIZE_RESTORED);
  platform.DispatchPending();
  EXPECT_TRUE(s.AppActive);
  EXPECT_EQ(s.ScreenId, PauseScreen);
  EXPECT_FALSE(platform.IsPlaying("Sound\\music1.wav"));
  EXPECT_FALSE(platform.IsPlaying("Sound\\music2.wav"));
}

TEST_F(ShellTest, SwitchingAwayFromTheMenuStopsItsMusicAndComingBackRestartsIt) {
  StartProgram(true);
  s.ScreenId = MainMenu;
  platform.Post(plat::WM_ACTIVATEAPP, 0);
  platform.DispatchPending();
  EXPECT_FALSE(platform.IsPlaying("Sound\\music1.wav"));
  // Playing again does not by itself show where the music started, so the resets are counted
  // before the return and must have grown after it.
  int resets = platform.CountSoundOps("Sound\\music1.wav", plat::SoundOp::Reset);
  platform.Post(plat::WM_ACTIVATEAPP, 1);
  platform.DispatchPending();
  EXPECT_TRUE(platform.IsPlaying("Sound\\music1.wav"));
  EXPECT_GT(platform.CountSoundOps("Sound\\music1.wav", plat::SoundOp::Reset), resets)
      << "from its beginning";
}

TEST_F(ShellTest, SizeMessagesAreIgnoredInFullScreen) {
  StartProgram(false);
  s.ScreenId = MainMenu;
  // The same message makes a windowed program inactive and pauses its game.
  platform.Post(plat::WM_SIZE, plat::SIZE_MINIMIZED);
  platform.DispatchPending();
  EXPECT_TRUE(s.AppActive);
}

TEST_F(ShellTest, MovingTheWindowMovesOnlyThePresentDestination) {
  StartProgram(true);
  EXPECT_EQ(s.PresentSource.right, 640);
  EXPECT_EQ(s.PresentDest.left, (plat::HeadlessPlatform::kDesktopWidth - 640) / 2);
  EXPECT_EQ(s.PresentDest.right - s.PresentDest.left, 640);
}

// Pacing on the virtual clock: every reading of the counter moves it on by 10 us.
class PacingTest : public GameFixture {
 protected:
  PacingTest() {
    // This comes before StartLimiter so that its readings already move the clock. A loop that
    // polls the counter would otherwise see no time go by and never end.
    platform.SetCounterStepPerQuery(10);
    game->StartLimiter(29.0f);
  }
  float Pass(int64_t workMicroseconds) {
    platform.AdvanceMicroseconds(workMicroseconds);
    // PaceLoop waits out what the work has left of the pass. The step factor is the mean of the
    // last four passes, counted in frames of 1/29 s: at 100.5 passes a second it is 29 / 100.5,
    // about 0.289.
    game->PaceLoop(100);
    return s.Limiter.StepFactor;
  }
};

TEST_F(PacingTest, TheFirstPassAveragesWithThreeStartSamples) {
  float factor = Pass(200000);
  // 0.2 s is 5.8 frames. The three start samples add 0.01 each, so the mean is (5.8 + 0.03) / 4,
  // about 1.46.
  float t = 0.2f * 29.0f;  // a little more: the counter moves while it is read
  EXPECT_NEAR(factor, (t + 0.03f) / 4.0f, 0.01f);
}

TEST_F(PacingTest, OneLongPassWeighsOnTheNextFourAndAVeryLongOneIsIgnored) {
  // Eight passes are more than the four in the mean, so the start samples have dropped out before
  // the long pass arrives.
  for (int i = 0; i < 8; ++i) Pass(1000);
  EXPECT_NEAR(s.Limiter.StepFactor, 29.0f / 100.5f, 0.01f) << "held to about 100 passes";
  // A pass of 2 s is 58 frames: it stays in the mean of four passes, about 14.7.
  std::vector<float> factors = {Pass(2000000)};
  // The long pass counts in its own result and the next three, (58 + 3 * 0.289) / 4 = 14.7, and
  // has left the mean by the fifth.
  for (int i = 0; i < 4; ++i) factors.push_back(Pass(1000));
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(factors[i], 14.6f, 0.2f) << "pass " << i;
  EXPECT_NEAR(factors[4], 29.0f / 100.5f, 0.01f);
  // A pass of 10 s makes the mean pass 50 frames: those four passes count as one frame each.
  EXPECT_FLOAT_EQ(Pass(10000000), 1.0f);
  // 10 s is 290 frames, so the mean is (290 + 0.87) / 4, about 72.7, and stays above 50 while that
  // pass is among the four. The factor is therefore 1 here, and normal again on the pass after
  // these.
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Pass(1000), 1.0f);
  EXPECT_NEAR(Pass(1000), 29.0f / 100.5f, 0.01f);
}

TEST_F(PacingTest, AFastMachineStillRunsAtMostAboutAHundredPassesASecond) {
  int64_t start = platform.QueryPerformanceCounter();
  // With 100 us of work a pass still lasts 9950 us, so 200 passes take about 1.99 s. Without the
  // wait they would be over in a small part of that.
  for (int i = 0; i < 200; ++i) Pass(100);
  double seconds = (platform.QueryPerformanceCounter() - start) / 1e6;
  EXPECT_NEAR(200 / seconds, 100.5, 1.0);
  EXPECT_GE(platform.SleptMicroseconds(), 200 * 7000) << "most of each 10 ms wait is slept";
}

// On a busy machine each pass's own work takes most of its 10 ms; the rest of the wait is
// still slept, never spun.
TEST_F(PacingTest, ABusyMachineSleepsTheRestOfEveryPass) {
  struct LoadCase {
    int64_t workMicroseconds;
  };
  for (LoadCase c : {LoadCase{5000}, LoadCase{8500}, LoadCase{9500}}) {
    // These passes fill the mean with the present load and are left out of the counts, which are
    // taken after them.
    for (int i = 0; i < 8; ++i) Pass(c.workMicroseconds);
    const int64_t slept = platform.SleptMicroseconds();
    const int queries = platform.QueryCount();
    for (int i = 0; i < 100; ++i) Pass(c.workMicroseconds);
    // At 9500 us of work 450 us remain, and at least 350 of them have to be slept; the 100 allowed
    // for cover the counter readings, at 10 us each.
    const int64_t wait = 9950 - c.workMicroseconds;  // a pass is 1/100.5 s
    EXPECT_GE(platform.SleptMicroseconds() - slept, 100 * (wait - 100)) << c.workMicroseconds;
    // Spinning through even the shortest wait, 450 us, would take some 45 readings, well above the
    // 8 allowed.
    EXPECT_LE(platform.QueryCount() - queries, 100 * 8) << "a few readings a pass, no spinning";
    EXPECT_NEAR(s.Limiter.StepFactor, 29.0f / 100.5f, 0.01f) << c.workMicroseconds;
  }
}

TEST_F(PacingTest, SleepingGivesTheSameStepFactorsAsSpinning) {
  // The second game needs a platform of its own, because waiting moves the virtual clock and the
  // two must not push each other's time on.
  plat::HeadlessPlatform spinning(root);
  spinning.SetCounterStepPerQuery(10);
  auto spinState = std::make_unique<GameState>();
  Game spinGame(*spinState, spinning);
  spinGame.StartLimiter(29.0f);
  // This is set after StartLimiter, so whatever start-up puts in the limiter cannot undo it.
  spinState->Limiter.SleepWhileWaiting = false;
  // The list mixes passes that leave a long wait, passes that leave little or none, such as 9000
  // and 9950, and passes well over the limit, 20000 and 40000. The factors must agree after each
  // one, as a difference would stay in the mean for four passes.
  const int64_t work[] = {100, 3000, 20000, 500, 9000, 9950, 0, 40000, 100, 100};
  for (int64_t w : work) {
    Pass(w);
    spinning.AdvanceMicroseconds(w);
    spinGame.PaceLoop(100);
    EXPECT_NEAR(s.Limiter.StepFactor, spinState->Limiter.StepFactor, 0.002f) << "work " << w;
  }
}

}  // namespace
}  // namespace quellmar
