#include "ui/frm_geldregeln.h"

#include "engine/game.h"
#include "texts/texts.h"
#include "ui/look.h"
#include "ui/surface.h"
#include "ui/twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace quib {

namespace {

constexpr int kSpalte = 5; // the text column every printed line starts in

// The width the lines need in both languages: the indent of the text column, the longest
// line, and the same indent again as a margin on the right.
int noetigeBreite(Surface& flaeche) {
    flaeche.setCurrentX(0);
    flaeche.tab(kSpalte);
    const double einzug = flaeche.currentX();
    flaeche.setCurrentX(0);
    double laengste = 0;
    for (const texts::Text& zeile : texts::GeldRegeln)
        for (bool tysk : {true, false})
            laengste = std::max(laengste, flaeche.textWidth(qs(zeile(tysk))));
    return qCeil(2 * einzug + laengste);
}

} // namespace

FrmGeldRegeln::FrmGeldRegeln(const Game& game, QWidget* parent)
    : GeldDialog(parent, kFixedDialog),
      game_(game) {
    setObjectName(QStringLiteral("frm_GeldRegeln"));
    setWindowTitle(qs(texts::GeldRegeln_Titel));
    setFont(sansFont(8.25));

    const QSize entwurf = twipsSize(4860, 2745);
    flaeche_ = new Surface(this);
    flaeche_->setObjectName(QStringLiteral("flaeche"));
    flaeche_->resize(entwurf);
    flaeche_->setFontSize(font().pointSizeF());
    flaeche_->setForeColor(palette().color(QPalette::WindowText));
    flaeche_->setBackColor(palette().color(QPalette::Window));
    // DejaVu Sans runs wider than the face the window was laid out for: the window widens to
    // its longest line, and the button keeps its distance from the right edge.
    const int mehr = std::max(noetigeBreite(*flaeche_) - entwurf.width(), 0);
    setFixedSize(entwurf.width() + mehr, entwurf.height());
    flaeche_->resize(size());
    connect(flaeche_, &Surface::paintRequested, this, &FrmGeldRegeln::Form_Paint);

    cmdOK_ = new QPushButton(qs(texts::OK_Taste), this);
    cmdOK_->setObjectName(QStringLiteral("cmd_OK"));
    cmdOK_->setGeometry(twipsRect(2880, 1800, 1575, 495).translated(mehr, 0));
    cmdOK_->setFont(sansFont(12, true));
    cmdOK_->setFocus();
    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        hide();
        emit okClicked();
    });
}

void FrmGeldRegeln::Form_Paint() {
    flaeche_->cls();
    const bool tysk = game_.Tysk;
    for (const texts::Text& zeile : texts::GeldRegeln) {
        const QString text = qs(zeile(tysk));
        if (!text.isEmpty()) flaeche_->tab(kSpalte);
        flaeche_->print(text);
    }
}

} // namespace quib
