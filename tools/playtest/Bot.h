// The playtest's player: it looks at the board as a quick human does, picks the best move
// it sees and clicks at most twice a second.
#pragma once

#include <cstdint>
#include <functional>

#include "tools/playtest/HeadlessSession.h"

namespace quellmar::playtest {

struct BotMove {
  int row = -1;
  int column = -1;
  int worth = 0;         // how much the move is judged to help; higher is better
  bool special = false;  // a colour remover or an area bomb
};

// Judges every group of three or more resting gems and every resting colour remover and
// area bomb by the cells it removes and by the pile it leaves: the lower its tallest column
// and the smaller the steps between columns, the better. False when the board offers
// nothing to click.
bool ChooseMove(Game& game, BotMove& best);

struct LevelOutcome {
  bool survived = false;
  uint32_t durationMs = 0;  // from the start of play to the level's end
  int clicks = 0;
  int specialsArrived = 0;  // specials that came with the rows
  int specialsFired = 0;    // by the bot's clicks
  int rowsSettled = 0;
};

constexpr uint32_t kClickGapMs = 500;
constexpr uint32_t kLevelTimeLimitMs = 30u * 60u * 1000u;

// Called after every frame, to watch the board; rowDropped tells that the waiting row has
// just dropped in.
using FrameWatcher = std::function<void(HeadlessSession&, bool rowDropped)>;

// Plays the running Action or Strategy level to its end, or gives up after
// kLevelTimeLimitMs. The bot clicks at most once per kClickGapMs, waits while a dropped row
// settles, and answers the rank announcement with its OK button.
LevelOutcome PlayLevel(HeadlessSession& session, const FrameWatcher& watch = {});

}  // namespace quellmar::playtest
