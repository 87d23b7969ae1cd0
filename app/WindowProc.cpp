/*
 * Turns window messages into calls on the game's handlers and answers 0 to each. What the handlers
 * decide reaches the main loop through the shared state: FrameTick stops drawing while AppActive
 * is false, and WinMain leaves its loop once QuitRequested is set. Timer ticks are checked against
 * the current screen before they act, and a paint request is served from the back buffer without
 * drawing a new frame.
 */
#include "app/Game.h"
#include "app/GameTimers.h"

namespace quellmar {

namespace {

// The mouse messages pack x in the low word and y in the high one: 0x012C0190 gives x = 400 and y
// = 300. Both words are zero-extended, so the results lie in 0 to 65535.
int LowWord(intptr_t value) { return static_cast<int>(static_cast<uint32_t>(value) & 0xFFFF); }
int HighWord(intptr_t value) {
  return static_cast<int>((static_cast<uint32_t>(value) >> 16) & 0xFFFF);
}

}  // namespace

intptr_t Game::WindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case plat::WM_MOVE: UpdatePresentRects(); return 0;
    case plat::WM_SIZE:
      // In full screen the size never changes; activation comes with the activate messages.
      if (!S.FirstInitPending && S.Windowed) {
        // Any other size code leaves the activation as it is.
        if (wParam == plat::SIZE_RESTORED) OnActivateApp(true);
        if (wParam == plat::SIZE_MINIMIZED) OnSystemDeactivate();
      }
      return 0;
    case plat::WM_ACTIVATE:
      if (wParam == plat::WA_ACTIVE) S.AppActive = true;
      if (wParam == plat::WA_INACTIVE) S.AppActive = false;
      return 0;
    case plat::WM_PAINT: RepaintWindow(); return 0;
    case plat::WM_CLOSE:
      // Closed while the images load: nothing is saved, the loop just ends.
      if (S.ScreenId != LoadingScreen) Shutdown();
      // Set after Shutdown on one path and alone on the other; WinMain tests it before the next
      // FrameTick, so no frame is drawn on released surfaces.
      S.QuitRequested = true;
      return 0;
    case plat::WM_ACTIVATEAPP:
      if (wParam != 0) {
        OnActivateApp(true);
      } else {
        OnSystemDeactivate();
      }
      return 0;
    case plat::WM_KEYDOWN:
      OnGameKey(static_cast<int>(wParam & 0xFFFF));
      // The screen handler gets the low byte as a signed value: key code 0xBB arrives as -69.
      OnScreenKey(static_cast<int8_t>(wParam & 0xFF));
      return 0;
    case plat::WM_SYSKEYDOWN:
      // Held down, Alt+Enter would switch back and forth; only the first press counts.
      if ((wParam & 0xFFFF) == plat::VK_RETURN && (lParam & (intptr_t{1} << 30)) == 0) {
        OnDisplaySwitchKey();
      }
      return 0;
    case plat::WM_TIMER: OnTimer(static_cast<int>(wParam)); return 0;
    case plat::WM_MOUSEMOVE: OnMouseMove(LowWord(lParam), HighWord(lParam)); return 0;
    case plat::WM_LBUTTONDOWN: OnLeftButtonDown(LowWord(lParam), HighWord(lParam)); return 0;
    case plat::WM_LBUTTONUP: OnLeftButtonUp(LowWord(lParam), HighWord(lParam)); return 0;
    // The delta is the whole low half of wParam as a signed 32-bit number, so 0xFFFFFF88 is -120;
    // zero counts as up.
    case plat::WM_MOUSEWHEEL:
      // The wheel's delta: negative when turned towards the player.
      if (static_cast<int32_t>(static_cast<uint32_t>(wParam)) < 0) {
        OnWheelDown();
      } else {
        OnWheelUp();
      }
      return 0;
    default: return 0;
  }
}

void Game::OnTimer(int id) {
  switch (id) {
    case WarningRearmTimer:
      S.WarningArmed = true;
      P.KillTimer(WarningRearmTimer);
      break;
    case NoMovesResultsTimer:
      if (S.ScreenId == NoMovesPanel) LeaveNoMovesPanel();
      break;
    case IdleHintTimer:
      // The timer is killed only on level 1's play screen. A tick that comes under another screen
      // leaves it set, so the hint can still come later.
      if (S.ScreenId == PlayScreen && S.CurrentLevel == 1) {
        if (S.Score == 0) S.HintIdle = true;
        P.KillTimer(IdleHintTimer);
      }
      break;
    case StartScreenTimer:
      // The player may have left the start screen before the time was up, so the screen is
      // checked, but the timer ends either way.
      if (S.ScreenId == StartScreen) LeaveStartScreen();
      P.KillTimer(StartScreenTimer);
      break;
    case ForegroundCheckTimer: OnForegroundCheck(); break;
    default: break;
  }
}

void Game::RepaintWindow() {
  // Shutdown drops both surfaces but leaves DisplayReady set, so the null tests are needed as well
  // as the flag.
  if (!S.DisplayReady || !S.Windowed || PrimarySurface == nullptr || BackBuffer == nullptr) {
    return;
  }
  plat::Rect dest = P.ClientRect();
  int x = 0, y = 0;
  P.ClientOrigin(x, y);
  // The primary surface is addressed in desktop coordinates: a 640 x 480 client area at (100, 50)
  // becomes (100, 50, 740, 530).
  dest = plat::Rect{dest.left + x, dest.top + y, dest.right + x, dest.bottom + y};
  if (PrimarySurface->Blt(dest, *BackBuffer, nullptr) < 0) FatalError();
}

}  // namespace quellmar
