// The browser's painter on the module's side: each step and each clear becomes an entry of the
// list the page plays ({op: "paint", surface, step} and {op: "clear", surface, back}), so that
// the page draws them in the presenter's order, held where the game holds. The page's painter
// (painter.js) measures the typeface; its metrics are asked for at once, as the canvas needs
// them while it composes.
#pragma once

#include "present/areas.h"
#include "present/painter.h"

#include <emscripten/em_js.h>
#include <emscripten/em_macros.h>
#include <emscripten/val.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

// The entry of one step, made in one call: field by field it would take some thirty calls
// between the module and the page for each step. Colours come as 0xRRGGBBAA.
EM_JS(emscripten::EM_VAL, quibPaintEntry,
      (const char* surface, int kind, int filled, int bold, int width, unsigned pen, unsigned fill,
       int startAngle, int spanAngle, double fontSize, double x1, double y1, double x2, double y2,
       const char* text),
      {
          const rgba = (c) => [c >>> 24, (c >>> 16) & 255, (c >>> 8) & 255, c & 255];
          return Emval.toHandle({
              op: "paint",
              surface: UTF8ToString(surface),
              step: {
                  kind: ["line", "box", "ellipse", "arc", "text"][kind],
                  filled: !!filled,
                  bold: !!bold,
                  width: width,
                  pen: rgba(pen),
                  fill: rgba(fill),
                  startAngle: startAngle,
                  spanAngle: spanAngle,
                  fontSize: fontSize,
                  at: [x1, y1, x2, y2],
                  text: UTF8ToString(text)
              }
          });
      });

namespace quib {

class WebPainter : public Painter {
public:
    using Sink = std::function<void(emscripten::val)>;

    // `surface` names the page's drawing area ("area", "board", "chart", ...), of the size of
    // `place`.
    WebPainter(std::string surface, const areas::Place& place, Sink sink)
        : surface_(std::move(surface)), width_(place.width), height_(place.height),
          sink_(std::move(sink)) {}

    double width() const override { return width_; }
    double height() const override { return height_; }

    void clear(Rgba back) override {
        emscripten::val e = entry("clear");
        e.set("back", colour(back));
        sink_(e);
    }

    void paint(const Step& step) override {
        const auto packed = [](Rgba c) {
            return unsigned(c.r) << 24 | unsigned(c.g) << 16 | unsigned(c.b) << 8 | unsigned(c.a);
        };
        sink_(emscripten::val::take_ownership(quibPaintEntry(
            surface_.c_str(), static_cast<int>(step.kind), step.filled, step.bold, step.width,
            packed(step.pen), packed(step.fill), step.startAngle, step.spanAngle, step.fontSize,
            step.at[0], step.at[1], step.at[2], step.at[3], step.text.c_str())));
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
