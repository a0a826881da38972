#include "expect.h"

#include "engine/advance.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace quib {

// Each feature's key and that of its mirror image (the feature of the other
// side's column in the mirrored position): the smaller of the two stands for
// both.
ValueTable::Keys ValueTable::keys(const Position& p) {
    Position m = p;
    m.quib.column = kColumns + 1 - p.quib.column;
    for (int c = 1; c <= kColumns; ++c) m.chipRows(c) = p.chipRows(kColumns + 1 - c);
    const Keys a = oneSideKeys(p), b = oneSideKeys(m);
    Keys k;
    for (std::size_t i = 0; i < 9; ++i) {
        k[i] = std::min(a[i], b[8 - i]);
        k[9 + i] = std::min(a[9 + i], b[17 - i]);
    }
    return k;
}

ValueTable::Keys ValueTable::oneSideKeys(const Position& p) {
    auto row = [&](int c) {
        if (c >= 1 && c <= kColumns) return p.chipRows(c);
        if (!p.borderless) return 0; // the wall
        return p.chipRows(c < 1 ? c + kColumns : c - kColumns);
    };
    // The lowest chip (nearest the base row), and the lowest of the others for that one.
    int m1 = 0, m2 = 0, m1c = 0;
    for (int c = 1; c <= kColumns; ++c) {
        const int r = p.chipRows(c);
        if (r > m1)
            m2 = m1, m1 = r, m1c = c;
        else if (r > m2)
            m2 = r;
    }
    const auto q = static_cast<std::uint32_t>((p.quib.column - 1) * 9 + (p.quib.row - 1));
    Keys k;
    for (int c = 1; c <= 9; ++c) {
        const auto i = static_cast<std::size_t>(c - 1);
        const auto window = static_cast<std::uint32_t>((row(c - 1) * 9 + row(c)) * 9 + row(c + 1));
        k[i] = static_cast<std::uint32_t>(c - 1) * 81 * 729 + q * 729 + window;
        const auto others = static_cast<std::uint32_t>(c == m1c ? m2 : m1);
        k[9 + i] = kWindows + static_cast<std::uint32_t>(c - 1) * 81 * 81 + q * 81 +
                   static_cast<std::uint32_t>(row(c)) * 9 + others;
    }
    return k;
}

namespace {

// The best move of a position after a roll by the table alone: a win is worth
// 1. Returns the worth; `after` receives the position the move leaves.
float bestAfter(const ValueTable& v, const Position& s, Position& after, bool& won) {
    std::array<Move, 9> moves;
    const int n = legalMoves(s, moves);
    float best = -std::numeric_limits<float>::infinity();
    won = false;
    NoSteps steps;
    for (int i = 0; i < n; ++i) {
        Position q = s;
        if (makeMove(q, moves[static_cast<std::size_t>(i)], steps)) {
            after = q;
            won = true;
            return 1;
        }
        const float x = v(q);
        if (x > best) best = x, after = q;
    }
    return best;
}

// Temporal-difference learning on the positions after each move: each one's
// worth moves towards the worth of the next one the player reaches, or to 1
// for a win and 0 for a loss. The table starts hopeful (every position worth
// 1), so the player tries its moves until their losses teach it otherwise; the
// step shrinks as `learning` says (from 0.1 to 0.003 over the games for the
// kept tables). With a lambda, each error also moves the positions before.
void train(ValueTable& v, const PlaybookSetup& setup, const Learning& learning) {
    const float stepFrom = learning.stepFrom, stepTo = learning.stepTo;
    Rng rng(kTrainSeed);
    RollSampler sample(setup.rolls);
    // The steps of a roll matter not here, only whether it loses.
    auto loses = [](Position& p, const Roll& roll) {
        NoSteps steps;
        return advanceChips(p, roll, steps);
    };
    // The positions before, for lambda: as far back as lambda^k is worth it.
    std::vector<Position> earlier;
    std::size_t reach = 0;
    for (float f = learning.lambda; f > 1e-3f && reach < 64; f *= learning.lambda) ++reach;
    const std::int64_t games = setup.trainGames;
    for (std::int64_t g = 0; g < games; ++g) {
        if (setup.progress && g % 65536 == 0) setup.progress(g);
        const float step =
            stepFrom + (stepTo - stepFrom) * static_cast<float>(g) / static_cast<float>(games);
        Position s = setup.start;
        if (loses(s, sample(rng))) continue;
        Position a;
        bool won;
        bestAfter(v, s, a, won);
        earlier.clear();
        while (!won) {
            Position next = a;
            const bool lost = loses(next, sample(rng));
            Position b;
            const float target = lost ? 0.0f : bestAfter(v, next, b, won);
            const float error = target - v(a);
            v.learn(a, step * error);
            if (reach) {
                float f = step * error;
                for (std::size_t i = earlier.size(); i-- > 0;) {
                    f *= learning.lambda;
                    v.learn(earlier[i], f);
                }
                if (earlier.size() == reach) earlier.erase(earlier.begin());
                earlier.push_back(a);
            }
            if (lost) break;
            a = b;
        }
    }
    if (setup.progress) setup.progress(games);
}

// A position after a roll as one number, for the table of the positions a
// roll can leave.
std::uint64_t pack(const Position& s) {
    std::uint64_t k =
        static_cast<std::uint64_t>(s.quib.column) | static_cast<std::uint64_t>(s.quib.row) << 4;
    for (int c = 1; c <= kColumns; ++c)
        k |= static_cast<std::uint64_t>(s.chipRows(c)) << (4 + 4 * c);
    return k; // never 0: the Quib's column is at least 1
}
Position unpack(std::uint64_t k, bool borderless) {
    Position s;
    s.borderless = borderless;
    s.quib.column = static_cast<int>(k & 15);
    s.quib.row = static_cast<int>(k >> 4 & 15);
    for (int c = 1; c <= kColumns; ++c) s.chipRows(c) = static_cast<int>(k >> (4 + 4 * c) & 15);
    return s;
}

} // namespace

