#include "ui/money_window.h"

#include "present/presenter.h"
#include "texts/names.h"
#include "texts/texts.h"
#include "ui/accessible.h"
#include "ui/board_keys.h"
#include "ui/look.h"
#include "present/looks.h"
#include "ui/surface.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace quib {

namespace {

// The place, face and colours of a control of the window.
const looks::Look& look(std::string_view control) {
    return looks::of(names::moneyWindow, control);
}
QFont fontOf(const looks::Look& look) {
    return sansFont(look.points, look.bold);
}
QColor back(const looks::Look& look) {
    return Surface::toQColor(*look.back);
}

QString caption(std::string_view control, Language language) {
    return qs((*texts::caption(names::moneyWindow, control))(language));
}

QLabel* makeLabel(QWidget* parent, const char* name) {
    const looks::Look& l = look(name);
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(rectOf(l.place));
    // The design's size is the least the label takes; fitLabel grows it to a longer caption.
    label->setMinimumSize(rectOf(l.place).size());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(fontOf(l));
    setColours(label, back(l), Surface::toQColor(*l.text));
    return label;
}

// A label keeps its place and grows to its caption where the caption needs more room than
// the design gave it, so that no caption is cut off in either language.
void fitLabel(QLabel* label) {
    label->resize(label->sizeHint().expandedTo(label->minimumSize()));
}

// The buttons show their background colour with a raised edge that sinks while pressed; the
// button with the focus is framed in black, so that the keyboard's button can be seen.
QPushButton* makeButton(QWidget* parent, const char* name) {
    const looks::Look& l = look(name);
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(rectOf(l.place));
    button->setFont(fontOf(l));
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 2px outset %1; padding: 0px; }"
                       "QPushButton:focus { border: 2px solid black; }"
                       "QPushButton:pressed { border: 2px inset %1; }")
            .arg(back(l).name()));
    return button;
}

// The boxes take neither focus nor input, yet show black digits on grey: the disabled state
// keeps the same colours.
void setUpBox(QLineEdit* box, const char* name) {
    const looks::Look& l = look(name);
    box->setObjectName(name);
    box->setGeometry(rectOf(l.place));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Read-only values, not disabled ones: a screen reader reads them as values.
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: %2; border: "
                                      "2px inset %1; }")
                           .arg(back(l).name(), Surface::toQColor(*l.text).name()));
}

} // namespace

// A box that shows a bet or a credit. A number too wide for the box at the design's size, such
// as a credit in the millions in the bold face, is shown in a smaller size instead of losing
// its leading digits.
class MoneyWindow::AmountBox : public QLineEdit {
public:
    AmountBox(QWidget* parent, const QFont& font) : QLineEdit(parent), designFont_(font) {
        setFont(font);
    }

    void showAmount(const QString& text) {
        setText(text);
        QStyleOptionFrame option;
        initStyleOption(&option);
        // The line edit keeps a margin of 2 pixels on each side inside its contents, and one
        // pixel for the (never shown) cursor.
        const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
        const double room = contents.width() - 2 * 2 - 1;
        QFont font = designFont_;
        while (font.pointSizeF() > 6 && QFontMetricsF(font).horizontalAdvance(text) > room)
            font.setPointSizeF(font.pointSizeF() - 0.25);
        setFont(font);
    }

private:
    QFont designFont_;
};

