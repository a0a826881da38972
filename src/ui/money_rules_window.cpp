#include "ui/money_rules_window.h"

#include "engine/sitting.h"
#include "present/looks.h"
#include "texts/names.h"
#include "texts/texts.h"
#include "ui/look.h"
#include "ui/surface.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

namespace quib {

namespace {

constexpr int kTextColumn = 5; // the text column every printed line starts in

// The width the lines need in both languages: the indent of the text column, the longest
// line, and the same indent again as a margin on the right.
int neededWidth(Canvas& area) {
    area.setCurrentX(0);
    area.tab(kTextColumn);
    const double indent = area.currentX();
    area.setCurrentX(0);
    double longest = 0;
    for (const texts::Text& line : texts::moneyRules)
        for (Language language : {Language::German, Language::English})
            longest = std::max(longest, area.textWidth(line(language)));
    return qCeil(2 * indent + longest);
}

} // namespace

MoneyRulesWindow::MoneyRulesWindow(const Sitting& sitting, QWidget* parent)
    : MoneyDialog(parent, kFixedDialog), sitting_(sitting) {
    setObjectName(names::moneyRulesWindow);
    setWindowTitle(qs(texts::moneyRulesTitle));
    setFont(sansFont(8.25));

    const looks::Look& ok = looks::of(names::moneyRulesWindow, names::okButton);
    const QSize design = rectOf(looks::of(names::moneyRulesWindow, "area").place).size();
    area_ = new Surface(this);
    area_->setObjectName(names::moneyRulesLines);
    area_->resize(design);
    area_->canvas().setFontSize(font().pointSizeF());
    area_->canvas().setForeColor(Surface::toRgba(palette().color(QPalette::WindowText)));
    area_->setBackColor(palette().color(QPalette::Window));
    // DejaVu Sans runs wider than the face the window was laid out for: the window widens to
    // its longest line, and the button keeps its distance from the right edge.
    const int extra = std::max(neededWidth(area_->canvas()) - design.width(), 0);
    setFixedSize(design.width() + extra, design.height());
    area_->resize(size());
    connect(area_, &Surface::paintRequested, this, &MoneyRulesWindow::paintLines);
    describeLines();

    okButton_ = new QPushButton(qs(texts::okButton), this);
    okButton_->setObjectName(names::okButton);
    okButton_->setGeometry(rectOf(ok.place).translated(extra, 0));
    okButton_->setFont(sansFont(ok.points, ok.bold));
    okButton_->setFocus();
    connect(okButton_, &QPushButton::clicked, this, [this] {
        hide();
        emit okClicked();
    });
}

// A screen reader cannot read the printed lines: they are the area's description.
void MoneyRulesWindow::describeLines() {
    QStringList lines;
    for (const texts::Text& line : texts::moneyRules)
        if (!line(sitting_.language()).empty()) lines << qs(line(sitting_.language()));
    area_->setAccessibleName(qs(texts::moneyRulesTitle));
    area_->setAccessibleDescription(lines.join(QLatin1Char('\n')));
}

void MoneyRulesWindow::paintLines() {
    describeLines();
    Canvas& c = area_->canvas();
    c.cls();
    const Language language = sitting_.language();
    for (const texts::Text& line : texts::moneyRules) {
        if (!line(language).empty()) c.tab(kTextColumn);
        c.print(line(language));
    }
}

} // namespace quib
