/*
 * Chooses the button images to lay over the current screen's background, from the pointer's
 * position and the stored button states. DrawScreenButtons tests that screen's elements and hands
 * the plain ones to DrawButtonLook, while the player list, options and score tabs work out their
 * image numbers themselves. It raises S.OverButton but does not lower it, and it also changes the
 * tab states, so calling it does more than draw.
 */
#include "app/Game.h"
#include "screens/ButtonTable.h"

namespace quellmar {

namespace {

// Tabs count from 1, so entry 0 is only a filler here and in kTabX.
constexpr int kTabImages[4] = {0, 150, 151, 152};
constexpr int kTabX[4] = {0, 70, 239, 404};

}  // namespace

// A button's lit image (state 0) or pressed image (state 1) at its top-left.
void Game::DrawButtonLook(int button, int state) {
  const ButtonRect& b = kButtonTable[button];
  DrawImage(b.left, b.top, state == 1 ? b.pressedImage : b.litImage, 0,
            plat::Rect{0, 0, b.width, b.height});
}

// Action buttons show lit or pressed; the six choices lit, or chosen while pressed or chosen.
void Game::DrawMenuButton(int i) {
  int state = S.MenuButtonState[i];
  // A chosen choice holds state 2, which DrawButtonLook would draw as lit; folding it to 1 selects
  // the chosen image.
  if (i >= 1 && i <= 6) state = state >= 1 ? 1 : 0;
  DrawButtonLook(i, state);
}

// Over each screen's background: the looks of the buttons under the pointer and of those
// chosen. Every element found under the pointer asks for the hand cursor.
void Game::DrawScreenButtons() {
  auto hover = [&](int button, int state) {
    if (!IsOverButton(button)) return;
    S.OverButton = true;
    DrawButtonLook(button, state);
  };
  switch (S.ScreenId) {
    case MainMenu:
      for (int i = 0; i <= QuitButton; ++i) {
        bool over = IsOverButton(i);
        S.OverButton = S.OverButton || over;
        if (over || S.MenuButtonState[i] == 2) DrawMenuButton(i);
      }
      break;
    case HelpScreen:
      for (int k = 0; k < 3; ++k) hover(14 + k, S.HelpButtonState[k]);
      break;
    case ChoosePlayerScreen:
      DrawGemKnob(437, S.RosterKnobY);
      for (int k = 0; k < 5; ++k) {
        if (!IsOverButton(17 + k)) continue;
        S.OverButton = true;
        const ButtonRect& b = kButtonTable[17 + k];
        // Five lit images come first, then five pressed: the third button (k = 2) uses 102, or 107
        // while pressed.
        DrawImage(b.left, b.top, 100 + k + 5 * S.PlayerButtonState[k], 0,
                  plat::Rect{0, 0, b.width, b.height});
        break;
      }
      break;
    case NewPlayerDialog:
    case RemovePlayerDialog:
    case NewGameDialog:
    case QuitDialog:
      // With no name typed, Yes is not even tested, so it neither lights nor asks for the hand.
      if (S.ScreenId == NewPlayerDialog && S.NewPlayerName[0] == '\0') {
        const ButtonRect& yes = kButtonTable[YesButton];
        DrawImage(yes.left, yes.top, 125, 0, plat::Rect{0, 0, 61, 46});  // greyed: no name yet
      } else {
        hover(YesButton, S.DialogButtonState[0]);
      }
      hover(NoButton, S.DialogButtonState[1]);
      break;
    case OptionsScreen:
      // In full screen the display button reads "Window mode".
      if (!S.Windowed) DrawImage(244, 342, 16, 0, plat::Rect{0, 0, 138, 64});
      for (int k = 0; k < 4; ++k) {
        if (!IsOverButton(24 + k)) continue;
        S.OverButton = true;
        if (!S.Windowed && k == 3) {
          DrawImage(244, 342, S.OptionButtonState[3] == 1 ? 28 : 27, 0, plat::Rect{0, 0, 138, 64});
        } else {
          // Four lit images, then four pressed: k = 1 gives 117, or 121 while pressed.
          DrawImage(kButtonTable[24 + k].left, kButtonTable[24 + k].top,
                    116 + k + 4 * S.OptionButtonState[k], 0, plat::Rect{0, 0, 147, 64});
        }
      }
      break;
    case TopScoresScreen:
      hover(28, S.TopScoresButtonState);
      for (int tab = 1; tab <= 3; ++tab) {
        if (!IsOverModeTab(tab)) continue;
        S.OverButton = true;
        // A chosen tab keeps its 2; the pointer raises only the others to 1.
        if (S.ModeTab[tab] != 2) S.ModeTab[tab] = 1;
      }
      for (int wanted : {2, 1}) {
        for (int tab = 1; tab <= 3; ++tab) {
          if (S.ModeTab[tab] == wanted) {
            DrawImage(kTabX[tab], 56, kTabImages[tab], 0, plat::Rect{0, 0, 163, 30});
          }
        }
      }
      for (int tab = 1; tab <= 3; ++tab) {
        // Each mode has a block of three lists: variant 2 under tab 3 is list 2 + 6 = 8.
        if (S.ModeTab[tab] == 2) DrawScoreList(S.Variant + 3 * (tab - 1), false);
      }
      // Pointer marks last for one pass. They are cleared only after the drawing above has used
      // them, while a chosen tab's 2 stays.
      for (int i = 1; i <= 3; ++i) {
        if (S.ModeTab[i] == 1) S.ModeTab[i] = 0;
        if (S.VariantTab[i] == 1) S.VariantTab[i] = 0;
      }
      break;
    case CreditsScreen:
      hover(31, S.CreditsButtonState);
      break;
    case GameOverScreen:
    case GameCompleteScreen:
      hover(MainMenuButton, S.EndButtonState[0]);
      hover(PlayAgainButton, S.EndButtonState[1]);
      break;
    case ChooseLevelScreen:
      DrawLevelGrid();
      break;
    default:
      break;
  }
}

}  // namespace quellmar
