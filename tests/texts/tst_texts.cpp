// The interface texts: the captions of the language switch, the money rules,
// the rules and the dice information, and the dice facts those texts state.
#include "texts/names.h"
#include "texts/texts.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

using quib::Language;
using namespace quib::texts;
namespace names = quib::names;

namespace {

// Builds the QString from the view's pointer and length, because a string_view need not end in a
// null character.
QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The access key of a caption: the letter after its '&', lower-cased, or
// nothing when the caption has none.
std::optional<char> accessKey(std::string_view caption) {
    // Only the first '&' counts. A caption ending in '&' has no key; for example, "g&erman" gives
    // 'e'.
    const auto amp = caption.find('&');
    if (amp == std::string_view::npos || amp + 1 >= caption.size()) return std::nullopt;
    // The character goes through unsigned char before tolower, so bytes of non-ASCII UTF-8 text do
    // not become negative arguments.
    return char(std::tolower(static_cast<unsigned char>(caption[amp + 1])));
}

// Each line is followed by '\n', so a trailing empty line makes the text end in two newlines;
// rulesText is compared against this form.
std::string joined(std::span<const std::string_view> lines) {
    std::string all;
    for (std::string_view line : lines) (all += line) += '\n';
    return all;
}

// 1-based numbers of the empty lines.
std::vector<int> emptyLines(std::span<const std::string_view> lines) {
    // Index i becomes line number i + 1, matching the 1-based numbers in the data tables.
    std::vector<int> numbers;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].empty()) numbers.push_back(int(i) + 1);
    return numbers;
}

// Reduces by the greatest common divisor: 66/216 has gcd 6 and becomes "11/36", and 6/216 becomes
// "1/36".
std::string fraction(int num, int den) {
    const int g = std::gcd(num, den);
    return std::to_string(num / g) + "/" + std::to_string(den / g);
}

// The three dice of the game, written out here on their own so that the texts
// are checked against the dice and not against themselves.
constexpr std::array<std::array<int, 6>, 3> Dice{{
    {1, 2, 5, 6, 7, 9},
    {1, 3, 4, 5, 8, 9},
    {2, 3, 4, 6, 7, 8},
}};

// Counts over the 36 face pairs of two dice: wins of the first die, wins of the second, and equal
// faces.
struct Duel {
    int first = 0, second = 0, ties = 0;
};

// Compares every face of die a with every face of die b; the three counts always add up to 36.
Duel duel(int a, int b) {
    Duel d;
    for (int x : Dice[a])
        for (int y : Dice[b]) {
            if (x > y)
                ++d.first;
            else if (x < y)
                ++d.second;
            else
                ++d.ties;
        }
    return d;
}

// Whether the six faces can be put on three opposite pairs whose sums all lie
// in 9..11.
bool oppositeSumsFit(std::array<int, 6> faces) {
    // Sorting first lets next_permutation run through every order of the faces, and each order
    // pairs slots 0-1, 2-3 and 4-5 as opposite faces.
    std::sort(faces.begin(), faces.end());
    // For the first die, 1+9=10, 2+7=9 and 5+6=11 fit; the second gives 1+9, 3+8, 4+5; the third
    // gives 2+8, 3+7, 4+6.
    do {
        bool fit = true;
        for (int k = 0; k < 6; k += 2) {
            const int sum = faces[k] + faces[k + 1];
            fit = fit && sum >= 9 && sum <= 11;
        }
        if (fit) return true;
    } while (std::next_permutation(faces.begin(), faces.end()));
    return false;
}

} // namespace

class TstTexts : public QObject {
    Q_OBJECT

private slots:
    void switchCaptions_data();
    void switchCaptions();
    void switchLeavesOtherTextsAlone();
    void accessKeys();
    void startCaptions_data();
    void startCaptions();
    void moneyRules_data();
    void moneyRules();
    void rulesText_data();
    void rulesText();
    void diceText_data();
    void diceText();
    void diceTable();
    void textsStateTheDiceFacts();
    void namesThePageUsesAreTexts();
};

