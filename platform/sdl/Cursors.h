// The pointer's two looks, as SDL system cursors.
#pragma once

#include <SDL.h>

#include "platform/Platform.h"

namespace plat {

class Cursors {
 public:
  Cursors() = default;
  Cursors(const Cursors&) = delete;
  Cursors& operator=(const Cursors&) = delete;
  ~Cursors();

  // The game sets the cursor every frame; SDL is only asked when the look changes.
  void Set(Cursor cursor);

 private:
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool set_ = false;
  Cursor current_ = Cursor::Arrow;
};

}  // namespace plat
