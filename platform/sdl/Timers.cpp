/*
 * Keeps an interval and a start time per id and works out what is due from them at each query.
 * NextDue only reports; the start moves on in Set and Delivered.
 */
#include "platform/sdl/Timers.h"

namespace plat {

void WindowTimers::Set(int id, uint32_t intervalMs, uint32_t now) {
  timers_[id] = Timer{intervalMs, now};
}

// Unsigned differences keep the timers right across the wrap of the 32-bit clock.
bool WindowTimers::NextDue(uint32_t now, int& id) const {
  bool found = false;
  uint32_t mostOverdue = 0;
  for (const auto& [timerId, timer] : timers_) {
    // From 0xFFFFFFF0 to 0x10 this gives 32 ms.
    const uint32_t elapsed = now - timer.lastFired;
    if (elapsed < timer.interval) continue;
    const uint32_t overdue = elapsed - timer.interval;
    // On a tie the lowest id wins, as the map runs in id order.
    if (!found || overdue > mostOverdue) {
      found = true;
      mostOverdue = overdue;
      id = timerId;
    }
  }
  return found;
}

void WindowTimers::Delivered(int id, uint32_t now) {
  auto it = timers_.find(id);
  // A timer killed before its delivery is not brought back.
  if (it != timers_.end()) it->second.lastFired = now;
}

bool WindowTimers::TimeUntilNextDue(uint32_t now, uint32_t& ms) const {
  bool found = false;
  for (const auto& [timerId, timer] : timers_) {
    const uint32_t elapsed = now - timer.lastFired;
    const uint32_t left = elapsed >= timer.interval ? 0 : timer.interval - elapsed;
    if (!found || left < ms) ms = left;
    found = true;
  }
  return found;
}

}  // namespace plat
