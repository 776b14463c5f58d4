/*
 * Supplies memory and disk tables as plain text, in place of figures read from a machine. The
 * static functions compose such tables, the setters replace the current ones, and the overridden
 * readers hand them out. Setters and readers of the texts share one mutex, so a test can change a
 * text while another thread reads it.
 */
#pragma once

#include "services/resourcesmonitor/IResourceTexts.h"

#include <QMutex>
#include <QStringList>

// Figures given by a test; by default the texts of an instrument with a
// 965 MB system disk ("/dev/hda1", 260 MB used) and a 965 MB backup disk
// ("/dev/hda2").
class CFakeResourceTexts : public IResourceTexts
{
public:
    static QString InstrumentMemory()
    {
        return QStringLiteral("MemTotal:       126420 kB\n"
                              "MemFree:          2568 kB\n"
                              "Buffers:         22796 kB\n"
                              "Cached:          72460 kB\n"
                              "SwapCached:          0 kB\n"
                              "Active:          64532 kB\n");
    }
    // Puts the column header before the rows and ends the last row with a line break; an empty
    // list gives the header and a blank line.
    static QString DiskFree(const QStringList& lines)
    {
        return QStringLiteral("Filesystem           1M-blocks      Used Available Use% Mounted on\n")
               + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    // The two values go into different rows: the used space into /dev/hda1, the total into
    // /dev/hda2. The other columns are fixed and are not recalculated, so with 900 MB used the
    // first row still says 526 available and 43%.
    static QString InstrumentDisk(int usedMegabytes = 260, int sizingTotal = 965)
    {
        return DiskFree(
            {QStringLiteral("/dev/hda1                  965       %1       526  43% /").arg(usedMegabytes),
             QStringLiteral("/dev/mtdblock2              13         1        12   6% /media/flash"),
             QStringLiteral("/dev/hda2                  %1       110       806   8% /mnt/backup").arg(sizingTotal)});
    }

    QString MemoryText() override
    {
        QMutexLocker lock(&m_mutex);
        return m_memory;
    }
    QString DiskFreeText() override
    {
        QMutexLocker lock(&m_mutex);
        return m_disk;
    }
    QString CheckedDevice() override { return QStringLiteral("/dev/hda1"); }
    QString SizingDevice() override { return QStringLiteral("/dev/hda2"); }
    bool IsInstrumentDiskTable() const override { return m_instrumentTable; }
    // The same texts taken as real figures of a watched volume.
    void SetRealFigures() { m_instrumentTable = false; }

    void SetMemory(const QString& text)
    {
        QMutexLocker lock(&m_mutex);
        m_memory = text;
    }
    void SetDisk(const QString& text)
    {
        QMutexLocker lock(&m_mutex);
        m_disk = text;
    }

private:
    QMutex m_mutex;
    QString m_memory = InstrumentMemory();
    QString m_disk = InstrumentDisk();
    bool m_instrumentTable = true;
};
