// The game in the browser: the window's model (window/window_model.h) with a shell that hands
// what it shows to the page, and the results in the browser's local storage. Each command of
// the page returns the list of what is to be shown, in the game's order, with the flash's holds
// as entries; the page plays the list with its own timer. The statistics window ends a list: the
// page reports its close (statisticsClosed), which returns what follows.
// The review of the last game kept is a modal dialog of the page: reviewDecision gives the
// texts of one decision and the steps of its board and chart.
// The page composes no text and decides nothing of the game: texts, keys and cells come from
// here.
#include "players/game_review.h"
#include "players/kept_tables.h"
#include "players/offered_tables.h"
#include "present/areas.h"
#include "present/keys.h"
#include "present/looks.h"
#include "present/pictures.h"
#include "present/review.h"
#include "present/window_texts.h"
#include "records/results_file_name.h"
#include "records/results_text.h"
#include "records/stored_games.h"
#include "records/stored_items.h"
#include "texts/names.h"
#include "texts/texts.h"
#include "web_shell.h"
#include "window/review_browser.h"
#include "window/window_model.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

using emscripten::val;

namespace quib {

namespace {

// The results live in local storage under the results file's name, as its six lines.
constexpr std::string_view kResultsKey = kResultsFileName;
// The games kept for the review beside them, as the kept games' file's text.
constexpr std::string_view kGamesKey = "Quib_games.txt";

// The steps of the board's keys, in the order they lie around the Quib: 0 is up and left,
// 4 the Quib's own cell (the pass), 8 down and right.
constexpr int kRollKey = 9;
constexpr int kNoKey = -1;

} // namespace

class WebGame {
public:
    // `keepResults` false: another tab keeps the results and the games, and this one plays
    // without them (its own games are kept for its review while it is open).
    WebGame(val storage, bool keepResults, val tableState)
        : items_(std::move(storage)), shell_(std::move(tableState)),
          model_(shell_,
                 keepResults ? std::unique_ptr<ResultsStore>(
                                   new ItemResultsStore(items_, std::string(kResultsKey)))
                             : std::make_unique<MemoryStore>(),
                 keepResults
                     ? std::unique_ptr<GamesKeeper>(new ItemGames(items_, std::string(kGamesKey)))
                     : std::make_unique<MemoryGames>()) {
        shell_.setModel(model_);
        model_.random().seedFromClock();
        shell_.setStatisticsShown([this] { shell_.paintChart(model_.presenter().chartValues()); });
    }

    // Rolls that follow from this seed (the page's tests).
    void seed(double s) { model_.random().seed(static_cast<std::uint64_t>(s)); }
    // A number the dice take before the seed's (the page's tests queue exact rolls so).
    void queueDraw(double r) { model_.random().push(r); }

    // The load step, with the decimal separator of the person's locale ("": not known yet).
    val start(std::string separator) {
        model_.setDecimalSeparator(separator);
        model_.start();
        return take();
    }
    // The decimal separator of the person's locale, for the share of games won.
    void setDecimalSeparator(std::string separator) { model_.setDecimalSeparator(separator); }

    // --- the main window's commands ------------------------------------------------------
    // The board as it stands, for a paint the page needs (its first, a new pixel ratio).
    val paintBoard() {
        model_.paintBoard();
        return take();
    }
    // Every drawing area again, on canvases the page made anew.
    val repaint() {
        shell_.repaint();
        return shell_.take();
    }
    // The entry of the menu bar or the button named `control`; nothing for another name.
    val command(std::string control) {
        return after([&] { model_.command(control); });
    }
    // A press at (x, y) in board units: the cell under it, if any.
    val pressAt(double x, double y) {
        return after([&] { model_.pressAt(x, y); });
    }
    // What a click at the centre of the cell at step `number` around the Quib does.
    val pressStep(int number) {
        return after([&] { model_.pressStep(stepOfNumber(number)); });
    }
    // The statistics window was closed: at the end of a game, the settlement and the next game.
    val statisticsClosed() {
        return after([this] { model_.statisticsClosed(); });
    }
    val clickFreeArea() {
        return after([this] { model_.clickFreeArea(); });
    }
    val clickMessageLabel() {
        return after([this] { model_.clickMessageLabel(); });
    }
    // When the hold that starts at `now` (the page's clock, in ms) ends.
    double holdEnd(double now, int ms) { return model_.holdEnd(now, ms); }

