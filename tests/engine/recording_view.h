// A view that logs every call of the game in order, so a test can say
// "the Quib was erased at (5, 4), drawn red at (5, 9), then the points showed -1".
#pragma once

#include "engine/game.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace quib::test {

class RecordingView : public View {
public:
    Game* game = nullptr;
    std::vector<std::string> log;
    std::string messageLine, pointsLabel, moneyMessage, setupCaption;
    bool borderlessCheck = false;
    std::vector<FileProblem> problems;
    // What the statistics window shows when the game opens it.
    StatisticsTexts statistics;

    void clear() { log.clear(); }
    void put(std::string s) { log.push_back(std::move(s)); }

    void clearWindow() override { put("clear window"); }
    void showMessage(const std::string& t) override {
        messageLine = t;
        put("message " + t);
    }
    void showPoints(const std::string& t) override {
        pointsLabel = t;
        put("points " + t);
    }
    void setSetupCaption(const std::string& t) override { setupCaption = t; }
    void setBorderlessCheck(bool on) override {
        borderlessCheck = on;
        put(on ? "check on" : "check off");
    }
    void requestBoardRepaint() override {
        put("repaint");
        game->paintBoard();
    }
    void drawBoardGrid(bool borderless) override { put(borderless ? "grid borderless" : "grid"); }
    void drawPiece(int c, int r, Piece how) override {
        static const char* names[] = {"erase", "red", "blue"};
        put(std::string(names[static_cast<int>(how)]) + " " + std::to_string(c) + " " +
            std::to_string(r));
    }
    void printColumnNumbers() override { put("numbers"); }
    void showDice(const Roll& previous, const Roll& current) override {
        put("dice " + tri(previous) + " -> " + tri(current));
    }
    void drawSquares(const PerRollPlace<int>& dieOrder, const Roll& roll) override {
        put("squares " + tri(dieOrder) + " " + tri(roll));
    }
    void drawHistoryBar(int column, bool pair, int height, bool erase) override {
        put(std::string(erase ? "erase " : "") + (pair ? "pairbar " : "bar ") +
            std::to_string(column) + " " + std::to_string(height));
    }
    void drawHistoryFrame() override { put("frame"); }
    void drawRollMarkers(const Roll& roll, int pairNumber) override {
        put("markers " + tri(roll) + " pair " + std::to_string(pairNumber));
    }
    void drawEmblem(float x, float y, float s, Rgb) override {
        put("emblem " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " " +
            std::to_string(int(s)));
    }
    void showStatisticsModal() override {
        put("statistics");
        statistics = game->statisticsTexts();
        game->chartValues();
    }
    void setMoneyMessage(const std::string& t) override {
        moneyMessage = t;
        put("money message " + t);
    }
    void showBet(std::int32_t bet) override { put("bet " + std::to_string(bet)); }
    void showCredit(std::int32_t credit) override { put("credit " + std::to_string(credit)); }
    void showMoneyWindow() override { put("money window"); }
    void reportFileProblem(const FileProblem& p) override {
        problems.push_back(p);
        put("file problem");
    }

    static std::string tri(const PerRollPlace<int>& a) {
        return std::to_string(a(1)) + "," + std::to_string(a(2)) + "," + std::to_string(a(3));
    }
};

// A started game: the load step and the window's first board paint.
struct Fixture {
    RecordingView view;
    QueuedRandom random{42};
    MemoryStore store;
    Game game{view, random, store};

    explicit Fixture(const Results* loaded = nullptr) {
        view.game = &game;
        if (loaded) {
            store.present = true;
            store.saved = *loaded;
        }
        game.start();
        game.paintBoard();
        view.clear();
    }

    // Queues draws that make the next roll give exactly (a, b, c) in this order.
    void queueRoll(int a, int b, int c);
    // Places the Quib and the chips' rows and hands the turn as given.
    void place(int quibColumn, int quibRow, const std::vector<int>& chipRows, bool playerToMove) {
        game.position.quib = {quibColumn, quibRow};
        for (int column = 1; column <= 9; ++column)
            game.position.chipRows(column) = chipRows[static_cast<std::size_t>(column - 1)];
        game.playerToMove = playerToMove;
    }
    void press(int c, int r) { game.pressBoard(game.cellCentreX(c), game.cellCentreY(r)); }
    int count(const std::string& entry) const {
        int n = 0;
        for (const auto& s : view.log) n += (s == entry);
        return n;
    }
    // Index of the first log entry equal to `entry` at or after `from`, or -1.
    int find(const std::string& entry, int from = 0) const {
        for (std::size_t i = static_cast<std::size_t>(from); i < view.log.size(); ++i)
            if (view.log[i] == entry) return static_cast<int>(i);
        return -1;
    }
};

inline void Fixture::queueRoll(int a, int b, int c) {
    const int want[3] = {a, b, c};
    // Find distinct dice that carry the three numbers, then the faces.
    for (int d1 = 1; d1 <= 3; ++d1)
        for (int d2 = 1; d2 <= 3; ++d2) {
            int d3 = 6 - d1 - d2;
            if (d1 == d2 || d3 < 1 || d3 > 3) continue;
            const int d[3] = {d1, d2, d3};
            int face[3] = {0, 0, 0};
            for (int k = 0; k < 3; ++k)
                for (int f = 1; f <= 6; ++f)
                    if (game.face(d[k], f) == want[k]) face[k] = f;
            if (!face[0] || !face[1] || !face[2]) continue;
            random.push((d1 - 1) / 3.0 + 0.1);
            random.push((d2 - 1) / 3.0 + 0.1);
            for (int k = 0; k < 3; ++k) random.push((face[k] - 1) / 6.0 + 0.01);
            return;
        }
    throw std::logic_error("no dice give this roll");
}

} // namespace quib::test
