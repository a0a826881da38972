#include "ui/statistics_window.h"

#include "present/pictures.h"
#include "present/presenter.h"
#include "texts/names.h"
#include "texts/texts.h"
#include "ui/accessible.h"
#include "ui/look.h"
#include "ui/surface.h"
#include "ui/twips.h"
#include "ui/zoom.h"

#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

#include <optional>
#include <string_view>

namespace quib {

namespace {

constexpr std::string_view windowName = names::statisticsWindow;

// A label of the window: its place in twips, and for the three count rows their colour and the
// larger bold face; the percent and points row keeps the window's font and colours.
//
// "Prozent:" and "points:" are a little wider in our face than the 615 twips their labels were
// laid out for, so those two reach on to the value beside them (840 twips); nothing else moves.
struct LabelPlace {
    int left, top, width, height;
    std::optional<QColor> color;
};

const std::array<LabelPlace, 5> labelPlaces{{
    {120, 240, 2175, 255, QColor(255, 0, 0)},
    {120, 720, 2175, 255, QColor(0, 0, 255)},
    {120, 1200, 2175, 255, QColor(0, 0, 0)},
    {120, 1680, 840, 255, std::nullopt},
    {2040, 1680, 840, 255, std::nullopt},
}};

const std::array<LabelPlace, 5> valuePlaces{{
    {2520, 240, 1095, 255, QColor(255, 0, 0)},
    {2520, 720, 1095, 255, QColor(0, 0, 255)},
    {2520, 1200, 1095, 255, QColor(0, 0, 0)},
    {960, 1680, 615, 255, std::nullopt},
    {2880, 1680, 735, 255, std::nullopt},
}};

const QColor chartBackground = Surface::toQColor(pictures::kChartBackground);

// The caption a control bears in a newly created window.
QString startCaption(std::string_view control) {
    return qs(texts::startCaption(windowName, control).value_or(std::string_view{}));
}

// The caption the language switch gives a control.
QString switchCaption(std::string_view control, Language language) {
    const std::optional<texts::Text> text = texts::caption(windowName, control);
    return text ? qs((*text)(language)) : QString();
}

QLabel* makeLabel(QWidget* parent, std::string_view name, const LabelPlace& place) {
    auto* label = new QLabel(parent);
    label->setObjectName(qs(name));
    label->setGeometry(twipsRect(place.left, place.top, place.width, place.height));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    if (place.color) {
        label->setFont(sansFont(9.75, true));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *place.color);
        label->setPalette(palette);
    }
    return label;
}

} // namespace

StatisticsWindow::StatisticsWindow(Presenter& presenter, QWidget* mainWindow)
    : QDialog(mainWindow, kFixedDialog), presenter_(presenter) {
    setObjectName(qs(windowName));
    setFont(sansFont(8.25, false));
    setFixedSize(twipsSize(6120, 2730));

    for (std::size_t i = 0; i < labels_.size(); ++i)
        labels_[i] = makeLabel(this, names::statisticsCaptions[i], labelPlaces[i]);

    okButton_ = new QPushButton(this);
    okButton_->setObjectName(names::okButton);
    okButton_->setGeometry(twipsRect(120, 2040, 2295, 495));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &StatisticsWindow::hideWindow);

    clearButton_ = new QPushButton(this);
    clearButton_->setObjectName(names::clearButton);
    clearButton_->setGeometry(twipsRect(2760, 2040, 975, 495));
    connect(clearButton_, &QPushButton::clicked, this, &StatisticsWindow::clearResults);

    // The chart sits in a sunken single border; its scale covers the area inside the border.
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    frame->setGeometry(twipsRect(3960, 120, 1935, 2415));
    chart_ = new Surface(frame);
    chart_->setObjectName(names::chart);
    chart_->setGeometry(frame->contentsRect());
    chart_->setBackColor(chartBackground);
    chart_->setFocusPolicy(Qt::TabFocus);
    connect(chart_, &Surface::paintRequested, this, &StatisticsWindow::paintChart);

    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i] = makeLabel(this, names::statisticsLabels[i], valuePlaces[i]);
        // A screen reader hears each number with the caption beside it, and the caption once.
        nameWithCaption(values_[i], labels_[i]);
    }

    setTabOrder(okButton_, clearButton_);
    setTabOrder(clearButton_, chart_);
    okButton_->setFocus();

    okButton_->setText(startCaption(names::okButton));
    if (presenter_.sitting().language() == Language::German) {
        setWindowTitle(startCaption(texts::windowCaption));
        for (std::size_t i = 0; i < labels_.size(); ++i)
            labels_[i]->setText(startCaption(names::statisticsCaptions[i]));
        clearButton_->setText(startCaption(names::clearButton));
        describeChart(Language::German);
    } else {
        applyLanguage(Language::English);
    }

    // The place is taken once, from where the main window stands now. The window is much wider
    // than the 2700 twips it stands out to the left, so it covers the left part of the board.
    if (mainWindow) {
        const QRect main = mainWindow->frameGeometry();
        move(main.left() - twipsToPxRounded(2700), main.top());
    }
}

void StatisticsWindow::applyLanguage(Language language) {
    setWindowTitle(switchCaption(texts::windowCaption, language));
    for (std::size_t i = 0; i < labels_.size(); ++i)
        labels_[i]->setText(switchCaption(names::statisticsCaptions[i], language));
    clearButton_->setText(switchCaption(names::clearButton, language));
    describeChart(language);
}

void StatisticsWindow::describeChart(Language language) {
    chart_->setAccessibleName(qs(texts::chartName(language)));
    chart_->setAccessibleDescription(qs(texts::chartDescription(language)));
}

void StatisticsWindow::paintValues() {
    const StatisticsTexts results = presenter_.statisticsTexts();
    std::size_t i = 0; // values_ is in the labels' order
    for (const auto& [label, text] : results.byLabel())
        values_[i++]->setText(QString::fromStdString(*text));
}

void StatisticsWindow::paintChart() {
    pictures::statisticsChart(chart_->canvas(), presenter_.chartValues());
}

void StatisticsWindow::hideWindow() {
    hide(); // a modal show returns; the window keeps its place and captions
}

void StatisticsWindow::clearResults() {
    presenter_.clearStatistics();
    paintValues();
    paintChart();
}

void StatisticsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    paintValues();
}

void StatisticsWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (!event->spontaneous()) emit closed();
}

// The close box discards the window; OK and Escape only hide it. Qt's own delete-on-close would
// not do: exec() deletes such a dialog however it was hidden.
void StatisticsWindow::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    if (event->isAccepted()) deleteLater();
}

void StatisticsWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // Line1, the separator above the percent and the points.
    QPainter painter(this);
    painter.scale(zoom::of(this), zoom::of(this)); // the window at the main window's zoom
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawLine(twipsPoint(120, 1560), twipsPoint(3720, 1560));
}

Surface* StatisticsWindow::chart() const {
    return chart_;
}

QString StatisticsWindow::value(int i) const {
    if (i < 0 || i >= int(values_.size())) return {};
    return values_[std::size_t(i)]->text();
}

QString StatisticsWindow::label(int i) const {
    if (i < 0 || i >= int(labels_.size())) return {};
    return labels_[std::size_t(i)]->text();
}

} // namespace quib
