/*
 * Drives one game for a front end that exchanges Json and strings. Each command goes to the model,
 * and then take() plays the model's pauses through the shell and returns what the shell collected.
 * Results and finished games live in the given stored items, or only in memory when there are
 * none. The review draws its board and chart through two painters built on reviewList_, whose
 * entries go out with the page texts. The remaining calls read statistics and texts in the
 * sitting's language, and the tables of areas and looks.
 */
#include "list_game.h"

#include "players/game_review.h"
#include "players/kept_tables.h"
#include "present/keys.h"
#include "present/looks.h"
#include "present/pictures.h"
#include "present/review.h"
#include "present/window_texts.h"
#include "records/results_file_name.h"
#include "records/results_text.h"
#include "records/stored_games.h"
#include "texts/texts.h"

#include <algorithm>
#include <memory>
#include <span>
#include <optional>
#include <utility>
#include <vector>

namespace quib {

namespace {

// Without stored items the results and games are kept only in memory; otherwise each goes to its
// own named item.
std::unique_ptr<ResultsStore> resultsIn(StoredItems* items) {
    if (!items) return std::make_unique<MemoryStore>();
    return std::make_unique<ItemResultsStore>(*items, std::string(kResultsFileName));
}

std::unique_ptr<GamesKeeper> gamesIn(StoredItems* items) {
    if (!items) return std::make_unique<MemoryGames>();
    return std::make_unique<ItemGames>(*items, std::string(kGamesFileName));
}

} // namespace

// tables_ takes its copy before shell_ receives the moved tables, which holds only while tables_
// is declared ahead of shell_. The model is built over the shell, and setModel links the shell
// back once both exist.
ListGame::ListGame(StoredItems* items, const Typeface& face, ListShell::FetchedTables tables)
    : tables_(tables), shell_(face, std::move(tables)), model_(shell_, resultsIn(items), gamesIn(items)),
      reviewBoardPainter_("reviewBoard", areas::reviewBoard, face, reviewList_),
      reviewChartPainter_("reviewChart", areas::reviewChart, face, reviewList_),
      reviewBoard_(reviewBoardPainter_, pictures::kBoardBackground),
      reviewChart_(reviewChartPainter_, pictures::kChartBackground) {
    shell_.setModel(model_);
    model_.random().seedFromClock();
}

Json ListGame::take() {
    while (const std::optional<Timeline::Hold> hold = model_.play()) shell_.hold(hold->ms);
    return {shell_.take()};
}

Json ListGame::start(const std::string& separator) {
    model_.setDecimalSeparator(separator);
    model_.start();
    return take();
}

// --- the main window's commands ------------------------------------------------------------

Json ListGame::paintBoard() {
    model_.paintBoard();
    return take();
}

Json ListGame::repaint() {
    // Unlike the commands, repaint plays no model steps and returns only the shell's redrawn
    // output.
    shell_.repaint();
    return {shell_.take()};
}

Json ListGame::command(const std::string& control) {
    model_.command(control);
    return take();
}

Json ListGame::pressAt(double x, double y) {
    model_.pressAt(x, y);
    return take();
}

Json ListGame::pressStep(int number) {
    // The number is the one keyOf hands out for a step, turned back into that step.
    model_.pressStep(stepOfNumber(number));
    return take();
}

Json ListGame::statisticsClosed() {
    model_.statisticsClosed();
    return take();
}

Json ListGame::clickFreeArea() {
    model_.clickFreeArea();
    return take();
}

Json ListGame::clickMessageLabel() {
    model_.clickMessageLabel();
    return take();
}

std::string ListGame::tableWanted() const {
    // Empty when no table fetcher was given or no table is missing; otherwise, the name of the
    // table that the current setup and border choice still need.
    if (!tables_.missing) return {};
    const Sitting& s = model_.sitting();
    return std::string(tables_.missing(s.setup(), s.position().borderless).value_or(""));
}

int ListGame::keyOf(const std::string& code, const std::string& key, bool shift, bool ctrl,
                    bool alt, bool meta) {
    // Roll and no key map to kRollKey and kNoKey. Any other command is a step, sent back as the
    // number that pressStep accepts.
    const KeyCommand c = keyCommand({code, key, shift, ctrl, alt, meta});
    if (c.kind == KeyCommand::Kind::Roll) return kRollKey;
    if (c.kind == KeyCommand::Kind::None) return kNoKey;
    return stepNumber(c.step);
}

std::string ListGame::dialogKey(const std::string& window, const std::string& code,
                                const std::string& key, bool shift, bool ctrl, bool alt,
                                bool meta, bool onBetButton, bool onCloseBox) {
    // Any window name other than money and moneyRules is taken as the review.
    const KeyedWindow w = window == "money"        ? KeyedWindow::Money
                          : window == "moneyRules" ? KeyedWindow::MoneyRules
                                                   : KeyedWindow::Review;
    return std::string(dialogKeyName(
        quib::dialogKey(w, {code, key, shift, ctrl, alt, meta}, onBetButton, onCloseBox)));
}

// --- the review ----------------------------------------------------------------------------

std::string ListGame::reviewTableWanted() const {
    // Asks about the last finished game's setup instead of the current one, since openReview shows
    // that game; with no games kept there is nothing to fetch.
    if (model_.games().games().empty() || !tables_.missing) return {};
    const GameRecord& last = model_.games().games().back();
    return std::string(tables_.missing(last.setup, last.borderless).value_or(""));
}

Json ListGame::openReview() {
    review_.open(model_.reviewLastGame(), model_.isNight());
    return {JsonObject()
                .number("count", double(review_.count()))
                .text("summary", review_.summary(model_.sitting().language()))
                .done()};
}

Json ListGame::reviewDecision(int index) {
    // A negative index is clamped to the first decision before the conversion to an unsigned size,
    // which would otherwise wrap it to a huge value.
    review_.show(std::size_t(std::max(index, 0)));
    return reviewShown();
}

Json ListGame::reviewStep(const std::string& what) {
    review_.step(dialogKeyNamed(what));
    return reviewShown();
}

// The steps of the decision shown, on the review's two drawing areas, at the desktop review
// window's sizes.
Json ListGame::reviewShown() {
    const ReviewPage page = review_.page(model_.sitting().language());
    // The painters were built on reviewList_, so drawing both areas before reviewList_.take() puts
    // their steps into this answer's entries.
    review_.drawBoard(reviewBoard_);
    review_.drawChart(reviewChart_);
    return {JsonObject()
                .number("index", double(review_.current()))
                .text("lines", page.lines)
                .text("board", page.board)
                .text("chart", page.chart)
                .raw("entries", reviewList_.take())
                .done()};
}

// --- the statistics window -----------------------------------------------------------------

Json ListGame::statisticsValues() const {
    JsonObject v;
    const StatisticsTexts texts = model_.presenter().statisticsTexts();
    // One text per statistics label, keyed by that label.
    for (const auto& [label, text] : texts.byLabel()) v.text(label, *text);
    return {v.done()};
}

Json ListGame::chartValues() const {
    const ChartValues c = model_.presenter().chartValues();
    return {JsonObject().flag("empty", c.empty).number("won", c.won).number("lost", c.lost)
                .done()};
}

Json ListGame::clearStatistics() {
    model_.presenter().clearStatistics();
    // The chart is redrawn from the cleared values, so its entries are part of this result.
    shell_.paintChart(model_.presenter().chartValues());
    return take();
}

// --- the money window ----------------------------------------------------------------------

Json ListGame::raiseBet() {
    model_.presenter().raiseBet();
    return take();
}

Json ListGame::lowerBet() {
    model_.presenter().lowerBet();
    return take();
}

Json ListGame::clearBet() {
    model_.presenter().clearBet();
    return take();
}

Json ListGame::confirmBet() {
    const bool ok = model_.presenter().confirmBet();
    // The flag tells whether the bet was taken; the entries are sent either way.
    return {JsonObject().flag("ok", ok).raw("entries", take().text).done()};
}

Json ListGame::showStake() {
    model_.presenter().showStake();
    return take();
}

// --- the results ---------------------------------------------------------------------------

Json ListGame::save() {
    model_.presenter().save();
    return take();
}

std::string ListGame::resultsText() const {
    return formatResults(model_.sitting().results());
}

Json ListGame::loadResults(const std::string& bytes, const std::string& name) {
    JsonObject v;
    // Title and reason appear only when the file is refused; the entries of the load come out in
    // both cases.
    if (const std::optional<std::string> refused = model_.loadResults(bytes, name))
        v.text("title", texts::fileTitle(model_.sitting().language())).text("refused", *refused);
    return {v.raw("entries", take().text).done()};
}

// --- texts ---------------------------------------------------------------------------------

std::string ListGame::rulesText() const {
    return texts::rulesText(model_.sitting().language());
}

Json ListGame::diceLines() const {
    return {jsonTexts(texts::diceText(model_.sitting().language()))};
}

Json ListGame::moneyRulesLines() const {
    std::vector<std::string_view> lines;
    for (const texts::Text& t : texts::moneyRules) lines.push_back(t(model_.sitting().language()));
    return {jsonTexts(lines)};
}

std::string ListGame::text(const std::string& name) const {
    return std::string(texts::named(name, model_.sitting().language()).value_or(""));
}

Json ListGame::resultsInUse() {
    // Always in German, whatever the sitting's language, with the results file name filled in.
    return {JsonObject()
                .text("title", texts::fileTitle(Language::German))
                .text("text", withArgs(texts::resultsInUse(Language::German),
                                       {std::string(kResultsFileName)}))
                .done()};
}

Json ListGame::areas() {
    JsonObject all;
    for (const areas::Named& n : areas::all)
        all.raw(n.name, JsonObject()
                            .number("left", n.place.left)
                            .number("top", n.place.top)
                            .number("width", n.place.width)
                            .number("height", n.place.height)
                            .done());
    return {all.done()};
}

Json ListGame::looks() {
    const auto colour = [](const std::optional<Rgba>& c) {
        std::string out;
        // Only the red, green and blue bits go out, as one number; a look without that colour
        // gives null.
        if (c) appendJsonNumber(out, double(c->argb() & 0xffffff));
        else out = "null";
        return out;
    };
    std::vector<std::string> all;
    for (const looks::Look& l : looks::all)
        all.push_back(JsonObject()
                          .text("look", std::string(l.window) + "/" + std::string(l.control))
                          .number("left", l.place.left)
                          .number("top", l.place.top)
                          .number("width", l.place.width)
                          .number("height", l.place.height)
                          .flag("grows", l.kind == looks::Look::Kind::Label)
                          .flag("fromRight", l.kind == looks::Look::Kind::FromRight)
                          .number("points", l.points)
                          .flag("bold", l.bold)
                          .raw("text", colour(l.text))
                          .raw("back", colour(l.back))
                          .done());
    return {jsonArray(all)};
}

} // namespace quib
