// The values that survive between runs.
#pragma once

#include <cstdint>

namespace quib {

// The six values of the results file, in the file's order.
struct Results {
    std::int64_t won = 0;
    std::int64_t lost = 0;
    std::int64_t total = 0;
    std::int32_t bet = 0;
    std::int32_t credit = 5000;
    std::int32_t points = 0;
    bool operator==(const Results&) const = default;
};

// The starting values: no games, no bet, a credit of 5000, no points.
inline constexpr Results kStartResults{};

} // namespace quib
