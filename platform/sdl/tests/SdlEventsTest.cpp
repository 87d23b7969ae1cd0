// The SDL platform's message side: key codes and event translation as tables, the window
// timer rules, and, with SDL's dummy video driver, the real queue, the mouse in a scaled
// window and what the two display forms show.
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

#include "platform/sdl/EventTranslation.h"
#include "platform/sdl/KeyCodes.h"
#include "platform/sdl/MessageQueue.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/tests/SdlEvents.h"

namespace quellmar {
namespace {

using plat::Message;
using namespace sdl_events;

// --- Key codes -------------------------------------------------------------------------

struct KeyCase {
  SDL_Keycode key;
  SDL_Scancode scancode;
  int virtualKey;
};

TEST(SdlKeyCodesTest, EveryKeyGroupGetsItsVirtualKeyCode) {
  const KeyCase cases[] = {
      {SDLK_a, SDL_SCANCODE_A, 0x41},
      {SDLK_m, SDL_SCANCODE_M, 0x4D},
      {SDLK_z, SDL_SCANCODE_Z, 0x5A},
      {SDLK_0, SDL_SCANCODE_0, 0x30},
      {SDLK_1, SDL_SCANCODE_1, 0x31},
      {SDLK_9, SDL_SCANCODE_9, 0x39},
      {SDLK_KP_0, SDL_SCANCODE_KP_0, 0x60},
      {SDLK_KP_1, SDL_SCANCODE_KP_1, 0x61},
      {SDLK_KP_9, SDL_SCANCODE_KP_9, 0x69},
      {SDLK_F1, SDL_SCANCODE_F1, 0x70},
      {SDLK_F11, SDL_SCANCODE_F11, 0x7A},
      {SDLK_F12, SDL_SCANCODE_F12, 0x7B},
      {SDLK_F13, SDL_SCANCODE_F13, 0x7C},
      {SDLK_F15, SDL_SCANCODE_F15, 0x7E},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0x08},
      {SDLK_TAB, SDL_SCANCODE_TAB, 0x09},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 0x0D},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 0x0D},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0x1B},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 0x20},
      {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 0x21},
      {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0x22},
      {SDLK_END, SDL_SCANCODE_END, 0x23},
      {SDLK_HOME, SDL_SCANCODE_HOME, 0x24},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 0x25},
      {SDLK_UP, SDL_SCANCODE_UP, 0x26},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0x27},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, 0x28},
      {SDLK_INSERT, SDL_SCANCODE_INSERT, 0x2D},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, 0x2E},
      {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 0xBA},
      {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 0xBB},
      {SDLK_COMMA, SDL_SCANCODE_COMMA, 0xBC},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, 0xBD},
      {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 0xBE},
      {SDLK_SLASH, SDL_SCANCODE_SLASH, 0xBF},
      {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 0xC0},
      {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 0xDB},
      {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 0xDC},
      {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 0xDD},
      {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 0xDE},
      // Layouts: a German Z key sits where the US Y is and still means Z; a Cyrillic
      // letter and a French digit-row symbol fall back to the key's place.
      {SDLK_z, SDL_SCANCODE_Y, 0x5A},
      {0x0444, SDL_SCANCODE_A, 0x41},
      {SDLK_AMPERSAND, SDL_SCANCODE_1, 0x31},
      // Keys the game never hears of.
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, 0},
      {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 0},
      {SDLK_F16, SDL_SCANCODE_F16, 0},
      {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 0},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(plat::VirtualKeyFor(c.key, c.scancode), c.virtualKey)
        << SDL_GetKeyName(c.key) << " on " << SDL_GetScancodeName(c.scancode);
  }
}

// --- Event translation -----------------------------------------------------------------

constexpr uintptr_t kWheelUp = uintptr_t{120} << 16;
constexpr uintptr_t kWheelDown = uintptr_t{0xFF88} << 16;  // -120 in the high word

struct EventCase {
  const char* name;
  SDL_Event event;
  std::vector<Message> expected;
};

