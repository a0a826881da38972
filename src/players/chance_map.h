// The hint's chance to win: how often `expect` wins the game after a move
// whose worth its table puts at a given value. The table values the play of
// its own learning, which looks no roll ahead; expect looks one roll ahead and
// wins more often than the table's worth says. So the hint maps the worth to
// the chance that expect wins after such a move, fitted on games it played
// (quib-train chances) and kept beside the table.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace quib {

// Straight lines between knots, increasing in worth and never decreasing in
// chance; below the first knot its chance, above the last one its chance.
class ChanceMap {
public:
    struct Knot {
        double worth = 0;
        double chance = 0; // 0 to 1
        bool operator==(const Knot&) const = default;
    };
    ChanceMap() = default;
    explicit ChanceMap(std::vector<Knot> knots) : knots_(std::move(knots)) {}

    // The chance for `worth`, 0 to 1; 0 without knots.
    double operator()(double worth) const;
    const std::vector<Knot>& knots() const { return knots_; }
    bool operator==(const ChanceMap&) const = default;

private:
    std::vector<Knot> knots_;
};

// A fitted map as it is kept: text, with what it was fitted on (quib-train
// writes it: tools/quib-train/chance_fit.h). Its first line that is not a
// comment is kChancesMagic.
inline constexpr std::string_view kChancesMagic = "QCM1";
struct ChanceFile {
    std::uint64_t table = 0; // a fingerprint of the kept table's file
    std::uint64_t play = 0;  // a fingerprint of expect's play with that table and of the fitting
    std::int64_t games = 0;  // the games it was fitted on
    ChanceMap map;
};
// Nothing when `text` holds no map of this form.
std::optional<ChanceFile> readChances(std::string_view text);

} // namespace quib
