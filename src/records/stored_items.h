// The results kept as an item of a key-value store (the browser's local storage): the results
// file's six lines under the results file's name.
#pragma once

#include "records/results_store.h"

#include <optional>
#include <string>

namespace quib {

// A store of named texts. Each call says why it could not do what was asked.
class StoredItems {
public:
    struct Got {
        std::optional<std::string> value; // none when there is no such item
        std::string error;                // the store's error, or empty
    };
    virtual ~StoredItems() = default;
    virtual Got get(const std::string& key) = 0;
    // Returns the store's error, or an empty text when the item was stored.
    virtual std::string set(const std::string& key, const std::string& text) = 0;
};

// Keeps `text`, an item named `key` that could not be used, under the first free name of
// "<key>.bak", "<key>.bak1" ...: the name it went to, or why it could not be kept aside.
struct ItemAside {
    std::string backup; // empty when it could not be kept aside
    FileReason why;     // why not
};
ItemAside keepItemAside(StoredItems& items, const std::string& key, const std::string& text);
// The store's error as the reason told to the person.
FileReason storedItemReason(const std::string& error);

// The results as an item named `key`. An item that cannot be understood is kept aside under
// "<key>.bak" (".bak1" ... the first that is free) and is never written over while it could
// not be kept aside.
class ItemResultsStore : public ResultsStore {
public:
    ItemResultsStore(StoredItems& items, std::string key) : items_(items), key_(std::move(key)) {}

    Loaded load() override;
    FileProblem write(const Results& results) override;

private:
    StoredItems& items_;
    std::string key_;
    // Set while an item that could not be used is still in the results' place.
    bool guarded_ = false;
    FileReason guardedWhy_;      // why it could not be used
    FileReason guardedNotAside_; // why it could not be kept aside, if that was tried
};

} // namespace quib
