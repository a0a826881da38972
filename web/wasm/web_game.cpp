// The game in the browser: the game for a front end that plays lists (window/list_game.h),
// bound for the page. What it gives as JSON reaches the page as the page's own values; the page
// lends it the browser's local storage, the typeface's measures and the state of its fetches of
// the hint's tables.
#include "players/offered_tables.h"
#include "window/list_game.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

using emscripten::val;

namespace quib {

namespace {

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

// The page's typeface, as its painter (painter.js) measures it.
class PageTypeface : public Typeface {
public:
    FontMetrics metrics(const Font& font) const override {
        const val m = val::global("QuibPainter").call<val>("metrics", font.points, font.bold);
        return {m["ascent"].as<double>(), m["lineSpacing"].as<double>(),
                m["averageCharWidth"].as<double>()};
    }
    double advance(const Font& font, std::string_view text) const override {
        return val::global("QuibPainter")
            .call<double>("advance", font.points, font.bold, std::string(text));
    }
};

struct PageParts {
    PageStorage items;
    PageTypeface face;
    val tableState; // (name) => true out of reach, false on its way, undefined never asked
};

// `keepResults` false: another tab keeps the results and the games, and this one plays
// without them.
class WebGame : private PageParts, public ListGame {
public:
    WebGame(val storage, bool keepResults, val tableState)
        : PageParts{PageStorage(std::move(storage)), {}, std::move(tableState)},
          ListGame(keepResults ? &items : nullptr, face,
                   {&missingTable, [this](std::string_view name) -> std::optional<bool> {
                        const val state = this->tableState(std::string(name));
                        if (state.isUndefined()) return std::nullopt;
                        return state.as<bool>();
                    }}) {}
};

// JSON becomes the page's values; the rest passes as it is.
template <typename T> T toPage(T value) {
    return value;
}
[[gnu::noinline]] val toPage(Json json) {
    static const val parse = val::global("JSON")["parse"];
    return parse(json.text);
}

template <typename R, typename Call> auto passed(Call&& call) {
    if constexpr (std::is_void_v<R>) call();
    else return toPage(call());
}

// A function of the game, as the page calls it.
template <auto F> struct Bound;
template <typename R, typename... A, R (ListGame::*F)(A...)> struct Bound<F> {
    static auto call(WebGame& game, std::decay_t<A>... a) {
        return passed<R>([&] { return (game.*F)(a...); });
    }
};
template <typename R, typename... A, R (ListGame::*F)(A...) const> struct Bound<F> {
    static auto call(WebGame& game, std::decay_t<A>... a) {
        return passed<R>([&] { return (game.*F)(a...); });
    }
};
template <typename R, typename... A, R (*F)(A...)> struct Bound<F> {
    static auto call(std::decay_t<A>... a) {
        return passed<R>([&] { return F(a...); });
    }
};

// The kept table `name` the page fetched: the file, and its weights as they inflate. False when
// they are not a table of the game's.
bool offerTable(std::string name, val file, val planes) {
    return offerKeptTable(name, emscripten::convertJSArrayToNumberVector<std::uint8_t>(file),
                          emscripten::convertJSArrayToNumberVector<std::uint8_t>(planes));
}

} // namespace

} // namespace quib

EMSCRIPTEN_BINDINGS(quib) {
    using namespace emscripten;
    using quib::Bound;
    using quib::ListGame;
    class_<quib::WebGame>("Game")
        .constructor<val, bool, val>()
        .function("seed", &Bound<&ListGame::seed>::call)
        .function("queueDraw", &Bound<&ListGame::queueDraw>::call)
        .function("start", &Bound<&ListGame::start>::call)
        .function("setDecimalSeparator", &Bound<&ListGame::setDecimalSeparator>::call)
        .function("paintBoard", &Bound<&ListGame::paintBoard>::call)
        .function("repaint", &Bound<&ListGame::repaint>::call)
        .function("command", &Bound<&ListGame::command>::call)
        .function("pressAt", &Bound<&ListGame::pressAt>::call)
        .function("pressStep", &Bound<&ListGame::pressStep>::call)
        .function("statisticsClosed", &Bound<&ListGame::statisticsClosed>::call)
        .function("clickFreeArea", &Bound<&ListGame::clickFreeArea>::call)
        .function("clickMessageLabel", &Bound<&ListGame::clickMessageLabel>::call)
        .function("holdEnd", &Bound<&ListGame::holdEnd>::call)
        .function("tableWanted", &Bound<&ListGame::tableWanted>::call)
        .class_function("offerTable", &quib::offerTable)
        .class_function("keyOf", &Bound<&ListGame::keyOf>::call)
        .class_function("dialogKey", &Bound<&ListGame::dialogKey>::call)
        .function("reviewTableWanted", &Bound<&ListGame::reviewTableWanted>::call)
        .function("openReview", &Bound<&ListGame::openReview>::call)
        .function("reviewDecision", &Bound<&ListGame::reviewDecision>::call)
        .function("reviewStep", &Bound<&ListGame::reviewStep>::call)
        .function("reviewShown", &Bound<&ListGame::reviewShown>::call)
        .function("statisticsValues", &Bound<&ListGame::statisticsValues>::call)
        .function("chartValues", &Bound<&ListGame::chartValues>::call)
        .function("clearStatistics", &Bound<&ListGame::clearStatistics>::call)
        .function("raiseBet", &Bound<&ListGame::raiseBet>::call)
        .function("lowerBet", &Bound<&ListGame::lowerBet>::call)
        .function("clearBet", &Bound<&ListGame::clearBet>::call)
        .function("confirmBet", &Bound<&ListGame::confirmBet>::call)
        .function("showStake", &Bound<&ListGame::showStake>::call)
        .function("save", &Bound<&ListGame::save>::call)
        .function("resultsText", &Bound<&ListGame::resultsText>::call)
        .function("loadResults", &Bound<&ListGame::loadResults>::call)
        .function("caption", &Bound<&ListGame::caption>::call)
        .function("language", &Bound<&ListGame::language>::call)
        .function("night", &Bound<&ListGame::night>::call)
        .function("borderless", &Bound<&ListGame::borderless>::call)
        .function("boardExtent", &Bound<&ListGame::boardExtent>::call)
        .function("rulesText", &Bound<&ListGame::rulesText>::call)
        .function("diceLines", &Bound<&ListGame::diceLines>::call)
        .function("moneyRulesLines", &Bound<&ListGame::moneyRulesLines>::call)
        .function("text", &Bound<&ListGame::text>::call)
        .class_function("resultsInUse", &Bound<&ListGame::resultsInUse>::call);
    // The drawing areas' places and the dialogs' looks, for the page's stylesheet and script
    // (written at build).
    function("areas", &Bound<&ListGame::areas>::call);
    function("looks", &Bound<&ListGame::looks>::call);
    constant("rollKey", ListGame::kRollKey);
    constant("noKey", ListGame::kNoKey);
}
