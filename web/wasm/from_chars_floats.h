// std::from_chars for float and double where the standard library has only the whole-number
// ones (libc++ before 17, as in Debian's Emscripten). The web build includes it in every
// source; elsewhere it is empty.
//
// It reads what the desktop's library reads in the general format: an optional minus, then
// digits with at most one point and an optional exponent, or inf, infinity, nan or nan(chars)
// in any case; no plus sign, no space, no hexadecimal. The result is rounded to nearest. A
// number too large for the type, or one that is not zero but rounds to zero, is out of range,
// and the value stays as it was.
#pragma once

#include <charconv>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 17000

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace quib_from_chars {

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether [p, last) starts with `word` (lower case), in any case.
inline bool startsWith(const char* p, const char* last, const char* word) {
    for (; *word; ++word, ++p) {
        if (p == last) return false;
        const char c = (*p >= 'A' && *p <= 'Z') ? char(*p - 'A' + 'a') : *p;
        if (c != *word) return false;
    }
    return true;
}

inline float parse(const std::string& s, float) {
    return std::strtof(s.c_str(), nullptr);
}
inline double parse(const std::string& s, double) {
    return std::strtod(s.c_str(), nullptr);
}

template <typename T>
std::from_chars_result fromChars(const char* first, const char* last, T& value) {
    const char* p = first;
    const bool minus = p != last && *p == '-';
    if (minus) ++p;
    if (startsWith(p, last, "inf")) {
        p += startsWith(p, last, "infinity") ? 8 : 3;
        value = minus ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return {p, std::errc{}};
    }
    if (startsWith(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (isDigit(*q) || *q == '_' || (*q >= 'a' && *q <= 'z') ||
                                 (*q >= 'A' && *q <= 'Z')))
                ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        const T nan = std::numeric_limits<T>::quiet_NaN();
        value = minus ? -nan : nan;
        return {p, std::errc{}};
    }
    int digits = 0;
    bool nonZero = false;
    auto readDigits = [&] {
        for (; p != last && isDigit(*p); ++p, ++digits) nonZero |= *p != '0';
    };
    readDigits();
    if (p != last && *p == '.') {
        ++p;
        readDigits();
    }
    if (digits == 0) return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && isDigit(*q)) {
            while (q != last && isDigit(*q)) ++q;
            p = q;
        }
    }
    // strtod and strtof round correctly; they get exactly the text read above.
    const T parsed = parse(std::string(first, p), T{});
    if ((parsed == 0 && nonZero) || std::isinf(parsed)) return {p, std::errc::result_out_of_range};
    value = parsed;
    return {p, std::errc{}};
}

} // namespace quib_from_chars

namespace std {
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return quib_from_chars::fromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return quib_from_chars::fromChars(first, last, value);
}
} // namespace std

#endif
