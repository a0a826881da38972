/*
 * Builds the game's main window: a fixed-size inner Surface flaeche_ holding the roll button, the
 * board Surface bild_ and the points and message labels, under a menu bar whose actions call into
 * game_. The Game drives the window through the view methods below, which draw in the scale units
 * of flaeche_ or bild_. The constructor builds the widgets and menus before game_.Form_Load, so
 * the game can reach them while it loads. An application-wide event filter repaints the board when
 * a covering window hides, and file problems wait in offeneProbleme_ until the window can show
 * them.
 */
#include "frm_quib.h"

#include "frm_lrw.h"
#include "frm_regeln.h"
#include "frm_statistik.h"
#include "geldfenster.h"
#include "look.h"
#include "surface.h"
#include "texts/texts.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace quib {

namespace {

QColor rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

const QColor kTag = rgb(0, 255, 0);   // the window's day background
const QColor kNacht = rgb(0, 0, 128); // palette colour 1, the night background
// The board's background; it also fills the icon and erases pieces by painting over them.
const QColor kBildGrund = rgb(255, 0, 255);

// The window's icon: a small board with the red Quib below a blue chip,
// drawn in a handful of the 16 classic colours.
QIcon quibIcon() {
    QPixmap pm(32, 32);
    pm.fill(kBildGrund);
    QPainter p(&pm);
    p.setPen(Qt::black);
    // 32 pixels with a line every 8 gives a 4 x 4 grid; i reaches 32, so the right and bottom
    // edges are drawn as well.
    for (int i = 0; i <= 32; i += 8) {
        p.drawLine(i, 0, i, 32);
        p.drawLine(0, i, 32, i);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(rgb(0, 0, 255));
    // Cell centres are 4, 12, 20 and 28, so each chip of radius 3 sits inside its 8-pixel cell.
    p.drawEllipse(QPointF(12, 4), 3, 3);
    p.drawEllipse(QPointF(28, 12), 3, 3);
    p.setBrush(rgb(255, 0, 0));
    p.drawEllipse(QPointF(12, 28), 3.2, 3.2);
    return QIcon(pm);
}

} // namespace

// game_ is given references to zufall_ and ablage_, so both must already exist when it is built;
// the order of the members in the class, not this list, decides that. bildLinks_ starts at bild_'s
// left edge of 2640 twips.
FrmQuib::FrmQuib(const QString& resultsPath)
    : ablage_(resultsPath.toStdString()), game_(*this, zufall_, ablage_),
      bildLinks_(twipsToPx(2640)) {
    bauen();
    menueBauen();
    // Only a one-character ASCII decimal separator is taken; any other leaves game_.Dezimaltrenner
    // as it was.
    const QString trenner = QLocale().decimalPoint();
    if (trenner.size() == 1 && trenner[0].unicode() < 128)
        game_.Dezimaltrenner = trenner[0].toLatin1();
    // Runs after bauen and menueBauen because the view methods the game calls use those widgets
    // and actions.
    game_.Form_Load();
    platzieren();
}

FrmQuib::~FrmQuib() {
    // These windows are created only on first use, so each pointer may still be null here, and
    // deleting null does nothing.
    delete statistik_;
    delete regeln_;
    delete lrw_;
}

void FrmQuib::bauen() {
    setWindowTitle(qs(texts::Quib_Titel));
    setWindowIcon(quibIcon());
    // MSWindowsFixedSizeDialogHint keeps the Windows frame from offering a resize.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(sansFont(8.25, true));

    // The inner area: 7455 x 6075 twips with a scale of 495 x 400 window units.
    flaeche_ = new Surface(this);
    flaeche_->setObjectName("frm_Quib");
    flaeche_->setFixedSize(twipsSize(7455, 6075));
    flaeche_->setFont(sansFont(8.25, true));
    flaeche_->setFontSize(8.25);
    flaeche_->setFontBold(true);
    flaeche_->setScale(kBreite, kHoehe);
    flaeche_->setBackColor(kTag);
    flaeche_->setForeColor(Qt::black);
    flaeche_->setPersistent(false); // until the first board paint
    setCentralWidget(flaeche_);
    // A click on the inner area runs Form_Click, which switches to the night colours.
    connect(flaeche_, &Surface::clicked, this, &FrmQuib::Form_Click);

    // Built with the German caption; setLanguage puts in the caption of the language in force.
    cmd_Wuerfeln_ = new QPushButton(qs(texts::caption("frm_Quib", "cmd_Wuerfeln")->de), flaeche_);
    cmd_Wuerfeln_->setObjectName("cmd_Wuerfeln");
    // Every geometry here is given in twips and converted to pixels.
    cmd_Wuerfeln_->setGeometry(twipsRect(240, 4320, 1935, 735));
    cmd_Wuerfeln_->setFont(sansFont(12, true));
    connect(cmd_Wuerfeln_, &QPushButton::clicked, this, [this] { game_.cmd_Wuerfeln_Click(); });

    bild_ = new Surface(flaeche_);
    bild_->setObjectName("Bild");
    // The left edge of 2640 twips is the value bildLinks_ holds until drawBoardGrid moves the
    // board.
    bild_->setGeometry(twipsRect(2640, 360, 4455, 4455));
    bild_->setFont(sansFont(8.25, false));
    bild_->setBackColor(kBildGrund);
    bild_->setForeColor(Qt::black);
    bild_->setPersistent(false);
    // The board takes focus only by Tab, so clicking it leaves focus where it is.
    bild_->setFocusPolicy(Qt::TabFocus);
    // bild_ keeps no drawing of its own, so each repaint it asks for goes to game_.Bild_Paint,
    // which draws grid and pieces again.
    connect(bild_, &Surface::paintRequested, this, [this] { game_.Bild_Paint(); });
    // The game gets board coordinates as float; the mouse button is ignored.
    connect(bild_, &Surface::mousePressed, this, [this](Qt::MouseButton, double x, double y) {
        game_.Bild_MouseDown(static_cast<float>(x), static_cast<float>(y));
    });

    lbl_Punkte_ = new QLabel(flaeche_);
    lbl_Punkte_->setObjectName("lbl_Punkte");
    lbl_Punkte_->setGeometry(twipsRect(240, 5160, 1935, 375));
    lbl_Punkte_->setFont(sansFont(12, true));
    lbl_Punkte_->setFrameStyle(QFrame::Box | QFrame::Plain);
    lbl_Punkte_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setColours(lbl_Punkte_, Qt::black, rgb(0, 255, 255));

    lbl_Meldungen_ = new QLabel(qs(texts::Meldungen_Entwurf), flaeche_);
    lbl_Meldungen_->setObjectName("lbl_Meldungen");
    lbl_Meldungen_->setGeometry(twipsRect(240, 5640, 1935, 255));
    lbl_Meldungen_->setFont(sansFont(9.75, false));
    // The label reaches towards the board as far as its longest message needs.
    int breit = lbl_Meldungen_->width();
    for (const texts::Text* t :
         {&texts::Wuerfeln_Prompt, &texts::Ziehen_Prompt, &texts::Gewonnen, &texts::Verloren})
        for (bool tysk : {true, false})
            breit = std::max(breit,
                             lbl_Meldungen_->fontMetrics().horizontalAdvance(qs((*t)(tysk))) + 2);
    lbl_Meldungen_->resize(breit, lbl_Meldungen_->height());
    setColours(lbl_Meldungen_, kTag, rgb(255, 0, 0));
    // The filter turns a left-button release inside this label into lbl_Meldungen_Click.
    lbl_Meldungen_->installEventFilter(this);

    setTabOrder(cmd_Wuerfeln_, bild_);
    cmd_Wuerfeln_->setFocus();

    geld_ = new Geldfenster(game_, this);
    // Filtering the whole application lets eventFilter see the Hide events of every window, not
    // only this one.
    qApp->installEventFilter(this);
}

void FrmQuib::menueBauen() {
    // Menus start with the German captions; setLanguage replaces them.
    auto cap = [](const char* control) { return qs(texts::caption("frm_Quib", control)->de); };
    QMenuBar* bar = menuBar();
    bar->setFont(sansFont(8.25, false));
    mnu_Spiel_ = bar->addMenu(cap("mnu_Spiel"));
    mnu_Spiel_->setObjectName("mnu_Spiel");
    mnu_neu_ = mnu_Spiel_->addAction(cap("mnu_neu"), this, [this] { game_.neues_Spiel(); });
    mnu_exit_ = mnu_Spiel_->addAction(cap("mnu_exit"), this, [this] { close(); });
    mnu_Optionen_ = bar->addMenu(cap("mnu_Optionen"));
    // Options sit at indexes 1 to 3, matching the names mnu_Option(1) to mnu_Option(3).
    mnu_Option_[1] = mnu_Optionen_->addAction(cap("mnu_Option(1)"), this,
                                              [this] { game_.Randlos_umschalten(); });
    mnu_Option_[1]->setCheckable(true);
    // Option 2 takes its text from texts::Zu_T_Aufstellung rather than a caption; the game changes
    // it later through setSetupCaption.
    mnu_Option_[2] = mnu_Optionen_->addAction(qs(texts::Zu_T_Aufstellung.de), this,
                                              [this] { game_.Aufstellung_umschalten(); });
    mnu_Option_[3] =
        mnu_Optionen_->addAction(cap("mnu_Option(3)"), this, [this] { showStatisticsModal(); });
    // The rules window is made on first use and reused afterwards; exec shows it modal.
    mnu_Regeln_ = bar->addAction(cap("mnu_Regeln"), this, [this] {
        if (!regeln_) regeln_ = new FrmRegeln(game_, this);
        regeln_->exec();
    });
    mnu_LurevWuerfel_ = bar->addAction(cap("mnu_LurevWuerfel"), this, [this] {
        if (!lrw_) lrw_ = new FrmLRW(game_, this);
        lrw_->exec();
    });
    mnu_Geld_ = bar->addAction(cap("mnu_Geld"), this, [this] { geld_->zeigenModal(); });
    mnu_Sprache_ = bar->addAction(cap("mnu_Sprache"), this, [this] { game_.Sprache_umschalten(); });

    // The object names are the control names of texts::captions, so menuAction and setLanguage can
    // find each action by its caption's control.
    const std::pair<QAction*, const char*> namen[] = {{mnu_Spiel_->menuAction(), "mnu_Spiel"},
                                                      {mnu_neu_, "mnu_neu"},
                                                      {mnu_exit_, "mnu_exit"},
                                                      {mnu_Optionen_->menuAction(), "mnu_Optionen"},
                                                      {mnu_Option_[1], "mnu_Option(1)"},
                                                      {mnu_Option_[2], "mnu_Option(2)"},
                                                      {mnu_Option_[3], "mnu_Option(3)"},
                                                      {mnu_Regeln_, "mnu_Regeln"},
                                                      {mnu_LurevWuerfel_, "mnu_LurevWuerfel"},
                                                      {mnu_Geld_, "mnu_Geld"},
                                                      {mnu_Sprache_, "mnu_Sprache"}};
    for (auto [a, n] : namen) a->setObjectName(n);
}

QAction* FrmQuib::menuAction(const QString& name) const {
    // Linear search over all child actions; the first with the name wins, and nullptr tells
    // setLanguage that a caption has no action.
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

// The window stands at a quarter of the screen's width from the left and a
// fifth of its height from the top. Its inner area is fixed rather than its
// outer size, since frames and menu bars differ between window systems.
void FrmQuib::platzieren() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // On a screen 1920 x 1080 pixels this gives x 436 (1920 / 4.4, truncated) and y 216.
    move(static_cast<int>(screen.width() / 4.4), screen.height() / 5);
    // 500 board units per cell, the step of the lines drawBoardGrid draws.
    game_.Feld = 500;
    // A fixed size constraint makes the window take its layout's size, so the fixed inner area
    // sets the outer size.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmQuib::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Problems reported before the window was visible are shown from the event loop once the show
    // has finished.
    if (!offeneProbleme_.empty()) QTimer::singleShot(0, this, &FrmQuib::zeigeProbleme);
}

// --- the game's view: the main window ------------------------------------------

void FrmQuib::clearWindow() {
    flaeche_->cls();
}

void FrmQuib::showMessage(const std::string& text) {
    lbl_Meldungen_->setText(QString::fromStdString(text));
}

void FrmQuib::showPoints(const std::string& text) {
    lbl_Punkte_->setText(QString::fromStdString(text));
}

void FrmQuib::setSetupCaption(const std::string& text) {
    // Option 2 is the setup entry whose text the game changes.
    mnu_Option_[2]->setText(QString::fromStdString(text));
}

void FrmQuib::setBorderlessCheck(bool on) {
    mnu_Option_[1]->setChecked(on);
}

void FrmQuib::setLanguage(bool tysk) {
    // Each caption of frm_Quib goes to the roll button or to the action with that object name;
    // captions matching neither are skipped.
    for (const texts::Caption& c : texts::captions) {
        if (c.window != "frm_Quib") continue;
        const QString text = qs(c.text(tysk));
        if (c.control == "cmd_Wuerfeln")
            cmd_Wuerfeln_->setText(text);
        else if (QAction* a = menuAction(qs(c.control)))
            a->setText(text);
    }
    // The other windows with captions of the switch exist from now on.
    statistikFenster().applyLanguage(tysk);
    // Creating the rules and dice windows here means that, when first opened, they already carry
    // the captions of this switch.
    if (!regeln_) regeln_ = new FrmRegeln(game_, this);
    regeln_->applyLanguage(tysk);
    if (!lrw_) lrw_ = new FrmLRW(game_, this);
    lrw_->applyLanguage(tysk);
    geld_->applyLanguage(tysk);
}

// --- the board -------------------------------------------------------------------

void FrmQuib::requestBoardRepaint() {
    bild_->requestRepaint();
}

void FrmQuib::drawBoardGrid(bool randlos) {
    // Clears the board, moves it to 168, 40 in the inner area's units and rescales it so that each
    // cell is game_.Feld units wide.
    bild_->cls();
    flaeche_->update();
    // The constructor held persistence off until this first board paint.
    flaeche_->setPersistent(true);
    // Matches the x of the move below; drawRollMarkers places its column markers from this value.
    bildLinks_ = 168;
    bild_->move(flaeche_->toPixels(168, 40).toPoint());
    bild_->setFillColor(kBildGrund);
    bild_->setFillStyle(Surface::FillStyle::Transparent);
    bild_->setDrawWidth(1);
    const int feld = game_.Feld;
    if (randlos) {
        // With Feld 500 the borderless board is 5500 units: a one-cell margin around the 9 x 9
        // cells.
        bild_->setScaleHeight(11 * feld);
        bild_->setScaleWidth(11 * feld);
        const double hoehe = bild_->scaleHeight(), breite = bild_->scaleWidth();
        // Verticals at 1000 to 4500 (500 + 500 i) run from 500 down to 5000; the horizontals at
        // 500 to 5000 cross the full width.
        for (int i = 1; i <= 8; ++i) bild_->line(500 + 500 * i, 500, 500 + 500 * i, hoehe - 500);
        for (int i = 1; i <= 10; ++i) bild_->line(0, 500 * i, breite, 500 * i);
        bild_->setDrawWidth(3);
        bild_->box(500, 500, 4990, 4990);
    } else {
        // With Feld 500 the bordered board is 4500 units, with inner lines at 500 to 4000 and the
        // frame on its edges.
        bild_->setScaleHeight(9 * feld);
        bild_->setScaleWidth(9 * feld);
        const double hoehe = bild_->scaleHeight(), breite = bild_->scaleWidth();
        for (int i = 1; i <= 8; ++i) {
            bild_->line(500 * i, 0, 500 * i, hoehe);
            bild_->line(0, 500 * i, breite, 500 * i);
        }
        bild_->setDrawWidth(3);
        bild_->box(0, 0, 4490, 4490);
    }
}

void FrmQuib::drawPiece(int column, int row, Piece how) {
    bild_->setFillStyle(Surface::FillStyle::Solid);
    // Any piece other than Red is filled blue; Erase then replaces fill and outline with the board
    // background.
    bild_->setFillColor(how == Piece::Red ? rgb(255, 0, 0) : rgb(0, 0, 255));
    QColor umriss = Qt::black;
    if (how == Piece::Erase) {
        bild_->setFillColor(kBildGrund);
        umriss = kBildGrund;
    }
    const double versatz = game_.Randlos ? game_.Feld : 0;
    const double feld = game_.Feld;
    bild_->setDrawWidth(3);
    // The centre lies half a cell before column * feld; column 1 with Feld 500 gives 250, or 750
    // on the borderless board with its one-cell margin.
    bild_->circle(versatz + column * feld - feld / 2, versatz + row * feld - feld / 2, 180, umriss);
}

// Each erase/draw pair of a flash reaches the screen before the next.
void FrmQuib::flashPause() {
    // A pause of zero or less skips both the forced repaint and the sleep.
    if (flashPauseMs_ <= 0) return;
    // repaint draws at once instead of queueing, so the state before the sleep is on the screen.
    bild_->repaint();
    // The sleep blocks the GUI thread for the whole pause.
    QThread::msleep(static_cast<unsigned long>(flashPauseMs_));
}

void FrmQuib::printColumnNumbers() {
    // The numbers 1 to 9 start at x 12 and y 262 in the inner area's units, just below the history
    // baseline at 260.
    flaeche_->setCurrentX(12);
    flaeche_->setCurrentY(262);
    for (int i = 1; i <= 9; ++i) flaeche_->printNumber(i, Surface::Ending::Separator);
}

// --- the roll display ----------------------------------------------------------

QColor FrmQuib::hintergrund() const {
    return flaeche_->backColor();
}
bool FrmQuib::isNight() const {
    // Only Form_Click sets kNacht as the background, so this is true from the first click on the
    // inner area.
    return hintergrund() == kNacht;
}

void FrmQuib::Wuerfelbild(int n, double x, double y, const QColor& colour) {
    // Pip offsets from the die's top left, centred on 25, 25; index 0 is empty so that n indexes
    // the table directly.
    static const std::vector<std::pair<int, int>> augen[10] = {
        {},
        {{25, 25}},
        {{20, 20}, {30, 30}},
        {{20, 28}, {25, 20}, {30, 28}},
        {{25, 17}, {17, 25}, {25, 33}, {33, 25}},
        {{25, 17}, {17, 25}, {25, 25}, {33, 25}, {25, 33}},
        {{17, 21}, {25, 17}, {33, 21}, {17, 29}, {25, 33}, {33, 29}},
        {{17, 21}, {25, 17}, {33, 21}, {17, 29}, {25, 25}, {33, 29}, {25, 33}},
        {{17, 17}, {25, 17}, {33, 17}, {17, 25}, {33, 25}, {17, 33}, {25, 33}, {33, 33}},
        {{17, 17}, {25, 17}, {33, 17}, {17, 25}, {25, 25}, {33, 25}, {17, 33}, {25, 33}, {33, 33}},
    };
    // Values outside 1 to 9 draw nothing.
    if (n < 1 || n > 9) return;
    flaeche_->setDrawWidth(1);
    for (auto [dx, dy] : augen[n]) flaeche_->circle(x + dx, y + dy, 2, colour);
}

void FrmQuib::showDice(const Arr1<int, 3>& alt, const Arr1<int, 3>& neu) {
    // The old dice are drawn over in the background colour to erase them, then the new ones drawn
    // at x 250, 290 and 330 (210 + 40 k) and y 330.
    const QColor weg = isNight() ? kNacht : kTag;
    const QColor neuFarbe = isNight() ? rgb(0, 255, 0) : rgb(128, 0, 128);
    for (int k = 1; k <= 3; ++k) Wuerfelbild(alt(k), 210 + 40 * k, 330, weg);
    for (int k = 1; k <= 3; ++k) Wuerfelbild(neu(k), 210 + 40 * k, 330, neuFarbe);
}

void FrmQuib::drawSquares(const Arr1<int, 3>& d, const Arr1<int, 3>& wurf) {
    flaeche_->setDrawWidth(4);
    const QColor farben[3] = {rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255)};
    for (int k = 1; k <= 3; ++k) {
        // For die 1 with d(1) 2 and wurf(1) 5: a = (2 + 1) * 10 = 30 and b = 50 + 40 - 10 = 80, a
        // red square from 30, 30 to 80, 80.
        const double a = (d(k) + k) * 10, b = 10 * wurf(k) + 40 - 10 * k;
        flaeche_->box(a, a, b, b, farben[k - 1]);
    }
}

