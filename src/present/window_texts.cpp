/*
 * Words what the windows and a screen reader show, in either language: placeholder filling, the
 * hint line, spoken descriptions of the board and dice, and messages for system errors and file
 * problems. withArgs fills the placeholders, and every other function passes its numbers and names
 * through it. A file problem is worded in layers: fileReasonText words one reason,
 * fileProblemDetail joins that reason with why no copy was kept aside, and fileProblemText sets
 * the detail into the sentence for the problem's kind, worded for games or for the file.
 */
#include "window_texts.h"

#include "engine/position.h"
#include "texts/texts.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace quib {

// One pass over the text, so that an argument holding "%2" (a path may) stays as it is.
std::string withArgs(std::string_view text, std::initializer_list<std::string> args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // n is the character after this one minus '1', so "%1" takes the first argument; at the
        // last character, or when the next character names no argument, n is out of range and the
        // '%' stays. "Zug %1 von %2" with {"3", "17"} gives "Zug 3 von 17"; a closing "41 %" is
        // kept as it is.
        const std::size_t n = i + 1 < text.size() ? std::size_t(text[i + 1] - '1') : args.size();
        if (text[i] == '%' && n < args.size()) {
            out += *(args.begin() + n);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

HintLine hintLine(Cell press, Cell arrival, Cell quib, double chanceToWin, Language language) {
    HintLine line;
    // A hundred per cent only for the winning move: the estimate is no promise.
    const bool wins = arrival.row == kGoalRow;
    // A chance of 0.996 rounds to 100 and is cut to 99 unless the Quib arrives on kGoalRow.
    line.percent = wins ? 100 : std::min(static_cast<int>(std::lround(chanceToWin * 100)), 99);
    line.chance = withArgs(texts::hintChance(language), {std::to_string(line.percent)});
    // The pass is recognised by a press on the Quib's own cell; the chance follows after a
    // semicolon either way.
    line.description =
        (press == quib ? std::string(texts::hintPass(language))
                       : withArgs(texts::hintMove(language),
                                  {std::to_string(arrival.column), std::to_string(arrival.row)})) +
        "; " + line.chance;
    return line;
}

std::string boardDescription(const Position& p, Language language) {
    std::string text = withArgs(texts::quibAt(language),
                                {std::to_string(p.quib.column), std::to_string(p.quib.row)});
    text += texts::chipsIntro(language);
    // Every column from 1 to kColumns is named with its chip's row, comma-separated, after the
    // Quib's cell.
    for (int column = 1; column <= kColumns; ++column) {
        if (column > 1) text += ", ";
        text += withArgs(texts::chipAt(language),
                         {std::to_string(column), std::to_string(p.chipRows(column))});
    }
    return text;
}

std::string diceAreaDescription(const std::optional<Roll>& shown, Language language) {
    if (!shown) return std::string(texts::noRollYet(language));
    const Roll& r = *shown;
    return withArgs(texts::lastRoll(language),
                    {std::to_string(r(1)), std::to_string(r(2)), std::to_string(r(3))});
}

std::string systemErrorText(int err, Language language) {
    // English takes the C library's wording from std::generic_category; German looks the number up
    // in its table and otherwise quotes the number with that English wording.
    const std::string own = std::generic_category().message(err);
    if (language == Language::English) return own;
    for (const texts::SystemErrorText& e : texts::systemErrorsDe) {
        if (e.number == err) return std::string(e.de);
    }
    return withArgs(texts::systemErrorOtherDe, {std::to_string(err), own});
}

std::string fileReasonText(const FileReason& r, Language language) {
    using Cause = FileReason::Cause;
    const auto text = [language](const texts::Text& t) { return std::string(t(language)); };
    const auto atLine = [&](const texts::Text& t) {
        return withArgs(t(language), {std::to_string(r.line)});
    };
    switch (r.cause) {
    case Cause::None:
        // No reason gives an empty text.
        return {};
    case Cause::System:
        return systemErrorText(r.err, language);
    case Cause::LinkLoops:
        return withArgs(texts::reasonLinkLoops(language), {r.name});
    case Cause::LinkLeadsNowhere:
        return withArgs(texts::reasonLinkLeadsNowhere(language), {r.name});
    case Cause::Directory:
        return text(texts::reasonDirectory);
    case Cause::NotRegular:
        return text(texts::reasonNotRegular);
    case Cause::Empty:
        return text(texts::reasonEmpty);
    case Cause::LineMissing:
        return atLine(texts::reasonLineMissing);
    case Cause::LineTooFar:
        return atLine(texts::reasonLineTooFar);
    case Cause::LineTooLong:
        return atLine(texts::reasonLineTooLong);
    case Cause::LineEmpty:
        return atLine(texts::reasonLineEmpty);
    case Cause::LineNotNumber:
        return atLine(texts::reasonLineNotNumber);
    case Cause::LineOutOfRange:
        return atLine(texts::reasonLineOutOfRange);
    case Cause::ReadOnly:
        return withArgs(texts::reasonReadOnly(language), {systemErrorText(r.err, language)});
    case Cause::FolderRefuses:
        return withArgs(texts::reasonFolderRefuses(language),
                        {r.name, systemErrorText(r.err, language)});
    case Cause::NotRenamed:
        return withArgs(texts::reasonNotRenamed(language),
                        {r.name, systemErrorText(r.err, language)});
    case Cause::BackupsTaken:
        return withArgs(texts::reasonBackupsTaken(language),
                        {".bak" + std::to_string(kMaxBackups - 1)});
    case Cause::Browser:
        // Names of the browser's storage errors: the two known ones get a text in the language,
        // and any other shows as its bare name.
        if (r.name == "QuotaExceededError") return text(texts::reasonStorageFull);
        if (r.name == "SecurityError") return text(texts::reasonStorageRefused);
        return r.name;
    case Cause::TooLong:
        return withArgs(texts::reasonTooLong(language), {r.name});
    case Cause::NotGames:
        return text(texts::reasonNotGames);
    case Cause::ScriptLine:
        return withArgs(texts::reasonScriptLine(language), {std::to_string(r.line), r.name});
    case Cause::GameUnfinished:
        return atLine(texts::reasonGameUnfinished);
    }
    return {};
}

std::string fileProblemDetail(const FileProblem& p, Language language) {
    const std::string why = fileReasonText(p.why, language);
    // With no second reason, the detail is the first reason alone.
    if (!p.notAside) return why;
    const std::string notAside = fileReasonText(p.notAside, language);
    // Both reasons go into one text: for a problem of not saving, the games and the file have
    // their own wording, and every other kind shares one.
    const texts::Text& text = p.kind != FileProblem::Kind::NotSaved ? texts::reasonNotAside
                              : p.of == FileProblem::Of::Games      ? texts::reasonNotAsideNotKept
                                                                    : texts::reasonNotAsideNotSaved;
    return withArgs(text(language), {why, notAside});
}

std::string fileProblemText(const FileProblem& p, Language language) {
    using Kind = FileProblem::Kind;
    const std::string detail = fileProblemDetail(p, language);
    const bool games = p.of == FileProblem::Of::Games;
    switch (p.kind) {
    case Kind::Unreadable:
    case Kind::Unusable: {
        const texts::Text what = p.kind == Kind::Unreadable
                                     ? (games ? texts::gamesUnreadable : texts::fileUnreadable)
                                     : (games ? texts::gamesUnusable : texts::fileUnusable);
        // An unreadable or unusable file gets a second sentence: the backup path it was kept aside
        // at, or, when that path is empty, that it was not kept aside.
        return withArgs(what(language), {p.path, detail}) + " " +
               (p.backup.empty()
                    ? std::string(
                          (games ? texts::gamesNotKeptAside : texts::fileNotKeptAside)(language))
                    : withArgs((games ? texts::gamesKeptAside : texts::fileKeptAside)(language),
                               {p.backup}));
    }
    // Names only where the copy went.
    case Kind::KeptAside:
        return withArgs((games ? texts::gamesKeptAsideLater : texts::fileKeptAsideLater)(language),
                        {p.backup});
    case Kind::NotSaved:
        return withArgs((games ? texts::gamesNotSaved : texts::fileNotSaved)(language),
                        {p.path, detail});
    // Kind::None, like any kind not handled above, ends with an empty text.
    case Kind::None:
        break;
    }
    return {};
}

} // namespace quib