// Each row gives window, control, German and English text, and the row is named "window.control".
void TstTexts::switchCaptions_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("en");
    const char* rows[][4] = {
        {names::mainWindow, names::gameMenu, "&Spiel", "&game"},
        {names::mainWindow, names::newGameAction, "&neu", "&new"},
        {names::mainWindow, names::exitAction, "&Beenden", "&exit"},
        {names::mainWindow, names::reviewAction, "&Rückblick", "&review"},
        {names::mainWindow, names::optionsMenu, "&Optionen", "&options"},
        {names::mainWindow, names::borderlessAction, "&Randlos", "&borderless"},
        {names::mainWindow, names::statisticsAction, "&Statistik", "&statistics"},
        {names::mainWindow, names::rulesAction, "&Regeln", "&rules"},
        {names::mainWindow, names::diceAction, "&Lurev'sche Würfel", "&Lurev'ian Dice"},
        {names::mainWindow, names::languageAction, "&englisch", "g&erman"},
        {names::mainWindow, names::moneyAction, "&Geld", "&Money"},
        {names::statisticsWindow, "window", "Statistik", "statistics"},
        {names::statisticsWindow, names::statisticsCaptions[0], "gewonnene Partien", "won games"},
        {names::statisticsWindow, names::statisticsCaptions[1], "verlorene Partien", "lost games"},
        {names::statisticsWindow, names::statisticsCaptions[2], "Gesamt-Anzahl", "total games"},
        {names::statisticsWindow, names::statisticsCaptions[3], "Prozent", "percent"},
        {names::statisticsWindow, names::statisticsCaptions[4], "Punkte", "points"},
        {names::statisticsWindow, names::clearButton, "&löschen", "&Clear"},
        {names::rulesWindow, "window", "Regeln", "rules"},
        {names::diceWindow, "window", "Lurev'sche Würfel", "Lurev'ian Dice"},
        {names::reviewWindow, "window", "Rückblick", "review"},
        {names::moneyWindow, names::moneyRulesAction, "&Spiel-Regeln", "&game-rules"},
        {names::moneyWindow, names::betLabel, "Einsatz", "bet"},
        {names::moneyWindow, names::creditLabel, "Kredit", "credit"},
        {names::moneyWindow, names::betButton, "Klicken", "click"},
        {names::moneyWindow, names::clearButton, "Löschen", "clear"},
        {names::mainWindow, names::rollButton, "Würfeln", "Throw Dice"},
        {names::mainWindow, names::hintAction, "&Tipp", "&hint"},
    };
    for (const auto& r : rows)
        QTest::addRow("%s.%s", r[0], r[1]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                           << QString::fromUtf8(r[2]) << QString::fromUtf8(r[3]);
}

// caption returns an optional Text; both its fields and its call by language must give the table's
// texts.
void TstTexts::switchCaptions() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, de);
    QFETCH(QString, en);
    const std::string w = window.toStdString(), c = control.toStdString();
    const auto text = caption(w, c);
    QVERIFY(text.has_value());
    QCOMPARE(q(text->de), de);
    QCOMPARE(q(text->en), en);
    QCOMPARE(q((*text)(Language::German)), de);
    QCOMPARE(q((*text)(Language::English)), en);
}

// Fixes the switch at 31 captions and lets no window and control pair appear twice.
void TstTexts::switchLeavesOtherTextsAlone() {
    // The rows above are all of the switch: nothing more, nothing twice.
    QCOMPARE(captions.size(), std::size_t(31));
    std::set<std::pair<std::string_view, std::string_view>> keys;
    for (const Caption& c : captions) {
        // set::insert returns false in second for a pair already present, so a repeated caption
        // fails and names its control.
        QVERIFY2(keys.insert({c.window, c.control}).second, q(c.control).toUtf8());
        QVERIFY(!c.text.de.empty() && !c.text.en.empty());
    }
    // Texts chosen when they are shown are not the switch's.
    QVERIFY(!caption(names::mainWindow, names::setupAction));
    QVERIFY(!caption(names::mainWindow, names::messageLabel));
    QVERIFY(!caption(names::mainWindow, "window"));
    QVERIFY(!caption(names::moneyRulesWindow, "window"));
    QVERIFY(!startCaption(names::mainWindow, "no_such_control"));
    // The night colours print these two, in either language.
    QCOMPARE(q(nightDice), QStringLiteral("Lurev'sche Würfel"));
    QCOMPARE(q(nightQuib), QStringLiteral("Quib"));
}

