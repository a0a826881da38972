// What the game's windows say beyond the presenter's texts, composed once for
// the desktop and the page: the hint's line, what a screen reader reads of the
// board and the dice area, and what the person is told of a problem with the
// results file.
#pragma once

#include "engine/board.h"
#include "engine/language.h"
#include "engine/position.h"
#include "records/file_problem.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace quib {

// `text` with %1 to %9 replaced by `args` in turn; an argument is not read again.
std::string withArgs(std::string_view text, std::initializer_list<std::string> args);

// The hint for a move: its chance in the message line's place, and for a
// screen reader where it leads.
struct HintLine {
    int percent = 0;         // 100 only for the move onto the goal row
    std::string chance;      // "Gewinnchance 57 %"
    std::string description; // "Tipp: nach Spalte 4, Reihe 6; Gewinnchance 57 %"
};
// `press` is the cell to press (the Quib's own for the pass), `arrival` where the
// Quib then stands, `chanceToWin` the best player's estimate, 0 to 1.
HintLine hintLine(Cell press, Cell arrival, Cell quib, double chanceToWin, Language language);

// Where the Quib and every chip stand.
std::string boardDescription(const Position& position, Language language);
// The dice on the free area, or that there are none yet.
std::string diceAreaDescription(const std::optional<Roll>& shown, Language language);

// What the system says of its error number `err`.
std::string systemErrorText(int err, Language language);
// Why a results file could not be used or written, as a clause.
std::string fileReasonText(const FileReason& reason, Language language);
// All that was wrong: the reason, and why the file could not be kept aside either.
std::string fileProblemDetail(const FileProblem& problem, Language language);
// What the person is told of a problem with the results file, in one text.
std::string fileProblemText(const FileProblem& problem, Language language);

} // namespace quib
