#pragma once
// Opening a local file for reading without ever blocking: only regular files are accepted, so a
// directory, a device or a FIFO in the file's place is refused before anything is read from it.

#include <QFile>
#include <QString>

namespace platform {

enum class OpenResult {
    Opened,     // a regular file, open for reading
    Missing,    // nothing of that name (or a dangling link)
    NotRegular, // a directory, a device, a FIFO or a socket
    Failed,     // it is there but could not be opened (permissions, I/O error)
};

// Opens `path` (links followed) into `file`, read-only. `file` is left closed unless the result is
// Opened. The file's size is its size at the moment of opening.
OpenResult openRegularFile(const QString &path, QFile &file);

} // namespace platform