    // The name of the kept table the hint needs on this board and does not have yet (the page
    // fetches "tables/<name>.qkt" and offers it), or "".
    std::string tableWanted() const {
        const Sitting& s = model_.sitting();
        return std::string(missingTable(s.setup(), s.position().borderless).value_or(""));
    }
    // The table of that name: the file as fetched, and its weights as they inflate. False when
    // they are not a table of the game's.
    static bool offerTable(std::string name, val file, val planes) {
        return offerKeptTable(name, emscripten::convertJSArrayToNumberVector<std::uint8_t>(file),
                              emscripten::convertJSArrayToNumberVector<std::uint8_t>(planes));
    }

    // The key's step on the board (0 to 8, as they lie around the Quib from the top left),
    // kRollKey for the roll button, or kNoKey.
    static int keyOf(std::string code, std::string key, bool shift, bool ctrl, bool alt,
                     bool meta) {
        const KeyCommand c = keyCommand({code, key, shift, ctrl, alt, meta});
        if (c.kind == KeyCommand::Kind::Roll) return kRollKey;
        if (c.kind == KeyCommand::Kind::None) return kNoKey;
        return stepNumber(c.step);
    }

    // What a key does in the window `window` ("money", "moneyRules", "review"): "raiseBet",
    // "lowerBet", "confirm", "first", "previous", "next", "last", or "" for nothing.
    static std::string dialogKeyOf(std::string window, std::string code, std::string key,
                                   bool shift, bool ctrl, bool alt, bool meta, bool onBetButton,
                                   bool onCloseBox) {
        const KeyedWindow w = window == "money"        ? KeyedWindow::Money
                              : window == "moneyRules" ? KeyedWindow::MoneyRules
                                                       : KeyedWindow::Review;
        return std::string(
            dialogKeyName(dialogKey(w, {code, key, shift, ctrl, alt, meta}, onBetButton, onCloseBox)));
    }

    // --- the review ------------------------------------------------------------------------
    // The name of the kept table the review of the last game kept needs and the page has not
    // offered yet, or "".
    std::string reviewTableWanted() const {
        if (model_.games().games().empty()) return {};
        const GameRecord& last = model_.games().games().back();
        return std::string(missingTable(last.setup, last.borderless).value_or(""));
    }
    // The review of the last game kept, from its first decision: how many decisions it has and
    // the summary under them (without a game, that none has been kept).
    val openReview() {
        review_.open(model_.reviewLastGame(), model_.isNight());
        val v = val::object();
        v.set("count", int(review_.count()));
        v.set("summary", review_.summary(model_.sitting().language()));
        return v;
    }
    // Decision `index` (held to the game): its lines, what a screen reader says of its board
    // and of the chart, and the steps of both.
    val reviewDecision(int index) {
        review_.show(std::size_t(std::max(index, 0)));
        return reviewShown();
    }
    // The decision a key of the review window ("first", "previous", "next", "last") leads to.
    val reviewStep(std::string what) {
        review_.step(dialogKeyNamed(what));
        return reviewShown();
    }

    // The decision shown, drawn again (on canvases the page made anew).
    val reviewShown() {
        const ReviewPage page = review_.page(model_.sitting().language());
        val v = val::object();
        v.set("index", int(review_.current()));
        v.set("lines", page.lines);
        v.set("board", page.board);
        v.set("chart", page.chart);
        v.set("entries", reviewPictures_.draw(review_));
        return v;
    }

