/*
 * Turns window messages and timer ticks into handler calls and changes to the shared state S.
 * WinMain drains the pending messages before it paces and runs a pass, so what a handler sets
 * here, such as AppActive or QuitRequested, is seen by the pass that follows. Timer messages go on
 * to OnTimer, and a paint message copies the back buffer again without running the rules.
 */
#include "app/Game.h"
#include "app/GameTimers.h"

namespace quellmar {

intptr_t Game::WindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case plat::WM_MOVE: UpdatePresentRects(); return 0;
    case plat::WM_SIZE:
      // In full screen the size never changes; activation comes with the activate messages.
      if (!S.FirstInitPending && S.Windowed) {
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
      // Shutdown does not set this flag; without it WinMain's loop would run on after the window
      // is gone.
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
      OnGameKey(plat::VirtualKey(wParam));
      // The low byte is passed signed, so codes from 128 up arrive negative: 190 becomes -66.
      OnScreenKey(static_cast<int8_t>(plat::VirtualKey(wParam) & 0xFF));
      return 0;
    case plat::WM_SYSKEYDOWN:
      // Held down, Alt+Enter would switch back and forth; only the first press counts.
      if (plat::VirtualKey(wParam) == plat::VK_RETURN && !plat::KeyWasDown(lParam)) {
        OnDisplaySwitchKey();
      }
      return 0;
    case plat::WM_CHAR: OnScreenCharacter(plat::TypedUnit(wParam)); return 0;
    case plat::WM_TIMER: OnTimer(static_cast<int>(wParam)); return 0;
    case plat::WM_MOUSEMOVE: OnMouseMove(plat::MouseX(lParam), plat::MouseY(lParam)); return 0;
    case plat::WM_LBUTTONDOWN:
      OnLeftButtonDown(plat::MouseX(lParam), plat::MouseY(lParam));
      return 0;
    case plat::WM_LBUTTONUP: OnLeftButtonUp(plat::MouseX(lParam), plat::MouseY(lParam)); return 0;
    case plat::WM_MOUSEWHEEL:
      if (plat::WheelDelta(wParam) < 0) {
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
      // A platform timer repeats until killed; this makes it fire once.
      P.KillTimer(WarningRearmTimer);
      break;
    case NoMovesResultsTimer:
      if (S.ScreenId == NoMovesPanel) LeaveNoMovesPanel();
      break;
    case IdleHintTimer:
      if (S.ScreenId == PlayScreen && S.CurrentLevel == 1) {
        // One check per timer: a player who has already scored gets no hint, and the timer ends
        // either way.
        if (S.Score == 0) S.HintIdle = true;
        P.KillTimer(IdleHintTimer);
      }
      break;
    case StartScreenTimer:
      // The player may have left the start picture before its time was up; then only the timer is
      // ended.
      if (S.ScreenId == StartScreen) LeaveStartScreen();
      P.KillTimer(StartScreenTimer);
      break;
    case ForegroundCheckTimer: OnForegroundCheck(); break;
    default: break;
  }
}

void Game::RepaintWindow() {
  if (!S.DisplayReady || !S.Windowed || PrimarySurface == nullptr || BackBuffer == nullptr) {
    return;
  }
  plat::Rect dest = P.ClientRect();
  int x = 0, y = 0;
  P.ClientOrigin(x, y);
  // Blitting to the primary takes screen coordinates: a 640 by 480 client area at origin (100, 50)
  // becomes (100, 50, 740, 530).
  dest = plat::Rect{dest.left + x, dest.top + y, dest.right + x, dest.bottom + y};
  if (PrimarySurface->Blt(dest, *BackBuffer, nullptr) < 0) FatalError();
}

}  // namespace quellmar