void FrmQuib::drawHistoryBar(int i, bool pair, int height, bool erase) {
    flaeche_->setDrawWidth(3);
    // Each history slot is 16 units wide, a pair bar 3 units right of the other; slot 2 gives x 38
    // for a pair, 35 otherwise.
    const double x = 16 * i + (pair ? 6 : 3);
    const QColor farbe = erase ? hintergrund() : pair ? rgb(149, 0, 149) : rgb(149, 149, 0);
    // The bar rises 10 units per step of height from the baseline at 260; erasing redraws it in
    // the current background.
    flaeche_->line(x, 260, x, 260 - 10 * height, farbe);
}

void FrmQuib::drawHistoryFrame() {
    flaeche_->setDrawWidth(3);
    // The axis runs from the baseline at 260 up to 160, ten steps of 10 units.
    flaeche_->line(7, 260, 7, 160, Qt::black);
    flaeche_->setDrawWidth(1);
    const QColor strich = isNight() ? rgb(0, 255, 0) : rgb(0, 0, 128);
    for (int i = 1; i <= 10; ++i) {
        const double y = 260 - 10 * i;
        flaeche_->line(7, y, 150, y, rgb(14, 0, 14));
        // The short tick from 7 to 14 is drawn over the faint gridline in a colour that shows on
        // the current background.
        flaeche_->line(7, y, 14, y, strich);
    }
    flaeche_->setDrawWidth(3);
    // The baseline itself is drawn in the background colour.
    flaeche_->line(7, 260, 150, 260, hintergrund());
}

