// The tables of `expect`, one for each variant of the game, as data/tables
// holds them in their compact form (see table_file.h): kept in the program as
// they are and read at their first use. `make tables` makes them again with
// quib-train.
#pragma once

#include "engine/board.h"
#include "table_file.h"

#include <cstdint>
#include <span>

namespace quib {

class ValueTable;

// The kept table of the variant; nothing if it cannot be read, which only a
// broken build causes. The first call for a variant reads it (a few
// milliseconds); the table then stays for the run. Safe from any thread.
const ValueTable* keptTable(Setup setup, bool borderless);

// The header of the variant's kept table (no weights): how many games it
// learned from, and the fingerprint of the rules it learned on.
std::optional<TableFile> keptTableHeader(Setup setup, bool borderless);

// The table's file as the program holds it.
std::span<const std::uint8_t> keptTableBytes(Setup setup, bool borderless);

} // namespace quib
