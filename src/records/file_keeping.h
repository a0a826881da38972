// How the game keeps a file of its own (the results, the kept games): an unusable file kept
// aside under a backup name, a bounded read, a write that replaces the whole content in one
// durable step, and what a write killed halfway left behind cleared away.
#pragma once

#include "records/file_problem.h"

#include <cstddef>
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
// Moves the file at `path` to "<path>.bak" (or ".bak1", ... whichever is free, up to
// kMaxBackups); never replaces an earlier backup. A symbolic link that leads back to itself is
// kept as a file that holds where it led.
KeptAside keepFileAside(const std::string& path);

// Reads at most `maxBytes` of the file at `path`; `complete` tells whether that was all of it.
// False, with the reason in `why`, when it cannot be read (or is no regular file).
bool readFileStart(const std::string& path, long long maxBytes, std::string& bytes, bool& complete,
                   FileReason& why);

// Replaces the content of the file at `path` atomically and durably: the new content is synced
// under a name of its own beside the file ("<name>.saving-XXXXXX"), then takes the file's name,
// then the folder is synced. A symbolic link stays a link and its target is replaced; a file
// without write permission is not replaced. Nothing, or why the file was not replaced: it then
// keeps its earlier content.
std::optional<FileReason> replaceFileContent(const std::string& path, std::string_view bytes);

// Why replaceFileContent would refuse the file at `path`, asked without writing: the file must
// allow writing, and its folder a new file beside it. Nothing when a write may go through.
std::optional<FileReason> whyNotWritable(const std::string& path);

// Removes what games killed in the middle of replaceFileContent left beside the file at `path`,
// and only that: a new file under a write's own name, regular, with no other name, not locked
// by a write under way, of at most `maxBytes` bytes that `written` takes for what a write of
// this file writes or the start of it.
void removeWriteLeftovers(const std::string& path, std::size_t maxBytes,
                          bool (*written)(std::string_view bytes));

} // namespace quib
