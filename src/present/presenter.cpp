#include "presenter.h"

#include "engine/saturated.h"
#include "flash_pacing.h"
#include "format.h"
#include "texts/texts.h"
#include "window_texts.h"

#include <cmath>
#include <utility>

namespace quib {

namespace {
// The numbers the free area shows before the first roll of a game.
Roll startDice() {
    Roll r;
    r(1) = 1, r(2) = 3, r(3) = 2;
    return r;
}

double percent(std::int64_t won, std::int64_t total) {
    return static_cast<double>(won) * 100.0 / static_cast<double>(total);
}
} // namespace

Presenter::Presenter(Sitting& sitting, ResultsStore& store, Port* port)
    : sitting_(sitting), store_(store), screen_(port ? static_cast<Port&>(ownTimeline_) : nowhere_),
      windowTimeline_(nullptr), immediatePort_(port), message_(texts::rollPrompt.de),
      shownDice_(startDice()) {}

Presenter::Presenter(Sitting& sitting, ResultsStore& store, Timeline& timeline)
    : sitting_(sitting), store_(store), screen_(timeline), windowTimeline_(&timeline),
      immediatePort_(nullptr), message_(texts::rollPrompt.de), shownDice_(startDice()) {}

void Presenter::done() {
    // A window plays its own timeline and reports back; otherwise the windows count as
    // closed as soon as they are shown.
    if (windowTimeline_) return windowTimeline_->composed();
    for (;;) {
        if (immediatePort_) ownTimeline_.playAll(*immediatePort_);
        if (afterStatistics_ == GameEnd::None) return;
        settle(std::exchange(afterStatistics_, GameEnd::None));
    }
}

// --- texts -----------------------------------------------------------------------

void Presenter::setMessage(std::string_view text) {
    message_.assign(text);
    screen_.showText(TextField::Message, message_);
}

void Presenter::setMoneyMessage(std::string_view text) {
    moneyMessage_.assign(text);
    screen_.showText(TextField::MoneyMessage, moneyMessage_);
}

std::string Presenter::pointsText(std::int32_t points) const {
    const Results& r = sitting_.results();
    double value = points;
    if (r.total != 0) value += std::floor(percent(r.won, r.total));
    return formatWhole(value);
}

void Presenter::showPoints(std::int32_t points) {
    pointsLabel_ = pointsText(points);
    screen_.showText(TextField::Points, pointsLabel_);
}

std::string Presenter::setupCaption() const {
    const auto& t = sitting_.setup() == Setup::Y ? texts::toTSetup : texts::toYSetup;
    return std::string(t(sitting_.language()));
}

StatisticsTexts Presenter::statisticsTexts() const {
    const Results& r = sitting_.results();
    StatisticsTexts t;
    t.won = formatCount(r.won);
    t.lost = formatCount(r.lost);
    t.total = formatCount(r.total);
    if (r.total > 0) {
        const double p = percent(r.won, r.total);
        t.percent = formatPercent(p, decimalSeparator_);
        t.points = formatWhole(r.points + p);
    } else {
        t.percent = t.points = std::string(texts::noGames);
    }
    return t;
}

// The shares of won and lost games, of their sum whatever total was stored.
ChartValues Presenter::chartValues() const {
    const Results& r = sitting_.results();
    const std::int64_t games = addSaturated(r.won, r.lost);
    if (games == 0) return {};
    const double total = static_cast<double>(games);
    return {false, static_cast<float>(static_cast<double>(r.won) / total),
            static_cast<float>(static_cast<double>(r.lost) / total)};
}

// --- start, new games and the options -------------------------------------------------

void Presenter::start() {
    const ResultsStore::Loaded loaded = store_.load();
    if (loaded.found) {
        // Usable, but where the results cannot be saved: told before the first game.
        if (loaded.problem) screen_.reportFileProblem(loaded.problem);
        sitting_.start(loaded.results);
    } else {
        // A file that could not be used has been kept aside (or is left
        // alone when it could not be); the person is told, then the game
        // starts afresh.
        if (loaded.problem) screen_.reportFileProblem(loaded.problem);
        write(kStartResults);
        sitting_.start(kStartResults);
    }
    if (keeper_) {
        if (const FileProblem p = keeper_->load(); p) screen_.reportFileProblem(p);
    }
    showSetUp();
    screen_.checkBorderless(false);
    setMessage(texts::rollPrompt(sitting_.language()));
    done();
}

void Presenter::showSetUp() {
    screen_.clearArea();
    screen_.showText(TextField::SetupCaption, setupCaption());
    setMessage("");
    shownDice_ = startDice();
    const Position& p = sitting_.position();
    record_ = GameRecord{p.borderless, sitting_.setup(), sitting_.language(), {}, GameEnd::None};
}

void Presenter::drawPieces() {
    const Position& p = sitting_.position();
    screen_.drawPiece(p.quib, Piece::Red);
    for (int column = 1; column <= kColumns; ++column)
        screen_.drawPiece({column, p.chipRows(column)}, Piece::Blue);
}

void Presenter::paintBoard() {
    screen_.drawBoardGrid(sitting_.position().borderless);
    drawPieces();
    screen_.drawColumnNumbers();
    done();
}

void Presenter::showNewBoard() {
    screen_.drawBoardGrid(sitting_.position().borderless);
    drawPieces();
    setMessage(texts::rollPrompt(sitting_.language()));
    screen_.drawColumnNumbers();
}

void Presenter::newGame() {
    sitting_.newGame();
    showSetUp();
    showNewBoard();
    done();
}

void Presenter::toggleBorderless() {
    screen_.checkBorderless(!sitting_.position().borderless);
    sitting_.toggleBorderless();
    screen_.clearArea();
    showSetUp();
    showNewBoard();
    done();
}

void Presenter::toggleSetup() {
    sitting_.toggleSetup();
    screen_.clearArea();
    showSetUp();
    showNewBoard();
    done();
}

void Presenter::toggleLanguage() {
    sitting_.toggleLanguage();
    screen_.changeLanguage(sitting_.language());
    showSetUp();
    showNewBoard();
    done();
}

// --- the two turns ------------------------------------------------------------------------

void Presenter::roll(RandomSource& random) {
    Report steps;
    RecordingRandom recording(random);
    const RollResult r = sitting_.roll(recording, steps);
    if (r.status == RollResult::Status::BetTooHigh) {
        setMoneyMessage(texts::betTooHigh);
        screen_.showMoneyWindow();
        done();
        return;
    }
    setMoneyMessage("");
    if (r.status == RollResult::Status::PlayerToMove) return done();
    record_.turns.push_back({std::move(recording.draws), std::nullopt});

    const Roll& roll = sitting_.roll();
    screen_.drawDice(shownDice_, roll);
    screen_.drawSquares(r.dieOrder, roll);
    shownDice_ = roll;
    showHistory(r);
    screen_.drawRollMarkers(roll, r.pair);
    setMessage(texts::movePrompt(sitting_.language()));
    showSteps(steps, r.pointsBefore);
    if (r.end != GameEnd::None) endGame(r.end, r.lostAt);
    done();
}

// A count above 10 loses its bar, and starts again from nothing.
void Presenter::showHistory(const RollResult& r) {
    screen_.drawColumnNumbers();
    for (int column = 1; column <= kColumns; ++column) {
        const int rolls = r.rollCounts(column), pairs = r.pairCounts(column);
        if (rolls > 10) screen_.drawHistoryBar(column, HistoryBar::Rolls, rolls, true);
        if (pairs > 10) screen_.drawHistoryBar(column, HistoryBar::Pairs, pairs, true);
        if (rolls > 0 && rolls <= 10)
            screen_.drawHistoryBar(column, HistoryBar::Rolls, rolls, false);
        if (pairs > 0 && pairs <= 10)
            screen_.drawHistoryBar(column, HistoryBar::Pairs, pairs, false);
    }
    screen_.drawHistoryFrame();
}

void Presenter::press(Cell cell) {
    if (!geometry().contains(cell)) return;
    Report steps;
    const PressResult r = sitting_.press(cell, steps);
    if (!r.taken) return;
    if (!record_.turns.empty()) record_.turns.back().press = cell;
    showSteps(steps, r.pointsBefore);
    if (r.end == GameEnd::Won)
        endGame(GameEnd::Won, sitting_.position().quib);
    else
        setMessage(texts::rollPrompt(sitting_.language()));
    done();
}

// Each step as the rule took it: a piece leaves its cell (erased) for the
// next (drawn in its colour); the points label shows the points as they
// stood once the chips beside the Quib, or a chip's send-back checks, were
// done.
void Presenter::showSteps(const Report& steps, std::int32_t points) {
    using Kind = Event::Kind;
    for (const Event& e : steps) {
        points = pointsAfter(points, e.kind);
        switch (e.kind) {
        case Kind::ChipAdvanced:
        case Kind::ChipSentBack:
        case Kind::QuibMoved:
        case Kind::QuibSentBack: {
            const bool quib = e.kind == Kind::QuibMoved || e.kind == Kind::QuibSentBack;
            screen_.drawPiece(e.from(), Piece::Erase);
            screen_.drawPiece(e.to(), quib ? Piece::Red : Piece::Blue);
            break;
        }
        case Kind::NeighboursChecked:
        case Kind::AdvanceChecked:
            showPoints(points);
            break;
        case Kind::Passed:
            screen_.drawPassEmblem();
            break;
        default: // the ends of a game and the point lost: shown elsewhere or not at all
            break;
        }
    }
}

// --- the end of a game ---------------------------------------------------------------------

// The piece on `cell` is erased and drawn 100 times, the last time in its
// final colour. The states the pacing chooses are held on the screen.
void Presenter::flash(Cell cell, Piece during, Piece last) {
    screen_.flashStarts();
    auto held = [this](int state) {
        if (kFlashPacing.holds(state)) screen_.hold(state, kFlashPacing.holdMs);
    };
    for (int n = 1; n <= 100; ++n) {
        screen_.drawPiece(cell, Piece::Erase);
        held(2 * n - 1);
        screen_.drawPiece(cell, n < 100 ? during : last);
        held(2 * n);
    }
}

void Presenter::endGame(GameEnd end, Cell at) {
    const Language language = sitting_.language();
    switch (end) {
    case GameEnd::Won: // the Quib flashes blue and ends red on its goal
        flash(at, Piece::Blue, Piece::Red);
        setMessage(texts::youWin(language));
        break;
    case GameEnd::LostAtBaseRow: // the chip flashes red and ends blue on the base row
        flash(at, Piece::Red, Piece::Blue);
        setMessage(texts::youLost(language));
        break;
    case GameEnd::LostByHit: // the Quib flashes red and stays over the chip that hit it
        flash(at, Piece::Red, Piece::Red);
        setMessage(texts::youLost(language));
        break;
    case GameEnd::None:
        return;
    }
    showStatistics();
    afterStatistics_ = end;
}

void Presenter::settle(GameEnd end) {
    const Settlement s = sitting_.finishGame(end);
    if (s.settled) {
        screen_.showText(TextField::Credit, formatAmount(s.credit));
        screen_.showMoneyWindow();
    }
    // Written at once (after a reset, the starting values), so that a game killed later keeps it.
    write(sitting_.results());
    if (keeper_) {
        record_.end = end;
        if (const FileProblem p = keeper_->keep(record_); p) screen_.reportFileProblem(p);
    }
    showSetUp();
    showNewBoard();
}

// --- the hint ---------------------------------------------------------------------------------

void Presenter::showHint(Cell press, Cell arrival, double chanceToWin) {
    if (!sitting_.playerToMove()) return;
    const HintLine line =
        hintLine(press, arrival, sitting_.position().quib, chanceToWin, sitting_.language());
    const BoardGeometry board = geometry();
    HintView view{board.box(press), std::nullopt, line.chance, line.description};
    if (!(arrival == press)) view.arrival = board.box(arrival);
    hintShown_ = true;
    screen_.showHint(view);
    done();
}

void Presenter::showHintMissing(bool offline) {
    if (!sitting_.playerToMove()) return;
    const Language l = sitting_.language();
    const texts::Text& why = offline ? texts::hintOffline : texts::hintLoading;
    hintShown_ = true;
    screen_.showText(TextField::Message, withArgs(texts::hintMissing(l), {std::string(why(l))}));
    done();
}

void Presenter::clearHint() {
    if (!std::exchange(hintShown_, false)) return;
    screen_.clearHint();
    screen_.showText(TextField::Message, message_);
    done();
}

// --- the statistics, the stake and the results file -------------------------------------------

void Presenter::openStatistics() {
    showStatistics();
    done();
}

void Presenter::showStatistics() {
    screen_.showStatistics();
    statisticsShown();
}

void Presenter::statisticsClosed() {
    if (const GameEnd end = std::exchange(afterStatistics_, GameEnd::None); end != GameEnd::None)
        settle(end);
    done();
}

void Presenter::statisticsShown() {
    sitting_.totalGames();
    if (sitting_.results().total > 0) {
        pointsLabel_ = statisticsTexts().points;
        screen_.showText(TextField::Points, pointsLabel_);
    }
}

void Presenter::clearStatistics() {
    sitting_.clearStatistics();
    write(sitting_.results());
    done();
}

void Presenter::raiseBet() {
    if (!sitting_.raiseBet()) {
        setMoneyMessage(texts::betTooHigh);
        return done();
    }
    screen_.showText(TextField::Bet, formatAmount(sitting_.results().bet));
    done();
}

void Presenter::lowerBet() {
    if (!sitting_.lowerBet()) return;
    screen_.showText(TextField::Bet, formatAmount(sitting_.results().bet));
    if (sitting_.betWithinCredit()) setMoneyMessage("");
    done();
}

void Presenter::clearBet() {
    sitting_.clearBet();
    screen_.showText(TextField::Bet, formatAmount(sitting_.results().bet));
    setMoneyMessage("");
    done();
}

bool Presenter::confirmBet() {
    if (sitting_.betWithinCredit()) return true;
    setMoneyMessage(texts::betTooHigh);
    done();
    return false;
}

void Presenter::showStake() {
    screen_.showText(TextField::Bet, formatAmount(sitting_.results().bet));
    screen_.showText(TextField::Credit, formatAmount(sitting_.results().credit));
    done();
}

FileProblem Presenter::write(const Results& results) {
    FileProblem p = store_.write(results);
    if (p) screen_.reportFileProblem(p);
    return p;
}

FileProblem Presenter::save() {
    const FileProblem p = write(sitting_.results());
    done();
    return p;
}

} // namespace quib
