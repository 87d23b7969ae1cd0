// The platform for tests and tools: a virtual clock that moves only when told, scripted
// messages, window timers driven by that clock, and a record of every sound call, message
// box, beep and cursor change.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/sdl/PictureDecoding.h"

namespace plat {

enum class SoundOp { Play, Stop, Reset, SetRepeat, SetVolume };

struct SoundCall {
  std::string path;  // the game path the stream was opened with
  SoundOp op;
  float value;  // the repeat flag or the volume
};

// The display calls a test can make fail.
enum class DisplayCall {
  OpenDisplay,
  SetCooperativeLevel,
  SetDisplayMode,
  CreatePrimarySurface,
  CreateClipper,
  CreateBackBuffer,
  GetPixelFormat,
  GetAttachedBackBuffer,
  TestCooperativeLevel,
  Flip,
  kCount,
};

struct MessageBoxCall {
  std::string text;
  std::string caption;
  unsigned type;
};

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(std::string root = ".");

  // Platform.
  void SetWindowHandler(WindowHandler* handler) override { handler_ = handler; }
  bool PeekMessage(Message& out) override;
  bool GetMessage(Message& out) override;
  intptr_t DispatchMessage(const Message& message) override;
  void WaitMessage() override { ++waitCount_; }
  void WaitMessageFor(uint32_t) override { ++restCount_; }
  void SetTimer(int id, uint32_t intervalMs) override;
  void KillTimer(int id) override { timers_.erase(id); }
  uint32_t GetTickCount() override { return tickCount_; }
  int64_t QueryPerformanceCounter() override;
  void Sleep(uint32_t ms) override;
  void SleepMicroseconds(uint32_t us) override;
  int64_t QueryPerformanceFrequency() override { return kCounterFrequency; }
  bool OpenAudioDevice() override { return audioAvailable_; }
  std::unique_ptr<AudioStream> OpenSound(const char* path) override;
  int MessageBox(const char* text, const char* caption, unsigned type) override;
  void Beep(unsigned frequency, unsigned durationMs) override;
  void SetCursor(Cursor cursor) override { cursor_ = cursor; }
  void MinimizeWindow() override { ++minimizeCount_; }
  std::string UserName() override { return userName_; }
  FileSystem& Files() override { return files_; }
  void CreateGameWindow(bool windowed) override;
  bool KeepWindowPlace() override { return !windowOpen_ || !windowed_ || windowPlaceSavable_; }
  void DestroyGameWindow() override { windowOpen_ = false; }
  void ShowGameWindow() override { windowShown_ = windowOpen_; }
  Rect ClientRect() override { return Rect{0, 0, kFrameWidth, kFrameHeight}; }
  void ClientOrigin(int& x, int& y) override;
  int32_t OpenDisplay() override;
  void CloseDisplay() override;
  int32_t SetCooperativeLevel(bool fullScreen) override;
  int32_t SetDisplayMode(int width, int height, int bitsPerPixel) override;
  int32_t CreatePrimarySurface(bool flipChain, Surface*& primary) override;
  int32_t CreateClipper() override { return Result(DisplayCall::CreateClipper); }
  int32_t CreateBackBuffer(int width, int height, Surface*& backBuffer) override;
  int32_t GetPixelFormat(int& bitsPerPixel) override;
  int32_t GetAttachedBackBuffer(Surface*& backBuffer) override;
  int32_t TestCooperativeLevel() override { return Result(DisplayCall::TestCooperativeLevel); }
  int32_t Flip() override;
  std::unique_ptr<Surface> LoadJpeg(const char* path, int bitsPerPixel) override;
  std::unique_ptr<Surface> LoadBmp(const char* path, int bitsPerPixel) override;
  const std::string& LastUndecodedPicture() override { return pictures_.LastUndecoded(); }

