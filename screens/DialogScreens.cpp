// The dialogs over the darkened screen they were opened from: a new player's name, the
// question a full list asks before it makes room for one, deleting a player, abandoning the
// game and quitting. Each has its own picture and its own Yes; No goes back to the game when
// the game lies below, or else to the screen below.
#include <cstring>

#include "app/Game.h"
#include "screens/ButtonTable.h"

namespace quellmar {

namespace {

// The name entry's picture holds the full list's question below its own dialog; the game
// writes the name of the player who would go centred in the question's field, whose width
// takes eleven of the widest letters.
constexpr plat::Rect kRosterFullQuestion{0, 200, 300, 400};
constexpr int kDroppedNameCentreX = 320;
constexpr int kDroppedNameY = 219;

// The question's Yes stands where the name entry's Yes stood, so the second click of a double
// click on that Yes would answer it: the question takes no press until a double click is over.
constexpr uint32_t kQuestionQuietMs = 500;

}  // namespace

void Game::DrawNewPlayerDialog() {
  DrawWarningPicture(NewPlayerWarningImage);
  if (V.NewPlayerNameSelected && V.NewPlayerName[0] != '\0') {
    DrawTextSelection(228, 225, TextWidth(V.NewPlayerName) + 4);
  }
  DrawText(230, 225, V.NewPlayerName);
  DrawText(232 + TextWidth(V.NewPlayerName), 225, V.CaretText);
}

// The last player of the list is the one a new player pushes off.
void Game::DrawRosterFullDialog() {
  DrawImage(170, 140, NewPlayerWarningImage, 0, kRosterFullQuestion);
  const char* dropped = V.Players[V.PlayerCount].Name;
  DrawText(kDroppedNameCentreX - TextWidth(dropped) / 2, kDroppedNameY, dropped);
}

void Game::DrawRemovePlayerDialog() { DrawWarningPicture(RemovePlayerWarningImage); }
void Game::DrawNewGameDialog() { DrawWarningPicture(NewGameWarningImage); }
void Game::DrawQuitDialog() { DrawWarningPicture(QuitWarningImage); }

// A dialog's picture comes with its screen; the darkened frame below it stays in the back
// buffer, unchanged while the dialog shows.
void Game::DialogFrameInputs(HeldFrameInputs& inputs) const {
  inputs.Values[0] = V.DialogButtonState[0];
  inputs.Values[1] = V.DialogButtonState[1];
}

// The name typed, whether it is selected, and the caret as it blinks.
void Game::NewPlayerFrameInputs(HeldFrameInputs& inputs) const {
  DialogFrameInputs(inputs);
  inputs.Values[2] = V.NewPlayerNameSelected ? 1 : 0;
  inputs.Values[3] = V.CaretText[0];
  static_assert(sizeof V.NewPlayerName <= sizeof inputs.Text);
  std::memcpy(inputs.Text, V.NewPlayerName, sizeof V.NewPlayerName);
}

// The name of the player who would go.
void Game::RosterFullFrameInputs(HeldFrameInputs& inputs) const {
  DialogFrameInputs(inputs);
  std::memcpy(inputs.Text, V.Players[V.PlayerCount].Name, sizeof inputs.Text);
}

void Game::UpdateDialogButtons() {
  LightButton(YesButton);
  LightButton(NoButton);
}

void Game::DrawDialogButtons() {
  DrawLitButton(YesButton, V.DialogButtonState[0]);
  DrawLitButton(NoButton, V.DialogButtonState[1]);
}

// A new player's Yes stays greyed, and does not answer the pointer, until a name is typed.
void Game::UpdateNewPlayerButtons() {
  if (S.NewPlayerName[0] != '\0') LightButton(YesButton);
  LightButton(NoButton);
}

void Game::DrawNewPlayerButtons() {
  if (V.NewPlayerName[0] == '\0') {
    const ButtonRect& yes = kButtonTable[YesButton];
    DrawImage(yes.left, yes.top, YesGreyedImage, 0, plat::Rect{0, 0, yes.width, yes.height});
  } else {
    DrawLitButton(YesButton, V.DialogButtonState[0]);
  }
  DrawLitButton(NoButton, V.DialogButtonState[1]);
}

void Game::PressDialog(int, int) {
  if (Hit(IsOverButton(YesButton))) S.DialogButtonState[0] = 1;
  if (Hit(IsOverButton(NoButton))) S.DialogButtonState[1] = 1;
}

bool Game::ReleasedOnYes() {
  S.DialogButtonState[0] = S.DialogButtonState[1] = 0;
  return Hit(IsOverButton(YesButton));
}

void Game::ReleasedOnNo() {
  if (!Hit(IsOverButton(NoButton))) return;
  bool fromGame = false;
  for (int i = 1; i <= S.StackTop; ++i) fromGame = fromGame || S.ScreenStack[i] == PlayScreen;
  if (fromGame) {
    ReturnToGame();
  } else {
    PopScreen();
  }
  if (S.ScreenId == PlayScreen) StartGameMusic();
}

void Game::ReleaseNewPlayerDialog(int, int) {
  if (ReleasedOnYes() && S.NewPlayerName[0] != '\0') ConfirmNewPlayerName();
  ReleasedOnNo();
  if (S.ScreenId != NewPlayerDialog) EndFirstStartQuestion();
}

void Game::PressRosterFullDialog(int x, int y) {
  if (P.GetTickCount() - S.RosterQuestionTick < kQuestionQuietMs) return;
  PressDialog(x, y);
}

// Yes, pressed and released on the question, makes room: the new player comes first and the
// last one goes. No, by the pointer or Escape, adds nobody and goes back to the list.
void Game::ReleaseRosterFullDialog(int, int) {
  const bool pressedOnYes = S.DialogButtonState[0] == 1;
  if (ReleasedOnYes() && pressedOnYes) ConfirmNewPlayer();
  ReleasedOnNo();
}

void Game::KeyRosterFullDialog(int8_t code) {
  if (code == plat::VK_ESCAPE) PopScreen();
}

void Game::ReleaseRemovePlayerDialog(int, int) {
  if (ReleasedOnYes()) {
    RemoveSelectedPlayer();
    PopScreen();
  }
  ReleasedOnNo();
}

// Yes abandons the game.
void Game::ReleaseNewGameDialog(int, int) {
  if (ReleasedOnYes()) ReturnToMainMenu();
  ReleasedOnNo();
}

// Yes saves and ends the program.
void Game::ReleaseQuitDialog(int, int) {
  if (ReleasedOnYes()) FatalError();
  ReleasedOnNo();
}

// Escape leaves the dialog as No does.
void Game::KeyNewPlayerDialog(int8_t code) {
  if (code != plat::VK_ESCAPE) {
    EnterNameKey(code);
    return;
  }
  PopScreen();
  EndFirstStartQuestion();
}

}  // namespace quellmar
