// The tables of `expect`, one for each variant of the game, and the hint's
// chance maps fitted to them (chance_map.h), as data/tables holds them: kept
// in the program as they are and read at their first use. `make tables`
// makes them again with quib-train.
#pragma once

#include "engine/board.h"
#include "table_file.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace quib {

class ChanceMap;
class ValueTable;

// The kept table of the variant; nothing if it cannot be read, which only a
// broken build causes. The first call for a variant reads it (a few
// milliseconds); the table then stays for the run. Safe from any thread.
const ValueTable* keptTable(Setup setup, bool borderless);

// The header of the variant's kept table (no weights): how many games it
// learned from, and the fingerprint of the rules it learned on.
std::optional<TableFile> keptTableHeader(Setup setup, bool borderless);

// The hint's chance map for the variant's kept table; as keptTable.
const ChanceMap* keptChances(Setup setup, bool borderless);

// The files as the program holds them: the table, and the chance map's text.
std::span<const std::uint8_t> keptTableBytes(Setup setup, bool borderless);
std::string_view keptChancesText(Setup setup, bool borderless);

} // namespace quib
