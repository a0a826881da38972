/*
 * Converts a table's float weights to half precision and back, and writes and reads the fixed
 * 24-byte header and the byte planes that packTable compresses. Writing runs tableHeader, then
 * tablePlanes. Reading runs unpackTableHeader for the fingerprint and games count, then
 * tablePlanesSize for the length the inflated planes must have, then tableFromPlanes once they are
 * inflated. Every multi-byte field is little-endian, at offsets 0 (magic), 4 (weight count), 8
 * (fingerprint) and 16 (games).
 */
#include "table_file.h"

#include <cmath>
#include <cstring>

namespace quib {

namespace {

constexpr char kMagic[4] = {'Q', 'K', 'T', '1'};

// Appends the low `bytes` bytes of value, least significant first: put(out, 0x0102, 2) appends
// 0x02 then 0x01.
void put(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// std::bit_cast, which the browser's standard library lacks.
template <typename To, typename From> To bitsAs(From from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// The inverse of put: reads `bytes` little-endian bytes from in, which must hold that many.
std::uint64_t get(const std::uint8_t* in, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return value;
}

} // namespace

std::uint16_t toHalf(float value) {
    const auto bits = bitsAs<std::uint32_t>(value);
    // The sign moves from bit 31 of the float to bit 15 of the half.
    const auto sign = static_cast<std::uint16_t>((bits >> 16) & 0x8000);
    const std::uint32_t magnitude = bits & 0x7fffffff;
    if (magnitude > 0x7f800000) return sign | 0x7e00;  // not a number
    if (magnitude >= 0x47800000) return sign | 0x7c00; // 65536 and more: infinite
    if (magnitude < 0x38800000) {                      // below 2^-14: a subnormal half
        // Whole multiples of 2^-24; the default rounding is to the nearest, ties to even.
        const float units = bitsAs<float>(magnitude) * 16777216.0f;
        return sign | static_cast<std::uint16_t>(std::nearbyint(units));
    }
    // Rebiases the exponent from 127 to 15 and keeps the mantissa's top 10 bits: 1.0f is
    // 0x3f800000, its exponent 127 becomes 15, and the half is 0x3c00.
    const std::uint32_t exponent = (magnitude >> 23) - 127 + 15;
    const std::uint32_t mantissa = magnitude & 0x7fffff;
    std::uint32_t half = (exponent << 10) | (mantissa >> 13);
    // The 13 dropped bits decide the rounding: more than half a unit (0x1000) rounds up, and
    // exactly half rounds up only when that makes the last kept bit even.
    const std::uint32_t rest = mantissa & 0x1fff;
    // A carry out of the mantissa steps up the exponent, as it should.
    if (rest > 0x1000 || (rest == 0x1000 && (half & 1))) ++half;
    return sign | static_cast<std::uint16_t>(half);
}

float fromHalf(std::uint16_t half) {
    const std::uint32_t sign = static_cast<std::uint32_t>(half & 0x8000) << 16;
    const std::uint32_t exponent = (half >> 10) & 0x1f;
    const std::uint32_t mantissa = half & 0x3ff;
    // Exponent 0 is zero or a subnormal, worth mantissa × 2^-24; the sign is applied separately,
    // so 0x8000 gives -0.0.
    if (exponent == 0) {
        const float magnitude = std::ldexp(static_cast<float>(mantissa), -24);
        return sign ? -magnitude : magnitude;
    }
    // Exponent 31 is infinity, or not-a-number when the mantissa is nonzero, widened to the
    // float's all-ones exponent.
    if (exponent == 31) return bitsAs<float>(sign | 0x7f800000 | (mantissa << 13));
    return bitsAs<float>(sign | ((exponent - 15 + 127) << 23) | (mantissa << 13));
}

std::vector<std::uint8_t> tableHeader(const TableFile& table) {
    std::vector<std::uint8_t> out;
    for (char c : kMagic) out.push_back(static_cast<std::uint8_t>(c));
    // The weight count takes 4 bytes; tablePlanesSize doubles it to get the planes' length.
    put(out, table.weights.size(), 4);
    put(out, table.fingerprint, 8);
    put(out, static_cast<std::uint64_t>(table.games), 8);
    return out;
}

std::vector<std::uint8_t> tablePlanes(const TableFile& table) {
    const std::size_t n = table.weights.size();
    std::vector<std::uint8_t> planes(2 * n);
    // Each half splits into its high byte at i and its low byte at n + i: halves 0x3c00 and 0x4000
    // give planes 3c 40 00 00.
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint16_t h = toHalf(table.weights[i]);
        planes[i] = static_cast<std::uint8_t>(h >> 8);
        planes[n + i] = static_cast<std::uint8_t>(h & 0xff);
    }
    return planes;
}

std::optional<TableFile> unpackTableHeader(std::span<const std::uint8_t> bytes) {
    // Needs the whole 24-byte header and the magic; the weight count is not read here, so the
    // table comes back with no weights.
    if (bytes.size() < kTableHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0) return {};
    TableFile table;
    table.fingerprint = get(bytes.data() + 8, 8);
    table.games = static_cast<std::int64_t>(get(bytes.data() + 16, 8));
    return table;
}

std::size_t tablePlanesSize(std::span<const std::uint8_t> bytes) {
    if (!unpackTableHeader(bytes)) return 0;
    return 2 * static_cast<std::size_t>(get(bytes.data() + 4, 4));
}

std::optional<TableFile> tableFromPlanes(std::span<const std::uint8_t> bytes,
                                         std::span<const std::uint8_t> planes) {
    std::optional<TableFile> header = unpackTableHeader(bytes);
    // The planes must be exactly twice the header's weight count, so an inflate that is short or
    // too long is rejected.
    if (!header || planes.size() != tablePlanesSize(bytes)) return {};
    TableFile& table = *header;
    const std::size_t n = planes.size() / 2;
    table.weights.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        table.weights[i] = fromHalf(static_cast<std::uint16_t>(planes[i] << 8 | planes[n + i]));
    return header;
}

} // namespace quib
