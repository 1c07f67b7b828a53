// SPDX-License-Identifier: MIT
#include "icons.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace cirranox {

namespace {

// The application icon from its bitmaps, each decoded only when a size is
// asked for and not kept: a window manager takes its copy once, and the
// splash and About pictures are drawn once. bench_startup, given a build with
// a plain QIcon of the seven files as OTHER, shows that build about 110 KiB
// larger 2 s after start.
class BitmapIconEngine final : public QIconEngine
{
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        return devicePixmap(size, mode);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        // Qt 6.8 (Debian 13) asks in logical pixels with the scale beside
        // them; earlier versions (Debian 12's 6.4.2) in device pixels already.
        // The older branch goes once the oldest Qt built against is 6.8.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        return devicePixmap(size * scale, mode);
#else
        Q_UNUSED(scale);
        return devicePixmap(size, mode);
#endif
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap pixmap = devicePixmap(rect.size() * ratio, mode);
        pixmap.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, pixmap);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(bitmapFor(size), qMin(size.width(), size.height()));
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : kSides)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine* clone() const override
    {
        return new BitmapIconEngine;
    }
    QString key() const override
    {
        return QStringLiteral("cirranox-bitmaps");
    }

private:
    // The smallest bitmap that covers `size` (device pixels), scaled down to
    // fit where none matches.
    static QPixmap devicePixmap(const QSize& size, QIcon::Mode mode)
    {
        const int side = bitmapFor(size);
        QImage image(QStringLiteral(":/icons/cirranox-%1.png").arg(side));
        if (side > size.width() || side > size.height())
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return pixmap;
        QStyleOption option;
        return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }

    // The sizes window managers and panels take. The larger one and the SVG
    // are left to the installed icon theme.
    static constexpr int kSides[] = {16, 22, 24, 32, 48, 64, 128};

    static int bitmapFor(QSize size)
    {
        const int wanted = qMax(size.width(), size.height());
        for (int side : kSides)
            if (side >= wanted)
                return side;
        return kSides[std::size(kSides) - 1];
    }
};

} // namespace

QIcon applicationIcon()
{
    return QIcon(new BitmapIconEngine);
}

QPixmap iconPicture(int side)
{
    return QApplication::windowIcon().pixmap(QSize(side, side));
}

} // namespace cirranox
