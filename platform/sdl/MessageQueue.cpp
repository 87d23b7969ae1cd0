/*
 * Merges posted messages and due timers into one stream; a timer is heard only once no posted
 * message is left.
 */
#include "platform/sdl/MessageQueue.h"

namespace plat {

bool MessageQueue::Peek(uint32_t now, Message& out) const {
  if (!posted_.empty()) {
    out = posted_.front();
    return true;
  }
  int id = 0;
  if (!timers_.NextDue(now, id)) return false;
  out = Message{WM_TIMER, static_cast<uintptr_t>(id), 0};
  return true;
}

bool MessageQueue::Get(uint32_t now, Message& out) {
  if (!Peek(now, out)) return false;
  // Peek removed nothing, so a non-empty queue means out came from it.
  if (!posted_.empty()) {
    posted_.pop_front();
  } else {
    timers_.Delivered(static_cast<int>(out.wParam), now);
  }
  return true;
}

}  // namespace plat
