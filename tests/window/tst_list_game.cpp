// The game as a front end that plays lists gets it (the page): every list reads back as JSON
// exactly as it was written, and a whole game comes as the window shows it, the flash's holds
// among the steps and the statistics window at the end of its list.
#include "window/list_game.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <limits>
#include <map>

using namespace quib;

namespace {

// Round metrics: every character 6 pixels wide at 8.25 points, in proportion to the size.
class RoundFace : public Typeface {
public:
    FontMetrics metrics(const Font& font) const override {
        const double k = font.points / 8.25;
        return {10 * k, 13 * k, 6 * k};
    }
    double advance(const Font& font, std::string_view text) const override {
        return double(text.size()) * 6 * font.points / 8.25;
    }
};

// A key-value store in memory.
class Items : public StoredItems {
public:
    std::map<std::string, std::string> kept;
    Got get(const std::string& key) override {
        Got g;
        if (auto found = kept.find(key); found != kept.end()) g.value = found->second;
        return g;
    }
    std::string set(const std::string& key, const std::string& text) override {
        kept[key] = text;
        return {};
    }
};

QJsonDocument parsed(const std::string& json) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON (%s): %s", qPrintable(error.errorString()), json.c_str());
    return doc;
}

QJsonArray entries(const Json& list) {
    const QJsonDocument doc = parsed(list.text);
    [&] { QVERIFY(doc.isArray()); }();
    return doc.array();
}

QStringList ops(const QJsonArray& list) {
    QStringList out;
    for (const QJsonValue& e : list) out << e[QStringLiteral("op")].toString();
    return out;
}

} // namespace

class TstListGame : public QObject {
    Q_OBJECT
private slots:
    void textsAndNumbersReadBack_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("plain") << "Sie müssen ziehen" << 0.0;
        QTest::newRow("quotes and backslash") << R"(a "b" \c)" << -3.0;
        QTest::newRow("control characters") << "eins\nzwei\tdrei\x01\x1f" << 8.25;
        QTest::newRow("beyond Latin-1") << QString::fromUtf8("1 € ✓ …") << 0.1;
        QTest::newRow("empty") << "" << 1.0 / 3;
        QTest::newRow("large") << "x" << 1e20;
        QTest::newRow("small") << "y" << -2.5e-8;
        QTest::newRow("leading zeros") << "z" << -0.05;
        QTest::newRow("six decimals") << "z" << 0.000001;
        QTest::newRow("scaled to the window") << "z" << 123 * 497.0 / 495;
        QTest::newRow("half past a billion") << "z" << 999999999.5;
    }
    void textsAndNumbersReadBack() {
        QFETCH(QString, text);
        QFETCH(double, number);
        const QJsonObject o = parsed(JsonObject()
                                         .text("text", text.toStdString())
                                         .number("number", number)
                                         .flag("flag", true)
                                         .raw("at", jsonNumbers({number, 2}))
                                         .done())
                                  .object();
        QCOMPARE(o["text"].toString(), text);
        QCOMPARE(o["number"].toDouble(), number); // the very same double
        QCOMPARE(o["flag"].toBool(), true);
        QCOMPARE(o["at"].toArray().at(0).toDouble(), number);
        // No number JSON cannot hold leaves a list the front end cannot read.
        QVERIFY(parsed(jsonNumbers({std::numeric_limits<double>::quiet_NaN(), 1})).isArray());
    }

    // From the start to the next game: each list reads, each paint goes to a drawing area the
    // front end has, the flash holds, and the statistics window ends its list.
    void aWholeGame() {
        Items items;
        RoundFace face;
        ListGame game(&items, face);
        game.seed(7);
        QJsonArray list = entries(game.start(""));
        QVERIFY(ops(list).contains("text"));
        QVERIFY(ops(entries(game.paintBoard())).contains("paint")); // the page's first paint

        const QSet<QString> surfaces{"area", "board", "chart"};
        bool held = false, ended = false;
        for (int turn = 0; turn < 2000 && !ended; ++turn) {
            QJsonArray all = entries(game.command("rollButton"));
            for (int step : {1, 0, 2, 4, 3, 5, 6, 7, 8})
                for (const QJsonValue& e : entries(game.pressStep(step))) all.append(e);
            for (int i = 0; i < all.size(); ++i) {
                const QJsonObject e = all[i].toObject();
                if (e["op"] == "paint" || e["op"] == "clear")
                    QVERIFY2(surfaces.contains(e["surface"].toString()),
                             qPrintable(e["surface"].toString()));
                if (e["op"] == "paint")
                    QCOMPARE(e["step"]["at"].toArray().size(), 4);
                held = held || e["op"] == "hold";
                ended = ended || e["op"] == "statistics";
            }
        }
        QVERIFY(ended);
        QVERIFY(held);

        list = entries(game.statisticsClosed());
        QVERIFY(ops(list).contains("clear"));     // the next game's board
        QVERIFY(items.kept.count("Quib_.dat"));   // the results kept
        QVERIFY(items.kept.count("Quib_games.txt"));
    }

    // A file the person chose, with a name that needs escaping, is refused in words that name it.
    void aRefusedFileReadsBack() {
        RoundFace face;
        ListGame game(nullptr, face);
        entries(game.start(","));
        const QJsonObject answer =
            parsed(game.loadResults("not results\n", "my \"best\"\\results.dat").text).object();
        QVERIFY(answer["refused"].toString().contains(R"(my "best"\results.dat)"));
        QVERIFY(!answer["title"].toString().isEmpty());
        QVERIFY(answer["entries"].isArray());
    }
};

QTEST_GUILESS_MAIN(TstListGame)
#include "tst_list_game.moc"
