// State, set-up, new game, the option toggles and the board's paint.
#include "game.h"

#include "texts/texts.h"

#include <cstdlib>

namespace quib {

Game::Game(View& view, RandomSource& random, ResultsStore& ablage)
    : view_(view), random_(random), store_(ablage) {
    previousRoll(1) = 1, previousRoll(2) = 3, previousRoll(3) = 2;
    quib.column = 5, quib.row = 9;
}

void Game::setMessage(std::string_view text) {
    message.assign(text); // reuses the text's storage: the line changes twice a roll
    if (view_.showsTexts) view_.showMessage(message);
}

void Game::start() {
    // The source of chance was seeded from the clock when it was made.
    static constexpr int kAugen[6][3] = {{1, 1, 2}, {2, 3, 3}, {5, 4, 4},
                                         {6, 5, 6}, {7, 8, 7}, {9, 9, 8}};
    for (int face = 1; face <= 6; ++face)
        for (int die = 1; die <= 3; ++die) faces(face, die) = kAugen[face - 1][die - 1];
    loadResults();
    borderless = false;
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
    quib.column = 5;
    quib.row = 9;
    const std::string caption = setupCaption(); // the same text in each pass
    for (int i = 1; i <= 9; ++i) {
        chipRows(i) = setup == Setup::Y ? 5 - std::abs(5 - i) : 1;
        view_.setSetupCaption(caption);
        rollCounts(i) = 0;
        pairCounts(i) = 0;
    }
    setMessage("");
    previousRoll(1) = 1, previousRoll(2) = 3, previousRoll(3) = 2;
}

void Game::newGame() {
    setUp();
    view_.requestBoardRepaint();
}

void Game::toggleBorderless() {
    view_.setBorderlessCheck(!borderless);
    borderless = !borderless;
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
    view_.drawBoardGrid(borderless);
    scaleHeight = boardExtent();
    scaleWidth = boardExtent();
    playerToMove = true;
    drawPiece(quib.column, quib.row, 2);
    playerToMove = false;
    drawChips();
    setMessage(texts::rollPrompt(language));
    view_.printColumnNumbers();
}

void Game::drawPiece(int column, int row, int mode) {
    if (!view_.drawsPictures) return;
    view_.drawPiece(column, row,
                    mode == 1      ? Piece::Erase
                    : playerToMove ? Piece::Red
                                   : Piece::Blue);
}

void Game::drawChips() {
    for (int i = 1; i <= 9; ++i) drawPiece(i, chipRows(i), 2);
}

float Game::cellCentreX(int c) const {
    float offset = borderless ? static_cast<float>(cellSize) : 0.0f;
    return offset + static_cast<float>(c * cellSize) - static_cast<float>(cellSize) / 2.0f;
}

// --- the results file --------------------------------------------------------

Results Game::currentResults() const {
    return {gamesWon, gamesLost, gamesTotal, bet, credit, points};
}

void Game::loadResults() {
    ResultsStore::Loaded loaded = store_.load();
    if (loaded.found) {
        const Results& e = loaded.results;
        gamesWon = e.gewonnen;
        gamesLost = e.verloren;
        gamesTotal = e.gesamt;
        bet = e.einsatz;
        credit = e.kredit;
        points = e.punkte;
        return;
    }
    // A file that could not be used has been kept aside (or is left alone
    // when it could not be); the person is told, then the game starts afresh.
    if (loaded.problem) view_.reportFileProblem(loaded.problem);
    resetResults();
}

FileProblem Game::writeResults(const Results& e) {
    FileProblem p = store_.write(e);
    if (p) view_.reportFileProblem(p);
    return p;
}

void Game::resetResults() {
    writeResults(kStartResults);
    gamesWon = gamesLost = gamesTotal = 0;
    bet = kStartResults.einsatz;
    credit = kStartResults.kredit;
    points = 0;
}

FileProblem Game::save() {
    return writeResults(currentResults());
}

} // namespace quib