MoneyWindow::MoneyWindow(Presenter& presenter, QWidget* parent)
    : MoneyDialog(parent, kFixedDialog), presenter_(presenter) {
    setObjectName(names::moneyWindow);
    setWindowTitle(qs(texts::moneyTitle));

    auto* menu = new QMenuBar(this);
    menu->setNativeMenuBar(false);
    // The one command sits on the bar itself, without a menu under it.
    rulesAction_ = menu->addAction(QString());
    rulesAction_->setObjectName(names::moneyRulesAction);
    connect(rulesAction_, &QAction::triggered, this, &MoneyWindow::openRules);

    // The inner area below the menu bar, on which the controls stand at their places.
    auto* area = new QWidget(this);
    const looks::Look& inner = look("area");
    area->setFixedSize(rectOf(inner.place).size());
    setColours(area, back(inner), Surface::toQColor(*inner.text));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu);
    layout->addWidget(area);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Created in the order a screen reader reads the window: the message line at its top, each
    // caption before its box, then the buttons, which are also the tab order (the boxes and
    // labels take no focus).
    messageLabel_ = makeLabel(area, names::moneyMessageLabel);
    betLabel_ = makeLabel(area, names::betLabel);
    betBox_ = new AmountBox(area, fontOf(look(names::betBox)));
    setUpBox(betBox_, names::betBox);
    creditLabel_ = makeLabel(area, names::creditLabel);
    creditBox_ = new AmountBox(area, fontOf(look(names::creditBox)));
    setUpBox(creditBox_, names::creditBox);
    creditBox_->showAmount(QStringLiteral("5000"));
    betButton_ = makeButton(area, names::betButton);
    okButton_ = makeButton(area, names::okButton);
    okButton_->setText(qs(texts::okButton));
    clearButton_ = makeButton(area, names::clearButton);
    // Enter is OK's, whichever button has the focus.
    for (QPushButton* b : {betButton_, clearButton_}) b->setAutoDefault(false);
    okButton_->setDefault(true);
    setTabOrder(betButton_, okButton_);
    setTabOrder(okButton_, clearButton_);
    betButton_->setFocus();

    connect(betButton_, &QPushButton::clicked, this, [this] { presenter_.raiseBet(); });
    betButton_->installEventFilter(this);
    connect(clearButton_, &QPushButton::clicked, this, [this] { presenter_.clearBet(); });
    connect(okButton_, &QPushButton::clicked, this, &MoneyWindow::confirmAndHide);
    nameWithCaption(messageLabel_,
                    [this] { return qs(texts::messageName(presenter_.sitting().language())); });

    applyLanguage(presenter_.sitting().language());
}

void MoneyWindow::setMessage(const QString& text) {
    messageLabel_->setText(text);
    fitLabel(messageLabel_);
}

void MoneyWindow::showBet(const QString& text) {
    betBox_->showAmount(text);
}

void MoneyWindow::showCredit(const QString& text) {
    creditBox_->showAmount(text);
}

void MoneyWindow::applyLanguage(Language language) {
    rulesAction_->setText(caption(names::moneyRulesAction, language));
    betLabel_->setText(caption(names::betLabel, language));
    creditLabel_->setText(caption(names::creditLabel, language));
    betButton_->setText(caption(names::betButton, language));
    clearButton_->setText(caption(names::clearButton, language));
    betButton_->setToolTip(qs(texts::betKeys(language)));
    fitLabel(betLabel_);
    fitLabel(creditLabel_);
    // A screen reader names the boxes by their captions.
    betBox_->setAccessibleName(betLabel_->text());
    creditBox_->setAccessibleName(creditLabel_->text());
    findChild<QMenuBar*>()->setAccessibleName(qs(texts::menuBarName(language)));
}

void MoneyWindow::confirmAndHide() {
    if (presenter_.confirmBet()) hide();
}

void MoneyWindow::openRules() {
    hide();
    emit rulesRequested();
}

void MoneyWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    presenter_.showStake();
}

void MoneyWindow::keyPressEvent(QKeyEvent* event) {
    switch (dialogKeyOf(KeyedWindow::Money, event->key(), event->modifiers(),
                        focusWidget() == betButton_)) {
    case DialogKey::RaiseBet:
        presenter_.raiseBet();
        return;
    case DialogKey::LowerBet:
        presenter_.lowerBet();
        return;
    case DialogKey::Confirm:
        confirmAndHide();
        return;
    default:
        break;
    }
    MoneyDialog::keyPressEvent(event);
}

bool MoneyWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == betButton_ &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick) &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // Every press of the right button lowers once: the second press of a quick pair
        // arrives as a double click, as it raises twice with the left button. The button
        // neither sinks nor clicks for the right button.
        presenter_.lowerBet();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace quib
