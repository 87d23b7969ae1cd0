#include "platform/sdl/Alerts.h"

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/Platform.h"

namespace plat {

namespace {

constexpr unsigned kIconMask = 0xF0;
constexpr unsigned kIconExclamation = 0x30;
constexpr unsigned kIconInformation = 0x40;

bool displayLost = false;
pid_t programPid = 0;

Uint32 MessageBoxFlags(unsigned type) {
  switch (type & kIconMask) {
    case MB_ICONSTOP: return SDL_MESSAGEBOX_ERROR;
    case kIconExclamation: return SDL_MESSAGEBOX_WARNING;
    case kIconInformation: return SDL_MESSAGEBOX_INFORMATION;
    default: return 0;
  }
}

// SDL shows a box on X11 from a child process, which also holds the program's display
// connection: if the program were killed the child would keep the box and the dead game's
// window on the screen. The child is made to end with the program.
void EndWithTheProgram() {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != programPid) _exit(1);  // the program ended before the line above
}

// One OK button, taken by Enter and Escape alike. With the game's window as its parent the
// box is that window's dialog: window managers centre it over the window and keep it above,
// also above a full-screen one.
int ShowOverWindow(SDL_Window* parent, const char* text, const char* caption, unsigned type) {
  SDL_MessageBoxButtonData ok{};
  ok.flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  ok.buttonid = IDOK;
  ok.text = "OK";
  SDL_MessageBoxData box{};
  box.flags = MessageBoxFlags(type);
  box.window = parent;
  box.title = caption;
  box.message = text;
  box.numbuttons = 1;
  box.buttons = &ok;
  int pressed = 0;
  return SDL_ShowMessageBox(&box, &pressed);
}

}  // namespace

int ShowMessageBox(SDL_Window* parent, const char* text, const char* caption, unsigned type) {
  if (programPid == 0) {
    programPid = getpid();
    pthread_atfork(nullptr, nullptr, EndWithTheProgram);
  }
  if (displayLost) {
    std::fprintf(stderr, "Quellmar: %s: %s\n", caption, text);
  } else if (ShowOverWindow(parent, text, caption, type) != 0) {
    std::fprintf(stderr, "Quellmar: %s: %s (no message box: %s)\n", caption, text, SDL_GetError());
  }
  return IDOK;
}

void SetDisplayLost() { displayLost = true; }

void SoundBeep(unsigned frequency, unsigned durationMs) {
  std::fprintf(stderr, "Quellmar: beep (%u Hz, %u ms)\n", frequency, durationMs);
}

}  // namespace plat
