// Where each clickable element begins and ends. An element answers the pointer strictly
// inside its rectangle: the edge lines themselves are outside. Every button of the game's
// table is probed on a screen where it is live, one pixel inside and exactly on each of
// its four edges, both for lighting under the pointer and for a press; the border buttons
// answer only on their rectangle shrunk by five pixels. Where elements overlap, the one the
// screen tests first answers; where they touch, their shared edge answers to neither.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

// The border buttons answer this far inside their pictures, which overlap.
constexpr int kBorderMargin = 5;

struct Probe {
  int x, y;
  bool inside;
  const char* where;
};

// One pixel inside and exactly on each edge, halfway along the other side.
std::vector<Probe> EdgeProbes(int left, int top, int right, int bottom) {
  const int midX = (left + right) / 2, midY = (top + bottom) / 2;
  return {{left + 1, midY, true, "inside the left edge"},
          {left, midY, false, "on the left edge"},
          {right - 1, midY, true, "inside the right edge"},
          {right, midY, false, "on the right edge"},
          {midX, top + 1, true, "inside the top edge"},
          {midX, top, false, "on the top edge"},
          {midX, bottom - 1, true, "inside the bottom edge"},
          {midX, bottom, false, "on the bottom edge"}};
}

class ButtonEdgesTest : public GameFixture {
 protected:
  // In the frame of the last PointAt: the pixel under the pointer and the buttons lit.
  uint32_t drawnUnderPointer = 0;
  bool litButtons[kButtonCount] = {};

  void SetUp() override {
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, true);
    ASSERT_FALSE(s.QuitRequested);
    s.PlayerCount = 3;
    s.RosterTop = 1;
    for (int p = 1; p <= 3; ++p) {
      std::snprintf(s.Players[p].Name, kTextField, "P%d", p);
      std::snprintf(s.Players[p].LevelProgress[game->ProgressFieldNumber()], kTextField, "50");
    }
    LoadLevels("1;50;10;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
  }

  // The screen on which a button of the table is live.
  void OpenScreenOf(int button) {
    game->ReturnToMainMenu();
    if (button <= QuitButton) return;
    if (button <= QuitBorderButton) {
      StartPlaying(kAction);
      return;
    }
    if (button <= HelpDownButton) {
      game->PushScreen(HelpScreen);
    } else if (button <= PlayerDownButton) {
      game->PushScreen(ChoosePlayerScreen);
    } else if (button <= NoButton) {
      game->PushScreen(QuitDialog);
    } else if (button <= DisplayModeButton) {
      game->PushScreen(OptionsScreen);
    } else if (button == TopScoresBackButton) {
      game->PushScreen(OptionsScreen);
      game->PushScreen(TopScoresScreen);
    } else if (button <= PlayAgainButton) {
      game->PushScreen(GameOverScreen);
    } else {
      game->PushScreen(OptionsScreen);
      game->PushScreen(CreditsScreen);
    }
  }

  // Where buttons overlap, the one drawn last shows: any lit button's picture will do.
  void ExpectPictureUnder(const std::string& name, const Probe& p) {
    bool shown = false;
    for (int button = 0; button < kButtonCount; ++button) {
      if (!litButtons[button]) continue;
      const ButtonRect& b = kButtonTable[button];
      const int x = p.x - b.left, y = p.y - b.top;
      for (int image : {b.litImage, b.pressedImage}) {
        const plat::Surface* look = game->Image(image);
        ASSERT_NE(look, nullptr) << name;
        shown = shown || (x >= 0 && y >= 0 && x < look->Width() && y < look->Height() &&
                          look->Pixel(x, y) == drawnUnderPointer);
      }
    }
    EXPECT_TRUE(shown) << name << " answers " << p.where << " (" << p.x << ", " << p.y
                       << ") where its picture is not";
  }

  // The press state a button of the table keeps on its screen.
  int& PressState(int button) {
    if (button <= QuitButton) return s.MenuButtonState[button];
    if (button <= QuitBorderButton) return s.GameButtonState[button - PauseBorderButton];
    if (button <= HelpDownButton) return s.HelpButtonState[button - HelpOkButton];
    if (button <= PlayerDownButton) return s.PlayerButtonState[button - PlayerOkButton];
    if (button <= NoButton) return s.DialogButtonState[button - YesButton];
    if (button <= DisplayModeButton) return s.OptionButtonState[button - TopScoresButton];
    if (button == TopScoresBackButton) return s.TopScoresButtonState;
    if (button <= PlayAgainButton) return s.EndButtonState[button - MainMenuButton];
    return s.CreditsButtonState;
  }

