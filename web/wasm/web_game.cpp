// The game in the browser: the sitting and its presenter, a port that hands what the presenter
// shows to the page, and the results in the browser's local storage. Each command of the page
// returns the list of what is to be shown, in the presenter's order, with the flash's holds as
// entries; the page plays the list with its own timer. The statistics window ends a list: the
// page reports its close (statisticsClosed), which returns what follows.
// The review of the last game kept is a modal dialog of the page: reviewDecision gives the
// texts of one decision and the steps of its board and chart.
// The page composes no text and decides nothing of the game: texts, keys and cells come from
// here.
#include "engine/random.h"
#include "engine/sitting.h"
#include "players/game_review.h"
#include "players/hint.h"
#include "players/kept_tables.h"
#include "players/offered_tables.h"
#include "present/areas.h"
#include "present/flash_pacing.h"
#include "present/keys.h"
#include "present/pictures.h"
#include "present/presenter.h"
#include "present/review.h"
#include "present/window_texts.h"
#include "records/results_file_name.h"
#include "records/results_text.h"
#include "records/stored_games.h"
#include "records/stored_items.h"
#include "texts/names.h"
#include "texts/texts.h"
#include "web_painter.h"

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
#include <utility>
#include <vector>

using emscripten::val;

namespace quib {

namespace {

// The results live in local storage under the results file's name, as its six lines.
constexpr std::string_view kResultsKey = kResultsFileName;
// The games kept for the review beside them, as the kept games' file's text.
constexpr std::string_view kGamesKey = "Quib_games.txt";

const char* fieldName(TextField field) {
    switch (field) {
    case TextField::Message:
        return names::messageLabel;
    case TextField::Points:
        return names::pointsLabel;
    case TextField::SetupCaption:
        return names::setupAction;
    case TextField::MoneyMessage:
        return names::moneyMessageLabel;
    case TextField::Bet:
        return names::betBox;
    case TextField::Credit:
        return names::creditBox;
    }
    return "";
}

std::string languageName(Language language) {
    return language == Language::German ? "de" : "en";
}

// The page's local storage, through its `storage` object: get(key) gives {value, error},
// set(key, text) the error's name or "".
class PageStorage : public StoredItems {
public:
    explicit PageStorage(val storage) : storage_(std::move(storage)) {}
    Got get(const std::string& key) override {
        const val got = storage_.call<val>("get", key);
        Got g;
        g.error = got["error"].as<std::string>();
        if (!got["value"].isNull()) g.value = got["value"].as<std::string>();
        return g;
    }
    std::string set(const std::string& key, const std::string& text) override {
        return storage_.call<std::string>("set", key, text);
    }

private:
    val storage_;
};

// Each call of the presenter becomes an entry of the list the page plays: {op, ...}. The
// pictures are composed on the three drawing areas of the page, as the desktop's windows set
// them up: the free area in window units, the board, the statistics chart.
class WebPort : public Port {
public:
    explicit WebPort(const Sitting& sitting) : sitting_(sitting) {
        area_.setScale(pictures::kAreaWidth, pictures::kAreaHeight);
        area_.setFontSize(8.25);
        area_.setFontBold(true);
        board_.setFontSize(8.25);
        board_.setFontBold(false);
    }

    val take() {
        val out = entries_;
        entries_ = val::array();
        return out;
    }
    void add(val entry) { entries_.call<void>("push", entry); }
    void add(const char* op) { add(entry(op)); }
    static val entry(const char* op) {
        val e = val::object();
        e.set("op", std::string(op));
        return e;
    }

    // The free area's pictures outside the presenter's sequences, and the chart.
    void night() { pictures::night(area_); }
    bool isNight() const { return pictures::isNight(area_); }
    void messageEmblem() { pictures::messageEmblem(area_); }
    void paintChart(const ChartValues& values) { pictures::statisticsChart(chart_, values); }
    // Every drawing area again from its record, for canvases the page made anew (another
    // pixel ratio).
    void repaint() {
        for (auto [painter, canvas] :
             {std::pair{&areaPainter_, &area_}, std::pair{&boardPainter_, &board_},
              std::pair{&chartPainter_, &chart_}}) {
            WebPainter& p = *painter;
            p.clear(canvas->backColor());
            canvas->record().forEach([&p](const Step& step) { p.paint(step); });
        }
    }
    void setStatisticsShown(std::function<void()> shown) { statisticsShown_ = std::move(shown); }
    // A state of a flash the page keeps on the screen for its time.
    void hold(int ms) {
        val e = entry("hold");
        e.set("ms", ms);
        add(e);
    }

