/*
 * Plays the platform's part in memory, without a real window, sound device or waiting. Posted
 * messages and due timers come out through GetMessage and go to the handler; timers become due
 * only as the virtual clock moves, by the Advance calls, by sleeping or by a stepped counter
 * query. Sound and message box calls are appended to lists for later inspection. Display calls
 * first look up a scripted result code, where a negative one means failure, and then work on
 * ordinary surfaces that this object owns.
 */
#include "platform/headless/HeadlessPlatform.h"

namespace plat {

// Makes no sound: each call is passed to the platform's Record under the stream's path. It holds a
// reference to the platform, so a stream must not be used after the platform is gone.
class HeadlessStream : public AudioStream {
 public:
  HeadlessStream(HeadlessPlatform& platform, std::string path)
      : platform_(platform), path_(std::move(path)) {}
  void Play() override { platform_.Record(path_, SoundOp::Play, 1.0f); }
  void Stop() override { platform_.Record(path_, SoundOp::Stop, 0.0f); }
  void Reset() override { platform_.Record(path_, SoundOp::Reset, 0.0f); }
  void SetRepeat(bool repeat) override {
    platform_.Record(path_, SoundOp::SetRepeat, repeat ? 1.0f : 0.0f);
  }
  void SetVolume(float volume) override { platform_.Record(path_, SoundOp::SetVolume, volume); }

