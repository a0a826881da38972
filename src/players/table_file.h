// The form in which a learned table is kept: each weight in half precision,
// the high bytes of all weights before their low bytes (weights near each
// other in size then share long runs of equal bytes), compressed with zlib.
// Eight million games' table of 590,490 weights (half of them never used:
// see ValueTable) keeps in about 220 KB.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quib {

// The nearest half-precision number (ties to even) and back. Beyond the half
// range a weight becomes infinite; no table comes near it.
std::uint16_t toHalf(float value);
float fromHalf(std::uint16_t half);

// A kept table: a header ("QKT1", the number of weights, the fingerprint of
// the rules it learned from, and the number of games), then the weights.
struct TableFile {
    std::uint64_t fingerprint = 0;
    std::int64_t games = 0;
    std::vector<float> weights; // as kept: each one rounded to half precision
};

// The header's size: the compressed weights follow it, as one zlib stream.
inline constexpr std::size_t kTableHeaderSize = 4 + 4 + 8 + 8;

// The kept form and back (table_zlib.cpp). Nothing when `bytes` holds no table
// of this form.
std::vector<std::uint8_t> packTable(const TableFile& table);
std::optional<TableFile> unpackTable(std::span<const std::uint8_t> bytes);

// The parts without the compression, for a reader that inflates the weights
// itself (the browser does, with its own zlib):
// the header alone, without the weights;
std::optional<TableFile> unpackTableHeader(std::span<const std::uint8_t> bytes);
// the header's bytes, and the weights' planes as they are before compression;
std::vector<std::uint8_t> tableHeader(const TableFile& table);
std::vector<std::uint8_t> tablePlanes(const TableFile& table);
// how many bytes the planes of the table in `bytes` inflate to (0 for no table);
std::size_t tablePlanesSize(std::span<const std::uint8_t> bytes);
// the table of the header in `bytes` with the inflated `planes`; nothing when
// there is no header or the planes are not of its size.
std::optional<TableFile> tableFromPlanes(std::span<const std::uint8_t> bytes,
                                         std::span<const std::uint8_t> planes);

} // namespace quib
