// SPDX-License-Identifier: MIT
#pragma once
// What lies at the settings file's place, reached one name at a time from the
// root through opened folders (openat with O_PATH | O_NOFOLLOW, each link read
// with readlinkat and followed by hand), so nothing found is looked up by its
// path again: a FIFO read would wait for ever, a device would be read without
// end, a link to a device must not be replaced with a file, and a folder
// another user controls can change between a look and a use.

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace cirranox {

// The folder for per-user settings by the XDG base directory rules:
// XDG_CONFIG_HOME when it is an absolute path (a relative one is ignored),
// else HOME's .config; nothing when HOME is not an absolute path either (a
// service or a root shell with no home), and then nothing is saved.
std::optional<QString> configHome(const QByteArray& xdgConfigHome, const QByteArray& home);

// The program writes under 100 bytes; a file 600 times that is damaged, and
// reading it (junk keys by the million) would stall the start and the exit.
inline constexpr qint64 kMaxStoreBytes = 64 * 1024;
// A file over the limit is moved aside under this suffix (then "-2", "-3", ...).
inline constexpr QLatin1StringView kSetAsideSuffix{".too-large"};

#ifdef Q_OS_UNIX
// An open file descriptor, closed when it goes.
class UniqueFd
{
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    ~UniqueFd();
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

struct StorePlace
{
    enum class State {
        Missing,   // nothing there yet: the first write creates it
        Regular,   // a regular file within the limit
        Oversized, // a regular file over the limit
        Unusable,  // a FIFO, device, folder, socket, link loop, or out of reach
        Refused,   // reached only through a link another user could have made
    };
    State state = State::Unusable;
    // The folder that holds the file, opened; and the file's name in it, with
    // every link on the way followed.
    UniqueFd folder;
    QByteArray name;
    // Regular and Oversized: the file, opened for reading, and what it is.
    UniqueFd file;
    struct stat st = {};
    // The file's own name is a link (as dotfile managers make them).
    bool throughLink = false;
    // Refused: why, in words for the user.
    QString why;
};

// A folder a save made, removed again if the save fails.
struct MadeFolder
{
    UniqueFd parent;
    QByteArray name;
};

// The file `fileName` in `folderName` under the settings home `home` (an
// absolute path). A link is followed only where the link and the folder it
// sits in belong to the user running the program, and the folder it reaches
// too; the system's own (root's links in root's folders) are followed as
// the kernel follows them. With `made`, the settings home and the program's
// folder are made where missing (never a folder above them, nor one at a
// link's target), each recorded there.
StorePlace openStorePlace(const QString& home, QByteArrayView folderName, QByteArrayView fileName,
                          std::vector<MadeFolder>* made = nullptr,
                          qint64 maxBytes = kMaxStoreBytes);

// Removes the folders in `made`, the last made first.
void removeMadeFolders(std::vector<MadeFolder>& made);

// Renames `from` to `to` in `folder`, never over a file already there (a
// file system without RENAME_NOREPLACE gets a hard link and an unlink).
bool moveWithoutReplacing(int folder, const QByteArray& from, const QByteArray& to);

// Renames the place's file to the first free "<name>.too-large",
// "<name>.too-large-2", ... in its folder, never over another file, and only
// the very file that was opened. The new name, or an empty text if it stayed.
QByteArray setStoreFileAside(const StorePlace& place);
#endif

} // namespace cirranox
