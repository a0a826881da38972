#include "timeline.h"

#include <utility>

namespace quib {

void Timeline::add(std::function<void(Port&)> call) {
    entries_.push_back({std::move(call), {}});
}

void Timeline::hold(int state, int ms) {
    entries_.push_back({{}, {state, ms}});
}

std::optional<Timeline::Hold> Timeline::playUntilHold(Port& port) {
    while (next_ < entries_.size()) {
        // Taken out first: the call may add entries, which moves the vector.
        Entry e = std::move(entries_[next_++]);
        if (!e.call) return e.hold;
        e.call(port);
    }
    entries_.clear();
    next_ = 0;
    return std::nullopt;
}

void Timeline::playAll(Port& port) {
    while (playUntilHold(port)) {
    }
}

void Timeline::showText(TextField field, const std::string& text) {
    add([field, text](Port& p) { p.showText(field, text); });
}
void Timeline::checkBorderless(bool on) {
    add([on](Port& p) { p.checkBorderless(on); });
}
void Timeline::changeLanguage(Language language) {
    add([language](Port& p) { p.changeLanguage(language); });
}
void Timeline::clearArea() {
    add([](Port& p) { p.clearArea(); });
}
void Timeline::drawDice(const Roll& erased, const Roll& drawn) {
    add([erased, drawn](Port& p) { p.drawDice(erased, drawn); });
}
void Timeline::drawSquares(const PerRollPlace<int>& dieOrder, const Roll& roll) {
    add([dieOrder, roll](Port& p) { p.drawSquares(dieOrder, roll); });
}
void Timeline::drawColumnNumbers() {
    add([](Port& p) { p.drawColumnNumbers(); });
}
void Timeline::drawHistoryBar(int column, HistoryBar bar, int height, bool erase) {
    add([=](Port& p) { p.drawHistoryBar(column, bar, height, erase); });
}
void Timeline::drawHistoryFrame() {
    add([](Port& p) { p.drawHistoryFrame(); });
}
void Timeline::drawRollMarkers(const Roll& roll, int pair) {
    add([roll, pair](Port& p) { p.drawRollMarkers(roll, pair); });
}
void Timeline::drawPassEmblem() {
    add([](Port& p) { p.drawPassEmblem(); });
}
void Timeline::drawBoardGrid(bool borderless) {
    add([borderless](Port& p) { p.drawBoardGrid(borderless); });
}
void Timeline::drawPiece(Cell cell, Piece piece) {
    add([cell, piece](Port& p) { p.drawPiece(cell, piece); });
}
void Timeline::flashStarts() {
    add([](Port& p) { p.flashStarts(); });
}
void Timeline::showStatistics() {
    add([](Port& p) { p.showStatistics(); });
}
void Timeline::showMoneyWindow() {
    add([](Port& p) { p.showMoneyWindow(); });
}
void Timeline::reportFileProblem(const FileProblem& problem) {
    add([problem](Port& p) { p.reportFileProblem(problem); });
}

} // namespace quib
