// Memory benchmark: the real main window, offscreen, plays one long game and prints the
// resident memory (VmRSS of /proc/self/status) after given numbers of rolls.
//
// The dice are queued so that the game never ends: every roll moves only the chips of columns 4
// and 6, and the player chooses its press so that no roll to come must lose or win. Which
// positions allow that is worked out beforehand with the engine's own position functions, and
// after each roll and press the window's game is checked against them, so the benchmark always
// measures a single game.
#include "engine/advance.h"
#include "engine/dice.h"
#include "engine/moves.h"
#include "ui/main_window.h"
#include "ui/surface.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

using namespace quib;

namespace {

long residentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// Queues the draws that make the next roll `wanted`, in its order.
bool queueRoll(MainWindow& w, const std::array<int, 3>& wanted) {
    for (int d1 = 1; d1 <= 3; ++d1)
        for (int d2 = 1; d2 <= 3; ++d2) {
            const int d3 = 6 - d1 - d2;
            if (d1 == d2) continue;
            const int d[3] = {d1, d2, d3};
            int face[3] = {0, 0, 0};
            for (int k = 0; k < 3; ++k)
                for (int f = 1; f <= 6; ++f)
                    if (kDiceFaces(d[k], f) == wanted[std::size_t(k)]) face[k] = f;
            if (!face[0] || !face[1] || !face[2]) continue;
            w.random().push((d1 - 1) / 3.0 + 0.1);
            w.random().push((d2 - 1) / 3.0 + 0.1);
            for (int k = 0; k < 3; ++k) w.random().push((face[k] - 1) / 6.0 + 0.01);
            return true;
        }
    return false;
}

// One turn: a roll, then the press that answers it, and where they leave the game.
struct Turn {
    std::array<int, 3> wanted;
    Move move;
    Position after;
};

std::uint64_t key(const Position& p) {
    std::uint64_t k = std::uint64_t(p.quib.column) << 4 | std::uint64_t(p.quib.row);
    for (int i = 1; i <= 9; ++i) k = k << 4 | std::uint64_t(p.chipRows(i));
    return k;
}

// Every turn from `p` with one of `rolls` after which the game goes on.
std::vector<Turn> turnsFrom(const Position& p, const std::vector<std::array<int, 3>>& rolls) {
    std::vector<Turn> found;
    NoSteps steps;
    for (const auto& wanted : rolls) {
        Position rolled = p;
        Roll roll;
        for (int k = 1; k <= 3; ++k) roll(k) = wanted[std::size_t(k - 1)];
        if (advanceChips(rolled, roll, steps)) continue;
        std::array<Move, 9> moves;
        const int n = legalMoves(rolled, moves);
        for (int i = 0; i < n; ++i) {
            Position moved = rolled;
            if (!makeMove(moved, moves[std::size_t(i)], steps))
                found.push_back({wanted, moves[std::size_t(i)], moved});
        }
    }
    return found;
}

// The positions, met before a roll, from which the game can go on for ever with `rolls`.
std::unordered_set<std::uint64_t> endlessPositions(const Position& start,
                                                   const std::vector<std::array<int, 3>>& rolls) {
    std::vector<Position> all{start};
    std::unordered_set<std::uint64_t> alive{key(start)};
    for (std::size_t i = 0; i < all.size(); ++i)
        for (const Turn& t : turnsFrom(all[i], rolls))
            if (alive.insert(key(t.after)).second) all.push_back(t.after);
    // Drop the positions whose every turn leads out, until none is left to drop.
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (const Position& p : all) {
            if (!alive.count(key(p))) continue;
            const auto turns = turnsFrom(p, rolls);
            if (std::none_of(turns.begin(), turns.end(),
                             [&](const Turn& t) { return alive.count(key(t.after)); })) {
                alive.erase(key(p));
                dropped = true;
            }
        }
    }
    return alive;
}

void press(MainWindow& w, const Move& m) {
    Surface* board = w.board();
    const BoardGeometry geometry = w.presenter().geometry();
    const QPointF at =
        board->toPixels(geometry.centreX(m.pressed.column), geometry.centreY(m.pressed.row));
    const QPointF global = board->mapToGlobal(at);
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(board, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(board, &up);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int last = argc > 1 ? std::atoi(argv[1]) : 2000;
    QTemporaryDir dir;
    MainWindow w(dir.filePath(QStringLiteral("results.dat")));
    w.setFlashPause(0);
    w.show();
    QCoreApplication::processEvents();

    std::vector<std::array<int, 3>> rolls;
    for (const RollChance& r : rollChances())
        if (std::all_of(r.roll.values().begin(), r.roll.values().end(),
                        [](int c) { return c == 4 || c == 6; }))
            rolls.push_back(r.roll.values());
    const auto endless = endlessPositions(w.sitting().position(), rolls);
    if (!endless.count(key(w.sitting().position())))
        return std::fprintf(stderr, "no endless game from here\n"), 1;

    std::printf("one game, offscreen, rolls of chips 4 and 6 only (%zu positions)\n",
                endless.size());
    auto report = [&w](int rolls) {
        std::printf("%6d rolls: VmRSS %6.1f MiB, drawing steps kept: inner area %zu, board %zu\n",
                    rolls, residentKb() / 1024.0, w.area()->recordedSteps(),
                    w.board()->recordedSteps());
    };
    report(0);
    std::mt19937 pick(20240601);
    for (int roll = 1; roll <= last; ++roll) {
        auto choices = turnsFrom(w.sitting().position(), rolls);
        std::erase_if(choices, [&](const Turn& t) { return !endless.count(key(t.after)); });
        const Turn& t = choices[pick() % choices.size()];
        if (!queueRoll(w, t.wanted)) return std::fprintf(stderr, "no dice for a roll\n"), 1;
        w.rollButton()->click();
        QCoreApplication::processEvents();
        press(w, t.move);
        QCoreApplication::processEvents();
        if (!(w.sitting().position() == t.after))
            return std::fprintf(stderr, "the game left the planned positions at roll %d\n", roll),
                   1;
        if (roll == 100 || roll == 500 || roll % 1000 == 0 || roll == last) report(roll);
    }
    std::fflush(stdout);
    return 0;
}
