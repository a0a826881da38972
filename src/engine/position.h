// A position of the game: where the Quib and the chips stand, and the
// variant of the board. The rules of a roll (advance.h) and of a press on the
// board (moves.h) change a position and tell what happened, step by step, in
// the order it happened, to a sink of steps: anything with
//     void add(Event::Kind kind, Cell from, Cell to);
// The game's sinks show each step as it is taken; a Report keeps them in a
// list; NoSteps forgets them, for players who look ahead.
#pragma once

#include "board.h"

#include <cstdint>

namespace quib {

struct Position {
    Cell quib;               // where the Quib stands
    PerColumn<int> chipRows; // chipRows(column): the row of that column's chip
    bool borderless = false; // columns 9 and 1 are neighbours
    bool operator==(const Position&) const = default;
};

// One step of a rule. Pieces move from (column, row) to (toColumn, toRow).
struct Event {
    enum class Kind : std::uint8_t {
        // --- a roll, for each number in turn
        ChipAdvanced,   // the chip of `column` went one row down
        LostAtBaseRow,  // that chip reached row 9: the game is lost, the roll ends
        QuibSentBack,   // a send-back check held: the Quib went back to row 9
        PointLost,      // the send-back costs a point (the border-crossing ones do not)
        AdvanceChecked, // the send-back checks of this chip are over
        LostByHit,      // the chip arrived on the Quib's cell: lost, the roll ends
        // --- a press on the board
        Passed,    // the press on the Quib's own cell
        QuibMoved, // one step, wrapped on the borderless board
        Won,       // the Quib reached row 1
        // --- after the Quib has moved or gone back: the chips beside it
        ChipSentBack,      // a chip beside the Quib in its row went to row 1, for a point
        NeighboursChecked, // both neighbours were looked at
    };
    Kind kind;
    std::int8_t column, row;
    std::int8_t toColumn, toRow;

    Cell from() const { return {column, row}; }
    Cell to() const { return {toColumn, toRow}; }
    // The change of points a step of `kind` brings.
    static constexpr int pointsOf(Kind kind) {
        return kind == Kind::ChipSentBack ? 1 : kind == Kind::PointLost ? -1 : 0;
    }
    int points() const { return pointsOf(kind); }
};

// A step without a piece that moves.
inline constexpr Cell kNoCell{0, 0};

// The steps of one roll or one press, in the order they happened. A fixed
// capacity, so a roll allocates nothing: a roll has at most 3 numbers, each
// with its advance, five send-back checks of 5 steps at most (the send-back,
// two chips beside the Quib, the neighbours, the point) and the end.
class Report {
public:
    static constexpr int kCapacity = kDice * (1 + 5 * 5 + 2);

    void add(Event::Kind kind, Cell from = kNoCell, Cell to = kNoCell) {
        assert(size_ < kCapacity);
        events_[static_cast<std::size_t>(size_++)] = {
            kind, static_cast<std::int8_t>(from.column), static_cast<std::int8_t>(from.row),
            static_cast<std::int8_t>(to.column), static_cast<std::int8_t>(to.row)};
    }
    void clear() { size_ = 0; }

    int size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Event& operator[](int i) const {
        assert(i >= 0 && i < size_);
        return events_[static_cast<std::size_t>(i)];
    }
    const Event* begin() const { return events_.data(); }
    const Event* end() const { return events_.data() + size_; }

    // How many steps of `kind` there were.
    int count(Event::Kind kind) const;
    // The change of points over all steps.
    int points() const;

private:
    std::array<Event, kCapacity> events_; // only the first size_ are set
    int size_ = 0;
};

// The sink of a player who looks ahead: only the position counts.
struct NoSteps {
    void add(Event::Kind, Cell = kNoCell, Cell = kNoCell) {}
};

inline int Report::count(Event::Kind kind) const {
    int n = 0;
    for (const Event& e : *this) n += e.kind == kind;
    return n;
}

inline int Report::points() const {
    int n = 0;
    for (const Event& e : *this) n += e.points();
    return n;
}

} // namespace quib
