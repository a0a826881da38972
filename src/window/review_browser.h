// The review window below its shells: the last game kept, one decision of the player at a time.
// It holds the review, the decision shown and whether the window shows by night, steps through
// the game with the window's keys, and gives what a shell shows: the summary, the decision's
// lines with what a screen reader says of its board and chart, and both pictures.
#pragma once

#include "engine/language.h"
#include "present/canvas.h"
#include "present/keys.h"
#include "present/review.h"

#include <cstddef>
#include <optional>
#include <string>

namespace quib {

class ReviewBrowser {
public:
    // `review` from its first decision, by day or by night; without one, that no game has
    // been kept.
    void open(std::optional<GameReview> review, bool night);

    std::size_t count() const { return review_ ? review_->decisions.size() : 0; }
    std::size_t current() const { return at_; }
    bool night() const { return night_; }

    // Decision `index`, held to the game.
    void show(std::size_t index);
    // A key of the review window (dialogKey's): the decision it leads to is shown. False for a
    // key that is none of the review's.
    bool step(DialogKey key);

    // The text under the decisions: the summary and the keys, or that no game has been kept.
    std::string summary(Language language) const;
    // The decision shown; empty texts without one.
    ReviewPage page(Language language) const;
    // The decision's board and the chart through the game.
    void drawBoard(Canvas& board) const;
    void drawChart(Canvas& chart) const;

private:
    std::optional<GameReview> review_;
    std::size_t at_ = 0;
    bool night_ = false;
};

} // namespace quib
