// The kept form's compression: zlib's, at its best level.
#include "table_file.h"

#include <zlib.h>

namespace quib {

std::vector<std::uint8_t> packTable(const TableFile& table) {
    const std::vector<std::uint8_t> planes = tablePlanes(table);
    std::vector<std::uint8_t> out = tableHeader(table);
    // compressBound gives the most bytes compress2 can write for this input, so the space after
    // the header is sized to that and then cut back to the size compress2 reports; level 9 is
    // zlib's strongest compression.
    uLongf size = compressBound(static_cast<uLong>(planes.size()));
    out.resize(kTableHeaderSize + size);
    compress2(out.data() + kTableHeaderSize, &size, planes.data(),
              static_cast<uLong>(planes.size()), 9);
    out.resize(kTableHeaderSize + size);
    return out;
}

std::optional<TableFile> unpackTable(std::span<const std::uint8_t> bytes) {
    // The buffer is empty when bytes hold no header, and the header check below then returns
    // nothing.
    std::vector<std::uint8_t> planes(tablePlanesSize(bytes));
    if (!unpackTableHeader(bytes)) return {};
    uLongf size = static_cast<uLongf>(planes.size());
    if (uncompress(planes.data(), &size, bytes.data() + kTableHeaderSize,
                   static_cast<uLong>(bytes.size() - kTableHeaderSize)) != Z_OK ||
        size != planes.size())
        return {};
    return tableFromPlanes(bytes, planes);
}

} // namespace quib
