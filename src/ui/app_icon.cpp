#include "app_icon.h"

#include "first_paint.h"

#include <QDir>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <memory>
#include <optional>

namespace quib {

namespace {

// The resource holds the icon theme's folders, one a size: NxN/apps/<app id>.png.
const QString kFolder = QStringLiteral(":/quib/icons");
const QString kFile = QStringLiteral("/apps/io.github.quibgame.Quib.png");

// The sizes the resource holds, each with its file, and the sizes decoded so far. Every copy
// of the icon shares one of these.
class IconFiles {
public:
    const QList<QSize>& sizes() {
        if (!sizes_) {
            sizes_.emplace();
            const QStringList folders = QDir(kFolder).entryList(QDir::Dirs, QDir::Name);
            for (const QString& folder : folders) {
                const QStringList wh = folder.split(u'x');
                if (wh.size() == 2) sizes_->append(QSize(wh[0].toInt(), wh[1].toInt()));
            }
            std::sort(sizes_->begin(), sizes_->end(),
                      [](QSize a, QSize b) { return a.width() < b.width(); });
        }
        return *sizes_;
    }

    // The size that draws `wanted` best: the smallest that is at least as large, else the
    // largest there is; an empty size if the resource holds none.
    QSize bestFor(QSize wanted) {
        const QList<QSize>& all = sizes();
        if (all.isEmpty()) return {};
        auto best = std::find_if(all.begin(), all.end(), [wanted](QSize s) {
            return s.width() >= wanted.width() && s.height() >= wanted.height();
        });
        return best != all.end() ? *best : all.last();
    }

    // The decoded sizes, among them the best for `wanted`. Qt's pixmap engine picks the same one
    // from these, scales it down where it is larger and makes the other modes' forms from it.
    const QIcon& decodedFor(QSize wanted) {
        const QSize size = bestFor(wanted);
        if (!size.isEmpty() && !decodedSizes_.contains(size)) {
            decodedSizes_.append(size);
            decoded_.addPixmap(QPixmap::fromImage(read(size)));
        }
        return decoded_;
    }

private:
    // Read as PNG and nothing else: a reader that guesses the format asks every image format
    // plugin installed first, and so loads them all (the SVG one with its library).
    static QImage read(QSize size) {
        QImageReader reader(kFolder + u'/' + QString::number(size.width()) + u'x' +
                                QString::number(size.height()) + kFile,
                            "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    }

    std::optional<QList<QSize>> sizes_;
    QList<QSize> decodedSizes_;
    QIcon decoded_;
};

class AppIconEngine : public QIconEngine {
public:
    explicit AppIconEngine(std::shared_ptr<IconFiles> files) : files_(std::move(files)) {}

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return files_->sizes(); }
    bool isNull() override { return files_->sizes().isEmpty(); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize actual = files_->bestFor(size);
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return files_->decodedFor(size).pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        files_->decodedFor(rect.size() * scale).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QIconEngine* clone() const override { return new AppIconEngine(files_); }

private:
    std::shared_ptr<IconFiles> files_;
};

} // namespace

QIcon appIcon() {
    static const QIcon icon(new AppIconEngine(std::make_shared<IconFiles>()));
    return icon;
}

void setAppIconAfterFirstPaint(QApplication& app) {
    afterFirstPaint(app, [](QWidget*) { QApplication::setWindowIcon(appIcon()); });
}

} // namespace quib
