// The browser's kept tables. The page does not carry the four tables in its
// module: it fetches a variant's file from the site when the game first needs
// it, inflates the weights with the browser's own zlib and offers them here.
// Until then keptTable() has nothing for the variant, and the hint finds no
// move. The chance maps are small and in the module.
#pragma once

#include "engine/board.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quib {

// The name of the variant's files in data/tables and on the site, without
// the ending: "y_border", "y_borderless", "t_border", "t_borderless".
std::string_view keptTableName(Setup setup, bool borderless);

// Takes the variant's table: `file` begins with the kept file's header, and
// `planes` are its weights as they inflate. False, and nothing changes, when
// they are not a table of the game's size.
bool offerKeptTable(Setup setup, bool borderless, std::span<const std::uint8_t> file,
                    std::span<const std::uint8_t> planes);
// The same by the variant's name; false for a name of none.
bool offerKeptTable(std::string_view name, std::span<const std::uint8_t> file,
                    std::span<const std::uint8_t> planes);

// The name of the variant's table while it has not been offered; nothing once it is here.
std::optional<std::string_view> missingTable(Setup setup, bool borderless);

} // namespace quib
