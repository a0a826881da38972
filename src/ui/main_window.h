// The main window: the board, the roll button, the points and message
// labels, the roll display on its free area, and the menu. It owns the
// sitting and its presenter: each event of the person becomes a command of
// the presenter (a click on the board a cell, once, through the board's
// geometry), and the window draws and shows what the presenter tells it
// through the port, in the order it tells it. A paint only draws.
#pragma once

#include "engine/sitting.h"
#include "present/flash_pacing.h"
#include "present/pictures.h"
#include "present/port.h"
#include "present/presenter.h"
#include "records/games_file.h"
#include "records/results_file.h"
#include "records/results_file_name.h"

#include <QMainWindow>
#include <QPointer>

#include <chrono>
#include <memory>
#include <optional>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace quib {

class Surface;
class HintOverlay;
struct BoardStep;
class StatisticsWindow;
class RulesWindow;
class DiceWindow;
class MoneyWindows;
class ReviewWindow;

class MainWindow : public QMainWindow, public Port {
    Q_OBJECT

public:
    // Builds the window, runs the game's load step and places the window;
    // `resultsPath` is the results file (the working directory's by default).
    explicit MainWindow(const QString& resultsPath = QString::fromLatin1(kResultsFileName));
    // The same on another store of the results, e.g. in memory only.
    // The same on another store of the results, e.g. in memory only; the games
    // played are then kept in memory only as well.
    explicit MainWindow(std::unique_ptr<ResultsStore> store);
    ~MainWindow() override;

    Presenter& presenter() { return presenter_; }
    const Sitting& sitting() const { return sitting_; }
    Sitting& sitting() { return sitting_; }    // tests and benchmarks place positions here
    QueuedRandom& random() { return random_; } // tests and replays queue draws here
    static constexpr FlashPacing kFlashPacing = quib::kFlashPacing;
    // Milliseconds each held state stays on the screen; 0 leaves the waits out (tests).
    void setFlashPause(int ms) { flashHoldMs_ = ms; }
    // Whether what the game shows is still playing: a flash holds a state on the screen, and
    // the person's input is refused.
    bool playing() const;

    // Controls, for tests and the other windows.
    Surface* board() const { return board_; }
    Surface* area() const { return area_; }
    QPushButton* rollButton() const { return rollButton_; }
    QLabel* pointsLabel() const { return pointsLabel_; }
    QLabel* messageLabel() const { return messageLabel_; }
    QAction* menuAction(const QString& name) const; // by object name, e.g. names::newGameAction
    StatisticsWindow* statistics() const;
    MoneyWindows* moneyWindows() const { return moneyWindows_; }
    // The games kept for a review, and the review window of the last one once it was opened.
    const GamesKeeper& games() const { return *games_; }
    ReviewWindow* review() const;
    // The game menu's review: the last game kept, move by move.
    void openReview();

    // The hint on the board while it is shown (hidden otherwise), for tests.
    HintOverlay* hintOverlay() const { return hintOverlay_; }

    // Window units (the inner area's 495 x 400 scale) to the board's place.
    static constexpr double kWidth = pictures::kAreaWidth, kHeight = pictures::kAreaHeight;

    // The main window's click on its free area: the night colours.
    void clickFreeArea();
    void clickMessageLabel();
    bool isNight() const;

    // --- Port -----------------------------------------------------------------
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
    void showHint(const HintView& hint) override;
    void clearHint() override;
    void showStatistics() override;
    void showMoneyWindow() override;
    void reportFileProblem(const FileProblem& problem) override;

protected:
    // A state of a flash has been put on the screen and is held there now (tests look).
    virtual void heldOnScreen(int /*state*/) {}
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow(std::unique_ptr<ResultsStore> store, std::unique_ptr<GamesKeeper> games);
    void buildWindow();
    void buildMenu();
    void placeWindow();
    void saveAndQuit();
    StatisticsWindow& ensureStatisticsWindow();
    // Plays what the presenter composed, up to a hold of a flash, whose timer plays on.
    void playTimeline();
    void showFileProblems();

    // Every action of the person: the hint goes first, then `action` runs,
    // and once what it composed has played the hint's entry follows the turn.
    template <typename Action> void act(Action&& action);
    // A key of the board or the roll key, pressed in this window; false for
    // any other key and where a menu or another window has the keys.
    bool pressKey(QObject* receiver, const QKeyEvent& key);
    void pressBoard(double x, double y); // a press at board units (x, y)
    void pressStep(BoardStep step);
    void askHint(); // the hint's entry: asks the best player, and the presenter shows it
    // What a screen reader says: names and descriptions in the current language.
    void describeControls();
    void describeBoard();
    void describeDiceArea();

    QueuedRandom random_;
    std::unique_ptr<ResultsStore> store_;
    std::unique_ptr<GamesKeeper> games_;
    Sitting sitting_;
    Timeline timeline_; // what the presenter composed and the window has still to show
    Presenter presenter_;

    Surface* area_ = nullptr;  // the inner area, in window units
    Surface* board_ = nullptr; // the board
    QPushButton* rollButton_ = nullptr;
    QLabel* pointsLabel_ = nullptr;
    QLabel* messageLabel_ = nullptr;
    double boardLeft_; // the board's left edge in window units

    QMenu* gameMenu_ = nullptr;
    QMenu* optionsMenu_ = nullptr;
    QAction* newGameAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* reviewAction_ = nullptr;
    QAction* borderlessAction_ = nullptr;
    QAction* setupAction_ = nullptr;
    QAction* statisticsAction_ = nullptr;
    QAction* rulesAction_ = nullptr;
    QAction* diceAction_ = nullptr;
    QAction* moneyAction_ = nullptr;
    QAction* languageAction_ = nullptr;
    QAction* hintAction_ = nullptr;
    HintOverlay* hintOverlay_ = nullptr;
    std::optional<Roll> shownRoll_; // the dice on the free area, if any

    QPointer<StatisticsWindow> statisticsWindow_;
    QPointer<RulesWindow> rulesWindow_;
    QPointer<DiceWindow> diceWindow_;
    QPointer<ReviewWindow> reviewWindow_;
    MoneyWindows* moneyWindows_ = nullptr;

    std::vector<FileProblem> pendingProblems_; // found before the window was shown, or on leaving
    bool quitting_ = false;
    int flashHoldMs_ = kFlashPacing.holdMs;
    std::chrono::steady_clock::time_point flashBeat_; // when the current hold of a flash ends
    QTimer* holdTimer_ = nullptr;                     // runs while a state is held
    bool inPlay_ = false;          // a call being played composed more: the same loop plays it
    bool closeWhenPlayed_ = false; // the window was closed while the game was showing
};

} // namespace quib
