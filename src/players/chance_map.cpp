/*
 * Turns a fitted worth-to-chance map from its text form into a ChanceMap and reads chances from it
 * by straight-line interpolation. readChances checks the whole text line by line and returns
 * nothing on any fault; operator() then looks up each worth among the knots.
 */
#include "chance_map.h"

#include <algorithm>
#include <charconv>
#include <type_traits>

namespace quib {

double ChanceMap::operator()(double worth) const {
    if (knots_.empty()) return 0;
    // The first knot whose worth is above `worth`. A worth equal to a knot's lands just after that
    // knot, so interpolating from it yields that knot's chance exactly.
    const auto above = std::upper_bound(knots_.begin(), knots_.end(), worth,
                                        [](double w, const Knot& k) { return w < k.worth; });
    double chance;
    if (above == knots_.begin()) {
        chance = above->chance;
    } else if (above == knots_.end()) {
        chance = knots_.back().chance;
    } else {
        const Knot& a = above[-1];
        const Knot& b = *above;
        // With knots (0, 0.2) and (10, 0.6), a worth of 5 gives 0.2 + 0.4 * 5 / 10 = 0.4.
        chance = a.chance + (b.chance - a.chance) * (worth - a.worth) / (b.worth - a.worth);
    }
    return std::clamp(chance, 0.0, 1.0);
}

std::optional<ChanceFile> readChances(std::string_view text) {
    ChanceFile file;
    std::vector<ChanceMap::Knot> knots;
    bool magic = false;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        // A last line without its newline rejects the whole text.
        if (eol == std::string_view::npos) return {}; // every line ends
        const std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol + 1);
        if (line.starts_with('#')) continue;
        if (!magic) {
            if (line != kChancesMagic) return {};
            magic = true;
            continue;
        }
        const char* p = line.data();
        const char* end = p + line.size();
        // Parses at p, moves p past what it read and reports success.
        auto value = [&](auto& v, int base = 10) {
            std::from_chars_result r;
            if constexpr (std::is_floating_point_v<std::remove_reference_t<decltype(v)>>)
                r = std::from_chars(p, end, v);
            else
                r = std::from_chars(p, end, v, base);
            p = r.ptr;
            return r.ec == std::errc{};
        };
        auto key = [&](std::string_view k) {
            // A key counts only when a space and at least one more character follow it; a repeated
            // key keeps its last value.
            if (!line.starts_with(k) || line.size() <= k.size() || line[k.size()] != ' ')
                return false;
            p += k.size() + 1;
            return true;
        };
        bool ok;
        if (key("table")) {
            ok = value(file.table, 16);
        } else if (key("play")) {
            ok = value(file.play, 16);
        } else if (key("games")) {
            ok = value(file.games);
        } else {
            ChanceMap::Knot k;
            // A knot line is "worth chance", the chance within 0 to 1, the worth strictly above
            // the previous knot's, the chance not below it.
            ok = value(k.worth) && p < end && *p++ == ' ' && value(k.chance) && k.chance >= 0 &&
                 k.chance <= 1 &&
                 (knots.empty() ||
                  (k.worth > knots.back().worth && k.chance >= knots.back().chance));
            knots.push_back(k);
        }
        // Anything left on the line after its value rejects the text.
        if (!ok || p != end) return {};
    }
    if (!magic || knots.empty()) return {};
    file.map = ChanceMap(std::move(knots));
    return file;
}

} // namespace quib
