// SPDX-License-Identifier: MIT
#include "style.h"

#include "accessibility.h"
#include "tabstripaccessible.h"
#include "version.h"

#include "settings/settingskeys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QResource>
#include <QStyleOption>
#include <QWidget>

namespace cirranox {

namespace {

// Dialog buttons carry an icon only where the desktop's convention shows them
// (the style says so) and only from its icon theme; never Qt's built-in
// fallback pictures. With no icon the caption takes the button.
class ThemeButtonIcons final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        QString name; // from the icon naming specification; none for the rest
        switch (icon) {
        case SP_DialogOkButton:
        case SP_DialogYesButton:
            name = QStringLiteral("dialog-ok");
            break;
        case SP_DialogCancelButton:
        case SP_DialogNoButton:
            name = QStringLiteral("dialog-cancel");
            break;
        case SP_DialogCloseButton:
            name = QStringLiteral("dialog-close");
            break;
        case SP_DialogHelpButton:
        case SP_DialogOpenButton:
        case SP_DialogSaveButton:
        case SP_DialogApplyButton:
        case SP_DialogResetButton:
        case SP_DialogDiscardButton:
        case SP_DialogYesToAllButton:
        case SP_DialogNoToAllButton:
        case SP_DialogSaveAllButton:
        case SP_DialogAbortButton:
        case SP_DialogRetryButton:
        case SP_DialogIgnoreButton:
            break;
        default:
            return QProxyStyle::standardIcon(icon, option, widget);
        }
        return !name.isEmpty() && QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon();
    }
};

// The application icon from its bitmaps, each decoded only when a size is
// asked for and not kept: a window manager takes its copy once, and the
// splash and About pictures are drawn once. Keeping all seven decoded cost
// 100 KiB for the whole run.
class BitmapIconEngine final : public QIconEngine
{
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        return devicePixmap(size, mode);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        // Qt 6.8 asks in logical pixels with the scale beside them; earlier
        // versions in device pixels already.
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

class NoIconEngine final : public QIconEngine
{
public:
    void paint(QPainter*, const QRect&, QIcon::Mode, QIcon::State) override {}
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }
    QPixmap pixmap(const QSize&, QIcon::Mode, QIcon::State) override { return {}; }
    QPixmap scaledPixmap(const QSize&, QIcon::Mode, QIcon::State, qreal) override { return {}; }
    QIconEngine* clone() const override { return new NoIconEngine; }
    QString key() const override { return QStringLiteral("cirranox-none"); }
};

} // namespace

void setUpApplication(QApplication& app)
{
    setApplicationIdentity();
    installAccessibility();
    installStyle();
    setDefaultFont(app);
}

void setApplicationIdentity()
{
    QApplication::setApplicationName(QStringLiteral("Cirranox"));
    QApplication::setOrganizationName(settings::kFolder);
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.cirranox.Cirranox"));
    QApplication::setWindowIcon(QIcon(new BitmapIconEngine));
}

void installAccessibility()
{
    installTabStripAccessibility();
    installWidgetAccessibility();
}

void installStyle()
{
    QApplication::setStyle(new ThemeButtonIcons(QApplication::style()->name()));
}

void setDefaultFont(QApplication& app)
{
    app.setFont(layoutFont());
}

QFont layoutFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

void keepLayoutFont(QWidget& window)
{
    window.setFont(layoutFont());
}

// The @2x bitmaps' resource file, opened the first time a screen above a scale
// of 1 asks for a picture: share/cirranox beside the program's bin folder, or
// beside the program in its build tree.
namespace {
bool openDenseArtwork()
{
    static const bool opened = [] {
        const QString dir = QCoreApplication::applicationDirPath();
        for (const QString& folder :
             {dir + QLatin1String("/../share/cirranox"), dir + QLatin1String("/share/cirranox")})
            if (QResource::registerResource(folder + QLatin1String("/cirranox-dense.rcc")))
                return true;
        return false;
    }();
    return opened;
}
} // namespace

QPixmap picture(const QString& path)
{
    QString file = path;
    if (qApp->devicePixelRatio() > 1 && openDenseArtwork()) {
        QString dense = path;
        dense.insert(dense.lastIndexOf(u'.'), QLatin1String("@2x"));
        if (QFile::exists(dense))
            file = dense;
    }
    // QImageReader gives a "@2x" file its pixel ratio of 2.
    return QPixmap::fromImage(QImage(file));
}

QIcon noIcon()
{
    return QIcon(new NoIconEngine);
}

QPixmap iconPicture(int side)
{
    return QApplication::windowIcon().pixmap(QSize(side, side));
}

QFont captionFont(qreal points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

void setFonts(std::initializer_list<QWidget*> widgets, const QFont& font)
{
    for (QWidget* widget : widgets)
        widget->setFont(font);
}

void setTextColour(QWidget& window, const QColor& colour)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::WindowText, colour);
    window.setPalette(palette);
}

} // namespace cirranox