    // --- the statistics window -----------------------------------------------------------
    // Each label's text by the label's name.
    val statisticsValues() const {
        val v = val::object();
        const StatisticsTexts texts = model_.presenter().statisticsTexts();
        for (const auto& [label, text] : texts.byLabel()) v.set(label, *text);
        return v;
    }
    val chartValues() const {
        const ChartValues c = model_.presenter().chartValues();
        val v = val::object();
        v.set("empty", c.empty);
        v.set("won", c.won);
        v.set("lost", c.lost);
        return v;
    }
    val clearStatistics() {
        model_.presenter().clearStatistics();
        shell_.paintChart(model_.presenter().chartValues());
        return take();
    }

    // --- the money window ------------------------------------------------------------------
    val raiseBet() {
        model_.presenter().raiseBet();
        return take();
    }
    val lowerBet() {
        model_.presenter().lowerBet();
        return take();
    }
    val clearBet() {
        model_.presenter().clearBet();
        return take();
    }
    // Whether the window may close, and what it shows meanwhile.
    val confirmBet() {
        const bool ok = model_.presenter().confirmBet();
        val v = val::object();
        v.set("ok", ok);
        v.set("entries", take());
        return v;
    }
    val showStake() {
        model_.presenter().showStake();
        return take();
    }

    // --- the results -------------------------------------------------------------------------
    // On leaving the page: the results as they stand.
    val save() {
        model_.presenter().save();
        return take();
    }
    // The six lines of the results in use, for the download.
    std::string resultsText() const { return formatResults(model_.sitting().results()); }
    // A results file the person chose: a bad one is refused with the reason and changes
    // nothing; a good one is kept and the game sits down with it, as a game started with
    // that file does, in the language it had.
    val loadResults(std::string bytes, std::string name) {
        val v = val::object();
        if (const std::optional<std::string> refused = model_.loadResults(bytes, name)) {
            v.set("title", std::string(texts::fileTitle(model_.sitting().language())));
            v.set("refused", *refused);
        }
        v.set("entries", take());
        return v;
    }

    // --- texts -----------------------------------------------------------------------------
    // The caption that (window, control) shows now: "window" is the window's own caption.
    std::string caption(std::string window, std::string control) const {
        return model_.caption(window, control);
    }
    std::string language() const { return languageName(model_.sitting().language()); }
    bool night() const { return model_.isNight(); }
    bool borderless() const { return model_.sitting().position().borderless; }
    int boardExtent() const { return model_.presenter().geometry().extent(); }
    std::string rulesText() const { return texts::rulesText(model_.sitting().language()); }
    val diceLines() const { return lines(texts::diceText(model_.sitting().language())); }
    val moneyRulesLines() const {
        val v = val::array();
        for (const texts::Text& t : texts::moneyRules)
            v.call<void>("push", std::string(t(model_.sitting().language())));
        return v;
    }
    // The other texts the page shows, by name.
    std::string text(std::string name) const {
        return std::string(texts::named(name, model_.sitting().language()).value_or(""));
    }
    // What a second tab is told, in German as every message of the start is.
    static val resultsInUse() {
        val v = val::object();
        v.set("title", std::string(texts::fileTitle(Language::German)));
        v.set("text", withArgs(texts::resultsInUse(Language::German), {std::string(kResultsKey)}));
        return v;
    }

private:
    static val lines(std::span<const std::string_view> from) {
        val v = val::array();
        for (std::string_view s : from) v.call<void>("push", std::string(s));
        return v;
    }

    // A command of the model, and what it composed as the page's entries, the holds among
    // them; the hint's entry follows the turn at their end.
    template <typename Command> val after(Command&& command) {
        command();
        return take();
    }
    val take() {
        while (const std::optional<Timeline::Hold> hold = model_.play()) shell_.hold(hold->ms);
        return shell_.take();
    }

private:
    PageStorage items_;
    WebShell shell_;
    WindowModel model_;
    ReviewBrowser review_;
    ReviewPictures reviewPictures_;
};

} // namespace quib

