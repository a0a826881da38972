/*
 * Installs, once, a Qt accessibility factory that chooses an interface for a widget by which named
 * marker child it carries. A label with a caption source is named after that caption plus its own
 * text. A label marked as a read-in caption keeps its text as its name but reports itself
 * invisible. A widget marked for text exposes its accessible description through a read-only text
 * interface with no selection. Each public function installs the factory before adding its mark.
 */
#include "accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace quib {

namespace {

// The marks the game's accessible interfaces are chosen by, kept as children
// of the widget they describe, so they live as long as it does.
const QString kCaptionMark = QStringLiteral("quib_caption");
const QString kReadInMark = QStringLiteral("quib_read_in_value");
const QString kTextMark = QStringLiteral("quib_description_as_text");

// Holds the caption callback as a child of the value label, so CaptionedLabel can call it afresh
// each time the name is read.
class CaptionSource : public QObject {
public:
    CaptionSource(QLabel* label, std::function<QString()> caption)
        : QObject(label), caption_(std::move(caption)) {
        setObjectName(kCaptionMark);
    }
    QString caption() const {
        // Trims first and then drops one trailing colon: "Punkte: " becomes "Punkte:" and then
        // "Punkte".
        QString c = caption_().trimmed();
        if (c.endsWith(QLatin1Char(':'))) c.chop(1);
        return c;
    }

private:
    std::function<QString()> caption_;
};

// Searches direct children only, so a mark on a child widget does not change its parent's
// interface.
QObject* mark(QObject* object, const QString& name) {
    return object->findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
}

class CaptionedLabel : public QAccessibleWidget {
public:
    explicit CaptionedLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString caption =
            static_cast<CaptionSource*>(mark(object(), kCaptionMark))->caption();
        const QString shown = static_cast<QLabel*>(object())->text().trimmed();
        // Caption "Punkte" with shown text " 12 " gives "Punkte: 12", and with empty text gives
        // "Punkte".
        return shown.isEmpty() ? caption : caption + QStringLiteral(": ") + shown;
    }
};

// A caption that the value beside it reads out: it labels the value (Qt's
// relation through the buddy) and is not heard a second time on its own.
class ReadInCaption : public QAccessibleWidget {
public:
    explicit ReadInCaption(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        return static_cast<QLabel*>(object())->text().trimmed();
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Marked invisible so that a screen reader skips it, while its text still reaches the user
        // in the value's name.
        s.invisible = true;
        return s;
    }
};

// A widget whose description is its text, read-only, with no selection.
class DescribedWidget : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DescribedWidget(QWidget* widget) : QAccessibleWidget(widget) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    // No selection ever exists: offsets are zero, the count is zero and the setters do nothing.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // The description can shrink after the cursor was set, so the stored cursor is capped at the
    // current length when read.
    int cursorPosition() const override { return std::min(cursor_, characterCount()); }
    void setCursorPosition(int position) override {
        cursor_ = std::clamp(position, 0, characterCount());
    }
    QString text(int startOffset, int endOffset) const override {
        const QString all = description();
        // With a length of 5, the range (3, 99) yields mid(3, 2) and (-2, 1) yields the first
        // character.
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(description().size()); }
    // The text is not drawn as letters: it has no place of its own on the screen.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }
    using QAccessibleWidget::text;

private:
    QString description() const { return widget()->accessibleDescription(); }
    int cursor_ = 0;
};

QAccessibleInterface* gameInterfaces(const QString&, QObject* object) {
    // Labels are checked for the caption mark first, so a label carrying both marks gets
    // CaptionedLabel; nullptr leaves the object to Qt's other interfaces.
    if (!object || !object->isWidgetType()) return nullptr;
    auto* label = qobject_cast<QLabel*>(object);
    if (label && mark(label, kCaptionMark)) return new CaptionedLabel(label);
    if (label && mark(label, kReadInMark)) return new ReadInCaption(label);
    if (mark(object, kTextMark)) return new DescribedWidget(static_cast<QWidget*>(object));
    return nullptr;
}

void installInterfaces() {
    // The function-local static runs the lambda only once, so repeated calls never install the
    // factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(gameInterfaces);
        return true;
    }();
    Q_UNUSED(installed);
}

void setMark(QObject* object, const QString& name) {
    // Returns early if the mark is already there, so repeated calls add no duplicate child.
    if (mark(object, name)) return;
    auto* m = new QObject(object);
    m->setObjectName(name);
}

} // namespace

void nameWithCaption(QLabel* value, std::function<QString()> caption) {
    installInterfaces();
    new CaptionSource(value, std::move(caption));
}

void nameWithCaption(QLabel* value, QLabel* caption) {
    // The lambda reads the caption label's text at each query, so later changes to the caption are
    // heard.
    nameWithCaption(value, [caption] { return caption->text(); });
    // The buddy relation lets Qt report the caption as the label of the value.
    caption->setBuddy(value);
    setMark(caption, kReadInMark);
}

void offerDescriptionAsText(QWidget* widget) {
    installInterfaces();
    setMark(widget, kTextMark);
}

} // namespace quib