  // Whether the pointer at (x, y) lights the element in the next frame, and whether a press
  // there presses it; the state is as it was before, after each.
  void PointAt(int x, int y, const std::function<bool()>& lit, const std::function<bool()>& pressed,
               bool& isLit, bool& isPressed) {
    const auto before = std::make_unique<GameState>(s);  // too large for the stack
    MoveMouse(x, y);
    RunFrame();
    isLit = lit();
    drawnUnderPointer = game->Back()->Pixel(x, y);
    std::copy(std::begin(s.Lit.Buttons), std::end(s.Lit.Buttons), litButtons);
    Press(x, y);
    isPressed = pressed();
    s = *before;
  }

  // The probes of a rectangle; each pixel that answers must also show the element's lit or
  // pressed picture, when it has one in the button table: a rectangle wider or taller than
  // its picture answers where the player sees no button.
  void ExpectEdges(const std::string& name, int left, int top, int right, int bottom,
                   const std::function<bool()>& lit, const std::function<bool()>& pressed,
                   bool hasPicture = false) {
    for (const Probe& p : EdgeProbes(left, top, right, bottom)) {
      bool isLit = false, isPressed = false;
      PointAt(p.x, p.y, lit, pressed, isLit, isPressed);
      if (hasPicture && isLit) ExpectPictureUnder(name, p);
      EXPECT_EQ(isLit, p.inside) << name << " lit " << p.where << " (" << p.x << ", " << p.y << ")";
      EXPECT_EQ(isPressed, p.inside)
          << name << " pressed " << p.where << " (" << p.x << ", " << p.y << ")";
    }
  }
};

TEST_F(ButtonEdgesTest, EveryButtonAnswersStrictlyInsideItsRectangle) {
  for (int button = 0; button < kButtonCount; ++button) {
    OpenScreenOf(button);
    const ButtonRect& b = kButtonTable[button];
    const bool border = button >= PauseBorderButton && button <= QuitBorderButton;
    const int m = border ? kBorderMargin : 0;
    ExpectEdges(
        "button " + std::to_string(button), b.left + m, b.top + m, b.right - m, b.bottom - m,
        [&] { return s.Lit.Buttons[button]; }, [&] { return PressState(button) == 1; }, true);
  }
}

TEST_F(ButtonEdgesTest, TheRankAnnouncementsOkAnswersStrictlyInsideItsRectangle) {
  StartPlaying(kAction);
  s.ScreenId = LevelUpPanel;
  s.RankShowing = true;
  const plat::Rect& ok = kRankOkButton;
  ExpectEdges(
      "rank OK", ok.left, ok.top, ok.right, ok.bottom, [&] { return s.Lit.RankOk; },
      [&] { return s.GameButtonState[3] == 1; });
}