TEST(SdlEventTranslationTest, EachEventBecomesTheMessagesTheWindowProcedureExpects) {
  using namespace plat;
  const EventCase cases[] = {
      {"quit (SIGTERM)", Quit(), {{WM_CLOSE, 0, 0}}},
      {"close button", WindowEvent(SDL_WINDOWEVENT_CLOSE), {{WM_CLOSE, 0, 0}}},
      {"moved",
       WindowEvent(SDL_WINDOWEVENT_MOVED, 192, 144),
       {{WM_MOVE, 0, MakeMouseParam(192, 144)}}},
      {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), {{WM_SIZE, SIZE_MINIMIZED, 0}}},
      {"restored",
       WindowEvent(SDL_WINDOWEVENT_RESTORED),
       {{WM_SIZE, SIZE_RESTORED, MakeMouseParam(640, 480)}}},
      {"focus gained",
       WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
       {{WM_ACTIVATEAPP, 1, 0}, {WM_ACTIVATE, WA_ACTIVE, 0}}},
      {"focus lost",
       WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
       {{WM_ACTIVATE, WA_INACTIVE, 0}, {WM_ACTIVATEAPP, 0, 0}}},
      {"exposed", WindowEvent(SDL_WINDOWEVENT_EXPOSED), {{WM_PAINT, 0, 0}}},
      {"shown", WindowEvent(SDL_WINDOWEVENT_SHOWN), {}},
      {"letter with shift",
       KeyEvent(SDL_KEYDOWN, SDLK_q, SDL_SCANCODE_Q, KMOD_LSHIFT),
       {{WM_KEYDOWN, 0x51, 1}}},
      {"auto-repeat",
       KeyEvent(SDL_KEYDOWN, SDLK_DOWN, SDL_SCANCODE_DOWN, 0, 1),
       {{WM_KEYDOWN, VK_DOWN, 1 | kKeyWasDown}}},
      {"Alt+Enter",
       KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT),
       {{WM_SYSKEYDOWN, VK_RETURN, 1 | kAltHeld}}},
      {"Alt+Enter on the keypad, right Alt",
       KeyEvent(SDL_KEYDOWN, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_RALT),
       {{WM_SYSKEYDOWN, VK_RETURN, 1 | kAltHeld}}},
      {"Alt+Enter held",
       KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, 1),
       {{WM_SYSKEYDOWN, VK_RETURN, 1 | kAltHeld | kKeyWasDown}}},
      {"Alt with a letter",
       KeyEvent(SDL_KEYDOWN, SDLK_p, SDL_SCANCODE_P, KMOD_LALT),
       {{WM_SYSKEYDOWN, 0x50, 1 | kAltHeld}}},
      {"Ctrl+Alt types",
       KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT | KMOD_LCTRL),
       {{WM_KEYDOWN, VK_RETURN, 1}}},
      {"AltGr types",
       KeyEvent(SDL_KEYDOWN, SDLK_e, SDL_SCANCODE_E, KMOD_RALT | KMOD_MODE),
       {{WM_KEYDOWN, 0x45, 1}}},
      {"key released", KeyEvent(SDL_KEYUP, SDLK_q, SDL_SCANCODE_Q), {}},
      {"key without code", KeyEvent(SDL_KEYDOWN, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT), {}},
      {"mouse move", Motion(639, 479), {{WM_MOUSEMOVE, 0, MakeMouseParam(639, 479)}}},
      {"drag", Motion(5, 6, SDL_BUTTON_LMASK), {{WM_MOUSEMOVE, MK_LBUTTON, MakeMouseParam(5, 6)}}},
      {"move right of the frame", Motion(640, 10), {}},
      {"move above the frame", Motion(10, -1), {}},
      {"left press",
       Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 190, 30),
       {{WM_LBUTTONDOWN, MK_LBUTTON, MakeMouseParam(190, 30)}}},
      {"left release",
       Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 600, 470),
       {{WM_LBUTTONUP, 0, MakeMouseParam(600, 470)}}},
      {"right press", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10), {}},
      {"left press below the frame", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 480), {}},
      {"wheel away", Wheel(1), {{WM_MOUSEWHEEL, kWheelUp, 0}}},
      {"wheel toward", Wheel(-1), {{WM_MOUSEWHEEL, kWheelDown, 0}}},
      {"three notches",
       Wheel(-3),
       {{WM_MOUSEWHEEL, kWheelDown, 0},
        {WM_MOUSEWHEEL, kWheelDown, 0},
        {WM_MOUSEWHEEL, kWheelDown, 0}}},
      {"sideways wheel", Wheel(0), {}},
      // Typed text: one character message per character, its code in wParam, as a
      // Windows window gets them (UTF-16 units: two halves beyond 16 bits).
      {"typed letter", Text("a"), {{WM_CHAR, 'a', 1}}},
      {"typed capital and sign", Text("Q!"), {{WM_CHAR, 'Q', 1}, {WM_CHAR, '!', 1}}},
      {"two-byte character", Text("\xC3\xA9"), {{WM_CHAR, 0xE9, 1}}},
      {"three-byte character", Text("\xE2\x82\xAC"), {{WM_CHAR, 0x20AC, 1}}},
      {"four-byte character",
       Text("\xF0\x9F\x98\x80"),
       {{WM_CHAR, 0xD83D, 1}, {WM_CHAR, 0xDE00, 1}}},
      {"cut-off character", Text("\xE2\x82"), {{WM_CHAR, 0xFFFD, 1}, {WM_CHAR, 0xFFFD, 1}}},
      {"lead byte without its continuation",
       Text("\xC3z"),
       {{WM_CHAR, 0xFFFD, 1}, {WM_CHAR, 'z', 1}}},
      {"stray continuation byte", Text("\x80z"), {{WM_CHAR, 0xFFFD, 1}, {WM_CHAR, 'z', 1}}},
      {"overlong form", Text("\xC0\xA1"), {{WM_CHAR, 0xFFFD, 1}, {WM_CHAR, 0xFFFD, 1}}},
      {"encoded surrogate",
       Text("\xED\xA0\x80"),
       {{WM_CHAR, 0xFFFD, 1}, {WM_CHAR, 0xFFFD, 1}, {WM_CHAR, 0xFFFD, 1}}},
      {"empty text", Text(""), {}},
  };
  for (const EventCase& c : cases) {
    std::deque<Message> queue;
    plat::HeldKeys held;
    plat::TranslateEvent(c.event, held, queue);
    ASSERT_EQ(queue.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < queue.size(); ++i) {
      EXPECT_EQ(queue[i].message, c.expected[i].message) << c.name << " #" << i;
      EXPECT_EQ(queue[i].wParam, c.expected[i].wParam) << c.name << " #" << i;
      EXPECT_EQ(queue[i].lParam, c.expected[i].lParam) << c.name << " #" << i;
    }
  }
}