void FrmQuib::drawRollMarkers(const Arr1<int, 3>& wurf, int pairNumber) {
    flaeche_->setDrawWidth(2);
    const double L = bildLinks_;
    // Bordered columns are 33 units apart, column 1 spanning 175 to 195 with bildLinks_ 168;
    // borderless ones are 27 apart, column 1 spanning 204 to 220.
    auto x1 = [&](int c) { return game_.Randlos ? L + 27 * c + 9 : L + 33 * c - 26; };
    auto x2 = [&](int c) { return game_.Randlos ? L + 27 * c + 25 : L + 33 * c - 6; };
    // All nine columns are cleared in both rows first, so markers of the previous roll never
    // remain.
    for (int i = 1; i <= 9; ++i) {
        flaeche_->box(x1(i), 25, x2(i), 30, hintergrund());
        flaeche_->box(x1(i), 15, x2(i), 20, hintergrund());
    }
    const QColor marke = rgb(255, 0, 255);
    for (int k = 1; k <= 3; ++k) {
        flaeche_->box(x1(wurf(k)), 25, x2(wurf(k)), 30, marke);
        // The pair marker goes in the upper row, drawn once through k == 1, and only for a
        // pairNumber above 0.
        if (k == 1 && pairNumber > 0) flaeche_->box(x1(pairNumber), 15, x2(pairNumber), 20, marke);
    }
}

