// State, set-up, new game, the option toggles and the board's paint.
#include "game.h"

#include "texts/texts.h"

#include <cstdlib>

namespace quib {

Game::Game(View& view, RandomSource& random, ResultsStore& store)
    : view_(view), random_(random), store_(store) {
    previousRoll(1) = 1, previousRoll(2) = 3, previousRoll(3) = 2;
    position.quib = {5, kBaseRow};
}

void Game::setMessage(std::string_view text) {
    message.assign(text); // reuses the text's storage: the line changes twice a roll
    if (view_.showsTexts) view_.showMessage(message);
}

void Game::start() {
    // The source of chance was seeded from the clock when it was made.
    static constexpr int kFaceNumbers[kFaces][kDice] = {{1, 1, 2}, {2, 3, 3}, {5, 4, 4},
                                                        {6, 5, 6}, {7, 8, 7}, {9, 9, 8}};
    for (int face = 1; face <= kFaces; ++face)
        for (int die = 1; die <= kDice; ++die) faces(face, die) = kFaceNumbers[face - 1][die - 1];
    loadResults();
    position.borderless = false;
    setup = Setup::Y;
    language = Language::German;
    setUp();
    view_.setBorderlessCheck(false);
    setMessage(texts::rollPrompt.de);
    cellSize = 500;
}

std::string Game::setupCaption() const {
    const auto& t = setup == Setup::Y ? texts::toTSetup : texts::toYSetup;
    return std::string(t(language));
}

void Game::setUp() {
    view_.clearWindow();
    position.quib = {5, kBaseRow};
    const std::string caption = setupCaption(); // the same text in each pass
    for (int column = 1; column <= kColumns; ++column) {
        position.chipRows(column) = setup == Setup::Y ? 5 - std::abs(5 - column) : 1;
        view_.setSetupCaption(caption);
        rollCounts(column) = 0;
        pairCounts(column) = 0;
    }
    setMessage("");
    previousRoll(1) = 1, previousRoll(2) = 3, previousRoll(3) = 2;
}

void Game::newGame() {
    setUp();
    view_.requestBoardRepaint();
}

void Game::toggleBorderless() {
    view_.setBorderlessCheck(!position.borderless);
    position.borderless = !position.borderless;
    view_.clearWindow();
    setUp();
    paintBoard();
}

void Game::toggleSetup() {
    setup = setup == Setup::Y ? Setup::T : Setup::Y;
    view_.clearWindow();
    setUp();
    paintBoard();
}

void Game::toggleLanguage() {
    language = language == Language::German ? Language::English : Language::German;
    view_.setLanguage(language);
    newGame();
}

void Game::paintBoard() {
    view_.drawBoardGrid(position.borderless);
    scaleHeight = boardExtent();
    scaleWidth = boardExtent();
    drawPiece(position.quib.column, position.quib.row, Piece::Red);
    drawChips();
    playerToMove = false; // the paint hands the turn to the dice
    setMessage(texts::rollPrompt(language));
    view_.printColumnNumbers();
}

void Game::drawChips() {
    for (int column = 1; column <= kColumns; ++column)
        drawPiece(column, position.chipRows(column), Piece::Blue);
}

// --- the results file --------------------------------------------------------

Results Game::currentResults() const {
    return {gamesWon, gamesLost, gamesTotal, bet, credit, points};
}

void Game::loadResults() {
    ResultsStore::Loaded loaded = store_.load();
    if (loaded.found) {
        const Results& r = loaded.results;
        gamesWon = r.won;
        gamesLost = r.lost;
        gamesTotal = r.total;
        bet = r.bet;
        credit = r.credit;
        points = r.points;
        return;
    }
    // A file that could not be used has been kept aside (or is left alone
    // when it could not be); the person is told, then the game starts afresh.
    if (loaded.problem) view_.reportFileProblem(loaded.problem);
    resetResults();
}

FileProblem Game::writeResults(const Results& results) {
    FileProblem p = store_.write(results);
    if (p) view_.reportFileProblem(p);
    return p;
}

void Game::resetResults() {
    writeResults(kStartResults);
    gamesWon = gamesLost = gamesTotal = 0;
    bet = kStartResults.bet;
    credit = kStartResults.credit;
    points = 0;
}

FileProblem Game::save() {
    return writeResults(currentResults());
}

} // namespace quib
