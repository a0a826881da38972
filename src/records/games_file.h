// The kept games beside the results file ("Quib_games.txt"): the last games
// played, each as a replay script (records/games_text.h has the text).
#pragma once

#include "records/games_keeper.h"

#include <string>

namespace quib {

// The kept games on disk. A file that cannot be read or understood is kept
// aside as the results file is ("<name>.bak", ".bak1", ...), the person is
// told, and the games start afresh; while it has not been moved every write
// is refused. Each game kept rewrites the whole file in one durable step.
class GamesFile : public GamesKeeper {
public:
    // `path` is taken relative to the working directory at each call.
    explicit GamesFile(std::string path);

    // The name of the kept games' file in the folder of the results file `resultsPath`.
    static std::string besideResults(const std::string& resultsPath);

    FileProblem load() override;
    const std::vector<GameRecord>& games() const override { return games_; }
    FileProblem keep(const GameRecord& game) override;

    // Fifty long games are some hundred kilobytes; no more than this is read.
    static constexpr long long kMaxBytes = 8 << 20;

private:
    std::string path_;
    std::vector<GameRecord> games_;
    bool protected_ = false; // an unusable file could not be kept aside
    FileReason guardedWhy_;
};

} // namespace quib
