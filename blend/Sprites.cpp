#include "app/Game.h"

namespace quellmar {

// Placeholder bodies until the blended sprite sheets are drawn.
void Game::DrawWaitingRow() {}
void Game::DrawBoardGems() {}
void Game::DrawBoardSpecials() {}
void Game::DrawBoardTopShade() {}
void Game::DrawHintBubble(int, int, int) {}
void Game::DrawClearBonus(int, int) {}
void Game::DrawResultPicture(int) {}
void Game::DrawWarningPicture(int) {}
void Game::DrawGemKnob(int, int) {}
void Game::DrawCredits(int) {}

}  // namespace quellmar
