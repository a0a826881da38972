// The text of the results file: six numbers, one per line. Standard C++ only, so that every
// place the results are kept reads and writes the same text.
#pragma once

#include "engine/results.h"
#include "records/file_problem.h"

#include <optional>
#include <string>
#include <string_view>

namespace quib {

// Reads the six values from the bytes of a results file. Lines end in CR LF, LF or CR; a
// leading UTF-8 byte-order mark and blanks or tabs around a number are allowed; each value
// is an optional '-' and decimal digits, within 64 bits for the three counts and 32 bits for
// bet, credit and points. Whatever follows the sixth line is ignored. On failure returns
// nothing and, if `why` is given, puts the reason there: the first line that is wrong, and how.
std::optional<Results> parseResults(std::string_view bytes, FileReason* why = nullptr);

// The same where `bytes` may be only the start of a longer file (`complete` false): a line
// that runs into the end of the bytes is then cut off, not finished.
std::optional<Results> parseResults(std::string_view bytes, bool complete, FileReason* why);

// The six values in file order, each as a decimal number followed by CR LF.
std::string formatResults(const Results& results);

} // namespace quib
