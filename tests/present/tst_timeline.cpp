// How a window plays a timeline: up to each hold of a flash, in order, then
// to the window the sequence asks for; what follows it waits for its close.
#include "present/flash_pacing.h"
#include "present/timeline.h"
#include "recorder.h"

#include <QtTest>

using namespace quib;

class TstTimeline : public QObject {
    Q_OBJECT
private slots:
    // A lost game as a window plays it: the flash stops at each held state, in
    // order, and the sequence ends with the statistics window; what follows it
    // comes only when the window reports its close.
    void aTimelineStopsAtEachHoldAndAtTheStatistics() {
        test::Recorder shown;
        Timeline timeline;
        QueuedRandom random{42};
        MemoryStore store;
        Sitting sitting;
        Presenter presenter(sitting, store, timeline);
        shown.presenter = &presenter;
        presenter.start();
        presenter.paintBoard();
        timeline.playAll(shown);
        Position p = sitting.position();
        p.chipRows(5) = 8;
        sitting.place(p, false);
        test::queueRoll(random, 5, 2, 8);
        shown.clear();
        presenter.roll(random);

        QList<int> held;
        while (const std::optional<Timeline::Hold> hold = timeline.playUntilHold(shown)) {
            QCOMPARE(hold->ms, kFlashPacing.holdMs);
            held << hold->state;
        }
        QCOMPARE(held.size(), kFlashPacing.heldStates());
        QCOMPARE(held.front(), 1);
        QCOMPARE(held.back(), 200);
        QVERIFY(shown.log.back().starts_with("points ")); // the statistics' points
        QCOMPARE(shown.log[shown.log.size() - 2], std::string("statistics"));
        QVERIFY(presenter.awaitsStatistics());
        QCOMPARE(sitting.results().lost, 1); // counted, not yet settled into a new game
        QCOMPARE(sitting.position().chipRows(5), 9);

        presenter.statisticsClosed();
        QVERIFY(!presenter.awaitsStatistics());
        timeline.playAll(shown);
        QCOMPARE(shown.messageLine, std::string("Würfeln Sie endlich"));
        QCOMPARE(sitting.position(), startPosition(Setup::Y, false));
    }
};

QTEST_APPLESS_MAIN(TstTimeline)
#include "tst_timeline.moc"
