/*
 * Adds whole numbers and clamps the result at the ends of the 64-bit and 32-bit types instead of
 * wrapping.
 */
#include "saturated.h"

#include <limits>

namespace quib {

std::int64_t addSaturated(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    // An overflowing sum has passed an end in b's direction, so a positive b means the top.
    if (!__builtin_add_overflow(a, b, &r)) return r;
    return b > 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
}

std::int32_t addSaturated32(std::int32_t a, std::int64_t b) {
    // The 64-bit sum is then clamped to the 32-bit range.
    std::int64_t r = addSaturated(a, b);
    if (r > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (r < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

} // namespace quib
