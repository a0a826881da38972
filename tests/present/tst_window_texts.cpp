// What both front-ends show of the hint, the keys, the descriptions and file
// problems.
#include "present/keys.h"
#include "present/window_texts.h"
#include "recorder.h"

#include <QtTest>

#include <cerrno>
#include <string>

using namespace quib;

// QTest columns hold their values in QVariant, so Cell and FileProblem must be declared as
// metatypes before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(quib::Cell)
Q_DECLARE_METATYPE(quib::FileProblem)

class TstWindowTexts : public QObject {
    Q_OBJECT
private slots:
    // The chance is rounded to a whole percent, with a half going up (0.125 gives 13 %), and then
    // held at 99 % unless the arrival is the row named as the winning move. That row expects 100 %
    // even from 0.9. The row whose arrival is the Quib's own cell expects the pass text instead of
    // a cell.
    void hintLineCapsTheChance_data() {
        QTest::addColumn<Cell>("arrival");
        QTest::addColumn<double>("chance");
        QTest::addColumn<int>("language"); // 0 German, 1 English
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("described");
        QTest::newRow("rounded") << Cell{4, 6} << 0.574 << 0 << "Gewinnchance 57 %"
                                 << "Tipp: nach Spalte 4, Reihe 6; Gewinnchance 57 %";
        QTest::newRow("half rounds up") << Cell{4, 6} << 0.125 << 1 << "chance to win 13 %"
                                        << "hint: move to column 4, row 6; chance to win 13 %";
        // 0.998 would round to 100, but no move short of the winning one may show 100 %, so 99 %
        // is expected; 1.0 in the next row is held the same way.
        QTest::newRow("near certain stays below 100")
            << Cell{6, 2} << 0.998 << 0 << "Gewinnchance 99 %"
            << "Tipp: nach Spalte 6, Reihe 2; Gewinnchance 99 %";
        QTest::newRow("certain but not yet won")
            << Cell{6, 2} << 1.0 << 1 << "chance to win 99 %"
            << "hint: move to column 6, row 2; chance to win 99 %";
        QTest::newRow("the winning move") << Cell{5, 1} << 0.9 << 1 << "chance to win 100 %"
                                          << "hint: move to column 5, row 1; chance to win 100 %";
        QTest::newRow("the pass") << Cell{5, 7} << 0.0 << 0 << "Gewinnchance 0 %"
                                  << "Tipp: den Zug auslassen; Gewinnchance 0 %";
    }
    void hintLineCapsTheChance() {
        QFETCH(Cell, arrival);
        QFETCH(double, chance);
        QFETCH(int, language);
        QFETCH(QString, shown);
        QFETCH(QString, described);
        // The Quib stands at column 5, row 7 for every row, so only the pass row's arrival, 5 7,
        // equals it.
        const Cell quib{5, 7};
        const HintLine line = hintLine(arrival, arrival, quib, chance,
                                       language == 0 ? Language::German : Language::English);
        QCOMPARE(QString::fromStdString(line.chance), shown);
        QCOMPARE(QString::fromStdString(line.description), described);
    }

