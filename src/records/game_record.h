// A game as it was played: the board it was played on, the numbers each roll
// drew and the cell each move or pass pressed, and how it ended. Kept as a
// replay script (records/replay_script.h), it plays back exactly.
#pragma once

#include "engine/board.h"
#include "engine/language.h"
#include "engine/random.h"
#include "engine/sitting.h"

#include <optional>
#include <vector>

namespace quib {

struct GameRecord {
    bool borderless = false;
    Setup setup = Setup::Y;
    Language language = Language::German;
    // One turn: the numbers the roll drew, then the press that moved the Quib
    // or passed; none after the roll that lost the game, nor while it goes on.
    struct Turn {
        std::vector<double> draws;
        std::optional<Cell> press;
        bool operator==(const Turn&) const = default;
    };
    std::vector<Turn> turns;
    GameEnd end = GameEnd::None;
    bool operator==(const GameRecord&) const = default;
};

// Keeps the numbers a roll takes from `source` as they are drawn.
class RecordingRandom final : public RandomSource {
public:
    explicit RecordingRandom(RandomSource& source) : source_(source) {}
    std::vector<double> draws;
    double next() override { return draws.emplace_back(source_.next()); }

private:
    RandomSource& source_;
};

} // namespace quib
