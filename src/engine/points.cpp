// Results and points: the points label and the values of the statistics.
#include "game.h"

#include "format.h"
#include "texts/texts.h"

#include <cmath>

namespace quib {

namespace {
double prozent(std::int64_t gewonnen, std::int64_t gesamt) {
    return static_cast<double>(gewonnen) * 100.0 / static_cast<double>(gesamt);
}
} // namespace

void Game::showPoints() {
    if (!view_.showsTexts) return; // the label is all it changes
    double wert = points;
    // The label cuts the percent; the statistics window rounds it.
    if (gamesTotal != 0) wert += std::floor(prozent(gamesWon, gamesTotal));
    view_.showPoints(formatWhole(wert));
}

StatisticsTexts Game::statisticsTexts() {
    gamesTotal = addSaturated(gamesWon, gamesLost);
    StatisticsTexts t;
    t.anzahl[0] = formatCount(gamesWon);
    t.anzahl[1] = formatCount(gamesLost);
    t.anzahl[2] = formatCount(gamesTotal);
    if (gamesTotal > 0) {
        double p = prozent(gamesWon, gamesTotal);
        t.anzahl[3] = formatPercent(p, decimalSeparator);
        t.anzahl[4] = formatWhole(points + p);
        view_.showPoints(t.anzahl[4]);
    } else {
        t.anzahl[3] = t.anzahl[4] = std::string(texts::noGames);
    }
    return t;
}

ChartValues Game::chartValues() {
    gamesTotal = addSaturated(gamesWon, gamesLost);
    if (gamesTotal == 0) return {};
    const double gesamt = static_cast<double>(gamesTotal);
    return {false, static_cast<float>(static_cast<double>(gamesWon) / gesamt),
            static_cast<float>(static_cast<double>(gamesLost) / gesamt)};
}

void Game::clearStatistics() {
    gamesWon = gamesLost = gamesTotal = 0;
    points = 0;
    writeResults({0, 0, 0, bet, credit, 0});
    // The window's and the chart's paint follow in the window.
}

} // namespace quib
