#pragma once

// The review window: the last game kept, one decision of the player at a time. The board
// shows the position the player moved from with the move made and the best move outlined, the
// chart the chance to win through the game with the costly moves marked, the lines beside them
// the roll, both moves and their chances. The arrow keys, Home and End step through the game.
// What it shows comes composed from present/review.h and the game's pictures; the window only
// shows it.

#include "engine/language.h"
#include "present/review.h"
#include "window/review_browser.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;

namespace quib {

class Surface;

class ReviewWindow : public QDialog {
    Q_OBJECT

public:
    explicit ReviewWindow(QWidget* mainWindow);

    // Shows `review` from its first decision, in `language`, by day or by night; without a
    // review, that no game has been kept.
    void setReview(std::optional<GameReview> review, Language language, bool night);

    // The language switch: the caption, and what the window shows, in `language`.
    void applyLanguage(Language language);

    // The decision shown (0-based), and a step to another one (held to the game).
    std::size_t current() const { return browser_.current(); }
    void showDecision(std::size_t index);

    // For tests and screen readers.
    Surface* board() const { return board_; }
    Surface* chart() const { return chart_; }
    QString lines() const;
    QString summary() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintBoard();
    void paintChart();

    ReviewBrowser browser_;
    Language language_ = Language::German;
    Surface* board_ = nullptr;
    Surface* chart_ = nullptr;
    QLabel* lines_ = nullptr;
    QLabel* summary_ = nullptr;
};

} // namespace quib
