#include "random.h"

#include <chrono>

namespace quib {

QueuedRandom::QueuedRandom() {
    seedFromClock();
}

void QueuedRandom::seedFromClock() {
    auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    gen_.seed(static_cast<std::uint64_t>(t));
}

double QueuedRandom::next() {
    if (!queue_.empty()) {
        double r = queue_.front();
        queue_.pop_front();
        return r;
    }
    // The top 53 bits give every double in [0, 1) on the 2^-53 grid.
    return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

} // namespace quib
