#include <cstdio>
#include <cstring>

#include "app/Game.h"
#include "display/ImageIds.h"
#include "persist/TextToInt.h"

namespace quellmar {

namespace {

constexpr const char* kRankTitles[12] = {"",       "ARCHIMAGE", "MAGE",    "ENCHANTER",
                                         "KING",   "PRINCE",    "LORD",    "DUKE",
                                         "KNIGHT", "MERCHANT",  "CITIZEN", "PEASANT"};

// A name starts 3 columns into its 195-column bar and ends 3 columns before the bar's end.
constexpr int kNameCellWidth = 195 - 2 * 3;

}  // namespace

// One row's rank title, centred in its column with tight spacing, and its rank picture.
void Game::DrawScoreRank(int score, int textY, bool withPicture) {
  const int rank = RankFromScore(score);
  S.TightSpacing = true;  // a setting of the text drawing, put back before the rank is left
  DrawText((116 - TextWidth(kRankTitles[rank])) / 2 + 34, textY, kRankTitles[rank]);
  S.TightSpacing = false;
  if (withPicture) DrawImage(153, textY - 1, ScoreRankImage(rank), 0, plat::Rect{0, 0, 55, 23});
}

// The ten rows of a score table; a row without a score stays empty in every table. On the
// results screens the first row of this game is highlighted, and this game shows as an
// eleventh row when it did not enter the table.
void Game::DrawScoreList(int table, bool results) {
  char scoreText[16];
  std::snprintf(scoreText, sizeof scoreText, "%d", V.Score);
  const int barX = V.ScreenId == GameOverScreen ? 197 : 0;
  auto drawBar = [&](int barY) {
    DrawImage(35, barY, ResultsLineImage, 0, plat::Rect{barX, 0, barX + 116, 23});
    DrawImage(209, barY, ResultsLineImage, 0, plat::Rect{barX, 0, barX + 195, 23});
    DrawImage(407, barY, ResultsLineImage, 0, plat::Rect{barX, 0, barX + 195, 23});
  };
  auto drawNameAndScore = [&](const char* name, const char* score, int textY) {
    DrawTextInCell(212, textY, name, kNameCellWidth);
    DrawText(600 - TextWidth(score), textY, score);
  };
  bool marked = false;
  for (int e = 1; e <= kScoreEntries; ++e) {
    const ScoreEntry& entry = V.ScoreTables[table].Entries[e];
    if (std::strcmp(entry.Score, "0") == 0) continue;
    const int textY = 25 * (e - 1) + 134;
    const int score = TextToInt(entry.Score);
    DrawScoreRank(score, textY);
    if (results) {
      if (!marked && std::strcmp(entry.Name, V.CurrentPlayerName) == 0 &&
          std::strcmp(entry.Score, scoreText) == 0) {
        marked = true;
        drawBar(textY - 1);
      }
      DrawScoreRank(score, textY, false);  // the title again, over the bar
    }
    drawNameAndScore(entry.Name, entry.Score, textY);
  }
  if (results && !marked) {
    drawBar(391);
    DrawScoreRank(V.Score, 392);
    drawNameAndScore(V.CurrentPlayerName, scoreText, 392);
  }
}

}  // namespace quellmar
