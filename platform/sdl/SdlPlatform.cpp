#include "platform/sdl/SdlPlatform.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <deque>
#include <optional>
#include <thread>
#include <vector>

#include "platform/InputMessages.h"
#include "platform/sdl/Alerts.h"
#include "platform/sdl/EndSignals.h"
#include "platform/sdl/EventTranslation.h"
#include "platform/sdl/WindowIcon.h"
#include "platform/sdl/WindowPlace.h"

namespace plat {

namespace {

// Where no display answers (none set, or one that is just restarting), SDL falls back on a
// video driver that shows nothing: the game would run unseen for ever and keep its Data
// folder locked. Such a driver is taken only when it was asked for by name.
bool ShowsSomething(const char* driver) {
  if (driver == nullptr) return false;
  const bool invisible = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return !invisible || (asked != nullptr && std::strstr(asked, driver) != nullptr);
}

}  // namespace

SdlPlatform::Session::~Session() {
  IMG_Quit();
  SDL_Quit();
}

std::unique_ptr<SdlPlatform> SdlPlatform::Create(std::string root) {
  // Closing the window is the game's own decision (it may save first); SDL's quit event
  // stays for the system's requests, such as SIGTERM.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // The frame goes straight onto the window's own surface; SDL would otherwise put a
  // renderer behind that surface, which without a GPU is a rasteriser with threads of its
  // own, for what is only a copy.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A click that brings the window to the front also acts, as in any desktop game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "Quellmar: SDL_Init failed: %s\n", SDL_GetError());
    return nullptr;
  }
  if (!ShowsSomething(SDL_GetCurrentVideoDriver())) {
    std::fprintf(stderr, "Quellmar: no display to show the game on (DISPLAY is %s)\n",
                 SDL_getenv("DISPLAY") != nullptr ? SDL_getenv("DISPLAY") : "not set");
    SDL_Quit();
    return nullptr;
  }
  InstallEndHandlers();
  // Names are typed as text, in the player's layout; the keys still come as key presses
  // beside it. Text input stays on for the whole run: only the new-player dialog reads it.
  SDL_StartTextInput();
  if (IMG_Init(IMG_INIT_JPG) == 0) {
    std::fprintf(stderr, "Quellmar: no JPEG decoder: %s\n", IMG_GetError());
  }
  return std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(root)));
}

void SdlPlatform::Take(const SDL_Event& event) {
  // The pointer in window pixels becomes the pointer in frame pixels; outside the frame,
  // in the bars around a scaled one, it is nowhere the game hears of.
  SDL_Event framed = event;
  auto toFrame = [&](Sint32& x, Sint32& y) {
    int frameX = -1, frameY = -1;
    if (!display_.ToFramePixels(x, y, frameX, frameY)) frameX = frameY = -1;
    x = frameX;
    y = frameY;
  };
  if (event.type == SDL_MOUSEMOTION) toFrame(framed.motion.x, framed.motion.y);
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    toFrame(framed.button.x, framed.button.y);
  }
  TranslateEvent(framed, heldKeys_, queue_.Posted());
  if (event.type != SDL_WINDOWEVENT) return;
  const Uint8 change = event.window.event;
  if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED) {
    display_.Invalidate();
  }
  if (change == SDL_WINDOWEVENT_MOVED || change == SDL_WINDOWEVENT_SIZE_CHANGED ||
      change == SDL_WINDOWEVENT_RESTORED) {
    // A place fitted before the window manager's frame was known may leave that frame
    // hanging off the desktop.
    if (display_.NoteWindowChange()) FitWindowToItsDesktop();
  }
}

void SdlPlatform::CreateGameWindow(bool windowed) {
  WindowPlace remembered;
  std::optional<WindowPlace> place;
  if (windowed && ReadWindowPlace(files_, remembered)) {
    place = FittedToItsDesktop(remembered, display_.Decoration(), UsableDesktops());
  }
  display_.CreateWindow(windowed, place ? &*place : nullptr);
  if (display_.Window() != nullptr) SetWindowIcon(display_.Window(), files_);
}

void SdlPlatform::FitWindowToItsDesktop() {
  const WindowPlace place = display_.Place();
  if (place.maximised) return;
  const std::optional<WindowPlace> fitted =
      FittedToItsDesktop(place, display_.Decoration(), UsableDesktops());
  if (fitted && (fitted->x != place.x || fitted->y != place.y || fitted->width != place.width ||
                 fitted->height != place.height)) {
    display_.MoveWindow(*fitted);
  }
}

bool SdlPlatform::KeepWindowPlace() {
  return !display_.Windowed() || WriteWindowPlace(files_, display_.Place());
}

void SdlPlatform::DestroyGameWindow() { display_.DestroyWindow(); }