  // Script.
  static constexpr int64_t kCounterFrequency = 1000000;  // counter ticks are microseconds
  void Post(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);
  void Post(const Message& message) { Post(message.message, message.wParam, message.lParam); }
  void AdvanceMs(uint32_t ms);           // both clocks move together
  void AdvanceMicroseconds(int64_t us);  // the counter, and the tick count by whole ms
  void SetTickCount(uint32_t ms) { tickCount_ = ms; }
  void SetAudioAvailable(bool available) { audioAvailable_ = available; }
  void SetUserName(const std::string& name) { userName_ = name; }
  // Every reading of the counter moves it on by this many microseconds, as time passes
  // while a loop spins on it.
  void SetCounterStepPerQuery(int64_t us) { counterStep_ = us; }
  int64_t SleptMicroseconds() const { return slept_; }
  int QueryCount() const { return queries_; }
  // Dispatches every message that is posted or due now; returns how many.
  int DispatchPending();

  // Display script: the desktop the window sits on, and calls that fail.
  static constexpr int kDesktopWidth = 1024;
  static constexpr int kDesktopHeight = 768;
  void SetDesktopBitsPerPixel(int bits) { desktopBits_ = bits; }
  void FailDisplayCall(DisplayCall call, int32_t code) { failures_[static_cast<int>(call)] = code; }
  // Whether a window that goes can keep its place (the SDL platform's window-place file).
  void SetWindowPlaceSavable(bool savable) { windowPlaceSavable_ = savable; }

  // Record.
  const std::vector<SoundCall>& SoundCalls() const { return soundCalls_; }
  void ClearSoundCalls() { soundCalls_.clear(); }
  int CountSoundOps(const char* path, SoundOp op) const;
  bool IsPlaying(const char* path) const;
  const std::vector<MessageBoxCall>& MessageBoxes() const { return messageBoxes_; }
  int BeepCount() const { return beepCount_; }
  Cursor CurrentCursor() const { return cursor_; }
  int WaitCount() const { return waitCount_; }
  int RestCount() const { return restCount_; }  // bounded waits
  int MinimizeCount() const { return minimizeCount_; }
  bool TimerActive(int id) const { return timers_.count(id) != 0; }
  bool WindowOpen() const { return windowOpen_; }
  bool WindowShown() const { return windowShown_; }
  bool WindowedForm() const { return windowed_; }
  int WindowsCreated() const { return windowsCreated_; }
  bool FullScreenMode() const { return fullScreen_; }
  Surface* Primary() { return primary_.get(); }
  // What the player sees: the primary's pixel at a frame position.
  uint32_t VisiblePixel(int x, int y);

 private:
  struct Timer {
    uint32_t interval;
    uint32_t lastFired;
  };
  bool NextDueTimer(int& id) const;

  int32_t Result(DisplayCall call) const { return failures_[static_cast<int>(call)]; }

  friend class HeadlessStream;
  void Record(const std::string& path, SoundOp op, float value);

  WindowHandler* handler_ = nullptr;
  std::deque<Message> queue_;
  std::map<int, Timer> timers_;
  uint32_t tickCount_ = 0;
  int64_t counter_ = 0;
  int64_t counterRemainder_ = 0;  // microseconds not yet counted in the tick count
  int64_t counterStep_ = 0;
  int64_t slept_ = 0;
  int queries_ = 0;
  bool audioAvailable_ = true;
  std::string userName_;
  FileSystem files_;
  PictureDecoder pictures_;
  std::vector<SoundCall> soundCalls_;
  std::map<std::string, bool> playing_;
  std::vector<MessageBoxCall> messageBoxes_;
  int beepCount_ = 0;
  int waitCount_ = 0;
  int restCount_ = 0;
  int minimizeCount_ = 0;
  Cursor cursor_ = Cursor::Arrow;

  bool windowOpen_ = false;
  bool windowShown_ = false;
  bool windowed_ = true;
  int windowsCreated_ = 0;
  bool windowPlaceSavable_ = true;
  bool displayOpen_ = false;
  bool fullScreen_ = false;
  int desktopBits_ = 32;
  int32_t failures_[static_cast<int>(DisplayCall::kCount)] = {};
  std::unique_ptr<Surface> primary_;
  std::unique_ptr<Surface> backBuffer_;
};

}  // namespace plat