    // --- Port ------------------------------------------------------------------------
    void showText(TextField field, const std::string& text) override {
        val e = entry("text");
        e.set("field", std::string(fieldName(field)));
        e.set("text", text);
        add(e);
    }
    void checkBorderless(bool on) override {
        val e = entry("check");
        e.set("control", std::string(names::borderlessAction));
        e.set("on", on);
        add(e);
    }
    void changeLanguage(Language language) override {
        switched_ = true;
        val e = entry("language");
        e.set("language", languageName(language));
        add(e);
    }
    void clearArea() override {
        area_.cls();
        describe("diceArea", diceAreaDescription(std::nullopt, sitting_.language()));
    }
    void drawDice(const Roll& erased, const Roll& drawn) override {
        pictures::dice(area_, erased, drawn);
        describe("diceArea", diceAreaDescription(drawn, sitting_.language()));
    }
    void drawSquares(const PerRollPlace<int>& dieOrder, const Roll& roll) override {
        pictures::squares(area_, dieOrder, roll);
    }
    void drawColumnNumbers() override { pictures::columnNumbers(area_); }
    void drawHistoryBar(int column, HistoryBar bar, int height, bool erase) override {
        pictures::historyBar(area_, column, bar, height, erase);
    }
    void drawHistoryFrame() override { pictures::historyFrame(area_); }
    void drawRollMarkers(const Roll& roll, int pair) override {
        pictures::rollMarkers(area_, pictures::kBoardLeft, sitting_.position().borderless, roll,
                              pair);
    }
    void drawPassEmblem() override { pictures::passEmblem(area_); }
    void drawBoardGrid(bool borderless) override { pictures::boardGrid(board_, borderless); }
    void drawPiece(Cell cell, Piece piece) override {
        pictures::piece(board_, BoardGeometry(sitting_.position().borderless), cell, piece);
        if (piece != Piece::Erase) describeBoard();
    }

    // The game has ended on the screen: no hint, no prompt.
    void flashStarts() override { add("flashStart"); }
    // The cells in board units, with the board's extent to scale them by.
    void showHint(const HintView& hint) override {
        auto box = [](const BoardBox& b) {
            val v = val::array();
            for (double d : {b.left, b.top, b.right, b.bottom}) v.call<void>("push", d);
            return v;
        };
        val e = entry("hint");
        e.set("press", box(hint.press));
        if (hint.arrival) e.set("arrival", box(*hint.arrival));
        e.set("extent", BoardGeometry(sitting_.position().borderless).extent());
        e.set("text", hint.chance);
        e.set("description", hint.description);
        add(e);
    }
    void clearHint() override { add("hintCleared"); }
    // Modal: the page reports its close. It shows the values of this moment.
    void showStatistics() override {
        if (statisticsShown_) statisticsShown_();
        add("statistics");
    }
    void showMoneyWindow() override { add("moneyWindow"); }
    void reportFileProblem(const FileProblem& problem) override {
        val e = entry("problem");
        e.set("title", std::string(texts::fileTitle(sitting_.language())));
        e.set("text", fileProblemText(problem, sitting_.language()));
        add(e);
    }

    // Whether the language switch has set the windows' captions yet: until then the
    // statistics window shows its start captions.
    bool switched() const { return switched_; }

private:
    // What a screen reader says of a control; told only when it changed.
    void describe(const std::string& control, std::string text) {
        std::string& told = control == "board" ? boardTold_ : areaTold_;
        if (text == told) return;
        told = std::move(text);
        val e = entry("describe");
        e.set("control", control);
        e.set("text", told);
        add(e);
    }
    // Where the Quib and every chip stand.
    void describeBoard() {
        describe("board", boardDescription(sitting_.position(), sitting_.language()));
    }

