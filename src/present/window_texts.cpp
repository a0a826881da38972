#include "window_texts.h"

#include "engine/position.h"
#include "texts/texts.h"

#include <algorithm>
#include <cmath>

namespace quib {

// One pass over the text, so that an argument holding "%2" (a path may) stays as it is.
std::string withArgs(std::string_view text, std::initializer_list<std::string> args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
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
    line.percent = wins ? 100 : std::min(static_cast<int>(std::lround(chanceToWin * 100)), 99);
    line.chance = withArgs(texts::hintChance(language), {std::to_string(line.percent)});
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

std::string fileProblemText(const FileProblem& p, Language language) {
    using Kind = FileProblem::Kind;
    const bool games = p.of == FileProblem::Of::Games;
    switch (p.kind) {
    case Kind::Unreadable:
    case Kind::Unusable: {
        const texts::Text what = p.kind == Kind::Unreadable
                                     ? (games ? texts::gamesUnreadable : texts::fileUnreadable)
                                     : (games ? texts::gamesUnusable : texts::fileUnusable);
        return withArgs(what(language), {p.path, p.detail}) + " " +
               (p.backup.empty()
                    ? std::string(
                          (games ? texts::gamesNotKeptAside : texts::fileNotKeptAside)(language))
                    : withArgs((games ? texts::gamesKeptAside : texts::fileKeptAside)(language),
                               {p.backup}));
    }
    case Kind::KeptAside:
        return withArgs((games ? texts::gamesKeptAsideLater : texts::fileKeptAsideLater)(language),
                        {p.backup});
    case Kind::NotSaved:
        return withArgs((games ? texts::gamesNotSaved : texts::fileNotSaved)(language),
                        {p.path, p.detail});
    case Kind::None:
        break;
    }
    return {};
}

} // namespace quib
