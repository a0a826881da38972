// The tables of `expect` learned when the program was built, one for each
// variant of the game, kept in the program in their compact form (see
// table_file.h) and read at their first use.
#pragma once

#include "engine/board.h"
#include "table_file.h"

namespace quib {

class ValueTable;

// The kept table of the variant; nothing if it cannot be read, which only a
// broken build causes. The first call for a variant reads it (a few
// milliseconds); the table then stays for the run. Safe from any thread.
const ValueTable* keptTable(Setup setup, bool borderless);

// The header of the variant's kept table (no weights): how many games it
// learned from, and the fingerprint of the rules it learned on.
std::optional<TableFile> keptTableHeader(Setup setup, bool borderless);

} // namespace quib
