/*
 * Keeps a drawing area's steps for replay, forgetting each one that a later opaque step of the
 * same figure hides. figures_ maps each figure to the index of its latest step, reading steps
 * through a pointer to steps_, so growth of the vector does not disturb it. compact drops hidden
 * entries once they exceed half of all and rebuilds figures_; past maxBytes the record stays empty
 * until clear.
 */
#include "step_record.h"

#include <algorithm>
#include <functional>

namespace quib {

namespace {

// Combines hashes as boost's hash_combine does; + 0.0 makes -0.0 hash as 0.0, which compares
// equal to it.
void mix(std::size_t& seed, std::size_t h) {
    seed ^= h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}
std::size_t hashOf(double d) {
    return std::hash<double>{}(d + 0.0);
}

} // namespace

// Equal figures must hash alike, so no field that sameFigure ignores may go in.
std::size_t StepRecord::FigureHash::operator()(std::uint32_t i) const {
    const Step& s = (*steps)[i].step;
    std::size_t seed = std::size_t(s.kind);
    mix(seed, s.filled);
    mix(seed, s.bold);
    mix(seed, std::size_t(s.width));
    mix(seed, std::size_t(s.startAngle));
    mix(seed, std::size_t(s.spanAngle));
    mix(seed, hashOf(s.fontSize));
    for (double a : s.at) mix(seed, hashOf(a));
    mix(seed, std::hash<std::string>{}(s.text));
    return seed;
}

bool StepRecord::SameFigure::operator()(std::uint32_t a, std::uint32_t b) const {
    return (*steps)[a].step.sameFigure((*steps)[b].step);
}

StepRecord::StepRecord() : figures_(0, FigureHash{&steps_}, SameFigure{&steps_}) {}

// An estimate of the memory one step holds, its text included, for the maxBytes limit.
std::size_t StepRecord::bytes(const Step& step) {
    return sizeof(Entry) + 4 * sizeof(void*) + step.text.size();
}

void StepRecord::clear() {
    steps_.clear();
    figures_.clear();
    covered_ = 0;
    bytes_ = 0;
    complete_ = true;
}

void StepRecord::add(Step step) {
    if (!complete_) return;
    bytes_ += bytes(step);
    steps_.push_back(Entry{std::move(step)});
    index(std::uint32_t(steps_.size() - 1));
    if (covered_ > 64 && covered_ * 2 > steps_.size()) compact();
    if (bytes_ > maxBytes) {
        clear();
        // clear keeps the vector's capacity; shrinking releases it.
        steps_.shrink_to_fit();
        complete_ = false;
    }
}

void StepRecord::replay(Painter& painter) const {
    forEach([&](const Step& step) { painter.paint(step); });
}

// Makes step i the latest of its figure: an opaque step covers every earlier step of the
// figure; one that shows them through keeps them below it.
void StepRecord::index(std::uint32_t i) {
    Entry& entry = steps_[i];
    entry.below = noStep;
    // Found by figure, not by index; the old key is erased before inserting i, since inserting an
    // equal key keeps the old one.
    if (const auto found = figures_.find(i); found != figures_.end()) {
        const std::uint32_t earlier = *found;
        figures_.erase(found);
        if (entry.step.opaque()) {
            for (std::uint32_t k = earlier; k != noStep; k = steps_[k].below) cover(k);
        } else {
            entry.below = earlier;
        }
    }
    figures_.insert(i);
}

void StepRecord::cover(std::uint32_t i) {
    Entry& entry = steps_[i];
    bytes_ -= bytes(entry.step);
    entry.covered = true;
    entry.step.text = std::string();
    ++covered_;
}

void StepRecord::compact() {
    std::erase_if(steps_, [](const Entry& e) { return e.covered; });
    covered_ = 0;
    figures_.clear();
    for (std::uint32_t i = 0; i < steps_.size(); ++i) index(i);
}

} // namespace quib
