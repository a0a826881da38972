// The three dice: a roll, its pair and the chances of every roll.
#include "dice.h"

#include <map>

namespace quib {

namespace {
// The whole part of a draw scaled to [0, n): 0 to n - 1.
int wholePart(double x) {
    return static_cast<int>(x);
}
} // namespace

DrawnRoll drawRoll(RandomSource& random, const DiceFaces& faces) {
    DrawnRoll d;
    PerRollPlace<int>& order = d.dieOrder;
    order(1) = wholePart(3 * random.next()) + 1;
    do {
        order(2) = wholePart(3 * random.next()) + 1;
    } while (order(2) == order(1));
    order(3) = 6 - order(2) - order(1);
    int faceOf[kDice];
    for (int& f : faceOf) f = wholePart(6 * random.next()) + 1;
    for (int place = 1; place <= kDice; ++place)
        d.roll(place) = faces(order(place), faceOf[place - 1]);
    return d;
}

int pairNumber(const Roll& roll) {
    // No number is on all three dice: at most one pair.
    if (roll(1) == roll(2)) return roll(1);
    if (roll(1) == roll(3)) return roll(3);
    if (roll(2) == roll(3)) return roll(2);
    return 0;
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
                        ++ways[{faces(d1, f1), faces(d2, f2), faces(d3, f3)}];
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
