// The screens of a level in play: the board on its background, the frame around it with the
// rank badge, the border buttons and the numbers, and the super bonus over all.
#include <cstring>

#include "app/Game.h"
#include "persist/TextToInt.h"
#include "rules/BoardGeometry.h"
#include "screens/ButtonTable.h"

namespace quellmar {

namespace {

constexpr plat::Rect kBoardPicture{0, 0, kBoardPixels, kBoardPixels};

}  // namespace

void Game::DrawBoardScreen() {
  DrawImage(kBoardLeft, kBoardTop, LevelBackgroundImage, 0, kBoardPicture);
}

// The board of play and of the panels over it: its rules run, then it is drawn.
void Game::UpdatePlayBoard() {
  UpdateBoard();
  NoteRemovals();
  RefreshSpecialChance();
  if (S.GameMode == kPuzzle && S.ScreenId == PlayScreen) CheckPuzzleEnd();
  UpdateHover(S.MouseX, S.MouseY);
}

void Game::DrawPlayBoard() {
  const bool puzzle = V.GameMode == kPuzzle;
  if (V.ScreenId == PlayScreen && !puzzle) DrawWaitingRow();
  DrawBoardGems();
  if (!puzzle) {
    DrawBoardSpecials();
    DrawBoardTopShade();
  }
  DrawRemovalEffects();
}

// The board rising into view.
void Game::UpdateIntroBoard() { UpdateBoard(); }

void Game::DrawIntroBoard() {
  DrawBoardGems();
  if (V.GameMode != kPuzzle) DrawBoardTopShade();
}

// The board of a lost game, exploding.
void Game::UpdateExplodingBoard() {
  UpdateBoard();
  NoteRemovals();
}

void Game::DrawExplodingBoard() {
  DrawBoardGems();
  DrawBoardSpecials();
  DrawRemovalEffects();
}

// During the rank announcement only its OK button answers the pointer.
void Game::UpdateGameFrameLights() {
  if (!S.RankShowing) {
    UpdateBorderButtonLights();
    return;
  }
  S.Lit.RankOk = Hit(IsOverRankOk());
  if (S.Lit.RankOk) S.OverButton = true;
}

void Game::UpdateBorderButtonLights() {
  for (int k = 0; k < 3; ++k) {
    if (!Hit(IsOverBorderButton(k))) continue;
    S.OverButton = true;
    S.Lit.Buttons[kFirstBorderButton + k] = true;
  }
}

void Game::DrawGameOverlay() { DrawGameFrame(V.CurrentRank, true); }

// The frame over the board, the badge of a rank, the border buttons or the announcement's OK
// under the pointer, and but for the pause the score, the level and the rows left.
void Game::DrawGameFrame(int badgeRank, bool numbers) {
  DrawImage(0, 0, BorderImage, 1, plat::Rect{0, 0, kFrameWidth, kFrameHeight});
  if (badgeRank >= 1 && badgeRank <= 10) {
    DrawImage(17, 252, BadgeImage(badgeRank), 0, plat::Rect{0, 0, 156, 67});
  }
  for (int k = 0; k < 3; ++k) {
    const int button = kFirstBorderButton + k;
    if (!V.Lit.Buttons[button]) continue;
    const ButtonRect& b = kButtonTable[button];
    DrawImage(b.left, b.top, PauseButtonLitImage + k + 3 * V.GameButtonState[k], 0,
              plat::Rect{0, 0, 63, 63});
  }
  if (!numbers) return;
  // Puzzle brings no rows: its box says so with a dash rather than standing empty.
  if (V.GameMode != kPuzzle) {
    DrawNumber(V.RowsLeft, 135, 196, 3);
  } else {
    DrawNumberDash(135, 196, 3);
  }
  DrawNumber(V.CurrentLevel, 125, 158, 2);
  DrawNumber(V.Score, 129, 118, 8);
}

// The rank announcement's OK under the pointer, lit or pressed.
void Game::DrawRankOkLight() {
  if (!V.Lit.RankOk) return;
  DrawImage(kRankOkButton.left, kRankOkButton.top, RankOkLitImage + V.GameButtonState[3], 0,
            plat::Rect{0, 0, 64, 41});
}

// The box shown over the game (the rank announcement with its OK, or an end picture) lies
// over everything else of the frame, the rising bonus number and the hints included.
void Game::DrawBoxOverGame() {
  if (V.RankShowing) {
    DrawImage(250, 140, RankAnnouncementImage(V.CurrentRank), 0, plat::Rect{0, 0, 300, 200});
    DrawRankOkLight();
  } else if (V.ResultPictureShown != kNoResultPicture) {
    DrawResultPicture(V.ResultPictureShown);
  }
}

void Game::DrawSuperBonus() {
  if (!V.SuperBonusShown) return;
  DrawBonusNumber(TextToInt(V.SuperBonusText), V.SuperBonusX, V.SuperBonusY,
                  static_cast<int>(std::strlen(V.SuperBonusText)));
}

void Game::DrawPlayTop() {
  DrawSuperBonus();
  DrawHints();
}

// During the rank announcement a press on the board closes it at once and does nothing else;
// its OK button closes it on release, as buttons do.
void Game::PressGameScreen(int x, int y) {
  if (S.RankShowing) {
    if (Hit(IsOverRankOk())) {
      S.GameButtonState[3] = 1;
    } else if (IsMouseOver(kBoardLeft, kBoardTop, kBoardRight, kBoardBottom)) {
      CloseRankAnnouncement();
    }
    return;
  }
  for (int k = 0; k < 3; ++k) {
    if (Hit(IsOverBorderButton(k))) S.GameButtonState[k] = 1;
  }
  HoverAtPress(x, y);
  ClickBoard();
}

// Enter, Space and Escape close the rank announcement as its OK button does; the level-won panel,
// shown on the same screen, takes no keys.
void Game::KeyRankAnnouncement(int8_t code) {
  if (!S.RankShowing) return;
  if (code == plat::VK_RETURN || code == plat::VK_SPACE || code == plat::VK_ESCAPE) {
    CloseRankAnnouncement();
  }
}

void Game::CloseRankAnnouncement() {
  EndRankAnnouncement();
  S.RankShowing = false;
}

void Game::ReleaseGameScreen(int, int) {
  PressGameButtons();
  S.GameButtonState[0] = 0;
  S.GameButtonState[3] = 0;
}

// Both musics are silent during the pause; play resumes with the game music.
void Game::TogglePause() {
  if (S.ScreenId == PlayScreen) {
    StopGameMusic();
    StopMenuMusic();
    PushScreen(PauseScreen);
  } else if (S.ScreenId == PauseScreen) {
    PopScreen();
  }
  if (S.ScreenId == PlayScreen) StartGameMusic();
}

void Game::PressGameButtons() {
  if (S.RankShowing) {
    if (Hit(IsOverRankOk())) CloseRankAnnouncement();
    return;
  }
  if (Hit(IsOverBorderButton(0))) TogglePause();
  if (Hit(IsOverBorderButton(1))) {
    if (S.ScreenId == PlayScreen) StopGameMusic();
    PushScreen(NewGameDialog);
    DimBackBuffer();
  }
  if (Hit(IsOverBorderButton(2))) {
    if (S.ScreenId == PlayScreen) StopGameMusic();
    PushScreen(QuitDialog);
    DimBackBuffer();
  }
}

}  // namespace quellmar
