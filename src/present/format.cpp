#include "format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace quib {

namespace {
// Digits of a whole double, without a sign, without exponent. The points
// label is refreshed several times a roll, so whole numbers that fit a 64-bit
// integer (all but absurd ones) skip the general formatter.
std::string wholeDigits(double whole) {
    const double a = std::fabs(whole);
    if (a < 0x1.0p62) {
        char buf[24];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(a));
        return std::string(buf, end);
    }
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", a);
    return buf;
}
} // namespace

std::string formatWhole(double v) {
    // The points label shows a whole number nearly always; it needs no rounding.
    if (std::fabs(v) < 0x1.0p62) {
        const auto n = static_cast<std::int64_t>(v);
        if (static_cast<double>(n) == v) {
            if (n == 0) return {};
            char buf[24];
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
            return std::string(buf, end);
        }
    }
    double r = std::round(v); // halves away from zero
    if (r == 0 || !std::isfinite(r)) return {};
    // Appended rather than "-" + digits: GCC 12 takes that sum for an overlapping copy
    // (-Wrestrict), here and in formatCount.
    std::string s(r < 0 ? "-" : "");
    s += wholeDigits(r);
    return s;
}

std::string formatPercent(double v, char decimalSeparator) {
    if (!std::isfinite(v)) return {};
    double hundredths = std::round(std::fabs(v) * 100.0);
    double whole = std::floor(hundredths / 100.0);
    int rest = static_cast<int>(hundredths - whole * 100.0);
    std::string s = (v < 0 && hundredths != 0) ? "-" : "";
    if (whole != 0) s += wholeDigits(whole);
    s += decimalSeparator;
    s += static_cast<char>('0' + rest / 10);
    s += static_cast<char>('0' + rest % 10);
    return s;
}

std::string formatCount(std::int64_t n) {
    std::string s(n < 0 ? "" : " ");
    s += std::to_string(n);
    return s;
}

std::string formatAmount(std::int64_t n) {
    return std::to_string(n);
}

} // namespace quib