// The window procedure reads the wheel's direction as the sign of wParam in 32 bits.
TEST(SdlEventTranslationTest, WheelDirectionIsTheSignOfWParam) {
  std::deque<Message> queue;
  plat::HeldKeys held;
  plat::TranslateEvent(Wheel(-1), held, queue);
  plat::TranslateEvent(Wheel(1), held, queue);
  ASSERT_EQ(queue.size(), 2u);
  EXPECT_LT(static_cast<int32_t>(queue[0].wParam), 0);
  EXPECT_GT(static_cast<int32_t>(queue[1].wParam), 0);
  EXPECT_EQ(static_cast<int16_t>(queue[0].wParam >> 16), -120);
}

// --- Window timers ---------------------------------------------------------------------

Message Key(int code) { return Message{plat::WM_KEYDOWN, static_cast<uintptr_t>(code), 1}; }

// Every message taken at now, in order.
std::vector<Message> Drain(plat::MessageQueue& queue, uint32_t now) {
  std::vector<Message> taken;
  Message m;
  while (queue.Get(now, m)) taken.push_back(m);
  return taken;
}

std::vector<int> TimerIds(const std::vector<Message>& messages) {
  std::vector<int> ids;
  for (const Message& m : messages) {
    if (m.message == plat::WM_TIMER) ids.push_back(static_cast<int>(m.wParam));
  }
  return ids;
}

TEST(SdlTimersTest, ATimerRepeatsEachPeriodUntilKilled) {
  plat::MessageQueue queue;
  queue.Timers().Set(6, 100, 1000);
  EXPECT_TRUE(Drain(queue, 1099).empty());
  EXPECT_EQ(TimerIds(Drain(queue, 1100)), std::vector<int>{6});
  EXPECT_TRUE(Drain(queue, 1199).empty());
  EXPECT_EQ(TimerIds(Drain(queue, 1200)), std::vector<int>{6});
  queue.Timers().Kill(6);
  EXPECT_TRUE(Drain(queue, 5000).empty());
}

TEST(SdlTimersTest, ALateQueueHoldsOneMessagePerTimer) {
  plat::MessageQueue queue;
  queue.Timers().Set(1, 10, 0);
  queue.Timers().Set(2, 30, 0);
  // Many periods late: each timer once, the one more overdue first.
  EXPECT_EQ(TimerIds(Drain(queue, 1000)), (std::vector<int>{1, 2}));
  EXPECT_TRUE(Drain(queue, 1009).empty());
}

TEST(SdlTimersTest, TimersComeAfterTheInputAlreadyQueued) {
  plat::MessageQueue queue;
  queue.Timers().Set(5, 10, 0);
  queue.Posted().push_back(Key(plat::VK_ESCAPE));
  queue.Posted().push_back(Message{plat::WM_LBUTTONDOWN, 1, plat::MakeMouseParam(3, 4)});
  std::vector<Message> taken = Drain(queue, 50);
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_EQ(taken[0].message, plat::WM_KEYDOWN);
  EXPECT_EQ(taken[1].message, plat::WM_LBUTTONDOWN);
  EXPECT_EQ(taken[2].message, plat::WM_TIMER);
}

TEST(SdlTimersTest, PeekingLeavesADueTimerDue) {
  plat::MessageQueue queue;
  queue.Timers().Set(2, 1500, 0);
  Message m;
  ASSERT_TRUE(queue.Peek(1500, m));
  ASSERT_TRUE(queue.Peek(1500, m));
  EXPECT_EQ(TimerIds(Drain(queue, 1500)), std::vector<int>{2});
}

TEST(SdlTimersTest, SettingARunningTimerAgainStartsItsPeriodAnew) {
  plat::MessageQueue queue;
  queue.Timers().Set(1, 800, 0);
  queue.Timers().Set(1, 800, 500);
  EXPECT_TRUE(Drain(queue, 1299).empty());
  EXPECT_EQ(TimerIds(Drain(queue, 1300)), std::vector<int>{1});
}

TEST(SdlTimersTest, TimersRunAcrossTheWrapOfTheClock) {
  plat::MessageQueue queue;
  queue.Timers().Set(5, 10000, 0xFFFFF000u);
  EXPECT_TRUE(Drain(queue, 0x00001000u).empty());                       // 8192 ms later
  EXPECT_EQ(TimerIds(Drain(queue, 0x00001710u)), std::vector<int>{5});  // 10000 ms later
}

// --- The platform on SDL's dummy video driver ------------------------------------------

class SdlPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform = plat::SdlPlatform::Create();
    ASSERT_NE(platform, nullptr);
  }

  // The event as if SDL had received it for the game window.
  void Push(SDL_Event event) {
    if (platform->Window() != nullptr) {
      event.window.windowID = SDL_GetWindowID(platform->Window());
    }
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  std::vector<Message> TakeAll() {
    std::vector<Message> taken;
    Message m;
    while (platform->GetMessage(m)) taken.push_back(m);
    return taken;
  }

  // What the player sees at a pixel of the window, as 0xRRGGBB.
  uint32_t ShownPixel(int x, int y) {
    SDL_Surface* shown = SDL_GetWindowSurface(platform->Window());
    EXPECT_NE(shown, nullptr) << SDL_GetError();
    if (shown == nullptr) return 0;
    uint32_t pixel = 0;
    const auto* at = static_cast<const uint8_t*>(shown->pixels) +
                     static_cast<size_t>(y) * shown->pitch +
                     static_cast<size_t>(x) * shown->format->BytesPerPixel;
    EXPECT_EQ(SDL_ConvertPixels(1, 1, shown->format->format, at, shown->pitch,
                                SDL_PIXELFORMAT_RGB888, &pixel, 4),
              0)
        << SDL_GetError();
    return pixel & 0xFFFFFF;
  }

  // The display set up as the game does it, in either form.
  void SetUpDisplay(bool windowed) {
    platform->CreateGameWindow(windowed);
    platform->ShowGameWindow();
    ASSERT_GE(platform->OpenDisplay(), 0);
    ASSERT_GE(platform->SetCooperativeLevel(!windowed), 0);
    if (windowed) {
      ASSERT_GE(platform->CreatePrimarySurface(false, primary), 0);
      ASSERT_GE(platform->CreateClipper(), 0);
      ASSERT_GE(platform->CreateBackBuffer(640, 480, back), 0);
    } else {
      ASSERT_GE(platform->SetDisplayMode(640, 480, 16), 0);
      ASSERT_GE(platform->CreatePrimarySurface(true, primary), 0);
      ASSERT_GE(platform->GetAttachedBackBuffer(back), 0);
    }
  }

  static void Fill(plat::Surface& surface, uint32_t raw) {
    for (int y = 0; y < surface.Height(); ++y) {
      for (int x = 0; x < surface.Width(); ++x) surface.SetPixel(x, y, raw);
    }
  }

  std::unique_ptr<plat::SdlPlatform> platform;
  plat::Surface* primary = nullptr;
  plat::Surface* back = nullptr;
};

TEST_F(SdlPlatformTest, TerminationSignalClosesTheWindow) {
  ASSERT_EQ(std::raise(SIGTERM), 0);
  std::vector<Message> taken = TakeAll();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].message, plat::WM_CLOSE);
}

TEST_F(SdlPlatformTest, QueuedInputComesInOrderBeforeADueTimer) {
  platform->CreateGameWindow(true);
  TakeAll();  // whatever creating the window reported
  platform->SetTimer(1, 1);
  SDL_Delay(5);
  Push(KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN));
  Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 200));
  // The first three only: the timer falls due again each millisecond, so on a busy machine
  // it may come once more before the queue is found empty.
  std::vector<Message> taken;
  Message m;
  while (taken.size() < 3 && platform->GetMessage(m)) taken.push_back(m);
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_EQ(taken[0].message, plat::WM_KEYDOWN);
  EXPECT_EQ(taken[0].wParam, static_cast<uintptr_t>(plat::VK_RETURN));
  EXPECT_EQ(taken[1].message, plat::WM_LBUTTONDOWN);
  EXPECT_EQ(taken[1].lParam, plat::MakeMouseParam(300, 200));
  EXPECT_EQ(taken[2].message, plat::WM_TIMER);
  EXPECT_EQ(taken[2].wParam, 1u);
}

// The clock is read before the timer starts, so however late the test runs the wait can
// only seem longer, never shorter, than the timer's period.
TEST_F(SdlPlatformTest, WaitingEndsWhenATimerFallsDue) {
  const uint32_t start = platform->GetTickCount();
  platform->SetTimer(5, 30);
  platform->WaitMessage();
  EXPECT_GE(platform->GetTickCount() - start, 30u);
  Message m;
  ASSERT_TRUE(platform->GetMessage(m));
  EXPECT_EQ(m.message, plat::WM_TIMER);
  EXPECT_EQ(m.wParam, 5u);
}

TEST_F(SdlPlatformTest, WaitingEndsWhenInputArrives) {
  Push(Wheel(-1));
  platform->WaitMessage();
  Message m;
  ASSERT_TRUE(platform->GetMessage(m));
  EXPECT_EQ(m.message, plat::WM_MOUSEWHEEL);
}

// A rest of the loop on a still screen: a click that comes while it sleeps ends it, and is
// the next message, with the window's far timer not yet due; a timer that falls due ends it
// too, and with nothing coming it ends when its time is up.
TEST_F(SdlPlatformTest, ARestEndsWithTheClickThatComesWhileItSleeps) {
  platform->CreateGameWindow(true);
  TakeAll();
  platform->SetTimer(1, 30000);
  SDL_Event click = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 300, 200);
  click.button.windowID = SDL_GetWindowID(platform->Window());
  std::thread player([&click] {
    SDL_Delay(20);
    SDL_PushEvent(&click);
  });
  platform->WaitMessageFor(60000);
  player.join();
  std::vector<Message> taken = TakeAll();
  ASSERT_EQ(taken.size(), 1u) << "the click only: the rest did not wait for the timer";
  EXPECT_EQ(taken[0].message, plat::WM_LBUTTONDOWN);
  EXPECT_EQ(taken[0].lParam, plat::MakeMouseParam(300, 200));
}