ValueTable learnTable(const PlaybookSetup& setup, const Learning& learning) {
    ValueTable table(1.0f); // hopeful: see train
    train(table, setup, learning);
    return table;
}

std::uint64_t learningFingerprint(PlaybookSetup setup) {
    setup.trainGames = 20'000;
    setup.progress = {};
    std::uint64_t h = 0xcbf29ce484222325ULL; // FNV-1a over the bits of the weights
    const ValueTable table = learnTable(setup);
    for (float w : table.weights()) {
        std::uint32_t bits; // the float's bits (memcpy: the browser's library has no bit_cast)
        std::memcpy(&bits, &w, sizeof bits);
        for (int i = 0; i < 4; ++i) h = (h ^ ((bits >> (8 * i)) & 0xff)) * 0x100000001b3ULL;
    }
    return h;
}

std::string_view variantName(Setup setup, bool borderless) {
    if (setup == Setup::Y) return borderless ? "y_borderless" : "y_border";
    return borderless ? "t_borderless" : "t_border";
}

double bestWorth(const ValueTable& table, const Position& s) {
    Position after;
    bool won;
    return bestAfter(table, s, after, won);
}

ExpectPlayer::Choice ExpectPlayer::decide(const Position& p, std::span<const Move> moves) {
    Choice best{0, -std::numeric_limits<double>::infinity(), false};
    for (std::size_t i = 0; i < moves.size(); ++i) {
        Position q = p;
        if (makeMove(q, moves[i], steps_)) return {i, 1.0, true};
        const double w = expected(q);
        if (w > best.worth) best = {i, w};
    }
    return best;
}

// The worth of `q` over the next roll: each position the roll can leave
// (many rolls leave the same one) is weighed once with its best reply.
double ExpectPlayer::expected(const Position& q) {
    for (std::size_t i : used_) slots_[i].key = 0;
    used_.clear();
    for (const RollChance& rc : rolls_) {
        Position s = q;
        if (advanceChips(s, rc.roll, steps_)) continue; // worth 0
        const std::uint64_t key = pack(s);
        std::size_t i = static_cast<std::size_t>(mix64(key)) & (kSlots - 1);
        while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & (kSlots - 1);
        if (slots_[i].key == 0) {
            slots_[i] = {key, 0};
            used_.push_back(i);
        }
        slots_[i].weight += rc.weight;
    }
    double sum = 0;
    for (std::size_t i : used_) {
        const Position s = unpack(slots_[i].key, q.borderless);
        Position after;
        bool won;
        sum += slots_[i].weight * static_cast<double>(bestAfter(v_, s, after, won));
    }
    return sum / kRollWays;
}

} // namespace quib
