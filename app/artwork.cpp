// SPDX-License-Identifier: MIT
#include "artwork.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QResource>
#include <QWidget>

namespace cirranox {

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

void setTextColour(QWidget& window, const QColor& colour)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::WindowText, colour);
    window.setPalette(palette);
}

} // namespace cirranox