void SdlPlatform::Pump() {
  std::deque<Message>& posted = queue_.Posted();
  const size_t earlier = posted.size();
  const bool afterNewWindow = display_.TakeNewWindow();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) Take(event);
  // Alt+Enter pressed while the display was switched (every picture reloaded) would each
  // start another switch; those presses are dropped, the first one after counts.
  if (afterNewWindow) {
    const auto isDisplaySwitchKey = [](const Message& m) {
      return m.message == WM_SYSKEYDOWN && VirtualKey(m.wParam) == VK_RETURN;
    };
    posted.erase(std::remove_if(posted.begin() + static_cast<std::ptrdiff_t>(earlier), posted.end(),
                                isDisplaySwitchKey),
                 posted.end());
  }
  display_.PresentIfChanged();
  audio_.RestIfQuiet();
}

bool SdlPlatform::PeekMessage(Message& out) {
  Pump();
  return queue_.Peek(GetTickCount(), out);
}

bool SdlPlatform::GetMessage(Message& out) {
  Pump();
  return queue_.Get(GetTickCount(), out);
}

intptr_t SdlPlatform::DispatchMessage(const Message& message) {
  if (handler_ == nullptr) return 0;
  return handler_->WindowProc(message.message, message.wParam, message.lParam);
}

// Sleeps until input arrives or a timer falls due.
void SdlPlatform::WaitMessage() {
  while (!WaitForMessage(kWakeEveryMs)) {
  }
}

void SdlPlatform::WaitMessageFor(uint32_t longestMs) {
  const uint32_t start = GetTickCount();
  for (;;) {
    const uint32_t waited = GetTickCount() - start;
    if (waited >= longestMs || WaitForMessage(longestMs - waited)) return;
  }
}

// Waits once, for at most longestMs and no longer than until the next timer falls due;
// true when a message is there.
bool SdlPlatform::WaitForMessage(uint32_t longestMs) {
  Pump();
  Message next;
  if (queue_.Peek(GetTickCount(), next)) return true;
  // SDL hands on some window events (a focus change on X11) only when it is pumped again a
  // little later; a wait without end could miss them for good, so it wakes now and then.
  uint32_t wait = std::min(longestMs, kWakeEveryMs);
  uint32_t untilTimer = 0;
  if (queue_.Timers().TimeUntilNextDue(GetTickCount(), untilTimer))
    wait = std::min(wait, untilTimer);
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, static_cast<int>(wait)) != 0) Take(event);
  Pump();
  return queue_.Peek(GetTickCount(), next);
}

void SdlPlatform::SetTimer(int id, uint32_t intervalMs) {
  queue_.Timers().Set(id, intervalMs, GetTickCount());
}

void SdlPlatform::SleepMicroseconds(uint32_t us) {
  std::this_thread::sleep_for(std::chrono::microseconds(us));
}

int64_t SdlPlatform::QueryPerformanceCounter() {
  return static_cast<int64_t>(SDL_GetPerformanceCounter());
}

int64_t SdlPlatform::QueryPerformanceFrequency() {
  return static_cast<int64_t>(SDL_GetPerformanceFrequency());
}

std::unique_ptr<AudioStream> SdlPlatform::OpenSound(const char* path) {
  return audio_.OpenSound(files_.Resolve(path));
}

int SdlPlatform::MessageBox(const char* text, const char* caption, unsigned type) {
  return ShowMessageBox(display_.Window(), text, caption, type);
}

void SdlPlatform::Beep(unsigned frequency, unsigned durationMs) {
  SoundBeep(frequency, durationMs);
}

int32_t SdlPlatform::SetCooperativeLevel(bool fullScreen) {
  return display_.SetCooperativeLevel(fullScreen);
}

int32_t SdlPlatform::SetDisplayMode(int width, int height, int bitsPerPixel) {
  return display_.SetDisplayMode(width, height, bitsPerPixel);
}

int32_t SdlPlatform::CreatePrimarySurface(bool flipChain, Surface*& primary) {
  return display_.CreatePrimarySurface(flipChain, primary);
}

int32_t SdlPlatform::CreateBackBuffer(int width, int height, Surface*& backBuffer) {
  return display_.CreateBackBuffer(width, height, backBuffer);
}

int32_t SdlPlatform::GetPixelFormat(int& bitsPerPixel) {
  return display_.GetPixelFormat(bitsPerPixel);
}

int32_t SdlPlatform::GetAttachedBackBuffer(Surface*& backBuffer) {
  return display_.GetAttachedBackBuffer(backBuffer);
}

// Both kinds of file go through SDL2_image, which reads BMP files with SDL's own loader.
std::unique_ptr<Surface> SdlPlatform::LoadJpeg(const char* path, int bitsPerPixel) {
  return pictures_.Decode(files_.Resolve(path), bitsPerPixel);
}

std::unique_ptr<Surface> SdlPlatform::LoadBmp(const char* path, int bitsPerPixel) {
  return pictures_.Decode(files_.Resolve(path), bitsPerPixel);
}

}  // namespace plat