// --- night colours and the emblem ------------------------------------------------

void FrmQuib::Form_Click() {
    // Switches the inner area to night: after this isNight holds and the dice and history use
    // their night colours.
    flaeche_->cls();
    flaeche_->setBackColor(kNacht);
    flaeche_->setForeColor(rgb(128, 0, 128));
    const double groessen[9] = {14, 12, 12, 10, 10, 8, 8, 8, 8};
    // Each print moves the current position down, so the nine lines stack at falling sizes along x
    // 3.
    for (double g : groessen) {
        flaeche_->setFontSize(g);
        flaeche_->setCurrentX(3);
        flaeche_->print(qs(texts::Nacht_Wuerfel));
    }
    flaeche_->setCurrentY(0);
    flaeche_->setFontSize(8);
    const QString quib = qs(texts::Nacht_Quib);
    // Starts each line so that the text ends 3 units before the right edge.
    const double x = flaeche_->scaleWidth() - (flaeche_->textWidth(quib) + 3);
    setColours(lbl_Meldungen_, kNacht, rgb(255, 0, 0));
    for (int i = 1; i <= 31; ++i) {
        flaeche_->setCurrentX(x);
        flaeche_->print(quib);
    }
    // The emblem stands at the lower right of the inner area.
    Emblem(440, 380, 7, {255, 0, 0});
}