TEST_F(SdlPlatformTest, ARestEndsWhenATimerFallsDueOrItsTimeIsUp) {
  platform->SetTimer(5, 30);
  platform->WaitMessageFor(60000);
  Message m;
  ASSERT_TRUE(platform->GetMessage(m));
  EXPECT_EQ(m.message, plat::WM_TIMER);
  EXPECT_EQ(m.wParam, 5u);
  platform->KillTimer(5);

  const uint32_t start = platform->GetTickCount();
  platform->WaitMessageFor(20);
  EXPECT_GE(platform->GetTickCount() - start, 20u);
  EXPECT_FALSE(platform->PeekMessage(m));
}

// Text input is on from the start (SDL reports no typed text otherwise), and the text a key
// types reaches the game beside the key.
TEST_F(SdlPlatformTest, TypedTextComesAsCharactersAfterItsKey) {
  platform->CreateGameWindow(true);
  EXPECT_TRUE(SDL_IsTextInputActive());
  TakeAll();
  Push(KeyEvent(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT));
  Push(Text("A"));
  const std::vector<Message> taken = TakeAll();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].message, plat::WM_KEYDOWN);
  EXPECT_EQ(taken[1].message, plat::WM_CHAR);
  EXPECT_EQ(taken[1].wParam, uintptr_t{'A'});
}

// Alt+Enter replaces the window. SDL then forgets the keys held: it reports them released to
// the window that went, and at the new window's focus reports again only the modifiers the
// X server still holds down (SDL's modifier state, then a press of each); a held Enter's
// next press (the server's auto-repeat) comes as fresh, and a key let go during the switch
// may never be reported released. The presses of Enter after the new window, in order,
// carry "was down" exactly while the player holds it.
TEST_F(SdlPlatformTest, AKeyHeldAcrossTheWindowsReplacementStaysHeldUntilItsRelease) {
  const SDL_Event alt = KeyEvent(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT);
  const SDL_Event altUp = KeyEvent(SDL_KEYUP, SDLK_LALT, SDL_SCANCODE_LALT);
  const SDL_Event enter = KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
  const SDL_Event enterRepeat =
      KeyEvent(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, 1);
  const SDL_Event enterUp = KeyEvent(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
  const SDL_Event focus = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  const struct {
    const char* name;
    Uint16 modifiersAtFocus;
    std::vector<SDL_Event> events;  // after the new window
    std::vector<bool> enterWasDown;
  } cases[] = {
      {"held, then let go and pressed again",
       KMOD_LALT,
       {focus, alt, enter, enterRepeat, enterRepeat, enterUp, altUp, alt, enter},
       {true, true, true, false}},
      {"let go during the switch, its release lost", KMOD_NONE, {focus, alt, enter}, {false}},
      {"Alt let go before Enter repeated, Enter's release lost",
       KMOD_LALT,
       {focus, alt, altUp, alt, enter},
       {false}},
      {"Enter let go and pressed again, Alt held",
       KMOD_LALT,
       {focus, alt, enterUp, enter},
       {false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform->CreateGameWindow(true);
    TakeAll();
    Push(alt);
    Push(enter);
    ASSERT_EQ(TakeAll().size(), 1u) << "the switching press";
    const Uint32 replaced = SDL_GetWindowID(platform->Window());
    platform->DestroyGameWindow();
    for (SDL_Event forgotten : {enterUp, altUp}) {
      forgotten.key.windowID = replaced;
      Push(forgotten);
    }
    platform->CreateGameWindow(true);
    TakeAll();  // the pump of the switch itself
    SDL_SetModState(static_cast<SDL_Keymod>(c.modifiersAtFocus));
    for (const SDL_Event& event : c.events) Push(event);
    std::vector<bool> enterWasDown;
    for (const Message& m : TakeAll()) {
      if (plat::VirtualKey(m.wParam) == plat::VK_RETURN) {
        enterWasDown.push_back(plat::KeyWasDown(m.lParam));
      }
    }
    EXPECT_EQ(enterWasDown, c.enterWasDown);
    SDL_SetModState(KMOD_NONE);
    platform->DestroyGameWindow();
  }
}

// Without a replacement, a key let go is fresh at its next press, and held it repeats.
TEST_F(SdlPlatformTest, AKeyLetGoIsFreshAtItsNextPress) {
  platform->CreateGameWindow(true);
  TakeAll();
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP, SDL_KEYDOWN, SDL_KEYDOWN}) {
    Push(KeyEvent(type, SDLK_RETURN, SDL_SCANCODE_RETURN));
  }
  std::vector<bool> wasDown;
  for (const Message& m : TakeAll()) wasDown.push_back(plat::KeyWasDown(m.lParam));
  EXPECT_EQ(wasDown, (std::vector<bool>{false, false, true}));
}

// Moves that follow one another become one at the latest position; presses, releases,
// keys and the wheel are never merged and keep their order among the moves.
TEST_F(SdlPlatformTest, ABurstOfPointerMovesBecomesOneAtTheLatestPosition) {
  using plat::MakeMouseParam;
  SetUpDisplay(true);
  TakeAll();
  for (int i = 0; i < 200; ++i) Push(Motion(i, i / 2));
  Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 199, 99));
  Push(Motion(300, 200, SDL_BUTTON_LMASK));
  Push(Motion(301, 201, SDL_BUTTON_LMASK));
  Push(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 301, 201));
  Push(KeyEvent(SDL_KEYDOWN, SDLK_p, SDL_SCANCODE_P));
  Push(Motion(10, 20));
  Push(Wheel(1));
  Push(Motion(11, 21));
  Push(Motion(640, 21));  // outside the frame: heard by no handler
  const std::vector<Message> expected = {
      {plat::WM_MOUSEMOVE, 0, MakeMouseParam(199, 99)},
      {plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, MakeMouseParam(199, 99)},
      {plat::WM_MOUSEMOVE, plat::MK_LBUTTON, MakeMouseParam(301, 201)},
      {plat::WM_LBUTTONUP, 0, MakeMouseParam(301, 201)},
      {plat::WM_KEYDOWN, 0x50, 1},
      {plat::WM_MOUSEMOVE, 0, MakeMouseParam(10, 20)},
      {plat::WM_MOUSEWHEEL, kWheelUp, 0},
      {plat::WM_MOUSEMOVE, 0, MakeMouseParam(11, 21)},
  };
  const std::vector<Message> taken = TakeAll();
  ASSERT_EQ(taken.size(), expected.size());
  for (size_t i = 0; i < taken.size(); ++i) {
    EXPECT_EQ(taken[i].message, expected[i].message) << "#" << i;
    EXPECT_EQ(taken[i].wParam, expected[i].wParam) << "#" << i;
    EXPECT_EQ(taken[i].lParam, expected[i].lParam) << "#" << i;
  }
}

