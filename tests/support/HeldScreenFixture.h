// The screens that can hold their frame, each reached the way a player reaches it, in a
// window of the built game's pictures: for the tests of held frames and of the main loop's
// rest. Header only: it reads the game folder the integration tests are built with.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "screens/ButtonTable.h"
#include "support/GameFixture.h"

namespace quellmar {

class HeldScreenFixture : public GameFixture {
 protected:
  static constexpr int kListedPlayers = 9;  // more than the list shows at once

  void SetUp() override { OpenScreens(true); }

  // A fresh run with its display open in the given form.
  void OpenScreens(bool windowed) {
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, windowed);
    ASSERT_FALSE(s.QuitRequested);
    s.DrawingActive = true;
    std::snprintf(s.CurrentPlayerName, kTextField, "PLAYER");
    // A roster as full as it can be; the list holds its first kListedPlayers, who have
    // reached level 40 everywhere.
    for (int i = 1; i <= kMaxPlayers; ++i) {
      std::snprintf(s.Players[i].Name, kTextField, "PLAYER %d", i);
      for (int field = 1; field <= kProgressFields; ++field) {
        std::snprintf(s.Players[i].LevelProgress[field], kTextField, "40");
      }
    }
    s.PlayerCount = kListedPlayers;
    s.RosterTop = 1;
    s.RosterRow = 0;
    game->UpdateRosterKnob();
    for (int e = 1; e <= 3; ++e) {  // a few scores in the Action and Strategy tables
      for (int table : {1, 4}) {
        ScoreEntry& entry = s.ScoreTables[table].Entries[e];
        std::snprintf(entry.Name, kTextField, "SCORER %d", e);
        std::snprintf(entry.Score, kTextField, "%d", 5000 - 1000 * e);
      }
    }
  }

  // Shows the screen from the main menu, with its first choices, through the buttons that
  // lead to it, the pointer then over no button.
  void Show(int screen) {
    s.StackTop = 1;  // the screens before are forgotten
    game->ReplaceScreen(MainMenu);
    s.GameMode = kAction;
    s.Difficulty = s.Variant = 1;
    Pass();  // the menu is shown, in both buffers of full screen, before it is left
    Pass();
    s.PlayerCount = screen == RosterFullDialog ? kMaxPlayers : kListedPlayers;
    switch (screen) {
      case OptionsScreen: game->PushScreen(OptionsScreen); break;
      case TopScoresScreen:
      case CreditsScreen:
        game->PushScreen(OptionsScreen);
        ReleaseOn(screen == TopScoresScreen ? TopScoresButton : CreditsButton,
                  &Game::ReleaseOptionsScreen);
        break;
      case HelpScreen: ReleaseOn(HowToPlayButton, &Game::ReleaseMainMenu); break;
      case ChooseLevelScreen: ReleaseOn(StartGameButton, &Game::ReleaseMainMenu); break;
      case QuitDialog:
        PointAtButton(QuitButton);
        game->PressMainMenu(s.MouseX, s.MouseY);
        ReleaseOn(QuitButton, &Game::ReleaseMainMenu);
        break;
      case ChoosePlayerScreen:
      case NewPlayerDialog:
      case RosterFullDialog:
      case RemovePlayerDialog:
        ReleaseOn(ChoosePlayerButton, &Game::ReleaseMainMenu);
        if (screen == ChoosePlayerScreen) break;
        // The list is shown, the same in both buffers of full screen (its marker does not
        // sparkle in between), before the dialog darkens it.
        HoldTheClocks();
        Pass();
        Pass();
        ReleaseOn(screen == RemovePlayerDialog ? DeletePlayerButton : NewPlayerButton,
                  &Game::ReleaseChoosePlayerScreen);
        if (screen == RosterFullDialog) {
          game->EnterNameCharacter(u'N');
          game->EnterNameKey(plat::VK_RETURN);
        }
        break;
      case PlayScreen:
      case PauseScreen:
      case NewGameDialog:
      case GameOverScreen:
      case GameCompleteScreen:
        LoadLevels("1;50;9;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
        StartPlaying(kAction);
        if (s.RankShowing) game->CloseRankAnnouncement();
        Pass();  // the back buffer holds a frame of play around the board
        if (screen == PauseScreen) game->TogglePause();
        if (screen == NewGameDialog) ReleaseOn(NewGameBorderButton, &Game::ReleaseGameScreen);
        if (screen == GameOverScreen || screen == GameCompleteScreen) {
          s.Score = 2500;
          game->ReplaceScreen(screen);
        }
        break;
      default: break;
    }
    ASSERT_EQ(s.ScreenId, screen);
    PointAt(320, 470);
  }

  // Every frame clock has just fired: none steps for a while.
  void HoldTheClocks() {
    for (uint32_t& last : s.ClockLast) last = platform.GetTickCount();
  }

  void PointAt(int x, int y) {
    s.MouseX = x;
    s.MouseY = y;
  }
  void PointAtButton(int button) { PointAt(CenterX(button), CenterY(button)); }

  // One pass of the main loop, 10 ms after the last.
  void Pass() {
    platform.AdvanceMs(10);
    platform.DispatchPending();
    game->FrameTick();
  }

  // What the window shows.
  std::vector<uint32_t> Shown() {
    return Frame([&](int x, int y) { return platform.VisiblePixel(x, y); });
  }
  // The frame as a pass that draws everything gives it, in the back buffer.
  std::vector<uint32_t> FullDrawing() {
    game->FrameUpdate();
    return Frame([&](int x, int y) { return game->Back()->Pixel(x, y); });
  }

 private:
  void ReleaseOn(int button, void (Game::*release)(int, int)) {
    PointAtButton(button);
    (game.get()->*release)(s.MouseX, s.MouseY);
  }
  template <typename PixelAt>
  static std::vector<uint32_t> Frame(PixelAt pixelAt) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kFrameHeight; ++y) {
      for (int x = 0; x < kFrameWidth; ++x) pixels.push_back(pixelAt(x, y));
    }
    return pixels;
  }
};

}  // namespace quellmar
