#include "platform/sdl/EndSignals.h"

namespace plat {

// SDL already raises its quit event for SIGINT and SIGTERM, which the message queue turns
// into the window's close.
void InstallEndHandlers() {}

}  // namespace plat
