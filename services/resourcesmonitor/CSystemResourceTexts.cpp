/*
 * Produces the monitor's two figure texts from the live system: memory by reading a kernel file,
 * disk by formatting Qt's volume statistics as a df table. Each folder is first traced to an
 * existing ancestor, then to the volume that holds it. DiskFreeLine and DeviceOf use the same test
 * for a measurable volume and the same device name, so a name from DeviceOf can be looked up in
 * the table whenever its volume has a line.
 */
#include "CSystemResourceTexts.h"

#include "core/paths/CApplicationPath.h"
#include "platform/sys/FileStatus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace
{
constexpr qint64 MiB = 1024 * 1024;

// The folder, or its nearest parent that exists.
QString ExistingFolder(const QString& folder)
{
    QFileInfo info(QDir::cleanPath(QDir(folder).absolutePath()));
    platform::SFileStatus status;
    // Climbs one level at a time: for /data/a/b with only /data present, the path becomes /data/a,
    // then /data. The root is its own parent, which ends the loop if nothing can be read.
    while (!platform::ReadFileStatus(info.absoluteFilePath(), status, platform::ELinks::Followed)) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            break;
        info = QFileInfo(parent);
    }
    return info.absoluteFilePath();
}

QStorageInfo VolumeOf(const QString& folder)
{
    return QStorageInfo(ExistingFolder(folder));
}
}

CSystemResourceTexts::CSystemResourceTexts()
    : CSystemResourceTexts(CApplicationPath::GetInstance()->GetRoot(), GetApplicationPath(PATH_BACKUP))
{}

CSystemResourceTexts::CSystemResourceTexts(const QString& checkedFolder, const QString& sizingFolder,
                                           const QString& memInfoPath)
    : m_checkedFolder(checkedFolder), m_sizingFolder(sizingFolder), m_memInfoPath(memInfoPath)
{}

QString CSystemResourceTexts::MemoryText()
{
    // Kernel files report no size: read until the end.
    QFile file(m_memInfoPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray content;
    char buffer[4096];
    // Both the end of the file (0) and a read error (-1) end the loop; what was read until then is
    // returned.
    for (qint64 read = file.read(buffer, sizeof buffer); read > 0; read = file.read(buffer, sizeof buffer))
        content.append(buffer, read);
    return QString::fromLatin1(content);
}

QString CSystemResourceTexts::DiskFreeText()
{
    QString text = QStringLiteral("Filesystem           1M-blocks      Used Available Use% Mounted on\n");
    for (const QString& folder : {m_checkedFolder, m_sizingFolder}) {
        const QString line = DiskFreeLine(folder);
        if (!line.isEmpty())
            text += line + QLatin1Char('\n');
    }
    return text;
}

QString CSystemResourceTexts::CheckedDevice()
{
    return DeviceOf(m_checkedFolder);
}

QString CSystemResourceTexts::SizingDevice()
{
    return DeviceOf(m_sizingFolder);
}

QString CSystemResourceTexts::DiskFreeLine(const QString& folder)
{
    const QStorageInfo volume = VolumeOf(folder);
    if (!volume.isValid() || !volume.isReady() || volume.bytesTotal() <= 0)
        return QString();
    const qint64 total = volume.bytesTotal() / MiB;
    const qint64 used = (volume.bytesTotal() - volume.bytesFree()) / MiB;
    const qint64 available = volume.bytesAvailable() / MiB;
    const qint64 usable = used + available;
    // Rounds up, and against used plus available rather than the total, since free blocks may be
    // reserved: used 1 and available 2 give (100 + 2) / 3 = 34.
    const qint64 percent = usable > 0 ? (used * 100 + usable - 1) / usable : 0;
    return QStringLiteral("%1 %2 %3 %4 %5% %6")
        .arg(QString::fromLocal8Bit(volume.device()), -20)
        .arg(total, 9)
        .arg(used, 9)
        .arg(available, 9)
        .arg(percent, 3)
        .arg(volume.rootPath());
}

QString CSystemResourceTexts::DeviceOf(const QString& folder)
{
    const QStorageInfo volume = VolumeOf(folder);
    if (!volume.isValid() || !volume.isReady() || volume.bytesTotal() <= 0)
        return folder;
    return QString::fromLocal8Bit(volume.device());
}
