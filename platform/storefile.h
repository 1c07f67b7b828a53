#pragma once
// What lies at the settings file's place, found without opening it: QSettings
// would wait for ever reading a FIFO, read a device without end, and replace a
// link to a device with a file of its own.

#include <QString>

namespace cirranox {

// The program writes under 100 bytes; a file 600 times that is damaged, and
// reading it (junk keys by the million) would stall the start and the exit.
inline constexpr qint64 kMaxStoreBytes = 64 * 1024;
// A file over the limit is moved aside under this suffix (then "-2", "-3", ...).
inline constexpr QLatin1StringView kSetAsideSuffix{".too-large"};

struct StoreFile
{
    enum class State {
        Missing,   // nothing there yet: the first write creates it
        Regular,   // a regular file within the limit
        Oversized, // a regular file over the limit
        Unusable,  // a FIFO, device, folder, socket, link loop, or out of reach
    };
    State state = State::Unusable;
    // With symbolic links followed: the file to read and to write, so a link
    // (as dotfile managers make them) stays a link.
    QString path;
};

StoreFile inspectStoreFile(const QString& path, qint64 maxBytes = kMaxStoreBytes);

// Renames the file to the first free "<path>.too-large", "<path>.too-large-2",
// ..., never over another file. The new name, or an empty text if it stayed.
QString setStoreFileAside(const QString& path);

} // namespace cirranox
