// The application's style with one change: the icon of the button that a menu bar or a tool
// bar shows when its entries do not fit is loaded when it is first drawn, not when the bar is
// built. The main window's menu bar always fits, and loading that icon at start reads its
// image files through every image format plugin installed, which costs the start more than
// the rest of the menu bar does.
#pragma once

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>

#include <optional>

namespace quib {

class LazyIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (option || (icon != SP_ToolBarHorizontalExtensionButton &&
                       icon != SP_ToolBarVerticalExtensionButton))
            return QProxyStyle::standardIcon(icon, option, widget);
        return QIcon(new Engine(const_cast<LazyIconStyle*>(this), icon));
    }

private:
    // Stands for the style's icon and loads it on the first question that needs its pixels.
    class Engine : public QIconEngine {
    public:
        Engine(LazyIconStyle* style, StandardPixmap icon) : style_(style), icon_(icon) {}

        void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                   QIcon::State state) override {
            loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
        }
        QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
            return loaded().pixmap(size, mode, state);
        }
        QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                             qreal scale) override {
            return loaded().pixmap(size, scale, mode, state);
        }
        QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
            return loaded().actualSize(size, mode, state);
        }
        QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
            return loaded().availableSizes(mode, state);
        }
        bool isNull() override { return false; } // the style has this icon
        QIconEngine* clone() const override { return new Engine(*this); }

    private:
        const QIcon& loaded() {
            if (!loaded_) {
                loaded_ = style_ ? style_->QProxyStyle::standardIcon(icon_, nullptr, nullptr)
                                 : QApplication::style()->standardIcon(icon_);
            }
            return *loaded_;
        }

        QPointer<LazyIconStyle> style_;
        StandardPixmap icon_;
        std::optional<QIcon> loaded_;
    };
};

} // namespace quib
