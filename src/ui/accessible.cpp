#include "accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace quib {

namespace {

// Kept as a child of the label, so it lives as long as the label.
class CaptionSource : public QObject {
public:
    CaptionSource(QLabel* label, std::function<QString()> caption)
        : QObject(label), caption_(std::move(caption)) {
        setObjectName(QStringLiteral("quib_caption"));
    }
    QString caption() const {
        QString c = caption_().trimmed();
        if (c.endsWith(QLatin1Char(':'))) c.chop(1);
        return c;
    }

private:
    std::function<QString()> caption_;
};

CaptionSource* captionOf(QObject* object) {
    return object->findChild<CaptionSource*>(QStringLiteral("quib_caption"),
                                             Qt::FindDirectChildrenOnly);
}

class CaptionedLabel : public QAccessibleWidget {
public:
    explicit CaptionedLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString caption = captionOf(object())->caption();
        const QString shown = static_cast<QLabel*>(object())->text().trimmed();
        return shown.isEmpty() ? caption : caption + QStringLiteral(": ") + shown;
    }
};

QAccessibleInterface* captionedLabels(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    return label && captionOf(label) ? new CaptionedLabel(label) : nullptr;
}

} // namespace

void nameWithCaption(QLabel* value, std::function<QString()> caption) {
    static const bool installed = [] {
        QAccessible::installFactory(captionedLabels);
        return true;
    }();
    Q_UNUSED(installed);
    new CaptionSource(value, std::move(caption));
}

} // namespace quib
