// The platform of the real program on SDL2, SDL2_image and SDL2_mixer.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/Platform.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Cursors.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/EventTranslation.h"
#include "platform/sdl/MessageQueue.h"
#include "platform/sdl/PictureDecoding.h"

namespace plat {

class SdlPlatform : public Platform {
 public:
  // Starts SDL's video and events; empty, with the reason on stderr, when there is no
  // video. One platform at a time: it ends SDL when it goes, and the game's streams and
  // surfaces must be gone before it.
  static std::unique_ptr<SdlPlatform> Create(std::string root = ".");

  // Platform.
  void SetWindowHandler(WindowHandler* handler) override { handler_ = handler; }
  bool PeekMessage(Message& out) override;
  bool GetMessage(Message& out) override;
  intptr_t DispatchMessage(const Message& message) override;
  void WaitMessage() override;
  void WaitMessageFor(uint32_t longestMs) override;
  void SetTimer(int id, uint32_t intervalMs) override;
  void KillTimer(int id) override { queue_.Timers().Kill(id); }
  uint32_t GetTickCount() override { return static_cast<uint32_t>(SDL_GetTicks64()); }
  int64_t QueryPerformanceCounter() override;
  int64_t QueryPerformanceFrequency() override;
  void Sleep(uint32_t ms) override { SDL_Delay(ms); }
  void SleepMicroseconds(uint32_t us) override;
  bool OpenAudioDevice() override { return audio_.Open(); }
  std::unique_ptr<AudioStream> OpenSound(const char* path) override;
  int MessageBox(const char* text, const char* caption, unsigned type) override;
  void Beep(unsigned frequency, unsigned durationMs) override;
  void SetCursor(Cursor cursor) override { cursors_.Set(cursor); }
  void MinimizeWindow() override { display_.MinimizeWindow(); }
  std::string UserName() override;  // platform/sdl/UserName.cpp
  FileSystem& Files() override { return files_; }
  // A window opens where it was last closed (WindowPlace), with the game's icon.
  void CreateGameWindow(bool windowed) override;
  // A window's place is remembered for the next one.
  bool KeepWindowPlace() override;
  void DestroyGameWindow() override;
  void ShowGameWindow() override { display_.ShowWindow(); }
  Rect ClientRect() override { return display_.ClientRect(); }
  void ClientOrigin(int& x, int& y) override { display_.ClientOrigin(x, y); }
  int32_t OpenDisplay() override { return display_.Open(); }
  void CloseDisplay() override { display_.Close(); }
  int32_t SetCooperativeLevel(bool fullScreen) override;
  int32_t SetDisplayMode(int width, int height, int bitsPerPixel) override;
  int32_t CreatePrimarySurface(bool flipChain, Surface*& primary) override;
  int32_t CreateClipper() override { return display_.CreateClipper(); }
  int32_t CreateBackBuffer(int width, int height, Surface*& backBuffer) override;
  int32_t GetPixelFormat(int& bitsPerPixel) override;
  int32_t GetAttachedBackBuffer(Surface*& backBuffer) override;
  int32_t TestCooperativeLevel() override { return display_.TestCooperativeLevel(); }
  int32_t Flip() override { return display_.Flip(); }
  std::unique_ptr<Surface> LoadJpeg(const char* path, int bitsPerPixel) override;
  std::unique_ptr<Surface> LoadBmp(const char* path, int bitsPerPixel) override;
  const std::string& LastUndecodedPicture() override { return pictures_.LastUndecoded(); }

  // The game window, for tests and tools that look at what it shows; null without one.
  SDL_Window* Window() const { return display_.Window(); }
  // Sound files of at least this many bytes are read as they play (the music); tests
  // lower it to hear short files that way.
  void StreamSoundsFrom(long bytes) { audio_.StreamSoundsFrom(bytes); }
  bool AudioResting() const { return audio_.Resting(); }
  // How many pictures the window was sent, for tests and tools that count them.
  long PresentCount() const { return display_.PresentCount(); }

 private:
  // The longest single sleep of a wait; see WaitForMessage.
  static constexpr uint32_t kWakeEveryMs = 250;
  bool WaitForMessage(uint32_t longestMs);
  // Ends SDL after every other member has let go of it.
  struct Session {
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();
  };

  explicit SdlPlatform(std::string root) : files_(std::move(root)) {}
  // Posts the messages of one event; a window that lost its picture is shown again.
  void Take(const SDL_Event& event);
  // Moves SDL's pending events into the queue and shows a changed frame.
  void Pump();
  // Moves the window, unless maximised, wholly onto the usable area of its desktop, its
  // frame included.
  void FitWindowToItsDesktop();

  Session session_;
  WindowHandler* handler_ = nullptr;
  FileSystem files_;
  PictureDecoder pictures_;
  MessageQueue queue_;
  HeldKeys heldKeys_;
  Display display_;
  Audio audio_;
  Cursors cursors_;
};

}  // namespace plat