    const Sitting& sitting_;
    std::string boardTold_, areaTold_;
    val entries_ = val::array();
    bool switched_ = false;
    WebPainter areaPainter_{"area", areas::freeArea, [this](val e) { add(std::move(e)); }};
    WebPainter boardPainter_{"board", areas::boardDrawn(), [this](val e) { add(std::move(e)); }};
    WebPainter chartPainter_{"chart", areas::chart, [this](val e) { add(std::move(e)); }};
    Canvas area_{areaPainter_, pictures::kDay};
    Canvas board_{boardPainter_, pictures::kBoardBackground};
    Canvas chart_{chartPainter_, pictures::kChartBackground};
    std::function<void()> statisticsShown_;
};

// The review's two drawing areas, at the desktop review window's sizes: each decision's board
// and the chart through the game, drawn by the game's pictures.
class ReviewPictures {
public:
    // The steps of decision `index` on both areas, as the page's entries.
    val draw(const GameReview& review, std::size_t index, bool night) {
        entries_ = val::array();
        pictures::reviewBoard(board_, review, index);
        pictures::reviewChart(chart_, review, index, night);
        val out = entries_;
        entries_ = val::array();
        return out;
    }

private:
    val entries_ = val::array();
    WebPainter boardPainter_{"reviewBoard", areas::reviewBoard,
                             [this](val e) { add(std::move(e)); }};
    WebPainter chartPainter_{"reviewChart", areas::reviewChart,
                             [this](val e) { add(std::move(e)); }};
    Canvas board_{boardPainter_, pictures::kBoardBackground};
    Canvas chart_{chartPainter_, pictures::kChartBackground};
    void add(val e) { entries_.call<void>("push", e); }
};

// The steps of the board's keys, in the order they lie around the Quib: 0 is up and left,
// 4 the Quib's own cell (the pass), 8 down and right.
constexpr int kRollKey = 9;
constexpr int kNoKey = -1;

} // namespace

class WebGame {
public:
    // `keepResults` false: another tab keeps the results and the games, and this one plays
    // without them (its own games are kept for its review while it is open).
    WebGame(val storage, bool keepResults)
        : items_(std::move(storage)),
          store_(keepResults ? std::unique_ptr<ResultsStore>(
                                   new ItemResultsStore(items_, std::string(kResultsKey)))
                             : std::make_unique<MemoryStore>()),
          games_(keepResults
                     ? std::unique_ptr<GamesKeeper>(new ItemGames(items_, std::string(kGamesKey)))
                     : std::make_unique<MemoryGames>()),
          port_(sitting_), presenter_(sitting_, *store_, timeline_) {
        presenter_.keepGamesIn(games_.get());
        random_.seedFromClock();
        port_.setStatisticsShown([this] { port_.paintChart(presenter_.chartValues()); });
    }

    // Rolls that follow from this seed (the page's tests).
    void seed(double s) { random_.seed(static_cast<std::uint64_t>(s)); }
    // A number the dice take before the seed's (the page's tests queue exact rolls so).
    void queueDraw(double r) { random_.push(r); }

    // The load step, with the decimal separator of the person's locale ("": not known yet).
    val start(std::string separator) {
        setDecimalSeparator(separator);
        presenter_.start();
        return finish();
    }
    // The decimal separator of the person's locale, for the share of games won.
    void setDecimalSeparator(std::string separator) {
        if (separator.size() == 1 && static_cast<unsigned char>(separator[0]) < 128)
            presenter_.setDecimalSeparator(separator[0]);
    }

