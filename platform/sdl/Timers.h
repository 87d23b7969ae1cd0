// Window timers on a millisecond clock: periodic until killed, and at most one due
// message per id however late the queue is read.
#pragma once

#include <cstdint>
#include <map>

namespace plat {

class WindowTimers {
 public:
  // Starts the timer, or starts it again from now with the new interval.
  void Set(int id, uint32_t intervalMs, uint32_t now);
  void Kill(int id) { timers_.erase(id); }

  // The timer that is most overdue at now; false when none is due.
  bool NextDue(uint32_t now, int& id) const;
  // The timer's message was delivered at now; its next period starts there.
  void Delivered(int id, uint32_t now);
  // Milliseconds until the next timer is due (0 when one is due already); false without
  // timers.
  bool TimeUntilNextDue(uint32_t now, uint32_t& ms) const;

 private:
  struct Timer {
    uint32_t interval;
    uint32_t lastFired;
  };
  std::map<int, Timer> timers_;
};

}  // namespace plat
