#include "ui/statistics_window.h"

#include "present/pictures.h"
#include "present/presenter.h"
#include "texts/names.h"
#include "texts/texts.h"
#include "ui/accessible.h"
#include "ui/look.h"
#include "ui/surface.h"
#include "present/looks.h"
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

QLabel* makeLabel(QWidget* parent, std::string_view name) {
    const looks::Look& look = looks::of(windowName, name);
    auto* label = new QLabel(parent);
    label->setObjectName(qs(name));
    label->setGeometry(rectOf(look.place));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    if (look.points > 0) label->setFont(sansFont(look.points, look.bold));
    if (look.text) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Surface::toQColor(*look.text));
        label->setPalette(palette);
    }
    return label;
}

} // namespace

StatisticsWindow::StatisticsWindow(Presenter& presenter, QWidget* mainWindow)
    : QDialog(mainWindow, kFixedDialog), presenter_(presenter) {
    setObjectName(qs(windowName));
    setFont(sansFont(8.25, false));
    setFixedSize(rectOf(looks::of(windowName, "window").place).size());

    for (std::size_t i = 0; i < labels_.size(); ++i)
        labels_[i] = makeLabel(this, names::statisticsCaptions[i]);

    okButton_ = new QPushButton(this);
    okButton_->setObjectName(names::okButton);
    okButton_->setGeometry(rectOf(looks::of(windowName, names::okButton).place));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &StatisticsWindow::hideWindow);

    clearButton_ = new QPushButton(this);
    clearButton_->setObjectName(names::clearButton);
    clearButton_->setGeometry(rectOf(looks::of(windowName, names::clearButton).place));
    connect(clearButton_, &QPushButton::clicked, this, &StatisticsWindow::clearResults);

    // The chart sits in a sunken single border; its scale covers the area inside the border.
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    frame->setGeometry(rectOf(looks::of(windowName, "chartFrame").place));
    chart_ = new Surface(frame);
    chart_->setObjectName(names::chart);
    chart_->setGeometry(frame->contentsRect());
    chart_->setBackColor(chartBackground);
    chart_->setFocusPolicy(Qt::TabFocus);
    connect(chart_, &Surface::paintRequested, this, &StatisticsWindow::paintChart);

    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i] = makeLabel(this, names::statisticsLabels[i]);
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
    const areas::Place line = looks::of(windowName, "separator").place;
    painter.drawLine(QPoint(line.left, line.top), QPoint(line.left + line.width, line.top));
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
