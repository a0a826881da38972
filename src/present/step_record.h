// What a drawing area keeps of its picture, so that a painter at another pixel ratio can draw
// it again, sharp: the canvas's steps since its last clear.
#pragma once

#include "painter.h"

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace quib {

// The steps since the last clear that can still show, in the order they were
// drawn. A step that draws the same figure again (Step::sameFigure) in opaque
// colours covers exactly the pixels of the earlier one at every pixel ratio,
// so the earlier step is forgotten: the roll display erases by drawing over
// and the labels print over themselves, so a long game keeps about one step
// for each figure it ever drew. Beyond a megabyte of steps between two clears
// the record is dropped (incomplete until the next clear): a painter then
// has to scale its old picture instead.
class StepRecord {
public:
    static constexpr std::size_t maxBytes = std::size_t(1) << 20;

    StepRecord();
    StepRecord(const StepRecord&) = delete;
    StepRecord& operator=(const StepRecord&) = delete;

    bool complete() const { return complete_; }
    // The steps kept; 0 once the record is dropped.
    std::size_t size() const { return complete_ ? steps_.size() - covered_ : 0; }

    void clear();
    void add(Step step);
    // Draws the kept steps in their order.
    void replay(Painter& painter) const;
    // Calls f(const Step&) for each kept step in its order.
    template <typename F> void forEach(F&& f) const {
        for (const Entry& e : steps_)
            if (!e.covered) f(e.step);
    }

private:
    static constexpr std::uint32_t noStep = ~std::uint32_t(0);
    struct Entry {
        Step step;
        std::uint32_t below = noStep; // the step of the same figure still showing through it
        bool covered = false;
    };
    struct FigureHash {
        const std::vector<Entry>* steps;
        std::size_t operator()(std::uint32_t i) const;
    };
    struct SameFigure {
        const std::vector<Entry>* steps;
        bool operator()(std::uint32_t a, std::uint32_t b) const;
    };
    static std::size_t bytes(const Step& step);
    void index(std::uint32_t i);
    void cover(std::uint32_t i);
    void compact();

    std::vector<Entry> steps_;
    std::unordered_set<std::uint32_t, FigureHash, SameFigure> figures_;
    std::size_t covered_ = 0;
    std::size_t bytes_ = 0;
    bool complete_ = true;
};

} // namespace quib
