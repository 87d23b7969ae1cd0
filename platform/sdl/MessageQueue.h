// The window's message queue: posted input first, in order, then at most one message per
// due window timer, made when the queue is read.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/Platform.h"
#include "platform/sdl/Timers.h"

namespace plat {

class MessageQueue {
 public:
  std::deque<Message>& Posted() { return posted_; }
  WindowTimers& Timers() { return timers_; }

  // The next message at now, left in the queue (a due timer stays due).
  bool Peek(uint32_t now, Message& out) const;
  // Takes the next message at now; a timer's next period starts when it is taken.
  bool Get(uint32_t now, Message& out);

 private:
  std::deque<Message> posted_;
  WindowTimers timers_;
};

}  // namespace plat
