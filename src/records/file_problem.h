// What can go wrong with a file the game keeps (the results, the kept games) or with the
// browser's storage that stands in for it, as the person is told it.
#pragma once

#include <string>

namespace quib {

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

} // namespace quib
