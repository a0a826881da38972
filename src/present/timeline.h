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
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace quib {

// Each call of the port as a value: its arguments, and how it is made.
namespace calls {
struct ShowText {
    TextField field;
    std::string text;
    void operator()(Port& p) const { p.showText(field, text); }
};
struct CheckBorderless {
    bool on;
    void operator()(Port& p) const { p.checkBorderless(on); }
};
struct ChangeLanguage {
    Language language;
    void operator()(Port& p) const { p.changeLanguage(language); }
};
struct ClearArea {
    void operator()(Port& p) const { p.clearArea(); }
};
struct DrawDice {
    Roll erased, drawn;
    void operator()(Port& p) const { p.drawDice(erased, drawn); }
};
struct DrawSquares {
    PerRollPlace<int> dieOrder;
    Roll roll;
    void operator()(Port& p) const { p.drawSquares(dieOrder, roll); }
};
struct DrawColumnNumbers {
    void operator()(Port& p) const { p.drawColumnNumbers(); }
};
struct DrawHistoryBar {
    int column;
    HistoryBar bar;
    int height;
    bool erase;
    void operator()(Port& p) const { p.drawHistoryBar(column, bar, height, erase); }
};
struct DrawHistoryFrame {
    void operator()(Port& p) const { p.drawHistoryFrame(); }
};
struct DrawRollMarkers {
    Roll roll;
    int pair;
    void operator()(Port& p) const { p.drawRollMarkers(roll, pair); }
};
struct DrawPassEmblem {
    void operator()(Port& p) const { p.drawPassEmblem(); }
};
struct DrawBoardGrid {
    bool borderless;
    void operator()(Port& p) const { p.drawBoardGrid(borderless); }
};
struct DrawPiece {
    Cell cell;
    Piece piece;
    void operator()(Port& p) const { p.drawPiece(cell, piece); }
};
struct FlashStarts {
    void operator()(Port& p) const { p.flashStarts(); }
};
struct ShowHint {
    HintView hint;
    void operator()(Port& p) const { p.showHint(hint); }
};
struct ClearHint {
    void operator()(Port& p) const { p.clearHint(); }
};
struct ShowStatistics {
    void operator()(Port& p) const { p.showStatistics(); }
};
struct ShowMoneyWindow {
    void operator()(Port& p) const { p.showMoneyWindow(); }
};
struct ReportFileProblem {
    FileProblem problem;
    void operator()(Port& p) const { p.reportFileProblem(problem); }
};
} // namespace calls

class Timeline : public Port {
public:
    // A state of a flash (1 to 200) kept on the screen for `ms` milliseconds.
    struct Hold {
        int state = 0;
        int ms = 0;
    };
    using Entry =
        std::variant<Hold, calls::ShowText, calls::CheckBorderless, calls::ChangeLanguage,
                     calls::ClearArea, calls::DrawDice, calls::DrawSquares,
                     calls::DrawColumnNumbers, calls::DrawHistoryBar, calls::DrawHistoryFrame,
                     calls::DrawRollMarkers, calls::DrawPassEmblem, calls::DrawBoardGrid,
                     calls::DrawPiece, calls::FlashStarts, calls::ShowHint, calls::ClearHint,
                     calls::ShowStatistics, calls::ShowMoneyWindow, calls::ReportFileProblem>;

    bool empty() const { return next_ == entries_.size(); }
    // Who plays the timeline: told at the end of each command that composed into it.
    void onComposed(std::function<void()> listener) { onComposed_ = std::move(listener); }
    void composed() {
        if (onComposed_) onComposed_();
    }
    void hold(int state, int ms) override { entries_.emplace_back(Hold{state, ms}); }
    // Plays the calls into `port` up to the next hold, which it returns, or to
    // the end. A call played may add to the timeline; that is played too.
    std::optional<Hold> playUntilHold(Port& port);
    // Everything into `port`, the holds passed over.
    void playAll(Port& port);

    // --- Port: each call is kept, in order ----------------------------------------
    void showText(TextField field, const std::string& text) override {
        entries_.emplace_back(calls::ShowText{field, text});
    }
    void checkBorderless(bool on) override { entries_.emplace_back(calls::CheckBorderless{on}); }
    void changeLanguage(Language language) override {
        entries_.emplace_back(calls::ChangeLanguage{language});
    }
    void clearArea() override { entries_.emplace_back(calls::ClearArea{}); }
    void drawDice(const Roll& erased, const Roll& drawn) override {
        entries_.emplace_back(calls::DrawDice{erased, drawn});
    }
    void drawSquares(const PerRollPlace<int>& dieOrder, const Roll& roll) override {
        entries_.emplace_back(calls::DrawSquares{dieOrder, roll});
    }
    void drawColumnNumbers() override { entries_.emplace_back(calls::DrawColumnNumbers{}); }
    void drawHistoryBar(int column, HistoryBar bar, int height, bool erase) override {
        entries_.emplace_back(calls::DrawHistoryBar{column, bar, height, erase});
    }
    void drawHistoryFrame() override { entries_.emplace_back(calls::DrawHistoryFrame{}); }
    void drawRollMarkers(const Roll& roll, int pair) override {
        entries_.emplace_back(calls::DrawRollMarkers{roll, pair});
    }
    void drawPassEmblem() override { entries_.emplace_back(calls::DrawPassEmblem{}); }
    void drawBoardGrid(bool borderless) override {
        entries_.emplace_back(calls::DrawBoardGrid{borderless});
    }
    void drawPiece(Cell cell, Piece piece) override {
        entries_.emplace_back(calls::DrawPiece{cell, piece});
    }
    void flashStarts() override { entries_.emplace_back(calls::FlashStarts{}); }
    void showHint(const HintView& hint) override { entries_.emplace_back(calls::ShowHint{hint}); }
    void clearHint() override { entries_.emplace_back(calls::ClearHint{}); }
    void showStatistics() override { entries_.emplace_back(calls::ShowStatistics{}); }
    void showMoneyWindow() override { entries_.emplace_back(calls::ShowMoneyWindow{}); }
    void reportFileProblem(const FileProblem& problem) override {
        entries_.emplace_back(calls::ReportFileProblem{problem});
    }

private:
    std::vector<Entry> entries_;
    std::size_t next_ = 0; // the first entry not played yet
    std::function<void()> onComposed_;
};

} // namespace quib
