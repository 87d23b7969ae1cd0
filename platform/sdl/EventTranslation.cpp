#include "platform/sdl/EventTranslation.h"

#include "platform/FrameSize.h"
#include "platform/sdl/KeyCodes.h"

namespace plat {

namespace {

bool InsideFrame(int x, int y) { return x >= 0 && y >= 0 && x < kFrameWidth && y < kFrameHeight; }

void Post(std::deque<Message>& queue, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  queue.push_back(Message{message, wParam, lParam});
}

// A burst of pointer moves with nothing between them is one move to the latest position,
// as desktop systems report it: a fast mouse then costs one message, not hundreds, and
// presses, releases and keys keep their places around it.
void PostMove(std::deque<Message>& queue, const Message& move) {
  if (!queue.empty() && queue.back().message == WM_MOUSEMOVE) {
    queue.back() = move;
    return;
  }
  queue.push_back(move);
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

void PostAll(std::deque<Message>& queue, const std::vector<Message>& messages) {
  queue.insert(queue.end(), messages.begin(), messages.end());
}

}  // namespace

bool HeldKeys::Press(SDL_Scancode key, bool repeat) {
  const bool wasDown = repeat || down_.test(key);
  down_.set(key);
  carried_.reset(key);  // SDL knows it down again, and reports its release
  return wasDown;
}

void HeldKeys::Release(SDL_Scancode key, bool toAWindowThatIsGone) {
  if (toAWindowThatIsGone) {
    if (down_.test(key)) carried_.set(key);
    return;
  }
  down_.reset(key);
  carried_.reset(key);
  ForgetCarriedKeysWithoutAModifier();
}

void HeldKeys::FocusGained(Uint16 modifiers) {
  if ((modifiers & (KMOD_CTRL | KMOD_SHIFT | KMOD_ALT | KMOD_GUI)) == 0) ForgetCarriedKeys();
}

void HeldKeys::ForgetCarriedKeysWithoutAModifier() {
  for (int key = SDL_SCANCODE_LCTRL; key <= SDL_SCANCODE_RGUI; ++key) {
    if (down_.test(static_cast<size_t>(key))) return;
  }
  ForgetCarriedKeys();
}

void HeldKeys::ForgetCarriedKeys() {
  down_ &= ~carried_;
  carried_.reset();
}

void TranslateEvent(const SDL_Event& event, HeldKeys& held, std::deque<Message>& queue) {
  switch (event.type) {
    case SDL_QUIT:  // the system asks the program to end, as by SIGTERM
      Post(queue, WM_CLOSE, 0, 0);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) held.FocusGained(SDL_GetModState());
      TranslateWindowEvent(event.window, queue);
      break;
    case SDL_KEYDOWN: {
      const bool wasDown = held.Press(event.key.keysym.scancode, event.key.repeat != 0);
      const int key = VirtualKeyFor(event.key.keysym.sym, event.key.keysym.scancode);
      if (key == 0) break;
      // As on Windows, a key pressed with Alt is a system key (Alt+Enter switches the
      // display form); Alt with Ctrl, or the AltGr of many layouts, types as usual.
      const Uint16 mod = event.key.keysym.mod;
      const bool systemKey = (mod & KMOD_ALT) != 0 && (mod & (KMOD_CTRL | KMOD_MODE)) == 0;
      queue.push_back(KeyDownMessage(key, systemKey, wasDown));
      break;
    }
    case SDL_KEYUP:
      held.Release(event.key.keysym.scancode,
                   event.key.windowID != 0 && SDL_GetWindowFromID(event.key.windowID) == nullptr);
      break;
    case SDL_TEXTINPUT: PostAll(queue, CharMessages(event.text.text)); break;
    case SDL_MOUSEMOTION:
      if (InsideFrame(event.motion.x, event.motion.y)) {
        PostMove(queue, MouseMoveMessage(event.motion.x, event.motion.y,
                                         (event.motion.state & SDL_BUTTON_LMASK) != 0));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && InsideFrame(event.button.x, event.button.y)) {
        queue.push_back(
            LeftButtonMessage(event.type == SDL_MOUSEBUTTONDOWN, event.button.x, event.button.y));
      }
      break;
    // Away from the player is positive. The y the system reports already follows the
    // player's scrolling preference, so a "natural" setting keeps working.
    case SDL_MOUSEWHEEL: PostAll(queue, WheelMessages(event.wheel.y)); break;
    default: break;
  }
}

}  // namespace plat
