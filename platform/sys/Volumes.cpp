/*
 * Lists mounted volumes with the kind of drive behind each, and signals when the mount table
 * changes. MountedVolumes passes device and file system type to ClassifyVolume, which settles what
 * it can from the strings and turns to sysfs only for block devices. The watcher keeps the last
 * table it read; a notifier or a timer calls Check, which emits Changed only when the bytes
 * differ. The signal carries no volume, so a receiver has to ask for the list itself.
 */
#include "Volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSocketNotifier>
#include <QStorageInfo>
#include <QTimer>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace platform
{
namespace
{
const QSet<QString>& RemoteFileSystems()
{
    static const QSet<QString> kinds = {
        QStringLiteral("nfs"),         QStringLiteral("nfs4"),       QStringLiteral("cifs"),
        QStringLiteral("smb3"),        QStringLiteral("smbfs"),      QStringLiteral("sshfs"),
        QStringLiteral("fuse.sshfs"),  QStringLiteral("9p"),         QStringLiteral("afs"),
        QStringLiteral("ceph"),        QStringLiteral("glusterfs"),  QStringLiteral("davfs"),
        QStringLiteral("fuse.davfs2"), QStringLiteral("fuse.rclone")};
    return kinds;
}

QByteArray ReadSmallFile(const QString& path)
{
    QFile file(path);
    // The trim matters because a sysfs flag reads as "1" with a line feed. A file that cannot be
    // opened gives an empty result, which counts as flag not set.
    return file.open(QIODevice::ReadOnly) ? file.read(64).trimmed() : QByteArray();
}

QString WithoutTrailingSlash(QString path)
{
    // The size test keeps "/" itself, while "/media/x//" becomes "/media/x".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}
}

EDriveKind ClassifyVolume(const QString& device, const QString& fileSystem, const QString& sysRoot)
{
    if (RemoteFileSystems().contains(fileSystem) || device.startsWith(QStringLiteral("//")))
        return EDriveKind::Remote;
    if (fileSystem == QLatin1String("tmpfs") || fileSystem == QLatin1String("ramfs"))
        return EDriveKind::RamDisk;
    // Decided before the device name is looked at, so a disc image mounted through a loop device
    // is still a CdRom.
    if (fileSystem == QLatin1String("iso9660") || fileSystem == QLatin1String("udf"))
        return EDriveKind::CdRom;
    if (!device.startsWith(QStringLiteral("/dev/")))
        return EDriveKind::Unknown;

    // Names such as /dev/disk/by-uuid/... or /dev/mapper/... lead to the block device.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    // When the device node cannot be resolved, the last part of the given path serves as the name:
    // "/dev/sdb1" gives "sdb1".
    const QString name = QFileInfo(canonical.isEmpty() ? device : canonical).fileName();
    if (name.startsWith(QStringLiteral("sr")))
        return EDriveKind::CdRom;
    // These devices can have sysfs entries too and would otherwise come out as Fixed.
    if (name.startsWith(QStringLiteral("loop")) || name.startsWith(QStringLiteral("ram"))
        || name.startsWith(QStringLiteral("zram")))
        return EDriveKind::Unknown;

    // The class entry is a link into the device tree. Only its resolved path has the disk as the
    // partition's parent folder and shows the bus, which the steps below rely on.
    const QString node = QFileInfo(sysRoot + QStringLiteral("/class/block/") + name).canonicalFilePath();
    if (node.isEmpty())
        return EDriveKind::Unknown;
    // A partition's flags belong to the disk one level up.
    const QString disk = QFileInfo::exists(node + QStringLiteral("/partition")) ? QFileInfo(node).absolutePath() : node;
    // Asked before the bus, so a USB stick that reports itself removable becomes Removable and not
    // FixedUsb.
    if (ReadSmallFile(disk + QStringLiteral("/removable")) == "1")
        return EDriveKind::Removable;
    if (disk.contains(QStringLiteral("/usb")))
        return EDriveKind::FixedUsb;
    return EDriveKind::Fixed;
}

bool IsCarrierKind(EDriveKind kind)
{
    return kind == EDriveKind::Removable || kind == EDriveKind::FixedUsb;
}

QList<SVolume> MountedVolumes()
{
    QList<SVolume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        SVolume volume;
        volume.root = WithoutTrailingSlash(storage.rootPath());
        volume.device = QString::fromLocal8Bit(storage.device());
        volume.fileSystem = QString::fromLatin1(storage.fileSystemType());
        volume.label = storage.name();
        volume.kind = storage.isValid() && storage.isReady() ? ClassifyVolume(volume.device, volume.fileSystem)
                                                             : EDriveKind::NoRootDir;
        volumes.append(volume);
    }
    // Roots are compared by code units, not by locale; volumes stacked on one mount point may come
    // in either order.
    std::sort(volumes.begin(), volumes.end(), [](const SVolume& a, const SVolume& b) { return a.root < b.root; });
    return volumes;
}

CMountTableWatcher::CMountTableWatcher(QObject* parent, const QString& mountTable, int pollIntervalMs)
    : QObject(parent), m_path(mountTable)
{
    // If the open fails, m_fd stays -1 and the watcher falls back to polling.
    if (m_path.startsWith(QStringLiteral("/proc/")))
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_CLOEXEC);
    // Needs m_fd settled, since ReadTable chooses its way by it, and gives Check its first content
    // to compare with.
    m_content = ReadTable();
    if (m_fd >= 0) {
        // The kernel marks the table with an exceptional condition whenever it changes.
        m_pNotifier = new QSocketNotifier(m_fd, QSocketNotifier::Exception, this);
        connect(m_pNotifier, &QSocketNotifier::activated, this, &CMountTableWatcher::Check);
    } else {
        m_pTimer = new QTimer(this);
        connect(m_pTimer, &QTimer::timeout, this, &CMountTableWatcher::Check);
        m_pTimer->start(pollIntervalMs);
    }
}

CMountTableWatcher::~CMountTableWatcher()
{
    // The notifier must go before its descriptor is closed; as a child object it would otherwise
    // be deleted only after this body.
    delete m_pNotifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

QByteArray CMountTableWatcher::ReadTable()
{
    if (m_fd < 0) {
        // Opened anew at each poll, so a file replaced under the same name is noticed.
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Reading the table from its start again also clears the change mark.
    QByteArray content;
    if (::lseek(m_fd, 0, SEEK_SET) != 0)
        return content;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(m_fd, buffer, sizeof(buffer));
        // The table may arrive in several pieces, so reading goes on until 0 marks the end; an
        // error also stops it and keeps what was read.
        if (count <= 0)
            break;
        content.append(buffer, count);
    }
    return content;
}

void CMountTableWatcher::Check()
{
    const QByteArray content = ReadTable();
    // A mount undone before the next read leaves equal content and gives no signal.
    if (content == m_content)
        return;
    // Stored before the signal, so a slot that runs an event loop and re-enters Check does not
    // report the same change again.
    m_content = content;
    emit Changed();
}
}

#include "moc_Volumes.cpp"
