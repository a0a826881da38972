/*
 * Holds each of the four variants' kept table and chance map as the byte and text ranges that
 * kept_tables_data.cpp links in, and parses each on its first request. A function-local static
 * array of Kept, indexed by setup and border, owns the parsed objects. A separate std::call_once
 * guards each parse, so concurrent first calls parse once and later calls return the stored
 * pointer. A failed parse leaves the pointer null for the rest of the run, since its flag is
 * spent.
 */
#include "kept_tables.h"

#include "chance_map.h"
#include "expect.h"

#include <memory>
#include <mutex>

// The four variants' files as data/tables holds them, in kept_tables_data.cpp.
extern "C" {
// Each range runs from its start symbol to its _end symbol, one past the last byte; only the two
// addresses are used, to give the lengths.
extern const unsigned char quib_kept_y_border[], quib_kept_y_border_end[];
extern const unsigned char quib_kept_y_borderless[], quib_kept_y_borderless_end[];
extern const unsigned char quib_kept_t_border[], quib_kept_t_border_end[];
extern const unsigned char quib_kept_t_borderless[], quib_kept_t_borderless_end[];
extern const char quib_chances_y_border[], quib_chances_y_border_end[];
extern const char quib_chances_y_borderless[], quib_chances_y_borderless_end[];
extern const char quib_chances_t_border[], quib_chances_t_border_end[];
extern const char quib_chances_t_borderless[], quib_chances_t_borderless_end[];
}

namespace quib {

namespace {

struct Kept {
    Kept(const unsigned char* begin, const unsigned char* end, const char* chancesBegin,
         const char* chancesEnd)
        : bytes(begin, static_cast<std::size_t>(end - begin)),
          text(chancesBegin, static_cast<std::size_t>(chancesEnd - chancesBegin)) {}

    // Views into the linked-in data; the parsed objects are built from them.
    std::span<const std::uint8_t> bytes; // the table
    std::string_view text;               // the chance map
    // One flag per parse, so reading the chance map neither waits on nor starts the table's read.
    std::once_flag read, readChances;
    std::unique_ptr<ValueTable> table;
    std::unique_ptr<ChanceMap> chances;
};

Kept& kept(Setup setup, bool borderless) {
    // The order must match the index below: Y bordered, Y borderless, T bordered, T borderless.
    static Kept tables[4] = {
        {quib_kept_y_border, quib_kept_y_border_end, quib_chances_y_border,
         quib_chances_y_border_end},
        {quib_kept_y_borderless, quib_kept_y_borderless_end, quib_chances_y_borderless,
         quib_chances_y_borderless_end},
        {quib_kept_t_border, quib_kept_t_border_end, quib_chances_t_border,
         quib_chances_t_border_end},
        {quib_kept_t_borderless, quib_kept_t_borderless_end, quib_chances_t_borderless,
         quib_chances_t_borderless_end},
    };
    // For example, T borderless gives 2 + 1 = 3.
    return tables[(setup == Setup::T ? 2 : 0) + (borderless ? 1 : 0)];
}

} // namespace

const ValueTable* keptTable(Setup setup, bool borderless) {
    Kept& k = kept(setup, borderless);
    std::call_once(k.read, [&k] {
        std::optional<TableFile> file = unpackTable(k.bytes);
        // A file whose weight count is not kSize is rejected, since the table's keys index up to
        // kSize.
        if (file && file->weights.size() == ValueTable::kSize)
            k.table = std::make_unique<ValueTable>(std::move(file->weights));
    });
    return k.table.get();
}

std::optional<TableFile> keptTableHeader(Setup setup, bool borderless) {
    // The header is parsed again from the bytes on every call; nothing is stored.
    return unpackTableHeader(kept(setup, borderless).bytes);
}

const ChanceMap* keptChances(Setup setup, bool borderless) {
    Kept& k = kept(setup, borderless);
    std::call_once(k.readChances, [&k] {
        if (std::optional<ChanceFile> file = readChances(k.text))
            k.chances = std::make_unique<ChanceMap>(std::move(file->map));
    });
    return k.chances.get();
}

// The raw file bytes, for callers that need the file itself rather than the table.
std::span<const std::uint8_t> keptTableBytes(Setup setup, bool borderless) {
    return kept(setup, borderless).bytes;
}

std::string_view keptChancesText(Setup setup, bool borderless) {
    return kept(setup, borderless).text;
}

} // namespace quib
