// A view that draws nothing and shows nothing: the base of the headless views
// (the replay tool, simulations, tests), which override only what they keep.
#pragma once

#include "view.h"

namespace quib {

class NullView : public View {
public:
    NullView() { drawsPictures = false; }
    void clearWindow() override {}
    void showMessage(const std::string&) override {}
    void showPoints(const std::string&) override {}
    void setSetupCaption(const std::string&) override {}
    void setBorderlessCheck(bool) override {}
    void requestBoardRepaint() override {}
    void drawBoardGrid(bool) override {}
    void drawPiece(int, int, Piece) override {}
    void printColumnNumbers() override {}
    void showDice(const Roll&, const Roll&) override {}
    void drawSquares(const PerRollPlace<int>&, const Roll&) override {}
    void drawHistoryBar(int, bool, int, bool) override {}
    void drawHistoryFrame() override {}
    void drawRollMarkers(const Roll&, int) override {}
    void drawEmblem(float, float, float, Rgb) override {}
    void showStatisticsModal() override {}
    void setMoneyMessage(const std::string&) override {}
    void showBet(std::int32_t) override {}
    void showCredit(std::int32_t) override {}
    void showMoneyWindow() override {}
    void reportFileProblem(const FileProblem&) override {}
};

} // namespace quib
