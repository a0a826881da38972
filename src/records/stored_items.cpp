/*
 * Keeps the results as one named item of a StoredItems store, and sets aside an item that cannot
 * be used. load reads and parses the item. When the item can neither be read nor be set aside,
 * load guards it; while guarded, write stores nothing and reports the reasons load kept. Each load
 * clears the guard first.
 */
#include "records/stored_items.h"

#include "records/results_text.h"

namespace quib {

FileReason storedItemReason(const std::string& error) {
    return {FileReason::Cause::Browser, 0, 0, error};
}

// Tries "<key>.bak", then "<key>.bak1" and on, up to kMaxBackups names, and skips any name that
// already holds a value. A failed read of a candidate is reported instead of risking writing over
// that name.
ItemAside keepItemAside(StoredItems& items, const std::string& key, const std::string& text) {
    for (int n = 0; n < kMaxBackups; ++n) {
        const std::string name = key + ".bak" + (n ? std::to_string(n) : std::string());
        const StoredItems::Got there = items.get(name);
        if (there.value) continue;
        const std::string error = there.error.empty() ? items.set(name, text) : there.error;
        if (error.empty()) return {name, {}};
        return {{}, storedItemReason(error)};
    }
    return {{}, {FileReason::Cause::BackupsTaken, 0, 0, {}}};
}

ResultsStore::Loaded ItemResultsStore::load() {
    guarded_ = false;
    guardedWhy_ = guardedNotAside_ = {};
    const StoredItems::Got got = items_.get(key_);
    FileProblem problem;
    problem.path = key_;
    if (!got.error.empty()) {
        problem.kind = FileProblem::Kind::Unreadable;
        problem.why = storedItemReason(got.error);
        guarded_ = true;
        guardedWhy_ = problem.why;
        return {false, kStartResults, problem};
    }
    if (!got.value) return {};
    if (std::optional<Results> r = parseResults(*got.value, &problem.why)) return {true, *r, {}};

    problem.kind = FileProblem::Kind::Unusable;
    const ItemAside aside = keepItemAside(items_, key_, *got.value);
    // Once the item is set aside it is not guarded, so the next write replaces it.
    if (!aside.backup.empty()) {
        problem.backup = aside.backup;
        return {false, kStartResults, problem};
    }
    guarded_ = true;
    guardedWhy_ = problem.why;
    guardedNotAside_ = problem.notAside = aside.why;
    return {false, kStartResults, problem};
}

FileProblem ItemResultsStore::write(const Results& results) {
    if (guarded_) return {FileProblem::Kind::NotSaved, key_, {}, guardedWhy_, guardedNotAside_};
    const std::string error = items_.set(key_, formatResults(results));
    if (error.empty()) return {};
    return {FileProblem::Kind::NotSaved, key_, {}, storedItemReason(error), {}};
}

} // namespace quib
