// What one sequence of the game shows, in its order: the calls of the port
// (texts, drawing, the windows it asks for) and, between them, the holds of a
// flash, each with how long its state stays on the screen. The presenter
// composes a timeline without waiting; a window plays it with its own timer,
// stopping at each hold, and a test or a headless run plays it at once.
#pragma once

#include "port.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace quib {

class Timeline : public Port {
public:
    // A state of a flash (1 to 200) kept on the screen for `ms` milliseconds.
    struct Hold {
        int state = 0;
        int ms = 0;
    };

    bool empty() const { return next_ == entries_.size(); }
    // Who plays the timeline: told at the end of each command that composed into it.
    void onComposed(std::function<void()> listener) { onComposed_ = std::move(listener); }
    void composed() {
        if (onComposed_) onComposed_();
    }
    void hold(int state, int ms);
    // Plays the calls into `port` up to the next hold, which it returns, or to
    // the end. A call played may add to the timeline; that is played too.
    std::optional<Hold> playUntilHold(Port& port);
    // Everything into `port`, the holds passed over.
    void playAll(Port& port);

    // --- Port: each call is kept, in order ----------------------------------------
    void showText(TextField field, const std::string& text) override;
    void checkBorderless(bool on) override;
    void changeLanguage(Language language) override;
    void clearArea() override;
    void drawDice(const Roll& erased, const Roll& drawn) override;
    void drawSquares(const PerRollPlace<int>& dieOrder, const Roll& roll) override;
    void drawColumnNumbers() override;
    void drawHistoryBar(int column, HistoryBar bar, int height, bool erase) override;
    void drawHistoryFrame() override;
    void drawRollMarkers(const Roll& roll, int pair) override;
    void drawPassEmblem() override;
    void drawBoardGrid(bool borderless) override;
    void drawPiece(Cell cell, Piece piece) override;
    void flashStarts() override;
    void showStatistics() override;
    void showMoneyWindow() override;
    void reportFileProblem(const FileProblem& problem) override;

private:
    struct Entry {
        std::function<void(Port&)> call; // empty for a hold
        Hold hold;
    };
    void add(std::function<void(Port&)> call);

    std::vector<Entry> entries_;
    std::size_t next_ = 0; // the first entry not played yet
    std::function<void()> onComposed_;
};

} // namespace quib
