// Closes a top-level window the way its close button does: the WM_DELETE_WINDOW message,
// which a test under Xvfb cannot send otherwise (there is no window manager).
// Usage: close-window <window id> [--wait SECONDS]
// With --wait it returns once the window is destroyed, sending the close again each second
// (a window can be listed before its program reads its events), and fails after SECONDS.
// It watches the window's own destruction, so a new window that the system gives the same
// id after this one went is never taken for it.
#include <X11/Xlib.h>
#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool windowGone = false;

int NoteMissingWindow(Display*, XErrorEvent* error) {
  if (error->error_code == BadWindow) windowGone = true;
  return 0;
}

void SendClose(Display* display, Window window) {
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", True);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

// Waits up to ms for the window's DestroyNotify; true when it came.
bool DestroyedWithin(Display* display, Window window, int ms) {
  pollfd connection = {ConnectionNumber(display), POLLIN, 0};
  for (int waited = 0; waited < ms; waited += 50) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == DestroyNotify && event.xdestroywindow.window == window) return true;
    }
    poll(&connection, 1, 50);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const bool wait = argc == 4 && std::strcmp(argv[2], "--wait") == 0;
  if (argc != 2 && !wait) {
    std::fprintf(stderr, "usage: %s <window id> [--wait SECONDS]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  const Window window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  if (!wait) {
    SendClose(display, window);
    XCloseDisplay(display);
    return 0;
  }
  XSetErrorHandler(NoteMissingWindow);
  XSelectInput(display, window, StructureNotifyMask);
  XSync(display, False);
  bool closed = windowGone;
  for (int second = 0; !closed && second < std::atoi(argv[3]); ++second) {
    SendClose(display, window);
    XSync(display, False);
    closed = windowGone || DestroyedWithin(display, window, 1000);
  }
  XCloseDisplay(display);
  return closed ? 0 : 1;
}