// The border buttons' pictures overlap; each answers only in its shrunk rectangle, so a
// pixel in two pictures belongs to the one whose shrunk rectangle holds it, and the margin
// between answers to none.
TEST_F(ButtonEdgesTest, WhereTheBorderPicturesOverlapOnlyTheShrunkRectangleAnswers) {
  const ButtonRect& pause = kButtonTable[PauseBorderButton];
  const ButtonRect& newGame = kButtonTable[NewGameBorderButton];
  const ButtonRect& quit = kButtonTable[QuitBorderButton];
  ASSERT_LT(pause.left, newGame.right) << "the pictures overlap";
  ASSERT_LT(quit.left, pause.right) << "the pictures overlap";
  const int y = (newGame.top + newGame.bottom) / 2;
  const struct {
    int x;
    int answering;  // the border button, or -1 for none
  } cases[] = {
      {newGame.right - kBorderMargin - 1, NewGameBorderButton},
      {newGame.right - kBorderMargin, -1},
      {pause.left + kBorderMargin, -1},
      {pause.left + kBorderMargin + 1, PauseBorderButton},
      {newGame.right - 1, PauseBorderButton},  // in both pictures
      {pause.right - kBorderMargin - 1, PauseBorderButton},
      {pause.right - kBorderMargin, -1},
      {quit.left + kBorderMargin, -1},
      {quit.left + kBorderMargin + 1, QuitBorderButton},
      {quit.left + 1, PauseBorderButton},   // in both pictures
      {quit.left + kBorderMargin - 1, -1},  // in both pictures and both margins
  };
  for (const auto& c : cases) {
    game->ReturnToMainMenu();
    StartPlaying(kAction);
    for (int button = PauseBorderButton; button <= QuitBorderButton; ++button) {
      bool isLit = false, isPressed = false;
      PointAt(
          c.x, y, [&] { return s.Lit.Buttons[button]; }, [&] { return PressState(button) == 1; },
          isLit, isPressed);
      EXPECT_EQ(isLit, button == c.answering) << "button " << button << " lit at x " << c.x;
      EXPECT_EQ(isPressed, button == c.answering) << "button " << button << " pressed at x " << c.x;
    }
  }
}

// The player list's OK overlaps New player and Delete player: the list tests its buttons in
// order and only the first that holds the pointer answers, lit or pressed.
TEST_F(ButtonEdgesTest, WhereThePlayerListsButtonsOverlapTheFirstInOrderAnswers) {
  const ButtonRect& ok = kButtonTable[PlayerOkButton];
  const ButtonRect& add = kButtonTable[NewPlayerButton];
  const ButtonRect& remove = kButtonTable[DeletePlayerButton];
  ASSERT_LT(add.left, ok.right);
  ASSERT_LT(ok.top, add.bottom);
  ASSERT_LT(ok.left, remove.right);
  const int overlapY = (ok.top + add.bottom) / 2;
  const int belowOkY = (add.top + ok.top) / 2;
  const struct {
    int x, y;
    int answering;
  } cases[] = {
      {(add.left + ok.right) / 2, overlapY, PlayerOkButton},     // OK over New player
      {(ok.left + remove.right) / 2, overlapY, PlayerOkButton},  // OK over Delete player
      {ok.right, overlapY, NewPlayerButton},                     // OK's right edge
      {ok.right - 1, overlapY, PlayerOkButton},
      {ok.left, overlapY, DeletePlayerButton},  // OK's left edge
      {ok.left + 1, overlapY, PlayerOkButton},
      {(add.left + ok.right) / 2, ok.top, NewPlayerButton},  // OK's top edge, in New player
      {(add.left + ok.right) / 2, ok.top + 1, PlayerOkButton},
      {(add.left + ok.right) / 2, belowOkY, NewPlayerButton},
      {add.left, belowOkY, -1},  // New player's left edge, above OK
  };
  for (const auto& c : cases) {
    game->ReturnToMainMenu();
    game->PushScreen(ChoosePlayerScreen);
    for (int button = PlayerOkButton; button <= PlayerDownButton; ++button) {
      bool isLit = false, isPressed = false;
      PointAt(
          c.x, c.y, [&] { return s.Lit.Buttons[button]; }, [&] { return PressState(button) == 1; },
          isLit, isPressed);
      EXPECT_EQ(isLit, button == c.answering)
          << "button " << button << " lit at " << c.x << ", " << c.y;
      EXPECT_EQ(isPressed, button == c.answering)
          << "button " << button << " pressed at " << c.x << ", " << c.y;
    }
  }
}

