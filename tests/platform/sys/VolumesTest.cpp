/*
 * Checks how mounted volumes are sorted into drive kinds by device and file system, what the list
 * of mounted volumes holds, and when the watcher signals a changed mount table. The sorting runs
 * against a sysfs tree built in a temporary folder, whose root is handed to ClassifyVolume, so the
 * result does not depend on the drives of the machine. The volume list and the last test use the
 * real system instead. The watcher's signals are awaited with QSignalSpy, which runs an event loop
 * and so needs a QCoreApplication.
 */
#include "platform/sys/Volumes.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::ClassifyVolume;
using platform::EDriveKind;

namespace
{
// A sysfs tree of its own: /class/block/<name> links into /devices like the kernel's.
class CFakeSysfs
{
public:
    // A disk below the device path, with its removable flag and partitions.
    void AddDisk(const QString& devicePath, const QString& disk, bool removable, const QStringList& partitions)
    {
        // The bus shows only in this path: class/block/sdb leads to
        // devices/.../usb1/.../block/sdb, while a disk on ata1 has no usb part.
        const QString diskDir = m_dir.filePath(QStringLiteral("devices/") + devicePath + QStringLiteral("/block/")
                                               + disk);
        // A failed ASSERT leaves just this function, which therefore has to return void; the
        // calling test goes on.
        ASSERT_TRUE(QDir().mkpath(diskDir));
        Write(diskDir + QStringLiteral("/removable"), removable ? "1\n" : "0\n");
        Link(diskDir, disk);
        for (const QString& partition : partitions) {
            // As in the kernel's tree, a partition lies inside the folder of its disk and has no
            // removable flag of its own: for sdb1 the flag is the one in the folder sdb above it.
            const QString partitionDir = diskDir + QLatin1Char('/') + partition;
            ASSERT_TRUE(QDir().mkpath(partitionDir));
            Write(partitionDir + QStringLiteral("/partition"), "1\n");
            Link(partitionDir, partition);
        }
    }

    QString Root() const { return m_dir.path(); }

private:
    static void Write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    void Link(const QString& target, const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("class/block"))));
        // The link fails if the name exists, so a disk or partition name can be added once per
        // tree.
        ASSERT_TRUE(QFile::link(target, m_dir.filePath(QStringLiteral("class/block/") + name)));
    }

    // Deletes the whole tree with the object, so a path from Root is good only as long as the
    // object lives.
    QTemporaryDir m_dir;
};
}

TEST(VolumesTest, DrivesAreClassifiedByTheirBlockDevice)
{
    CFakeSysfs sysfs;
    sysfs.AddDisk(QStringLiteral("pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/host6/target6:0:0/6:0:0:0"),
                  QStringLiteral("sdb"), true, {QStringLiteral("sdb1")});
    // On USB like sdb but with the flag 0, which is what separates FixedUsb from Removable.
    sysfs.AddDisk(QStringLiteral("pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host7/target7:0:0/7:0:0:0"),
                  QStringLiteral("sdc"), false, {QStringLiteral("sdc1"), QStringLiteral("sdc2")});
    sysfs.AddDisk(QStringLiteral("pci0000:00/0000:00:17.0/ata1/host0/target0:0:0/0:0:0:0"), QStringLiteral("sda"),
                  false, {QStringLiteral("sda1")});
    sysfs.AddDisk(QStringLiteral("pci0000:00/0000:00:1d.0/nvme/nvme0"), QStringLiteral("nvme0n1"), false,
                  {QStringLiteral("nvme0n1p2")});
    // Removable by its flag although it is not on USB, and without partitions, so the disk itself
    // is the mounted device.
    sysfs.AddDisk(QStringLiteral("pci0000:00/0000:00:14.0/mmc_host/mmc0/mmc0:0001"), QStringLiteral("mmcblk0"), true,
                  {});

    // The first six rows are decided by the tree above. sr0 is not in it and is still a CdRom with
    // an empty file system, so its device name decides. The network and tmpfs rows go by the file
    // system. loop3, sdz9 and overlay match nothing and have to end as Unknown, not as Fixed.
    const struct
    {
        const char* device;
        const char* fileSystem;
        EDriveKind kind;
    } cases[] = {
        {"/dev/sdb1", "vfat", EDriveKind::Removable}, // a USB stick's partition
        {"/dev/sdc2", "exfat", EDriveKind::FixedUsb}, // an external USB disk
        {"/dev/sdc", "ext4", EDriveKind::FixedUsb},   // the same disk without partitions
        {"/dev/sda1", "ext4", EDriveKind::Fixed},     // an internal disk
        {"/dev/nvme0n1p2", "btrfs", EDriveKind::Fixed},
        {"/dev/mmcblk0", "vfat", EDriveKind::Removable}, // a card in a reader
        {"/dev/sr0", "iso9660", EDriveKind::CdRom},
        {"/dev/sr0", "", EDriveKind::CdRom},
        {"server:/export", "nfs4", EDriveKind::Remote},
        {"//server/share", "cifs", EDriveKind::Remote},
        {"tmpfs", "tmpfs", EDriveKind::RamDisk},
        {"/dev/loop3", "squashfs", EDriveKind::Unknown}, // a mounted image
        {"/dev/sdz9", "ext4", EDriveKind::Unknown},      // a device sysfs does not know
        {"overlay", "overlay", EDriveKind::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassifyVolume(QLatin1String(c.device), QLatin1String(c.fileSystem), sysfs.Root()), c.kind)
            << c.device << " " << c.fileSystem;
    }
    EXPECT_TRUE(platform::IsCarrierKind(EDriveKind::Removable));
    EXPECT_TRUE(platform::IsCarrierKind(EDriveKind::FixedUsb));
    // The kinds are listed by hand, so a kind added to EDriveKind is not tested until it is added
    // here.
    for (EDriveKind kind : {EDriveKind::Unknown, EDriveKind::NoRootDir, EDriveKind::Fixed, EDriveKind::Remote,
                            EDriveKind::CdRom, EDriveKind::RamDisk})
        EXPECT_FALSE(platform::IsCarrierKind(kind)) << int(kind);
}

