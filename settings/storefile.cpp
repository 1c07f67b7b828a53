// SPDX-License-Identifier: MIT
#include "storefile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <deque>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace cirranox {

std::optional<QString> configHome(const QByteArray& xdgConfigHome, const QByteArray& home)
{
    if (xdgConfigHome.startsWith('/'))
        return QDir::cleanPath(QFile::decodeName(xdgConfigHome));
    if (home.startsWith('/'))
        return QDir::cleanPath(QFile::decodeName(home) + QStringLiteral("/.config"));
    return std::nullopt;
}

#ifdef Q_OS_UNIX
UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

UniqueFd::~UniqueFd()
{
    if (fd_ >= 0)
        ::close(fd_);
}

namespace {

constexpr int kMaxLinks = 40; // the kernel's own limit before ELOOP

struct Step
{
    enum class Kind {
        Name,       // a name to look up in the current folder
        Home,       // the settings home's own name, made where missing
        Folder,     // the program's folder, made where missing
        File,       // the settings file's own name
        FromRoot,   // an absolute link's target starts again at the root
        OwnedCheck, // the folder a user's link reached must be the user's
    };
    Kind kind = Kind::Name;
    QByteArray name;
};

void appendNames(std::deque<Step>& steps, QByteArrayView path)
{
    for (const QByteArray& part : path.toByteArray().split('/'))
        if (!part.isEmpty() && part != ".")
            steps.push_back({Step::Kind::Name, part});
}

bool isLookUp(const Step& step)
{
    return step.kind == Step::Kind::Name || step.kind == Step::Kind::Home ||
           step.kind == Step::Kind::Folder || step.kind == Step::Kind::File;
}

StorePlace refused(const QString& why)
{
    StorePlace place;
    place.state = StorePlace::State::Refused;
    place.why = why;
    return place;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The folder opened for reading, so the save can lock it; where its user may
// not list it, only as a place (a save then goes ahead unlocked).
UniqueFd openedFolder(int folder)
{
    UniqueFd opened(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return opened.valid() ? std::move(opened) : UniqueFd(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
}

} // namespace

StorePlace openStorePlace(const QString& home, QByteArrayView folderName, QByteArrayView fileName,
                          std::vector<MadeFolder>* made, qint64 maxBytes)
{
    const uid_t user = ::geteuid();
    std::deque<Step> steps;
    appendNames(steps, QFile::encodeName(home));
    if (steps.empty())
        return {};
    steps.back().kind = Step::Kind::Home;
    steps.push_back({Step::Kind::Folder, folderName.toByteArray()});
    steps.push_back({Step::Kind::File, fileName.toByteArray()});

    // The folders from the root to the current one, so ".." climbs from where
    // a link really is, as the kernel climbs.
    std::vector<UniqueFd> chain;
    chain.emplace_back(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!chain.back().valid())
        return {};
    int links = 0;
    bool fileIsLink = false;
    while (!steps.empty()) {
        const Step step = std::move(steps.front());
        steps.pop_front();
        const int here = chain.back().get();
        if (step.kind == Step::Kind::FromRoot) {
            chain.resize(1);
            continue;
        }
        if (step.kind == Step::Kind::OwnedCheck) {
            struct stat st;
            if (::fstat(here, &st) != 0)
                return {};
            if (st.st_uid != user && st.st_uid != 0)
                return refused(QStringLiteral("a link leads into a folder of another user"));
            continue;
        }
        if (step.name == "..") {
            if (chain.size() > 1)
                chain.pop_back();
            continue;
        }
        const bool last = std::none_of(steps.begin(), steps.end(), isLookUp);
        UniqueFd fd(::openat(here, step.name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!fd.valid() && errno == ENOENT && last) {
            StorePlace place;
            place.state = StorePlace::State::Missing;
            place.folder = openedFolder(here);
            place.name = step.name;
            place.throughLink = fileIsLink;
            if (!place.folder.valid())
                return {};
            return place;
        }
        if (!fd.valid() && errno == ENOENT && made &&
            (step.kind == Step::Kind::Home || step.kind == Step::Kind::Folder)) {
            // The settings home as the XDG rules make it, 0700.
            if (::mkdirat(here, step.name.constData(),
                          step.kind == Step::Kind::Home ? 0700 : 0777) != 0)
                return {};
            made->push_back({UniqueFd(::fcntl(here, F_DUPFD_CLOEXEC, 0)), step.name});
            fd = UniqueFd(::openat(here, step.name.constData(),
                                   O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC));
        }
        struct stat st;
        if (!fd.valid() || ::fstat(fd.get(), &st) != 0)
            return {};
        if (S_ISLNK(st.st_mode)) {
            struct stat folder;
            if (++links > kMaxLinks || ::fstat(here, &folder) != 0)
                return {};
            const bool users = st.st_uid == user && folder.st_uid == user;
            const bool systems = st.st_uid == 0 && folder.st_uid == 0;
            if (!users && !systems)
                return refused(st.st_uid != user
                                   ? QStringLiteral("a link on the way belongs to another user")
                                   : QStringLiteral("a link on the way is in a folder of another "
                                                    "user"));
            char target[4096];
            const ssize_t n = ::readlinkat(fd.get(), "", target, sizeof target);
            if (n <= 0 || n == ssize_t(sizeof target))
                return {};
            fileIsLink = fileIsLink || last;
            const QByteArrayView to(target, n);
            std::deque<Step> expansion;
            if (to.startsWith('/'))
                expansion.push_back({Step::Kind::FromRoot, {}});
            appendNames(expansion, to);
            if (expansion.empty() || expansion.back().kind == Step::Kind::FromRoot)
                expansion.push_back({Step::Kind::Name, "."}); // "/" itself
            if (users && !last)
                expansion.push_back({Step::Kind::OwnedCheck, {}});
            steps.insert(steps.begin(), expansion.begin(), expansion.end());
            continue;
        }
        if (!last) {
            if (!S_ISDIR(st.st_mode))
                return {};
            chain.push_back(std::move(fd));
            continue;
        }
        StorePlace place;
        place.folder = openedFolder(here);
        place.name = step.name;
        place.throughLink = fileIsLink;
        if (!place.folder.valid() || !S_ISREG(st.st_mode))
            return {};
        // Opened by name once more, for reading; it must still be the file
        // just looked at, not one put there since.
        place.file = UniqueFd(::openat(here, step.name.constData(),
                                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!place.file.valid() || ::fstat(place.file.get(), &place.st) != 0 ||
            !sameFile(place.st, st))
            return {};
        place.state =
            place.st.st_size > maxBytes ? StorePlace::State::Oversized : StorePlace::State::Regular;
        return place;
    }
    return {};
}

void removeMadeFolders(std::vector<MadeFolder>& made)
{
    for (auto folder = made.rbegin(); folder != made.rend(); ++folder)
        ::unlinkat(folder->parent.get(), folder->name.constData(), AT_REMOVEDIR);
    made.clear();
}

bool moveWithoutReplacing(int folder, const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a second name, never over another
    // file, then the first one goes.
    if (::linkat(folder, from.constData(), folder, to.constData(), 0) != 0)
        return false;
    ::unlinkat(folder, from.constData(), 0);
    return true;
}

QByteArray setStoreFileAside(const StorePlace& place)
{
    const int folder = place.folder.get();
    for (int n = 1; n <= 100; ++n) {
        const QByteArray aside = place.name +
                                 QByteArray(kSetAsideSuffix.data(), kSetAsideSuffix.size()) +
                                 (n == 1 ? QByteArray() : '-' + QByteArray::number(n));
        if (!moveWithoutReplacing(folder, place.name, aside)) {
            if (errno == EEXIST)
                continue;
            return {}; // the folder refuses, not the name
        }
        // Moved by name: if the name was given to another file meanwhile,
        // that file goes back where it was.
        struct stat st;
        if (::fstatat(folder, aside.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(st, place.st))
            return aside;
        moveWithoutReplacing(folder, aside, place.name);
        return {};
    }
    return {};
}
#endif

} // namespace cirranox
