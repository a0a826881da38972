#pragma once

// The statistics window: games won, lost and in total, the percent won and the
// points value, beside a bar chart of the won and lost shares against reference lines. The game
// shows it modally at the end of every game and from the options menu; its clear button resets
// the results and writes the results file.

#include "texts/texts.h"

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QPushButton;

namespace quib {

class Presenter;
class Surface;

class StatisticsWindow : public QDialog {
    Q_OBJECT

public:
    // Created at its first use: places itself at the main window's left edge minus 2700 twips
    // and its top edge (frame geometry), once. Deletes itself (deleteLater) when closed by its
    // close box, and only then: OK hides it, so exec() returns and the window stays for the next
    // showing. The owner keeps a QPointer. Its captions are the language in force:
    // the start captions while the game speaks German, else the English ones.
    StatisticsWindow(Presenter& presenter, QWidget* mainWindow);

    // The language switch: every caption of the window from the switch's table.
    void applyLanguage(Language language);

    // The window's paint: the five labels show the presenter's statistics texts. Runs whenever
    // the window is shown and on the clear; the chart paints itself on its own paint requests
    // and on the clear. Painting changes nothing of the game.
    void paintValues();

    // For tests: the chart surface and the label texts.
    Surface* chart() const;
    QString value(int i) const; // the value of row i: won, lost, total, percent, points
    QString label(int i) const; // the caption beside that value

signals:
    // Hidden by OK, Escape or the close box: what waited for the window runs.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintChart();
    void describeChart(Language language); // for a screen reader
    void hideWindow();
    void clearResults();

    Presenter& presenter_;
    std::array<QLabel*, 5> labels_{};
    std::array<QLabel*, 5> values_{};
    QPushButton* okButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    Surface* chart_ = nullptr;
};

} // namespace quib
