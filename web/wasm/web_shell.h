// The page's side of the window's model: the shell that turns each call of the model into an
// entry of the list the page plays ({op, ...}), the page's local storage as the results' and the
// kept games' store, and the review's two drawing areas. Included by web_game.cpp only.
#pragma once

#include "present/areas.h"
#include "present/pictures.h"
#include "records/stored_items.h"
#include "texts/names.h"
#include "web_painter.h"
#include "window/review_browser.h"
#include "window/window_model.h"
#include "players/offered_tables.h"

#include <emscripten/val.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace quib {

using emscripten::val;

inline const char* fieldName(TextField field) {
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

inline std::string languageName(Language language) {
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

// Each call of the window's model becomes an entry of the list the page plays: {op, ...}. The
// pictures are composed on the three drawing areas of the page, as the desktop's windows set
// them up: the free area in window units, the board, the statistics chart.
class WebShell : public WindowShell {
public:
    // `tableState(name)`: whether the page's fetch of the hint's table `name` has found it out
    // of reach (true), is on its way (false), or was never asked (undefined).
    explicit WebShell(val tableState) : tableState_(std::move(tableState)) {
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

    void paintChart(const ChartValues& values) { pictures::statisticsChart(chart_, values); }
    // Every drawing area again from its record, for canvases the page made anew (another
    // pixel ratio); one whose record was dropped shows its old picture scaled instead.
    void repaint() {
        for (auto [painter, canvas, surface] : {std::tuple{&areaPainter_, &area_, "area"},
                                                std::tuple{&boardPainter_, &board_, "board"},
                                                std::tuple{&chartPainter_, &chart_, "chart"}}) {
            if (!canvas->record().complete()) {
                val e = entry("rescale");
                e.set("surface", std::string(surface));
                add(e);
                continue;
            }
            painter->clear(canvas->backColor());
            canvas->record().replay(*painter);
        }
    }
    void setStatisticsShown(std::function<void()> shown) { statisticsShown_ = std::move(shown); }
    // A state of a flash the page keeps on the screen for its time.
    void hold(int ms) {
        val e = entry("hold");
        e.set("ms", ms);
        add(e);
    }

    // --- WindowShell -----------------------------------------------------------------------
    Canvas& areaCanvas() override { return area_; }
    Canvas& boardCanvas() override { return board_; }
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
        val e = entry("language");
        e.set("language", languageName(language));
        add(e);
    }
    void describe(Described control, const std::string& text) override {
        val e = entry("describe");
        e.set("control", std::string(control == Described::Board      ? names::board
                                     : control == Described::DiceArea ? names::diceArea
                                                                      : names::hintOverlay));
        e.set("text", text);
        add(e);
    }
    void showNight() override { add("night"); }
    void enableHint(bool on) override {
        val e = entry("hintEnabled");
        e.set("on", on);
        add(e);
    }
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
        e.set("extent", model_->presenter().geometry().extent());
        e.set("description", hint.description); // for the announcement
        add(e);
    }
    void hideHint() override { add("hintCleared"); }
    // Modal: the page reports its close. It shows the values of this moment.
    void showStatistics() override {
        if (statisticsShown_) statisticsShown_();
        add("statistics");
    }
    void showMoneyWindow() override { add("moneyWindow"); }
    void openWindow(ShellWindow window) override {
        val e = entry("open");
        e.set("window", std::string(window == ShellWindow::Review  ? "review"
                                    : window == ShellWindow::Rules ? "rules"
                                    : window == ShellWindow::Dice  ? "dice"
                                                                   : "money"));
        add(e);
    }
    void leave() override { add("leave"); }
    std::optional<bool> hintTableMissing() const override {
        const Sitting& s = model_->sitting();
        const std::optional<std::string_view> name =
            missingTable(s.setup(), s.position().borderless);
        if (!name) return std::nullopt;
        const val state = tableState_(std::string(*name));
        if (state.isUndefined()) return std::nullopt;
        return state.as<bool>();
    }
    void tellFileProblem(const std::string& title, const std::string& text) override {
        val e = entry("problem");
        e.set("title", title);
        e.set("text", text);
        add(e);
    }
    void setModel(const WindowModel& model) { model_ = &model; }

private:
    val entries_ = val::array();
    val tableState_;
    const WindowModel* model_ = nullptr;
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
    // The steps of the decision shown on both areas, as the page's entries.
    val draw(const ReviewBrowser& review) {
        entries_ = val::array();
        review.drawBoard(board_);
        review.drawChart(chart_);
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

} // namespace quib