EMSCRIPTEN_BINDINGS(quib) {
    using namespace emscripten;
    using quib::WebGame;
    class_<WebGame>("Game")
        .constructor<val, bool, val>()
        .function("seed", &WebGame::seed)
        .function("queueDraw", &WebGame::queueDraw)
        .function("start", &WebGame::start)
        .function("setDecimalSeparator", &WebGame::setDecimalSeparator)
        .function("paintBoard", &WebGame::paintBoard)
        .function("repaint", &WebGame::repaint)
        .function("command", &WebGame::command)
        .function("pressAt", &WebGame::pressAt)
        .function("pressStep", &WebGame::pressStep)
        .function("statisticsClosed", &WebGame::statisticsClosed)
        .function("clickFreeArea", &WebGame::clickFreeArea)
        .function("clickMessageLabel", &WebGame::clickMessageLabel)
        .function("tableWanted", &WebGame::tableWanted)
        .class_function("offerTable", &WebGame::offerTable)
        .class_function("keyOf", &WebGame::keyOf)
        .class_function("dialogKey", &WebGame::dialogKeyOf)
        .function("holdEnd", &WebGame::holdEnd)
        .function("reviewTableWanted", &WebGame::reviewTableWanted)
        .function("openReview", &WebGame::openReview)
        .function("reviewDecision", &WebGame::reviewDecision)
        .function("reviewStep", &WebGame::reviewStep)
        .function("reviewShown", &WebGame::reviewShown)
        .function("statisticsValues", &WebGame::statisticsValues)
        .function("chartValues", &WebGame::chartValues)
        .function("clearStatistics", &WebGame::clearStatistics)
        .function("raiseBet", &WebGame::raiseBet)
        .function("lowerBet", &WebGame::lowerBet)
        .function("clearBet", &WebGame::clearBet)
        .function("confirmBet", &WebGame::confirmBet)
        .function("showStake", &WebGame::showStake)
        .function("save", &WebGame::save)
        .function("resultsText", &WebGame::resultsText)
        .function("loadResults", &WebGame::loadResults)
        .function("caption", &WebGame::caption)
        .function("language", &WebGame::language)
        .function("night", &WebGame::night)
        .function("borderless", &WebGame::borderless)
        .function("boardExtent", &WebGame::boardExtent)
        .function("rulesText", &WebGame::rulesText)
        .function("diceLines", &WebGame::diceLines)
        .function("moneyRulesLines", &WebGame::moneyRulesLines)
        .function("text", &WebGame::text)
        .class_function("resultsInUse", &WebGame::resultsInUse);
    // The drawing areas' places, for the page's stylesheet and script (written at build).
    function(
        "areas", +[] {
            val all = val::object();
            for (const quib::areas::Named& n : quib::areas::all) {
                val place = val::object();
                place.set("left", n.place.left);
                place.set("top", n.place.top);
                place.set("width", n.place.width);
                place.set("height", n.place.height);
                all.set(std::string(n.name), place);
            }
            return all;
        });
    // The dialogs' controls: place, face and colours (written at build as the page's rules).
    function(
        "looks", +[] {
            val all = val::array();
            auto colour = [](const std::optional<quib::Rgba>& c) {
                return c ? val(int(c->argb() & 0xffffff)) : val::null();
            };
            for (const quib::looks::Look& l : quib::looks::all) {
                val look = val::object();
                look.set("look", std::string(l.window) + "/" + std::string(l.control));
                look.set("left", l.place.left);
                look.set("top", l.place.top);
                look.set("width", l.place.width);
                look.set("height", l.place.height);
                look.set("grows", l.kind == quib::looks::Look::Kind::Label);
                look.set("points", l.points);
                look.set("bold", l.bold);
                look.set("text", colour(l.text));
                look.set("back", colour(l.back));
                all.call<void>("push", look);
            }
            return all;
        });
    constant("rollKey", quib::kRollKey);
    constant("noKey", quib::kNoKey);
}
