#include "storefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace cirranox {

StoreFile inspectStoreFile(const QString& path, qint64 maxBytes)
{
#ifdef Q_OS_UNIX
    constexpr int kMaxLinks = 40; // the kernel's own limit before ELOOP
    QString current = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (int links = 0; links <= kMaxLinks; ++links) {
        const QByteArray native = QFile::encodeName(current);
        struct stat st;
        if (::lstat(native.constData(), &st) != 0)
            return {errno == ENOENT ? StoreFile::State::Missing : StoreFile::State::Unusable,
                    current};
        if (S_ISREG(st.st_mode))
            return {st.st_size > maxBytes ? StoreFile::State::Oversized : StoreFile::State::Regular,
                    current};
        if (!S_ISLNK(st.st_mode))
            return {StoreFile::State::Unusable, current};
        char target[4096];
        const ssize_t n = ::readlink(native.constData(), target, sizeof target);
        if (n <= 0 || n == ssize_t(sizeof target))
            return {StoreFile::State::Unusable, current};
        // A relative target is relative to the link's own folder.
        const QString next = QFile::decodeName(QByteArray(target, n));
        current = QDir::cleanPath(QFileInfo(current).dir().absoluteFilePath(next));
    }
    return {StoreFile::State::Unusable, current};
#else
    const QFileInfo info(path);
    if (!info.exists())
        return {StoreFile::State::Missing, path};
    if (!info.isFile())
        return {StoreFile::State::Unusable, path};
    return {info.size() > maxBytes ? StoreFile::State::Oversized : StoreFile::State::Regular,
            info.canonicalFilePath()};
#endif
}

QString setStoreFileAside(const QString& path)
{
    for (int n = 1; n <= 100; ++n) {
        const QString aside =
            path + kSetAsideSuffix + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        // QFile::rename never replaces an existing file.
        if (QFile::rename(path, aside))
            return aside;
        const QFileInfo taken(aside);
        if (!taken.exists() && !taken.isSymLink())
            return {}; // the folder refuses, not the name
    }
    return {};
}

} // namespace cirranox
