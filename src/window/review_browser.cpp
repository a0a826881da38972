/*
 * Holds the review browser's position within the game: open starts again at the first decision,
 * and every step goes through show, which clamps to the last decision, or to 0 when there is none.
 * Without a review the pictures are drawn from an empty GameReview.
 */
#include "review_browser.h"

#include "present/pictures.h"

#include <algorithm>
#include <utility>

namespace quib {

void ReviewBrowser::open(std::optional<GameReview> review, bool night) {
    review_ = std::move(review);
    night_ = night;
    at_ = 0;
}

void ReviewBrowser::show(std::size_t index) {
    const std::size_t n = count();
    // With five decisions show(9) stays at 4; with none the index is 0.
    at_ = n == 0 ? 0 : std::min(index, n - 1);
}

bool ReviewBrowser::step(DialogKey key) {
    switch (key) {
    case DialogKey::First:
        show(0);
        return true;
    case DialogKey::Previous:
        // At the first decision Previous stays there rather than wrapping the unsigned index.
        show(at_ == 0 ? 0 : at_ - 1);
        return true;
    case DialogKey::Next:
        show(at_ + 1);
        return true;
    case DialogKey::Last:
        show(count() == 0 ? 0 : count() - 1);
        return true;
    default:
        return false;
    }
}

std::string ReviewBrowser::summary(Language language) const {
    return reviewSummaryText(review_ ? &*review_ : nullptr, language);
}

ReviewPage ReviewBrowser::page(Language language) const {
    if (count() == 0) return {};
    return reviewPage(*review_, at_, language);
}

void ReviewBrowser::drawBoard(Canvas& board) const {
    pictures::reviewBoard(board, review_ ? *review_ : GameReview{}, at_);
}

void ReviewBrowser::drawChart(Canvas& chart) const {
    pictures::reviewChart(chart, review_ ? *review_ : GameReview{}, at_, night_);
}

} // namespace quib
