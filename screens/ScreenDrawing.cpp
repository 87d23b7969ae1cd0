#include "app/Game.h"
#include "blend/FrameCopy.h"

namespace quellmar {

namespace {

constexpr plat::Rect kFullPicture{0, 0, kFrameWidth, kFrameHeight};

// The full-screen background picture of each menu screen; -1 where another rule applies.
int BackgroundPicture(int screen) {
  switch (screen) {
    case MainMenu: return 1;
    case HelpScreen: return 15;
    case ChoosePlayerScreen: return 22;
    case OptionsScreen: return 26;
    case TopScoresScreen: return 29;
    case CreditsScreen: return 8;
    case GameOverScreen: return 39;
    case GameCompleteScreen: return 40;
    case ChooseLevelScreen: return 50;
    default: return -1;
  }
}

// The screens that draw the board: only their drawing mixes with FrameCopy, and each of
// their frames starts it afresh, so the other screens need not copy the backdrop at all.
bool DrawsBoard(int screen) {
  switch (screen) {
    case PlayScreen:
    case LevelIntro:
    case LevelUpPanel:
    case GameOverPanel:
    case NoMovesPanel:
    case GameCompletePanel: return true;
    default: return false;
  }
}

}  // namespace

void Game::DrawSplash(plat::Rect source, int y) {
  if (BackBuffer == nullptr || SplashImage == nullptr || S.DrawingHeld) return;
  BackBuffer->BltFast(0, y, *SplashImage, source, false);  // fails quietly when it does not fit
}

// Each frame starts from nothing but the state: the board's clean backdrop for the blended
// drawing, then the screen's background.
void Game::DrawScreen() {
  const int screen = S.ScreenId;
  if (DrawsBoard(screen)) ResetFrameCopy(S);
  int background = BackgroundPicture(screen);
  if (background >= 0) DrawImage(0, 0, background, 0, kFullPicture);

  switch (screen) {
    case StartScreen:
      DrawSplash(kFullPicture, 0);
      DrawSplash(plat::Rect{0, 480, 640, 540}, 410);  // the strip below the picture
      break;
    case LoadingScreen:
      DrawSplash(kFullPicture, 0);
      break;
    case MainMenu:
      DrawText(283, 20, S.CurrentPlayerName);
      break;
    case ChoosePlayerScreen:
      // The highlight, seven names from the list's top, and the selection marker.
      DrawImage(229, 32 * S.RosterRow + 90, 99, 0, plat::Rect{0, 0, 183, 26});
      for (int i = S.RosterTop; i <= S.RosterTop + 6 && i <= S.PlayerCount; ++i) {
        if (i >= 1) DrawText(232, 32 * (i - S.RosterTop) + 91, S.Players[i].Name);
      }
      DrawBombIcon(190, 32 * S.RosterRow + 87, 1);
      break;
    case PlayScreen:
    case LevelIntro:
    case LevelUpPanel:
    case GameOverPanel:
    case NoMovesPanel:
    case GameCompletePanel:
      DrawImage(190, 30, 7, 0, plat::Rect{0, 0, 420, 420});
      break;
    case NewPlayerDialog:
      DrawWarningPicture(4);
      DrawText(230, 225, S.NewPlayerName);
      DrawText(232 + TextWidth(S.NewPlayerName), 225, S.CaretText);
      break;
    case RemovePlayerDialog:
      DrawWarningPicture(2);
      break;
    case NewGameDialog:
      DrawWarningPicture(1);
      break;
    case QuitDialog:
      DrawWarningPicture(3);
      break;
    case OptionsScreen:
      DrawGemKnob(S.MusicVolume + 273, 201);
      DrawGemKnob(S.EffectsVolume + 273, 246);
      break;
    case CreditsScreen:
      DrawCredits(S.CreditsOffset);
      break;
    case PauseScreen:
      DrawImage(190, 30, 147, 0, plat::Rect{0, 0, 420, 420});
      DrawImage(275, 199, 33, 0,
                plat::Rect{225 * S.PauseFrame, 0, 225 * S.PauseFrame + 224, 99});
      break;
    case GameOverScreen:
    case GameCompleteScreen:
      // The Action label is part of the background; the others cover it.
      if (S.GameMode == kStrategy) DrawImage(320, 59, 145, 0, plat::Rect{0, 0, 164, 30});
      if (S.GameMode == kPuzzle) DrawImage(320, 59, 146, 0, plat::Rect{0, 0, 164, 30});
      break;
    default:
      break;
  }
}

}  // namespace quellmar
