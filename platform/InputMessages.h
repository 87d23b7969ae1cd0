// Input messages, built and read by the same functions: the back end that posts input and
// the window procedure that reads it both go through these, and the tests post what the
// back end would, so the two ends cannot drift apart.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Messages.h"

namespace plat {

// Key-state flag of the mouse messages' wParam.
constexpr uintptr_t MK_LBUTTON = 0x0001;
// One notch of the wheel, carried in the high word of WM_MOUSEWHEEL's wParam.
constexpr int WHEEL_DELTA = 120;
// lParam bit of the key and character messages: the key was already down (an auto-repeat).
constexpr intptr_t kKeyWasDown = intptr_t{1} << 30;
// lParam bit of WM_SYSKEYDOWN: Alt was held.
constexpr intptr_t kAltHeld = intptr_t{1} << 29;

constexpr Message MouseMoveMessage(int x, int y, bool leftButtonHeld) {
  return Message{WM_MOUSEMOVE, leftButtonHeld ? MK_LBUTTON : 0, MakeMouseParam(x, y)};
}

constexpr Message LeftButtonMessage(bool down, int x, int y) {
  return Message{down ? WM_LBUTTONDOWN : WM_LBUTTONUP, down ? MK_LBUTTON : 0, MakeMouseParam(x, y)};
}

// A turn of the wheel, away from the player for positive notches; each notch is a message
// of its own, so a fast turn scrolls as far as a slow one.
inline std::vector<Message> WheelMessages(int notches) {
  const int delta = notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA;
  const uintptr_t wParam = static_cast<uintptr_t>(static_cast<uint16_t>(delta)) << 16;
  return std::vector<Message>(static_cast<size_t>(notches > 0 ? notches : -notches),
                              Message{WM_MOUSEWHEEL, wParam, 0});
}

// A key press with a repeat count of one. With Alt held it is a system key, as Windows
// sends it; autoRepeat marks a key held down.
constexpr Message KeyDownMessage(int virtualKey, bool altHeld, bool autoRepeat) {
  const intptr_t repeat = autoRepeat ? kKeyWasDown : 0;
  return Message{altHeld ? WM_SYSKEYDOWN : WM_KEYDOWN, static_cast<uintptr_t>(virtualKey),
                 1 | (altHeld ? kAltHeld : 0) | repeat};
}

// Typed text as character messages, one per UTF-16 unit as a Windows window gets them: a
// character beyond the 16-bit range comes as its two surrogate halves. A byte that does not
// start a valid UTF-8 sequence stands for U+FFFD, the replacement character.
std::vector<Message> CharMessages(std::string_view utf8);

// The readers, for the window procedure. Mouse coordinates are unsigned 16-bit words.
constexpr int MouseX(intptr_t lParam) {
  return static_cast<int>(static_cast<uint32_t>(lParam) & 0xFFFF);
}
constexpr int MouseY(intptr_t lParam) {
  return static_cast<int>((static_cast<uint32_t>(lParam) >> 16) & 0xFFFF);
}
// Negative when the wheel was turned towards the player.
constexpr int WheelDelta(uintptr_t wParam) {
  return static_cast<int16_t>(static_cast<uint16_t>(wParam >> 16));
}
constexpr int VirtualKey(uintptr_t wParam) { return static_cast<int>(wParam & 0xFFFF); }
constexpr bool KeyWasDown(intptr_t lParam) { return (lParam & kKeyWasDown) != 0; }
constexpr char16_t TypedUnit(uintptr_t wParam) { return static_cast<char16_t>(wParam & 0xFFFF); }

}  // namespace plat
