// What the results file does with its file, for the other files the game keeps
// beside it: an unusable file kept aside under a backup name, a bounded read,
// and a write that replaces the whole content in one durable step.
#pragma once

#include "records/file_problem.h"

#include <optional>
#include <string>
#include <string_view>

namespace quib {

struct KeptAside {
    bool done = false;  // renamed to `backup`
    bool gone = false;  // there was no file any more
    std::string backup; // when done
    FileReason why;     // when neither: why it could not be renamed
};
// Moves the file at `path` to "<path>.bak" (or ".bak1", ... whichever is free).
KeptAside keepFileAside(const std::string& path);

// Reads at most `maxBytes` of the file at `path`; `complete` tells whether that was all of it.
// False, with the reason in `why`, when it cannot be read (or is no regular file).
bool readFileStart(const std::string& path, long long maxBytes, std::string& bytes, bool& complete,
                   FileReason& why);

// Replaces the content of the file at `path` atomically and durably. Nothing, or why the
// file was not replaced: it then keeps its earlier content.
std::optional<FileReason> replaceFileContent(const std::string& path, std::string_view bytes);

} // namespace quib
