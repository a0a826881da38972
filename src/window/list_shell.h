// A shell of the window's model for a front end that plays lists: every call of the model, every
// drawing step and every hold of a flash becomes an entry ({"op": ..., ...}) of one list, in the
// game's order, which the front end plays with its own timer. The list is JSON text, so that it
// crosses to the page in one piece and reads there as the page's own values. The page is such a
// front end (web/wasm binds it); it is written here in standard C++ so that it is built and
// tested with the rest of the game.
//
// The entries:
//   {op: "paint", surface, step: {kind, filled, bold, width, pen, fill, startAngle, spanAngle,
//                                 fontSize, at, text}}       one drawing step (present/painter.h)
//   {op: "clear", surface, back}                               a drawing area cleared
//   {op: "rescale", surface}         an area whose steps were dropped: its old picture, scaled
//   {op: "hold", ms}                                           a state of a flash, held
//   {op: "text", field, text}       {op: "check", control, on}      {op: "language", language}
//   {op: "describe", control, text} {op: "night"}                   {op: "hintEnabled", on}
//   {op: "hint", press, arrival?, extent, outline, description}     {op: "hintCleared"}
//   {op: "statistics"} {op: "moneyWindow"} {op: "open", window} {op: "leave"}
//   {op: "problem", title, text}
// Colours are [r, g, b, a]; places are [left, top, right or width, bottom or height].
#pragma once

#include "present/areas.h"
#include "present/canvas.h"
#include "window/window_model.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quib {

// One JSON object, written field by field.
class JsonObject {
public:
    JsonObject& text(std::string_view key, std::string_view value);
    JsonObject& number(std::string_view key, double value);
    JsonObject& flag(std::string_view key, bool on);
    // A value written already: an array, an object, null.
    JsonObject& raw(std::string_view key, std::string_view json);
    std::string done() const { return out_ + '}'; }

private:
    void key(std::string_view key);
    std::string out_ = "{";
};

// A JSON value written into `out`.
void appendJsonText(std::string& out, std::string_view text);
void appendJsonNumber(std::string& out, double number);
// A JSON array of the given values, each written already.
template <typename Range> std::string jsonArray(const Range& values) {
    std::string out = "[";
    for (const auto& v : values) {
        if (out.size() > 1) out += ',';
        out += v;
    }
    return out + ']';
}
std::string jsonNumbers(std::initializer_list<double> numbers);
// A JSON array of texts.
template <typename Range> std::string jsonTexts(const Range& texts) {
    std::string out = "[";
    for (std::string_view t : texts) {
        if (out.size() > 1) out += ',';
        appendJsonText(out, t);
    }
    return out + ']';
}

// The list of entries being written, until the front end takes it.
class EntryList {
public:
    void add(std::string_view entry);
    // The text to write the next entry into, whole.
    std::string& next();
    // The list as a JSON array; it starts anew.
    std::string take();
    // The entry of an op without fields.
    static std::string op(std::string_view name) { return JsonObject().text("op", name).done(); }

private:
    std::string out_;
};

// The typeface as the front end draws it: its measures, which the canvas needs as it composes.
class Typeface {
public:
    virtual ~Typeface() = default;
    virtual FontMetrics metrics(const Font& font) const = 0;
    virtual double advance(const Font& font, std::string_view text) const = 0;
};

// A painter whose steps and clears are entries of the list, for the front end's drawing area
// `surface`, of the size of `place`.
class ListPainter : public Painter {
public:
    ListPainter(std::string surface, const areas::Place& place, const Typeface& face,
                EntryList& list)
        : surface_(std::move(surface)), width_(place.width), height_(place.height), face_(face),
          list_(list) {}

    double width() const override { return width_; }
    double height() const override { return height_; }
    void clear(Rgba back) override;
    void paint(const Step& step) override;
    FontMetrics metrics(const Font& font) const override;
    double advance(const Font& font, std::string_view text) const override {
        return text.empty() ? 0 : face_.advance(font, text);
    }
    const std::string& surface() const { return surface_; }

private:
    std::string surface_;
    double width_, height_;
    const Typeface& face_;
    EntryList& list_;
    mutable std::map<std::pair<double, bool>, FontMetrics> metrics_;
};

// The shell: the model's calls as entries. Its pictures are composed on three drawing areas,
// as the desktop's windows set them up: the free area in window units, the board, the
// statistics chart.
class ListShell : public WindowShell {
public:
    // The hint's kept tables where the front end fetches them: the name of the one a board
    // still needs (missing), and whether its fetch has found it out of reach (true) or is on
    // its way (false), nothing where it was never asked (state). Without them the tables are
    // at hand, as where they are built in.
    struct FetchedTables {
        std::function<std::optional<std::string_view>(Setup setup, bool borderless)> missing;
        std::function<std::optional<bool>(std::string_view name)> state;
    };
    ListShell(const Typeface& face, FetchedTables tables);
    void setModel(const WindowModel& model) { model_ = &model; }

    // What was written since the last take, as a JSON array.
    std::string take() { return list_.take(); }
    EntryList& list() { return list_; }
    // A state of a flash the front end keeps on the screen for its time.
    void hold(int ms);
    // Every drawing area again from its record, for canvases the front end made anew (another
    // pixel ratio); one whose record was dropped shows its old picture scaled instead.
    void repaint();
    // The statistics chart, drawn anew.
    void paintChart(const ChartValues& values);

    // --- WindowShell ---------------------------------------------------------------------
    Canvas& areaCanvas() override { return area_; }
    Canvas& boardCanvas() override { return board_; }
    void showText(TextField field, const std::string& text) override;
    void checkBorderless(bool on) override;
    void changeLanguage(Language language) override;
    void describe(Described control, const std::string& text) override;
    void showNight() override;
    void enableHint(bool on) override;
    void showHint(const HintView& hint) override;
    void hideHint() override;
    void showStatistics() override; // modal: the front end reports its close
    void showMoneyWindow() override;
    void openWindow(ShellWindow window) override;
    void leave() override;
    std::optional<bool> hintTableMissing() const override;
    void tellFileProblem(const std::string& title, const std::string& text) override;

private:
    EntryList list_;
    FetchedTables tables_;
    const WindowModel* model_ = nullptr;
    ListPainter areaPainter_, boardPainter_, chartPainter_;
    Canvas area_, board_, chart_;
};

// The name the front end knows a language by: "de", "en".
std::string languageName(Language language);

} // namespace quib
