// The three dice: a roll, its pair and the chances of every roll.
#include "dice.h"

#include <map>

namespace quib {

std::vector<RollChance> rollChances(const DiceFaces& faces) {
    std::map<std::array<int, kDice>, int> ways;
    // d1 and d2 are two different dice and d3 is the one left, since 1+2+3 is 6: d1=1 and d2=3
    // give d3=2. That makes six orders times 216 faces.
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
    // The map keeps each distinct roll once, sorted by its numbers, with weights that add up to
    // 1296.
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
