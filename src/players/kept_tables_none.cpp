// A build without kept tables (the browser's, for now): no variant has one, so the hint finds
// no move and quib-sim play --strategy expect says that the table cannot be read.
#include "kept_tables.h"

namespace quib {

const ValueTable* keptTable(Setup, bool) {
    return nullptr;
}

std::optional<TableFile> keptTableHeader(Setup, bool) {
    return std::nullopt;
}

const ChanceMap* keptChances(Setup, bool) {
    return nullptr;
}

std::string_view keptChancesText(Setup, bool) {
    return {};
}

} // namespace quib
