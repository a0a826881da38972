// Local storage as a map, for the tests of what the page keeps there: it can refuse every
// read, and writes to some names ("*": to all).
#pragma once

#include "records/stored_items.h"

#include <map>
#include <set>
#include <string>

namespace quib::test {

class MemoryItems : public StoredItems {
public:
    std::map<std::string, std::string> kept;
    std::string readError;         // every read fails with it
    std::set<std::string> refused; // writes to these names fail
    std::string writeError = "QuotaExceededError";

    Got get(const std::string& key) override {
        if (!readError.empty()) return {std::nullopt, readError};
        const auto it = kept.find(key);
        if (it == kept.end()) return {};
        return {it->second, {}};
    }
    std::string set(const std::string& key, const std::string& text) override {
        if (refused.count(key) || refused.count("*")) return writeError;
        kept[key] = text;
        return {};
    }
};

} // namespace quib::test