void TstTexts::accessKeys() {
    // Every menu entry and the statistics window's clear button mark an access
    // key, in both languages alike; no other caption of the switch has one.
    for (const Caption& c : captions) {
        // An entry is marked when its control name ends in "Menu" or "Action"; the statistics
        // window's clear button is the only other caption marked.
        const bool marked =
            c.control.ends_with("Menu") || c.control.ends_with("Action") ||
            (c.window == names::statisticsWindow && c.control == names::clearButton);
        for (std::string_view text : {c.text.de, c.text.en}) {
            const auto key = accessKey(text);
            QVERIFY2(key.has_value() == marked, q(text).toUtf8());
            if (!marked) continue;
            // Exactly one '&', so the marked key is the only one, and that key must be a letter.
            QVERIFY2(std::count(text.begin(), text.end(), '&') == 1, q(text).toUtf8());
            QVERIFY2(std::isalpha(static_cast<unsigned char>(*key)), q(text).toUtf8());
        }
    }

    // Captions that share one level of a menu, or one window's buttons.
    struct Level {
        const char* name;
        std::vector<std::optional<Text>> entries;
    };
    // A shorthand for caption lookups in the table of levels.
    const auto sw = [](const char* window, const char* control) {
        return caption(window, control);
    };
    // The OK button reads the same in both languages, so one string serves as both texts.
    const Text ok{okButton, okButton};
    // The setup entry alternates between toTSetup and toYSetup, so the options menu is checked
    // once with each. The statistics window is checked with its switched clear button and with its
    // start caption.
    const std::vector<Level> levels = {
        {"menu bar",
         {sw(names::mainWindow, names::gameMenu), sw(names::mainWindow, names::optionsMenu),
          sw(names::mainWindow, names::rulesAction), sw(names::mainWindow, names::diceAction),
          sw(names::mainWindow, names::moneyAction), sw(names::mainWindow, names::languageAction),
          sw(names::mainWindow, names::hintAction)}},
        {"game menu",
         {sw(names::mainWindow, names::newGameAction), sw(names::mainWindow, names::exitAction),
          sw(names::mainWindow, names::reviewAction)}},
        {"options menu, Y setup",
         {sw(names::mainWindow, names::borderlessAction), toTSetup,
          sw(names::mainWindow, names::statisticsAction)}},
        {"options menu, T setup",
         {sw(names::mainWindow, names::borderlessAction), toYSetup,
          sw(names::mainWindow, names::statisticsAction)}},
        {"statistics window", {ok, sw(names::statisticsWindow, names::clearButton)}},
        {"statistics window at start", {ok, Text{statisticsStartClear, statisticsStartClear}}},
        {"money window", {ok, sw(names::moneyWindow, names::moneyRulesAction)}},
    };
    // Clashes are gathered rather than failed at once, so one run reports every clashing key.
    QStringList clashes;
    for (const Level& level : levels) {
        for (Language language : {Language::German, Language::English}) {
            // Keys are counted per level and per language, since the same letter may be used on
            // different levels.
            std::map<char, int> seen;
            for (const auto& entry : level.entries) {
                QVERIFY(entry.has_value());
                const auto key = accessKey((*entry)(language));
                QVERIFY(key.has_value());
                // Reporting at exactly 2 lists a key once, even if three entries share it.
                if (++seen[*key] == 2)
                    clashes << QStringLiteral("%1 %2: %3")
                                   .arg(language == Language::German ? "de" : "en", level.name,
                                        QChar(*key));
            }
        }
    }
    // No key is taken twice, in either language: in English the language entry
    // "g&erman" leaves G to "&game".
    QCOMPARE(clashes, QStringList{});
}

// Start captions are the texts shown before the first language switch. Some differ from the
// switch's German text, some are never switched, and the rest equal it.
void TstTexts::startCaptions_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    const char* rows[][3] = {
        // the statistics window's own start captions, until the first switch
        {names::statisticsWindow, names::statisticsCaptions[0], "gewonnene Spiele:"},
        {names::statisticsWindow, names::statisticsCaptions[1], "verlorene Spiele:"},
        {names::statisticsWindow, names::statisticsCaptions[2], "gesamte Spiele:"},
        {names::statisticsWindow, names::statisticsCaptions[3], "Prozent:"},
        {names::statisticsWindow, names::statisticsCaptions[4], "Punkte:"},
        {names::statisticsWindow, names::clearButton, "&Löschen"},
        // captions the switch leaves alone
        {names::mainWindow, "window", "Quib"},
        {names::mainWindow, names::messageLabel, "Würfeln Sie endlich!"},
        {names::mainWindow, names::setupAction, "&T-Aufstellung"},
        {names::moneyWindow, "window", "Quib - Win"},
        {names::moneyRulesWindow, "window", "Regeln"},
        {names::statisticsWindow, names::okButton, "&OK"},
        {names::moneyWindow, names::okButton, "&OK"},
        {names::moneyRulesWindow, names::okButton, "&OK"},
        // the rest start with the switch's German text
        {names::statisticsWindow, "window", "Statistik"},
        {names::mainWindow, names::rollButton, "Würfeln"},
        {names::mainWindow, names::languageAction, "&englisch"},
        {names::moneyWindow, names::clearButton, "Löschen"},
        {names::diceWindow, "window", "Lurev'sche Würfel"},
    };
    for (const auto& r : rows)
        QTest::addRow("%s.%s", r[0], r[1])
            << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]) << QString::fromUtf8(r[2]);
}