// The options' OK overlaps the display switch by its top rows: there both answer, as each
// is tested on its own.
TEST_F(ButtonEdgesTest, WhereTheOptionsOkMeetsTheDisplaySwitchBothAnswer) {
  const ButtonRect& ok = kButtonTable[OptionsOkButton];
  const ButtonRect& display = kButtonTable[DisplayModeButton];
  ASSERT_LT(ok.top + 1, display.bottom) << "they overlap";
  const int x = (ok.left + ok.right) / 2;
  const struct {
    int y;
    bool okAnswers, displayAnswers;
  } cases[] = {
      {ok.top, false, true},
      {ok.top + 1, true, true},
      {display.bottom - 1, true, true},
      {display.bottom, true, false},
  };
  for (const auto& c : cases) {
    game->ReturnToMainMenu();
    game->PushScreen(OptionsScreen);
    bool okLit = false, okPressed = false, displayLit = false, displayPressed = false;
    PointAt(
        x, c.y, [&] { return s.Lit.Buttons[OptionsOkButton]; },
        [&] { return PressState(OptionsOkButton) == 1; }, okLit, okPressed);
    PointAt(
        x, c.y, [&] { return s.Lit.Buttons[DisplayModeButton]; },
        [&] { return PressState(DisplayModeButton) == 1; }, displayLit, displayPressed);
    EXPECT_EQ(okLit, c.okAnswers) << "y " << c.y;
    EXPECT_EQ(okPressed, c.okAnswers) << "y " << c.y;
    EXPECT_EQ(displayLit, c.displayAnswers) << "y " << c.y;
    EXPECT_EQ(displayPressed, c.displayAnswers) << "y " << c.y;
  }
}

// The touching elements of a screen, found by moving the pointer along a line through them:
// each answers on one unbroken run of pixels, never two at once, all runs of one length (the
// elements are of one size), and between neighbours at least their shared edge answers to
// none.
void ExpectTouchingRuns(const std::vector<int>& lit, int expectedRuns, const std::string& line) {
  struct Run {
    int element, first, length;
  };
  std::vector<Run> runs;
  for (int i = 0; i < static_cast<int>(lit.size()); ++i) {
    ASSERT_NE(lit[i], -2) << line << ": two elements answer at " << i;
    if (lit[i] < 0) continue;
    if (!runs.empty() && runs.back().element == lit[i] &&
        runs.back().first + runs.back().length == i) {
      ++runs.back().length;
      continue;
    }
    for (const Run& r : runs) {
      ASSERT_NE(r.element, lit[i]) << line << ": element " << lit[i] << " answers again at " << i;
    }
    if (!runs.empty()) {
      EXPECT_LT(runs.back().first + runs.back().length, i)
          << line << ": " << runs.back().element << " and " << lit[i] << " answer side by side at "
          << i;
    }
    runs.push_back({lit[i], i, 1});
  }
  ASSERT_EQ(static_cast<int>(runs.size()), expectedRuns) << line;
  for (const Run& r : runs) {
    EXPECT_EQ(r.length, runs[0].length) << line << ": element " << r.element << " from " << r.first;
  }
}

class TouchingElementsTest : public ButtonEdgesTest {
 protected:
  // What the pointer lights at each pixel of a line: the element's number, -1 for none, -2
  // for more than one.
  std::vector<int> LitAlong(bool horizontal, int fixed, int count,
                            const std::function<int()>& litElement) {
    std::vector<int> lit;
    for (int i = 0; i < count; ++i) {
      MoveMouse(horizontal ? i : fixed, horizontal ? fixed : i);
      RunFrame();
      lit.push_back(litElement());
    }
    return lit;
  }

  // The middle of the first run of answering pixels along a line.
  static int MiddleOfFirstRun(const std::vector<int>& lit) {
    int first = 0;
    while (first < static_cast<int>(lit.size()) && lit[first] < 0) ++first;
    int end = first;
    while (end < static_cast<int>(lit.size()) && lit[end] == lit[first]) ++end;
    return (first + end) / 2;
  }
};

int LitOf(const bool* lights, int count) {
  int found = -1;
  for (int i = 0; i < count; ++i) {
    if (!lights[i]) continue;
    if (found >= 0) return -2;
    found = i;
  }
  return found;
}

TEST_F(TouchingElementsTest, TheLevelGridsCellsShareTheirEdgesWithNoPixelInCommon) {
  game->PushScreen(ChooseLevelScreen);
  auto cell = [&] { return LitOf(s.Lit.LevelCells, 50); };
  const std::vector<int> down = LitAlong(false, 345, kFrameHeight, cell);
  ExpectTouchingRuns(down, 5, "down the grid");
  const std::vector<int> across = LitAlong(true, MiddleOfFirstRun(down), kFrameWidth, cell);
  ExpectTouchingRuns(across, 10, "across the first row");
}

