#pragma once

// The dice information window frm_LRW: what the three dice of the game carry and how they
// beat one another, printed on the window in the language in force whenever it must be drawn.
// Opened modal from the menu; its close box destroys it, and its owner creates it again next
// time.

#include <QDialog>

namespace quib {

class Game;
class Surface;

class FrmLRW : public QDialog {
    Q_OBJECT

public:
    // The caption follows game.Tysk as it is now; the lines are printed when the window shows.
    FrmLRW(const Game& game, QWidget* parent);

    // The language switch: sets the window's caption.
    void applyLanguage(bool tysk);
    // The window's inner area, on which the lines are printed.
    Surface* surface() const { return flaeche_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Clears the window and prints the lines of the language of game.Tysk from its top left.
    void Form_Paint();

    const Game& game_;
    Surface* flaeche_;
};

} // namespace quib
