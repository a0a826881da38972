// The browser's painter on the module's side: each step and each clear becomes an entry of the
// list the page plays ({op: "paint", surface, step} and {op: "clear", surface, back}), so that
// the page draws them in the presenter's order, held where the game holds. The page's painter
// (painter.js) measures the typeface; its metrics are asked for at once, as the canvas needs
// them while it composes.
#pragma once

#include "present/painter.h"

#include <emscripten/val.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace quib {

class WebPainter : public Painter {
public:
    using Sink = std::function<void(emscripten::val)>;

    // `surface` names the page's drawing area: "area", "board" or "chart".
    WebPainter(std::string surface, double width, double height, Sink sink)
        : surface_(std::move(surface)), width_(width), height_(height), sink_(std::move(sink)) {}

    double width() const override { return width_; }
    double height() const override { return height_; }

    void clear(Rgba back) override {
        emscripten::val e = entry("clear");
        e.set("back", colour(back));
        sink_(e);
    }

    void paint(const Step& step) override {
        using emscripten::val;
        static constexpr const char* kinds[] = {"line", "box", "ellipse", "arc", "text"};
        val s = val::object();
        s.set("kind", std::string(kinds[static_cast<int>(step.kind)]));
        s.set("filled", step.filled);
        s.set("bold", step.bold);
        s.set("width", step.width);
        s.set("pen", colour(step.pen));
        s.set("fill", colour(step.fill));
        s.set("startAngle", step.startAngle);
        s.set("spanAngle", step.spanAngle);
        s.set("fontSize", step.fontSize);
        val at = val::array();
        for (double v : step.at) at.call<void>("push", v);
        s.set("at", at);
        s.set("text", step.text);
        val e = entry("paint");
        e.set("step", s);
        sink_(e);
    }

    FontMetrics metrics(const Font& font) const override {
        const auto key = std::make_pair(font.points, font.bold);
        if (auto found = metrics_.find(key); found != metrics_.end()) return found->second;
        const emscripten::val m =
            emscripten::val::global("QuibPainter").call<emscripten::val>("metrics", font.points,
                                                                          font.bold);
        const FontMetrics got{m["ascent"].as<double>(), m["lineSpacing"].as<double>(),
                              m["averageCharWidth"].as<double>()};
        metrics_.emplace(key, got);
        return got;
    }

    double advance(const Font& font, std::string_view text) const override {
        if (text.empty()) return 0;
        return emscripten::val::global("QuibPainter")
            .call<double>("advance", font.points, font.bold, std::string(text));
    }

private:
    emscripten::val entry(const char* op) const {
        emscripten::val e = emscripten::val::object();
        e.set("op", std::string(op));
        e.set("surface", surface_);
        return e;
    }
    static emscripten::val colour(Rgba c) {
        emscripten::val v = emscripten::val::array();
        for (int channel : {int(c.r), int(c.g), int(c.b), int(c.a)}) v.call<void>("push", channel);
        return v;
    }

    std::string surface_;
    double width_, height_;
    Sink sink_;
    mutable std::map<std::pair<double, bool>, FontMetrics> metrics_;
};

} // namespace quib
