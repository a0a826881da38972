// The form in which a learned table is kept: each weight in half precision,
// the high bytes of all weights before their low bytes (weights near each
// other in size then share long runs of equal bytes), compressed with zlib.
// Two million games' table of 590,490 weights keeps in about 420 KB.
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

std::vector<std::uint8_t> packTable(const TableFile& table);
// Nothing when `bytes` holds no table of this form.
std::optional<TableFile> unpackTable(std::span<const std::uint8_t> bytes);
// The header alone, without the weights.
std::optional<TableFile> unpackTableHeader(std::span<const std::uint8_t> bytes);

} // namespace quib
