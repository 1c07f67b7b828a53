// SPDX-License-Identifier: MIT
#include "icons.h"

#include <QIcon>
#include <QIconEngine>
#include <QPixmap>

namespace cirranox {

namespace {

// Stands behind an icon that paints nothing and offers no sizes or pixmaps, yet is not null to Qt,
// because it does have an engine.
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

QIcon noIcon()
{
    // The QIcon takes ownership of the engine, so nothing here deletes it.
    return QIcon(new NoIconEngine);
}

} // namespace cirranox
