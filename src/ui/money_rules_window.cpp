#include "ui/money_rules_window.h"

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
int noetigeBreite(Surface& area) {
    area.setCurrentX(0);
    area.tab(kSpalte);
    const double einzug = area.currentX();
    area.setCurrentX(0);
    double laengste = 0;
    for (const texts::Text& zeile : texts::moneyRules)
        for (Language language : {Language::German, Language::English})
            laengste = std::max(laengste, area.textWidth(qs(zeile(language))));
    return qCeil(2 * einzug + laengste);
}

} // namespace

MoneyWindowRegeln::MoneyWindowRegeln(const Game& game, QWidget* parent)
    : MoneyDialog(parent, kFixedDialog), game_(game) {
    setObjectName(QStringLiteral("frm_GeldRegeln"));
    setWindowTitle(qs(texts::moneyRulesTitle));
    setFont(sansFont(8.25));

    const QSize entwurf = twipsSize(4860, 2745);
    area_ = new Surface(this);
    area_->setObjectName(QStringLiteral("flaeche"));
    area_->resize(entwurf);
    area_->setFontSize(font().pointSizeF());
    area_->setForeColor(palette().color(QPalette::WindowText));
    area_->setBackColor(palette().color(QPalette::Window));
    // DejaVu Sans runs wider than the face the window was laid out for: the window widens to
    // its longest line, and the button keeps its distance from the right edge.
    const int mehr = std::max(noetigeBreite(*area_) - entwurf.width(), 0);
    setFixedSize(entwurf.width() + mehr, entwurf.height());
    area_->resize(size());
    connect(area_, &Surface::paintRequested, this, &MoneyWindowRegeln::Form_Paint);

    cmdOK_ = new QPushButton(qs(texts::okButton), this);
    cmdOK_->setObjectName(QStringLiteral("cmd_OK"));
    cmdOK_->setGeometry(twipsRect(2880, 1800, 1575, 495).translated(mehr, 0));
    cmdOK_->setFont(sansFont(12, true));
    cmdOK_->setFocus();
    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        hide();
        emit okClicked();
    });
}

void MoneyWindowRegeln::Form_Paint() {
    area_->cls();
    const Language language = game_.language;
    for (const texts::Text& zeile : texts::moneyRules) {
        const QString text = qs(zeile(language));
        if (!text.isEmpty()) area_->tab(kSpalte);
        area_->print(text);
    }
}

} // namespace quib
