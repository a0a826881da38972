// Everything that shows a sitting: the presenter runs the window's commands
// on the sitting and turns what happened into the windows' drawing and texts,
// in the order the game shows them. It is the only code that composes the
// game's texts (message line, points label, statistics, stake) and it owns
// the board's geometry. It keeps the results file up to date at the moments
// the game writes it. Standard C++: the window, the replay tool and the
// tests use it alike; without a port it shows nothing and keeps its texts.
#pragma once

#include "engine/random.h"
#include "engine/sitting.h"
#include "geometry.h"
#include "port.h"
#include "records/game_record.h"
#include "records/games_keeper.h"
#include "records/results_store.h"
#include "texts/names.h"
#include "timeline.h"

#include <array>
#include <string>
#include <utility>

namespace quib {

// The statistics window's five values.
struct StatisticsTexts {
    std::string won, lost, total, percent, points;
    // Each value with the name of its label, in the window's order (see names.h).
    std::array<std::pair<const char*, const std::string*>, 5> byLabel() const {
        return {{{names::statisticsLabels[0], &won},
                 {names::statisticsLabels[1], &lost},
                 {names::statisticsLabels[2], &total},
                 {names::statisticsLabels[3], &percent},
                 {names::statisticsLabels[4], &points}}};
    }
};

// What the statistics chart draws: nothing while there are no games, else
// the won and lost shares as single-precision heights.
struct ChartValues {
    bool empty = true;
    float won = 0;
    float lost = 0;
};

class Presenter {
public:
    // Shows through `port` at once (tests), or nowhere.
    Presenter(Sitting& sitting, ResultsStore& store, Port* port = nullptr);
    // Composes into `timeline`, which the window plays.
    Presenter(Sitting& sitting, ResultsStore& store, Timeline& timeline);
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    const Sitting& sitting() const { return sitting_; }
    // Where each finished game goes once it is settled; the start reads what
    // it kept. None: games are not kept.
    void keepGamesIn(GamesKeeper* keeper) { keeper_ = keeper; }
    // The decimal separator of the person's locale, for the percent.
    void setDecimalSeparator(char separator) { decimalSeparator_ = separator; }

    // --- the window's commands ------------------------------------------------
    // The load step: the results, the default options, the first game set up.
    void start();
    // The board as it stands: grid, pieces, column numbers. A repaint that the
    // window system or a covering window asks for runs this; it changes nothing.
    void paintBoard();
    void roll(RandomSource& random); // the roll button
    void press(Cell cell);           // a press on a cell of the board (see BoardGeometry)
    void newGame();
    void toggleBorderless();
    void toggleSetup();
    void toggleLanguage();

    // The hint for the player to move: the move to press (the Quib's own cell for the pass),
    // where the Quib then stands, and the best player's chance to win after it, 0 to 1. It
    // shows until clearHint, which every action of the person calls first.
    void showHint(Cell press, Cell arrival, double chanceToWin);
    // The hint asked for while the best player's table for this board is not at hand: the
    // message line says why ("loading", or not to be had offline) until clearHint.
    void showHintMissing(bool offline);
    void clearHint();
    bool hintShown() const { return hintShown_; }

    // The statistics window opens (modal, through the port).
    void openStatistics();
    // The statistics window shows: the games are totalled (only here, not at
    // the end of each game) and, when there are any, the points label shows
    // the statistics' points, rounded. Part of openStatistics and of the end
    // of a game; a test may call it alone.
    void statisticsShown();
    // The statistics window has closed. At the end of a game the bet is
    // settled now and the next game set up; from the menu nothing follows.
    void statisticsClosed();
    // Whether the end of a game waits for the statistics window to close.
    bool awaitsStatistics() const { return afterStatistics_ != GameEnd::None; }
    // Its clear button: no games and no points, written at once.
    void clearStatistics();

    // The money window's buttons. confirmBet is true when the window may close.
    void raiseBet();
    void lowerBet();
    void clearBet();
    bool confirmBet();
    // The money window's boxes show the bet and the credit.
    void showStake();

    // Writes the results as they stand (on leaving the game); a failure has
    // been reported through the port and is returned.
    FileProblem save();

    // --- what is shown -----------------------------------------------------------
    const std::string& message() const { return message_; }
    const std::string& pointsLabel() const { return pointsLabel_; }
    const std::string& moneyMessage() const { return moneyMessage_; }
    std::string setupCaption() const;
    // The points label's text for these points: with the percent of games
    // won, cut to a whole number (the statistics window rounds it).
    std::string pointsText(std::int32_t points) const;
    // The dice shown on the free area: the last roll, or the start's 1, 3, 2.
    const Roll& shownDice() const { return shownDice_; }
    StatisticsTexts statisticsTexts() const;
    ChartValues chartValues() const;
    BoardGeometry geometry() const { return BoardGeometry(sitting_.position().borderless); }

private:
    void setMessage(std::string_view text);
    void setMoneyMessage(std::string_view text);
    void showPoints(std::int32_t points);
    void showSetUp();    // what a new game's set-up shows before its board
    void showNewBoard(); // the board of a new game, and the roll prompt
    void drawPieces();
    void showHistory(const RollResult& r);
    void showSteps(const Report& steps, std::int32_t points);
    void flash(Cell cell, Piece during, Piece last);
    void endGame(GameEnd end, Cell at);
    void showStatistics();
    void settle(GameEnd end); // what follows the statistics window at the end of a game
    // The end of each command: a window is told to play what was composed; a port that
    // shows at once plays it, and the windows it asked for count as closed.
    void done();
    FileProblem write(const Results& results);

    Sitting& sitting_;
    ResultsStore& store_;
    NoPort nowhere_;           // a presenter without windows shows here
    Timeline ownTimeline_;     // what a command composes for a port that shows it at once
    Port& screen_;             // where each command composes what it shows
    Timeline* windowTimeline_; // the window's timeline, told at the end of each command; or null
    Port* immediatePort_;      // plays ownTimeline_ at the end of each command (tests); or null
    GameEnd afterStatistics_ = GameEnd::None;
    std::string message_, pointsLabel_, moneyMessage_;
    bool hintShown_ = false;
    Roll shownDice_;
    GameRecord record_; // the game as it is played so far
    GamesKeeper* keeper_ = nullptr;
    char decimalSeparator_ = '.';
};

} // namespace quib
