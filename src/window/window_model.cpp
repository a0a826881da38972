/*
 * Turns a shell's commands into the game's actions, and the presenter's calls back into pictures,
 * texts and what a screen reader hears. Each command goes through act(), which refuses it while a
 * hold of a flash is on the screen and clears the hint first. The presenter then composes into the
 * timeline it was built with, and play() plays that timeline with this model as the receiver of
 * its calls, so the drawing arrives at the private Port overrides. Those draw on the shell's
 * canvases and keep the board's and the dice area's descriptions current through describe(), which
 * tells the shell only what changed.
 */
#include "window_model.h"

#include "players/game_review.h"
#include "players/hint.h"
#include "present/areas.h"
#include "present/pictures.h"
#include "present/window_texts.h"
#include "records/results_text.h"
#include "texts/names.h"
#include "texts/texts.h"

#include <utility>

namespace quib {

// A null menu puts an entry on the bar, and the kind defaults to Entry. Every entry here that is
// not a menu is one of the names command() matches; the two menu names match none and return false
// there.
const std::array<MenuEntry, 13> kMenuBar{{
    {names::gameMenu, nullptr, MenuEntry::Kind::Menu},
    {names::newGameAction, names::gameMenu},
    {names::reviewAction, names::gameMenu},
    {names::exitAction, names::gameMenu},
    {names::optionsMenu, nullptr, MenuEntry::Kind::Menu},
    {names::borderlessAction, names::optionsMenu, MenuEntry::Kind::Check},
    {names::setupAction, names::optionsMenu},
    {names::statisticsAction, names::optionsMenu},
    {names::rulesAction, nullptr},
    {names::diceAction, nullptr},
    {names::moneyAction, nullptr},
    {names::languageAction, nullptr},
    {names::hintAction, nullptr},
}};

// The last field is the name of a text to look up, not the words themselves; the board has two
// rows, one for its name and one for its tooltip.
const std::array<ControlText, 8> kControlTexts{{
    {names::rollButton, ControlText::Kind::Description, "rollDescription"},
    {names::board, ControlText::Kind::Name, "boardName"},
    {names::board, ControlText::Kind::ToolTip, "boardKeys"},
    {names::diceArea, ControlText::Kind::Name, "diceAreaName"},
    {names::hintOverlay, ControlText::Kind::Name, "hintName"},
    {names::menuBar, ControlText::Kind::Name, "menuBarName"},
    {names::pointsLabel, ControlText::Kind::Name, "pointsName"},
    {names::messageLabel, ControlText::Kind::Name, "messageName"},
}};

// Members are built in their declared order, so sitting_, store_ and timeline_ exist before
// presenter_ takes them; store must not be null, as it is dereferenced here. boardLeft_ keeps the
// board's starting place until drawBoardGrid() moves it.
WindowModel::WindowModel(WindowShell& shell, std::unique_ptr<ResultsStore> store,
                         std::unique_ptr<GamesKeeper> games)
    : shell_(shell), store_(std::move(store)), games_(std::move(games)),
      presenter_(sitting_, *store_, timeline_), boardLeft_(areas::boardAtStart.left) {
    // The callback captures this; the timeline is a member, so it cannot call it after the model
    // is gone.
    timeline_.onComposed([this] { shell_.composed(); });
    // games_ is declared before presenter_ and so is destroyed after it: the pointer handed over
    // outlives the presenter.
    presenter_.keepGamesIn(games_.get());
}

WindowModel::~WindowModel() = default;

void WindowModel::setDecimalSeparator(std::string_view separator) {
    // Only a one-byte ASCII separator is taken: "," passes, while an empty string or a separator
    // written in several bytes leaves the game's own.
    if (separator.size() == 1 && static_cast<unsigned char>(separator[0]) < 128)
        presenter_.setDecimalSeparator(separator[0]);
}

void WindowModel::start() {
    presenter_.start();
}

// --- playing ---------------------------------------------------------------------------------

std::optional<Timeline::Hold> WindowModel::play() {
    // Cleared first, so that a timeline that runs to its end lifts the refusal of input.
    holding_ = false;
    if (const std::optional<Timeline::Hold> hold = timeline_.playUntilHold(*this)) {
        holding_ = true;
        return hold;
    }
    // Only once all is shown does the hint's entry follow the turn; a hold leaves it as it was.
    shell_.enableHint(hintAllowed());
    return std::nullopt;
}

double WindowModel::holdEnd(double now, int ms) {
    // The holds of a flash follow one beat rather than the clock: with ms 300, a hold at 1000 ends
    // at 1300; one asked for at 1320 still ends at 1600, since 1320 is not past 1300 + 300. One
    // asked for at 2000 is past 1600 + 300, so it starts a new beat and ends at 2300.
    if (!beatEnd_ || now > *beatEnd_ + ms) beatEnd_ = now;
    *beatEnd_ += ms;
    return *beatEnd_;
}

// --- the person's commands ---------------------------------------------------------------------

bool WindowModel::beginAction() {
    if (holding_) return false; // a flash is showing: the person's input is refused
    // The hint goes first in every accepted action, so no outline stays over a board the action
    // changes.
    presenter_.clearHint();
    return true;
}

template <typename Action> void WindowModel::act(Action&& action) {
    if (beginAction()) action();
}

bool WindowModel::command(std::string_view control) {
    using Command = void (WindowModel::*)();
    static constexpr std::pair<std::string_view, Command> commands[] = {
        {names::rollButton, &WindowModel::roll},
        {names::newGameAction, &WindowModel::newGame},
        {names::borderlessAction, &WindowModel::toggleBorderless},
        {names::setupAction, &WindowModel::toggleSetup},
        {names::statisticsAction, &WindowModel::openStatistics},
        {names::languageAction, &WindowModel::toggleLanguage},
        {names::hintAction, &WindowModel::askHint},
    };
    static constexpr std::pair<std::string_view, ShellWindow> windows[] = {
        {names::reviewAction, ShellWindow::Review},
        {names::rulesAction, ShellWindow::Rules},
        {names::diceAction, ShellWindow::Dice},
        {names::moneyAction, ShellWindow::Money},
    };
    // The game's commands call act() themselves; the first name that matches wins.
    for (const auto& [name, run] : commands)
        if (name == control) {
            (this->*run)();
            return true;
        }
    for (const auto& [name, window] : windows)
        if (name == control) {
            // The init-capture copies the structured binding, which a lambda cannot capture by
            // name before C++20.
            act([this, window = window] { shell_.openWindow(window); });
            return true;
        }
    // Leaving is no action of the game's: the shell leaves once what plays has been shown.
    if (control == names::exitAction) shell_.leave();
    // Exit bypasses act(), so it is taken even during a hold; any other unmatched name, such as a
    // menu's or a shell's own entry, gives false.
    return control == names::exitAction;
}

void WindowModel::roll() {
    act([this] { presenter_.roll(random_); });
}

void WindowModel::pressAt(double x, double y) {
    act([&] {
        const std::optional<Cell> cell =
            presenter_.geometry().cellAt(static_cast<float>(x), static_cast<float>(y));
        // A press where no cell lies, for example outside the board, does nothing, though the hint
        // has already been cleared.
        if (cell) presenter_.press(*cell);
    });
}

// Beyond the bordered board's edge such a press lies outside the board, and nothing happens;
// the borderless board's margins take it round to the other side.
void WindowModel::pressStep(BoardStep step) {
    act([&] {
        const Cell quib = sitting_.position().quib;
        // The target is the Quib's cell moved by the step; whether that cell is on the board is
        // left to the presenter.
        presenter_.press({quib.column + step.dc, quib.row + step.dr});
    });
}

void WindowModel::newGame() {
    act([this] { presenter_.newGame(); });
}

void WindowModel::toggleBorderless() {
    act([this] { presenter_.toggleBorderless(); });
}

void WindowModel::toggleSetup() {
    act([this] { presenter_.toggleSetup(); });
}

void WindowModel::toggleLanguage() {
    act([this] { presenter_.toggleLanguage(); });
}

void WindowModel::openStatistics() {
    act([this] { presenter_.openStatistics(); });
}

void WindowModel::clickFreeArea() {
    act([this] {
        pictures::night(shell_.areaCanvas());
        shell_.showNight();
    });
}

void WindowModel::clickMessageLabel() {
    act([this] { pictures::messageEmblem(shell_.areaCanvas()); });
}

// The best player's move now: an outline over the board, its chance to win in the message
// line's place, and both for a screen reader. Only a board whose table is not at hand (the
// page fetches them) has none: the message line says why, where the chance would show.
void WindowModel::askHint() {
    act([this] {
        // The missing table is told before the turn is checked, so "loading" or offline shows even
        // when no player is to move.
        if (const std::optional<bool> offline = shell_.hintTableMissing()) {
            presenter_.showHintMissing(*offline);
            return;
        }
        // No hint when it is not a player's turn or when the search finds no move; the message
        // line is left as it was.
        if (!sitting_.playerToMove()) return;
        const std::optional<Hint> found = hintFor(sitting_);
        if (!found) return;
        presenter_.showHint(found->press, found->arrival, found->chanceToWin);
    });
}

bool WindowModel::hintAllowed() const {
    // Both the turn and the statistics window decide: while the statistics are awaited, the hint
    // stays off.
    return sitting_.playerToMove() && !presenter_.awaitsStatistics();
}

void WindowModel::statisticsClosed() {
    presenter_.statisticsClosed();
}

void WindowModel::paintBoard() {
    presenter_.paintBoard();
}

FileProblem WindowModel::save() {
    return presenter_.save();
}

std::optional<std::string> WindowModel::loadResults(std::string_view bytes, std::string_view name) {
    FileReason why;
    // A file that fails to parse leaves the store untouched; the reason is worded in the language
    // of the moment.
    const std::optional<Results> results = parseResults(bytes, &why);
    const Language language = sitting_.language();
    if (!results)
        return withArgs(texts::fileUnusable(language),
                        {std::string(name), fileReasonText(why, language)});
    // A failed write is reported, but the load goes on with the results already parsed.
    if (FileProblem p = store_->write(*results)) reportFileProblem(p);
    // start() reads again from the store, which may leave the sitting in another language; the
    // language read before is compared with it after.
    presenter_.start();
    if (sitting_.language() != language) presenter_.toggleLanguage();
    // The money window, open or not, shows the bet and the credit of the file.
    presenter_.showStake();
    return std::nullopt;
}

// --- what the windows show -------------------------------------------------------------------

bool WindowModel::isNight() const {
    return pictures::isNight(shell_.areaCanvas());
}

std::string WindowModel::caption(std::string_view window, std::string_view control) const {
    const std::optional<texts::Text> t = texts::caption(window, control);
    // Until changeLanguage() has run once, every caption of the statistics window comes from the
    // start captions, as does any caption with no text of its own; neither gives an empty string.
    const bool started = window == names::statisticsWindow && !languageSwitched_;
    if (t && !started) return std::string((*t)(sitting_.language()));
    return std::string(texts::startCaption(window, control).value_or(std::string_view{}));
}

std::optional<GameReview> WindowModel::reviewLastGame() const {
    // With no game kept, there is nothing to review.
    if (games_->games().empty()) return std::nullopt;
    return reviewGame(games_->games().back());
}

// --- the presenter's calls ---------------------------------------------------------------------

void WindowModel::showText(TextField field, const std::string& text) {
    shell_.showText(field, text);
}

void WindowModel::checkBorderless(bool on) {
    shell_.checkBorderless(on);
}

void WindowModel::changeLanguage(Language language) {
    // From now on the statistics window takes the current language's captions (see caption()).
    languageSwitched_ = true;
    shell_.changeLanguage(language);
    // Both descriptions are worded in the language, so they are told again in the new one.
    describeBoard();
    describeDiceArea();
}

void WindowModel::clearArea() {
    shell_.areaCanvas().cls();
    // With no roll shown, the dice area's description is told as empty of dice.
    shownRoll_.reset();
    describeDiceArea();
}

void WindowModel::drawDice(const Roll& erased, const Roll& drawn) {
    pictures::dice(shell_.areaCanvas(), erased, drawn);
    // Set before describeDiceArea() reads it.
    shownRoll_ = drawn;
    describeDiceArea();
}

void WindowModel::drawSquares(const PerRollPlace<int>& dieOrder, const Roll& roll) {
    pictures::squares(shell_.areaCanvas(), dieOrder, roll);
}

void WindowModel::drawColumnNumbers() {
    pictures::columnNumbers(shell_.areaCanvas());
}

void WindowModel::drawHistoryBar(int column, HistoryBar bar, int height, bool erase) {
    pictures::historyBar(shell_.areaCanvas(), column, bar, height, erase);
}

void WindowModel::drawHistoryFrame() {
    pictures::historyFrame(shell_.areaCanvas());
}

void WindowModel::drawRollMarkers(const Roll& roll, int pair) {
    pictures::rollMarkers(shell_.areaCanvas(), boardLeft_, sitting_.position().borderless, roll,
                          pair);
}

void WindowModel::drawPassEmblem() {
    pictures::passEmblem(shell_.areaCanvas());
}

void WindowModel::drawBoardGrid(bool borderless) {
    // Set before placing the board, so that drawRollMarkers() then uses the board's new left edge
    // instead of its starting place.
    boardLeft_ = pictures::kBoardLeft;
    shell_.placeBoard();
    pictures::boardGrid(shell_.boardCanvas(), borderless);
}

void WindowModel::drawPiece(Cell cell, Piece piece) {
    pictures::piece(shell_.boardCanvas(), presenter_.geometry(), cell, piece);
    // An erase is not told on its own; the description is renewed when a piece is drawn.
    if (piece != Piece::Erase) describeBoard();
}

// The game has ended on the screen: the hint's entry is off and the message line invites no
// move until the next game.
void WindowModel::flashStarts() {
    shell_.hideHint();
    shell_.enableHint(false);
    shell_.showText(TextField::Message, {});
}

void WindowModel::showHint(const HintView& hint) {
    // The chance and the description go first, as the shell's showHint() expects them shown before
    // the outline.
    shell_.showText(TextField::Message, hint.chance);
    describe(Described::Hint, hint.description);
    shell_.showHint(hint);
}

void WindowModel::clearHint() {
    shell_.hideHint();
}

void WindowModel::showStatistics() {
    shell_.showStatistics();
}

void WindowModel::showMoneyWindow() {
    shell_.showMoneyWindow();
}

void WindowModel::reportFileProblem(const FileProblem& problem) {
    const Language language = sitting_.language();
    shell_.tellFileProblem(std::string(texts::fileTitle(language)),
                           fileProblemText(problem, language));
}

// --- what a screen reader hears ---------------------------------------------------------------

void WindowModel::describe(Described control, std::string text) {
    // Indexed by the enum's value, so told_ needs one string for each of the three Described
    // controls.
    std::string& told = told_[static_cast<int>(control)];
    // A text equal to the last one told is not repeated to the shell.
    if (text == told) return;
    told = std::move(text);
    shell_.describe(control, told);
}

// Where the Quib and every chip stand; each piece drawn tells it, and a screen reader hears of
// it only when a piece moved.
void WindowModel::describeBoard() {
    describe(Described::Board, boardDescription(sitting_.position(), sitting_.language()));
}

void WindowModel::describeDiceArea() {
    describe(Described::DiceArea, diceAreaDescription(shownRoll_, sitting_.language()));
}

} // namespace quib
