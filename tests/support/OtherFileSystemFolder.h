#pragma once

#include "tests/support/CSmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// A folder at a name under a test's root that lies on another file system than the root, for the
// length of a test, as an administrator puts a backup folder on another disk: a small file system
// mounted at the name itself, a link at the name to a small file system mounted beside it, or a
// link at the name to a folder of /dev/shm (a file system of its own on most machines). What it
// made goes with the object (the file systems are unmounted, the /dev/shm folder removed); the
// link stays for the root's own removal.
class COtherFileSystemFolder
{
public:
    static inline const char* const kKinds[] = {"mount", "link to a mount", "link to /dev/shm"};

    COtherFileSystemFolder(const QString& kind, const QString& root, const QString& name, qint64 bytes = 256 * 1024)
    {
        const QString path = root + QLatin1Char('/') + name;
        if (kind == QLatin1String("link to /dev/shm")) {
            m_shared = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/other-disk-XXXXXX"));
            if (!m_shared->isValid()) {
                m_unavailable = QStringLiteral("no folder can be made in /dev/shm");
                return;
            }
            if (Device(m_shared->path()) == Device(root)) {
                m_unavailable = QStringLiteral("/dev/shm is on the file system of the test's folder");
                return;
            }
            m_folder = m_shared->path();
            if (!QFile::link(m_folder, path))
                m_unavailable = QStringLiteral("no link can be made");
            return;
        }
        const bool linked = kind == QLatin1String("link to a mount");
        m_folder = linked ? root + QStringLiteral("/other-disk") : path;
        if (!QDir().mkdir(m_folder)) {
            m_unavailable = QStringLiteral("no folder can be made");
            return;
        }
        m_disk = std::make_unique<CSmallFileSystem>(m_folder, bytes);
        if (!m_disk->IsMounted())
            m_unavailable = QStringLiteral("this process cannot mount a file system");
        else if (linked && !QFile::link(m_folder, path))
            m_unavailable = QStringLiteral("no link can be made");
    }
    COtherFileSystemFolder(const COtherFileSystemFolder&) = delete;
    COtherFileSystemFolder& operator=(const COtherFileSystemFolder&) = delete;

    // Empty when the folder is in place; otherwise why it cannot be made here.
    QString Unavailable() const { return m_unavailable; }
    // The folder on the other file system (what the link leads to, or the mount itself).
    QString Folder() const { return m_folder; }
    // What the folder holds, hidden names included.
    QStringList Entries() const
    {
        return QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name);
    }
    // A small file system only: takes every free byte (with the file "filler"), or mounts it
    // again for reading only.
    bool Fill() const { return m_disk && m_disk->Fill(); }
    bool MakeReadOnly() const { return m_disk && m_disk->MakeReadOnly(); }
    // A small file system filled up only: frees the room the largest of the files takes, so that
    // any one of them fits there and no two do.
    bool LeaveRoomFor(const QStringList& files) const
    {
        qint64 largest = 0;
        for (const QString& file : files)
            largest = std::max(largest, QFileInfo(file).size());
        const qint64 page = ::sysconf(_SC_PAGESIZE);
        QFile filler(m_folder + QStringLiteral("/filler"));
        const qint64 room = (largest + page - 1) / page * page;
        return m_disk && largest > 0 && filler.size() >= room && filler.resize(filler.size() - room);
    }

    // A kind (or any text) as a test's name: letters and digits, "_" for every other character.
    static std::string TestName(const char* text)
    {
        std::string name;
        for (const char* p = text; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    }

    // The file system that holds the path.
    static dev_t Device(const QString& path)
    {
        struct stat status
        {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_dev : dev_t(0);
    }

private:
    QString m_folder;
    QString m_unavailable;
    std::unique_ptr<CSmallFileSystem> m_disk;
    std::unique_ptr<QTemporaryDir> m_shared;
};