void FrmQuib::lbl_Meldungen_Click() {
    // Draws a large emblem on the inner area over the history region.
    Emblem(90, 209, 20, {255, 0, 0});
}

void FrmQuib::drawEmblem(float x, float y, float size, Rgb c) {
    // The public entry through which the game draws the emblem.
    Emblem(x, y, size, c);
}

// A circle inside a triangle of which the base and the left side are drawn,
// an arrow leaving the circle up and to the right, and an arc around the
// lower left corner.
void FrmQuib::Emblem(float x, float y, float size, Rgb c) {
    const QColor farbe = rgb(c.r, c.g, c.b);
    // q = s·√3; for size 7 that is about 12.12, half the triangle's side.
    const double X = std::floor(x), Y = std::floor(y), s = size, q = s * std::sqrt(3.0);
    flaeche_->setDrawWidth(1);
    flaeche_->circle(X, Y, s, farbe);
    flaeche_->line(X - q, Y + s, X + q, Y + s, farbe);
    // Base and left side meet at the apex 2 s above the centre, with the base s below it, so the
    // triangle is equilateral and the circle of radius s touches both sides.
    flaeche_->line(X - q, Y + s, X, Y - 2 * s, farbe);
    // The arrow starts on the circle at 60 degrees (its offset s/2, q/2 has length s) and ends 1.5
    // s from the centre; the next two lines are its head.
    flaeche_->line(X + s / 2, Y - q / 2, X + 3 * s / 4, Y - 3 * q / 4, farbe);
    flaeche_->line(X + 3 * s / 4, Y - 3 * q / 4, X + 3 * s / 4 - q / 8, Y - 3 * q / 4 + s / 8,
                   farbe);
    flaeche_->line(X + 3 * s / 4, Y - 3 * q / 4, X + 3 * s / 4, Y - 3 * q / 4 + s / 4, farbe);
    // Centred on the lower left corner with radius q, half the side.
    flaeche_->arc(X - q, Y + s, q, 5.6, 1.58, farbe);
}

