// The same picture on the desktop and in the browser: each position of same_picture.txt is
// played on the desktop's main window (offscreen, pixel ratio 1) and, by same_picture.mjs, on
// the page in headless Chromium; the free area and the board of both must agree.
//
// Both painters decide each pixel without antialiasing, by the same rules, with two
// exceptions: the page's text is antialiased (the canvas cannot switch that off), and the
// desktop's raster engine draws curves (ellipses, arcs, the round ends of lines) as Bézier
// approximations, so a pixel whose centre lies within a fraction of a pixel of a curve may fall
// on the other side. So:
//   - per pixel: at most kMostDiffering of a picture's pixels may differ in colour at all, and
//     only where the two painters may disagree: within the box of a text's glyphs (a pixel
//     wider all round), or within kEdgeReach pixels of the edge of a curve. Everywhere else the
//     colours are equal;
//   - per region: on a grid of kBlock x kBlock blocks, the colour most of a block's pixels have
//     on either side covers at least half as many pixels of the block on the other side, so
//     no part of a picture may show in another colour.
// The pictures of each run are in same_picture/ beside the test program, the desktop's as
// NAME-SURFACE-desktop.png, the page's in page/; for a picture that fails, the page's is copied
// beside the desktop's and NAME-SURFACE-differences.png shows where they differ, in red.
#include "present/canvas.h"
#include "records/results_store.h"
#include "texts/names.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/surface.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace quib;

namespace {

constexpr double kMostDiffering = 0.02;
constexpr double kEdgeReach = 1;
constexpr int kBlock = 9;

const QString kList = QStringLiteral(QUIB_SAME_PICTURE_LIST);
const QString kSite = QStringLiteral(QUIB_WEB_SITE);
const QString kWeb = QStringLiteral(QUIB_WEB_DIR);
const QString kOut = QDir(QStringLiteral(QUIB_SAME_PICTURE_OUT)).absolutePath();

struct Played {
    QString name;
    quint64 seed = 0;
    QStringList actions;
};

QList<Played> positions() {
    QList<Played> found;
    QFile f(kList);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return found;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.size() < 2) continue;
        Played p;
        p.name = words.takeFirst();
        p.seed = words.takeFirst().toULongLong();
        p.actions = words;
        found << p;
    }
    return found;
}

