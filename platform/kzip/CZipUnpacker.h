#pragma once

#include "CZip.h"
#include "KZipApi.h"
#include "KZipExport.h"

#include <QList>
#include <QPair>
#include <QString>

// Inside libkZip: unpacks one archive over libzip, as CZip::extract describes. The archive and
// the destination are open descriptors: the destination is reached through its descriptor (the
// system's name of it, /proc/self/fd/<n>), so that the entries land in the folder opened
// whatever happens to its path meanwhile; its shown path names it in messages and in the paths
// of GetKeptBeside.
class CZipUnpacker
{
public:
    CZipUnpacker(int archive, const QString& shownArchive, const CZip::Limits& limits);

    // Entries never replace files of the target (KZipOptions::keepExisting).
    void SetKeepExisting(bool keep) { m_bKeepExisting = keep; }
    // reservedName: a path in the target that no entry may take (empty for none).
    bool Extract(int target, const QString& shownTarget, const QString& reservedName = QString());
    // After Extract with SetKeepExisting: (existing file, where the entry was stored) of every
    // entry stored beside a file of its name.
    const QList<QPair<QString, QString>>& GetKeptBeside() const { return m_keptBeside; }
    QString GetLastError() const { return m_lastError; }
    // Whether the last Extract refused the archive: for what it holds (entries that leave the
    // destination, links, devices, beyond the limits, damaged) or for what stands on an entry's
    // way in the destination (a link, a file or folder in the way, a folder of an account the
    // program does not trust). Unpacking it again meets the same refusal while the archive and
    // the destination stay as they are; any other failure (a file that cannot be written, a
    // folder that cannot be made) may pass.
    bool IsRefused() const { return m_bRefused; }

private:
    // The unpacking fails for the reason (false); Refuse: it refuses the archive.
    bool Fail(const QString& reason, bool refusal = false);
    bool Refuse(const QString& reason) { return Fail(reason, true); }

    int m_nArchive;
    QString m_archive;
    CZip::Limits m_limits;
    QString m_lastError;
    bool m_bRefused = false;
    bool m_bKeepExisting = false;
    QList<QPair<QString, QString>> m_keptBeside;
};

extern "C" KZIP_EXPORT int kZipExtractAt(int archive, int destination, const char* shownArchive,
                                         const char* shownDestination, const KZipLimits* limits,
                                         const char* reservedName, const KZipOptions* options, char* error,
                                         size_t errorSize);
