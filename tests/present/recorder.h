// The port of the tests: it logs every call of the presenter in order, so a
// test can say "the Quib was erased at (5, 4), drawn red at (5, 9), then the
// points showed -1". A test that needs more of a window overrides a call and
// calls the recorder's too.
#pragma once

#include "engine/sitting.h"
#include "present/presenter.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace quib::test {

class Recorder : public Port {
public:
    Presenter* presenter = nullptr;
    std::vector<std::string> log;
    std::string messageLine, pointsLabel, moneyMessage, setupCaption;
    bool borderlessCheck = false;
    std::vector<FileProblem> problems;
    // What the statistics window shows when it is opened.
    StatisticsTexts statistics;
    PerRollPlace<int> dieOrder; // of the last roll drawn
    bool keepsLog = true;       // a long run keeps the texts only

    void clear() { log.clear(); }
    void put(std::string s) {
        if (keepsLog) log.push_back(std::move(s));
    }

    void showText(TextField field, const std::string& t) override {
        switch (field) {
        case TextField::Message:
            messageLine = t;
            put("message " + t);
            break;
        case TextField::Points:
            pointsLabel = t;
            put("points " + t);
            break;
        case TextField::SetupCaption:
            setupCaption = t;
            break;
        case TextField::MoneyMessage:
            moneyMessage = t;
            put("money message " + t);
            break;
        case TextField::Bet:
            put("bet " + t);
            break;
        case TextField::Credit:
            put("credit " + t);
            break;
        }
    }
    void checkBorderless(bool on) override {
        borderlessCheck = on;
        put(on ? "check on" : "check off");
    }
    void changeLanguage(Language) override {}
    void clearArea() override { put("clear window"); }
    void drawBoardGrid(bool borderless) override { put(borderless ? "grid borderless" : "grid"); }
    void drawPiece(Cell c, Piece how) override {
        static const char* names[] = {"erase", "red", "blue"};
        put(std::string(names[static_cast<int>(how)]) + " " + std::to_string(c.column) + " " +
            std::to_string(c.row));
    }
    void flashStarts() override {}
    void showHint(const HintView& hint) override { put("hint " + hint.description); }
    void clearHint() override { put("hint cleared"); }
    void drawColumnNumbers() override { put("numbers"); }
    void drawDice(const Roll& erased, const Roll& drawn) override {
        put("dice " + tri(erased) + " -> " + tri(drawn));
    }
    void drawSquares(const PerRollPlace<int>& order, const Roll& roll) override {
        dieOrder = order;
        put("squares " + tri(order) + " " + tri(roll));
    }
    void drawHistoryBar(int column, HistoryBar bar, int height, bool erase) override {
        put(std::string(erase ? "erase " : "") + (bar == HistoryBar::Pairs ? "pairbar " : "bar ") +
            std::to_string(column) + " " + std::to_string(height));
    }
    void drawHistoryFrame() override { put("frame"); }
    void drawRollMarkers(const Roll& roll, int pair) override {
        put("markers " + tri(roll) + " pair " + std::to_string(pair));
    }
    void drawPassEmblem() override { put("pass emblem"); }
    void showStatistics() override {
        put("statistics");
        statistics = presenter->statisticsTexts(); // as the window shows them
    }
    void showMoneyWindow() override { put("money window"); }
    void reportFileProblem(const FileProblem& p) override {
        problems.push_back(p);
        put("file problem");
    }

    static std::string tri(const PerRollPlace<int>& a) {
        return std::to_string(a(1)) + "," + std::to_string(a(2)) + "," + std::to_string(a(3));
    }
};

// A sitting shown through the recorder, started: the load step and the
// window's first board paint.
struct Fixture {
    Recorder port;
    QueuedRandom random{42};
    MemoryStore store;
    Sitting sitting;
    Presenter presenter{sitting, store, &port};

    explicit Fixture(const Results* loaded = nullptr) {
        port.presenter = &presenter;
        if (loaded) {
            store.present = true;
            store.saved = *loaded;
        }
        presenter.start();
        presenter.paintBoard();
        port.clear();
    }

    // Queues draws that make the next roll give exactly (a, b, c) in this order.
    void queueRoll(int a, int b, int c);
    // Places the Quib and the chips' rows and hands the turn as given.
    void place(int quibColumn, int quibRow, const std::vector<int>& chipRows, bool playerToMove) {
        Position p = sitting.position();
        p.quib = {quibColumn, quibRow};
        for (int column = 1; column <= 9; ++column)
            p.chipRows(column) = chipRows[static_cast<std::size_t>(column - 1)];
        sitting.place(p, playerToMove);
    }
    void roll() { presenter.roll(random); }
    void press(int c, int r) { presenter.press({c, r}); }
    // A press at board units, as the window turns a click into a cell.
    void pressAt(float x, float y) {
        if (const std::optional<Cell> cell = presenter.geometry().cellAt(x, y))
            presenter.press(*cell);
    }
    const Position& position() const { return sitting.position(); }
    const Results& results() const { return sitting.results(); }
    int count(const std::string& entry) const {
        int n = 0;
        for (const auto& s : port.log) n += (s == entry);
        return n;
    }
    // Index of the first log entry equal to `entry` at or after `from`, or -1.
    int find(const std::string& entry, int from = 0) const {
        for (std::size_t i = static_cast<std::size_t>(from); i < port.log.size(); ++i)
            if (port.log[i] == entry) return static_cast<int>(i);
        return -1;
    }
};

// Queues on `random` draws that make the next roll give exactly (a, b, c) in this order.
inline void queueRoll(QueuedRandom& random, int a, int b, int c) {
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
                    if (kDiceFaces(d[k], f) == want[k]) face[k] = f;
            if (!face[0] || !face[1] || !face[2]) continue;
            random.push((d1 - 1) / 3.0 + 0.1);
            random.push((d2 - 1) / 3.0 + 0.1);
            for (int k = 0; k < 3; ++k) random.push((face[k] - 1) / 6.0 + 0.01);
            return;
        }
    throw std::logic_error("no dice give this roll");
}

inline void Fixture::queueRoll(int a, int b, int c) {
    test::queueRoll(random, a, b, c);
}

} // namespace quib::test