TEST(VolumesTest, TheMountedVolumesIncludeTheRootFileSystem)
{
    const QList<platform::SVolume> volumes = platform::MountedVolumes();
    ASSERT_FALSE(volumes.isEmpty());
    bool root = false;
    for (const platform::SVolume& volume : volumes) {
        // Only "/" itself may end in a slash, so callers can compare roots as plain text.
        EXPECT_TRUE(volume.root == QLatin1String("/") || !volume.root.endsWith(QLatin1Char('/')))
            << qPrintable(volume.root);
        root = root || volume.root == QLatin1String("/");
    }
    EXPECT_TRUE(root);
}

TEST(VolumesTest, TheWatcherTellsWhenTheMountTableChanges)
{
    QTemporaryDir dir;
    // An ordinary file in place of the kernel's table, so that the test decides when it changes.
    const QString table = dir.filePath(QStringLiteral("mounts"));
    // The file is closed when the lambda returns, so the content is written out before the test
    // waits for a signal.
    const auto write = [&](const QByteArray& content) {
        QFile file(table);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };
    // Has to be there before the watcher is made: it is the state the first change is measured
    // against.
    write("/dev/sda1 / ext4 rw 0 0\n");
    platform::CMountTableWatcher watcher(nullptr, table, 20);
    // Connected before the table changes, since a spy records nothing sent earlier.
    QSignalSpy changed(&watcher, &platform::CMountTableWatcher::Changed);

    write("/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 /media/stick vfat rw 0 0\n");
    // The wait ends with the signal; the 5000 ms are just the limit for a slow machine.
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(changed.count(), 1);

    // Nothing new: no signal.
    EXPECT_FALSE(changed.wait(200));
    // A line that goes away is a change too. The spy keeps what it recorded, so the count rises
    // from 1 to 2.
    write("/dev/sda1 / ext4 rw 0 0\n");
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(changed.count(), 2);
}

TEST(VolumesTest, TheKernelsMountTableIsWatchedWithoutPolling)
{
    // The kernel's table is opened for its change notification; nothing is signalled as long
    // as nothing is mounted. Other programs of the machine may mount meanwhile: a signal then
    // comes with a table that really changed.
    const auto table = [] {
        QFile mounts(QStringLiteral("/proc/self/mounts"));
        return mounts.open(QIODevice::ReadOnly) ? mounts.readAll() : QByteArray();
    };
    // Read before the watcher exists, so that a mount made while it starts also shows as a
    // difference.
    const QByteArray before = table();
    platform::CMountTableWatcher watcher;
    QSignalSpy changed(&watcher, &platform::CMountTableWatcher::Changed);
    // Silence for 100 ms passes without a further check; only a signal has to be backed by a
    // different table.
    if (changed.wait(100)) {
        EXPECT_NE(table(), before);
    }
}
