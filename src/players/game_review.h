// The review of a game kept: each decision weighed by the hint's player with
// the kept table of the game's board and the hint's chance map, so that its
// chances are the hint's.
#pragma once

#include "present/review.h"
#include "records/game_record.h"

#include <optional>

namespace quib {

// Plays `game` again and weighs each move the player made against the best
// one. Nothing when the board's kept table cannot be read.
std::optional<GameReview> reviewGame(const GameRecord& game);

} // namespace quib
