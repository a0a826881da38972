// The game for a front end that plays lists (list_shell.h): the window's model with the shell
// that writes what it shows as entries. Each command returns the list of what is to be shown,
// in the game's order, with the flash's holds as entries; the front end plays the list with its
// own timer. The statistics window ends a list: the front end reports its close
// (statisticsClosed), which returns what follows. The review of the last game kept is a modal
// window of the front end: reviewDecision gives the texts of one decision and the steps of its
// board and chart.
//
// What the front end is given is JSON (the type Json); plain strings, numbers and flags come as
// they are. The front end composes no text and decides nothing of the game: texts, keys and
// cells come from here. The page binds this class (web/wasm/web_game.cpp).
#pragma once

#include "records/stored_items.h"
#include "window/list_shell.h"
#include "window/review_browser.h"
#include "window/window_model.h"

#include <cstdint>
#include <string>

namespace quib {

// A value for the front end, written as JSON.
struct Json {
    std::string text;
};

class ListGame {
public:
    // The steps of the board's keys (keyOf), in the order they lie around the Quib: 0 is up and
    // left, 4 the Quib's own cell (the pass), 8 down and right; and the roll key, and none.
    static constexpr int kRollKey = 9;
    static constexpr int kNoKey = -1;

    // `items` keeps the results and the games kept for the review, under the results file's
    // name and "Quib_games.txt"; without it (another tab keeps them) the game plays without
    // keeping (its own games are kept for its review while it is open).
    ListGame(StoredItems* items, const Typeface& face, ListShell::FetchedTables tables = {});

    // Rolls that follow from this seed (the front end's tests).
    void seed(double s) { model_.random().seed(static_cast<std::uint64_t>(s)); }
    // A number the dice take before the seed's (the front end's tests queue exact rolls so).
    void queueDraw(double r) { model_.random().push(r); }

    // The load step, with the decimal separator of the person's locale ("": not known yet).
    Json start(const std::string& separator);
    void setDecimalSeparator(const std::string& separator) {
        model_.setDecimalSeparator(separator);
    }

    // --- the main window's commands ------------------------------------------------------
    // The board as it stands, for a paint the front end needs (its first, a new pixel ratio).
    Json paintBoard();
    // Every drawing area again, on canvases the front end made anew.
    Json repaint();
    // The entry of the menu bar or the button named `control`; nothing for another name.
    Json command(const std::string& control);
    // A press at (x, y) in board units: the cell under it, if any.
    Json pressAt(double x, double y);
    // What a click at the centre of the cell at step `number` around the Quib does.
    Json pressStep(int number);
    // The statistics window was closed: at the end of a game, the settlement and the next game.
    Json statisticsClosed();
    Json clickFreeArea();
    Json clickMessageLabel();
    // When the hold that starts at `now` (the front end's clock, in ms) ends.
    double holdEnd(double now, int ms) { return model_.holdEnd(now, ms); }

    // The name of the kept table the hint needs on this board and does not have yet (the front
    // end fetches "tables/<name>.qkt" and offers it), or "".
    std::string tableWanted() const;

    // The key's step on the board (0 to 8, as they lie around the Quib from the top left),
    // kRollKey for the roll button, or kNoKey.
    static int keyOf(const std::string& code, const std::string& key, bool shift, bool ctrl,
                     bool alt, bool meta);
    // What a key does in the window `window` ("money", "moneyRules", "review"): "raiseBet",
    // "lowerBet", "confirm", "first", "previous", "next", "last", or "" for nothing.
    static std::string dialogKey(const std::string& window, const std::string& code,
                                 const std::string& key, bool shift, bool ctrl, bool alt,
                                 bool meta, bool onBetButton, bool onCloseBox);

    // --- the review ----------------------------------------------------------------------
    // The name of the kept table the review of the last game kept needs and the front end has
    // not offered yet, or "".
    std::string reviewTableWanted() const;
    // The review of the last game kept, from its first decision: {count, summary} (without a
    // game, the summary says that none has been kept).
    Json openReview();
    // Decision `index` (held to the game): {index, lines, board, chart, entries}, the texts a
    // screen reader says of its board and of the chart, and the steps of both.
    Json reviewDecision(int index);
    // The decision a key of the review window ("first", "previous", ...) leads to.
    Json reviewStep(const std::string& what);
    // The decision shown, drawn again (on canvases the front end made anew).
    Json reviewShown();

    // --- the statistics window -----------------------------------------------------------
    Json statisticsValues() const; // each label's text by the label's name
    Json chartValues() const;      // {empty, won, lost}
    Json clearStatistics();

    // --- the money window ----------------------------------------------------------------
    Json raiseBet();
    Json lowerBet();
    Json clearBet();
    Json confirmBet(); // {ok, entries}: whether the window may close, and what it shows
    Json showStake();

    // --- the results ---------------------------------------------------------------------
    // On leaving: the results as they stand.
    Json save();
    // The six lines of the results in use, for the download.
    std::string resultsText() const;
    // A results file the person chose: {title, refused, entries}, a bad one refused with the
    // reason, changing nothing; a good one is kept and the game sits down with it, as a game
    // started with that file does, in the language it had.
    Json loadResults(const std::string& bytes, const std::string& name);

    // --- texts ---------------------------------------------------------------------------
    // The caption that (window, control) shows now: "window" is the window's own caption.
    std::string caption(const std::string& window, const std::string& control) const {
        return model_.caption(window, control);
    }
    std::string language() const { return languageName(model_.sitting().language()); }
    bool night() const { return model_.isNight(); }
    bool borderless() const { return model_.sitting().position().borderless; }
    int boardExtent() const { return model_.presenter().geometry().extent(); }
    std::string rulesText() const;
    Json diceLines() const;
    Json moneyRulesLines() const;
    // The other texts the front end shows, by name.
    std::string text(const std::string& name) const;
    // What a second tab is told, in German as every message of the start is: {title, text}.
    static Json resultsInUse();
    // The drawing areas' places by name, {left, top, width, height} each.
    static Json areas();
    // The dialogs' controls: place, face and colours, as a list.
    static Json looks();

    const WindowModel& model() const { return model_; }

private:
    // What the model composed since the last take, the holds among them.
    Json take();

    ListShell::FetchedTables tables_;
    ListShell shell_;
    WindowModel model_;
    ReviewBrowser review_;
    EntryList reviewList_;
    ListPainter reviewBoardPainter_, reviewChartPainter_;
    Canvas reviewBoard_, reviewChart_;
};

} // namespace quib
