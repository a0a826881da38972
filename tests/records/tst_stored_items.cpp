// The results kept as a stored item, as the browser keeps them: read, kept aside when they
// cannot be understood, never written over while they could not be kept aside.
#include "memory_items.h"
#include "present/window_texts.h"
#include "records/results_text.h"
#include "records/stored_items.h"

#include <QtTest>

#include <map>
#include <set>
#include <string>

using namespace quib;

namespace {

using Items = test::MemoryItems;

// The results item lives under this key; the tests below expect its backups under the same key
// with ".bak", then ".bak1" and so on, appended.
const std::string kKey = "Quib_.dat";
// Six CRLF-ended lines that load as found results; readAndWritten checks that the fifth line
// becomes credit 4000 and the sixth becomes points -2.
const std::string kSample = "3\r\n5\r\n8\r\n20\r\n4000\r\n-2\r\n";
// The third line is no integer, so loading stops there; the German problem text names it as "Zeile
// 3: keine ganze Zahl".
const std::string kBad = "3\r\n5\r\nseven\r\n";

// Renders a problem as text in the given language, English unless told otherwise, as a std::string
// so the tests can search it with find.
std::string told(const FileProblem& p, Language language = Language::English) {
    return fileProblemText(p, language);
}

} // namespace

class TstStoredItems : public QObject {
    Q_OBJECT
private slots:
    // A missing item is neither found nor a problem and gives kStartResults; a present one is
    // parsed; a write returns a falsy FileProblem and leaves exactly formatResults' text.
    void readAndWritten() {
        Items items;
        ItemResultsStore store(items, kKey);
        auto loaded = store.load();
        QVERIFY(!loaded.found && !loaded.problem);
        QVERIFY(loaded.results == kStartResults);

        items.kept[kKey] = kSample;
        loaded = store.load();
        QVERIFY(loaded.found && !loaded.problem);
        QCOMPARE(loaded.results.credit, 4000);
        QCOMPARE(loaded.results.points, -2);

        QVERIFY(!store.write(kStartResults));
        QCOMPARE(items.kept[kKey], formatResults(kStartResults));
    }

    // An item that cannot be understood goes to the first free backup name; the next write
    // takes its place. An earlier backup is never written over.
    void keptAside() {
        Items items;
        items.kept[kKey] = kBad;
        // An earlier backup already holds ".bak", so the unusable item must go to ".bak1" and
        // leave this one as it was.
        items.kept[kKey + ".bak"] = "the player's own";
        ItemResultsStore store(items, kKey);
        const auto loaded = store.load();
        QVERIFY(!loaded.found);
        QCOMPARE(int(loaded.problem.kind), int(FileProblem::Kind::Unusable));
        QCOMPARE(loaded.problem.backup, kKey + ".bak1");
        QCOMPARE(items.kept[kKey + ".bak1"], kBad);
        QCOMPARE(items.kept[kKey + ".bak"], std::string("the player's own"));
        QVERIFY2(told(loaded.problem, Language::German).find("Zeile 3: keine ganze Zahl") !=
                     std::string::npos,
                 told(loaded.problem, Language::German).c_str());

        // Once the bad item is kept aside, a write may take its key again.
        QVERIFY(!store.write(kStartResults));
        QCOMPARE(items.kept[kKey], formatResults(kStartResults));
    }

    // What could not be used and not be kept aside either stays as it is: every write is
    // refused and says so.
    void neverWrittenOver_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("why");
        QTest::newRow("backup refused") << "backup" << int(FileProblem::Kind::Unusable)
                                        << "the browser's storage is full, so it was left";
        QTest::newRow("backup names all taken")
            << "names" << int(FileProblem::Kind::Unusable) << "the names .bak to .bak99";
        QTest::newRow("not readable") << "read" << int(FileProblem::Kind::Unreadable)
                                      << "the browser allows this page no storage";
    }
    void neverWrittenOver() {
        QFETCH(QString, obstacle);
        QFETCH(int, kind);
        QFETCH(QString, why);
        Items items;
        items.kept[kKey] = kBad;
        // The backup name is refused, so the bad item cannot be moved out of the way.
        if (obstacle == "backup") items.refused = {kKey + ".bak"};
        if (obstacle == "names") {
            // With n = 0 the name is plain ".bak", then ".bak1" up to ".bak" followed by
            // kMaxBackups - 1, so every backup name is taken.
            for (int n = 0; n < kMaxBackups; ++n)
                items.kept[kKey + ".bak" + (n ? std::to_string(n) : "")] = "older";
        }
        // The store fails every read, so loading reports Unreadable rather than Unusable.
        if (obstacle == "read") items.readError = "SecurityError";

        ItemResultsStore store(items, kKey);
        const auto loaded = store.load();
        QCOMPARE(int(loaded.problem.kind), kind);
        QVERIFY(loaded.problem.backup.empty());
        QVERIFY2(QString::fromStdString(told(loaded.problem)).contains(why),
                 told(loaded.problem).c_str());
        // Whatever the obstacle, the game goes on with the start results.
        QVERIFY(loaded.results == kStartResults);

        const FileProblem refused = store.write(kStartResults);
        QCOMPARE(int(refused.kind), int(FileProblem::Kind::NotSaved));
        QVERIFY2(QString::fromStdString(told(refused)).contains("could not be saved"),
                 told(refused).c_str());
        // The refused write left the unusable item exactly as it was.
        QCOMPARE(items.kept[kKey], kBad);
    }

    void aWriteRefused() {
        Items items;
        // "*" refuses writes under any key; the empty map checked at the end shows that nothing at
        // all was stored.
        items.refused = {"*"};
        ItemResultsStore store(items, kKey);
        // Nothing is kept yet, so loading finds nothing and reports no problem; only the write
        // fails.
        QVERIFY(!store.load().problem);
        const FileProblem p = store.write(kStartResults);
        QCOMPARE(int(p.kind), int(FileProblem::Kind::NotSaved));
        QVERIFY2(told(p, Language::German).find("(der Speicher des Browsers ist voll)") !=
                     std::string::npos,
                 told(p, Language::German).c_str());
        QVERIFY(items.kept.empty());
    }
};

// The store tests need no Qt event loop or application object, so the app-less main is enough
// here.
QTEST_APPLESS_MAIN(TstStoredItems)
#include "tst_stored_items.moc"
