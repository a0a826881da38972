#include "kept_tables.h"

#include "expect.h"

#include <memory>
#include <mutex>

// The four tables as data/tables holds them, in kept_tables_data.cpp.
extern "C" {
extern const unsigned char quib_kept_y_border[], quib_kept_y_border_end[];
extern const unsigned char quib_kept_y_borderless[], quib_kept_y_borderless_end[];
extern const unsigned char quib_kept_t_border[], quib_kept_t_border_end[];
extern const unsigned char quib_kept_t_borderless[], quib_kept_t_borderless_end[];
}

namespace quib {

namespace {

struct Kept {
    const unsigned char* begin;
    const unsigned char* end;
    std::once_flag read;
    std::unique_ptr<ValueTable> table;

    std::span<const std::uint8_t> bytes() const {
        return {begin, static_cast<std::size_t>(end - begin)};
    }
};

Kept& kept(Setup setup, bool borderless) {
    static Kept tables[4] = {
        {quib_kept_y_border, quib_kept_y_border_end, {}, {}},
        {quib_kept_y_borderless, quib_kept_y_borderless_end, {}, {}},
        {quib_kept_t_border, quib_kept_t_border_end, {}, {}},
        {quib_kept_t_borderless, quib_kept_t_borderless_end, {}, {}},
    };
    return tables[(setup == Setup::T ? 2 : 0) + (borderless ? 1 : 0)];
}

} // namespace

const ValueTable* keptTable(Setup setup, bool borderless) {
    Kept& k = kept(setup, borderless);
    std::call_once(k.read, [&k] {
        std::optional<TableFile> file = unpackTable(k.bytes());
        if (file && file->weights.size() == ValueTable::kSize)
            k.table = std::make_unique<ValueTable>(std::move(file->weights));
    });
    return k.table.get();
}

std::optional<TableFile> keptTableHeader(Setup setup, bool borderless) {
    return unpackTableHeader(kept(setup, borderless).bytes());
}

std::span<const std::uint8_t> keptTableBytes(Setup setup, bool borderless) {
    return kept(setup, borderless).bytes();
}

} // namespace quib
