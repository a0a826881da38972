// The steps a rule reports, as one line a test can compare:
// "chip 6 3>4, Quib back 5 4>9, neighbours, -1, checked".
#pragma once

#include "engine/position.h"

#include <string>

namespace quib::test {

// Joins a rule's report into one comma-separated line, so a whole sequence is checked with a
// single string compare. An empty report gives an empty string, which the move tests use for a
// press that neither moves nor passes.
inline std::string stepsText(const Report& report) {
    auto n = [](int v) { return std::to_string(v); };
    std::string out;
    for (const Event& e : report) {
        // The separator goes before every entry but the first, so a ChipAdvanced followed by a
        // PointLost reads "chip 6 3>4, -1".
        if (!out.empty()) out += ", ";
        switch (e.kind) {
        case Event::Kind::ChipAdvanced:
            out += "chip " + n(e.column) + " " + n(e.row) + ">" + n(e.toRow);
            break;
        case Event::Kind::LostAtBaseRow:
            out += "base row " + n(e.column);
            break;
        case Event::Kind::QuibSentBack:
            out += "Quib back " + n(e.column) + " " + n(e.row) + ">" + n(e.toRow);
            break;
        case Event::Kind::PointLost:
            out += "-1";
            break;
        case Event::Kind::AdvanceChecked:
            out += "checked";
            break;
        case Event::Kind::LostByHit:
            out += "hit " + n(e.column) + " " + n(e.row);
            break;
        case Event::Kind::Passed:
            out += "pass";
            break;
        // QuibMoved is the only kind that prints both columns, because the Quib can change column,
        // e.g. a wrap reads "Quib 1 5>9 5".
        case Event::Kind::QuibMoved:
            out += "Quib " + n(e.column) + " " + n(e.row) + ">" + n(e.toColumn) + " " + n(e.toRow);
            break;
        case Event::Kind::Won:
            out += "won";
            break;
        case Event::Kind::ChipSentBack:
            out += "chip back " + n(e.column) + " " + n(e.row) + ">" + n(e.toRow);
            break;
        case Event::Kind::NeighboursChecked:
            out += "neighbours";
            break;
        }
    }
    return out;
}

} // namespace quib::test
