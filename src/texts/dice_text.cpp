// What the dice information window prints about the three dice of the game.
// The window prints each line as it stands, without wrapping, so the lines are
// kept short enough for its width. The dice are called (III), (IV) and (V);
// (III) is die 1 of the dice table, (IV) die 2 and (V) die 3.
#include "texts/texts.h"

namespace quib::texts {

namespace {

constexpr std::string_view germanDice[] = {
    "",
    "Die Lurev'schen Würfel:",
    "",
    "Die Würfel sind ein Satz aus drei verschiedenen Würfeln,",
    "die jede Zahl von 1 bis 9 zweimal tragen.",
    "Die Augen jedes Würfels ergeben zusammen 30, im Mittel 5.",
    "Gegenüberliegende Seiten ergeben zusammen 9, 10 oder 11.",
    "",
    "Die drei Würfel sind so gemacht, dass es zu jedem Würfel,",
    "den man wählt, immer einen anderen gibt, der mit der",
    "Chance 17:16 die höhere Zahl wirft. Im Kreis schlägt also",
    "Würfel (III) den (IV), (IV) den (V), (V) wieder den (III).",
    "",
    "Die Chance, eine bestimmte Zahl zu bekommen, ist 11/36,",
    "das ist 1/36 weniger als 1/3.",
    "Eine bestimmte Zahl kommt mit der Chance 1/36 zweimal.",
    "",
    "Es gibt über hundert Spiele mit diesen Würfeln:",
    "einfache Glücksspiele, boshafte Gesellschaftsspiele,",
    "Wortspiele und schwere Strategiespiele.",
    "",
    "Quib ist eines davon.",
};

constexpr std::string_view englishDice[] = {
    "",
    "",
    "Lurev Dice",
    "",
    "The dice are a set of 3 different dice.",
    "They carry all numbers from 1 to 9, each twice.",
    "The numbers of each die sum to 30; the mean is 5.",
    "Opposite numbers sum to 9, 10 or 11.",
    "",
    "After one die is chosen there is always another die that",
    "throws the higher number with a chance of 17 to 16; so, in",
    "a cycle, die (III) beats die (IV), die (IV) beats die (V),",
    "and die (V) beats die (III). The chance of getting a given",
    "number is 11/36 (1/36 less than 1/3); twice, it is 1/36.",
    "",
    "There are more than 100 games with these dice: simple games of",
    "chance, nasty parlour games, word games and tricky strategy games.",
    "",
    "Quib is one of them.",
};

} // namespace

std::span<const std::string_view> diceText(Language language) {
    if (language == Language::German) return germanDice;
    return englishDice;
}

} // namespace quib::texts
