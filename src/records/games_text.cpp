/*
 * Turns the kept games into one text and back: gamesText writes a header line, then for each game
 * a numbered '#' comment line and the game's scriptOf script. readGamesText checks the header,
 * replays the whole text through gamesOfScript (which skips the '#' lines as comments) and refuses
 * unfinished games.
 */
#include "records/games_text.h"

#include "records/games_keeper.h"
#include "records/replay_script.h"

namespace quib {

std::string gamesText(const std::vector<GameRecord>& games) {
    std::string out(kGamesHeader);
    out += '\n';
    for (std::size_t i = 0; i < games.size(); ++i) {
        const GameEnd end = games[i].end;
        out += "# game " + std::to_string(i + 1) + ": ";
        out += end == GameEnd::Won             ? "won"
               : end == GameEnd::LostAtBaseRow ? "lost, a chip reached the base row"
               : end == GameEnd::LostByHit     ? "lost, the Quib was hit"
                                               : "not finished";
        out += '\n';
        out += scriptOf(games[i]);
    }
    return out;
}

std::optional<std::vector<GameRecord>> readGamesText(std::string_view text, FileReason* why) {
    const std::size_t eol = text.find('\n');
    std::string_view first = text.substr(0, eol);
    if (first.ends_with('\r')) first.remove_suffix(1);
    // An empty text finds no '\n', so first is empty and fails here as NotGames.
    if (first != kGamesHeader) {
        if (why) *why = {FileReason::Cause::NotGames, 0, 0, {}};
        return std::nullopt;
    }
    BadScriptLine bad;
    std::optional<std::vector<GameRecord>> games = gamesOfScript(text, bad);
    if (!games) {
        if (why) *why = {FileReason::Cause::ScriptLine, 0, bad.line, bad.expected};
        return games;
    }
    for (std::size_t i = 0; i < games->size(); ++i) {
        if ((*games)[i].end == GameEnd::None) {
            if (why) *why = {FileReason::Cause::GameUnfinished, 0, int(i + 1), {}};
            return std::nullopt;
        }
    }
    // Only the newest kMaxKept survive: with 53 games the first 3 are erased.
    if (games->size() > GamesKeeper::kMaxKept)
        games->erase(games->begin(), games->end() - GamesKeeper::kMaxKept);
    return games;
}

} // namespace quib