    // --- the main window's commands ------------------------------------------------------
    // The board as it stands, for a paint the page needs (its first, a new pixel ratio).
    val paintBoard() {
        presenter_.paintBoard();
        return take();
    }
    // Every drawing area again, on canvases the page made anew.
    val repaint() {
        port_.repaint();
        return port_.take();
    }
    val roll() {
        return act([this] { presenter_.roll(random_); });
    }
    // A press at (x, y) in board units: the cell under it, if any.
    val pressAt(double x, double y) {
        return act([&] {
            const std::optional<Cell> cell =
                presenter_.geometry().cellAt(static_cast<float>(x), static_cast<float>(y));
            if (cell) presenter_.press(*cell);
        });
    }
    // What a click at the centre of the cell at `step` around the Quib does.
    val pressStep(int step) {
        return act([&] {
            const Cell quib = sitting_.position().quib;
            presenter_.press({quib.column + step % 3 - 1, quib.row + step / 3 - 1});
        });
    }
    val newGame() {
        return act([this] { presenter_.newGame(); });
    }
    val toggleBorderless() {
        return act([this] { presenter_.toggleBorderless(); });
    }
    val toggleSetup() {
        return act([this] { presenter_.toggleSetup(); });
    }
    val toggleLanguage() {
        return act([this] { presenter_.toggleLanguage(); });
    }
    val openStatistics() {
        return act([this] { presenter_.openStatistics(); });
    }
    // The statistics window was closed: at the end of a game, the settlement and the next game.
    val statisticsClosed() {
        presenter_.statisticsClosed();
        return finish();
    }
    val clickFreeArea() {
        return act([this] {
            port_.night();
            port_.add("night");
        });
    }
    val clickMessageLabel() {
        return act([this] { port_.messageEmblem(); });
    }
    // The best player's move: its cells (board units) for the outline over the board, and its
    // chance in the message line's place. Nothing where there is no table to ask.
    val hint() {
        return act([this] {
            if (!sitting_.playerToMove()) return;
            const std::optional<Hint> found = hintFor(sitting_);
            if (!found) return;
            presenter_.showHint(found->press, found->arrival, found->chanceToWin);
        });
    }
    // The hint asked for while its board's table is not there: the message line says why,
    // as the hint's chance would show there.
    val hintMissing(bool offline) {
        return act([this, offline] { presenter_.showHintMissing(offline); });
    }
    bool hintEnabled() const { return sitting_.playerToMove(); }

    // The name of the kept table the hint needs on this board and does not have yet (the page
    // fetches "tables/<name>.qkt" and offers it), or "".
    std::string tableWanted() const {
        const Setup setup = sitting_.setup();
        const bool borderless = sitting_.position().borderless;
        if (keptTable(setup, borderless)) return {};
        return std::string(keptTableName(setup, borderless));
    }
    // The table of that name: the file as fetched, and its weights as they inflate. False when
    // they are not a table of the game's.
    static bool offerTable(std::string name, val file, val planes) {
        for (Setup setup : {Setup::Y, Setup::T})
            for (bool borderless : {false, true}) {
                if (keptTableName(setup, borderless) != name) continue;
                const std::vector<std::uint8_t> f =
                    emscripten::convertJSArrayToNumberVector<std::uint8_t>(file);
                const std::vector<std::uint8_t> p =
                    emscripten::convertJSArrayToNumberVector<std::uint8_t>(planes);
                return offerKeptTable(setup, borderless, f, p);
            }
        return false;
    }

    // The key's step on the board (0 to 8, as they lie around the Quib from the top left),
    // kRollKey for the roll button, or kNoKey.
    static int keyOf(std::string code, std::string key, bool shift, bool ctrl, bool alt,
                     bool meta) {
        const KeyCommand c = keyCommand({code, key, shift, ctrl, alt, meta});
        if (c.kind == KeyCommand::Kind::Roll) return kRollKey;
        if (c.kind == KeyCommand::Kind::None) return kNoKey;
        return (c.step.dr + 1) * 3 + c.step.dc + 1;
    }

    // --- the review ------------------------------------------------------------------------
    // The name of the kept table the review of the last game kept needs and the page has not
    // offered yet, or "".
    std::string reviewTableWanted() const {
        if (games_->games().empty()) return {};
        const GameRecord& last = games_->games().back();
        if (keptTable(last.setup, last.borderless)) return {};
        return std::string(keptTableName(last.setup, last.borderless));
    }
    // The review of the last game kept, from its first decision: how many decisions it has and
    // the summary under them (without a game, that none has been kept).
    val openReview() {
        review_.reset();
        if (!games_->games().empty()) review_ = reviewGame(games_->games().back());
        const Language language = sitting_.language();
        const bool any = review_ && !review_->decisions.empty();
        val v = val::object();
        v.set("count", any ? int(review_->decisions.size()) : 0);
        v.set("summary", any ? reviewSummary(*review_, language) + "\n\n" +
                                   std::string(texts::reviewKeys(language))
                             : std::string(texts::reviewNoGame(language)));
        return v;
    }
    // Decision `index` (held to the game): its lines, what a screen reader says of its board
    // and of the chart, and the steps of both.
    val reviewDecision(int index) {
        const std::size_t n = review_ ? review_->decisions.size() : 0;
        const std::size_t at = n == 0 ? 0 : std::min<std::size_t>(std::max(index, 0), n - 1);
        val v = val::object();
        v.set("index", int(at));
        std::string lines, board, chart;
        if (n > 0) {
            const ReviewTexts t = reviewTexts(*review_, at, sitting_.language());
            lines = t.step + "\n" + t.roll + "\n" + t.made + "\n" + t.best + "\n" + t.chance +
                    "\n" + t.kept;
            // The decision and its board read as one, the moves with it.
            board = t.step + "; " + t.roll + "; " + t.board + "; " + t.chance + "; " + t.kept;
            chart = t.chart;
        }
        v.set("lines", lines);
        v.set("board", board);
        v.set("chart", chart);
        v.set("entries",
              reviewPictures_.draw(review_ ? *review_ : GameReview{}, at, port_.isNight()));
        return v;
    }

