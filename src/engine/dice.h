// The chances of the three dice.
#pragma once

#include "board.h"

#include <vector>

namespace quib {

// One roll in the order its chips advance, and in how many of the 1296
// equally likely ways (six die orders times 216 faces) it comes up.
struct RollChance {
    Roll roll;
    int weight = 0;
};
inline constexpr int kRollWays = 1296;

// Every distinct roll of dice with these faces, with its weight.
std::vector<RollChance> rollChances(const DiceFaces& faces);

} // namespace quib
