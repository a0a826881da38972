// The values that survive between runs, and where they are kept.
#pragma once

#include <cstdint>
#include <string>

namespace quib {

// The six values of the results file, in the file's order.
struct Results {
    std::int64_t won = 0;
    std::int64_t lost = 0;
    std::int64_t total = 0;
    std::int32_t bet = 0;
    std::int32_t credit = 5000;
    std::int32_t points = 0;
    bool operator==(const Results&) const = default;
};

// The starting values: no games, no bet, a credit of 5000, no points.
inline constexpr Results kStartResults{};

// Something the person must be told about the results file.
struct FileProblem {
    enum class Kind {
        None,
        Unreadable, // could not be opened or read
        Unusable,   // read, but not six whole numbers in range
        NotSaved,   // a write failed; the file keeps its earlier content
        KeptAside,  // modifier: the old file was renamed to `backup`
    };
    Kind kind = Kind::None;
    std::string path;   // the results file
    std::string backup; // where an unusable file was kept, if it was
    std::string detail; // the system's reason or what was wrong, in English
    // Which file: the results, or the games kept for a review.
    enum class Of { Results, Games } of = Of::Results;
    explicit operator bool() const { return kind != Kind::None; }
};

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