// Where the painters may disagree, from a surface's record of its steps (logical pixels, which
// are the image's at ratio 1): within the box of each text's glyphs in the desktop's font, a
// pixel wider all round, and near the edges of the curves.
class Leeway {
public:
    explicit Leeway(const Surface& s) {
        s.canvas().record().forEach([this](const Step& step) { add(step); });
    }
    bool allows(int x, int y) const {
        const QPointF p(x + 0.5, y + 0.5);
        for (const QRectF& t : texts_)
            if (t.contains(p)) return true;
        for (const Ring& r : rings_)
            if (r.near(p)) return true;
        for (const Segment& g : segments_)
            if (g.near(p)) return true;
        return false;
    }

private:
    // The outline of an ellipse, stroked `half` to either side.
    struct Ring {
        QPointF centre;
        double a, b, half;
        bool near(QPointF p) const {
            auto inside = [&](double da, double db) {
                if (da <= 0 || db <= 0) return false;
                const double x = (p.x() - centre.x()) / da, y = (p.y() - centre.y()) / db;
                return x * x + y * y <= 1;
            };
            return inside(a + half + kEdgeReach, b + half + kEdgeReach) &&
                   !inside(a - half - kEdgeReach, b - half - kEdgeReach);
        }
    };
    // A segment: its round ends, and the whole band where it is slanted.
    struct Segment {
        QPointF from, to;
        double half;
        bool slanted;
        bool near(QPointF p) const {
            const double reach = half + kEdgeReach;
            for (QPointF end : {from, to})
                if (QLineF(end, p).length() <= reach) return true;
            if (!slanted) return false;
            const QPointF d = to - from;
            const double t =
                std::clamp(QPointF::dotProduct(p - from, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
            return QLineF(from + t * d, p).length() <= reach;
        }
    };

    void add(const Step& step) {
        const auto& [x, y, w, h] = step.at;
        const double half = step.width / 2.0;
        switch (step.kind) {
        case StepKind::Text: {
            // The glyphs' own box, from the baseline at the font's ascent below the top.
            const QFontMetricsF m(sansFont(step.fontSize, step.bold));
            const QRectF ink = m.tightBoundingRect(QString::fromStdString(step.text));
            texts_ << ink.translated(x, y + m.ascent()).adjusted(-1, -1, 1, 1);
            break;
        }
        case StepKind::Ellipse:
        case StepKind::Arc:
            rings_ << Ring{{x + w / 2, y + h / 2}, w / 2, h / 2, half};
            break;
        case StepKind::Line:
            segments_ << Segment{{x, y}, {w, h}, half, x != w && y != h};
            break;
        case StepKind::Box:
            break;
        }
    }

    QList<QRectF> texts_;
    QList<Ring> rings_;
    QList<Segment> segments_;
};

// The position played on the desktop: its free area and its board as drawn.
struct Pictures {
    QImage area, board;
    Leeway areaLeeway, boardLeeway;
};

Pictures playOnDesktop(const Played& p) {
    auto w = std::make_unique<MainWindow>(std::make_unique<MemoryStore>());
    w->setFlashPause(0);
    w->random().seed(p.seed);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) qWarning("window not exposed");
    for (const QString& a : p.actions) {
        if (a == QLatin1String("roll")) {
            QTest::mouseClick(w->rollButton(), Qt::LeftButton);
        } else if (a.size() == 4 && a.startsWith(QLatin1String("key")) && a[3] >= '1' &&
                   a[3] <= '9') {
            QTest::keyClick(w->rollButton(),
                            static_cast<Qt::Key>(Qt::Key_0 + (a[3].unicode() - '0')),
                            Qt::KeypadModifier);
        } else if (a == QLatin1String("borderless")) {
            w->menuAction(names::borderlessAction)->trigger();
        } else if (a == QLatin1String("night")) {
            QTest::mouseClick(w->area(), Qt::LeftButton, {}, QPoint(200, 390));
        } else {
            qFatal("unknown action %s", qPrintable(a));
        }
    }
    QCoreApplication::processEvents();
    Pictures out{w->area()->image(), w->board()->image(), Leeway(*w->area()), Leeway(*w->board())};
    w->hide();
    return out;
}

// How two pictures of one surface differ.
struct Difference {
    int pixels = 0;        // in another colour
    int outsideLeeway = 0; // of those, where the painters must agree
    int leeway = 0;        // the pixels where they may differ
    int blocks = 0;        // blocks whose main colour differs
    QPoint firstOutside, firstBlock;
    QImage marked; // the desktop's picture, faded, with the differing pixels in red
};

// How many pixels of the block have each colour.
QHash<QRgb, int> colours(const QImage& image, const QRect& block) {
    QHash<QRgb, int> count;
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x)
            ++count[image.pixel(x, y) | 0xff000000u];
    return count;
}

// Whether the colour most of one side's block has covers at least half as much of the other's.
bool sameColour(const QHash<QRgb, int>& one, const QHash<QRgb, int>& other) {
    QRgb main = 0;
    int most = 0;
    for (auto it = one.begin(); it != one.end(); ++it)
        if (it.value() > most) most = it.value(), main = it.key();
    return 2 * other.value(main) >= most;
}

Difference compare(const QImage& desktop, const QImage& page, const Leeway& leeway) {
    Difference d;
    d.marked = desktop.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < desktop.height(); ++y)
        for (int x = 0; x < desktop.width(); ++x) {
            const QRgb a = desktop.pixel(x, y), b = page.pixel(x, y);
            const bool differs = (a & 0xffffffu) != (b & 0xffffffu);
            const QRgb faded = qRgb(128 + qRed(a) / 2, 128 + qGreen(a) / 2, 128 + qBlue(a) / 2);
            d.marked.setPixel(x, y, differs ? qRgb(255, 0, 0) : faded);
            const bool allowed = leeway.allows(x, y);
            d.leeway += allowed;
            if (!differs) continue;
            ++d.pixels;
            if (!allowed && d.outsideLeeway++ == 0) d.firstOutside = {x, y};
        }
    for (int y = 0; y < desktop.height(); y += kBlock)
        for (int x = 0; x < desktop.width(); x += kBlock) {
            const QRect block = QRect(x, y, kBlock, kBlock).intersected(desktop.rect());
            const QHash<QRgb, int> mine = colours(desktop, block), theirs = colours(page, block);
            if ((!sameColour(mine, theirs) || !sameColour(theirs, mine)) && d.blocks++ == 0)
                d.firstBlock = {x, y};
        }
    return d;
}

} // namespace

