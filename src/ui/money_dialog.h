// What the money window and the money-rules window share: their close box
// discards the window (its owner creates a new one at the next use), and
// Escape does nothing, since each window is left only by its own commands.
#pragma once

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>

namespace quib {

class MoneyDialog : public QDialog {
public:
    using QDialog::QDialog;

    // True once the close box has discarded the window: it is deleted at the
    // next turn of the event loop and must not be used again.
    bool isClosed() const { return closed_; }

protected:
    void closeEvent(QCloseEvent* event) override {
        QDialog::closeEvent(event);
        if (!event->isAccepted()) return;
        // Not WA_DeleteOnClose: exec() would then delete the window whenever a
        // modal showing ends, also when the rules command merely hid it.
        closed_ = true;
        deleteLater();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }

private:
    bool closed_ = false;
};

} // namespace quib
