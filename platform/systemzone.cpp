// SPDX-License-Identifier: MIT
#include "systemzone.h"

#include <QFileInfo>

#include <utility>

namespace cirranox {

QStringList SystemZone::zoneFiles()
{
    // Qt reads the TZ variable first, then these.
    return {QStringLiteral("/etc/localtime"), QStringLiteral("/etc/timezone"),
            QStringLiteral("/etc/TZ")};
}

QTimeZone SystemZone::readSystemZone()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return zone.isValid() ? zone : QTimeZone::utc();
}

SystemZone::SystemZone(const QStringList& files, Reader read, QObject* parent)
    : QObject(parent), files_(files), read_(std::move(read)), zone_(read_())
{
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &SystemZone::check);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &SystemZone::check);
    QStringList folders;
    for (const QString& file : std::as_const(files_)) {
        const QString folder = QFileInfo(file).absolutePath();
        if (!folders.contains(folder) && QFileInfo(folder).isDir())
            folders.append(folder);
    }
    if (folders.isEmpty()) {
        poll_.setObjectName(QStringLiteral("zonePoll"));
        poll_.setInterval(kPollMs);
        connect(&poll_, &QTimer::timeout, this, &SystemZone::check);
        poll_.start();
        return;
    }
    watcher_.addPaths(folders);
    watchFiles();
}

void SystemZone::watchFiles()
{
    // Each file again: a watch on a link watches what it pointed to then, and
    // a file made since was never watched.
    if (const QStringList watched = watcher_.files(); !watched.isEmpty())
        watcher_.removePaths(watched);
    for (const QString& file : std::as_const(files_))
        if (QFileInfo::exists(file))
            watcher_.addPath(file);
}

void SystemZone::check()
{
    if (!poll_.isActive())
        watchFiles();
    const QTimeZone now = read_();
    if (now.id() == zone_.id())
        return;
    zone_ = now;
    Q_EMIT changed();
}

} // namespace cirranox
