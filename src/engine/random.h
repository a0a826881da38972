// The dice's source of chance: uniform numbers in [0, 1).
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace quib {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform number r with 0 <= r < 1.
    virtual double next() = 0;
};

// Serves given numbers first (tests, replays), then its own generator,
// seeded from the clock unless seed() is called.
class QueuedRandom : public RandomSource {
public:
    QueuedRandom();
    explicit QueuedRandom(std::uint64_t seed) { this->seed(seed); }

    void seed(std::uint64_t s) { gen_.seed(s); }
    void seedFromClock();
    void push(double r) { queue_.push_back(r); }
    std::size_t queued() const { return queue_.size(); }

    double next() override;

private:
    std::deque<double> queue_;
    std::mt19937_64 gen_;
};

} // namespace quib
