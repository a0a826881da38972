// The number formats in which results are shown.
#pragma once

#include <cstdint>
#include <string>

namespace quib {

// "########": rounded to a whole number, halves away from zero, no leading
// zeros or blanks, "-" before a negative number; zero gives the empty text.
std::string formatWhole(double v);

// "###.00": rounded to two decimals, halves away from zero; nothing before
// the separator when the whole part is 0; then exactly two decimals.
std::string formatPercent(double v, char decimalSeparator);

// The count text: a blank for the sign of zero and positive numbers, else "-".
std::string formatCount(std::int64_t n);

// A bet or a credit: decimal digits, "-" when negative; 0 is "0".
std::string formatAmount(std::int64_t n);

// Whole-number arithmetic that stops at the ends of its type instead of
// wrapping: values from an edited results file may lie anywhere.
std::int64_t addSaturated(std::int64_t a, std::int64_t b);
std::int32_t addSaturated32(std::int32_t a, std::int64_t b);

} // namespace quib
