// The player list: seven names at a time, the selection, its knob, and the ways to add and
// delete a player.
#include <cstring>

#include "app/Game.h"
#include "screens/ButtonTable.h"

namespace quellmar {

namespace {

// A name starts 3 columns into its row's 183-column bar and ends 3 columns before its end.
constexpr int kNameCellWidth = 183 - 2 * 3;

// The last player cannot be deleted, so Delete player is not offered while only one is left:
// it neither lights nor clicks nor acts.
bool Offered(const GameState& s, int button) {
  return button != DeletePlayerButton || s.PlayerCount > 1;
}

}  // namespace

// The highlight, seven names from the list's top, and the selection marker.
void Game::DrawChoosePlayerScreen() {
  DrawImage(229, 32 * V.RosterRow + 90, PlayerHighlightImage, 0, plat::Rect{0, 0, 183, 26});
  for (int i = V.RosterTop; i <= V.RosterTop + 6 && i <= V.PlayerCount; ++i) {
    if (i >= 1) DrawTextInCell(232, 32 * (i - V.RosterTop) + 91, V.Players[i].Name, kNameCellWidth);
  }
  DrawBombIcon(190, 32 * V.RosterRow + 87, 1);
}

// The list's place, the names it shows, the selection and its sparkle, the knob and the
// buttons' states.
void Game::ChoosePlayerFrameInputs(HeldFrameInputs& inputs) const {
  static_assert(sizeof V.PlayerButtonState + 5 * sizeof(int) <= sizeof inputs.Values);
  inputs.Values[0] = V.RosterTop;
  inputs.Values[1] = V.RosterRow;
  inputs.Values[2] = V.PlayerCount;
  inputs.Values[3] = V.RosterKnobY;
  inputs.Values[4] = V.SparkleFrame;
  std::memcpy(inputs.Values + 5, V.PlayerButtonState, sizeof V.PlayerButtonState);
  for (int i = V.RosterTop; i <= V.RosterTop + 6 && i <= V.PlayerCount; ++i) {
    if (i >= 1) inputs.FoldListText(V.Players[i].Name);
  }
}

// Only the first of the buttons under the pointer lights.
void Game::UpdateChoosePlayerButtons() {
  for (int k = 0; k < 5; ++k) {
    if (Offered(S, PlayerOkButton + k) && LightButton(PlayerOkButton + k)) break;
  }
}

void Game::DrawChoosePlayerButtons() {
  DrawGemKnob(437, V.RosterKnobY);
  for (int k = 0; k < 5; ++k) {
    const ButtonRect& b = kButtonTable[PlayerOkButton + k];
    if (!V.Lit.Buttons[PlayerOkButton + k]) continue;
    DrawImage(b.left, b.top, FirstPlayerListLitImage + k + 5 * V.PlayerButtonState[k], 0,
              plat::Rect{0, 0, b.width, b.height});
    break;
  }
}

// The knob is grabbed where the pointer is; a press on its track jumps there.
void Game::PressChoosePlayerScreen(int x, int y) {
  for (int k = 0; k < 5; ++k) {
    if (Offered(S, PlayerOkButton + k) && Hit(IsOverButton(PlayerOkButton + k))) {
      S.PlayerButtonState[k] = 1;
      break;
    }
  }
  const int mx = S.MouseX, my = S.MouseY;
  if (430 < mx && mx < 470 && S.RosterKnobY < my && my < S.RosterKnobY + 30) {
    S.DraggingPlayerKnob = true;
  }
  if (430 < x && x < 470 && 130 < y && y < 262) MovePlayerKnob(y);
}

// Moves outside the track are ignored while the knob stays held.
void Game::DragPlayerKnob(int x, int y) {
  if (S.DraggingPlayerKnob && 430 < x && x < 470 && 130 < y && y < 262) MovePlayerKnob(y);
}

void Game::ReleaseChoosePlayerScreen(int x, int y) {
  S.DraggingPlayerKnob = false;
  if (Hit(IsOverButton(PlayerUpButton))) StepPlayerList(1);
  if (Hit(IsOverButton(PlayerDownButton))) StepPlayerList(2);
  if (228 < x && x < 412 && 89 < y && y < 306) {
    S.RosterRow = (y - 90) / 32;
    if (S.RosterTop + S.RosterRow > S.PlayerCount) S.RosterRow = S.PlayerCount - S.RosterTop;
    UpdateRosterKnob();
  }
  if (Hit(IsOverButton(PlayerOkButton))) {
    PopScreen();
    SelectPlayer();
  } else if (Hit(IsOverButton(NewPlayerButton))) {
    DimBackBuffer();
    PushScreen(NewPlayerDialog);
    S.NewPlayerName[0] = '\0';
  } else if (Offered(S, DeletePlayerButton) && Hit(IsOverButton(DeletePlayerButton))) {
    DimBackBuffer();
    PushScreen(RemovePlayerDialog);
  }
  for (int& state : S.PlayerButtonState) state = 0;
}

}  // namespace quellmar
