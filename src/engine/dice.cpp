// The three dice: drawing a roll, the pair, the history counts and the
// state that the roll's display steps own.
#include "dice.h"

#include "game.h"

#include <map>

namespace quib {

namespace {
// The whole part of a draw scaled to [0, n): 0 to n - 1.
int wholePart(double x) {
    return static_cast<int>(x);
}
} // namespace

void Game::drawRoll() {
    dieOrder_(1) = wholePart(3 * random_.next()) + 1;
    do {
        dieOrder_(2) = wholePart(3 * random_.next()) + 1;
    } while (dieOrder_(2) == dieOrder_(1));
    dieOrder_(3) = 6 - dieOrder_(2) - dieOrder_(1);
    int faceOf[kDice];
    for (int& f : faceOf) f = wholePart(6 * random_.next()) + 1;
    for (int place = 1; place <= kDice; ++place)
        roll(place) = face(dieOrder_(place), faceOf[place - 1]);
}

void Game::detectPair() {
    pairNumber_ = 0;
    pair = false;
    if (roll(1) == roll(2) || roll(1) == roll(3) || roll(2) == roll(3)) {
        pair = true;
        if (roll(1) == roll(2)) pairNumber_ = roll(1);
        if (roll(1) == roll(3)) pairNumber_ = roll(3);
        if (roll(2) == roll(3)) pairNumber_ = roll(2);
    }
}

void Game::countRoll() {
    for (int place = 1; place <= kDice; ++place) rollCounts(roll(place)) += 1;
    if (pair) pairCounts(pairNumber_) += 1;
}

void Game::drawHistory() {
    // A count above 10 loses its bar and starts again from nothing.
    if (!view_.drawsPictures) { // a headless view keeps only the counts
        for (int column = 1; column <= kColumns; ++column) {
            if (rollCounts(column) > 10) rollCounts(column) = 0;
            if (pairCounts(column) > 10) pairCounts(column) = 0;
        }
        return;
    }
    view_.printColumnNumbers();
    for (int column = 1; column <= kColumns; ++column) {
        if (rollCounts(column) > 10) {
            view_.drawHistoryBar(column, false, rollCounts(column), true);
            rollCounts(column) = 0;
        }
        if (pairCounts(column) > 10) {
            view_.drawHistoryBar(column, true, pairCounts(column), true);
            pairCounts(column) = 0;
        }
        if (rollCounts(column) > 0) view_.drawHistoryBar(column, false, rollCounts(column), false);
        if (pairCounts(column) > 0) view_.drawHistoryBar(column, true, pairCounts(column), false);
    }
    view_.drawHistoryFrame();
}

void Game::drawRollMarkers() {
    if (view_.drawsPictures) view_.drawRollMarkers(roll, pair ? pairNumber_ : 0);
    pair = false;
}

std::vector<RollChance> rollChances(const DiceFaces& faces) {
    std::map<std::array<int, kDice>, int> ways;
    for (int d1 = 1; d1 <= kDice; ++d1)
        for (int d2 = 1; d2 <= kDice; ++d2) {
            if (d2 == d1) continue;
            const int d3 = 6 - d1 - d2;
            for (int f1 = 1; f1 <= kFaces; ++f1)
                for (int f2 = 1; f2 <= kFaces; ++f2)
                    for (int f3 = 1; f3 <= kFaces; ++f3)
                        ++ways[{faces(f1, d1), faces(f2, d2), faces(f3, d3)}];
        }
    std::vector<RollChance> out;
    for (const auto& [numbers, n] : ways) {
        RollChance chance;
        for (int place = 1; place <= kDice; ++place)
            chance.roll(place) = numbers[static_cast<std::size_t>(place - 1)];
        chance.weight = n;
        out.push_back(chance);
    }
    return out;
}

} // namespace quib
