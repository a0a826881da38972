// The places, faces and colours of the main window's controls and of the controls of the
// statistics, money, money rules, rules and dice windows, in logical pixels and points, written once. The
// desktop lays its windows out from here; the page's stylesheet gets the same as a rule for each
// element that names its look (data-look="window/control"), written when the page is built
// (first_board.mjs asks the game's module for `looks()`). The windows were laid out in twips: a
// logical pixel is 15 of them, a point 20.
#pragma once

#include "present/areas.h"
#include "present/painter.h"
#include "texts/names.h"

#include <array>
#include <optional>
#include <string_view>

namespace quib::looks {

struct Look {
    enum class Kind {
        Label,     // grows to its text: the place's width is the least it takes
        Fixed,     // keeps its place's size
        FromRight, // keeps its size and its distance from the right edge of its window's
                   // "area" as the window widens
    };
    constexpr Look(std::string_view window, std::string_view control, areas::Place place,
                   Kind kind = Kind::Fixed, double points = 0, bool bold = false,
                   std::optional<Rgba> text = {}, std::optional<Rgba> back = {})
        : window(window), control(control), place(place), kind(kind), points(points), bold(bold),
          text(text), back(back) {}

    std::string_view window, control;
    areas::Place place;
    Kind kind;
    double points; // the face's size; 0 keeps the window's own
    bool bold;
    std::optional<Rgba> text, back; // nothing keeps the window's own
};

namespace detail {
using K = Look::Kind;
inline constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};
inline constexpr Rgba kMoneyBack{0, 0, 64, 255}, kWhite{255, 255, 255, 255};
inline constexpr Rgba kBoxGrey{128, 128, 128, 255}, kMessageGreen{0, 192, 0, 255};
} // namespace detail

inline constexpr std::array<Look, 31> all{{
    // The main window's roll button, points and message line (which grows towards the board as
    // far as its longest text needs; by night its background is the night's).
    {names::mainWindow, names::rollButton, areas::rollButton, detail::K::Fixed, 12, true},
    {names::mainWindow, names::pointsLabel, areas::points, detail::K::Fixed, 12, true, Rgba{0, 255, 255, 255}, detail::kBlack},
    {names::mainWindow, names::messageLabel, areas::message, detail::K::Label, 9.75, false, detail::kRed, pictures::kDay},
    // The statistics window: the three counts in their colours and the larger bold face, each
    // caption with its value beside it, then the percent won and the points ("Prozent:" and
    // "points:" reach on to the value beside them), the separator above them and the buttons.
    {names::statisticsWindow, names::statisticsCaptions[0], {8, 16, 145, 17}, detail::K::Fixed, 9.75, true, detail::kRed},
    {names::statisticsWindow, names::statisticsLabels[0], {168, 16, 73, 17}, detail::K::Fixed, 9.75, true, detail::kRed},
    {names::statisticsWindow, names::statisticsCaptions[1], {8, 48, 145, 17}, detail::K::Fixed, 9.75, true, detail::kBlue},
    {names::statisticsWindow, names::statisticsLabels[1], {168, 48, 73, 17}, detail::K::Fixed, 9.75, true, detail::kBlue},
    {names::statisticsWindow, names::statisticsCaptions[2], {8, 80, 145, 17}, detail::K::Fixed, 9.75, true, detail::kBlack},
    {names::statisticsWindow, names::statisticsLabels[2], {168, 80, 73, 17}, detail::K::Fixed, 9.75, true, detail::kBlack},
    {names::statisticsWindow, names::statisticsCaptions[3], {8, 112, 56, 17}},
    {names::statisticsWindow, names::statisticsLabels[3], {64, 112, 41, 17}},
    {names::statisticsWindow, names::statisticsCaptions[4], {136, 112, 56, 17}},
    {names::statisticsWindow, names::statisticsLabels[4], {192, 112, 49, 17}},
    {names::statisticsWindow, "separator", {8, 104, 240, 0}},
    {names::statisticsWindow, names::okButton, {8, 136, 153, 33}},
    {names::statisticsWindow, names::clearButton, {184, 136, 65, 33}},
    // The money window: its inner area below the menu bar, the message line at its top, each
    // caption above its box, and the three buttons in their colours.
    {names::moneyWindow, "area", {0, 0, 308, 166}, detail::K::Fixed, 0, false, detail::kWhite, detail::kMoneyBack},
    {names::moneyWindow, names::moneyMessageLabel, {112, 8, 161, 25}, detail::K::Label, 12, true, detail::kMessageGreen, detail::kMoneyBack},
    {names::moneyWindow, names::betLabel, {16, 16, 57, 17}, detail::K::Label, 12, false, detail::kRed, detail::kMoneyBack},
    {names::moneyWindow, names::betBox, {16, 40, 113, 33}, detail::K::Fixed, 18, false, detail::kBlack, detail::kBoxGrey},
    {names::moneyWindow, names::creditLabel, {16, 80, 49, 17}, detail::K::Label, 12, false, detail::kRed, detail::kMoneyBack},
    {names::moneyWindow, names::creditBox, {16, 104, 113, 33}, detail::K::Fixed, 18, true, detail::kBlack, detail::kBoxGrey},
    {names::moneyWindow, names::betButton, {144, 40, 65, 33}, detail::K::Fixed, 9.75, false, detail::kBlack, Rgba{192, 0, 0, 255}},
    {names::moneyWindow, names::okButton, {144, 88, 137, 49}, detail::K::Fixed, 13.5, true, detail::kBlack, Rgba{192, 0, 192, 255}},
    {names::moneyWindow, names::clearButton, {216, 40, 65, 33}, detail::K::Fixed, 9.75, false, detail::kBlack, Rgba{128, 128, 0, 255}},
    // The statistics window's own size, and the frame round its chart.
    {names::statisticsWindow, "window", {0, 0, 408, 182}},
    {names::statisticsWindow, "chartFrame", {264, 8, 129, 161}},
    // The rules in their box, and the dice window's printed lines, in the default face.
    {names::rulesWindow, names::rulesBox, {8, 8, 569, 353}, detail::K::Fixed, 8.25},
    {names::diceWindow, "lines", {0, 0, 437, 370}, detail::K::Fixed, 8.25},
    // The money rules window, which widens to its longest line, and its OK button.
    {names::moneyRulesWindow, "area", {0, 0, 324, 183}, detail::K::Label},
    {names::moneyRulesWindow, names::okButton, {192, 120, 105, 33}, detail::K::FromRight, 12, true},
}};

// The look of `control` in `window`; every control asked for has one.
constexpr const Look& of(std::string_view window, std::string_view control) {
    for (const Look& look : all)
        if (look.window == window && look.control == control) return look;
    return all.front(); // not reached for a control of the table
}

} // namespace quib::looks
