/*
 * Picks one game from a kept games file or a replay script, reviews it with reviewGame, and writes
 * a JSON line for each decision, then a summary line. A text that begins with kGamesHeader is read
 * as a games file, and any other text as a script. A text that cannot be read, a game number out
 * of range or a board table that cannot be read are reported to err with status 2.
 */
#include "review.h"

#include "players/game_review.h"
#include "present/window_texts.h"
#include "records/games_text.h"
#include "records/replay_script.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

namespace quib {

namespace {

// To `per` parts of one: 4 decimals of a chance, 2 of a cost.
double rounded(double value, double per) {
    // For example, rounded(0.123456, 1e4) = round(1234.56) / 1e4 = 0.1235.
    return std::round(value * per) / per;
}

nlohmann::json cell(Cell c) {
    return {c.column, c.row};
}

// None falls through to "not finished", as does any value not named in the switch.
const char* endName(GameEnd end) {
    switch (end) {
    case GameEnd::Won:
        return "won";
    case GameEnd::LostAtBaseRow:
        return "lost at the base row";
    case GameEnd::LostByHit:
        return "lost by a hit";
    case GameEnd::None:
        break;
    }
    return "not finished";
}

} // namespace

int review(std::string_view text, int game, std::ostream& out, std::ostream& err) {
    std::string why;
    const bool kept = text.starts_with(kGamesHeader);
    std::optional<std::vector<GameRecord>> games;
    if (kept) {
        FileReason reason;
        games = readGamesText(text, &reason);
        why = fileReasonText(reason, Language::English);
    } else {
        games = gamesOfScript(text, &why);
    }
    if (!games) {
        err << "quib-sim: " << why << '\n';
        return 2;
    }
    // Game 0 stands for the last one. With 3 games, game 3 is the last valid number and game 4 is
    // refused; an empty list is refused even for game 0.
    if (games->empty() || game < 0 || std::size_t(game) > games->size()) {
        err << "quib-sim: no game " << (game ? std::to_string(game) : std::string("at all"))
            << " in it (it holds " << games->size() << ")\n";
        return 2;
    }
    // Game numbers count from 1, so game 2 is index 1; game 0 takes the last index.
    const std::size_t index = game ? std::size_t(game) - 1 : games->size() - 1;
    const std::optional<GameReview> r = reviewGame((*games)[index]);
    if (!r) {
        err << "quib-sim: the table of the game's board cannot be read\n";
        return 2;
    }
    int costly = 0;
    double lost = 0;
    for (std::size_t i = 0; i < r->decisions.size(); ++i) {
        const ReviewedDecision& d = r->decisions[i];
        nlohmann::ordered_json j;
        j["move"] = i + 1;
        j["roll"] = d.roll.values();
        j["quib"] = cell(d.before.quib);
        j["chips"] = d.before.chipRows.values();
        j["made"] = cell(d.made);
        j["best"] = cell(d.best);
        j["chanceBefore"] = rounded(d.chanceBefore, 1e4);
        j["chanceMade"] = rounded(d.chanceMade, 1e4);
        j["cost"] = rounded(d.cost(), 1e2);
        j["costly"] = d.costly();
        out << j.dump() << '\n';
        // The flag adds as 0 or 1.
        costly += d.costly();
        // The unrounded costs are summed, so pointsLost can differ slightly from the sum of the
        // printed costs.
        lost += d.cost();
    }
    nlohmann::ordered_json j;
    j["game"] = index + 1;
    j["games"] = games->size();
    j["borderless"] = r->borderless;
    j["ySetup"] = r->setup == Setup::Y;
    j["end"] = endName(r->end);
    j["moves"] = r->decisions.size();
    j["costly"] = costly;
    j["pointsLost"] = rounded(lost, 1e2);
    out << j.dump() << '\n';
    return 0;
}

} // namespace quib
