// The one interface through which the game sees its platform: messages, window timers,
// clocks, audio streams, message boxes, the beep, cursors and files. Two back ends
// implement it: sdl/ for the real program and headless/ for tests and tools.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Files.h"
#include "platform/FrameSize.h"
#include "platform/InputMessages.h"
#include "platform/Messages.h"
#include "platform/Surface.h"

namespace plat {

// Where the platform keeps the game window's size and place between runs.
constexpr const char* kWindowPlaceFile = "Data\\Window.txt";

// Message box types and results.
constexpr unsigned MB_OK = 0;
constexpr unsigned MB_ICONSTOP = 16;
constexpr int IDOK = 1;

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
  // The same, but for at most longestMs.
  virtual void WaitMessageFor(uint32_t longestMs) = 0;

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
  // The name the system knows the person at the computer by (their login name); "" when it
  // knows none.
  virtual std::string UserName() = 0;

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
  virtual Rect ClientRect() = 0;  // (0, 0, width, height)
  // The client area's top-left in the windowed primary's coordinates: on the screen where
  // the primary is the screen, (0, 0) where it is a surface of the frame's size.
  virtual void ClientOrigin(int& x, int& y) = 0;

  // The display, in the steps its set-up takes, each with its own result code. The primary
  // surface is what the player sees: in a window, a copy onto it (Blt, at
  // ClientOrigin) presents; in full screen, Flip presents the attached back buffer and swaps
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
