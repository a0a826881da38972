// A view that draws nothing and keeps what a player would read: the message
// line, the points label and the money window's texts.
#pragma once

#include "engine/game.h"
#include "engine/null_view.h"

#include <iostream>
#include <string>

namespace quib {

class SimView : public NullView {
public:
    Game* game = nullptr; // set once the game exists

    std::string messageLine, pointsLabel, moneyMessage, bet, credit, setupCaption;
    bool borderlessCheck = false;
    bool moneyShown = false;

    void showMessage(const std::string& t) override { messageLine = t; }
    void showPoints(const std::string& t) override { pointsLabel = t; }
    void setSetupCaption(const std::string& t) override { setupCaption = t; }
    void setBorderlessCheck(bool on) override { borderlessCheck = on; }
    void requestBoardRepaint() override { game->paintBoard(); }
    // The statistics window paints (window, then chart) and is closed by OK.
    void showStatisticsModal() override {
        game->statisticsTexts();
        game->chartValues();
    }
    void setMoneyMessage(const std::string& t) override { moneyMessage = t; }
    void showBet(std::int32_t b) override { bet = std::to_string(b); }
    void showCredit(std::int32_t c) override { credit = std::to_string(c); }
    void showMoneyWindow() override { moneyShown = true; }
    void reportFileProblem(const FileProblem& p) override {
        std::cerr << "quib-sim: results: " << p.detail << '\n';
    }
};

} // namespace quib
