/*
 * Keeps the games as one stored item under key_, its text written by gamesText. load reads and
 * parses the item; an unusable item is kept aside and, if that fails, guarded so that keep will
 * not write over it. keep updates the list in memory, retries keeping the item aside while
 * guarded, then writes the whole text.
 */
#include "records/stored_games.h"

#include "records/games_text.h"

namespace quib {

FileProblem ItemGames::problem(FileProblem::Kind kind, FileReason why) const {
    FileProblem p{kind, key_, {}, std::move(why), {}};
    p.of = FileProblem::Of::Games;
    return p;
}

FileProblem ItemGames::load() {
    games_.clear();
    guarded_ = false;
    guardedWhy_ = {};
    const StoredItems::Got got = items_.get(key_);
    if (!got.error.empty()) {
        // Nothing can be kept aside that cannot be read: it stays, and is not written over.
        guarded_ = true;
        guardedWhy_ = storedItemReason(got.error);
        return problem(FileProblem::Kind::Unreadable, guardedWhy_);
    }
    // With no item yet, the game starts with no kept games.
    if (!got.value) return {};
    FileReason why;
    if (auto games = readGamesText(*got.value, &why)) {
        games_ = std::move(*games);
        return {};
    }
    FileProblem told = problem(FileProblem::Kind::Unusable, why);
    const ItemAside aside = keepItemAside(items_, key_, *got.value);
    if (!aside.backup.empty()) {
        told.backup = aside.backup;
    } else {
        guarded_ = true;
        guardedWhy_ = why;
        told.notAside = aside.why;
    }
    return told;
}

FileProblem ItemGames::keep(const GameRecord& game) {
    games_.push_back(game);
    // The game stays in games_ even when the write below fails.
    if (games_.size() > kMaxKept) games_.erase(games_.begin());

    FileProblem result;
    if (guarded_) {
        // The item in the way is kept aside now if it can be, else nothing is written.
        const StoredItems::Got got = items_.get(key_);
        if (!got.error.empty()) return problem(FileProblem::Kind::NotSaved, guardedWhy_);
        // An item gone since load is nothing to keep aside: the guard drops and the write goes
        // ahead.
        if (got.value) {
            const ItemAside aside = keepItemAside(items_, key_, *got.value);
            if (aside.backup.empty()) {
                FileProblem p = problem(FileProblem::Kind::NotSaved, guardedWhy_);
                p.notAside = aside.why;
                return p;
            }
            result = problem(FileProblem::Kind::KeptAside, guardedWhy_);
            result.backup = aside.backup;
        }
        guarded_ = false;
        guardedWhy_ = {};
    }
    if (const std::string error = items_.set(key_, gamesText(games_)); !error.empty()) {
        FileProblem p = problem(FileProblem::Kind::NotSaved, storedItemReason(error));
        // A backup made above is still named when the write then fails.
        p.backup = result.backup;
        return p;
    }
    return result;
}

} // namespace quib