void TstTexts::startCaptions() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, text);
    const auto start = startCaption(window.toStdString(), control.toStdString());
    QVERIFY(start.has_value());
    QCOMPARE(q(*start), text);
}

void TstTexts::moneyRules_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("de");
    QTest::addColumn<QString>("en");
    const char* rows[9][2] = {
        {"", ""},
        {"Nur wenn Sie einen Einsatz geben, Spielen Sie mit!",
         "Only, if you give a bet, you can play this game!"},
        {"", ""},
        {"Mit der Taste 'Klicken'", "With the left bottom 'click'"},
        {"erhöhen Sie den Einsatz um 10 mit der linken Maus-Taste und ",
         "you raise with the left mouse-bottom the bet with 10"},
        {"Sie vermindern den Einsatz um 10 mit der rechten Maus-Taste",
         "you minus with the left mouse-bottom the bet with 10"},
        {"Mit der Taste 'Löschen' löschen Sie den Einsatz",
         "With the right bottom 'clear' you clear the bet"},
        {"", ""},
        {"Ist Ihr Kredit erschöpft, dann...", "If your credit is empty, then..."},
    };
    for (int i = 0; i < 9; ++i)
        QTest::addRow("line %d", i + 1)
            << i << QString::fromUtf8(rows[i][0]) << QString::fromUtf8(rows[i][1]);
}

void TstTexts::moneyRules() {
    QFETCH(int, line);
    QFETCH(QString, de);
    QFETCH(QString, en);
    // The table must have exactly nine lines, so an extra or missing line fails even when the
    // checked lines match.
    QCOMPARE(quib::texts::moneyRules.size(), std::size_t(9));
    QCOMPARE(q(quib::texts::moneyRules[line].de), de);
    QCOMPARE(q(quib::texts::moneyRules[line].en), en);
}

// The headings are packed into one string: "n=text" means line n must equal the text, and "n^text"
// means it must start with it. The separator is the number of the line of equals signs.
void TstTexts::rulesText_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QList<int>>("empty"); // numbers of the empty lines, 1-based
    QTest::addColumn<QString>("headings"); // "number=text" or "number^prefix", by ';'
    QTest::addColumn<int>("separator");

    // The last empty line, 55 here and 41 in English, is also the line count, so each text ends in
    // a blank line.
    QTest::newRow("German") << true << QList<int>{2,  6,  8,  10, 12, 14, 17, 19, 21, 23, 29,
                                                  31, 34, 37, 39, 42, 46, 48, 51, 53, 55}
                            << QStringLiteral("1=Spielregeln für das Spiel Quib;25=Bemerkung:;"
                                              "35=Tip:;40=Achtung:;43=Kommentar:;49=PS:")
                            << 24;
    QTest::newRow("English") << false
                             << QList<int>{2, 4, 6, 10, 12, 14, 16, 18, 20, 33, 35, 37, 39, 41}
                             << QStringLiteral("1=Rules of the game QUIB;11^Attention:;"
                                               "22=Notes:;26=Hints:;29=Attention:;"
                                               "31=Comments:;36^p.s.:")
                             << 21;
}

void TstTexts::rulesText() {
    QFETCH(bool, german);
    const Language language = german ? Language::German : Language::English;
    QFETCH(QList<int>, empty);
    QFETCH(QString, headings);
    QFETCH(int, separator);
    const auto lines = rulesLines(language);

    // The empty lines stand where they belong, and the text ends with one.
    const auto blanks = emptyLines(lines);
    QCOMPARE(QList<int>(blanks.begin(), blanks.end()), empty);
    // The final line is empty and the one before it is not, so the text ends in exactly one blank
    // line.
    QCOMPARE(int(lines.size()), empty.back());
    QVERIFY(!lines[lines.size() - 2].empty());

    for (const QString& h : headings.split(';')) {
        const bool exact = h.contains('=');
        const auto parts = h.split(exact ? '=' : '^');
        const QString line = q(lines[parts[0].toInt() - 1]);
        QVERIFY2(exact ? line == parts[1] : line.startsWith(parts[1]), qPrintable(h));
    }
    // The separator is exactly 69 equals signs.
    QCOMPARE(q(lines[separator - 1]), QString(69, '='));

    // Each paragraph is one line; the text box wraps it.
    for (std::string_view line : lines)
        QVERIFY(line.find_first_of("\r\n") == std::string_view::npos);
    // rulesText must be exactly the lines joined with '\n'.
    QCOMPARE(q(quib::texts::rulesText(language)), q(joined(lines)));
}

