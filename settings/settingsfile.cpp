// SPDX-License-Identifier: MIT
#include "settingsfile.h"

#include "inifile.h"
#include "storefile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace cirranox {

namespace {

#ifdef Q_OS_UNIX
QString filePath(const QString& home)
{
    return home + u'/' + settings::kFolder + u'/' + settings::kApplication +
           QStringLiteral(".conf");
}

QByteArray folderName()
{
    return QByteArray(settings::kFolder.data(), settings::kFolder.size());
}

QByteArray fileName()
{
    return QByteArray(settings::kApplication.data(), settings::kApplication.size()) + ".conf";
}

// Another Cirranox saving at the same moment holds the folder for a few
// milliseconds; whatever holds it longer is not waited for.
constexpr int kLockWaitMs = 1000;

// Two Cirranox processes saving at once take turns, so neither drops the key
// the other has just written. The kernel's lock on the folder itself (flock)
// leaves no file behind and goes with the process that held it, however it
// ended. Past the wait a save goes ahead unlocked: the rename keeps the file
// whole either way.
class FolderLock
{
public:
    FolderLock(int folder, int waitMs)
    {
        const QDeadlineTimer deadline(waitMs);
        while (!(held_ = ::flock(folder, LOCK_EX | LOCK_NB) == 0) && errno == EWOULDBLOCK &&
               !deadline.hasExpired())
            QThread::msleep(10);
        if (held_)
            folder_ = folder;
    }
    ~FolderLock()
    {
        if (held_)
            ::flock(folder_, LOCK_UN);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return held_; }

private:
    int folder_ = -1;
    bool held_ = false;
};

// The one name a save's new file has before it is renamed into place; a kill
// in between leaves only this, which the next start or save removes.
QByteArray pendingName(const QByteArray& name)
{
    return '.' + name + ".new";
}

struct Contents
{
    bool exists = false;
    QByteArray bytes;
    struct stat st = {};
};

// Read only if it is a regular file within the limit (it may have been
// swapped for a FIFO since it was looked at). Nothing when it cannot be
// read; no bytes when it is missing.
std::optional<Contents> readContents(int fd)
{
    Contents contents{true, {}, {}};
    bool ok = ::fstat(fd, &contents.st) == 0 && S_ISREG(contents.st.st_mode) &&
              contents.st.st_size <= kMaxStoreBytes;
    char buffer[8192];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n >= 0 && contents.bytes.size() + n <= kMaxStoreBytes;
        if (n <= 0)
            break;
        contents.bytes.append(buffer, n);
    }
    return ok ? std::optional(contents) : std::nullopt;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false; // a full disk among others
        done += n;
    }
    return ::fsync(fd) == 0;
}

// A new file's contents and mode: the old file's mode bits without setuid,
// setgid and sticky, and its group where the user may give it; a first file
// 0666 less the umask, which the kernel takes off.
bool fill(int fd, const QByteArray& bytes, const Contents& old)
{
    if (old.exists) {
        [[maybe_unused]] const int grouped = ::fchown(fd, uid_t(-1), old.st.st_gid);
        if (::fchmod(fd, old.st.st_mode & 0777) != 0)
            return false;
    }
    return writeAll(fd, bytes);
}

// Moves `from` to `to` in the folder; over an old file only where there is one.
bool renameInto(int folder, const QByteArray& from, const QByteArray& to, bool over)
{
    if (over)
        return ::renameat(folder, from.constData(), folder, to.constData()) == 0;
    return moveWithoutReplacing(folder, from, to);
}

