#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// What a folder that others may write can hold besides its files: a symbolic link, a FIFO, a
// socket and a character device (root only), each made at a name of the folder, as the readers of
// such folders meet them. Each kind, with the words a reader names it with.
namespace NotPlainEntries
{
struct SKind
{
    const char* name; // for a test's name
    const char* what; // "a symbolic link", "a FIFO", "a socket", "a device"
};

inline const SKind kKinds[] = {{"link", "a symbolic link"},
                               {"FIFO", "a FIFO"},
                               {"socket", "a socket"},
                               {"device", "a device"}};

// Makes one of the kind at path; false when this process cannot make it here (a device needs
// root, a socket a path short enough for its address).
inline bool Make(const QString& what, const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (what == QLatin1String("a symbolic link"))
        return ::symlink("elsewhere.xml", native.constData()) == 0;
    if (what == QLatin1String("a FIFO"))
        return ::mkfifo(native.constData(), 0666) == 0;
    if (what == QLatin1String("a device"))
        return ::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (native.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}
} // namespace NotPlainEntries