void TstTexts::diceText_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QList<int>>("empty");
    QTest::addColumn<int>("titleLine");
    QTest::addColumn<QString>("title");
    QTest::newRow("German") << true << QList<int>{1, 3, 8, 13, 17, 21} << 2
                            << QStringLiteral("Die Lurev'schen Würfel:");
    QTest::newRow("English") << false << QList<int>{1, 2, 4, 9, 15, 18} << 3
                             << QStringLiteral("Lurev Dice");
}

void TstTexts::diceText() {
    QFETCH(bool, german);
    const Language language = german ? Language::German : Language::English;
    QFETCH(QList<int>, empty);
    QFETCH(int, titleLine);
    QFETCH(QString, title);
    const auto lines = quib::texts::diceText(language);
    QCOMPARE(q(lines[titleLine - 1]), title);
    // The empty lines the window prints before and between the paragraphs;
    // closing lines after the last one may add more.
    const auto blanks = emptyLines(lines);
    // Only the leading empty lines are fixed; the lines after the last paragraph may add more, so
    // just a prefix of blanks is compared.
    QVERIFY(blanks.size() >= std::size_t(empty.size()));
    QCOMPARE(QList<int>(blanks.begin(), blanks.begin() + empty.size()), empty);
    // The window prints without wrapping: about 70 characters fill its width.
    for (std::string_view line : lines) QVERIFY2(q(line).size() <= 70, q(line).toUtf8());
}

void TstTexts::diceTable() {
    // Counts, for each number 1 to 9, how many of the dice carry it; index 0 stays unused.
    std::array<int, 10> dicePerNumber{};
    for (const auto& die : Dice) {
        // Each die sums to 30 and has six distinct faces from 1 to 9 that can be set as opposite
        // pairs.
        QCOMPARE(std::accumulate(die.begin(), die.end(), 0), 30);
        QCOMPARE(std::set<int>(die.begin(), die.end()).size(), std::size_t(6));
        QVERIFY(oppositeSumsFit(die));
        for (int n : die) {
            QVERIFY(n >= 1 && n <= 9);
            ++dicePerNumber[n];
        }
    }
    // Three dice with six faces give 18 faces, and each of the nine numbers sits on exactly two
    // dice.
    for (int n = 1; n <= 9; ++n) QCOMPARE(dicePerNumber[n], 2);

    // The cycle: die 1 beats die 2, die 2 die 3, die 3 die 1.
    using Pairing = std::pair<int, int>;
    // Each pairing in the cycle ends 17 wins to 16 losses with 3 ties, out of 36.
    for (auto [a, b] : std::array{Pairing{0, 1}, Pairing{1, 2}, Pairing{2, 0}}) {
        const Duel d = duel(a, b);
        QCOMPARE(d.first, 17);
        QCOMPARE(d.second, 16);
        QCOMPARE(d.ties, 3);
    }

    // All 216 rolls: each number comes with 66 of them (11/36), as a pair with
    // 6 (1/36), three times never.
    std::array<int, 10> comes{}, pair{};
    // Runs through all 6*6*6 = 216 rolls of the three dice.
    for (int x : Dice[0])
        for (int y : Dice[1])
            for (int z : Dice[2]) {
                for (int n = 1; n <= 9; ++n) {
                    // times counts the dice showing n. It can never be 3, because no number is on
                    // all three dice.
                    const int times = (x == n) + (y == n) + (z == n);
                    QVERIFY(times < 3);
                    comes[n] += times > 0;
                    // A number on two dice shows twice in 1*1*6 = 6 rolls; it shows at least once
                    // in 36 + 36 - 6 = 66 rolls.
                    pair[n] += times == 2;
                }
            }
    for (int n = 1; n <= 9; ++n) {
        QCOMPARE(fraction(comes[n], 216), std::string("11/36"));
        QCOMPARE(fraction(pair[n], 216), std::string("1/36"));
    }
}