Q_DECLARE_METATYPE(Played)

class SamePicture : public QObject {
    Q_OBJECT

    QString pageOut_;

private slots:
    void initTestCase() {
        QVERIFY2(!positions().isEmpty(), qPrintable(kList + " lists no position"));
        pageOut_ = kOut + "/page";
        QDir(kOut).removeRecursively(); // no pictures of an earlier run left to mislead
        QDir().mkpath(kOut);
        QProcess node;
        node.setProcessChannelMode(QProcess::ForwardedChannels);
        node.start(QStringLiteral(QUIB_NODE),
                   {QStringLiteral(QUIB_SAME_PICTURE_DRIVER), kList, kSite, kWeb, pageOut_});
        QVERIFY2(node.waitForFinished(120000), "the page's pictures took longer than 2 minutes");
        QCOMPARE(node.exitCode(), 0);
    }

    void samePicture_data() {
        QTest::addColumn<Played>("position");
        for (const Played& p : positions()) QTest::newRow(qPrintable(p.name)) << p;
    }
    void samePicture() {
        QFETCH(Played, position);
        const Pictures desktop = playOnDesktop(position);
        const std::pair<const char*, std::pair<const QImage*, const Leeway*>> surfaces[] = {
            {"area", {&desktop.area, &desktop.areaLeeway}},
            {"board", {&desktop.board, &desktop.boardLeeway}}};
        QStringList faults;
        for (auto [surface, drawn] : surfaces) {
            const QImage& mine = *drawn.first;
            const QString base = QStringLiteral("%1/%2-%3").arg(kOut, position.name, surface);
            const QImage page(
                QStringLiteral("%1/%2-%3-page.png").arg(pageOut_, position.name, surface));
            mine.save(base + "-desktop.png");
            if (page.size() != mine.size()) {
                faults << QStringLiteral("%1: the page's picture is %2x%3, the desktop's %4x%5")
                              .arg(surface)
                              .arg(page.width())
                              .arg(page.height())
                              .arg(mine.width())
                              .arg(mine.height());
                continue;
            }
            const Difference d = compare(mine, page, *drawn.second);
            const int allowed = static_cast<int>(kMostDiffering * mine.width() * mine.height());
            qInfo("%s %s: %d pixels differ (%d allowed), %d of them outside the leeway of %d "
                  "pixels, %d blocks",
                  qPrintable(position.name), surface, d.pixels, allowed, d.outsideLeeway, d.leeway,
                  d.blocks);
            if (d.pixels > allowed || d.outsideLeeway || d.blocks) {
                d.marked.save(base + "-differences.png");
                QFile::copy(
                    QStringLiteral("%1/%2-%3-page.png").arg(pageOut_, position.name, surface),
                    base + "-page.png");
                faults << QStringLiteral("%1: %2 pixels differ (%3 allowed), %4 where the painters "
                                         "must agree (first at %5,%6), %7 blocks in another colour "
                                         "(first at %8,%9)")
                              .arg(surface)
                              .arg(d.pixels)
                              .arg(allowed)
                              .arg(d.outsideLeeway)
                              .arg(d.firstOutside.x())
                              .arg(d.firstOutside.y())
                              .arg(d.blocks)
                              .arg(d.firstBlock.x())
                              .arg(d.firstBlock.y());
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ") + "; the pictures are in " + kOut));
    }
};

// Skipped (77) without the browser build or the browser's driver, as the other web tests are.
int main(int argc, char** argv) {
    if (!QFile::exists(kSite + "/index.html") || !QFile::exists(kWeb + "/node_modules")) {
        std::printf("SKIPPED: %s/index.html or %s/node_modules missing; `make web` builds the "
                    "site and installs the browser driver\n",
                    qPrintable(kSite), qPrintable(kWeb));
        return 77;
    }
    QApplication app(argc, argv);
    SamePicture test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_same_picture.moc"
