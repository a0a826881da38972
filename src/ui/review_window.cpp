/*
 * Lays out the board and chart surfaces and the lines and summary labels at fixed logical
 * positions, and leaves everything they show to a ReviewBrowser. setReview opens the browser.
 * applyLanguage then sets the captions, colours and summary, and ends in showDecision.
 * showDecision moves the browser to a decision, refreshes the lines and the screen-reader
 * descriptions, and repaints both surfaces while the window is visible. The surfaces also ask for
 * paint themselves through paintRequested, which lands in paintBoard and paintChart.
 */
#include "ui/review_window.h"

#include "present/pictures.h"
#include "texts/names.h"
#include "texts/texts.h"
#include "ui/accessible.h"
#include "ui/board_keys.h"
#include "ui/look.h"
#include "ui/surface.h"

#include <QKeyEvent>
#include <QLabel>

namespace quib {

namespace {

// The window's parts in logical pixels: the board on the left, the chart and the lines right.
constexpr int kMargin = areas::reviewBoard.left, kBoardSide = areas::reviewBoard.width,
              kRightWidth = areas::reviewChart.width, kChartHeight = areas::reviewChart.height;
// The lines of a decision (up to seven), then the summary and the keys below them.
constexpr int kLinesHeight = 125, kHeight = 430;

} // namespace

ReviewWindow::ReviewWindow(QWidget* mainWindow) : QDialog(mainWindow, kFixedDialog) {
    setObjectName(names::reviewWindow);
    setFont(sansFont(9, false));
    // The width is margin, board, margin, right column, margin; the height is fixed and does not
    // follow the parts.
    setFixedSize(3 * kMargin + kBoardSide + kRightWidth, kHeight);

    board_ = new Surface(this);
    board_->setObjectName(names::reviewBoard);
    board_->setGeometry(rectOf(areas::reviewBoard));
    board_->setBackColor(Surface::toQColor(pictures::kBoardBackground));
    board_->setFocusPolicy(Qt::StrongFocus);
    connect(board_, &Surface::paintRequested, this, &ReviewWindow::paintBoard);

    const int right = 2 * kMargin + kBoardSide;
    chart_ = new Surface(this);
    chart_->setObjectName(names::reviewChart);
    chart_->setGeometry(rectOf(areas::reviewChart));
    chart_->setFocusPolicy(Qt::TabFocus);
    connect(chart_, &Surface::paintRequested, this, &ReviewWindow::paintChart);

    lines_ = new QLabel(this);
    lines_->setObjectName(names::reviewLines);
    lines_->setTextFormat(Qt::PlainText);
    lines_->setWordWrap(true);
    lines_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lines_->setGeometry(right, 2 * kMargin + kChartHeight, kRightWidth, kLinesHeight);

    summary_ = new QLabel(this);
    summary_->setObjectName(names::reviewSummary);
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The summary starts a margin below the lines and fills the right column down to one margin
    // above the bottom edge.
    const int summaryTop = 3 * kMargin + kChartHeight + kLinesHeight;
    summary_->setGeometry(right, summaryTop, kRightWidth, kHeight - kMargin - summaryTop);

    // A screen reader reads the decision on the board and the costly moves on the chart as
    // text, as it reads the main window's board.
    offerDescriptionAsText(board_);
    offerDescriptionAsText(chart_);
    // The lines and the summary are heard with what they are, then what they say.
    nameWithCaption(lines_, [this] { return qs(texts::reviewLinesName(language_)); });
    nameWithCaption(summary_, [this] { return qs(texts::reviewSummaryName(language_)); });
    setTabOrder(board_, chart_);
    board_->setFocus();
}

void ReviewWindow::setReview(std::optional<GameReview> review, Language language, bool night) {
    // The review is opened first because applyLanguage reads night() and the summary from it.
    browser_.open(std::move(review), night);
    applyLanguage(language);
}

void ReviewWindow::applyLanguage(Language language) {
    // Stored before showDecision, which composes its page in language_.
    language_ = language;
    setWindowTitle(
        qs(texts::caption(names::reviewWindow, texts::windowCaption)->operator()(language)));
    // By day the default palette is put back, so a review shown by night does not keep the night
    // colours.
    if (browser_.night())
        setColours(this, Surface::toQColor(pictures::kNight), QColor(255, 255, 0));
    else
        setPalette(QPalette());
    board_->setAccessibleName(qs(texts::boardName(language)));
    chart_->setAccessibleName(qs(texts::reviewChartName(language)));
    summary_->setText(qs(browser_.summary(language)));
    showDecision(browser_.current());
}

void ReviewWindow::showDecision(std::size_t index) {
    browser_.show(index);
    const ReviewPage page = browser_.page(language_);
    lines_->setText(qs(page.lines));
    board_->setAccessibleDescription(qs(page.board));
    chart_->setAccessibleDescription(qs(page.chart));
    // While hidden, nothing is drawn here; the surfaces raise their own paint requests when they
    // are shown.
    if (isVisible()) {
        paintBoard();
        paintChart();
    }
}

QString ReviewWindow::lines() const {
    return lines_->text();
}

QString ReviewWindow::summary() const {
    return summary_->text();
}

void ReviewWindow::paintBoard() {
    browser_.drawBoard(board_->canvas());
}

void ReviewWindow::paintChart() {
    browser_.drawChart(chart_->canvas());
}

void ReviewWindow::keyPressEvent(QKeyEvent* event) {
    // A key that is not a review step goes on to QDialog's own handling, and the decision shown
    // stays as it is.
    if (!browser_.step(dialogKeyOf(KeyedWindow::Review, event->key(), event->modifiers()))) {
        QDialog::keyPressEvent(event);
        return;
    }
    showDecision(browser_.current());
    event->accept();
}

} // namespace quib
