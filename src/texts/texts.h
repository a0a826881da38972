// Every interface text of the game, German and English side by side.
#pragma once

#include <array>
#include <cerrno>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/language.h"
#include "texts/names.h"

namespace quib::texts {

// One text in both languages.
struct Text {
    std::string_view de;
    std::string_view en;
    constexpr std::string_view operator()(Language language) const {
        return language == Language::German ? de : en;
    }
};

// --- the message line under the roll button -------------------------------
inline constexpr Text rollPrompt{"Würfeln Sie endlich", "Play dice"};
inline constexpr Text movePrompt{"Sie müssen ziehen", "Move the Quib"};
inline constexpr Text youWin{"Sie haben gewonnen", "You win"};
inline constexpr Text youLost{"Sie haben verloren !", "You lost !"};

// --- the setup entry of the options menu: names the setup it switches to ---
inline constexpr Text toTSetup{"&T-Aufstellung", "&T-Setting up"};
inline constexpr Text toYSetup{"&Y-Aufstellung", "&Y-Setting up"};

// --- the money window's one message, the same in both languages -------------
inline constexpr std::string_view betTooHigh = "Einsatz zu hoch!!!";

// --- the statistics window while there are no games -------------------------
inline constexpr std::string_view noGames = "000";

// --- captions of the language switch ----------------------------------------
// One caption the switch sets: the window that owns the control, the control's
// name ("window" for the window's own caption) and its text in both languages.
struct Caption {
    std::string_view window;
    std::string_view control;
    Text text;
};

// Control name that stands for a window's own caption.
inline constexpr std::string_view windowCaption = "window";

// Exactly the captions the switch sets, nothing more. The German texts are
// also the captions a window is created with, except those in startCaptions.
inline constexpr std::array<Caption, 31> captions{{
    {names::mainWindow, names::gameMenu, {"&Spiel", "&game"}},
    {names::mainWindow, names::newGameAction, {"&neu", "&new"}},
    {names::mainWindow, names::exitAction, {"&Beenden", "&exit"}},
    // Looks back at the last game kept, move by move.
    {names::mainWindow, names::reviewAction, {"&Rückblick", "&review"}},
    {names::mainWindow, names::optionsMenu, {"&Optionen", "&options"}},
    {names::mainWindow, names::borderlessAction, {"&Randlos", "&borderless"}},
    {names::mainWindow, names::statisticsAction, {"&Statistik", "&statistics"}},
    // The window's size, a step larger or smaller, and back to 100 %.
    {names::mainWindow, names::zoomInAction, {"&Größer", "&larger"}},
    {names::mainWindow, names::zoomOutAction, {"&Kleiner", "s&maller"}},
    {names::mainWindow, names::zoomResetAction, {"&Normalgröße", "&normal size"}},
    {names::mainWindow, names::rulesAction, {"&Regeln", "&rules"}},
    {names::mainWindow, names::diceAction, {"&Lurev'sche Würfel", "&Lurev'ian Dice"}},
    // Names the language it switches to. In English its key is E, since G opens the game menu.
    {names::mainWindow, names::languageAction, {"&englisch", "g&erman"}},
    {names::mainWindow, names::moneyAction, {"&Geld", "&Money"}},
    {names::statisticsWindow, windowCaption, {"Statistik", "statistics"}},
    {names::statisticsWindow, names::statisticsCaptions[0], {"gewonnene Partien", "won games"}},
    {names::statisticsWindow, names::statisticsCaptions[1], {"verlorene Partien", "lost games"}},
    {names::statisticsWindow, names::statisticsCaptions[2], {"Gesamt-Anzahl", "total games"}},
    {names::statisticsWindow, names::statisticsCaptions[3], {"Prozent", "percent"}},
    {names::statisticsWindow, names::statisticsCaptions[4], {"Punkte", "points"}},
    {names::statisticsWindow, names::clearButton, {"&löschen", "&Clear"}},
    {names::rulesWindow, windowCaption, {"Regeln", "rules"}},
    {names::diceWindow, windowCaption, {"Lurev'sche Würfel", "Lurev'ian Dice"}},
    {names::reviewWindow, windowCaption, {"Rückblick", "review"}},
    {names::moneyWindow, names::moneyRulesAction, {"&Spiel-Regeln", "&game-rules"}},
    {names::moneyWindow, names::betLabel, {"Einsatz", "bet"}},
    {names::moneyWindow, names::creditLabel, {"Kredit", "credit"}},
    {names::moneyWindow, names::betButton, {"Klicken", "click"}},
    {names::moneyWindow, names::clearButton, {"Löschen", "clear"}},
    {names::mainWindow, names::rollButton, {"Würfeln", "Throw Dice"}},
    // Shows the move the best simulated player would make now.
    {names::mainWindow, names::hintAction, {"&Tipp", "&hint"}},
}};

// The switch's caption of (window, control); nothing for a control it leaves alone.
constexpr std::optional<Text> caption(std::string_view window, std::string_view control) {
    for (const Caption& c : captions)
        if (c.window == window && c.control == control) return c.text;
    return std::nullopt;
}

// --- captions that never change, and start captions of their own ------------
inline constexpr std::string_view mainTitle = "Quib";         // the main window
inline constexpr std::string_view moneyTitle = "Quib - Win";  // the money window
inline constexpr std::string_view moneyRulesTitle = "Regeln"; // the money-rules window
inline constexpr std::string_view okButton = "&OK";           // every OK button
// The message line's caption from the window's design; the load step replaces
// it with the roll prompt before the window is first shown.
inline constexpr std::string_view messageDraft = "Würfeln Sie endlich!";
// The night colours fill the main window with these two.
inline constexpr std::string_view nightDice = "Lurev'sche Würfel";
inline constexpr std::string_view nightQuib = "Quib";

// The five captions and the clear button of a newly created statistics window. They
// differ from the switch's German texts and show only until the first switch.
inline constexpr std::array<std::string_view, 5> statisticsStartLabels{
    "gewonnene Spiele:", "verlorene Spiele:", "gesamte Spiele:", "Prozent:", "Punkte:"};
inline constexpr std::string_view statisticsStartClear = "&Löschen";

// A caption a window is created with that the switch's German column does not
// give: the start captions of the statistics window and the fixed captions.
struct StartCaption {
    std::string_view window;
    std::string_view control;
    std::string_view text;
};

inline constexpr std::array<StartCaption, 14> startCaptions{{
    {names::mainWindow, windowCaption, mainTitle},
    {names::mainWindow, names::messageLabel, messageDraft},
    // A game starts in the Y setup, so the entry offers the T setup.
    {names::mainWindow, names::setupAction, toTSetup.de},
    {names::statisticsWindow, names::statisticsCaptions[0], statisticsStartLabels[0]},
    {names::statisticsWindow, names::statisticsCaptions[1], statisticsStartLabels[1]},
    {names::statisticsWindow, names::statisticsCaptions[2], statisticsStartLabels[2]},
    {names::statisticsWindow, names::statisticsCaptions[3], statisticsStartLabels[3]},
    {names::statisticsWindow, names::statisticsCaptions[4], statisticsStartLabels[4]},
    {names::statisticsWindow, names::clearButton, statisticsStartClear},
    {names::statisticsWindow, names::okButton, okButton},
    {names::moneyWindow, windowCaption, moneyTitle},
    {names::moneyWindow, names::okButton, okButton},
    {names::moneyRulesWindow, windowCaption, moneyRulesTitle},
    {names::moneyRulesWindow, names::okButton, okButton},
}};

// The caption (window, control) bears when its window is created: its own
// start caption if it has one, else the German text of the switch.
constexpr std::optional<std::string_view> startCaption(std::string_view window,
                                                       std::string_view control) {
    for (const StartCaption& c : startCaptions)
        if (c.window == window && c.control == control) return c.text;
    if (auto text = caption(window, control)) return text->de;
    return std::nullopt;
}

// --- the money-rules window: its nine printed lines ---------------------------
// An empty line is printed as a line end alone, the others after a tab.
inline constexpr std::array<Text, 9> moneyRules{{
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
}};

// --- the results file: what the person is told -------------------------------
// %1 is a file's path, %2 the reason (below).
inline constexpr Text fileTitle{"Quib - Ergebnisse", "Quib - results"};
inline constexpr Text fileUnreadable{"Die Ergebnisdatei \"%1\" konnte nicht gelesen werden (%2).",
                                     "The results file \"%1\" could not be read (%2)."};
inline constexpr Text fileUnusable{
    "Die Ergebnisdatei \"%1\" enthält keine gültigen Ergebnisse (%2).",
    "The results file \"%1\" does not hold valid results (%2)."};
inline constexpr Text fileKeptAside{
    "Sie wurde unverändert als \"%1\" aufbewahrt. Das Spiel beginnt mit den Startwerten.",
    "It was kept unchanged as \"%1\". The game starts with the starting values."};
inline constexpr Text fileNotKeptAside{
    "Sie bleibt unverändert. Das Spiel beginnt mit den Startwerten und speichert nicht "
    "über die alte Datei, solange sie nicht beiseite gelegt werden kann.",
    "It is left untouched. The game starts with the starting values and will not save over "
    "the old file as long as it cannot be set aside."};
// Also where there was no file yet: nothing was saved, and there is no earlier content.
inline constexpr Text fileNotSaved{
    "Die Ergebnisse konnten nicht in \"%1\" gespeichert werden (%2). Es wurde nichts "
    "gespeichert; eine schon vorhandene Datei behält ihren bisherigen Inhalt.",
    "The results could not be saved to \"%1\" (%2). Nothing was saved; a file that was "
    "already there keeps its earlier content."};
inline constexpr Text fileKeptAsideLater{
    "Die alte, unlesbare Ergebnisdatei wurde als \"%1\" aufbewahrt; die Ergebnisse sind "
    "gespeichert.",
    "The old, unreadable results file was kept as \"%1\"; the results are saved."};
// Why the file could not be used or written: the reasons in the texts above.
inline constexpr Text reasonLinkLoops{
    "sie ist eine symbolische Verknüpfung, die im Kreis führt (über %1)",
    "it is a symbolic link that loops (through %1)"};
inline constexpr Text reasonLinkLeadsNowhere{
    "sie ist eine symbolische Verknüpfung auf %1, das nicht zu finden ist",
    "it is a symbolic link to %1, which cannot be found"};
inline constexpr Text reasonDirectory{"sie ist ein Ordner", "it is a directory"};
inline constexpr Text reasonNotRegular{"sie ist keine gewöhnliche Datei",
                                       "it is not a regular file"};
inline constexpr Text reasonEmpty{"die Datei ist leer", "the file is empty"};
// %1 is the line's number.
inline constexpr Text reasonLineMissing{"Zeile %1: fehlt", "line %1: missing"};
inline constexpr Text reasonLineTooFar{"Zeile %1: zu weit hinten in der Datei",
                                       "line %1: too far into the file"};
inline constexpr Text reasonLineTooLong{"Zeile %1: zu lang", "line %1: too long"};
inline constexpr Text reasonLineEmpty{"Zeile %1: leer", "line %1: empty"};
inline constexpr Text reasonLineNotNumber{"Zeile %1: keine ganze Zahl",
                                          "line %1: not a whole number"};
inline constexpr Text reasonLineOutOfRange{"Zeile %1: Zahl außerhalb des Bereichs",
                                           "line %1: number out of range"};
// %1 is what the system said (below).
inline constexpr Text reasonReadOnly{"die Datei ist schreibgeschützt: %1",
                                     "the file is read-only: %1"};
// %1 is the folder, %2 what the system said.
inline constexpr Text reasonFolderRefuses{"ihr Ordner %1 erlaubt keine neue Datei: %2",
                                          "its folder %1 allows no new file: %2"};
// %1 is the backup's name, %2 what the system said.
inline constexpr Text reasonNotRenamed{"sie konnte nicht in %1 umbenannt werden: %2",
                                       "it could not be renamed to %1: %2"};
// %1 is the last backup name tried.
inline constexpr Text reasonBackupsTaken{
    "sie konnte nicht umbenannt werden: die Namen .bak bis %1 sind alle vergeben",
    "it could not be renamed: the names .bak to %1 are all taken"};
inline constexpr Text reasonStorageFull{"der Speicher des Browsers ist voll",
                                        "the browser's storage is full"};
inline constexpr Text reasonStorageRefused{"der Browser erlaubt dieser Seite keinen Speicher",
                                           "the browser allows this page no storage"};
// %1 is why the file could not be used, %2 why it could not be kept aside either.
inline constexpr Text reasonNotAside{"%1; %2, deshalb blieb sie unverändert",
                                     "%1; %2, so it was left untouched"};
inline constexpr Text reasonNotAsideNotSaved{
    "die vorhandene Datei war nicht brauchbar (%1) und %2; sie blieb unverändert, und die "
    "Ergebnisse wurden nicht gespeichert",
    "the existing file could not be used (%1) and %2; it was left untouched and the results "
    "were not saved"};
// For the file of kept games: what was wrong with it, and the fault that left it as it was.
inline constexpr Text reasonNotAsideNotKept{
    "die vorhandene Datei war nicht brauchbar (%1) und %2; sie blieb unverändert",
    "the existing file could not be used (%1) and %2; it was left untouched"};
// %1 is the size in bytes.
inline constexpr Text reasonTooLong{"sie ist länger als %1 Bytes", "it is longer than %1 bytes"};
inline constexpr Text reasonNotGames{"ihre erste Zeile nennt keine aufbewahrten Partien",
                                     "its first line does not name kept games"};
// %1 is the line's number, %2 what the line should have been.
inline constexpr Text reasonScriptLine{"Zeile %1: erwartet wird %2", "line %1: expected %2"};
// %1 is the game's number in the file.
inline constexpr Text reasonGameUnfinished{"Partie %1 wurde nicht zu Ende gespielt",
                                           "game %1 was not played to its end"};
// What the system says of an error: in English its own words; in German those of the errors a
// file can meet, and the others with their number and the system's words.
struct SystemErrorText {
    int number;
    std::string_view de;
};
inline constexpr std::array systemErrorsDe{
    SystemErrorText{EACCES, "Keine Berechtigung"},
    SystemErrorText{EPERM, "Die Operation ist nicht erlaubt"},
    SystemErrorText{ENOENT, "Datei oder Verzeichnis nicht gefunden"},
    SystemErrorText{EROFS, "Das Dateisystem ist nur lesbar"},
    SystemErrorText{ENOSPC, "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
    SystemErrorText{EDQUOT, "Der zugewiesene Plattenplatz ist überschritten"},
    SystemErrorText{EFBIG, "Die Datei ist zu groß"},
    SystemErrorText{EIO, "Eingabe-/Ausgabefehler"},
    SystemErrorText{EISDIR, "Ist ein Verzeichnis"},
    SystemErrorText{ENOTDIR, "Ist kein Verzeichnis"},
    SystemErrorText{ELOOP, "Zu viele Ebenen aus symbolischen Verknüpfungen"},
    SystemErrorText{ENAMETOOLONG, "Der Dateiname ist zu lang"},
    SystemErrorText{EBUSY, "Das Gerät oder die Datei ist belegt"},
    SystemErrorText{EMFILE, "Zu viele offene Dateien"},
    SystemErrorText{ENFILE, "Zu viele offene Dateien im System"},
    SystemErrorText{EEXIST, "Die Datei existiert bereits"},
    SystemErrorText{EXDEV, "Verknüpfung über Gerätegrenzen hinweg"},
    SystemErrorText{EOPNOTSUPP, "Die Operation wird nicht unterstützt"},
};
// %1 is the error's number, %2 the system's words.
inline constexpr std::string_view systemErrorOtherDe = "Fehler %1 des Systems: %2";

// The same for the file of the games kept for a review; %1 and %2 as above.
inline constexpr Text gamesUnreadable{
    "Die Datei der aufbewahrten Partien \"%1\" konnte nicht gelesen werden (%2).",
    "The file of the games kept \"%1\" could not be read (%2)."};
inline constexpr Text gamesUnusable{
    "Die Datei der aufbewahrten Partien \"%1\" enthält keine lesbaren Partien (%2).",
    "The file of the games kept \"%1\" does not hold games that can be read (%2)."};
inline constexpr Text gamesKeptAside{
    "Sie wurde unverändert als \"%1\" aufbewahrt. Die Partien werden von neuem aufbewahrt.",
    "It was kept unchanged as \"%1\". The games are kept afresh from now on."};
inline constexpr Text gamesNotKeptAside{
    "Sie bleibt unverändert. Das Spiel bewahrt keine Partie darin auf, solange sie nicht "
    "beiseite gelegt werden kann.",
    "It is left untouched. The game keeps no game in it as long as it cannot be set aside."};
inline constexpr Text gamesNotSaved{
    "Die Partie konnte nicht in \"%1\" aufbewahrt werden (%2). Eine schon vorhandene Datei "
    "behält ihren bisherigen Inhalt.",
    "The game could not be kept in \"%1\" (%2). A file that was already there keeps its "
    "earlier content."};
inline constexpr Text gamesKeptAsideLater{
    "Die alte, unlesbare Datei der Partien wurde als \"%1\" aufbewahrt; die Partie ist "
    "aufbewahrt.",
    "The old, unreadable file of the games was kept as \"%1\"; the game is kept."};
// %1 is the results file. A game killed while it held the results is no reason for this: its
// lock is taken over at the next start.
inline constexpr Text resultsInUse{
    "Die Ergebnisse in \"%1\" führt ein anderes Quib-Fenster. Dieses Fenster spielt ohne "
    "sie: Seine Partien zählen nur, solange es offen ist, und werden nicht gespeichert.",
    "The results in \"%1\" are kept by another Quib window. This window plays without "
    "them: its games count only while it is open and will not be saved."};

// --- the browser's game menu: the results as a file --------------------------
// The results file of the browser's game lives in the browser; these entries save a copy of
// it and take one in.
inline constexpr Text downloadResults{"Ergebnisse &herunterladen", "&download results"};
inline constexpr Text loadResults{"Ergebnisse &laden ...", "&load results ..."};
// The page once the game menu's exit has saved the results: the game has ended, and a button
// starts it again in the page.
inline constexpr Text gameEnded{"Quib ist beendet.", "Quib has ended."};
inline constexpr Text startAgain{"Quib neu starten", "start Quib again"};
// The close box of the money window and of its rules window, as a screen reader names it.
inline constexpr Text closeBoxName{"Schließen", "close"};

// --- the rules window -----------------------------------------------------------
// The rules, notes, tips and comments, one paragraph per line; the text box
// wraps long lines. The last line is empty.
std::span<const std::string_view> rulesLines(Language language);
// The whole text for the rules window's text box: every line followed by a line break.
std::string rulesText(Language language);

// --- the dice information window ------------------------------------------------
// The lines printed one below the other; an empty line is a line end alone,
// the others are printed after a tab to column 5 and never wrap.
std::span<const std::string_view> diceText(Language language);

// --- the keys of the board and the hint ---------------------------------------
// The board's tooltip: which keys press which cell around the Quib.
// The money window's bet button: its keys, as its tooltip lists them.
inline constexpr Text betKeys{"Einsatz erhöhen: Klick, Leertaste oder +\n"
                              "Einsatz senken: rechte Maustaste, Kontextmenütaste oder -\n"
                              "Eingabe oder Esc: OK",
                              "Raise the bet: click, space or +\n"
                              "Lower the bet: right mouse button, menu key or -\n"
                              "Enter or Esc: OK"};

// The money window's button that lowers the bet, shown where there is no right mouse button.
inline constexpr Text lowerBet{"Weniger", "less"};

inline constexpr Text boardKeys{
    "Ziehen mit der Tastatur, wie die Felder um den Quib liegen:\n"
    "Ziffernblock 7 8 9 oder Q W E: schräg nach links oben, nach oben, schräg nach rechts oben\n"
    "Ziffernblock 4 6 oder A D: nach links, nach rechts\n"
    "Ziffernblock 1 2 3 oder Y X C (auch Z): schräg nach links unten, nach unten, schräg nach "
    "rechts unten\n"
    "Ziffernblock 5 oder S: den Zug auslassen\n"
    "Eingabetaste: würfeln",
    "Moving from the keyboard, as the cells lie around the Quib:\n"
    "keypad 7 8 9 or Q W E: up and left, up, up and right\n"
    "keypad 4 6 or A D: left, right\n"
    "keypad 1 2 3 or Z X C (also Y): down and left, down, down and right\n"
    "keypad 5 or S: pass the move\n"
    "Enter: throw the dice"};
// The hint in the message line's place; %1 is a whole percent.
inline constexpr Text hintChance{"Gewinnchance %1 %", "chance to win %1 %"};
// What a screen reader says of the hint: its name, where to move, or the pass.
inline constexpr Text hintName{"Tipp", "hint"};
inline constexpr Text hintMove{"Tipp: nach Spalte %1, Reihe %2", "hint: move to column %1, row %2"};
inline constexpr Text hintPass{"Tipp: den Zug auslassen", "hint: pass the move"};
// The page's hint while its board's table is not there yet: still coming over the network, or
// out of reach without one. Beside the hint's entry, and after "hint: " in the message line.
inline constexpr Text hintLoading{"wird geladen …", "loading …"};
inline constexpr Text hintOffline{"ohne Netz nicht verfügbar", "not available offline"};
inline constexpr Text hintMissing{"Tipp: %1", "hint: %1"};

// --- what a screen reader says of the main window ----------------------------
inline constexpr Text boardName{"Spielbrett", "board"};
inline constexpr Text menuBarName{"Menüleiste", "menu bar"};
// The board's description: the Quib, then every chip from column 1 to 9.
inline constexpr Text quibAt{"Quib in Spalte %1, Reihe %2", "Quib in column %1, row %2"};
inline constexpr Text chipsIntro{"; Steine: ", "; chips: "};
inline constexpr Text chipAt{"Spalte %1 Reihe %2", "column %1 row %2"};
inline constexpr Text rollDescription{"Würfelt mit den drei Würfeln (Eingabe- oder Leertaste)",
                                      "Throws the three dice (Enter or Space)"};
// The points label and the message line: their name, then what they show.
inline constexpr Text pointsName{"Punkte", "points"};
inline constexpr Text messageName{"Meldung", "message"};
// The free area left of the board: the dice, the squares and the history.
inline constexpr Text diceAreaName{"Würfel und Verlauf", "dice and history"};
inline constexpr Text lastRoll{"Letzter Wurf: %1, %2, %3", "last throw: %1, %2, %3"};
inline constexpr Text noRollYet{"Noch nicht gewürfelt", "no throw yet"};

// --- what a screen reader says of the other windows ---------------------------
inline constexpr Text chartName{"Diagramm", "chart"};
inline constexpr Text chartDescription{"Balken der gewonnenen und der verlorenen Partien",
                                       "bars of the games won and lost"};

// --- the review of a game kept --------------------------------------------------
// %1 the decision, %2 how many; the roll's three numbers; a column and a row.
inline constexpr Text reviewStep{"Zug %1 von %2", "move %1 of %2"};
inline constexpr Text reviewRoll{"Wurf: %1, %2, %3", "throw: %1, %2, %3"};
inline constexpr Text reviewMade{"Gezogen: ", "made: "};
inline constexpr Text reviewBest{"Bester Zug: ", "best move: "};
inline constexpr Text reviewMoveTo{"nach Spalte %1, Reihe %2", "to column %1, row %2"};
inline constexpr Text reviewPass{"ausgelassen", "passed"};
// %1 a whole percent.
inline constexpr Text reviewChanceBefore{"Gewinnchance vor dem Zug: %1 %",
                                         "chance to win before the move: %1 %"};
inline constexpr Text reviewWasBest{"Das war der beste Zug.", "That was the best move."};
// %1 the chance the move kept, %2 the best move's, %3 the points of chance lost.
inline constexpr Text reviewKept{"Der Zug behielt %1 % statt %2 %: %3 Punkte Chance verloren.",
                                 "The move kept %1 % instead of %2 %: %3 points of chance lost."};
inline constexpr Text reviewCostly{" Ein teurer Zug.", " A costly move."};
inline constexpr Text reviewWon{"Gewonnen.", "Won."};
inline constexpr Text reviewLost{"Verloren.", "Lost."};
inline constexpr Text reviewUnfinished{"Nicht zu Ende gespielt.", "Not played to its end."};
// %1 decisions, %2 costly ones, %3 points of chance lost in all.
inline constexpr Text reviewTotals{"%1 Züge, davon %2 teuer; %3 Punkte Chance verloren.",
                                   "%1 moves, %2 of them costly; %3 points of chance lost."};
inline constexpr Text reviewKeys{"← → Pos1 Ende: durch die Partie", "← → Home End: step through"};
inline constexpr Text reviewNoGame{"Noch keine Partie aufbewahrt.", "No game kept yet."};
// What a screen reader says of the review's board and chart; %1 the costly moves.
inline constexpr Text reviewChartName{"Verlauf der Gewinnchance", "chance to win through the game"};
inline constexpr Text reviewChartDescription{"Gewinnchance vor jedem Zug; teure Züge: %1",
                                             "chance to win before each move; costly moves: %1"};
inline constexpr Text reviewNoCostly{"keine", "none"};
// The names of the decision's lines and of the summary below them.
inline constexpr Text reviewLinesName{"Zug", "move"};
inline constexpr Text reviewSummaryName{"Partie", "game"};

// The texts a page names in its markup (an accessible name, a description, a tooltip, a
// message), by the name of their constant here; nothing for another name.
std::optional<std::string_view> named(std::string_view name, Language language);

} // namespace quib::texts