    // --- the statistics window -----------------------------------------------------------
    val statisticsValues() const {
        val v = val::array();
        for (const std::string& t : presenter_.statisticsTexts().values) v.call<void>("push", t);
        return v;
    }
    val chartValues() const {
        const ChartValues c = presenter_.chartValues();
        val v = val::object();
        v.set("empty", c.empty);
        v.set("won", c.won);
        v.set("lost", c.lost);
        return v;
    }
    val clearStatistics() {
        presenter_.clearStatistics();
        port_.paintChart(presenter_.chartValues());
        return finish();
    }

    // --- the money window ------------------------------------------------------------------
    val raiseBet() {
        presenter_.raiseBet();
        return finish();
    }
    val lowerBet() {
        presenter_.lowerBet();
        return finish();
    }
    val clearBet() {
        presenter_.clearBet();
        return finish();
    }
    // Whether the window may close, and what it shows meanwhile.
    val confirmBet() {
        const bool ok = presenter_.confirmBet();
        val v = val::object();
        v.set("ok", ok);
        v.set("entries", take());
        return v;
    }
    val showStake() {
        presenter_.showStake();
        return finish();
    }

    // --- the results -------------------------------------------------------------------------
    // On leaving the page: the results as they stand.
    val save() {
        presenter_.save();
        return finish();
    }
    // The six lines of the results in use, for the download.
    std::string resultsText() const { return formatResults(sitting_.results()); }
    // A results file the person chose: a bad one is refused with the reason and changes
    // nothing; a good one is kept and the game sits down with it, as a game started with
    // that file does, in the language it had.
    val loadResults(std::string bytes, std::string name) {
        val v = val::object();
        FileReason why;
        const std::optional<Results> results = parseResults(bytes, &why);
        const Language language = sitting_.language();
        if (!results) {
            v.set("title", std::string(texts::fileTitle(language)));
            v.set("refused",
                  withArgs(texts::fileUnusable(language), {name, fileReasonText(why, language)}));
            v.set("entries", port_.take());
            return v;
        }
        if (FileProblem p = store_->write(*results)) port_.reportFileProblem(p);
        presenter_.start();
        if (sitting_.language() != language) presenter_.toggleLanguage();
        // The money window, open or not, shows the bet and the credit of the file.
        presenter_.showStake();
        v.set("entries", finish());
        return v;
    }

