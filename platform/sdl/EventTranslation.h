// SDL events as the window messages the game's window procedure handles.
#pragma once

#include <SDL.h>

#include <bitset>
#include <deque>

#include "platform/Platform.h"

namespace plat {

// The keys the player holds down, as the key events showed them, so that a key held while
// the game replaces its window is still reported as held at its next press. SDL forgets the
// keys of a window it destroys: it reports them released (to that window) and their next
// press as a fresh one; a key let go meanwhile may never be reported released at all. The
// X server tells SDL again, at the new window's focus, only which modifier keys are down. So
// a key carried over the replacement counts as held while a modifier is held too: a held
// Alt+Enter switches once, and Alt+Enter let go (Alt included) is fresh at its next press.
// An Enter let go and pressed again while Alt stays down through the switch cannot be told
// from one held, and is taken as held until the game sees its release.
class HeldKeys {
 public:
  // Whether the key was down already; it is down now.
  bool Press(SDL_Scancode key, bool repeat);
  // The key let go, unless SDL reports it so to a window that is gone, forgetting it.
  void Release(SDL_Scancode key, bool toAWindowThatIsGone);
  // With the modifiers SDL holds down at the focus gain.
  void FocusGained(Uint16 modifiers);

 private:
  void ForgetCarriedKeysWithoutAModifier();
  void ForgetCarriedKeys();
  std::bitset<SDL_NUM_SCANCODES> down_;
  std::bitset<SDL_NUM_SCANCODES> carried_;  // down, but SDL thinks them released
};

// Appends the messages one event stands for, none for events the game ignores; typed text
// (SDL_TEXTINPUT) becomes character messages, beside the key presses that typed it. Mouse
// positions arrive in frame pixels (the platform maps them from the window); a position
// outside the 640 x 480 frame, in the bars around a scaled frame, reaches no handler, as
// a pointer outside a window's client area does not.
// Key presses carry "was down" as a Windows window gets it, from held (see HeldKeys).
void TranslateEvent(const SDL_Event& event, HeldKeys& held, std::deque<Message>& queue);

}  // namespace plat
