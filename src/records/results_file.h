// The results file "Quib_.dat": six numbers, one per line, in the working directory.
#pragma once

#include "engine/results.h"

#include <optional>
#include <string>
#include <string_view>

namespace quib {

// Reads the six values from the bytes of a results file. Lines end in CR LF, LF or CR; a
// leading UTF-8 byte-order mark and blanks or tabs around a number are allowed; each value
// is an optional '-' and decimal digits, within 64 bits for the three counts and 32 bits for
// bet, credit and points. Whatever follows the sixth line is ignored. On failure returns
// nothing and, if `why` is given, puts a short English reason there ("line 4: ...").
std::optional<Results> parseResults(std::string_view bytes, std::string* why = nullptr);

// The six values in file order, each as a decimal number followed by CR LF.
std::string formatResults(const Results& results);

// The results file on disk. A file that exists but cannot be read or understood is never
// replaced: it is renamed to "<name>.bak" (or ".bak1", ".bak2", ... whichever is free), and
// while that rename has not succeeded every write is refused.
class ResultsFile : public ResultsStore {
public:
    // `path` is taken relative to the working directory at each call.
    explicit ResultsFile(std::string path = "Quib_.dat");

    // Also removes what an earlier game killed in the middle of a write left beside the file
    // (its new file under the temporary name "<name>.saving-XXXXXX"), and only that.
    Loaded load() override;
    // Replaces the file atomically and durably: the new content is synced before it takes the
    // file's name, and the directory after. A symbolic link stays a link and its target is
    // replaced; a file without write permission is not replaced. Returns KeptAside (with the
    // backup's name) when the write succeeded only after an unusable file from the start-up
    // read could at last be renamed.
    FileProblem write(const Results& results) override;

    // Backups tried before keeping a file aside gives up: ".bak", ".bak1" ... ".bak99".
    static constexpr int kMaxBackups = 100;
    // A valid file is a few dozen bytes; no more than this is read.
    static constexpr long long kMaxBytes = 4096;

private:
    std::string path_;
    // Set when a file could not be used and could not be renamed either: it must not be
    // overwritten until it has been moved out of the way.
    bool protected_ = false;
    std::string guardedWhy_; // why the protected file could not be used
};

} // namespace quib
