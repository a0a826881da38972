// The kept games as an item of a key-value store (the browser's local storage): the text of
// the kept games' file under that file's name.
#pragma once

#include "records/games_keeper.h"
#include "records/stored_items.h"

#include <string>
#include <vector>

namespace quib {

// The last games played as the item `key` of `items`. An item that cannot be read or
// understood is kept aside under "<key>.bak" (".bak1" ... the first that is free), the person
// is told, and the games start afresh; while it could not be kept aside nothing is written
// over it, and each game kept tries again. Each game kept writes the whole item.
class ItemGames : public GamesKeeper {
public:
    ItemGames(StoredItems& items, std::string key) : items_(items), key_(std::move(key)) {}

    FileProblem load() override;
    const std::vector<GameRecord>& games() const override { return games_; }
    FileProblem keep(const GameRecord& game) override;

private:
    FileProblem problem(FileProblem::Kind kind, FileReason why) const;

    StoredItems& items_;
    std::string key_;
    std::vector<GameRecord> games_;
    // Set while an item that could not be used is still in the games' place.
    bool guarded_ = false;
    FileReason guardedWhy_;
};

} // namespace quib
