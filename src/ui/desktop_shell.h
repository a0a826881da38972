// The desktop's adaptor between the main window and the window's model: it carries out what
// the model hands a shell (texts, pictures, the hint, the dialogs, a problem with the results
// file) on the main window's widgets, and plays what the game composed with a timer of its own,
// holding each state of a flash on the screen for its time. The other windows (statistics,
// rules, dice, review) are made here when the model first needs them.
#pragma once

#include "window/window_model.h"

#include <QPointer>

#include <string>
#include <utility>
#include <vector>

class QTimer;

namespace quib {

class MainWindow;
class StatisticsWindow;
class RulesWindow;
class DiceWindow;
class ReviewWindow;

class DesktopShell : public WindowShell {
public:
    explicit DesktopShell(MainWindow& window);
    ~DesktopShell() override { closeWindows(); }
    // The other windows go, while the model they show is still there.
    void closeWindows();

    // Plays what the model composed, up to a hold of a flash, whose timer plays on. Once all is
    // shown, a close that came meanwhile is carried out.
    void play();
    // Whether a flash holds a state on the screen: the person's input is refused.
    bool playing() const;
    // Milliseconds each held state stays on the screen; 0 leaves the waits out (tests).
    void setFlashPause(int ms) { flashHoldMs_ = ms; }
    // The window was closed while the game was showing: it closes once all is shown.
    void closeWhenPlayed() { closeWhenPlayed_ = true; }
    // Problems with the results file wait while the window is not shown, and on leaving.
    void holdProblems() { holdingProblems_ = true; }
    bool holdsProblems() const { return !heldProblems_.empty(); }
    void showHeldProblems();
    // The names of the controls for a screen reader, in the current language.
    void describeControls();

    // The statistics window and the review window of the last game once they were made.
    StatisticsWindow* statistics() const;
    ReviewWindow* review() const;
    // The last game kept, move by move, in the review window.
    void openReview();

    // --- WindowShell ---------------------------------------------------------------------
    Canvas& areaCanvas() override;
    Canvas& boardCanvas() override;
    void placeBoard() override;
    void composed() override { play(); }
    void showText(TextField field, const std::string& text) override;
    void checkBorderless(bool on) override;
    void changeLanguage(Language language) override;
    void describe(Described control, const std::string& text) override;
    void showNight() override;
    void enableHint(bool on) override;
    void showHint(const HintView& hint) override;
    void hideHint() override;
    void showStatistics() override;
    void showMoneyWindow() override;
    void openWindow(ShellWindow window) override;
    void leave() override;
    void tellFileProblem(const std::string& title, const std::string& text) override;

private:
    StatisticsWindow& statisticsWindow();
    RulesWindow& rulesWindow();
    DiceWindow& diceWindow();
    ReviewWindow& reviewWindow();

    MainWindow& w_;
    QTimer* holdTimer_;            // runs while a state is held
    int flashHoldMs_;
    bool inPlay_ = false;          // a call being played composed more: the same loop plays it
    bool closeWhenPlayed_ = false;
    bool holdingProblems_ = false; // on leaving
    // Problems found before the window was shown, or on leaving: their title and text.
    std::vector<std::pair<std::string, std::string>> heldProblems_;

    QPointer<StatisticsWindow> statisticsWindow_;
    QPointer<RulesWindow> rulesWindow_;
    QPointer<DiceWindow> diceWindow_;
    QPointer<ReviewWindow> reviewWindow_;
};

} // namespace quib
