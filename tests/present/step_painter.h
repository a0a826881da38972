// A painter that only keeps the steps it is given, with a font of round
// metrics: every character (UTF-8 code point) 6 pixels wide at 8.25 points
// and in proportion to the size, ascent 10, line spacing 13.
#pragma once

#include "present/canvas.h"

#include <string>
#include <vector>

namespace quib::test {

class StepPainter : public Painter {
public:
    StepPainter(double width = 200, double height = 100) : width_(width), height_(height) {}

    double width() const override { return width_; }
    double height() const override { return height_; }
    void clear(Rgba back) override {
        steps.clear();
        clears.push_back(back);
    }
    void paint(const Step& step) override { steps.push_back(step); }
    FontMetrics metrics(const Font& font) const override {
        const double k = font.points / 8.25;
        return {10 * k, 13 * k, 6 * k};
    }
    double advance(const Font& font, std::string_view text) const override {
        double characters = 0;
        for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
        return characters * 6 * font.points / 8.25;
    }

    std::vector<Step> steps; // since the last clear
    std::vector<Rgba> clears;

private:
    double width_, height_;
};

} // namespace quib::test
