// The number formats in which the presenter shows results, points and the stake.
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

} // namespace quib