// The facts the texts must contain are worked out from Dice, not copied from the texts.
void TstTexts::textsStateTheDiceFacts() {
    // The numbers the help texts give, worked out from the dice.
    const Duel d = duel(0, 1);
    // With the first pairing's 17 and 16, this gives "17:16" in German and "17 to 16" in English.
    const std::string germanOdds = std::to_string(d.first) + ":" + std::to_string(d.second);
    const std::string englishOdds = std::to_string(d.first) + " to " + std::to_string(d.second);
    int comes = 0, pair = 0;
    for (int x : Dice[0])
        for (int y : Dice[1])
            for (int z : Dice[2]) {
                // The number 5, which sits on the first two dice, stands in for every number;
                // diceTable shows that all nine give the same chance.
                const int times = (x == 5) + (y == 5) + (z == 5);
                comes += times > 0;
                pair += times == 2;
            }
    const std::string chance = fraction(comes, 216);
    const std::string twice = fraction(pair, 216);
    // The first die's faces sum to 30, and integer division gives the mean 5.
    const std::string sum = std::to_string(std::accumulate(Dice[0].begin(), Dice[0].end(), 0));
    const std::string mean = std::to_string(std::accumulate(Dice[0].begin(), Dice[0].end(), 0) / 6);

    // 1/3 is 72 of the 216 rolls: the chance of a number falls short of it by
    // exactly the chance of its pair.
    QCOMPARE(fraction(72 - comes, 216), twice);

    for (Language language : {Language::German, Language::English}) {
        const std::string text = joined(quib::texts::diceText(language));
        // Each fact must appear in the joined dice text of both languages: the odds in the
        // matching language, then 11/36, 1/36, 30 and 5.
        for (const std::string& fact :
             {language == Language::German ? germanOdds : englishOdds, chance, twice, sum, mean})
            QVERIFY2(text.find(fact) != std::string::npos, fact.c_str());
    }
    for (Language language : {Language::German, Language::English}) {
        const std::string rules = quib::texts::rulesText(language);
        // The rules must state both chances in parentheses, as "(11/36)" and "(1/36)".
        QVERIFY(rules.find("(" + chance + ")") != std::string::npos);
        QVERIFY(rules.find("(" + twice + ")") != std::string::npos);
    }
}

// Expands to a main that runs with a QCoreApplication; the slot defined below is already declared,
// so it is part of the run.
QTEST_GUILESS_MAIN(TstTexts)
// Every text the page names in its markup and script is one: a name mistyped there would give
// a control an empty name for a screen reader, or a button no caption. Both languages have it.
void TstTexts::namesThePageUsesAreTexts() {
    // Reads index.html and every .js file in the site's main folder, both found under
    // QUIB_SITE_DIR.
    QStringList sources{QStringLiteral(QUIB_SITE_DIR "/index.html")};
    for (const QFileInfo& f : QDir(QStringLiteral(QUIB_SITE_DIR "/main")).entryInfoList({"*.js"}))
        sources << f.filePath();
    // Group 1 takes the name from a data-text, data-label, data-tooltip or data-description
    // attribute. Group 2 takes it from a game.text("...") call.
    const QRegularExpression named(QStringLiteral(
        R"re(data-(?:text|label|tooltip|description)="(\w+)"|game\.text\("(\w+)"\))re"));
    QSet<QString> seen;
    for (const QString& path : sources) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QString source = QString::fromUtf8(file.readAll());
        for (auto m = named.globalMatch(source); m.hasNext();) {
            const QRegularExpressionMatch found = m.next();
            // Only one of the two groups matches, so the name is whichever one is not empty.
            seen << (found.captured(1).isEmpty() ? found.captured(2) : found.captured(1));
        }
    }
    // More than ten names show that the files were found and read; with no files there would be
    // nothing to check.
    QVERIFY(seen.size() > 10); // the markup was read
    for (const QString& name : seen)
        for (Language language : {Language::German, Language::English}) {
            // named returns an optional text, and each name must give a non-empty text in both
            // languages.
            const auto text = quib::texts::named(name.toStdString(), language);
            QVERIFY2(text && !text->empty(), qPrintable(name));
        }
    // An unknown name gives no text at all, so the check above cannot pass for every name.
    QVERIFY(!quib::texts::named("noSuchText", Language::German));
}

#include "tst_texts.moc"
