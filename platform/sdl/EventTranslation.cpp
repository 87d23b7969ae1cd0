#include "platform/sdl/EventTranslation.h"

#include "platform/sdl/KeyCodes.h"

namespace plat {

namespace {

constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;

bool InsideFrame(int x, int y) { return x >= 0 && y >= 0 && x < kFrameWidth && y < kFrameHeight; }

void Post(std::deque<Message>& queue, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  queue.push_back(Message{message, wParam, lParam});
}

// A burst of pointer moves with nothing between them is one move to the latest position,
// as desktop systems report it: a fast mouse then costs one message, not hundreds, and
// presses, releases and keys keep their places around it.
void PostMove(std::deque<Message>& queue, uintptr_t wParam, intptr_t lParam) {
  if (!queue.empty() && queue.back().message == WM_MOUSEMOVE) {
    queue.back() = Message{WM_MOUSEMOVE, wParam, lParam};
    return;
  }
  Post(queue, WM_MOUSEMOVE, wParam, lParam);
}

void TranslateWindowEvent(const SDL_WindowEvent& event, std::deque<Message>& queue) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MOVED:
      Post(queue, WM_MOVE, 0, MakeMouseParam(event.data1, event.data2));
      break;
    case SDL_WINDOWEVENT_MINIMIZED: Post(queue, WM_SIZE, SIZE_MINIMIZED, 0); break;
    case SDL_WINDOWEVENT_RESTORED:
      Post(queue, WM_SIZE, SIZE_RESTORED, MakeMouseParam(kFrameWidth, kFrameHeight));
      break;
    // The application and its one window gain and lose the foreground together, in the
    // order the system sends the two messages.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Post(queue, WM_ACTIVATEAPP, 1, 0);
      Post(queue, WM_ACTIVATE, WA_ACTIVE, 0);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Post(queue, WM_ACTIVATE, WA_INACTIVE, 0);
      Post(queue, WM_ACTIVATEAPP, 0, 0);
      break;
    case SDL_WINDOWEVENT_EXPOSED: Post(queue, WM_PAINT, 0, 0); break;
    case SDL_WINDOWEVENT_CLOSE: Post(queue, WM_CLOSE, 0, 0); break;
    default: break;
  }
}

void TranslateWheel(const SDL_MouseWheelEvent& event, std::deque<Message>& queue) {
  // Away from the user is positive. The y the system reports already follows the player's
  // scrolling preference, so a "natural" setting keeps working. Each notch is a message of
  // its own, so a fast turn scrolls as far as a slow one.
  const int notches = event.y;
  const int delta = notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA;
  const auto highWord = static_cast<uintptr_t>(static_cast<uint16_t>(delta)) << 16;
  for (int i = notches > 0 ? notches : -notches; i > 0; --i) {
    Post(queue, WM_MOUSEWHEEL, highWord, 0);
  }
}

}  // namespace

void TranslateEvent(const SDL_Event& event, std::deque<Message>& queue) {
  switch (event.type) {
    case SDL_QUIT:  // the system asks the program to end, as by SIGTERM
      Post(queue, WM_CLOSE, 0, 0);
      break;
    case SDL_WINDOWEVENT: TranslateWindowEvent(event.window, queue); break;
    case SDL_KEYDOWN: {
      const int key = VirtualKeyFor(event.key.keysym.sym, event.key.keysym.scancode);
      if (key == 0) break;
      const intptr_t repeat = event.key.repeat != 0 ? kKeyWasDown : 0;
      // As on Windows, a key pressed with Alt is a system key (Alt+Enter switches the
      // display form); Alt with Ctrl, or the AltGr of many layouts, types as usual.
      const Uint16 mod = event.key.keysym.mod;
      if ((mod & KMOD_ALT) != 0 && (mod & (KMOD_CTRL | KMOD_MODE)) == 0) {
        Post(queue, WM_SYSKEYDOWN, static_cast<uintptr_t>(key), 1 | kAltHeld | repeat);
      } else {
        Post(queue, WM_KEYDOWN, static_cast<uintptr_t>(key), 1 | repeat);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (InsideFrame(event.motion.x, event.motion.y)) {
        PostMove(queue, (event.motion.state & SDL_BUTTON_LMASK) != 0 ? MK_LBUTTON : 0,
                 MakeMouseParam(event.motion.x, event.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && InsideFrame(event.button.x, event.button.y)) {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        Post(queue, down ? WM_LBUTTONDOWN : WM_LBUTTONUP, down ? MK_LBUTTON : 0,
             MakeMouseParam(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEWHEEL: TranslateWheel(event.wheel, queue); break;
    default: break;
  }
}

}  // namespace plat
