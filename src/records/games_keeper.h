// Where finished games are kept for a review: a file beside the results, the browser's
// storage, or memory alone.
#pragma once

#include "records/file_problem.h"
#include "records/game_record.h"

#include <cstddef>
#include <vector>

namespace quib {

// Where finished games are kept for a review; the presenter hands each one
// over once it is settled.
class GamesKeeper {
public:
    virtual ~GamesKeeper() = default;
    // Reads the games kept earlier, at the game's start; what the person must
    // be told, if anything.
    virtual FileProblem load() { return {}; }
    // The games kept, oldest first.
    virtual const std::vector<GameRecord>& games() const = 0;
    // Keeps `game`, the oldest going once there are kMaxKept; what the person
    // must be told, if anything.
    virtual FileProblem keep(const GameRecord& game) = 0;
    static constexpr std::size_t kMaxKept = 50;
};

// Keeps the games in memory only (replays, tests, a game without its files).
class MemoryGames : public GamesKeeper {
public:
    const std::vector<GameRecord>& games() const override { return games_; }
    FileProblem keep(const GameRecord& game) override {
        games_.push_back(game);
        if (games_.size() > kMaxKept) games_.erase(games_.begin());
        return {};
    }

private:
    std::vector<GameRecord> games_;
};

} // namespace quib