TEST_F(TouchingElementsTest, TheTopScoresTabsAnswerOneAtATime) {
  game->PushScreen(OptionsScreen);
  game->PushScreen(TopScoresScreen);
  auto tab = [&] { return LitOf(s.Lit.ModeTabs, 4); };
  const std::vector<int> down = LitAlong(false, kFrameWidth / 2, kFrameHeight, tab);
  ExpectTouchingRuns(down, 1, "down the middle tab");
  ExpectTouchingRuns(LitAlong(true, MiddleOfFirstRun(down), kFrameWidth, tab), 3,
                     "across the tabs");
}

// A press on a volume track sets the volume from the pixel under the pointer: the track's
// pixels, strictly inside its edges, run from 0 to 143, one step a pixel; the two tracks
// share no row, and a press beside them changes nothing.
TEST_F(TouchingElementsTest, APressOnAVolumeTrackSetsZeroTo143FromItsFirstToItsLastPixel) {
  game->PushScreen(OptionsScreen);
  constexpr int kUntouched = -50;
  // Which track a press at (x, y) sets (0 music, 1 effects, -2 both, -1 none), and the
  // volume it sets.
  auto pressAt = [&](int x, int y, int& volume) {
    const auto before = std::make_unique<GameState>(s);
    s.MusicVolume = s.EffectsVolume = kUntouched;
    Press(x, y);
    const bool music = s.MusicVolume != kUntouched, effects = s.EffectsVolume != kUntouched;
    volume = music ? s.MusicVolume : s.EffectsVolume;
    s = *before;
    return music && effects ? -2 : music ? 0 : effects ? 1 : -1;
  };
  std::vector<int> down;
  int volume = 0;
  for (int y = 0; y < kFrameHeight; ++y) down.push_back(pressAt(kFrameWidth / 2, y, volume));
  ExpectTouchingRuns(down, 2, "down the tracks");
  for (int track = 0; track < 2; ++track) {
    int y = 0;
    while (down[y] != track) ++y;
    std::vector<int> volumes;
    int first = -1;
    for (int x = 0; x < kFrameWidth; ++x) {
      const int answering = pressAt(x, y + 2, volume);
      if (answering < 0) continue;
      ASSERT_EQ(answering, track) << "x " << x;
      if (first < 0) first = x;
      EXPECT_EQ(x - first, static_cast<int>(volumes.size())) << "track " << track << ": a gap";
      volumes.push_back(volume);
    }
    ASSERT_EQ(volumes.size(), 144u) << "track " << track;
    for (int v = 0; v < 144; ++v) EXPECT_EQ(volumes[v], v) << "track " << track;
  }
}

// The player list's rows touch: every pixel from the list's first to its last answers to
// one row, the rows follow in order, all but the last (cut by the list's end) of one height.
TEST_F(TouchingElementsTest, ThePlayerListsRowsTouchAndAreOfOneHeight) {
  s.PlayerCount = 9;
  for (int p = 1; p <= 9; ++p) std::snprintf(s.Players[p].Name, kTextField, "P%d", p);
  game->PushScreen(ChoosePlayerScreen);
  const int x = CenterX(PlayerOkButton);  // the list lies above its OK button
  std::vector<int> rows;
  for (int y = 0; y < kButtonTable[PlayerOkButton].top; ++y) {
    const auto before = std::make_unique<GameState>(s);
    s.RosterRow = -1;
    Release(x, y);
    rows.push_back(s.ScreenId == ChoosePlayerScreen ? s.RosterRow : -3);
    s = *before;
  }
  int first = 0;
  while (first < static_cast<int>(rows.size()) && rows[first] == -1) ++first;
  ASSERT_LT(first, static_cast<int>(rows.size())) << "no row answers";
  int end = first;
  while (end < static_cast<int>(rows.size()) && rows[end] != -1) ++end;
  for (int y = end; y < static_cast<int>(rows.size()); ++y) {
    EXPECT_EQ(rows[y], -1) << "y " << y << " below the list";
  }
  int height = 0;
  while (rows[first + height] == 0) ++height;
  for (int y = first; y < end; ++y) {
    EXPECT_EQ(rows[y], (y - first) / height) << "y " << y;
  }
  EXPECT_EQ(rows[end - 1], 6) << "seven rows";
}

}  // namespace
}  // namespace quellmar
