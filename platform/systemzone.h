// SPDX-License-Identifier: MIT
#pragma once
// The computer's zone, read from the system once and again only when one of
// the files the system keeps it in changes, so a clock asking for it every
// second costs nothing.

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimeZone>
#include <QTimer>

#include <functional>

namespace cirranox {

class SystemZone final : public QObject
{
    Q_OBJECT
public:
    using Reader = std::function<QTimeZone()>;

    // The files a Unix system names its zone in: a link or copy, and the
    // name files some distributions keep beside it.
    static QStringList zoneFiles();
    // The system's zone; UTC where the system names none Qt knows.
    static QTimeZone readSystemZone();

    // Watches `files` and the folders holding them (a zone is usually set by
    // replacing the link, which a watch on the old file never sees). Where
    // none of the folders exists, as on Windows, it reads again once a minute.
    explicit SystemZone(const QStringList& files = zoneFiles(), Reader read = readSystemZone,
                        QObject* parent = nullptr);

    QTimeZone zone() const { return zone_; }

Q_SIGNALS:
    // The zone read again is another one.
    void changed();

private:
    void check();
    void watchFiles();

    static constexpr int kPollMs = 60 * 1000;

    QStringList files_;
    Reader read_;
    QTimeZone zone_;
    QFileSystemWatcher watcher_;
    QTimer poll_{this};
};

} // namespace cirranox