// A move that arrives after the game has looked at the pending move replaces it: the game
// takes the newest position, and still only one move.
TEST_F(SdlPlatformTest, AMoveArrivingWhileOneIsPendingReplacesIt) {
  SetUpDisplay(true);
  TakeAll();
  Push(Motion(5, 5));
  Message m;
  ASSERT_TRUE(platform->PeekMessage(m));
  EXPECT_EQ(m.lParam, plat::MakeMouseParam(5, 5));
  Push(Motion(6, 7));
  const std::vector<Message> taken = TakeAll();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].lParam, plat::MakeMouseParam(6, 7));
}

struct ScaledPoint {
  int windowX, windowY;  // where the pointer is in the window
  bool inFrame;
  int frameX, frameY;  // what the game hears
};

// A window stretched to 1280 x 720 shows the frame 1.5 times as large between bars of 160
// pixels at the left and right.
TEST_F(SdlPlatformTest, MouseInAScaledWindowIsInFramePixels) {
  SetUpDisplay(true);
  SDL_SetWindowSize(platform->Window(), 1280, 720);
  TakeAll();
  const ScaledPoint points[] = {
      {160, 0, true, 0, 0},    {310, 300, true, 100, 200}, {1119, 719, true, 639, 479},
      {100, 300, false, 0, 0}, {1200, 300, false, 0, 0},
  };
  for (const ScaledPoint& p : points) {
    Push(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, p.windowX, p.windowY));
    std::vector<Message> taken = TakeAll();
    if (!p.inFrame) {
      EXPECT_TRUE(taken.empty()) << p.windowX << "," << p.windowY;
      continue;
    }
    ASSERT_EQ(taken.size(), 1u) << p.windowX << "," << p.windowY;
    EXPECT_EQ(taken[0].lParam, plat::MakeMouseParam(p.frameX, p.frameY))
        << p.windowX << "," << p.windowY;
  }
}

TEST_F(SdlPlatformTest, FullScreenMouseIsInFramePixels) {
  SetUpDisplay(false);
  TakeAll();
  // The dummy desktop is 1024 x 768: the frame fills it at 1.6 times its size.
  Push(Motion(160, 320));
  std::vector<Message> taken = TakeAll();
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].message, plat::WM_MOUSEMOVE);
  EXPECT_EQ(taken[0].lParam, plat::MakeMouseParam(100, 200));
}

TEST_F(SdlPlatformTest, DisplayCallsFailBeforeTheDisplayIsOpen) {
  platform->CreateGameWindow(true);
  plat::Surface* surface = nullptr;
  int bits = 0;
  EXPECT_LT(platform->SetCooperativeLevel(false), 0);
  EXPECT_LT(platform->CreatePrimarySurface(false, surface), 0);
  EXPECT_LT(platform->CreateBackBuffer(640, 480, surface), 0);
  EXPECT_LT(platform->GetPixelFormat(bits), 0);
  EXPECT_LT(platform->Flip(), 0);
  EXPECT_EQ(surface, nullptr);
}

TEST_F(SdlPlatformTest, DisplayWithoutAWindowCannotOpen) { EXPECT_LT(platform->OpenDisplay(), 0); }

