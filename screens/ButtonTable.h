// Where the clickable elements of the screens lie on the 640 x 480 frame, and the images
// that show them lit and pressed (or chosen), drawn at their top-left.
#pragma once

#include "display/ImageIds.h"
#include "platform/Surface.h"
#include "screens/ButtonIds.h"

namespace quellmar {

struct ButtonRect {
  int left, top, right, bottom;
  int litImage, pressedImage;  // ImageIds; for the six choices the second is "chosen"
  int width, height;           // of the images
};

constexpr ButtonRect kButtonTable[kButtonCount] = {
    {255, 285, 384, 351, ChoosePlayerLitImage, ChoosePlayerPressedImage, 129,
     66},                                                            // main menu: Choose player
    {21, 115, 101, 185, ActionLitImage, ActionChosenImage, 80, 70},  // Action
    {121, 115, 201, 185, StrategyLitImage, StrategyChosenImage, 80, 70},      // Strategy
    {220, 115, 300, 185, PuzzleLitImage, PuzzleChosenImage, 80, 70},          // Puzzle
    {341, 115, 421, 185, EasyLitImage, EasyChosenImage, 80, 70},              // Easy
    {439, 115, 509, 185, NormalLitImage, NormalChosenImage, 80, 70},          // Normal
    {538, 115, 608, 185, HardLitImage, HardChosenImage, 80, 70},              // Hard
    {255, 214, 384, 280, StartGameLitImage, StartGamePressedImage, 129, 66},  // Start game
    {78, 344, 207, 410, HowToPlayLitImage, HowToPlayPressedImage, 129, 66},   // How to play
    {421, 344, 550, 410, OptionsLitImage, OptionsPressedImage, 129, 66},      // Options
    {255, 404, 384, 470, QuitLitImage, QuitPressedImage, 129, 66},            // Quit
    {63, 341, 126, 404, PauseButtonLitImage, PauseButtonPressedImage, 63,
     63},  // game screens: Pause
    {9, 359, 72, 422, NewGameButtonLitImage, NewGameButtonPressedImage, 63, 63},       // New game
    {118, 359, 181, 422, QuitGameButtonLitImage, QuitGameButtonPressedImage, 63, 63},  // Quit
    {240, 434, 407, 467, HelpOkLitImage, HelpOkPressedImage, 167, 33},                 // help: OK
    {573, 59, 613, 93, HelpUpLitImage, HelpUpPressedImage, 40, 34},                    // Up
    {573, 378, 613, 412, HelpDownLitImage, HelpDownPressedImage, 40, 34},              // Down
    {227, 391, 411, 460, PlayerOkLitImage, PlayerOkPressedImage, 184, 69},    // player list: OK
    {396, 347, 580, 416, NewPlayerLitImage, NewPlayerPressedImage, 184, 69},  // New player
    {61, 347, 245, 416, DeletePlayerLitImage, DeletePlayerPressedImage, 184, 69},  // Delete player
    {432, 77, 472, 111, PlayerUpLitImage, PlayerUpPressedImage, 40, 34},           // Up
    {432, 285, 472, 319, PlayerDownLitImage, PlayerDownPressedImage, 40, 34},      // Down
    {221, 292, 282, 338, YesLitImage, YesPressedImage, 61, 46},                    // dialogs: Yes
    {358, 292, 419, 338, NoLitImage, NoPressedImage, 61, 46},                      // No
    {78, 307, 225, 371, TopScoresLitImage, TopScoresPressedImage, 147, 64},   // options: Top scores
    {415, 307, 562, 371, CreditsLitImage, CreditsPressedImage, 147, 64},      // Credits
    {246, 405, 393, 469, OptionsOkLitImage, OptionsOkPressedImage, 147, 64},  // OK
    {246, 343, 393, 407, FullScreenLitImage, FullScreenPressedImage, 147,
     64},                                                           // Full screen / Window mode
    {236, 434, 399, 464, BackLitImage, BackPressedImage, 163, 30},  // top scores: Back
    {108, 433, 275, 466, MainMenuLitImage, MainMenuPressedImage, 167, 33},    // results: Main menu
    {375, 433, 542, 466, PlayAgainLitImage, PlayAgainPressedImage, 167, 33},  // Play again
    {240, 434, 407, 467, CreditsOkLitImage, CreditsOkPressedImage, 167, 33},  // credits: OK
};

// The rank announcement's OK button (64 x 41).
constexpr plat::Rect kRankOkButton = {368, 296, 432, 337};

}  // namespace quellmar
