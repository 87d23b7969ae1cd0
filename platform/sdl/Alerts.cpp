#include "platform/sdl/Alerts.h"

#include <cstdio>

#include "platform/Platform.h"

namespace plat {

namespace {

constexpr unsigned kIconMask = 0xF0;
constexpr unsigned kIconExclamation = 0x30;
constexpr unsigned kIconInformation = 0x40;

Uint32 MessageBoxFlags(unsigned type) {
  switch (type & kIconMask) {
    case MB_ICONSTOP: return SDL_MESSAGEBOX_ERROR;
    case kIconExclamation: return SDL_MESSAGEBOX_WARNING;
    case kIconInformation: return SDL_MESSAGEBOX_INFORMATION;
    default: return 0;
  }
}

}  // namespace

int ShowMessageBox(SDL_Window* parent, const char* text, const char* caption, unsigned type) {
  if (SDL_ShowSimpleMessageBox(MessageBoxFlags(type), caption, text, parent) != 0) {
    std::fprintf(stderr, "Quellmar: %s: %s\n", caption, text);
  }
  return IDOK;
}

void SoundBeep(unsigned frequency, unsigned durationMs) {
  std::fprintf(stderr, "Quellmar: beep (%u Hz, %u ms)\n", frequency, durationMs);
}

}  // namespace plat
