// The game's main window below its shells: the desktop's Qt window and the page are two thin
// shells around this one model. It owns the sitting, its presenter and the timeline being
// played, and decides everything a window of the game decides: that the person's input is
// refused while a flash holds a state on the screen, that the hint goes first in every action,
// which cell a press or a key means, when the hint may be asked and what it shows, the pictures
// drawn for each of the presenter's calls and what a screen reader hears of them, the flash's
// beat, the decimal separator and the captions a window starts with.
//
// A shell (WindowShell) turns its raw events into the model's commands, gives it the canvases
// its pictures are drawn on, plays the timeline when told with its own timer, and shows the
// texts and windows it is handed. The order of one command:
//   1. the shell calls a command (roll(), pressAt(), newGame(), ...);
//   2. unless a hold is on the screen, the hint is cleared and the presenter composes what
//      the command shows into the timeline;
//   3. the shell is told (WindowShell::composed) and calls play() until it returns nothing:
//      each call draws and shows up to the next hold of a flash, which the shell keeps on the
//      screen until holdEnd() before it calls play() again;
//   4. at the end the hint's entry follows the turn (WindowShell::enableHint).
#pragma once

#include "engine/random.h"
#include "engine/sitting.h"
#include "present/canvas.h"
#include "present/flash_pacing.h"
#include "present/keys.h"
#include "present/port.h"
#include "present/presenter.h"
#include "present/timeline.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quib {

struct GameReview;

// The controls whose content a screen reader is told in words.
enum class Described { Board, DiceArea, Hint };

// The windows a shell keeps itself, which the menu bar opens: each is modal.
enum class ShellWindow { Review, Rules, Dice, Money };

// The main window's menu bar as both shells show it, in order: its two menus and the entries
// on the bar, each entry after its menu. A shell may add entries of its own (the page's results
// file, the desktop's sizes); every entry here is one of the model's commands.
struct MenuEntry {
    enum class Kind { Menu, Entry, Check };
    const char* name; // the control's name (texts/names.h)
    const char* menu; // the menu it stands in; nullptr on the bar
    Kind kind = Kind::Entry;
};
extern const std::array<MenuEntry, 13> kMenuBar;

// What a screen reader is told of the main window's controls beside their captions, and the
// board's tooltip: the control's name (texts/names.h) and the name of its text (texts::named).
// The labels are named after their captions, the menus as their entries on the bar.
struct ControlText {
    enum class Kind { Name, Description, ToolTip };
    const char* control;
    Kind kind;
    const char* text;
};
extern const std::array<ControlText, 8> kControlTexts;

// What a shell does for the model, in the game's terms; each shell maps these onto its own
// widgets or its page.
class WindowShell {
public:
    virtual ~WindowShell() = default;

    // The main window's two pictures: the free area (in window units) and the board.
    virtual Canvas& areaCanvas() = 0;
    virtual Canvas& boardCanvas() = 0;
    // The board moves to its place on the free area (its first grid is drawn there).
    virtual void placeBoard() {}

    // The game composed something to show: the shell plays it, now or as its command ends.
    virtual void composed() {}

    virtual void showText(TextField field, const std::string& text) = 0;
    virtual void checkBorderless(bool on) = 0;
    // Every fixed caption of every window takes the language.
    virtual void changeLanguage(Language language) = 0;
    // What a screen reader says of a control now; told only when it changed.
    virtual void describe(Described control, const std::string& text) = 0;
    // The free area and the message line in night colours.
    virtual void showNight() = 0;

    virtual void enableHint(bool on) = 0;
    // The outline of the suggested move over the board; its chance and its description have
    // been shown (showText, describe) just before.
    virtual void showHint(const HintView& hint) = 0;
    virtual void hideHint() = 0;

    // The statistics window, modal; the shell reports its close (statisticsClosed).
    virtual void showStatistics() = 0;
    // The money window, modeless.
    virtual void showMoneyWindow() = 0;
    // One of the shell's own windows, asked for from the menu bar.
    virtual void openWindow(ShellWindow window) = 0;
    // The game menu's exit: the shell saves and leaves once what plays has been shown.
    virtual void leave() = 0;
    // Whether the hint's table of the board in play is still on its way (false) or out of reach
    // (true); nothing where it is at hand, as it always is where the tables are built in.
    virtual std::optional<bool> hintTableMissing() const { return std::nullopt; }
    // A problem with the results, told in a window of its own.
    virtual void tellFileProblem(const std::string& title, const std::string& text) = 0;
};

