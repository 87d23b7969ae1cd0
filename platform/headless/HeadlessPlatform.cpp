#include "platform/headless/HeadlessPlatform.h"

namespace plat {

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

bool HeadlessPlatform::NextDueTimer(int& id) const {
  bool found = false;
  uint32_t bestOverdue = 0;
  for (const auto& [timerId, timer] : timers_) {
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

bool HeadlessPlatform::GetMessage(Message& out) {
  if (!queue_.empty()) {
    out = queue_.front();
    queue_.pop_front();
    return true;
  }
  int id = 0;
  if (!NextDueTimer(id)) return false;
  timers_[id].lastFired = tickCount_;
  out = Message{WM_TIMER, static_cast<uintptr_t>(id), 0};
  return true;
}

intptr_t HeadlessPlatform::DispatchMessage(const Message& message) {
  if (handler_ == nullptr) return 0;
  return handler_->WindowProc(message.message, message.wParam, message.lParam);
}

int HeadlessPlatform::DispatchPending() {
  int count = 0;
  Message message;
  while (GetMessage(message)) {
    DispatchMessage(message);
    ++count;
  }
  return count;
}

void HeadlessPlatform::SetTimer(int id, uint32_t intervalMs) {
  timers_[id] = Timer{intervalMs, tickCount_};
}

void HeadlessPlatform::Post(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  queue_.push_back(Message{message, wParam, lParam});
}

void HeadlessPlatform::AdvanceMs(uint32_t ms) {
  tickCount_ += ms;
  counter_ += static_cast<int64_t>(ms) * (kCounterFrequency / 1000);
}

void HeadlessPlatform::AdvanceMicroseconds(int64_t us) {
  counter_ += us;
  counterRemainder_ += us;
  tickCount_ += static_cast<uint32_t>(counterRemainder_ / 1000);
  counterRemainder_ %= 1000;
}

std::unique_ptr<AudioStream> HeadlessPlatform::OpenSound(const char* path) {
  if (!audioAvailable_) return nullptr;
  return std::make_unique<HeadlessStream>(*this, path);
}

int HeadlessPlatform::MessageBox(const char* text, const char* caption, unsigned type) {
  messageBoxes_.push_back(MessageBoxCall{text, caption, type});
  return IDOK;
}

void HeadlessPlatform::Beep(unsigned, unsigned) { ++beepCount_; }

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

bool HeadlessPlatform::IsPlaying(const char* path) const {
  auto it = playing_.find(path);
  return it != playing_.end() && it->second;
}

}  // namespace plat
