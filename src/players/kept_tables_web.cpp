// The browser's kept tables (offered_tables.h) and the chance maps in the
// module (kept_chances_web.cpp, made by CMake from data/tables).
#include "chance_map.h"
#include "expect.h"
#include "kept_tables.h"
#include "offered_tables.h"

#include <memory>
#include <vector>

namespace quib {

// The chance maps' texts, in kept_chances_web.cpp.
extern const std::string_view kKeptChancesText[4];

namespace {

// Same order as keptTableName's names: Y bordered 0, Y borderless 1, T bordered 2, T borderless 3.
int variantIndex(Setup setup, bool borderless) {
    return (setup == Setup::T ? 2 : 0) + (borderless ? 1 : 0);
}

// A variant's slot, empty until offerKeptTable fills it; header keeps the offered file's first
// kTableHeaderSize bytes so keptTableHeader can parse them later.
struct Offered {
    std::vector<std::uint8_t> header; // of the file offered
    std::unique_ptr<ValueTable> table;
    // Marks the parse as tried, so a text that fails to parse is not read again.
    bool chancesRead = false;
    std::unique_ptr<ChanceMap> chances;
};

Offered& offered(Setup setup, bool borderless) {
    static Offered tables[4];
    return tables[variantIndex(setup, borderless)];
}

} // namespace

std::string_view keptTableName(Setup setup, bool borderless) {
    static constexpr std::string_view names[4] = {"y_border", "y_borderless", "t_border",
                                                  "t_borderless"};
    return names[variantIndex(setup, borderless)];
}

bool offerKeptTable(Setup setup, bool borderless, std::span<const std::uint8_t> file,
                    std::span<const std::uint8_t> planes) {
    std::optional<TableFile> table = tableFromPlanes(file, planes);
    // A failed or wrong-sized result returns before the slot is touched, so a table offered
    // earlier stays in place.
    if (!table || table->weights.size() != ValueTable::kSize) return false;
    Offered& o = offered(setup, borderless);
    // A later successful offer replaces both the header and the table.
    o.header.assign(file.begin(), file.begin() + kTableHeaderSize);
    o.table = std::make_unique<ValueTable>(std::move(table->weights));
    return true;
}

bool offerKeptTable(std::string_view name, std::span<const std::uint8_t> file,
                    std::span<const std::uint8_t> planes) {
    // Tries the four variants in turn; a name that matches none falls through to false.
    for (Setup setup : {Setup::Y, Setup::T})
        for (bool borderless : {false, true})
            if (keptTableName(setup, borderless) == name)
                return offerKeptTable(setup, borderless, file, planes);
    return false;
}

// A name comes back exactly while keptTable is null for the variant.
std::optional<std::string_view> missingTable(Setup setup, bool borderless) {
    if (keptTable(setup, borderless)) return std::nullopt;
    return keptTableName(setup, borderless);
}

const ValueTable* keptTable(Setup setup, bool borderless) {
    return offered(setup, borderless).table.get();
}

std::optional<TableFile> keptTableHeader(Setup setup, bool borderless) {
    return unpackTableHeader(offered(setup, borderless).header);
}

std::span<const std::uint8_t> keptTableBytes(Setup setup, bool borderless) {
    // Only the header is held here, so these are the bytes returned.
    return offered(setup, borderless).header;
}

std::string_view keptChancesText(Setup setup, bool borderless) {
    return kKeptChancesText[variantIndex(setup, borderless)];
}

const ChanceMap* keptChances(Setup setup, bool borderless) {
    Offered& o = offered(setup, borderless);
    // The first call parses, and the flag then stops any further attempt.
    if (!o.chancesRead) {
        o.chancesRead = true;
        if (std::optional<ChanceFile> file = readChances(keptChancesText(setup, borderless)))
            o.chances = std::make_unique<ChanceMap>(std::move(file->map));
    }
    return o.chances.get();
}

} // namespace quib
