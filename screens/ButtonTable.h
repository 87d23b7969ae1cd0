// Where the clickable elements of the screens lie on the 640 x 480 frame, and the images
// that show them lit and pressed (or chosen), drawn at their top-left.
#pragma once

#include "platform/Surface.h"

namespace quellmar {

struct ButtonRect {
  int left, top, right, bottom;
  int litImage, pressedImage;  // ImageIds; for the six choices the second is "chosen"
  int width, height;           // of the images
};

constexpr int kButtonCount = 32;
constexpr ButtonRect kButtonTable[kButtonCount] = {
    {255, 285, 384, 351, 2, 45, 129, 66},    // 0 main menu: Choose player
    {21, 115, 101, 185, 3, 91, 80, 70},      // 1 Action
    {121, 115, 201, 185, 4, 92, 80, 70},     // 2 Strategy
    {220, 115, 300, 185, 5, 93, 80, 70},     // 3 Puzzle
    {341, 115, 421, 185, 6, 94, 80, 70},     // 4 Easy
    {439, 115, 509, 185, 10, 95, 80, 70},    // 5 Normal
    {538, 115, 608, 185, 11, 96, 80, 70},    // 6 Hard
    {255, 214, 384, 280, 12, 46, 129, 66},   // 7 Start game
    {78, 344, 207, 410, 13, 47, 129, 66},    // 8 How to play
    {421, 344, 550, 410, 25, 48, 129, 66},   // 9 Options
    {255, 404, 384, 470, 34, 49, 129, 66},   // 10 Quit
    {63, 341, 126, 404, 61, 64, 63, 63},     // 11 game screens: Pause
    {9, 359, 72, 422, 62, 65, 63, 63},       // 12 New game
    {118, 359, 181, 422, 63, 66, 63, 63},    // 13 Quit
    {240, 434, 407, 467, 110, 113, 167, 33},  // 14 help: OK
    {573, 59, 613, 93, 111, 114, 40, 34},     // 15 Up
    {573, 378, 613, 412, 112, 115, 40, 34},   // 16 Down
    {227, 391, 411, 460, 100, 105, 184, 69},  // 17 player list: OK
    {396, 347, 580, 416, 101, 106, 184, 69},  // 18 New player
    {61, 347, 245, 416, 102, 107, 184, 69},   // 19 Delete player
    {432, 77, 472, 111, 103, 108, 40, 34},    // 20 Up
    {432, 285, 472, 319, 104, 109, 40, 34},   // 21 Down
    {221, 292, 282, 338, 126, 128, 61, 46},   // 22 dialogs: Yes
    {358, 292, 419, 338, 127, 129, 61, 46},   // 23 No
    {78, 307, 225, 371, 116, 120, 147, 64},   // 24 options: Top scores
    {415, 307, 562, 371, 117, 121, 147, 64},  // 25 Credits
    {244, 405, 391, 469, 118, 122, 147, 64},  // 26 OK
    {244, 343, 391, 407, 119, 123, 147, 64},  // 27 Full screen / Window mode
    {236, 434, 399, 464, 148, 149, 163, 30},  // 28 top scores: Back
    {108, 433, 275, 466, 141, 143, 167, 33},  // 29 results: Main menu
    {375, 433, 542, 466, 142, 144, 167, 33},  // 30 Play again
    {240, 434, 407, 467, 97, 98, 167, 33},    // 31 credits: OK
};

// Buttons by name where the code needs them.
constexpr int kChoosePlayerButton = 0;
constexpr int kStartGameButton = 7;
constexpr int kHowToPlayButton = 8;
constexpr int kOptionsButton = 9;
constexpr int kQuitButton = 10;
constexpr int kFirstBorderButton = 11;  // Pause, New game, Quit
constexpr int kYesButton = 22;
constexpr int kNoButton = 23;
constexpr int kMainMenuButton = 29;
constexpr int kPlayAgainButton = 30;

// The rank announcement's OK button (64 x 41).
constexpr plat::Rect kRankOkButton = {368, 296, 432, 337};

}  // namespace quellmar
