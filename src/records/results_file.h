// The results file (kResultsFileName): six numbers, one per line, in the working directory.
#pragma once

#include "records/results_file_name.h"
#include "records/results_store.h"
#include "records/results_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace quib {

// The results file on disk. A file that exists but cannot be read or understood is never
// replaced: it is renamed to "<name>.bak" (or ".bak1", ".bak2", ... whichever is free), and
// while that rename has not succeeded every write is refused.
class ResultsFile : public ResultsStore {
public:
    // `path` is taken relative to the working directory at each call.
    explicit ResultsFile(std::string path = kResultsFileName);

    // Also removes what an earlier game killed in the middle of a write left beside the file
    // (its new file under the temporary name "<name>.saving-XXXXXX"), and only that. A usable
    // file that a write could not replace (the file or its folder read-only) is read, with a
    // NotSaved problem that says why; asking changes nothing on the disk.
    Loaded load() override;
    // Replaces the file atomically and durably: the new content is synced before it takes the
    // file's name, and the directory after. A symbolic link stays a link and its target is
    // replaced; a file without write permission is not replaced. Returns KeptAside (with the
    // backup's name) when the write succeeded only after an unusable file from the start-up
    // read could at last be renamed.
    FileProblem write(const Results& results) override;

    // Backups tried before keeping a file aside gives up: ".bak", ".bak1" ... ".bak99".
    static constexpr int kMaxBackups = quib::kMaxBackups;
    // A valid file is a few dozen bytes; no more than this is read.
    static constexpr long long kMaxBytes = 4096;

private:
    std::string path_;
    // Set when a file could not be used and could not be renamed either: it must not be
    // overwritten until it has been moved out of the way.
    bool protected_ = false;
    FileReason guardedWhy_; // why the protected file could not be used
};

} // namespace quib