// The game copies its frame to the client area's origin on the primary, a surface of the
// frame's own size whatever the desktop's (a desktop-sized one held 33 MB at 4K); the window
// shows exactly that frame.
TEST_F(SdlPlatformTest, WindowShowsTheFrameCopiedToTheClientArea) {
  SetUpDisplay(true);
  int bits = 0;
  ASSERT_GE(platform->GetPixelFormat(bits), 0);
  EXPECT_EQ(bits, 32);
  EXPECT_EQ(back->BitsPerPixel(), 32);
  const plat::Rect client = platform->ClientRect();
  EXPECT_EQ(client.Width(), 640);
  EXPECT_EQ(client.Height(), 480);
  int x = 0, y = 0;
  platform->ClientOrigin(x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(primary->Width(), 640);
  EXPECT_EQ(primary->Height(), 480);

  Fill(*back, 0x202020);
  back->SetPixel(0, 0, 0xFF0000);
  back->SetPixel(639, 479, 0x00FF00);
  back->SetPixel(320, 240, 0x0000FF);
  const plat::Rect dest{x, y, x + 640, y + 480};
  ASSERT_EQ(primary->Blt(dest, *back, &client), plat::DD_OK);
  Message m;
  platform->PeekMessage(m);  // the frame is shown when the game next looks at its queue
  EXPECT_EQ(ShownPixel(0, 0), 0xFF0000u);
  EXPECT_EQ(ShownPixel(639, 479), 0x00FF00u);
  EXPECT_EQ(ShownPixel(320, 240), 0x0000FFu);
  EXPECT_EQ(ShownPixel(1, 0), 0x202020u);
}

// Full screen: Flip shows the back buffer at once, and the back buffer then holds the
// frame before last, as in a flip chain.
TEST_F(SdlPlatformTest, FlipShowsTheBackBufferAndKeepsTheFrameBeforeLast) {
  SetUpDisplay(false);
  EXPECT_EQ(primary->BitsPerPixel(), 16);
  EXPECT_EQ(back->BitsPerPixel(), 16);
  const uint32_t red = plat::PackPixel(16, 255, 0, 0);
  const uint32_t blue = plat::PackPixel(16, 0, 0, 255);
  Fill(*back, red);
  ASSERT_EQ(platform->Flip(), plat::DD_OK);
  EXPECT_EQ(ShownPixel(512, 384), 0xFF0000u);
  Fill(*back, blue);
  ASSERT_EQ(platform->Flip(), plat::DD_OK);
  EXPECT_EQ(ShownPixel(512, 384), 0x0000FFu);
  EXPECT_EQ(back->Pixel(100, 100), red);
}

// A frame equal to the one on the screen is not sent again, and of a changed frame only
// the rows that changed are: a mark left in the window where the frame did not change
// stays.
TEST_F(SdlPlatformTest, OnlyChangedRowsOfAChangedFrameReachTheWindow) {
  SetUpDisplay(true);
  const plat::Rect client = platform->ClientRect();
  int x = 0, y = 0;
  platform->ClientOrigin(x, y);
  const plat::Rect dest{x, y, x + 640, y + 480};
  Message m;
  Fill(*back, 0x202020);
  ASSERT_EQ(primary->Blt(dest, *back, &client), plat::DD_OK);
  platform->PeekMessage(m);
  const long first = platform->PresentCount();
  EXPECT_EQ(ShownPixel(10, 10), 0x202020u);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(primary->Blt(dest, *back, &client), plat::DD_OK);
    platform->PeekMessage(m);
  }
  EXPECT_EQ(platform->PresentCount(), first) << "the same frame three more times";

  SDL_Surface* shown = SDL_GetWindowSurface(platform->Window());
  ASSERT_NE(shown, nullptr);
  SDL_Rect mark{10, 10, 1, 1};
  SDL_FillRect(shown, &mark, SDL_MapRGB(shown->format, 0, 0, 255));
  back->SetPixel(600, 300, 0xFF0000);
  ASSERT_EQ(primary->Blt(dest, *back, &client), plat::DD_OK);
  platform->PeekMessage(m);
  EXPECT_EQ(platform->PresentCount(), first + 1);
  EXPECT_EQ(ShownPixel(600, 300), 0xFF0000u);
  EXPECT_EQ(ShownPixel(10, 10), 0x0000FFu) << "row 10 did not change and was not sent";
}

// The window's whole picture, as 0x00RRGGBB pixels row by row.
std::vector<uint32_t> WindowPicture(SDL_Window* window) {
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  if (shown == nullptr) return {};
  std::vector<uint32_t> picture(static_cast<size_t>(shown->w) * shown->h);
  SDL_ConvertPixels(shown->w, shown->h, shown->format->format, shown->pixels, shown->pitch,
                    SDL_PIXELFORMAT_RGB888, picture.data(), shown->w * 4);
  for (uint32_t& pixel : picture) pixel &= 0xFFFFFF;
  return picture;
}

