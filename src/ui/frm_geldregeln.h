#pragma once

// The money-rules window frm_GeldRegeln: nine printed lines that explain the money window's
// buttons, in the language in force when the window is drawn, and an OK button that leads back
// to the money window.

#include <QDialog>

class QPushButton;

namespace quib {

class Game;
class Surface;

class FrmGeldRegeln : public QDialog {
    Q_OBJECT

public:
    // Created hidden; placing it is the owner's business. The window is as wide as the longer
    // of its two languages needs, and never narrower than its design.
    FrmGeldRegeln(const Game& game, QWidget* parent = nullptr);

    // True once the close box has discarded the window: it is deleted at the next turn of the
    // event loop and must not be used again.
    bool isClosed() const { return closed_; }
    // The window's inner area behind the button, on which the lines are printed.
    Surface* surface() const { return flaeche_; }

signals:
    // cmd_OK: the window has hidden itself; the money window is to be shown again.
    void okClicked();

protected:
    // The close box discards the window; its owner creates a new one at the next use.
    void closeEvent(QCloseEvent* event) override;
    // Escape does nothing: only OK leads back to the money window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Clears the window and prints the nine lines of the language of game.Tysk.
    void Form_Paint();

    const Game& game_;
    Surface* flaeche_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    bool closed_ = false;
};

} // namespace quib
