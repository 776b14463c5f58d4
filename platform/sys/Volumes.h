#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;

namespace platform
{
// What kind of drive a mounted volume is. Only removable drives and fixed disks on the USB bus
// are meant for carrying files between machines.
enum class EDriveKind
{
    Unknown = 0,   // not recognised (virtual devices, loop devices, anything else)
    NoRootDir = 1, // the mount point is not there or not ready
    Removable = 2, // the block device says it is removable (USB stick, card reader)
    Fixed = 3,     // an internal disk
    FixedUsb = 4,  // a disk on the USB bus that does not say it is removable
    Remote = 5,    // a network file system
    CdRom = 6,     // an optical drive
    RamDisk = 7    // memory-backed file system
};

struct SVolume
{
    QString root;       // the mount point, absolute, without a trailing "/" (except "/" itself)
    QString device;     // the device it comes from ("/dev/sdb1")
    QString fileSystem; // the file system type ("vfat")
    QString label;      // the volume's name, may be empty
    EDriveKind kind = EDriveKind::Unknown;
};

// The kind of a volume from its device and file system type. Block devices are looked up in
// sysfs below sysRoot: a partition takes the "removable" flag of its disk, and a device whose
// sysfs path runs through a USB controller lies on the USB bus.
EDriveKind ClassifyVolume(const QString& device, const QString& fileSystem,
                          const QString& sysRoot = QStringLiteral("/sys"));

// Whether volumes of the kind can carry files between machines (removable, or fixed on USB).
bool IsCarrierKind(EDriveKind kind);

// The mounted volumes of this machine, classified, ordered by mount point.
QList<SVolume> MountedVolumes();

// Tells when the mount table changes. The kernel's table (/proc/self/mounts) is watched
// through its change notification; any other file (tests) is compared every interval.
class CMountTableWatcher : public QObject
{
    Q_OBJECT

public:
    explicit CMountTableWatcher(QObject* parent = nullptr,
                                const QString& mountTable = QStringLiteral("/proc/self/mounts"),
                                int pollIntervalMs = 2000);
    ~CMountTableWatcher() override;

signals:
    // A volume was mounted or unmounted.
    void Changed();

private:
    void Check();
    QByteArray ReadTable();

    QString m_path;
    QByteArray m_content;
    int m_fd = -1;
    QSocketNotifier* m_pNotifier = nullptr;
    QTimer* m_pTimer = nullptr;
};
}
