// quib-sim replay: drives the game from a script, one command a line, as the
// main window's handlers would.
#pragma once

#include <iosfwd>
#include <string>

namespace quib {

class Presenter;

// Runs the script read from `in`, printing `state` lines to `out` and errors
// to `err`. Returns the exit status: 0, or 2 for a bad script.
int replay(std::istream& in, std::ostream& out, std::ostream& err);

// The line a `state` command prints: the sitting's values and the texts the
// presenter shows, as one JSON object.
std::string stateJson(const Presenter& p);

} // namespace quib
