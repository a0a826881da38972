/*
 * Writes the JSON that crosses to the front end: escaped strings, numbers with the fewest digits
 * that read back as the same double, objects built field by field, and the entry list that gathers
 * them. ListPainter turns each clear and drawing step of a canvas into one entry of that list, and
 * keeps font metrics per size and weight. ListShell answers the model's shell calls with entries
 * in the same list; its three painters hold a reference to that list, so entries keep the order of
 * the calls until take() empties it. setModel must come before showHint, showStatistics and
 * hintTableMissing, which read the model through its pointer.
 */
#include "list_shell.h"

#include "present/pictures.h"
#include "present/step_record.h"
#include "texts/names.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace quib {

// --- JSON ----------------------------------------------------------------------------------

void appendJsonText(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        } else {
            out += c; // UTF-8 as it is
        }
    }
    out += '"';
}

namespace {

// `number` with the fewest decimals (up to six) that read back as the same double, or false. The
// reader takes the double nearest to the decimal y / 10^k, which is what dividing the exact
// doubles y and 10^k gives: the same value means the same double.
bool appendShortDecimal(std::string& out, double number) {
    // Refusing 1e9 and above keeps number * scale below 1e15 even at six decimals, so the rounded
    // value is a whole double that fits the long long below.
    if (std::fabs(number) >= 1e9) return false;
    double scale = 1;
    // Each pass tries one more decimal. For 0.05: round(0.05) is 0 and round(0.5) is 1, neither
    // dividing back to 0.05; round(5) / 100 does, so two decimals are written.
    for (int decimals = 0; decimals <= 6; ++decimals, scale *= 10) {
        const double scaled = std::round(number * scale);
        if (scaled / scale != number) continue;
        char digits[24];
        // The digits are taken without the sign, which is written on its own, so -0.05 reads
        // "-0.05".
        const long long whole = static_cast<long long>(std::fabs(scaled));
        auto [end, ec] = std::to_chars(digits, digits + sizeof digits, whole);
        std::string_view all(digits, std::size_t(end - digits));
        if (number < 0) out += '-';
        if (decimals == 0) {
            out += all;
            return true;
        }
        // Digits no longer than the decimals need a leading "0." and padding zeros: 5 with two
        // decimals gives "0.05". Otherwise the point splits the digits: 125 with one decimal gives
        // "12.5".
        if (all.size() <= std::size_t(decimals)) // 0.05: the zeros the digits do not have
            out.append("0.").append(std::size_t(decimals) - all.size(), '0').append(all);
        else
            out.append(all.substr(0, all.size() - decimals)).append(".").append(
                all.substr(all.size() - decimals));
        return true;
    }
    // No count up to six decimals gives the double back, as for 1/3; the caller falls back to 17
    // significant digits.
    return false;
}

} // namespace

// Numbers with the digits that give the same double back; JSON has no infinity and no NaN,
// which no picture or text of the game holds.
void appendJsonNumber(std::string& out, double number) {
    // NaN and the infinities are written as null.
    if (!std::isfinite(number)) {
        out += "null";
    } else if (number == std::trunc(number) && std::fabs(number) < 1e15) {
        char digits[24];
        const auto [end, ec] =
            std::to_chars(digits, digits + sizeof digits, static_cast<long long>(number));
        out.append(digits, end);
    } else if (!appendShortDecimal(out, number)) {
        char digits[32];
        // Seventeen significant digits are enough for any double to read back as itself.
        const int n = std::snprintf(digits, sizeof digits, "%.17g", number);
        out.append(digits, std::size_t(n));
    }
}

std::string jsonNumbers(std::initializer_list<double> numbers) {
    std::string out = "[";
    for (double d : numbers) {
        // A comma goes before every element after the first; the first is recognised by the text
        // being only "[".
        if (out.size() > 1) out += ',';
        appendJsonNumber(out, d);
    }
    return out + ']';
}

void JsonObject::key(std::string_view key) {
    // The text is only "{" until the first key, so that key gets no comma.
    if (out_.size() > 1) out_ += ',';
    appendJsonText(out_, key);
    out_ += ':';
}

JsonObject& JsonObject::text(std::string_view key, std::string_view value) {
    this->key(key);
    appendJsonText(out_, value);
    return *this;
}

JsonObject& JsonObject::number(std::string_view key, double value) {
    this->key(key);
    appendJsonNumber(out_, value);
    return *this;
}

JsonObject& JsonObject::flag(std::string_view key, bool on) {
    this->key(key);
    out_ += on ? "true" : "false";
    return *this;
}

