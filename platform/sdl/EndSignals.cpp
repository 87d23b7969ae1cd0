#include "platform/sdl/EndSignals.h"

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/sdl/Alerts.h"

namespace plat {

namespace {

std::function<void()> displayLostSave;

// SDL raises its quit event, the window's close, for SIGINT and SIGTERM only; a hang-up
// is passed on as a termination so that it takes the same way.
void OnHangUp(int) { raise(SIGTERM); }

// Xlib calls this when the display connection breaks and ends the program when it returns;
// so it saves first and ends itself.
int OnDisplayLost(void*) {
  static bool ending = false;
  if (!ending) {
    ending = true;
    std::fprintf(stderr, "Quellmar: the display connection was lost; saving and ending\n");
    SetDisplayLost();
    if (displayLostSave) displayLostSave();
  }
  _exit(0);
}

// SDL loads Xlib itself; the handler is set through the library it already loaded, so that
// the program does not link Xlib for this one call.
void InstallDisplayLostHandler() {
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (xlib == nullptr) return;  // not on X11
  using Handler = int (*)(void*);
  using SetHandler = Handler (*)(Handler);
  auto set = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorHandler"));
  if (set != nullptr) set(OnDisplayLost);
  dlclose(xlib);  // SDL's own reference keeps it loaded
}

}  // namespace

void InstallEndHandlers() {
  struct sigaction hangUp = {};
  hangUp.sa_handler = OnHangUp;
  sigemptyset(&hangUp.sa_mask);
  sigaction(SIGHUP, &hangUp, nullptr);
  // A closed terminal or pipe on the other end of stderr must not end the game unsaved, and
  // a file-size limit makes a save fail (and be told) instead of killing the game.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
  InstallDisplayLostHandler();
}

void SetDisplayLostSave(std::function<void()> save) { displayLostSave = std::move(save); }

}  // namespace plat
