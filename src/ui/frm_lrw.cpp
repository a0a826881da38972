#include "ui/frm_lrw.h"

#include "engine/game.h"
#include "texts/texts.h"
#include "ui/look.h"
#include "ui/surface.h"
#include "ui/twips.h"

#include <QPalette>

namespace quib {

namespace {

// The window's caption in both languages, as the language switch sets it.
constexpr texts::Text Titel = *texts::caption("frm_LRW", texts::Fenster);

} // namespace

FrmLRW::FrmLRW(const Game& game, QWidget* parent)
    : QDialog(parent), game_(game), flaeche_(new Surface(this)) {
    setWindowFlags(kFixedDialog);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsSize(6555, 5550));
    applyLanguage(game.Tysk);

    // The window prints on itself, in the window system's colours and the default font.
    flaeche_->setGeometry(rect());
    flaeche_->setBackColor(palette().color(QPalette::Window));
    flaeche_->setForeColor(palette().color(QPalette::WindowText));
    flaeche_->setFontSize(8.25);
    flaeche_->setFontBold(false);
    // No persistent drawing: showing the window raises its paint.
    flaeche_->setPersistent(false);
    connect(flaeche_, &Surface::paintRequested, this, &FrmLRW::Form_Paint);
}

void FrmLRW::applyLanguage(bool tysk) {
    setWindowTitle(qs(Titel(tysk)));
}

void FrmLRW::showEvent(QShowEvent* event) {
    // QDialog would centre the window on its owner; it goes where the window system puts a
    // new window instead.
    QWidget::showEvent(event);
}

void FrmLRW::Form_Paint() {
    flaeche_->cls();
    for (std::string_view zeile : texts::LurevWuerfel_Zeilen(game_.Tysk)) {
        // An empty line only moves down; a text line starts at column 5 and never wraps.
        if (!zeile.empty()) flaeche_->tab(5);
        flaeche_->print(qs(zeile));
    }
}

} // namespace quib