// The value is inserted as it is; the caller must pass well-formed JSON.
JsonObject& JsonObject::raw(std::string_view key, std::string_view json) {
    this->key(key);
    out_ += json;
    return *this;
}

std::string& EntryList::next() {
    // The first entry opens the array and later ones are preceded by a comma; the caller writes
    // the whole entry into the returned text before the next call.
    out_ += out_.empty() ? '[' : ',';
    return out_;
}

void EntryList::add(std::string_view entry) {
    next() += entry;
}

// The list's text keeps its room for the next list.
std::string EntryList::take() {
    // With nothing added the answer is "[]", and the list stays empty.
    if (out_.empty()) return "[]";
    // The closing bracket goes on, the text is copied out and then cleared, so the next entry
    // opens a new array with "[".
    out_ += ']';
    std::string out = out_;
    out_.clear();
    return out;
}

// --- the painter ---------------------------------------------------------------------------

namespace {

// paint indexes this by the step's kind as a number, so the order must match the order of the Step
// kind values.
constexpr std::string_view kStepKinds[] = {"line", "box", "ellipse", "arc", "text"};

// The entries of the drawing are most of what the front end is sent: they are written straight
// into the list, without an object of their own each.
void appendColour(std::string& out, Rgba c) {
    out += '[';
    // Red, green and blue are written as whole numbers; alpha follows as the value it has.
    for (int channel : {int(c.r), int(c.g), int(c.b)}) {
        appendJsonNumber(out, channel);
        out += ',';
    }
    appendJsonNumber(out, c.a);
    out += ']';
}

std::string colour(Rgba c) {
    std::string out;
    appendColour(out, c);
    return out;
}

// The object is left open: the caller adds its fields and the closing brace.
void appendOpOn(std::string& out, std::string_view op, std::string_view surface) {
    out += R"({"op":")";
    out += op;
    out += R"(","surface":)";
    appendJsonText(out, surface);
}

} // namespace

void ListPainter::clear(Rgba back) {
    std::string& out = list_.next();
    appendOpOn(out, "clear", surface_);
    out += R"(,"back":)";
    appendColour(out, back);
    out += '}';
}

// Every field is written for every kind, so the front end always reads the same shape of step.
void ListPainter::paint(const Step& step) {
    std::string& out = list_.next();
    appendOpOn(out, "paint", surface_);
    out += R"(,"step":{"kind":")";
    out += kStepKinds[static_cast<int>(step.kind)];
    out += step.filled ? R"(","filled":true)" : R"(","filled":false)";
    // The bold flag and the "width" key are written in one piece, and the width's value follows.
    out += step.bold ? R"(,"bold":true,"width":)" : R"(,"bold":false,"width":)";
    appendJsonNumber(out, step.width);
    out += R"(,"pen":)";
    appendColour(out, step.pen);
    out += R"(,"fill":)";
    appendColour(out, step.fill);
    out += R"(,"startAngle":)";
    appendJsonNumber(out, step.startAngle);
    out += R"(,"spanAngle":)";
    appendJsonNumber(out, step.spanAngle);
    out += R"(,"fontSize":)";
    appendJsonNumber(out, step.fontSize);
    out += R"(,"at":[)";
    for (int i = 0; i < 4; ++i) {
        if (i) out += ',';
        appendJsonNumber(out, step.at[i]);
    }
    out += R"(],"text":)";
    appendJsonText(out, step.text);
    out += "}}";
}

FontMetrics ListPainter::metrics(const Font& font) const {
    // The cache is keyed by size and weight alone, so fonts that differ in nothing else share one
    // measure; the map is mutable so this const method can fill it on a miss.
    const auto key = std::make_pair(font.points, font.bold);
    if (auto found = metrics_.find(key); found != metrics_.end()) return found->second;
    return metrics_.emplace(key, face_.metrics(font)).first->second;
}

// --- the shell -----------------------------------------------------------------------------

namespace {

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
    // A value outside the enum names no field and gives "".
    return "";
}

std::string box(const BoardBox& b) {
    return jsonNumbers({b.left, b.top, b.right, b.bottom});
}

} // namespace

std::string languageName(Language language) {
    // Every language other than German is named "en".
    return language == Language::German ? "de" : "en";
}

// The painters bind list_ by reference; list_ is declared before them, so it exists when they are
// built, and the canvases come after the painters they draw through.
ListShell::ListShell(const Typeface& face, FetchedTables tables)
    : tables_(std::move(tables)),
      areaPainter_("area", areas::freeArea, face, list_),
      boardPainter_("board", areas::boardDrawn(), face, list_),
      chartPainter_("chart", areas::chart, face, list_), area_(areaPainter_, pictures::kDay),
      board_(boardPainter_, pictures::kBoardBackground),
      chart_(chartPainter_, pictures::kChartBackground) {
    area_.setScale(pictures::kAreaWidth, pictures::kAreaHeight);
    area_.setFontSize(8.25);
    area_.setFontBold(true);
    board_.setFontSize(8.25);
    board_.setFontBold(false);
}