class WindowModel : private Port {
public:
    WindowModel(WindowShell& shell, std::unique_ptr<ResultsStore> store,
                std::unique_ptr<GamesKeeper> games);
    ~WindowModel() override;
    WindowModel(const WindowModel&) = delete;
    WindowModel& operator=(const WindowModel&) = delete;

    Sitting& sitting() { return sitting_; } // tests and benchmarks place positions here
    const Sitting& sitting() const { return sitting_; }
    Presenter& presenter() { return presenter_; }
    const Presenter& presenter() const { return presenter_; }
    QueuedRandom& random() { return random_; } // tests and replays queue draws here
    ResultsStore& store() { return *store_; }
    const GamesKeeper& games() const { return *games_; }

    // The decimal separator of the person's locale, as the locale writes it; one that is not a
    // single ASCII character leaves the game's.
    void setDecimalSeparator(std::string_view separator);
    // The load step: the results, the options, the first game.
    void start();

    // --- playing what was composed -------------------------------------------------------
    // Draws and shows what the game composed, up to the next hold of a flash, which it
    // returns; nothing once all is shown, and the hint's entry then follows the turn.
    std::optional<Timeline::Hold> play();
    // Whether a state of a flash is held on the screen: the person's input is refused.
    bool holding() const { return holding_; }
    // When the hold that starts at `now` ends (milliseconds, on the shell's clock). The holds
    // of one flash keep a beat, so that the drawing's time does not add up; a hold long after
    // the last one starts a new beat.
    double holdEnd(double now, int ms);

    // --- the person's commands: each refused during a hold, the hint cleared first ---------
    // An action the shell carries out itself (opening one of its windows): false while a hold
    // refuses it; else the hint is gone and the shell goes on.
    bool beginAction();
    // The entry of the menu bar (kMenuBar) or the roll button named `control` does what it
    // does; false for a name that is none of them (a shell's own entry).
    bool command(std::string_view control);
    void roll();
    void pressAt(double x, double y); // a press at board units: the cell under it, if any
    void pressStep(BoardStep step);   // what a click at the centre of that cell does
    void newGame();
    void toggleBorderless();
    void toggleSetup();
    void toggleLanguage();
    void openStatistics();
    void clickFreeArea();     // the night colours
    void clickMessageLabel(); // the emblem
    // The best player's move now; where its table is not at hand, why there is none
    // ("loading", or offline).
    void askHint();
    // Whether the hint's entry may be used now.
    bool hintAllowed() const;
    // The statistics window closed: at the end of a game the settlement and the next game.
    void statisticsClosed();
    // A board paint the window system asks for: it only draws.
    void paintBoard();
    // Writes the results as they stand (on leaving).
    FileProblem save();
    // A results file the person chose, named `name`: a bad one is refused, with the text that
    // says why, and changes nothing; a good one is kept and the game sits down with it, as a
    // game started with that file does, in the language it had.
    std::optional<std::string> loadResults(std::string_view bytes, std::string_view name);

    // --- what the windows show ---------------------------------------------------------
    bool isNight() const;
    // The caption (window, control) shows now: "window" is the window's own caption. Until
    // the first switch of the language the statistics window keeps the captions it started
    // with.
    std::string caption(std::string_view window, std::string_view control) const;
    // The review of the last game kept; none without a game.
    std::optional<GameReview> reviewLastGame() const;

private:
    template <typename Action> void act(Action&& action);

    // --- Port: the presenter's calls, drawn and shown through the shell ----------------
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

    void describe(Described control, std::string text);
    void describeBoard();
    void describeDiceArea();

    WindowShell& shell_;
    QueuedRandom random_;
    std::unique_ptr<ResultsStore> store_;
    std::unique_ptr<GamesKeeper> games_;
    Sitting sitting_;
    Timeline timeline_;
    Presenter presenter_;
    std::optional<Roll> shownRoll_; // the dice on the free area, if any
    double boardLeft_;              // the board's left edge on the free area, in window units
    bool holding_ = false;
    std::optional<double> beatEnd_; // when the last hold of a flash ends
    bool languageSwitched_ = false;
    std::string told_[3]; // what a screen reader was last told of each Described control
};

} // namespace quib
