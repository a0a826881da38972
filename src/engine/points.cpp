// Results and points: the points label and the values of the statistics.
#include "game.h"

#include "format.h"
#include "texts/texts.h"

#include <cmath>

namespace quib {

namespace {
double percent(std::int64_t won, std::int64_t total) {
    return static_cast<double>(won) * 100.0 / static_cast<double>(total);
}
} // namespace

std::string Game::pointsLabel() const {
    double value = points;
    // The label cuts the percent; the statistics window rounds it.
    if (gamesTotal != 0) value += std::floor(percent(gamesWon, gamesTotal));
    return formatWhole(value);
}

StatisticsTexts Game::statisticsTexts() {
    gamesTotal = addSaturated(gamesWon, gamesLost);
    StatisticsTexts t;
    if (!view_.showsTexts) return t; // the total is all a view without texts keeps
    t.values[0] = formatCount(gamesWon);
    t.values[1] = formatCount(gamesLost);
    t.values[2] = formatCount(gamesTotal);
    if (gamesTotal > 0) {
        double p = percent(gamesWon, gamesTotal);
        t.values[3] = formatPercent(p, decimalSeparator);
        t.values[4] = formatWhole(points + p);
        view_.showPoints(t.values[4]);
    } else {
        t.values[3] = t.values[4] = std::string(texts::noGames);
    }
    return t;
}

ChartValues Game::chartValues() {
    gamesTotal = addSaturated(gamesWon, gamesLost);
    if (gamesTotal == 0) return {};
    const double total = static_cast<double>(gamesTotal);
    return {false, static_cast<float>(static_cast<double>(gamesWon) / total),
            static_cast<float>(static_cast<double>(gamesLost) / total)};
}

void Game::clearStatistics() {
    gamesWon = gamesLost = gamesTotal = 0;
    points = 0;
    writeResults({0, 0, 0, bet, credit, 0});
    // The window's and the chart's paint follow in the window.
}

} // namespace quib