// Of a changed frame only the part that changed reaches the window, sharp, blended or in
// full screen: a mark beside the change, in its rows, stays; and what was sent is exactly
// what a redraw of the whole window shows, to the edge pixels of the change.
TEST_F(SdlPlatformTest, OnlyTheChangedPartOfAFrameReachesTheWindowAndMatchesAWholeRedraw) {
  const struct {
    bool windowed;
    SDL_Point size;  // of the window; full screen covers the dummy desktop
  } layouts[] = {{true, {640, 480}},
                 {true, {1280, 960}},
                 {true, {1500, 1000}},
                 {true, {500, 400}},
                 {false, {1024, 768}}};
  for (const auto& layout : layouts) {
    SCOPED_TRACE(testing::Message() << (layout.windowed ? "window " : "full screen ")
                                    << layout.size.x << "x" << layout.size.y);
    SetUpDisplay(layout.windowed);
    if (layout.windowed) {
      // Any size, also below the picture's, as on a display smaller than the picture.
      SDL_SetWindowMinimumSize(platform->Window(), 1, 1);
      SDL_SetWindowSize(platform->Window(), layout.size.x, layout.size.y);
      int w = 0, h = 0;
      SDL_GetWindowSize(platform->Window(), &w, &h);
      EXPECT_EQ(w, layout.size.x);
      EXPECT_EQ(h, layout.size.y);
    }
    TakeAll();
    const int bits = back->BitsPerPixel();
    int x = 0, y = 0;
    platform->ClientOrigin(x, y);
    const plat::Rect client = platform->ClientRect();
    auto present = [&] {
      if (layout.windowed) {
        ASSERT_EQ(primary->Blt(plat::Rect{x, y, x + 640, y + 480}, *back, &client), plat::DD_OK);
      } else {
        ASSERT_EQ(platform->Flip(), plat::DD_OK);
      }
      TakeAll();
    };
    // A gradient, so that every window pixel depends on which frame pixels it reads.
    auto paint = [&](int column, int row) {
      return plat::PackPixel(bits, static_cast<uint8_t>(column * 255 / 639),
                             static_cast<uint8_t>(row * 255 / 479), 0x80);
    };
    for (int pass = 0; pass < 2; ++pass) {  // both buffers of a flip chain
      for (int row = 0; row < 480; ++row) {
        for (int column = 0; column < 640; ++column) {
          back->SetPixel(column, row, paint(column, row));
        }
      }
      present();
    }
    SDL_Surface* shown = SDL_GetWindowSurface(platform->Window());
    ASSERT_NE(shown, nullptr);
    const SDL_Rect area = plat::LayOutFrame(shown->w, shown->h).area;
    const SDL_Rect mark{area.x + 2, area.y + area.h / 2, 1, 1};  // far left, in the changed rows
    SDL_FillRect(shown, &mark, SDL_MapRGB(shown->format, 1, 2, 3));
    const long before = platform->PresentCount();
    for (int row = 200; row < 280; ++row) {
      for (int column = 300; column < 420; ++column) {
        back->SetPixel(column, row, plat::PackPixel(bits, 0xFF, 0x20, 0x10));
      }
    }
    back->SetPixel(419, 280, plat::PackPixel(bits, 0x10, 0xFF, 0x20));  // a corner alone
    present();
    EXPECT_EQ(platform->PresentCount(), before + 1);
    const std::vector<uint32_t> sent = WindowPicture(platform->Window());
    SDL_Event exposed;
    SDL_zero(exposed);
    exposed.window.type = SDL_WINDOWEVENT;
    exposed.window.windowID = SDL_GetWindowID(platform->Window());
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    ASSERT_EQ(SDL_PushEvent(&exposed), 1);
    TakeAll();
    const std::vector<uint32_t> redrawn = WindowPicture(platform->Window());
    ASSERT_EQ(sent.size(), redrawn.size());
    const size_t markAt = static_cast<size_t>(mark.y) * shown->w + static_cast<size_t>(mark.x);
    EXPECT_EQ(sent[markAt], 0x010203u) << "the mark was overwritten";
    EXPECT_NE(redrawn[markAt], 0x010203u) << "the redraw did not cover the mark";
    size_t differing = 0;
    for (size_t i = 0; i < sent.size(); ++i) {
      if (i != markAt && sent[i] != redrawn[i]) ++differing;
    }
    EXPECT_EQ(differing, 0u) << "pixels that the change reached were not sent";
  }
}

// A window stretched wider than the frame's shape shows it scaled between black bars, at
// 1.5 times its size: blended, so a sharp edge of the frame becomes a column of mixed
// pixels, and each side of it keeps its colour.
TEST_F(SdlPlatformTest, AStretchedWindowShowsTheFrameScaledBetweenBars) {
  SetUpDisplay(true);
  SDL_SetWindowSize(platform->Window(), 1280, 720);
  TakeAll();
  const plat::Rect client = platform->ClientRect();
  int x = 0, y = 0;
  platform->ClientOrigin(x, y);
  for (int row = 0; row < 480; ++row) {
    for (int column = 0; column < 640; ++column) {
      back->SetPixel(column, row, column < 320 ? 0xFF0000 : 0x0000FF);
    }
  }
  ASSERT_EQ(primary->Blt(plat::Rect{x, y, x + 640, y + 480}, *back, &client), plat::DD_OK);
  Message m;
  platform->PeekMessage(m);
  const struct {
    int x, y;
    uint32_t colour;
  } points[] = {
      {159, 0, 0x000000},   {160, 0, 0xFF0000},    {637, 300, 0xFF0000},
      {642, 300, 0x0000FF}, {1119, 719, 0x0000FF}, {1120, 719, 0x000000},
  };
  for (const auto& p : points) {
    EXPECT_EQ(ShownPixel(p.x, p.y), p.colour) << p.x << "," << p.y;
  }
  const uint32_t edge = ShownPixel(639, 300);
  EXPECT_GT(edge >> 16, 0u) << "the edge mixes red ...";
  EXPECT_GT(edge & 0xFF, 0u) << "... and blue";
}

TEST_F(SdlPlatformTest, FullScreenAcceptsOnlyTheFrameMode) {
  SetUpDisplay(false);
  EXPECT_LT(platform->SetDisplayMode(800, 600, 16), 0);
  EXPECT_LT(platform->SetDisplayMode(640, 480, 32), 0);
}

TEST_F(SdlPlatformTest, AWindowedDisplayCannotFlip) {
  SetUpDisplay(true);
  EXPECT_EQ(platform->Flip(), plat::DDERR_NOTFLIPPABLE);
}

}  // namespace
}  // namespace quellmar
