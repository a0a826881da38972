// The main window on the desktop: the board, the roll button, the points and message labels,
// the roll display on its free area, and the menu. It builds its widgets and holds the window's
// model (window/window_model.h): each event of the person becomes one of the model's commands,
// and its adaptor (desktop_shell.h) carries out on the widgets what the model hands it, playing
// the flash's holds with its own timer and opening the other windows. A paint only draws.
#pragma once

#include "present/flash_pacing.h"
#include "present/pictures.h"
#include "records/games_file.h"
#include "records/results_file.h"
#include "records/results_file_name.h"
#include "desktop_shell.h"
#include "window/window_model.h"

#include <QMainWindow>

#include <memory>
#include <string>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;

namespace quib {

class Surface;
class ZoomFrame;
class HintOverlay;
struct BoardStep;
class StatisticsWindow;
class MoneyWindows;
class ReviewWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window, runs the game's load step and places the window;
    // `resultsPath` is the results file (the working directory's by default).
    explicit MainWindow(const QString& resultsPath = QString::fromLatin1(kResultsFileName));
    // The same on another store of the results, e.g. in memory only; the games
    // played are then kept in memory only as well.
    explicit MainWindow(std::unique_ptr<ResultsStore> store);
    ~MainWindow() override { shell_.closeWindows(); }

    WindowModel& model() { return model_; }
    Presenter& presenter() { return model_.presenter(); }
    const Sitting& sitting() const { return model_.sitting(); }
    Sitting& sitting() { return model_.sitting(); }    // tests and benchmarks place positions here
    QueuedRandom& random() { return model_.random(); } // tests and replays queue draws here
    static constexpr FlashPacing kFlashPacing = quib::kFlashPacing;
    // Milliseconds each held state stays on the screen; 0 leaves the waits out (tests).
    void setFlashPause(int ms) { shell_.setFlashPause(ms); }
    // Whether what the game shows is still playing: a flash holds a state on the screen, and
    // the person's input is refused.
    bool playing() const;

    // Controls, for tests and the other windows.
    Surface* board() const { return board_; }
    // The window's zoom (1 is 100 %), and the window resized for another (see ZoomFrame).
    double zoom() const;
    void zoomTo(double zoom);
    Surface* area() const { return area_; }
    QPushButton* rollButton() const { return rollButton_; }
    QLabel* pointsLabel() const { return pointsLabel_; }
    QLabel* messageLabel() const { return messageLabel_; }
    QAction* menuAction(const QString& name) const; // by object name, e.g. names::newGameAction
    StatisticsWindow* statistics() const { return shell_.statistics(); }
    MoneyWindows* moneyWindows() const { return moneyWindows_; }
    // The games kept for a review, and the review window of the last one once it was opened.
    const GamesKeeper& games() const { return model_.games(); }
    ReviewWindow* review() const { return shell_.review(); }
    // The game menu's review: the last game kept, move by move.
    void openReview() { shell_.openReview(); }

    // The hint on the board while it is shown (hidden otherwise), for tests.
    HintOverlay* hintOverlay() const { return hintOverlay_; }

    // Window units (the inner area's 495 x 400 scale) to the board's place.
    static constexpr double kWidth = pictures::kAreaWidth, kHeight = pictures::kAreaHeight;

    // The main window's click on its free area: the night colours.
    void clickFreeArea() { model_.clickFreeArea(); }
    void clickMessageLabel() { model_.clickMessageLabel(); }
    bool isNight() const { return model_.isNight(); }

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
    // A key of the board or the roll key, pressed in this window; false for
    // any other key and where a menu or another window has the keys.
    bool pressKey(QObject* receiver, const QKeyEvent& key);

    friend class DesktopShell;

    DesktopShell shell_; // what the model hands the window, carried out on its widgets
    WindowModel model_;

    ZoomFrame* frame_ = nullptr; // the central area: the inner area zoomed and centred
    Surface* area_ = nullptr;    // the inner area, in window units
    Surface* board_ = nullptr;   // the board
    QPushButton* rollButton_ = nullptr;
    QLabel* pointsLabel_ = nullptr;
    QLabel* messageLabel_ = nullptr;

    HintOverlay* hintOverlay_ = nullptr;

    MoneyWindows* moneyWindows_ = nullptr;

    bool quitting_ = false;
};

} // namespace quib
