// The dialogs copied opaque over the dimmed screen they open on: each picture's edge fades from
// the colour that screen mostly shows around it down to the panel's outer line in small steps,
// so the picture's rectangle does not read as a hard dark box of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "support/GameFixture.h"

namespace quellmar {
namespace {

// Where the game draws every dialog, and its size.
constexpr int kLeft = 170;
constexpr int kTop = 140;
constexpr int kWidth = 300;
constexpr int kHeight = 200;
// The soft edge lies within this many pixels of the picture's edge.
constexpr int kEdgeDepth = 8;

struct Rgb {
  double r, g, b;
};

Rgb Channels(uint32_t pixel) {
  return Rgb{static_cast<double>((pixel >> 16) & 0xFF), static_cast<double>((pixel >> 8) & 0xFF),
             static_cast<double>(pixel & 0xFF)};
}

double Luma(const Rgb& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

struct DialogCase {
  const char* name;
  int openedFrom;
  int dialog;
};

const DialogCase kCases[] = {
    {"quit over the main menu", MainMenu, QuitDialog},
    {"new player over the player list", ChoosePlayerScreen, NewPlayerDialog},
    {"full player list over the player list", ChoosePlayerScreen, RosterFullDialog},
    {"delete player over the player list", ChoosePlayerScreen, RemovePlayerDialog},
    {"new game over play", PlayScreen, NewGameDialog},
    {"quit over play", PlayScreen, QuitDialog},
};

// One side of the picture: where its edge lies and which way is inward, and the stretch along
// it (clear of the buttons) whose pixels are averaged, so a JPEG block's noise does not count.
struct Side {
  const char* name;
  int edgeX, edgeY;      // the outermost pixel at the stretch's start
  int inwardX, inwardY;  // one step towards the panel
  int alongX, alongY;    // one step along the edge
  int length;
};

const Side kSides[] = {
    {"left", 0, 60, 1, 0, 0, 1, 80},
    {"right", kWidth - 1, 60, -1, 0, 0, 1, 80},
    {"top", 60, 0, 0, 1, 1, 0, 180},
    {"bottom", 130, kHeight - 1, 0, -1, 1, 0, 40},
};

class DialogEdgesTest : public GameFixture {
 protected:
  // What the player sees once the dialog has opened over the dimmed screen.
  void OpenDialog(const DialogCase& c) {
    OpenDisplayWithPictures(QUELLMAR_GAME_DIR, true);
    ASSERT_FALSE(s.QuitRequested);
    game->LoadRoster();
    if (c.openedFrom == PlayScreen) {
      LoadLevels("1;50;9;3;0;3;0,1,2;0;0;5000;4;0;0;0;\n");
      StartPlaying(kAction);
    } else {
      game->ReplaceScreen(c.openedFrom);
    }
    game->FrameUpdate();
    game->FrameUpdate();
    game->PushScreen(c.dialog);
    game->DimBackBuffer();
    for (int i = 0; i < 4; ++i) game->FrameTick();
  }
  Rgb Shown(int x, int y) { return Channels(platform.VisiblePixel(x, y)); }
  Rgb InDialog(int x, int y) { return Shown(kLeft + x, kTop + y); }

  // The dimmed screen in a band three pixels wide around the dialog.
  void CollectSurroundings(std::vector<Rgb>& out) {
    for (int d = 1; d <= 3; ++d) {
      for (int x = kLeft - d; x < kLeft + kWidth + d; ++x) {
        out.push_back(Shown(x, kTop - d));
        out.push_back(Shown(x, kTop + kHeight - 1 + d));
      }
      for (int y = kTop; y < kTop + kHeight; ++y) {
        out.push_back(Shown(kLeft - d, y));
        out.push_back(Shown(kLeft + kWidth - 1 + d, y));
      }
    }
  }

  // The mean brightness from the edge inward, one value a pixel.
  std::vector<double> Profile(const Side& side) {
    std::vector<double> profile;
    for (int depth = 0; depth < kEdgeDepth; ++depth) {
      double sum = 0.0;
      for (int i = 0; i < side.length; ++i) {
        sum += Luma(InDialog(side.edgeX + depth * side.inwardX + i * side.alongX,
                             side.edgeY + depth * side.inwardY + i * side.alongY));
      }
      profile.push_back(sum / side.length);
    }
    return profile;
  }
};

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// The colour the dimmed screens mostly show around a dialog, channel by channel.
Rgb MedianColour(const std::vector<Rgb>& colours) {
  std::vector<double> r, g, b;
  for (const Rgb& c : colours) {
    r.push_back(c.r);
    g.push_back(c.g);
    b.push_back(c.b);
  }
  return Rgb{Median(r), Median(g), Median(b)};
}

TEST_F(DialogEdgesTest, EveryDialogFadesFromTheDimmedScreenToItsPanelInSmallSteps) {
  std::vector<Rgb> surroundings;
  for (const DialogCase& c : kCases) {
    OpenDialog(c);
    CollectSurroundings(surroundings);
  }
  const Rgb edgeColour = MedianColour(surroundings);
  const double edgeLuma = Luma(edgeColour);

  for (const DialogCase& c : kCases) {
    SCOPED_TRACE(c.name);
    OpenDialog(c);
    ASSERT_EQ(s.ScreenId, c.dialog);
    for (const Side& side : kSides) {
      SCOPED_TRACE(side.name);
      // The outermost pixels take the colour of the screen around them.
      Rgb sum{0, 0, 0};
      for (int i = 0; i < side.length; ++i) {
        const Rgb p = InDialog(side.edgeX + i * side.alongX, side.edgeY + i * side.alongY);
        sum = Rgb{sum.r + p.r, sum.g + p.g, sum.b + p.b};
      }
      EXPECT_NEAR(sum.r / side.length, edgeColour.r, 10.0);
      EXPECT_NEAR(sum.g / side.length, edgeColour.g, 10.0);
      EXPECT_NEAR(sum.b / side.length, edgeColour.b, 10.0);

      // The panel's outer line is the darkest pixel before its bright rim; from the edge to it
      // the brightness falls in several steps, none more than 45% of the whole fall (a flat
      // margin falls in one).
      const std::vector<double> profile = Profile(side);
      const auto line = std::min_element(profile.begin(), profile.end());
      const int lineDepth = static_cast<int>(line - profile.begin());
      const double fall = edgeLuma - *line;
      ASSERT_GT(fall, 8.0) << "the outer line stands out from the screen behind";
      EXPECT_GE(lineDepth, 3) << "room for a graded edge before the outer line";
      for (int depth = 1; depth <= lineDepth; ++depth) {
        const double step = profile[depth - 1] - profile[depth];
        EXPECT_LE(step, 0.45 * fall) << "at depth " << depth;
        EXPECT_GE(step, -1.5) << "the edge darkens towards the panel, at depth " << depth;
      }
    }
  }
}

}  // namespace
}  // namespace quellmar
