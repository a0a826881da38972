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

// Why a results file could not be read, understood, kept aside or written: the cause and what
// it names. The window tells it in the person's language.
struct FileReason {
    enum class Cause {
        None,
        System,           // the system refused: `err`
        LinkLoops,        // a symbolic link that leads round to itself, through `name`
        LinkLeadsNowhere, // a symbolic link to `name`, which cannot be found
        Directory,        // it is a folder
        NotRegular,       // a pipe, a device, ...
        Empty,            // the file is empty
        LineMissing,      // the file ends before line `line`
        LineTooFar,       // line `line` lies beyond what is read of a file
        LineTooLong,      // line `line` runs on beyond what is read of a file
        LineEmpty,        // line `line` holds no number
        LineNotNumber,    // line `line` is not a whole number
        LineOutOfRange,   // line `line` is a number out of its range
        ReadOnly,         // the file allows no writing: `err`
        FolderRefuses,    // its folder `name` allows no new file: `err`
        NotRenamed,       // it could not be renamed to `name`: `err`
        BackupsTaken,     // every backup name is taken
        Browser,          // the browser's storage refused, with the error named `name`
        TooLong,          // longer than `name` bytes
        NotGames,         // a file of kept games whose first line does not say so
        ScriptLine,       // line `line` of kept games is not what was expected: `name`
        GameUnfinished,   // kept game number `line` was not played to its end
    };
    Cause cause = Cause::None;
    int err = 0;      // the system's error number
    int line = 0;     // the line of the file, from 1
    std::string name; // a path, a link's target or the browser's error
    explicit operator bool() const { return cause != Cause::None; }
    bool operator==(const FileReason&) const = default;
};

// A results file that cannot be used is kept aside under its name and ".bak", ".bak1" ...
// ".bak99": the first of these that is free. With all of them taken it is left where it is.
inline constexpr int kMaxBackups = 100;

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
    FileReason why;     // what was wrong with the file, or why it could not be written
    // Why a file that could not be used could not be kept aside either: it was left as it is,
    // and (NotSaved) nothing was written over it.
    FileReason notAside;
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