    // The one key table: the keypad by place, the letters as typed, Enter for the roll,
    // nothing with a modifier.
    void keysOfTheBoard_data() {
        // The code column is the physical key and the key column is the text it types, so a row
        // can give one physical key two different texts.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("held");    // s c a m
        QTest::addColumn<QString>("command"); // "dc dr", "roll" or "none"
        // Numpad7 gives the same step whether NumLock makes it type 7 or Home, which shows that
        // keypad keys are read by code and not by their text.
        QTest::newRow("keypad 7, NumLock on") << "Numpad7"
                                              << "7"
                                              << ""
                                              << "-1 -1";
        QTest::newRow("keypad 7, NumLock off") << "Numpad7"
                                               << "Home"
                                               << ""
                                               << "-1 -1";
        // Keypad 5 is the middle key and maps to the zero step, 0 0, which is the pass.
        QTest::newRow("keypad 5 passes") << "Numpad5"
                                         << "Clear"
                                         << ""
                                         << "0 0";
        QTest::newRow("keypad 3") << "Numpad3"
                                  << "3"
                                  << ""
                                  << "1 1";
        // Keypad 0 has no place in the three-by-three square around the Quib and maps to nothing.
        QTest::newRow("keypad 0") << "Numpad0"
                                  << "0"
                                  << ""
                                  << "none";
        QTest::newRow("W") << "KeyW"
                           << "w"
                           << ""
                           << "0 -1";
        QTest::newRow("E, capital") << "KeyE"
                                    << "E"
                                    << ""
                                    << "1 -1";
        // The physical KeyZ that types y gives y's step, -1 1, so letters follow the typed text
        // and not the code; W, E and C give 0 -1, 1 -1 and 1 1.
        QTest::newRow("Y as Z") << "KeyZ"
                                << "y"
                                << ""
                                << "-1 1";
        QTest::newRow("C") << "KeyC"
                           << "c"
                           << ""
                           << "1 1";
        // The digit row and the arrows move nothing; only the keypad and the letters step.
        QTest::newRow("8 above the letters") << "Digit8"
                                             << "8"
                                             << ""
                                             << "none";
        QTest::newRow("arrow up") << "ArrowUp"
                                  << "ArrowUp"
                                  << ""
                                  << "none";
        QTest::newRow("Enter") << "Enter"
                               << "Enter"
                               << ""
                               << "roll";
        QTest::newRow("keypad Enter") << "NumpadEnter"
                                      << "Enter"
                                      << ""
                                      << "roll";
        // Any one held modifier turns a key that would step or roll into nothing, even Shift on a
        // letter whose capital alone, as in the E row, still steps.
        QTest::newRow("Alt+S, the game menu") << "KeyS"
                                              << "s"
                                              << "a"
                                              << "none";
        QTest::newRow("Shift+W") << "KeyW"
                                 << "W"
                                 << "s"
                                 << "none";
        QTest::newRow("Ctrl+Enter") << "Enter"
                                    << "Enter"
                                    << "c"
                                    << "none";
        QTest::newRow("Meta+keypad 8") << "Numpad8"
                                       << "8"
                                       << "m"
                                       << "none";
    }
    // The four modifier flags go in the order s, c, a, m, the same order that dialogKeys passes to
    // KeyPress.
    void keysOfTheBoard() {
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QString, held);
        QFETCH(QString, command);
        const std::string c = code.toStdString(), k = key.toStdString();
        const KeyCommand got = keyCommand(
            {c, k, held.contains('s'), held.contains('c'), held.contains('a'), held.contains('m')});
        // Any kind other than Roll or Step is shown as none, so the rows cannot tell other kinds
        // apart.
        QString shown = "none";
        if (got.kind == KeyCommand::Kind::Roll) shown = "roll";
        if (got.kind == KeyCommand::Kind::Step)
            shown = QString("%1 %2").arg(got.step.dc).arg(got.step.dr);
        QCOMPARE(shown, command);
    }

    // The windows with keys of their own: the same table for the desktop and the page. Ctrl,
    // Alt and Meta leave every key to the menus and the system; Shift is allowed only where a
    // keyboard may need it to type the key (+ and -).
    void dialogKeys_data() {
        // The window enum and the expected DialogKey are stored as int, so neither needs its own
        // metatype.
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("held"); // s c a m; b: on the bet button; x: on a close box
        QTest::addColumn<int>("want");
        const int money = int(KeyedWindow::Money), rules = int(KeyedWindow::MoneyRules),
                  review = int(KeyedWindow::Review);
        auto row = [](const char* name, int w, const char* code, const char* key, const char* held,
                      DialogKey want) {
            QTest::newRow(name) << w << code << key << held << int(want);
        };
        // The + key needs Shift on many layouts, so Shift is allowed here, while Ctrl with the
        // same key gives nothing.
        row("money +", money, "Equal", "+", "s", DialogKey::RaiseBet);
        row("money keypad -", money, "NumpadSubtract", "-", "", DialogKey::LowerBet);
        row("money Ctrl +", money, "Equal", "+", "c", DialogKey::None);
        // The context-menu key lowers the bet only while focus is on the bet button, flag b;
        // anywhere else it does nothing.
        row("money menu key on the bet button", money, "ContextMenu", "ContextMenu", "b",
            DialogKey::LowerBet);
        row("money menu key elsewhere", money, "ContextMenu", "ContextMenu", "", DialogKey::None);
        // Enter confirms the money window from either Enter key, but not on a close box (flag x)
        // and not with Shift or Ctrl.
        row("money Enter", money, "Enter", "Enter", "", DialogKey::Confirm);
        row("money keypad Enter", money, "NumpadEnter", "Enter", "", DialogKey::Confirm);
        row("money Enter on the close box", money, "Enter", "Enter", "x", DialogKey::None);
        row("money Shift Enter", money, "Enter", "Enter", "s", DialogKey::None);
        row("money Ctrl Enter", money, "Enter", "Enter", "c", DialogKey::None);
        // Escape confirms the money window but does nothing in the money rules window, where only
        // Enter confirms.
        row("money Esc", money, "Escape", "Escape", "", DialogKey::Confirm);
        row("money Shift Esc", money, "Escape", "Escape", "s", DialogKey::None);
        row("money rules Enter", rules, "Enter", "Enter", "", DialogKey::Confirm);
        row("money rules Esc", rules, "Escape", "Escape", "", DialogKey::None);
        // The review window moves with the arrows and jumps with Home and End; any modifier or
        // Enter gives nothing there.
        row("review Left", review, "ArrowLeft", "ArrowLeft", "", DialogKey::Previous);
        row("review Right", review, "ArrowRight", "ArrowRight", "", DialogKey::Next);
        row("review Home", review, "Home", "Home", "", DialogKey::First);
        row("review End", review, "End", "End", "", DialogKey::Last);
        row("review Shift Left", review, "ArrowLeft", "ArrowLeft", "s", DialogKey::None);
        row("review Ctrl Right", review, "ArrowRight", "ArrowRight", "c", DialogKey::None);
        row("review Alt Left", review, "ArrowLeft", "ArrowLeft", "a", DialogKey::None);
        row("review Enter", review, "Enter", "Enter", "", DialogKey::None);
    }
    void dialogKeys() {
        QFETCH(int, window);
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QString, held);
        QFETCH(int, want);
        const std::string c = code.toStdString(), k = key.toStdString();
        const KeyPress press{
            c, k, held.contains('s'), held.contains('c'), held.contains('a'), held.contains('m')};
        // The two extra flags come from the same held text: b for focus on the bet button and x
        // for focus on a close box.
        QCOMPARE(int(dialogKey(KeyedWindow(window), press, held.contains('b'), held.contains('x'))),
                 want);
    }

    // The page numbers the steps around the Quib; each number is its step and back.
    void stepNumbers() {
        // Each number from 0 to 8 must come back from its step unchanged, so the two functions are
        // inverses on that range.
        for (int n = 0; n < 9; ++n) QCOMPARE(stepNumber(stepOfNumber(n)), n);
        // Number 4 is the middle and gives the default BoardStep, the zero step; 0 and 8 are the
        // opposite corners, -1 -1 and 1 1.
        QCOMPARE(stepOfNumber(4), BoardStep{});
        QCOMPARE(stepOfNumber(0), (BoardStep{-1, -1}));
        QCOMPARE(stepOfNumber(8), (BoardStep{1, 1}));
    }

    // A path may hold "%2": it is shown as it is, not filled in again.
    void argumentsAreNotReadAgain() {
        // Arguments are put in a single pass, so a %2 inside the first argument stays as it is and
        // is not replaced by the second.
        QCOMPARE(withArgs("%1 (%2)", {"a%2b", "why"}), std::string("a%2b (why)"));
        // A % with no digit after it is left as it stands, and so is a % that follows a
        // placeholder, so %1% with 7 gives 7%.
        QCOMPARE(withArgs("100 %", {"x"}), std::string("100 %"));
        QCOMPARE(withArgs("%1%", {"7"}), std::string("7%"));
    }

    void descriptions() {
        // The expected text reads each chip row from the start position, so the check holds
        // whatever rows Setup::Y gives the chips; only the Quib's column 5, row 9 is fixed.
        Position p = startPosition(Setup::Y, false);
        QCOMPARE(QString::fromStdString(boardDescription(p, Language::English)),
                 QString("Quib in column 5, row 9; chips: column 1 row %1, column 2 row %2, "
                         "column 3 row %3, column 4 row %4, column 5 row %5, column 6 row %6, "
                         "column 7 row %7, column 8 row %8, column 9 row %9")
                     .arg(p.chipRows(1))
                     .arg(p.chipRows(2))
                     .arg(p.chipRows(3))
                     .arg(p.chipRows(4))
                     .arg(p.chipRows(5))
                     .arg(p.chipRows(6))
                     .arg(p.chipRows(7))
                     .arg(p.chipRows(8))
                     .arg(p.chipRows(9)));
        // Roll is indexed from 1, and the dice are described in that order, 4, 7, 4; with no roll
        // the description is no throw yet.
        Roll r;
        r(1) = 4, r(2) = 7, r(3) = 4;
        QCOMPARE(diceAreaDescription(r, Language::German), std::string("Letzter Wurf: 4, 7, 4"));
        QCOMPARE(diceAreaDescription(std::nullopt, Language::English), std::string("no throw yet"));
    }

    // The reason is told in the person's language too, whole, with what it names; no German
    // text carries the system's English words for the errors a file meets.
    void fileProblemsInThePersonsLanguage_data() {
        using Cause = FileReason::Cause;
        using Kind = FileProblem::Kind;
        // Each FileProblem holds a kind, the path, the path it was kept as, a main reason and a
        // second reason; a reason holds a cause, an errno value, a line number and a text.
        QTest::addColumn<FileProblem>("problem");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("en");
        // The path contains %1 so that every expected text also shows that a path is never read as
        // a placeholder.
        const std::string path = "/tmp/Q%1.dat";
        QTest::newRow("unusable, kept aside")
            << FileProblem{Kind::Unusable,
                           path,
                           path + ".bak",
                           {Cause::LineNotNumber, 0, 3, {}},
                           {}}
            << "Die Ergebnisdatei \"/tmp/Q%1.dat\" enthält keine gültigen Ergebnisse (Zeile 3: "
               "keine ganze Zahl). Sie wurde unverändert als \"/tmp/Q%1.dat.bak\" aufbewahrt."
            << "The results file \"/tmp/Q%1.dat\" does not hold valid results (line 3: not a "
               "whole number). It was kept unchanged as \"/tmp/Q%1.dat.bak\".";
        // With EACCES and then EROFS, the German text gives both system messages in German and the
        // English text gives the system's own words; the second reason carries the name the file
        // could not be renamed to.
        QTest::newRow("unreadable, not kept aside")
            << FileProblem{Kind::Unreadable,
                           path,
                           {},
                           {Cause::System, EACCES, 0, {}},
                           {Cause::NotRenamed, EROFS, 0, path + ".bak"}}
            << "(Keine Berechtigung; sie konnte nicht in /tmp/Q%1.dat.bak umbenannt werden: Das "
               "Dateisystem ist nur lesbar, deshalb blieb sie unverändert). Sie bleibt unverändert."
            << "(Permission denied; it could not be renamed to /tmp/Q%1.dat.bak: Read-only file "
               "system, so it was left untouched). It is left untouched.";
        QTest::newRow("read-only")
            << FileProblem{Kind::NotSaved, path, {}, {Cause::ReadOnly, EACCES, 0, {}}, {}}
            << "(die Datei ist schreibgeschützt: Keine Berechtigung). Es wurde nichts gespeichert"
            << "(the file is read-only: Permission denied). Nothing was saved";
        // Neither reason here carries an errno value; the texts come from the causes alone,
        // including the limit of names from .bak to .bak99.
        QTest::newRow("never written over")
            << FileProblem{Kind::NotSaved,
                           path,
                           {},
                           {Cause::Directory, 0, 0, {}},
                           {Cause::BackupsTaken, 0, 0, {}}}
            << "(die vorhandene Datei war nicht brauchbar (sie ist ein Ordner) und sie konnte "
               "nicht umbenannt werden: die Namen .bak bis .bak99 sind alle vergeben; sie blieb "
               "unverändert, und die Ergebnisse wurden nicht gespeichert)"
            << "(the existing file could not be used (it is a directory) and it could not be "
               "renamed: the names .bak to .bak99 are all taken; it was left untouched and the "
               "results were not saved)";
        // The browser's error name is carried in the reason, but both languages show only that the
        // storage is full and never the name.
        QTest::newRow("browser's storage full")
            << FileProblem{Kind::NotSaved,
                           "Quib_.dat",
                           {},
                           {Cause::Browser, 0, 0, "QuotaExceededError"},
                           {}}
            << "(der Speicher des Browsers ist voll)"
            << "(the browser's storage is full)";
        // For an errno without its own German text, the German reads Fehler with the number and
        // then the system's English text, while the English shows only the system text.
        QTest::newRow("a rare error")
            << FileProblem{Kind::NotSaved, path, {}, {Cause::System, ENOEXEC, 0, {}}, {}}
            << "(Fehler " + QString::number(ENOEXEC) + " des Systems: Exec format error)"
            << "(Exec format error)";
    }
    void fileProblemsInThePersonsLanguage() {
        QFETCH(FileProblem, problem);
        QFETCH(QString, de);
        QFETCH(QString, en);
        // Each row gives only a fragment, so contains is used, and QVERIFY2 prints the whole text
        // when it fails.
        const QString german = QString::fromStdString(fileProblemText(problem, Language::German));
        const QString english = QString::fromStdString(fileProblemText(problem, Language::English));
        QVERIFY2(german.contains(de), qPrintable(german));
        QVERIFY2(english.contains(en), qPrintable(english));
        // A default FileProblem must give an empty text.
        QVERIFY(fileProblemText({}, Language::German).empty());
    }

    // The hint shows until the next action, which clears it once and brings back the message
    // line's own text; there is none while no move is to be made.
    void theHintShowsUntilTheNextAction() {
        // Here the Presenter takes the Recorder directly, so each display step is logged as soon
        // as it happens, with no timeline to play.
        test::Recorder shown;
        MemoryStore store;
        Sitting sitting;
        QueuedRandom random{7};
        Presenter presenter(sitting, store, &shown);
        shown.presenter = &presenter;
        presenter.start();
        shown.clear();
        // Before the first roll no move can be made, so showHint logs nothing and no hint counts
        // as shown.
        presenter.showHint({5, 8}, {5, 8}, 0.5);
        QVERIFY(shown.log.empty()); // the roll comes first
        QVERIFY(!presenter.hintShown());

        test::queueRoll(random, 4, 4, 7);
        presenter.roll(random);
        shown.clear();
        const Cell quib = sitting.position().quib;
        // An arrival on the Quib's own cell reads as the pass, and 0.996 is held at 99 %.
        presenter.showHint(quib, quib, 0.996);
        // A second hint writes its own line over the first, so the log holds two hint lines and no
        // clearing step between them.
        presenter.showHint({quib.column, quib.row - 1}, {quib.column, quib.row - 1}, 0.42);
        QCOMPARE(shown.log.size(), std::size_t(2));
        QCOMPARE(shown.log[0], std::string("hint Tipp: den Zug auslassen; Gewinnchance 99 %"));
        QVERIFY2(shown.log[1].ends_with("Gewinnchance 42 %"), shown.log[1].c_str());

        shown.clear();
        // The second clearHint logs nothing because the first one already cleared the hint and
        // brought back the prompt.
        presenter.clearHint();
        presenter.clearHint();
        const std::vector<std::string> cleared{"hint cleared", "message Sie müssen ziehen"};
        QCOMPARE(shown.log, cleared);
        QVERIFY(!presenter.hintShown());

        // Without the table at hand the message line says why, until the next action.
        shown.clear();
        // The missing-table note goes to the message line rather than the hint, yet the next
        // clearHint still logs hint cleared before it brings back the prompt.
        presenter.showHintMissing(true);
        presenter.clearHint();
        const std::vector<std::string> missing{"message Tipp: ohne Netz nicht verfügbar",
                                               "hint cleared", "message Sie müssen ziehen"};
        QCOMPARE(shown.log, missing);
    }
};

// QTEST_MAIN builds an application object before the slots run.
QTEST_MAIN(TstWindowTexts)
#include "tst_window_texts.moc"
