// The main menu: the player's name, the choices of mode and difficulty, and the ways on.
#include <cstring>

#include "app/Game.h"
#include "screens/ButtonTable.h"

namespace quellmar {

namespace {

// The name plate's well spans 206 columns from x 276; the name keeps 7 columns from each side.
constexpr int kNameCellWidth = 206 - 2 * 7;

}  // namespace

void Game::DrawMainMenu() { DrawTextInCell(283, 20, V.CurrentPlayerName, kNameCellWidth); }

void Game::MainMenuFrameInputs(HeldFrameInputs& inputs) const {
  static_assert(sizeof V.MenuButtonState <= sizeof inputs.Values);
  std::memcpy(inputs.Values, V.MenuButtonState, sizeof V.MenuButtonState);
  std::memcpy(inputs.Text, V.CurrentPlayerName, sizeof inputs.Text);
}

void Game::UpdateMainMenuButtons() {
  OfferFirstPlayerName();
  if (S.ScreenId != MainMenu) return;
  for (int i = 0; i <= QuitButton; ++i) LightButton(i);
}

// Action buttons show lit or pressed; the six choices lit, or chosen while pressed or chosen.
void Game::DrawMenuButton(int i) {
  int state = V.MenuButtonState[i];
  if (i >= ActionButton && i <= HardButton) state = state >= 1 ? 1 : 0;
  DrawButtonLook(i, state);
}

void Game::DrawMainMenuButtons() {
  for (int i = 0; i <= QuitButton; ++i) {
    if (V.Lit.Buttons[i] || V.MenuButtonState[i] == 2) DrawMenuButton(i);
  }
}

namespace {

// How long after the start screen ends a press on the menu is taken for the rest of the
// click that ended it: a double click on the start picture must not also press a button.
constexpr uint32_t kStartClickQuietMs = 250;

bool TooSoonAfterStartScreen(const GameState& state, uint32_t now) {
  return state.StartScreenEndTick >= 0 &&
         now - static_cast<uint32_t>(state.StartScreenEndTick) < kStartClickQuietMs;
}

}  // namespace

// At the first start the new-player dialog opens over the menu, with the system's name for
// the player typed in and selected, once the menu takes presses: the rest of the click that
// left the start picture must not answer it.
void Game::OfferFirstPlayerName() {
  if (TooSoonAfterStartScreen(S, P.GetTickCount()) || !FirstStartQuestionDue()) return;
  DrawMainMenuButtons();  // the chosen mode and difficulty, under the darkening
  DimBackBuffer();
  PushScreen(NewPlayerDialog);
  StartNameEntry(P.UserName());
}

// The first press that comes late enough after the start screen starts the menu listening;
// until then presses and their releases do nothing.
void Game::PressMainMenu(int, int) {
  if (TooSoonAfterStartScreen(S, P.GetTickCount())) return;
  S.StartScreenEndTick = -1;
  for (int i = 0; i <= QuitButton; ++i) {
    if (Hit(IsOverButton(i))) S.MenuButtonState[i] = 1;
  }
}

void Game::ReleaseMainMenu(int, int) {
  if (S.StartScreenEndTick >= 0) {  // no press has been taken since the start screen
    S.ClickSoundArmed = false;
    return;
  }
  for (int i : {ChoosePlayerButton, StartGameButton, HowToPlayButton, OptionsButton}) {
    S.MenuButtonState[i] = 0;
  }
  if (Hit(IsOverButton(ChoosePlayerButton))) PushScreen(ChoosePlayerScreen);
  if (Hit(IsOverButton(StartGameButton))) {
    if (std::strcmp(SelectedProgress(), "0") == 0) {
      PushScreen(LevelIntro);
      StartGame(1);
    } else {
      PushScreen(ChooseLevelScreen);
    }
  }
  if (Hit(IsOverButton(OptionsButton))) PushScreen(OptionsScreen);
  if (Hit(IsOverButton(HowToPlayButton))) {
    PushScreen(HelpScreen);
    S.HelpScroll = 0;
    S.HelpKnobY = 102;
  }
  // Quit acts only on a release that follows a press on it; the choices release silently.
  if (S.MenuButtonState[QuitButton] == 0) {
    S.ClickSoundArmed = false;
  } else if (Hit(IsOverButton(QuitButton))) {
    S.MenuButtonState[QuitButton] = 0;
    PushScreen(QuitDialog);
    DimBackBuffer();
  }
  const int modeBefore = S.GameMode, difficultyBefore = S.Difficulty;
  for (int mode = kAction; mode <= kPuzzle; ++mode) {
    if (!Hit(IsOverButton(ActionButton - kAction + mode))) continue;
    for (int i = ActionButton; i <= PuzzleButton; ++i) S.MenuButtonState[i] = 0;
    S.MenuButtonState[ActionButton - kAction + mode] = 2;
    S.GameMode = mode;
  }
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    if (!Hit(IsOverButton(EasyButton - 1 + difficulty))) continue;
    for (int i = EasyButton; i <= HardButton; ++i) S.MenuButtonState[i] = 0;
    S.MenuButtonState[EasyButton - 1 + difficulty] = 2;
    S.Difficulty = difficulty;
  }
  // A changed choice is saved at once, as every change of the player's files is.
  if (S.GameMode != modeBefore || S.Difficulty != difficultyBefore) SaveSettings();
}

}  // namespace quellmar