// `bytes` in place of the file `name` in `folder` in one step: written in
// full to a file of no name in the same folder (O_TMPFILE), which gets a name
// only when complete (linkat through /proc/self/fd) and is renamed over the
// old file at once (an atomic rename). Where a file cannot be left unnamed or
// then named (no /proc in a build chroot), a named one (O_CREAT | O_EXCL |
// O_NOFOLLOW) takes its part: a save is never lost for want of one way of
// writing.
bool replaceFile(int folder, const QByteArray& name, const QByteArray& bytes, const Contents& old,
                 const QByteArray& fdFolder)
{
    const QByteArray pending = pendingName(name);
    ::unlinkat(folder, pending.constData(), 0);   // a kill's leftover; the lock is ours
    const mode_t mode = old.exists ? 0600 : 0666; // until it is the old file's
    if (UniqueFd unnamed(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        unnamed.valid()) {
        if (!fill(unnamed.get(), bytes, old))
            return false; // a full disk: another way fares no better
        const QByteArray self = fdFolder + '/' + QByteArray::number(unnamed.get());
        // Nothing to replace: the file appears whole in one step, and never
        // over one made meanwhile.
        if (!old.exists) {
            if (::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) ==
                0)
                return true;
            if (errno == EEXIST)
                return false;
        } else if (::linkat(AT_FDCWD, self.constData(), folder, pending.constData(),
                            AT_SYMLINK_FOLLOW) == 0) {
            // Renamed straight after it is named: the name a kill can leave
            // behind stands for two system calls.
            if (renameInto(folder, pending, name, true))
                return true;
            ::unlinkat(folder, pending.constData(), 0);
            return false;
        }
    }
    const UniqueFd named(::openat(folder, pending.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!named.valid())
        return false;
    if (fill(named.get(), bytes, old) && renameInto(folder, pending, name, old.exists))
        return true;
    ::unlinkat(folder, pending.constData(), 0);
    return false;
}

// What a save killed part way left, removed when no save is under way.
void clearPending(const StorePlace& place)
{
    const FolderLock lock(place.folder.get(), 0);
    if (lock.held())
        ::unlinkat(place.folder.get(), pendingName(place.name).constData(), 0);
}

// Where a save may write: the folder and any file there the user's own.
// Empty when it may; otherwise why not.
QString refusal(const StorePlace& place)
{
    if (place.state == StorePlace::State::Refused)
        return place.why;
    if (place.state == StorePlace::State::Missing && place.throughLink)
        return QStringLiteral("it is a link to a missing file, and a save makes no file through "
                              "a link");
    struct stat folder;
    if (::fstat(place.folder.get(), &folder) != 0 || folder.st_uid != ::geteuid())
        return QStringLiteral("its folder belongs to another user");
    if (place.state != StorePlace::State::Missing && place.st.st_uid != ::geteuid())
        return QStringLiteral("it belongs to another user");
    return {};
}
#endif

} // namespace

SettingsFile::SettingsFile(std::optional<QString> configHome, QByteArray fdFolder)
    : home_(std::move(configHome)), fdFolder_(std::move(fdFolder))
{
}

QStringList SettingsFile::read(const QList<settings::Key>& keys) const
{
    const QStringList none(keys.size(), QString());
#ifdef Q_OS_UNIX
    if (!home_)
        return none;
    const StorePlace place = openStorePlace(*home_, folderName(), fileName());
    if (place.state == StorePlace::State::Oversized) {
        // Kept for the user to look at; the next save starts a fresh file.
        if (refusal(place).isEmpty())
            setStoreFileAside(place);
        return none;
    }
    if (place.state != StorePlace::State::Regular)
        return none;
    if (refusal(place).isEmpty())
        clearPending(place);
    const std::optional<Contents> contents = readContents(place.file.get());
    return contents ? ini::readValues(contents->bytes, keys) : none;
#else
    return none;
#endif
}

bool SettingsFile::write(const QList<settings::Entry>& entries) const
{
#ifdef Q_OS_UNIX
    if (!home_)
        return false;
    std::vector<MadeFolder> made;
    StorePlace place = openStorePlace(*home_, folderName(), fileName(), &made);
    // A save that fails (a full disk) leaves no empty folder behind.
    const auto failed = [&made] {
        removeMadeFolders(made);
        return false;
    };
    if (place.state == StorePlace::State::Unusable)
        return failed();
    if (const QString why = refusal(place); !why.isEmpty()) {
        if (!std::exchange(told_, true))
            qWarning("cirranox: %s was left as it is, so the settings were not saved: %s.",
                     qPrintable(filePath(*home_)), qPrintable(why));
        return failed();
    }
    // If it cannot move, nothing overwrites it.
    if (place.state == StorePlace::State::Oversized && setStoreFileAside(place).isEmpty())
        return failed();
    const int folder = place.folder.get();
    const FolderLock lock(folder, kLockWaitMs);
    // Opened again under the lock: another Cirranox may have saved since.
    std::optional<Contents> old = Contents{};
    const UniqueFd now(::openat(folder, place.name.constData(),
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (now.valid())
        old = readContents(now.get());
    else if (errno != ENOENT)
        old.reset();
    // What cannot be read cannot be kept, nor another's file rewritten.
    if (!old || (old->exists && old->st.st_uid != ::geteuid()))
        return failed();
    const QByteArray bytes = ini::withValues(old->bytes, entries);
    if (old->exists && bytes == old->bytes)
        return true;
    // A file its user may not write is left as it is (root may write it).
    if (old->exists && !(old->st.st_mode & S_IWUSR) && ::geteuid() != 0)
        return failed();
    if (replaceFile(folder, place.name, bytes, *old, fdFolder_))
        return true;
    return failed();
#else
    Q_UNUSED(entries);
    return false;
#endif
}

} // namespace cirranox