 private:
  HeadlessPlatform& platform_;
  std::string path_;
};

HeadlessPlatform::HeadlessPlatform(std::string root) : files_(std::move(root)) {}

// Picks the timer that is overdue the longest; on a tie the lowest id wins, since the map is
// walked in id order. At tick 100, a 30 ms timer last fired at 0 is 70 overdue and beats a 10 ms
// timer last fired at 50, which is 40 overdue.
bool HeadlessPlatform::NextDueTimer(int& id) const {
  bool found = false;
  uint32_t bestOverdue = 0;
  for (const auto& [timerId, timer] : timers_) {
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    uint32_t elapsed = tickCount_ - timer.lastFired;
    if (elapsed < timer.interval) continue;
    uint32_t overdue = elapsed - timer.interval;
    if (!found || overdue > bestOverdue) {
      found = true;
      bestOverdue = overdue;
      id = timerId;
    }
  }
  return found;
}

// Leaves the timer due, so a GetMessage that follows with nothing changed returns the same
// message.
bool HeadlessPlatform::PeekMessage(Message& out) {
  if (!queue_.empty()) {
    out = queue_.front();
    return true;
  }
  int id = 0;
  if (!NextDueTimer(id)) return false;
  out = Message{WM_TIMER, static_cast<uintptr_t>(id), 0};
  return true;
}

// Does not block: false means that nothing is posted or due.
bool HeadlessPlatform::GetMessage(Message& out) {
  if (!queue_.empty()) {
    out = queue_.front();
    queue_.pop_front();
    return true;
  }
  int id = 0;
  if (!NextDueTimer(id)) return false;
  // Counting restarts from now, so missed periods merge: a 10 ms timer left for 35 ms gives one
  // message and is next due 10 ms later.
  timers_[id].lastFired = tickCount_;
  out = Message{WM_TIMER, static_cast<uintptr_t>(id), 0};
  return true;
}

intptr_t HeadlessPlatform::DispatchMessage(const Message& message) {
  if (handler_ == nullptr) return 0;
  return handler_->WindowProc(message.message, message.wParam, message.lParam);
}

// Messages that the handler posts meanwhile are dispatched and counted in the same run.
int HeadlessPlatform::DispatchPending() {
  int count = 0;
  Message message;
  while (GetMessage(message)) {
    DispatchMessage(message);
    ++count;
  }
  return count;
}

// Setting an id again replaces its interval and starts the wait over.
void HeadlessPlatform::SetTimer(int id, uint32_t intervalMs) {
  timers_[id] = Timer{intervalMs, tickCount_};
}

void HeadlessPlatform::Post(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  queue_.push_back(Message{message, wParam, lParam});
}

// Returns the reading from before the step: at 100 with a step of 5, two queries give 100 and 105.
// The step moves the tick count too, so timers can become due while a loop polls the counter.
int64_t HeadlessPlatform::QueryPerformanceCounter() {
  ++queries_;
  int64_t now = counter_;
  if (counterStep_ != 0) AdvanceMicroseconds(counterStep_);
  return now;
}

// Returns at once; the clocks jump ahead, and the total is kept for SleptMicroseconds.
void HeadlessPlatform::Sleep(uint32_t ms) {
  slept_ += static_cast<int64_t>(ms) * 1000;
  AdvanceMicroseconds(static_cast<int64_t>(ms) * 1000);
}

void HeadlessPlatform::SleepMicroseconds(uint32_t us) {
  slept_ += us;
  AdvanceMicroseconds(us);
}

void HeadlessPlatform::AdvanceMs(uint32_t ms) {
  tickCount_ += ms;
  counter_ += static_cast<int64_t>(ms) * (kCounterFrequency / 1000);
}

// The remainder carries parts of a millisecond over: two advances of 700 add 0 and then 1 to the
// tick count and leave 400.
void HeadlessPlatform::AdvanceMicroseconds(int64_t us) {
  counter_ += us;
  counterRemainder_ += us;
  tickCount_ += static_cast<uint32_t>(counterRemainder_ / 1000);
  counterRemainder_ %= 1000;
}

// The file is not opened here, so the path serves only as the name in the record.
std::unique_ptr<AudioStream> HeadlessPlatform::OpenSound(const char* path) {
  if (!audioAvailable_) return nullptr;
  return std::make_unique<HeadlessStream>(*this, path);
}

int HeadlessPlatform::MessageBox(const char* text, const char* caption, unsigned type) {
  messageBoxes_.push_back(MessageBoxCall{text, caption, type});
  return IDOK;
}

void HeadlessPlatform::Beep(unsigned, unsigned) { ++beepCount_; }

// The playing state is kept per path, not per stream, and ends only with a Stop: no sound runs out
// by itself, and Reset leaves the state alone.
void HeadlessPlatform::Record(const std::string& path, SoundOp op, float value) {
  soundCalls_.push_back(SoundCall{path, op, value});
  if (op == SoundOp::Play) playing_[path] = true;
  if (op == SoundOp::Stop) playing_[path] = false;
}

int HeadlessPlatform::CountSoundOps(const char* path, SoundOp op) const {
  int count = 0;
  for (const SoundCall& call : soundCalls_) {
    if (call.path == path && call.op == op) ++count;
  }
  return count;
}

// Looks up with find, since indexing would add an entry for an unknown path; such a path counts as
// not playing.
bool HeadlessPlatform::IsPlaying(const char* path) const {
  auto it = playing_.find(path);
  return it != playing_.end() && it->second;
}

void HeadlessPlatform::CreateGameWindow(bool windowed) {
  windowOpen_ = true;
  windowShown_ = false;
  windowed_ = windowed;
  ++windowsCreated_;
}

// A window sits centred on the desktop: (1024 - 640) / 2 = 192 and (768 - 480) / 2 = 144.
void HeadlessPlatform::ClientOrigin(int& x, int& y) {
  x = windowed_ ? (kDesktopWidth - kFrameWidth) / 2 : 0;
  y = windowed_ ? (kDesktopHeight - kFrameHeight) / 2 : 0;
}

int32_t HeadlessPlatform::OpenDisplay() {
  int32_t result = Result(DisplayCall::OpenDisplay);
  displayOpen_ = result >= 0;
  return result;
}

// Destroys both surfaces, so pointers handed out earlier must not be used afterwards. Scripted
// failures stay in force.
void HeadlessPlatform::CloseDisplay() {
  displayOpen_ = false;
  fullScreen_ = false;
  primary_.reset();
  backBuffer_.reset();
}

int32_t HeadlessPlatform::SetCooperativeLevel(bool fullScreen) {
  int32_t result = Result(DisplayCall::SetCooperativeLevel);
  if (result >= 0) fullScreen_ = fullScreen;
  return result;
}

int32_t HeadlessPlatform::SetDisplayMode(int, int, int) {
  return Result(DisplayCall::SetDisplayMode);
}

// In a window the primary is the whole desktop; in full screen the front of a chain of two
// 16-bit frames.
int32_t HeadlessPlatform::CreatePrimarySurface(bool flipChain, Surface*& primary) {
  int32_t result = Result(DisplayCall::CreatePrimarySurface);
  if (result < 0) return result;
  if (flipChain) {
    primary_ = std::make_unique<Surface>(kFrameWidth, kFrameHeight, 16);
    backBuffer_ = std::make_unique<Surface>(kFrameWidth, kFrameHeight, 16);
  } else {
    primary_ = std::make_unique<Surface>(kDesktopWidth, kDesktopHeight, desktopBits_);
  }
  // The platform keeps ownership; the pointer holds until CloseDisplay or until the primary is
  // created again.
  primary = primary_.get();
  return result;
}

int32_t HeadlessPlatform::CreateBackBuffer(int width, int height, Surface*& backBuffer) {
  int32_t result = Result(DisplayCall::CreateBackBuffer);
  if (result < 0) return result;
  // Uses the desktop's depth, as the windowed primary does, because Blt refuses surfaces of
  // different depths.
  backBuffer_ = std::make_unique<Surface>(width, height, desktopBits_);
  backBuffer = backBuffer_.get();
  return result;
}

int32_t HeadlessPlatform::GetPixelFormat(int& bitsPerPixel) {
  int32_t result = Result(DisplayCall::GetPixelFormat);
  // With a flip chain this gives 16 whatever the desktop's depth; before a primary exists the
  // desktop's depth stands in.
  if (result >= 0) bitsPerPixel = primary_ != nullptr ? primary_->BitsPerPixel() : desktopBits_;
  return result;
}

int32_t HeadlessPlatform::GetAttachedBackBuffer(Surface*& backBuffer) {
  int32_t result = Result(DisplayCall::GetAttachedBackBuffer);
  if (result < 0) return result;
  if (backBuffer_ == nullptr) return DDERR_GENERIC;
  backBuffer = backBuffer_.get();
  return result;
}

int32_t HeadlessPlatform::Flip() {
  int32_t result = Result(DisplayCall::Flip);
  if (result < 0) return result;
  if (!fullScreen_ || primary_ == nullptr || backBuffer_ == nullptr) return DDERR_NOTFLIPPABLE;
  // The pictures trade places and the surface objects do not, so pointers to the primary and back
  // buffer keep their meaning after a flip.
  primary_->SwapPixels(*backBuffer_);
  return result;
}

// Needs a primary surface. In a window, frame position (0, 0) is read at (192, 144) on the
// desktop.
uint32_t HeadlessPlatform::VisiblePixel(int x, int y) {
  int originX = 0, originY = 0;
  ClientOrigin(originX, originY);
  return primary_->Pixel(originX + x, originY + y);
}

// LoadBmp goes through the same decoder object, which LastUndecodedPicture also asks.
std::unique_ptr<Surface> HeadlessPlatform::LoadJpeg(const char* path, int bitsPerPixel) {
  return pictures_.Decode(files_.Resolve(path), bitsPerPixel);
}

std::unique_ptr<Surface> HeadlessPlatform::LoadBmp(const char* path, int bitsPerPixel) {
  return pictures_.Decode(files_.Resolve(path), bitsPerPixel);
}

}  // namespace plat
