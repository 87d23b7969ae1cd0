// The platform for tests and tools: a virtual clock that moves only when told, scripted
// messages, window timers driven by that clock, and a record of every sound call, message
// box, beep and cursor change.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace plat {

enum class SoundOp { Play, Stop, Reset, SetRepeat, SetVolume };

struct SoundCall {
  std::string path;  // the game path the stream was opened with
  SoundOp op;
  float value;       // the repeat flag or the volume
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
  void SetTimer(int id, uint32_t intervalMs) override;
  void KillTimer(int id) override { timers_.erase(id); }
  uint32_t GetTickCount() override { return tickCount_; }
  int64_t QueryPerformanceCounter() override { return counter_; }
  int64_t QueryPerformanceFrequency() override { return kCounterFrequency; }
  bool OpenAudioDevice() override { return audioAvailable_; }
  std::unique_ptr<AudioStream> OpenSound(const char* path) override;
  int MessageBox(const char* text, const char* caption, unsigned type) override;
  void Beep(unsigned frequency, unsigned durationMs) override;
  void SetCursor(Cursor cursor) override { cursor_ = cursor; }
  void MinimizeWindow() override { ++minimizeCount_; }
  FileSystem& Files() override { return files_; }

  // Script.
  static constexpr int64_t kCounterFrequency = 1000000;  // counter ticks are microseconds
  void Post(uint32_t message, uintptr_t wParam = 0, intptr_t lParam = 0);
  void AdvanceMs(uint32_t ms);            // both clocks move together
  void AdvanceMicroseconds(int64_t us);   // the counter, and the tick count by whole ms
  void SetTickCount(uint32_t ms) { tickCount_ = ms; }
  void SetAudioAvailable(bool available) { audioAvailable_ = available; }
  // Dispatches every message that is posted or due now; returns how many.
  int DispatchPending();

  // Record.
  const std::vector<SoundCall>& SoundCalls() const { return soundCalls_; }
  void ClearSoundCalls() { soundCalls_.clear(); }
  int CountSoundOps(const char* path, SoundOp op) const;
  bool IsPlaying(const char* path) const;
  const std::vector<MessageBoxCall>& MessageBoxes() const { return messageBoxes_; }
  int BeepCount() const { return beepCount_; }
  Cursor CurrentCursor() const { return cursor_; }
  int WaitCount() const { return waitCount_; }
  int MinimizeCount() const { return minimizeCount_; }
  bool TimerActive(int id) const { return timers_.count(id) != 0; }

 private:
  struct Timer {
    uint32_t interval;
    uint32_t lastFired;
  };
  bool NextDueTimer(int& id) const;

  friend class HeadlessStream;
  void Record(const std::string& path, SoundOp op, float value);

  WindowHandler* handler_ = nullptr;
  std::deque<Message> queue_;
  std::map<int, Timer> timers_;
  uint32_t tickCount_ = 0;
  int64_t counter_ = 0;
  int64_t counterRemainder_ = 0;  // microseconds not yet counted in the tick count
  bool audioAvailable_ = true;
  FileSystem files_;
  std::vector<SoundCall> soundCalls_;
  std::map<std::string, bool> playing_;
  std::vector<MessageBoxCall> messageBoxes_;
  int beepCount_ = 0;
  int waitCount_ = 0;
  int minimizeCount_ = 0;
  Cursor cursor_ = Cursor::Arrow;
};

}  // namespace plat
