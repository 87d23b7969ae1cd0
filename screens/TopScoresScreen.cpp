// The top scores: a tab per game mode, the chosen one's table of the variant played.
#include "app/Game.h"
#include "screens/ButtonTable.h"

namespace quellmar {

namespace {

constexpr int kTabImages[4] = {0, ActionTabImage, StrategyTabImage, PuzzleTabImage};
constexpr int kTabX[4] = {0, 70, 239, 404};

}  // namespace

void Game::UpdateTopScoresButtons() {
  LightButton(TopScoresBackButton);
  for (int tab = 1; tab <= 3; ++tab) {
    S.Lit.ModeTabs[tab] = Hit(IsOverModeTab(tab));
    if (S.Lit.ModeTabs[tab]) S.OverButton = true;
  }
}

// The chosen tab first, then the tabs lit under the pointer, then the chosen mode's table.
void Game::DrawTopScoresButtons() {
  DrawLitButton(TopScoresBackButton, V.TopScoresButtonState);
  auto drawTab = [&](int tab) {
    DrawImage(kTabX[tab], 56, kTabImages[tab], 0, plat::Rect{0, 0, 163, 30});
  };
  for (int tab = 1; tab <= 3; ++tab) {
    if (V.ModeTab[tab] == 2) drawTab(tab);
  }
  for (int tab = 1; tab <= 3; ++tab) {
    if (V.ModeTab[tab] != 2 && V.Lit.ModeTabs[tab]) drawTab(tab);
  }
  for (int tab = 1; tab <= 3; ++tab) {
    if (V.ModeTab[tab] == 2) DrawScoreList(V.Variant + 3 * (tab - 1), false);
  }
}

// The Back button's state, the chosen tab and the table it shows.
void Game::TopScoresFrameInputs(HeldFrameInputs& inputs) const {
  inputs.Values[0] = V.TopScoresButtonState;
  inputs.Values[1] = V.Variant;
  for (int tab = 1; tab <= 3; ++tab) {
    inputs.Values[1 + tab] = V.ModeTab[tab];
    if (V.ModeTab[tab] == 2) FoldScoreTable(inputs, V.Variant + 3 * (tab - 1));
  }
}

// The rows' names and scores: a row's rank comes from its score.
void Game::FoldScoreTable(HeldFrameInputs& inputs, int table) const {
  for (int e = 1; e <= kScoreEntries; ++e) {
    const ScoreEntry& entry = V.ScoreTables[table].Entries[e];
    inputs.FoldListText(entry.Name);
    inputs.FoldListText(entry.Score);
  }
}

void Game::PressTopScoresScreen(int, int) {
  if (Hit(IsOverButton(TopScoresBackButton))) S.TopScoresButtonState = 1;
  for (int tab = 1; tab <= 3; ++tab) {
    if (!Hit(IsOverModeTab(tab))) continue;
    for (int other = 1; other <= 3; ++other) S.ModeTab[other] = 0;
    S.ModeTab[tab] = 2;  // the shown table changes on the press
  }
}

void Game::ReleaseTopScoresScreen(int, int) {
  S.TopScoresButtonState = 0;
  if (Hit(IsOverButton(TopScoresBackButton))) PopScreen();
}

}  // namespace quellmar
