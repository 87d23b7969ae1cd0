// The one interface through which the game sees its platform: messages, window timers,
// clocks, audio streams, message boxes, the beep, cursors and files. Two back ends
// implement it: sdl/ for the real program and headless/ for tests and tools.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "platform/Surface.h"

namespace plat {

// Window messages, with the values the game's window procedure expects.
constexpr uint32_t WM_MOVE = 0x0003;
constexpr uint32_t WM_SIZE = 0x0005;
constexpr uint32_t WM_ACTIVATE = 0x0006;
constexpr uint32_t WM_PAINT = 0x000F;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_ACTIVATEAPP = 0x001C;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_CHAR = 0x0102;        // a typed character
constexpr uint32_t WM_SYSKEYDOWN = 0x0104;  // a key pressed with Alt held
constexpr uint32_t WM_TIMER = 0x0113;
constexpr uint32_t WM_MOUSEMOVE = 0x0200;
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_MOUSEWHEEL = 0x020A;

// wParam of WM_SIZE and WM_ACTIVATE.
constexpr uintptr_t SIZE_RESTORED = 0;
constexpr uintptr_t SIZE_MINIMIZED = 1;
constexpr uintptr_t WA_INACTIVE = 0;
constexpr uintptr_t WA_ACTIVE = 1;

// Virtual-key codes the game reacts to by name.
constexpr int VK_BACK = 0x08;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_UP = 0x26;
constexpr int VK_DOWN = 0x28;
constexpr int VK_F1 = 0x70;
constexpr int VK_F11 = 0x7A;
constexpr int VK_F12 = 0x7B;

// Where the platform keeps the game window's size and place between runs.
constexpr const char* kWindowPlaceFile = "Data\\Window.txt";

// Message box types and results.
constexpr unsigned MB_OK = 0;
constexpr unsigned MB_ICONSTOP = 16;
constexpr int IDOK = 1;

// lParam of the mouse messages: x in the low and y in the high 16 bits.
constexpr intptr_t MakeMouseParam(int x, int y) {
  return static_cast<intptr_t>((static_cast<uint32_t>(y & 0xFFFF) << 16) |
                               static_cast<uint32_t>(x & 0xFFFF));
}

struct Message {
  uint32_t message = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
};

// --- Input messages, built and read by the same functions ------------------------------
// The back end that posts input and the window procedure that reads it both go through
// these, and the tests post what the back end would, so the two ends cannot drift apart.

// Key-state flag of the mouse messages' wParam.
constexpr uintptr_t MK_LBUTTON = 0x0001;
// One notch of the wheel, carried in the high word of WM_MOUSEWHEEL's wParam.
constexpr int WHEEL_DELTA = 120;
// lParam bit of the key and character messages: the key was already down (an auto-repeat).
constexpr intptr_t kKeyWasDown = intptr_t{1} << 30;
// lParam bit of WM_SYSKEYDOWN: Alt was held.
constexpr intptr_t kAltHeld = intptr_t{1} << 29;

constexpr Message MouseMoveMessage(int x, int y, bool leftButtonHeld) {
  return Message{WM_MOUSEMOVE, leftButtonHeld ? MK_LBUTTON : 0, MakeMouseParam(x, y)};
}

constexpr Message LeftButtonMessage(bool down, int x, int y) {
  return Message{down ? WM_LBUTTONDOWN : WM_LBUTTONUP, down ? MK_LBUTTON : 0, MakeMouseParam(x, y)};
}

// A turn of the wheel, away from the player for positive notches; each notch is a message
// of its own, so a fast turn scrolls as far as a slow one.
inline std::vector<Message> WheelMessages(int notches) {
  const int delta = notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA;
  const uintptr_t wParam = static_cast<uintptr_t>(static_cast<uint16_t>(delta)) << 16;
  return std::vector<Message>(static_cast<size_t>(notches > 0 ? notches : -notches),
                              Message{WM_MOUSEWHEEL, wParam, 0});
}

// A key press with a repeat count of one. With Alt held it is a system key, as Windows
// sends it; autoRepeat marks a key held down.
constexpr Message KeyDownMessage(int virtualKey, bool altHeld, bool autoRepeat) {
  const intptr_t repeat = autoRepeat ? kKeyWasDown : 0;
  return Message{altHeld ? WM_SYSKEYDOWN : WM_KEYDOWN, static_cast<uintptr_t>(virtualKey),
                 1 | (altHeld ? kAltHeld : 0) | repeat};
}

// Typed text as character messages, one per UTF-16 unit as a Windows window gets them: a
// character beyond the 16-bit range comes as its two surrogate halves. A byte that does not
// start a valid UTF-8 sequence stands for U+FFFD, the replacement character.
inline std::vector<Message> CharMessages(std::string_view utf8) {
  std::vector<Message> messages;
  auto post = [&](uint32_t unit) { messages.push_back(Message{WM_CHAR, unit, 1}); };
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<uint8_t>(utf8[i]);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = (lead < 0x80 || lead >= 0xC2) && lead < 0xF5 && i + length <= utf8.size();
    for (size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<uint8_t>(utf8[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    // Neither a longer form than needed, nor a surrogate half, nor beyond Unicode.
    constexpr uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (valid &&
        (code < kShortest[length] || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF)) {
      valid = false;
    }
    if (!valid) {
      post(0xFFFD);
      ++i;
      continue;
    }
    if (code > 0xFFFF) {
      post(0xD800 + ((code - 0x10000) >> 10));
      post(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      post(code);
    }
    i += length;
  }
  return messages;
}

// The readers, for the window procedure. Mouse coordinates are unsigned 16-bit words.
constexpr int MouseX(intptr_t lParam) {
  return static_cast<int>(static_cast<uint32_t>(lParam) & 0xFFFF);
}
constexpr int MouseY(intptr_t lParam) {
  return static_cast<int>((static_cast<uint32_t>(lParam) >> 16) & 0xFFFF);
}
// Negative when the wheel was turned towards the player.
constexpr int WheelDelta(uintptr_t wParam) {
  return static_cast<int16_t>(static_cast<uint16_t>(wParam >> 16));
}
constexpr int VirtualKey(uintptr_t wParam) { return static_cast<int>(wParam & 0xFFFF); }
constexpr bool KeyWasDown(intptr_t lParam) { return (lParam & kKeyWasDown) != 0; }
constexpr char16_t TypedUnit(uintptr_t wParam) { return static_cast<char16_t>(wParam & 0xFFFF); }

// Receives dispatched messages; the game's application object implements it.
class WindowHandler {
 public:
  virtual ~WindowHandler() = default;
  virtual intptr_t WindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam) = 0;
};

// One playing sound on its own mixer channel: a short WAV file held in memory, a long one
// (the music) read from its file as it plays.
class AudioStream {
 public:
  virtual ~AudioStream() = default;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void Reset() = 0;  // rewind to the beginning
  virtual void SetRepeat(bool repeat) = 0;
  virtual void SetVolume(float volume) = 0;  // 0.0 silent to 1.0 full, at once
};

enum class Cursor { Arrow, Hand };

class Platform {
 public:
  virtual ~Platform() = default;

  // Messages. Peek looks without removing; Get removes the next one (posted input first,
  // then due timers); Dispatch hands a message to the window handler.
  virtual void SetWindowHandler(WindowHandler* handler) = 0;
  virtual bool PeekMessage(Message& out) = 0;
  virtual bool GetMessage(Message& out) = 0;
  virtual intptr_t DispatchMessage(const Message& message) = 0;
  virtual void WaitMessage() = 0;

  // Window timers: periodic until killed; a due timer is delivered as WM_TIMER with its
  // id in wParam, at most one pending per id.
  virtual void SetTimer(int id, uint32_t intervalMs) = 0;
  virtual void KillTimer(int id) = 0;

  // Clocks. GetTickCount wraps at 32 bits like the system's millisecond counter.
  virtual uint32_t GetTickCount() = 0;
  virtual int64_t QueryPerformanceCounter() = 0;
  virtual int64_t QueryPerformanceFrequency() = 0;
  // Gives the processor away for about this long; the frame pacing uses it.
  virtual void Sleep(uint32_t ms) = 0;
  // The same to the microsecond, for a wait that has to end close to a given moment.
  virtual void SleepMicroseconds(uint32_t us) = 0;

  // Audio. A device that cannot be opened makes OpenAudioDevice fail; OpenSound gives no
  // stream for a file that cannot be read.
  virtual bool OpenAudioDevice() = 0;
  virtual std::unique_ptr<AudioStream> OpenSound(const char* path) = 0;

  // User interface.
  virtual int MessageBox(const char* text, const char* caption, unsigned type) = 0;
  virtual void Beep(unsigned frequency, unsigned durationMs) = 0;
  virtual void SetCursor(Cursor cursor) = 0;
  virtual void MinimizeWindow() = 0;

  // Files, relative to the game folder.
  virtual FileSystem& Files() = 0;

  // The game window, titled "Quellmar": a window the player may resize, or the whole
  // desktop, with the 640 x 480 frame scaled and letterboxed in it.
  virtual void CreateGameWindow(bool windowed) = 0;
  // A window (not full screen) leaves its size and place for the next one in
  // kWindowPlaceFile; false when that file could not be saved. Called before the window
  // goes, so that a box telling of a failed save still stands over the window.
  virtual bool KeepWindowPlace() = 0;
  virtual void DestroyGameWindow() = 0;
  virtual void ShowGameWindow() = 0;
  virtual Rect ClientRect() = 0;                  // (0, 0, width, height)
  virtual void ClientOrigin(int& x, int& y) = 0;  // the client area's top-left on screen

  // The display, in the steps its set-up takes, each with its own result code. The primary
  // surface is what the player sees: in a window, a copy onto it (Blt, with screen
  // coordinates) presents; in full screen, Flip presents the attached back buffer and swaps
  // the two buffers of the chain. The display owns the surfaces it hands out; CloseDisplay
  // releases them and leaves full screen.
  virtual int32_t OpenDisplay() = 0;
  virtual void CloseDisplay() = 0;
  virtual int32_t SetCooperativeLevel(bool fullScreen) = 0;
  virtual int32_t SetDisplayMode(int width, int height, int bitsPerPixel) = 0;
  virtual int32_t CreatePrimarySurface(bool flipChain, Surface*& primary) = 0;
  virtual int32_t CreateClipper() = 0;
  virtual int32_t CreateBackBuffer(int width, int height, Surface*& backBuffer) = 0;
  virtual int32_t GetPixelFormat(int& bitsPerPixel) = 0;
  virtual int32_t GetAttachedBackBuffer(Surface*& backBuffer) = 0;
  virtual int32_t TestCooperativeLevel() = 0;
  virtual int32_t Flip() = 0;

  // Images decoded into a surface of the given layout; empty when the file cannot be read.
  virtual std::unique_ptr<Surface> LoadJpeg(const char* path, int bitsPerPixel) = 0;
  virtual std::unique_ptr<Surface> LoadBmp(const char* path, int bitsPerPixel) = 0;
  // The file of the last picture that could not be decoded, "" when the last one was; the
  // failure report names it.
  virtual const std::string& LastUndecodedPicture() = 0;
};

}  // namespace plat
