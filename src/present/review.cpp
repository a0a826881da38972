/*
 * Turns a GameReview into what the review window and a screen reader show. reviewTexts words one
 * decision piece by piece, reviewPage joins those pieces into the visible lines and the spoken
 * board and chart, and reviewSummary and reviewSummaryText total the whole game. Every chance
 * passes through reviewPercent and every cost through reviewPoints, so all texts round alike.
 */
#include "review.h"

#include "texts/texts.h"
#include "window_texts.h"

#include <cmath>

namespace quib {

namespace {

// A press on the Quib's own cell is the pass and ignores `to`; any other press is worded by the
// Quib's arrival, column then row.
std::string moveText(Cell pressed, Cell to, const Position& before, Language language) {
    if (pressed == before.quib) return std::string(texts::reviewPass(language));
    return withArgs(texts::reviewMoveTo(language),
                    {std::to_string(to.column), std::to_string(to.row)});
}

std::string percent(double chance) {
    return std::to_string(reviewPercent(chance));
}

} // namespace

int reviewPercent(double chance) {
    // Clamped to 0..1; short of certainty it is capped at 99: 0.996 rounds to 100 and shows 99,
    // and only a chance of 1 shows 100.
    const int p = static_cast<int>(std::lround(std::clamp(chance, 0.0, 1.0) * 100));
    return chance < 1.0 ? std::min(p, 99) : 100;
}

// Whole tenths, so that the person's locale has no say in the sign.
std::string reviewPoints(double points, Language language) {
    // Rounded once to tenths, then split by integer division: 2.96 gives 30 tenths, shown as
    // "3.0", or "3,0" in German; a negative value shows "0.0".
    const long tenths = std::lround(std::max(0.0, points) * 10);
    return std::to_string(tenths / 10) + (language == Language::German ? ',' : '.') +
           std::to_string(tenths % 10);
}

ReviewTexts reviewTexts(const GameReview& review, std::size_t index, Language language) {
    ReviewTexts t;
    // An index past the last decision leaves every text empty.
    if (index >= review.decisions.size()) return t;
    const ReviewedDecision& d = review.decisions[index];
    t.step = withArgs(texts::reviewStep(language),
                      {std::to_string(index + 1), std::to_string(review.decisions.size())});
    t.roll =
        withArgs(texts::reviewRoll(language),
                 {std::to_string(d.roll(1)), std::to_string(d.roll(2)), std::to_string(d.roll(3))});
    t.made =
        std::string(texts::reviewMade(language)) + moveText(d.made, d.madeTo, d.before, language);
    t.best =
        std::string(texts::reviewBest(language)) + moveText(d.best, d.bestTo, d.before, language);
    t.chance = withArgs(texts::reviewChanceBefore(language), {percent(d.chanceBefore)});
    // The best move lost nothing, so no chances or cost are worded for it.
    if (d.made == d.best) {
        t.kept = std::string(texts::reviewWasBest(language));
    } else {
        t.kept =
            withArgs(texts::reviewKept(language), {percent(d.chanceMade), percent(d.chanceBefore),
                                                   reviewPoints(d.cost(), language)});
        if (d.costly()) t.kept += texts::reviewCostly(language);
    }
    t.board = boardDescription(d.before, language) + "; " + t.made + "; " + t.best;
    // Numbers every costly decision of the whole game from 1, such as "2, 7", so the chart text is
    // the same for each index.
    std::string costly;
    for (std::size_t i = 0; i < review.decisions.size(); ++i) {
        if (!review.decisions[i].costly()) continue;
        if (!costly.empty()) costly += ", ";
        costly += std::to_string(i + 1);
    }
    t.chart = withArgs(texts::reviewChartDescription(language),
                       {costly.empty() ? std::string(texts::reviewNoCostly(language)) : costly});
    return t;
}

std::string reviewSummary(const GameReview& review, Language language) {
    int costly = 0;
    double lost = 0;
    for (const ReviewedDecision& d : review.decisions) {
        costly += d.costly();
        lost += d.cost();
    }
    // GameEnd::None marks an unfinished game; every end other than Won reads as lost.
    const texts::Text end = review.end == GameEnd::Won    ? texts::reviewWon
                            : review.end == GameEnd::None ? texts::reviewUnfinished
                                                          : texts::reviewLost;
    return std::string(end(language)) + " " +
           withArgs(texts::reviewTotals(language),
                    {std::to_string(review.decisions.size()), std::to_string(costly),
                     reviewPoints(lost, language)});
}

ReviewPage reviewPage(const GameReview& review, std::size_t index, Language language) {
    const ReviewTexts t = reviewTexts(review, index, language);
    return {t.step + "\n" + t.roll + "\n" + t.made + "\n" + t.best + "\n" + t.chance + "\n" +
                t.kept,
            t.step + "; " + t.roll + "; " + t.board + "; " + t.chance + "; " + t.kept, t.chart};
}

std::string reviewSummaryText(const GameReview* review, Language language) {
    if (!review || review->decisions.empty()) return std::string(texts::reviewNoGame(language));
    return reviewSummary(*review, language) + "\n\n" + std::string(texts::reviewKeys(language));
}

} // namespace quib