void ListShell::hold(int ms) {
    list_.add(JsonObject().text("op", "hold").number("ms", ms).done());
}

void ListShell::repaint() {
    for (auto [painter, canvas] : {std::pair{&areaPainter_, &area_},
                                   std::pair{&boardPainter_, &board_},
                                   std::pair{&chartPainter_, &chart_}}) {
        // A canvas whose record was dropped sends "rescale" and no steps, and the front end scales
        // the picture it has.
        if (!canvas->record().complete()) {
            list_.add(JsonObject().text("op", "rescale").text("surface", painter->surface()).done());
            continue;
        }
        // Clearing first means the replayed steps draw on the canvas's back colour and not over
        // the old picture.
        painter->clear(canvas->backColor());
        canvas->record().replay(*painter);
    }
}

void ListShell::paintChart(const ChartValues& values) {
    pictures::statisticsChart(chart_, values);
}

void ListShell::showText(TextField field, const std::string& text) {
    list_.add(JsonObject().text("op", "text").text("field", fieldName(field)).text("text", text)
                  .done());
}

void ListShell::checkBorderless(bool on) {
    list_.add(JsonObject()
                  .text("op", "check")
                  .text("control", names::borderlessAction)
                  .flag("on", on)
                  .done());
}

void ListShell::changeLanguage(Language language) {
    list_.add(JsonObject().text("op", "language").text("language", languageName(language)).done());
}

void ListShell::describe(Described control, const std::string& text) {
    // Every control other than the board and the dice area is named the hint overlay.
    const char* name = control == Described::Board      ? names::board
                       : control == Described::DiceArea ? names::diceArea
                                                        : names::hintOverlay;
    list_.add(JsonObject().text("op", "describe").text("control", name).text("text", text).done());
}

void ListShell::showNight() {
    list_.add(EntryList::op("night"));
}

void ListShell::enableHint(bool on) {
    list_.add(JsonObject().text("op", "hintEnabled").flag("on", on).done());
}

// The cells in board units, with the board's extent to scale them by, and their outlines' look;
// the description is for the announcement.
void ListShell::showHint(const HintView& hint) {
    JsonObject e;
    e.text("op", "hint").raw("press", box(hint.press));
    // Without an arrival cell the "arrival" key is left out, not written as null.
    if (hint.arrival) e.raw("arrival", box(*hint.arrival));
    const pictures::HintOutline& look = pictures::kHintOutline;
    e.number("extent", model_->presenter().geometry().extent())
        .raw("outline", JsonObject()
                            .raw("colour", colour(look.colour))
                            .number("press", look.press)
                            .number("arrival", look.arrival)
                            .number("inset", look.inset)
                            .done())
        .text("description", hint.description);
    list_.add(e.done());
}

void ListShell::hideHint() {
    list_.add(EntryList::op("hintCleared"));
}

// It shows the values of this moment.
void ListShell::showStatistics() {
    // The chart is composed with the values of this moment before the "statistics" entry is added
    // to the list.
    paintChart(model_->presenter().chartValues());
    list_.add(EntryList::op("statistics"));
}

void ListShell::showMoneyWindow() {
    list_.add(EntryList::op("moneyWindow"));
}

void ListShell::openWindow(ShellWindow window) {
    // Any window other than these three is named "money".
    const char* name = window == ShellWindow::Review  ? "review"
                       : window == ShellWindow::Rules ? "rules"
                       : window == ShellWindow::Dice  ? "dice"
                                                      : "money";
    list_.add(JsonObject().text("op", "open").text("window", name).done());
}

void ListShell::leave() {
    list_.add(EntryList::op("leave"));
}

std::optional<bool> ListShell::hintTableMissing() const {
    // Without both functions the tables are at hand and nothing is missing; a board that needs no
    // table also gives nothing, and otherwise the answer is the fetch's state, itself nothing when
    // it was never asked.
    if (!tables_.missing || !tables_.state) return std::nullopt;
    const Sitting& s = model_->sitting();
    const std::optional<std::string_view> name =
        tables_.missing(s.setup(), s.position().borderless);
    if (!name) return std::nullopt;
    return tables_.state(*name);
}

void ListShell::tellFileProblem(const std::string& title, const std::string& text) {
    list_.add(JsonObject().text("op", "problem").text("title", title).text("text", text).done());
}

} // namespace quib
