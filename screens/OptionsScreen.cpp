// The options: the music and effects volumes, the way to the top scores and the credits, and
// the switch between the window and full screen.
#include <cstring>

#include "app/Game.h"
#include "screens/ButtonTable.h"

namespace quellmar {

namespace {

constexpr plat::Rect kOptionButtonPicture{0, 0, 147, 64};
constexpr plat::Rect kWindowModePicture{0, 0, 138, 64};
// The Window mode label covers the display button's face, centred on the frame as it is.
constexpr int kWindowModeLeft = 251;
constexpr int kWindowModeTop = 342;

}  // namespace

void Game::DrawOptionsScreen() {
  DrawGemKnob(V.MusicVolume + 273, 201);
  DrawGemKnob(V.EffectsVolume + 273, 246);
}

// The knobs' places, the display form the display button names and the buttons' states.
void Game::OptionsFrameInputs(HeldFrameInputs& inputs) const {
  static_assert(sizeof V.OptionButtonState + 3 * sizeof(int) <= sizeof inputs.Values);
  inputs.Values[0] = V.MusicVolume;
  inputs.Values[1] = V.EffectsVolume;
  inputs.Values[2] = V.Windowed ? 1 : 0;
  std::memcpy(inputs.Values + 3, V.OptionButtonState, sizeof V.OptionButtonState);
}

void Game::UpdateOptionsButtons() {
  for (int k = 0; k < 4; ++k) LightButton(TopScoresButton + k);
}

// In full screen the display button reads "Window mode".
void Game::DrawOptionsButtons() {
  if (!V.Windowed)
    DrawImage(kWindowModeLeft, kWindowModeTop, WindowModeLabelImage, 0, kWindowModePicture);
  for (int k = 0; k < 4; ++k) {
    const int button = TopScoresButton + k;
    if (!V.Lit.Buttons[button]) continue;
    if (!V.Windowed && button == DisplayModeButton) {
      DrawImage(kWindowModeLeft, kWindowModeTop,
                V.OptionButtonState[3] == 1 ? WindowModePressedImage : WindowModeLitImage, 0,
                kWindowModePicture);
    } else {
      DrawImage(kButtonTable[button].left, kButtonTable[button].top,
                FirstOptionsLitImage + k + 4 * V.OptionButtonState[k], 0, kOptionButtonPicture);
    }
  }
}

// A knob is grabbed where the pointer is; a press on a track sets the volume there.
void Game::PressOptionsScreen(int x, int y) {
  for (int k = 0; k < 4; ++k) {
    if (Hit(IsOverButton(TopScoresButton + k))) S.OptionButtonState[k] = 1;
  }
  const int mx = S.MouseX, my = S.MouseY;
  if (S.MusicVolume + 273 < mx && mx < S.MusicVolume + 303 && 200 < my && my < 230) {
    S.DraggingMusicKnob = true;
  }
  if (S.EffectsVolume + 273 < mx && mx < S.EffectsVolume + 303 && 245 < my && my < 275) {
    S.DraggingEffectsKnob = true;
  }
  SetVolumeFromTrack(x, y, true, true);
}

void Game::DragVolumeKnobs(int x, int y) {
  SetVolumeFromTrack(x, y, S.DraggingMusicKnob, S.DraggingEffectsKnob);
}

void Game::ReleaseOptionsScreen(int, int) {
  S.DraggingMusicKnob = S.DraggingEffectsKnob = false;
  if (Hit(IsOverButton(TopScoresButton))) {
    PushScreen(TopScoresScreen);
    for (int i = 1; i <= 3; ++i) S.VariantTab[i] = S.ModeTab[i] = 0;
    S.VariantTab[S.Variant] = 2;
    S.ModeTab[S.GameMode] = 2;
  }
  if (Hit(IsOverButton(CreditsButton))) {
    PushScreen(CreditsScreen);
    S.CreditsOffset = 415;
  }
  // The volumes and the display form are saved as the options close, so that no way of
  // ending loses them.
  if (Hit(IsOverButton(OptionsOkButton))) {
    PopScreen();
    SaveSettings();
  }
  if (Hit(IsOverButton(DisplayModeButton))) SwitchDisplayMode();
  for (int& state : S.OptionButtonState) state = 0;
}

}  // namespace quellmar
