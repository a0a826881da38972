// Whole-number arithmetic that stops at the ends of its type instead of
// wrapping: the results' counts, the bet and the credit, whose values from an
// edited results file may lie anywhere.
#pragma once

#include <cstdint>

namespace quib {

std::int64_t addSaturated(std::int64_t a, std::int64_t b);
std::int32_t addSaturated32(std::int32_t a, std::int64_t b);

} // namespace quib
