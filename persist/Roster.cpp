#include "app/Game.h"

namespace quellmar {

// Placeholder bodies until the roster file format is in place.
void Game::LoadRoster() {}
void Game::SaveRoster() {}
void Game::AddPlayer(const char*) {}
void Game::RemoveSelectedPlayer() {}
void Game::SelectPlayer() {}
int Game::ProgressFieldNumber() const { return S.Variant + 3 * (S.GameMode - 1) + 9 * (S.Difficulty - 1); }
const char* Game::SelectedProgress() const { return "0"; }
void Game::RecordLevelReached(int) {}

}  // namespace quellmar
