#pragma once

#include "IResourceTexts.h"

#include <QString>

// The figures of this computer: the memory text is the kernel's meminfo
// file, the disk text is made in the "df -m" format from the file-system
// statistics of two watched folders. The checked folder stands for the
// system volume whose use is judged, the sizing folder for the volume whose
// size gives the usable disk space. A folder that does not exist is
// represented by its nearest existing parent folder.
class CSystemResourceTexts : public IResourceTexts
{
public:
    // The checked folder is the application root, the sizing folder the
    // application's backup folder.
    CSystemResourceTexts();
    CSystemResourceTexts(const QString& checkedFolder, const QString& sizingFolder,
                         const QString& memInfoPath = QStringLiteral("/proc/meminfo"));

    QString MemoryText() override;
    QString DiskFreeText() override;
    QString CheckedDevice() override;
    QString SizingDevice() override;
    // Real figures: the checked volume is judged by its own size.
    bool IsInstrumentDiskTable() const override { return false; }

    // The "df -m" line of the volume holding the folder, without line end;
    // empty when the volume cannot be measured.
    static QString DiskFreeLine(const QString& folder);
    // The device name the volume of the folder is listed under: the volume's
    // device, or the folder itself when the volume cannot be measured.
    static QString DeviceOf(const QString& folder);

private:
    QString m_checkedFolder;
    QString m_sizingFolder;
    QString m_memInfoPath;
};
