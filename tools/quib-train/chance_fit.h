// Fitting the hint's chance map (players/chance_map.h) to games that expect
// played, and measuring how well a map holds on games it was not fitted on:
// what quib-train chances and quib-train check do. The game only reads the
// maps this makes.
#pragma once

#include "players/chance_map.h"
#include "players/expect.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace quib {

// One decision of expect in a game it played.
struct Decision {
    double worth = 0;         // the worth of the move it chose (ExpectPlayer::Choice)
    std::int32_t game = 0;    // the game's index
    bool winningMove = false; // that move won the game
    bool gameWon = false;     // the game was won
    // The game's outcome, 1 or 0, less the surprise of every roll that
    // followed: the table's worth of the best move after the roll (bestWorth,
    // 0 for a roll that lost) less its mean over all rolls, the worth of the
    // move before it. Each surprise averages 0 over the rolls, so this is as
    // good a measure of the chance to win from here as the outcome; but most of
    // the luck of the rolls cancels out of it, so that a few games measure what
    // would take many times as many outcomes.
    double outcome = 0;
};

// Plays games [first, first + count) of expect with `table` from
// `setup.start`, game i rolling from a generator seeded from `seed` and i:
// every decision, game by game in order. On `threads` threads; the decisions
// are the same on any number.
std::vector<Decision> expectDecisions(const ValueTable& table, const PlaybookSetup& setup,
                                      std::uint64_t seed, std::int64_t first, std::int64_t count,
                                      int threads);

// The games a map is fitted on: games 0 to kChanceGames - 1 of kFitSeed. A
// check of the map plays games of kCheckSeed, which the fitting never saw.
inline constexpr std::uint64_t kFitSeed = 0xf17c4a9ce5ULL;
inline constexpr std::uint64_t kCheckSeed = 0xc4ec6c4a9ce5ULL;
inline constexpr std::int64_t kChanceGames = 40'000;

// Whether the dice of games [first, first + count) of `seed` (game i rolls from
// mix64(mix64(seed) ^ i), as the chance maps' games do) draw no number that the
// learning (one stream from kTrainSeed) or the chance maps' games drew: the games a
// measure of the player may play.
bool unseenByLearningAndMaps(std::uint64_t seed, std::int64_t first, std::int64_t count);

// The map that comes nearest, in least squares, to the outcomes (see
// Decision) of the decisions whose moves do not win: knots about `spacing`
// apart in worth, from the lowest 0.2 % of the worths to the highest, each
// with decisions between it and the one before; neighbouring knots whose
// chances would fall as the worth rises are pooled to one chance.
inline constexpr double kChanceSpacing = 0.05;
ChanceMap fitChanceMap(std::span<const Decision> decisions, double spacing = kChanceSpacing);

// How the chance shown for each decision compares with the chance to win
// after it: the decisions grouped by the chance shown, in bins of
// kCalibrationBin (the winning moves, shown as 100 %, in a bin of their own,
// the last).
inline constexpr double kCalibrationBin = 0.05;
struct CalibrationBin {
    std::int64_t decisions = 0, games = 0;
    double shown = 0;   // the mean chance shown
    double won = 0;     // the share of the decisions whose game was won
    double outcome = 0; // the mean Decision::outcome
    // shown - outcome and shown - won, each with its standard error (the
    // games taken as the independent draws, not the decisions)
    double error = 0, spread = 0, wonError = 0, wonSpread = 0;
};
struct Calibration {
    std::vector<CalibrationBin> bins;
    double weightedError = 0; // the bins' |error| weighed by their decisions
    double worstError = 0;    // the largest |error| of a bin of kCountedBin decisions or more
    bool inRange = true;      // every chance shown within 0 to 1, a winning move's exactly 1
};
// A map holds if, on games it was not fitted on, no bin of kCountedBin
// decisions or more strays further than kMostError.
inline constexpr std::int64_t kCountedBin = 2000;
inline constexpr double kMostError = 0.007;
Calibration calibrate(std::span<const Decision> decisions,
                      const std::function<double(double worth)>& shown);

// A fitted map as it is kept (readChances reads it back).
std::string writeChances(const ChanceFile& file);

// FNV-1a over bytes.
std::uint64_t bytesFingerprint(std::span<const std::uint8_t> bytes);

// The fingerprint of expect's play with `table` and of the fitting: a hash of
// the decisions of the first 100 games of kFitSeed and of the map fitted from
// them, which a change of the rules, of the player or of the fitting changes.
std::uint64_t playFingerprint(const ValueTable& table, const PlaybookSetup& setup);

} // namespace quib
