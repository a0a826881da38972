/*
 * Looks up a text by the name of its constant in texts.h, for a page's markup. Each call builds a
 * name-to-text table for the given language and searches it in order.
 */
#include "texts.h"

#include <utility>

namespace quib::texts {

std::optional<std::string_view> named(std::string_view name, Language language) {
    const Language l = language;
    // messageDraft and okButton are single strings, the same in either language, so they take no
    // language.
    const std::pair<std::string_view, std::string_view> all[] = {
        {"boardKeys", boardKeys(l)},
        {"betKeys", betKeys(l)},
        {"lowerBet", lowerBet(l)},
        {"rollDescription", rollDescription(l)},
        {"boardName", boardName(l)},
        {"menuBarName", menuBarName(l)},
        {"pointsName", pointsName(l)},
        {"messageName", messageName(l)},
        {"diceAreaName", diceAreaName(l)},
        {"hintName", hintName(l)},
        {"hintLoading", hintLoading(l)},
        {"hintOffline", hintOffline(l)},
        {"chartName", chartName(l)},
        {"chartDescription", chartDescription(l)},
        {"fileTitle", fileTitle(l)},
        {"downloadResults", downloadResults(l)},
        {"loadResults", loadResults(l)},
        {"gameEnded", gameEnded(l)},
        {"startAgain", startAgain(l)},
        {"closeBoxName", closeBoxName(l)},
        {"messageDraft", messageDraft},
        {"okButton", okButton},
        {"reviewChartName", reviewChartName(l)},
        {"reviewLinesName", reviewLinesName(l)},
        {"reviewSummaryName", reviewSummaryName(l)},
    };
    // The first exact match wins; e.g. "hintName" in English gives "hint", and a name not listed
    // gives nullopt.
    for (auto [n, t] : all)
        if (n == name) return t;
    return std::nullopt;
}

} // namespace quib::texts
