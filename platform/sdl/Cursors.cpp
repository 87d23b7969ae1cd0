#include "platform/sdl/Cursors.h"

namespace plat {

Cursors::~Cursors() {
  if (arrow_ != nullptr) SDL_FreeCursor(arrow_);
  if (hand_ != nullptr) SDL_FreeCursor(hand_);
}

void Cursors::Set(Cursor cursor) {
  if (set_ && cursor == current_) return;
  if (arrow_ == nullptr) arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  if (hand_ == nullptr) hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  // A system without the hand shows the arrow over buttons too.
  SDL_Cursor* look = cursor == Cursor::Hand && hand_ != nullptr ? hand_ : arrow_;
  if (look != nullptr) SDL_SetCursor(look);
  set_ = true;
  current_ = cursor;
}

}  // namespace plat
