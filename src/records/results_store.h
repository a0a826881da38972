// Where the results are kept between runs: the file, the browser's storage, or memory alone.
#pragma once

#include "engine/results.h"
#include "records/file_problem.h"

namespace quib {

// Where the results live between runs. The game calls it at start-up, at the
// end of each game once it is settled, on the clear of the statistics and on exit.
class ResultsStore {
public:
    struct Loaded {
        bool found = false; // a usable file was read; else start from kStartResults
        Results results;
        // Set when a file existed but could not be used, or (found) when it was read but
        // cannot be written.
        FileProblem problem;
    };
    virtual ~ResultsStore() = default;
    virtual Loaded load() = 0;
    // Replaces the whole content with the six values; a failed write leaves
    // the earlier content in place and says why.
    virtual FileProblem write(const Results& results) = 0;
};

// Keeps the values in memory only (replays, tests).
class MemoryStore : public ResultsStore {
public:
    Loaded load() override { return {present, saved, {}}; }
    FileProblem write(const Results& results) override {
        saved = results;
        present = true;
        ++writes;
        return {};
    }
    bool present = false;
    Results saved;
    int writes = 0;
};

} // namespace quib
