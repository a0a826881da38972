// The main window's hint is the choice of `expect` with the kept table of the
// variant: the same press, where the Quib then stands, and the chance to win
// that the variant's chance map gives the move's worth (exactly 1 for a
// winning move); in every variant, on positions of games that player plays.
#include "engine/advance.h"
#include "engine/sitting.h"
#include "players/chance_map.h"
#include "players/expect.h"
#include "players/hint.h"
#include "players/kept_tables.h"

#include "variants.h"

#include <QtTest>

using namespace quib;

class TstHint : public QObject {
    Q_OBJECT
private slots:
    void hintIsExpectsChoice_data() { variants(); }
    void hintIsExpectsChoice() {
        QFETCH(bool, ySetup);
        QFETCH(bool, borderless);
        const Setup chips = ySetup ? Setup::Y : Setup::T;
        Sitting game;
        game.start(kStartResults);
        if (borderless) game.toggleBorderless();
        if (!ySetup) game.toggleSetup();

        PlaybookSetup setup = playbookSetup(chips, borderless);
        setup.table = keptTable(chips, borderless);
        QVERIFY(setup.table);
        const auto book = makePlaybook("expect", setup);
        const auto expect = book->player();
        ExpectPlayer estimator(*setup.table, setup.rolls);

        Rng rng(chips == Setup::Y ? 5 : 6);
        NoSteps steps;
        int hints = 0;
        for (int g = 0; g < 12; ++g) {
            Position p = setup.start;
            for (;;) {
                const RollChance& roll = setup.rolls[rng.below(setup.rolls.size())];
                if (advanceChips(p, roll.roll, steps)) break;
                game.place(p, true);
                const std::optional<Hint> hint = hintFor(game);
                QVERIFY(hint);

                std::array<Move, 9> moves;
                const auto legal = std::span(moves.data(), std::size_t(legalMoves(p, moves)));
                const std::size_t i = expect->choose(p, legal, rng);
                QCOMPARE(hint->press, legal[i].pressed);
                const ExpectPlayer::Choice choice = estimator.decide(p, legal);
                QCOMPARE(hint->chanceToWin,
                         choice.wins ? 1.0 : (*keptChances(chips, borderless))(choice.worth));
                QVERIFY(hint->chanceToWin >= 0 && hint->chanceToWin <= 1);
                ++hints;
                const bool won = makeMove(p, legal[i], steps);
                QCOMPARE(hint->arrival, p.quib);
                if (won) QCOMPARE(hint->chanceToWin, 1.0);
                if (won) break;
            }
        }
        QVERIFY(hints > 50);
    }
};

QTEST_APPLESS_MAIN(TstHint)
#include "tst_hint.moc"
