// The tables of `expect` and the hint's chance maps that data/tables holds:
// their hashes are those SHA256SUMS records, the program holds them byte for
// byte, and they were made on today's rules, learning and play, which their
// fingerprints tell. A failure here after a change of the rules, of the
// learning or of expect means: run `make tables` and commit data/tables.
#include "chance_fit.h"
#include "players/expect.h"
#include "players/kept_tables.h"
#include "variants.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtTest>

using namespace quib;

namespace {

QByteArray readKept(const QString& name) {
    QFile file(QDir(QStringLiteral(QUIB_TABLES_DIR)).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

QByteArray bytesOf(std::span<const std::uint8_t> span) {
    return QByteArray(reinterpret_cast<const char*>(span.data()), qsizetype(span.size()));
}

} // namespace

class TstKeptTables : public QObject {
    Q_OBJECT
private slots:
    // Every file that data/tables keeps, and no other, with the hash
    // SHA256SUMS gives it.
    void hashesAreRecorded() {
        const QByteArray sums = readKept(QStringLiteral("SHA256SUMS"));
        QVERIFY(!sums.isEmpty());
        QStringList listed;
        for (const QByteArray& line : sums.split('\n')) {
            if (line.isEmpty()) continue;
            const qsizetype gap = line.indexOf("  ");
            QVERIFY2(gap == 64, line.constData());
            const QString name = QString::fromUtf8(line.mid(gap + 2));
            const QByteArray file = readKept(name);
            QVERIFY2(!file.isEmpty(), qPrintable(name));
            QCOMPARE(QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex(),
                     line.left(gap));
            listed << name;
        }
        QStringList expected;
        for (Setup setup : {Setup::Y, Setup::T})
            for (bool borderless : {false, true}) {
                const QString name = QString::fromUtf8(variantName(setup, borderless).data());
                expected << name + QStringLiteral(".chances") << name + QStringLiteral(".qkt");
            }
        listed.sort();
        expected.sort();
        QCOMPARE(listed, expected);
    }

    void programHoldsTheFiles_data() { variants(); }
    void programHoldsTheFiles() {
        QFETCH(bool, ySetup);
        QFETCH(bool, borderless);
        const Setup setup = ySetup ? Setup::Y : Setup::T;
        const QString name = QString::fromUtf8(variantName(setup, borderless).data());
        QCOMPARE(bytesOf(keptTableBytes(setup, borderless)), readKept(name + ".qkt"));
        const std::string_view text = keptChancesText(setup, borderless);
        QCOMPARE(QByteArray(text.data(), qsizetype(text.size())), readKept(name + ".chances"));
        QVERIFY(keptTable(setup, borderless));
        QVERIFY(keptChances(setup, borderless));
    }

    // The table learned from the default number of games on the rules and the
    // learning of today; its chance map fitted to expect's play with it today.
    void madeOnTodaysRules_data() { variants(); }
    void madeOnTodaysRules() {
        QFETCH(bool, ySetup);
        QFETCH(bool, borderless);
        const Setup setup = ySetup ? Setup::Y : Setup::T;
        const PlaybookSetup variant = playbookSetup(setup, borderless);
        const std::optional<TableFile> header = keptTableHeader(setup, borderless);
        QVERIFY(header);
        QCOMPARE(header->games, kDefaultTrainGames);
        QVERIFY2(header->fingerprint == learningFingerprint(variant),
                 "the rules or the learning changed since the table was learned: make tables");

        const std::optional<ChanceFile> chances = readChances(keptChancesText(setup, borderless));
        QVERIFY(chances);
        QCOMPARE(chances->games, kChanceGames);
        QVERIFY2(chances->table == bytesFingerprint(keptTableBytes(setup, borderless)),
                 "the chance map was fitted to another table: make tables");
        QVERIFY2(chances->play == playFingerprint(*keptTable(setup, borderless), variant),
                 "expect's play or the fitting changed since the map was fitted: make tables");
    }
};

QTEST_APPLESS_MAIN(TstKeptTables)
#include "tst_kept_tables.moc"