    // --- texts -----------------------------------------------------------------------------
    // The caption that (window, control) shows now: "window" is the window's own caption.
    std::string caption(std::string window, std::string control) const {
        const Language language = sitting_.language();
        const std::optional<texts::Text> t = texts::caption(window, control);
        const bool started = window == names::statisticsWindow && !port_.switched();
        if (t && !started) return std::string((*t)(language));
        return std::string(texts::startCaption(window, control).value_or(std::string_view{}));
    }
    std::string language() const { return languageName(sitting_.language()); }
    bool night() const { return port_.isNight(); }
    bool borderless() const { return sitting_.position().borderless; }
    int boardExtent() const { return presenter_.geometry().extent(); }
    std::string rulesText() const { return texts::rulesText(sitting_.language()); }
    val diceLines() const { return lines(texts::diceText(sitting_.language())); }
    val moneyRulesLines() const {
        val v = val::array();
        for (const texts::Text& t : texts::moneyRules)
            v.call<void>("push", std::string(t(sitting_.language())));
        return v;
    }
    // The other texts the page shows, by name.
    std::string text(std::string name) const {
        const Language l = sitting_.language();
        const std::pair<std::string_view, std::string_view> all[] = {
            {"boardKeys", texts::boardKeys(l)},
            {"betKeys", texts::betKeys(l)},
            {"lowerBet", texts::lowerBet(l)},
            {"rollDescription", texts::rollDescription(l)},
            {"boardName", texts::boardName(l)},
            {"menuBarName", texts::menuBarName(l)},
            {"pointsName", texts::pointsName(l)},
            {"messageName", texts::messageName(l)},
            {"diceAreaName", texts::diceAreaName(l)},
            {"hintName", texts::hintName(l)},
            {"hintLoading", texts::hintLoading(l)},
            {"hintOffline", texts::hintOffline(l)},
            {"chartName", texts::chartName(l)},
            {"chartDescription", texts::chartDescription(l)},
            {"fileTitle", texts::fileTitle(l)},
            {"downloadResults", texts::downloadResults(l)},
            {"loadResults", texts::loadResults(l)},
            {"gameEnded", texts::gameEnded(l)},
            {"startAgain", texts::startAgain(l)},
            {"closeBoxName", texts::closeBoxName(l)},
            {"messageDraft", texts::messageDraft},
            {"okButton", texts::okButton},
            {"reviewChartName", texts::reviewChartName(l)},
            {"reviewLinesName", texts::reviewLinesName(l)},
            {"reviewSummaryName", texts::reviewSummaryName(l)},
        };
        for (auto [n, t] : all)
            if (n == name) return std::string(t);
        return {};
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

    // Every action of the person: the hint goes first, then the action, then the hint's entry
    // follows the turn.
    template <typename Action> val act(Action&& action) {
        presenter_.clearHint();
        action();
        return finish();
    }
    // What the presenter composed, as the page's entries, the holds among them.
    val take() {
        while (const std::optional<Timeline::Hold> hold = timeline_.playUntilHold(port_))
            port_.hold(hold->ms);
        return port_.take();
    }
    val finish() {
        val entries = take();
        val e = WebPort::entry("hintEnabled");
        e.set("on", sitting_.playerToMove() && !presenter_.awaitsStatistics());
        entries.call<void>("push", e);
        return entries;
    }

    QueuedRandom random_;
    PageStorage items_;
    std::unique_ptr<ResultsStore> store_;
    std::unique_ptr<GamesKeeper> games_;
    Sitting sitting_;
    WebPort port_;
    Timeline timeline_;
    Presenter presenter_;
    std::optional<GameReview> review_;
    ReviewPictures reviewPictures_;
};

} // namespace quib

EMSCRIPTEN_BINDINGS(quib) {
    using namespace emscripten;
    using quib::WebGame;
    class_<WebGame>("Game")
        .constructor<val, bool>()
        .function("seed", &WebGame::seed)
        .function("queueDraw", &WebGame::queueDraw)
        .function("start", &WebGame::start)
        .function("setDecimalSeparator", &WebGame::setDecimalSeparator)
        .function("paintBoard", &WebGame::paintBoard)
        .function("repaint", &WebGame::repaint)
        .function("roll", &WebGame::roll)
        .function("pressAt", &WebGame::pressAt)
        .function("pressStep", &WebGame::pressStep)
        .function("newGame", &WebGame::newGame)
        .function("toggleBorderless", &WebGame::toggleBorderless)
        .function("toggleSetup", &WebGame::toggleSetup)
        .function("toggleLanguage", &WebGame::toggleLanguage)
        .function("openStatistics", &WebGame::openStatistics)
        .function("statisticsClosed", &WebGame::statisticsClosed)
        .function("clickFreeArea", &WebGame::clickFreeArea)
        .function("clickMessageLabel", &WebGame::clickMessageLabel)
        .function("hint", &WebGame::hint)
        .function("hintMissing", &WebGame::hintMissing)
        .function("hintEnabled", &WebGame::hintEnabled)
        .function("tableWanted", &WebGame::tableWanted)
        .class_function("offerTable", &WebGame::offerTable)
        .class_function("keyOf", &WebGame::keyOf)
        .function("reviewTableWanted", &WebGame::reviewTableWanted)
        .function("openReview", &WebGame::openReview)
        .function("reviewDecision", &WebGame::reviewDecision)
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
    constant("rollKey", quib::kRollKey);
    constant("noKey", quib::kNoKey);
}
