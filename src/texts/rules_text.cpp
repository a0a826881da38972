// The rules of Quib as the rules window shows them, in German and in English.
// Each entry is one line of the text box; a paragraph stays on one line and
// the box wraps it. The English text is shorter: several German paragraphs
// are joined, and only the German one points at the lines of the chart.
#include "texts/texts.h"

namespace quib::texts {

namespace {

// A rule of 69 equals signs that separates the rules proper from the notes, tips and comments.
// Both languages use this one constant, so the separator looks the same in each and is changed in
// one place.
constexpr std::string_view separatorLine =
    "=====================================================================";
// Holds the rule at exactly 69 characters at compile time: adding or dropping an equals sign stops
// the build, so the length can only change by editing both the string and this check.
static_assert(separatorLine.size() == 69);

// Adjacent string literals join into one entry, so a paragraph split over several source lines is
// still one line of the box. Empty entries give the blank lines between paragraphs, and the final
// empty entry makes the text end in a blank line. The quoted 'Würfeln' is the German caption of
// the roll button in texts.h; the two are separate strings, so renaming the button leaves this
// line as it is. The PS figure agrees with its count: 90 of 250 is 0.36, that is 36 %.
constexpr std::string_view germanRules[] = {
    "Spielregeln für das Spiel Quib",
    "",
    "Ziel des Spiels ist es, den Quib, den roten Stein, auf die gegenüberliegende Seite zu "
    "bringen.",
    "Der Quib zieht ein Feld weit in jede Richtung: vorwärts, rückwärts, nach rechts oder nach "
    "links, gerade oder schräg.",
    "Zum Ziehen klicken Sie eines der Nachbarfelder des Quib an.",
    "",
    "Vorher wird gewürfelt, mit der Taste 'Würfeln'.",
    "",
    "Jede gewürfelte Zahl nennt die Spalte, in der ein blauer Stein ein Feld auf Sie zu rückt. "
    "Die blauen Steine bleiben in ihren Spalten und ziehen nur vorwärts; erreicht einer von ihnen "
    "Ihre Grundlinie, bevor der Quib auf der anderen Seite angekommen ist, haben Sie verloren.",
    "",
    "Stellen Sie den Quib rechts oder links neben einen blauen Stein, muss dieser Stein zurück in "
    "seine Startreihe und fängt dort von vorn an; steht der Quib zwischen zwei blauen Steinen, "
    "müssen beide zurück.",
    "",
    "Wird ein blauer Stein zum Nachbarn des Quib, muss der Quib in seiner Spalte wieder von der "
    "Grundlinie aus anfangen; kommt ein blauer Stein auf das Feld des Quib, ist das Spiel "
    "verloren.",
    "",
    "Steht in der Spalte des Quib kein blauer Stein vor ihm und wird diese Spalte gewürfelt, muss "
    "der Quib ebenfalls wieder von der Grundlinie aus anfangen.",
    "Es ist also sicherer, in der eigenen Spalte einen blauen Stein vor sich zu haben.",
    "",
    "Erreicht der Quib die gegenüberliegende Reihe, haben Sie gewonnen.",
    "",
    "Im randlosen Spiel darf der Quib über den rechten Rand hinausziehen und kommt von links "
    "wieder herein, oder über den linken Rand und kommt von rechts wieder herein.",
    "",
    "Einen Zug lassen Sie aus, indem Sie auf den Quib selbst klicken.",
    "",
    separatorLine,
    "Bemerkung:",
    "Die Spalten des Spielfelds sind von links nach rechts mit 1 bis 9 nummeriert.",
    "Jede gewürfelte Zahl nennt die Spalte, deren Stein ein Feld vorrückt.",
    "Zwei gleiche Zahlen (ein Pasch) lassen diesen Stein zwei Felder vorrücken.",
    "",
    "Die drei Würfel tragen jede Zahl von 1 bis 9 genau zweimal, darum gibt es keinen Wurf mit "
    "drei gleichen Zahlen.",
    "",
    "Jeder Stein hat dieselbe Chance vorzurücken, etwas weniger als ein Drittel (11/36).",
    "Dass ein bestimmter Stein durch einen Pasch zwei Felder vorrückt, ist selten (1/36).",
    "",
    "Tip:",
    "Halten Sie nach Möglichkeit immer rechts oder links vom Quib eine Spalte frei.",
    "",
    "Die T-Aufstellung bringt anfangs ein schnelles Vorankommen und danach eine Mauer aus "
    "Steinen; bei der Y-Aufstellung kommt das selten vor.",
    "",
    "Achtung:",
    "Im randlosen Spiel ist Spalte 9 Nachbar von Spalte 1 und Spalte 1 Nachbar von Spalte 9: Von "
    "Spalte 1 aus kann der Quib einen Stein in Spalte 9 zurückschicken, und auf dieselbe Weise "
    "kann auch der Quib zurückgeschickt werden.",
    "",
    "Kommentar:",
    "Die blauen Steine ziehen bei jedem Wurf zusammen drei Felder weit, vom Zufall gelenkt, der "
    "Quib nur eines; also müssten die Steine dreimal so oft gewinnen. 3 + 1 = 4, also sollten Sie "
    "1/4 aller Spiele gewinnen (die untere Linie im Diagramm der Statistik), und alles, was "
    "darüber liegt, ist der Sieg des Geistes über den Zufall.",
    "Wer über mindestens 100 Spiele mehr als halb so oft gewinnt wie verliert, also mehr als ein "
    "Drittel aller Spiele (die kurze Linie über der 1/4-Linie), ist ein Genie.",
    "",
    "Die Punkte sind der Prozentsatz der gewonnenen Spiele plus die Anzahl der "
    "zurückgeschickten Steine.",
    "",
    "PS:",
    "Ein Testergebnis: 90 gewonnene von 250 Testspielen, das sind 36 %.",
    "",
    "Klicken Sie ruhig auch einmal woanders hin, etwa auf den freien Hintergrund des Fensters "
    "oder auf die Meldungszeile unter der Würfeltaste.",
    "",
    "Viel Vergnügen und viel Glück mit Quib!",
    "",
};

// The two arrays differ in length and are not parallel: an index into one does not name the same
// paragraph in the other. The quoted 'Throw Dice' is the English caption of the roll button in
// texts.h and likewise does not follow a change there. The comment states the same figures as the
// German one: three chip moves against one Quib move give 1/4 of all games, and 90 of 250 test
// games is 36 %.
constexpr std::string_view englishRules[] = {
    "Rules of the game QUIB",
    "",
    "The aim is to bring the Quib, the red piece, to the opposite side. The Quib moves one cell "
    "in any direction: forward, back, right or left, straight or diagonally. To move it, click "
    "one of the cells next to it.",
    "",
    "The game starts with the roll of the dice: click the button 'Throw Dice'.",
    "",
    "Each number rolled names the column in which a blue chip moves one cell towards you. The "
    "chips keep to their columns and only move forward; if one of them reaches your base row "
    "before the Quib is across, you have lost.",
    "Placing the Quib to the right or left of a blue chip sends that chip back to its starting "
    "row, where it begins again; standing between two blue chips sends both back.",
    "A blue chip that becomes the Quib's left or right neighbour sends the Quib back to the base "
    "row.",
    "",
    "Attention: if a blue chip lands on the Quib's cell, the game is lost.",
    "",
    "If no blue chip stands ahead of the Quib in its column and that column is rolled, the Quib "
    "must also start again from the base row; so it is safer to have a blue chip ahead of you in "
    "your column.",
    "",
    "Reaching the opposite row with the Quib wins the game.",
    "",
    "In the borderless game the Quib may leave over the right edge and come in again from the "
    "left, or leave over the left edge and come in again from the right.",
    "",
    "You may pass a move by clicking on the Quib itself.",
    "",
    separatorLine,
    "Notes:",
    "The columns of the board are numbered 1 to 9 from left to right; each number rolled names "
    "the column whose chip moves one cell forward, and two equal numbers (a pair) move that chip "
    "two cells.",
    "The dice carry the numbers from 1 to 9, and three equal numbers cannot be rolled.",
    "Every chip has the same chance to move, a little less than a third (11/36); that a given "
    "chip moves two cells, on a pair, is rare (1/36).",
    "Hints:",
    "If possible, leave one column free between the Quib and a blue chip.",
    "The T set-up gives quick progress at first and then a wall of chips; the Y set-up seldom "
    "does.",
    "Attention:",
    "In the borderless game column 9 is a neighbour of column 1, and column 1 of column 9: from "
    "column 1 the Quib can send back a chip in column 9, and the Quib can be sent back in the "
    "same way.",
    "Comments:",
    "The blue chips move three cells per roll in all, by chance, and the Quib only one, so the "
    "chips should win three times as often. 3 + 1 = 4, so you should win 1/4 of all games, and "
    "every percent above 25 % is the triumph of the mind over chance. Whoever wins more than half "
    "as often as they lose, that is more than a third of all games, over at least 100 games, is "
    "a genius.",
    "",
    "The points are the percentage of games won plus the number of chips sent back.",
    "",
    "p.s.: a test result: 90 games won out of 250 test games, that is 36 %.",
    "",
    "Try clicking elsewhere too, say on the free background of the window or on the message "
    "line below the dice button.",
    "",
    "Enjoy Quib, and good luck!",
    "",
};

} // namespace

// Returns a view of one of the two static arrays, so the view stays valid for the whole run and
// the caller owns nothing. Every language other than German gets the English rules.
std::span<const std::string_view> rulesLines(Language language) {
    if (language == Language::German) return germanRules;
    return englishRules;
}

// Joins the lines with a line break after each, the last one included. Since the last entry is
// empty, the text ends in two line breaks: lines "A" and "" give "A" followed by two line breaks.
// The box's own wrapping breaks the long paragraphs, so no other line break is added.
std::string rulesText(Language language) {
    std::string text;
    // Takes the lines in their order through rulesLines, so this text and the span a caller gets
    // from rulesLines hold the same paragraphs.
    for (std::string_view line : rulesLines(language)) {
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace quib::texts