bool FrmQuib::eventFilter(QObject* watched, QEvent* event) {
    // One of our windows that covered the board goes away: the board is
    // exposed and paints itself again, which hands the turn to the dice.
    if (event->type() == QEvent::Hide && watched != this && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        // The board's rectangle in global coordinates, comparable with the hidden window's frame.
        const QRect brett(bild_->mapToGlobal(QPoint(0, 0)), bild_->size());
        // Only another top-level window counts, only while this window shows and the game has not
        // ended, and only if its frame overlapped the board.
        if (w->isWindow() && isVisible() && !beendet_ && w->frameGeometry().intersects(brett))
            bild_->requestRepaint();
        // Returning false lets the Hide event go on to its target.
        return false;
    }
    if (watched == lbl_Meldungen_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        lbl_Meldungen_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        lbl_Meldungen_Click();
        // The release is consumed once it has counted as a click.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- other windows ---------------------------------------------------------------

FrmStatistik* FrmQuib::statistik() const {
    // Returns null while the statistics window has never been opened, without creating it.
    return statistik_;
}

FrmStatistik& FrmQuib::statistikFenster() {
    // Created on first need and reused afterwards.
    if (!statistik_) statistik_ = new FrmStatistik(game_, this);
    return *statistik_;
}

void FrmQuib::showStatisticsModal() {
    statistikFenster().exec();
}

void FrmQuib::setMoneyMessage(const std::string& text) {
    geld_->setMessage(QString::fromStdString(text));
}
void FrmQuib::showBet(std::int32_t einsatz) {
    geld_->showBet(einsatz);
}
void FrmQuib::showCredit(std::int32_t kredit) {
    geld_->showCredit(kredit);
}
void FrmQuib::showMoneyWindow() {
    // Shows the money window beside the game instead of modal.
    geld_->zeigenModeless();
}

// --- the results file and the end --------------------------------------------------

void FrmQuib::reportFileProblem(const FileProblem& p) {
    // Queued first; shown at once when the window is visible, otherwise showEvent shows them once
    // it is.
    offeneProbleme_.push_back(p);
    if (isVisible()) zeigeProbleme();
}

void FrmQuib::zeigeProbleme() {
    const bool tysk = game_.Tysk;
    // Taken from the front, so problems are shown in the order they were reported.
    while (!offeneProbleme_.empty()) {
        const FileProblem p = offeneProbleme_.front();
        offeneProbleme_.erase(offeneProbleme_.begin());
        const QString pfad = QString::fromStdString(p.path);
        const QString grund = QString::fromStdString(p.detail);
        const QString ablage = QString::fromStdString(p.backup);
        QString text;
        switch (p.kind) {
        case FileProblem::Kind::Unreadable:
        case FileProblem::Kind::Unusable:
            // Unreadable and Unusable share a layout: the path and the reason, then whether the
            // file was set aside.
            text = qs((p.kind == FileProblem::Kind::Unreadable ? texts::Datei_unlesbar
                                                               : texts::Datei_unbrauchbar)(tysk))
                       .arg(pfad, grund);
            text +=
                QLatin1Char(' ') + (ablage.isEmpty() ? qs(texts::Datei_nicht_beiseite(tysk))
                                                     : qs(texts::Datei_beiseite(tysk)).arg(ablage));
            break;
        case FileProblem::Kind::KeptAside:
            text = qs(texts::Datei_spaeter_beiseite(tysk)).arg(ablage);
            break;
        case FileProblem::Kind::NotSaved:
            text = qs(texts::Datei_nicht_gespeichert(tysk)).arg(pfad, grund);
            break;
        case FileProblem::Kind::None:
            // A None problem shows no box; continue goes on to the next one in the queue.
            continue;
        }
        // Without a visible main window the box has no parent.
        QMessageBox::warning(isVisible() ? this : nullptr, qs(texts::Datei_Titel(tysk)), text);
    }
}

void FrmQuib::closeEvent(QCloseEvent* event) {
    // Closing the window saves the results before it goes.
    Speichern_und_Beenden();
    event->accept();
}

// Writes the results, closes every window and ends the program. A failed
// write has been shown to the person before the program ends.
void FrmQuib::Speichern_und_Beenden() {
    // The exit menu and the close box both arrive here, and the results are written only once.
    if (beendet_) return;
    beendet_ = true;
    game_.Speichern();
    // Any failed write is shown before the other windows hide and the program quits.
    zeigeProbleme();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this) w->hide();
    // Quitting is queued, so the current close event finishes first.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

} // namespace quib
