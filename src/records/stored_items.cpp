#include "records/stored_items.h"

#include "records/results_text.h"

namespace quib {

namespace {

FileReason storeReason(const std::string& error) {
    return {FileReason::Cause::Browser, 0, 0, error};
}

} // namespace

ResultsStore::Loaded ItemResultsStore::load() {
    guarded_ = false;
    guardedWhy_ = guardedNotAside_ = {};
    const StoredItems::Got got = items_.get(key_);
    FileProblem problem;
    problem.path = key_;
    if (!got.error.empty()) {
        problem.kind = FileProblem::Kind::Unreadable;
        problem.why = storeReason(got.error);
        guarded_ = true;
        guardedWhy_ = problem.why;
        return {false, kStartResults, problem};
    }
    if (!got.value) return {};
    if (std::optional<Results> r = parseResults(*got.value, &problem.why)) return {true, *r, {}};

    problem.kind = FileProblem::Kind::Unusable;
    FileReason notAside{FileReason::Cause::BackupsTaken, 0, 0, {}};
    for (int n = 0; n < kMaxBackups; ++n) {
        const std::string name = key_ + ".bak" + (n ? std::to_string(n) : std::string());
        const StoredItems::Got there = items_.get(name);
        if (there.value) continue;
        const std::string error = there.error.empty() ? items_.set(name, *got.value) : there.error;
        if (error.empty()) {
            problem.backup = name;
            return {false, kStartResults, problem};
        }
        notAside = storeReason(error);
        break;
    }
    guarded_ = true;
    guardedWhy_ = problem.why;
    guardedNotAside_ = problem.notAside = notAside;
    return {false, kStartResults, problem};
}

FileProblem ItemResultsStore::write(const Results& results) {
    if (guarded_) return {FileProblem::Kind::NotSaved, key_, {}, guardedWhy_, guardedNotAside_};
    const std::string error = items_.set(key_, formatResults(results));
    if (error.empty()) return {};
    return {FileProblem::Kind::NotSaved, key_, {}, storeReason(error), {}};
}

} // namespace quib
