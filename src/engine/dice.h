// The three dice: their numbers, a roll of them, and their chances.
#pragma once

#include "board.h"
#include "random.h"

#include <vector>

namespace quib {

// The numbers on the three dice, face 1 first: no die beats another in the
// long run, each loses to the next in turn.
inline constexpr DiceFaces kDiceFaces{
    {{{1, 2, 5, 6, 7, 9}, {1, 3, 4, 5, 8, 9}, {2, 3, 4, 6, 7, 8}}}};

// A roll as it fell: its numbers in the order their chips advance, and the die
// that gave each of them.
struct DrawnRoll {
    Roll roll;
    PerRollPlace<int> dieOrder;
};

// Throws the dice with numbers of `random` (a RandomSource, or any type with
// its next()): first the order of the dice (two draws, a second one again
// while it repeats the first die), then a face of each die in that order. A
// number in [0, 1) scaled to n dice or faces is cut to its whole part.
template <typename Random>
DrawnRoll drawRoll(Random& random, const DiceFaces& faces = kDiceFaces) {
    const auto whole = [&](int n) { return static_cast<int>(n * random.next()); };
    DrawnRoll d;
    PerRollPlace<int>& order = d.dieOrder;
    order(1) = whole(3) + 1;
    do {
        order(2) = whole(3) + 1;
    } while (order(2) == order(1));
    order(3) = 6 - order(2) - order(1);
    int faceOf[kDice];
    for (int& f : faceOf) f = whole(6) + 1;
    for (int place = 1; place <= kDice; ++place)
        d.roll(place) = faces(order(place), faceOf[place - 1]);
    return d;
}

// The number two of the dice showed, or 0 when all three differ.
inline int pairNumber(const Roll& roll) {
    // No number is on all three dice: at most one pair.
    if (roll(1) == roll(2)) return roll(1);
    if (roll(1) == roll(3)) return roll(3);
    if (roll(2) == roll(3)) return roll(2);
    return 0;
}

// One roll in the order its chips advance, and in how many of the 1296
// equally likely ways (six die orders times 216 faces) it comes up.
struct RollChance {
    Roll roll;
    int weight = 0;
};
inline constexpr int kRollWays = 1296;

// Every distinct roll of dice with these faces, with its weight.
std::vector<RollChance> rollChances(const DiceFaces& faces = kDiceFaces);

} // namespace quib
