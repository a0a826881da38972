/*
 * Keeps the games kept for review in a file of their own beside the results file. `load` reads it
 * within kMaxBytes and parses it with readGamesText; a file that cannot be read or used is moved
 * aside. `keep` adds a game, drops the oldest beyond kMaxKept and rewrites the whole file.
 * `protected_` and `guardedWhy_` carry from `load` to `keep`: a bad file that could not be moved
 * aside is never written over, and each `keep` tries to move it aside first.
 */
#include "records/games_file.h"

#include "records/file_keeping.h"
#include "records/games_text.h"
#include "records/results_file_name.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace quib {

namespace {

std::string absolute(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).absoluteFilePath().toStdString();
}

FileProblem problem(FileProblem::Kind kind, const std::string& path, std::string backup,
                    FileReason why, FileReason notAside = {}) {
    FileProblem p{kind, path, std::move(backup), std::move(why), std::move(notAside)};
    p.of = FileProblem::Of::Games;
    return p;
}

} // namespace

GamesFile::GamesFile(std::string path) : path_(std::move(path)) {}

std::string GamesFile::besideResults(const std::string& resultsPath) {
    const QFileInfo results(QString::fromStdString(resultsPath));
    return (results.dir().filePath(QString::fromLatin1(kGamesFileName))).toStdString();
}

FileProblem GamesFile::load() {
    games_.clear();
    protected_ = false;
    guardedWhy_ = {};
    const QFileInfo info(QString::fromStdString(path_));
    // Neither a file nor a link: no games and no problem. A link that leads nowhere goes on, to be
    // reported and kept aside.
    if (!info.exists() && !info.isSymLink()) return {};

    const std::string path = absolute(path_);
    FileProblem told = problem(FileProblem::Kind::Unreadable, path, {}, {});
    std::string bytes;
    bool complete = false;
    // A failed read leaves its reason in `told.why` as Unreadable. A read that went through turns
    // it into Unusable, whether the file was too long or did not parse.
    if (readFileStart(path_, kMaxBytes, bytes, complete, told.why)) {
        told.kind = FileProblem::Kind::Unusable;
        if (!complete) {
            told.why = {FileReason::Cause::TooLong, 0, 0, std::to_string(kMaxBytes)};
        } else if (auto games = readGamesText(bytes, &told.why)) {
            games_ = std::move(*games);
            return {};
        }
    }
    const KeptAside aside = keepFileAside(path_);
    if (aside.done) {
        told.backup = aside.backup;
    } else if (!aside.gone) {
        // The file stays where it is, so later writes must leave it alone until it has been moved
        // aside.
        protected_ = true;
        guardedWhy_ = told.why;
        told.notAside = aside.why;
    }
    return told;
}

FileProblem GamesFile::keep(const GameRecord& game) {
    games_.push_back(game);
    if (games_.size() > kMaxKept) games_.erase(games_.begin());

    const std::string path = absolute(path_);
    FileProblem result;
    if (protected_) {
        const KeptAside aside = keepFileAside(path_);
        if (!aside.done && !aside.gone) {
            // Nothing is written and the file keeps its content, but the game stays in `games_`.
            return problem(FileProblem::Kind::NotSaved, path, {}, guardedWhy_, aside.why);
        }
        if (aside.done)
            result = problem(FileProblem::Kind::KeptAside, path, aside.backup, guardedWhy_);
        protected_ = false;
        guardedWhy_ = {};
    }
    if (auto failure = replaceFileContent(path_, gamesText(games_)))
        return problem(FileProblem::Kind::NotSaved, path, result.backup, *failure);
    return result;
}

} // namespace quib
