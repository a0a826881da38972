// The places and sizes of the game window's drawing areas and of the controls on its free area,
// in logical pixels, written once. The desktop lays its widgets out from here; the page's
// stylesheet and script get the same figures when the page is built (first_board.mjs asks the
// game's module for `areas()` and writes them as style properties and a script's object).
//
// The game window was laid out in twips, 1/1440 inch, and a logical pixel is 15 of them: the
// roll button's 16, 288, 129 × 49 pixels are 240, 4320, 1935 × 735 twips.
#pragma once

#include "present/pictures.h"

#include <array>
#include <string_view>

namespace quib::areas {

struct Place {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Place&) const = default;
};

// The free area below the menu bar, which the pictures draw on at the scale of
// pictures::kAreaWidth × kAreaHeight window units.
inline constexpr Place freeArea{0, 0, 497, 405};
// On the free area: the roll button, the points and the message line (which reaches on towards
// the board as far as its longest text needs).
inline constexpr Place rollButton{16, 288, 129, 49};
inline constexpr Place points{16, 344, 129, 25};
inline constexpr Place message{16, 376, 129, 17};

// The board: where the window first lays it, before its grid is drawn.
inline constexpr Place boardAtStart{176, 24, 297, 297};
// Where it stands once its grid is drawn: at the pictures' window units (kBoardLeft, kBoardTop)
// of the free area, each rounded to the nearest pixel.
constexpr Place boardDrawn() {
    const auto toPixels = [](double units, double of, int pixels) {
        return static_cast<int>(units * pixels / of + 0.5); // all positive
    };
    return {toPixels(pictures::kBoardLeft, pictures::kAreaWidth, freeArea.width),
            toPixels(pictures::kBoardTop, pictures::kAreaHeight, freeArea.height),
            boardAtStart.width, boardAtStart.height};
}

// The parts of the free area's picture that a phone's page shows apart, each at a scale of its
// own: every figure of a part falls inside its place, whatever the roll. The dice; the emblem of
// a passed move; the history of the rolls with its column numbers and the message line's emblem
// over it; the squares; and the markers of the rolled columns, over the board and as wide.
inline constexpr Place dice{265, 348, 102, 23};
inline constexpr Place passEmblem{428, 370, 27, 31};
inline constexpr Place history{5, 160, 148, 119};
inline constexpr Place squares{18, 18, 105, 106};
constexpr Place rollMarkers() {
    return {boardDrawn().left, 14, boardDrawn().width, 18};
}

// The statistics window's chart, inside its sunken frame.
inline constexpr Place chart{0, 0, 125, 157};

// The review window's two pictures: each decision's board, and the chance through the game.
inline constexpr Place reviewBoard{10, 10, 360, 360};
inline constexpr Place reviewChart{380, 10, 380, 170};

// Every place by the name the page knows it by.
struct Named {
    std::string_view name;
    Place place;
};
inline constexpr std::array<Named, 13> all{{{"freeArea", freeArea},
                                            {"rollButton", rollButton},
                                            {"points", points},
                                            {"message", message},
                                            {"board", boardDrawn()},
                                            {"dice", dice},
                                            {"passEmblem", passEmblem},
                                            {"history", history},
                                            {"squares", squares},
                                            {"rollMarkers", rollMarkers()},
                                            {"chart", chart},
                                            {"reviewBoard", reviewBoard},
                                            {"reviewChart", reviewChart}}};

} // namespace quib::areas
