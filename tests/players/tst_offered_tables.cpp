// The browser's kept tables: a table offered as the page offers it (the file's
// header and the weights as they inflate) is the table the desktop keeps, the
// hint then finds a move, and anything else offered changes nothing.
#include "engine/sitting.h"
#include "players/chance_map.h"
#include "players/expect.h"
#include "players/hint.h"
#include "players/kept_tables.h"
#include "players/offered_tables.h"
#include "players/table_file.h"

#include <QFile>
#include <QtTest>

#include <zlib.h>

using namespace quib;

namespace {

std::vector<std::uint8_t> fileOf(std::string_view name) {
    QFile f(QStringLiteral(QUIB_TABLES_DIR "/") + QString::fromUtf8(name.data(), name.size()) +
            QStringLiteral(".qkt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray all = f.readAll();
    return {all.begin(), all.end()};
}

// What the browser's zlib gives for the stream after the header.
std::vector<std::uint8_t> inflated(const std::vector<std::uint8_t>& file) {
    std::vector<std::uint8_t> planes(tablePlanesSize(file));
    uLongf size = planes.size();
    if (uncompress(planes.data(), &size, file.data() + kTableHeaderSize,
                   uLong(file.size() - kTableHeaderSize)) != Z_OK)
        return {};
    planes.resize(size);
    return planes;
}

} // namespace

class TstOfferedTables : public QObject {
    Q_OBJECT
private slots:
    void offeredTableIsTheKeptOne() {
        QVERIFY(!keptTable(Setup::T, true)); // nothing until the page offers it
        const std::vector<std::uint8_t> file = fileOf(keptTableName(Setup::T, true));
        QVERIFY(!file.empty());
        const std::vector<std::uint8_t> planes = inflated(file);

        // A wrong size, a broken header: refused, and still nothing.
        const auto shorter = std::span(planes).first(planes.size() - 2);
        QVERIFY(!offerKeptTable(Setup::T, true, file, shorter));
        std::vector<std::uint8_t> broken = file;
        broken[1] = 'X';
        QVERIFY(!offerKeptTable(Setup::T, true, broken, planes));
        QVERIFY(!offerKeptTable("t_borderles", file, planes)); // no variant's name
        QVERIFY(!keptTable(Setup::T, true));
        QCOMPARE(missingTable(Setup::T, true), std::optional<std::string_view>("t_borderless"));

        QVERIFY(offerKeptTable("t_borderless", file, planes));
        QCOMPARE(missingTable(Setup::T, true), std::nullopt);
        const ValueTable* table = keptTable(Setup::T, true);
        QVERIFY(table);
        const std::optional<TableFile> desktop = unpackTable(file);
        QVERIFY(desktop);
        QCOMPARE(table->weights(), desktop->weights);
        QCOMPARE(keptTableHeader(Setup::T, true)->fingerprint, desktop->fingerprint);
        QVERIFY(!keptTable(Setup::Y, false)); // only the variant offered
    }

    // With its table offered the hint shows a move and a chance from the variant's chance map,
    // which the module carries itself.
    void hintWithAnOfferedTable() {
        for (bool borderless : {false, true}) {
            const std::vector<std::uint8_t> file = fileOf(keptTableName(Setup::Y, borderless));
            Sitting sitting;
            sitting.start(kStartResults);
            if (borderless) sitting.toggleBorderless();
            QueuedRandom random;
            for (double r : {0.0, 0.5, 0.1, 0.5, 0.9}) random.push(r);
            NoSteps steps;
            sitting.roll(random, steps);
            QVERIFY(!hintFor(sitting));
            QVERIFY(offerKeptTable(Setup::Y, borderless, file, inflated(file)));
            const std::optional<Hint> hint = hintFor(sitting);
            QVERIFY(hint);
            QVERIFY(hint->chanceToWin > 0.05 && hint->chanceToWin < 0.95);
            QVERIFY(keptChances(Setup::Y, borderless));
            QFile chances(QStringLiteral(QUIB_TABLES_DIR "/") +
                          QString::fromUtf8(keptTableName(Setup::Y, borderless).data()) +
                          QStringLiteral(".chances"));
            QVERIFY(chances.open(QIODevice::ReadOnly));
            QCOMPARE(QByteArray::fromStdString(std::string(keptChancesText(Setup::Y, borderless))),
                     chances.readAll());
        }
    }
};

QTEST_APPLESS_MAIN(TstOfferedTables)
#include "tst_offered_tables.moc"
