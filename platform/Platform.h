// The one interface through which the game sees its platform: messages, window timers,
// clocks, audio streams, message boxes, the beep, cursors and files. Two back ends
// implement it: sdl/ for the real program and headless/ for tests and tools.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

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
