// Presses keys together on the X server's own keyboard, as a player's fingers do: each key of
// the list down in order, then all up in the reverse order. With --down the keys stay held
// down (the server repeats them as a held key), and --up lets the same list go again.
// Usage: press-keys [--down | --up] <key name>... (X key names: Alt_L Return Escape ...)
// The keys reach whichever window has the keyboard's focus when each arrives. xdotool instead
// sends the keys left to a window that lost the focus meanwhile to that window itself, and
// ends when that window is gone: when a press makes the game replace its window, the keys then
// stay held down on the server and the next press is only a held key repeating.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  int first = 1;
  bool press = true, release = true;
  if (argc > 1 && std::strcmp(argv[1], "--down") == 0) {
    release = false;
    first = 2;
  } else if (argc > 1 && std::strcmp(argv[1], "--up") == 0) {
    press = false;
    first = 2;
  }
  if (argc <= first) {
    std::fprintf(stderr, "usage: %s [--down | --up] <key name>...\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  int event, error, major, minor;
  if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
    std::fprintf(stderr, "the X server has no XTEST extension\n");
    return 1;
  }
  std::vector<KeyCode> keys;
  for (int i = first; i < argc; ++i) {
    const KeySym symbol = XStringToKeysym(argv[i]);
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (code == 0) {
      std::fprintf(stderr, "no key %s on this keyboard\n", argv[i]);
      return 2;
    }
    keys.push_back(code);
  }
  if (press) {
    for (const KeyCode code : keys) XTestFakeKeyEvent(display, code, True, CurrentTime);
  }
  if (release) {
    for (auto code = keys.rbegin(); code != keys.rend(); ++code) {
      XTestFakeKeyEvent(display, *code, False, CurrentTime);
    }
  }
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
