#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

namespace platform
{
class CFolder;
}

// A zip archive to unpack. Unpacking never writes outside the destination:
// an archive holding an absolute path, a ".." step or anything but plain
// files and folders (symbolic links, devices) is refused as a whole before
// anything is written, and so is an archive beyond the limits (number of
// entries, total unpacked size, compression ratio of a large entry).
//
// Unpacking is all or nothing: the archive is unpacked into a hidden temporary
// folder in the destination, and only when every entry was unpacked are the
// files moved into place (replacing files of the same names); a failure on
// the way leaves the destination as it was. The destination is opened once, by
// descriptor (platform::CFolder), and reached through it while it is unpacked
// into: a name on its path swapped meanwhile changes nothing.
//
// The unpacking itself lives in libkZip, loaded from the program folder when
// the first archive is unpacked; a program that never unpacks never loads it.
class CZip
{
public:
    struct Limits
    {
        // Entries (files and folders) of one archive.
        qint64 maxEntries = 10000;
        // Octets of all files together, unpacked.
        qint64 maxTotalSize = qint64(2) * 1024 * 1024 * 1024;
        // Unpacked size over packed size of one entry, for entries above ratioFreeSize.
        qint64 maxRatio = 200;
        // Entries up to this size may compress as well as they like.
        qint64 ratioFreeSize = 1024 * 1024;
    };

    // targetDirectory: where extract unpacks when it is given no destination
    // (callers may pass it empty).
    CZip(const QString& archive, const QString& targetDirectory = QString());

    // Unpacks the whole archive into destination (created when missing),
    // replacing files of the same names. True when every entry was unpacked.
    bool extract(const QString& destination = QString());
    // The same for the archive of the name in a folder opened by descriptor, unpacked into that
    // folder (the archive given at construction is not used).
    bool extract(const platform::CFolder& folder, const QString& archiveName);

    // Unpacks an archive that lies in the destination folder itself and
    // removes it once every entry is in place. The archive is unpacked from a
    // private temporary name in its folder, so that nothing unpacked can take
    // its place, and an entry of the archive's own name (or a folder of that
    // name on an entry's way) refuses the whole archive. When unpacking or the
    // removal fails, the archive returns to its name and nothing is lost.
    bool extractAndRemove(const QString& destination = QString());
    // The same for the archive of the name in a folder opened by descriptor, unpacked into that
    // folder (the archive given at construction is not used).
    bool extractAndRemove(const platform::CFolder& folder, const QString& archiveName);
    // Whether the last extractAndRemove unpacked everything but could not
    // remove the archive.
    bool RemovalFailed() const { return m_bRemovalFailed; }

    // Whether entries leave the files of the destination as they are: an entry whose name is
    // taken is stored beside it under a time-stamped name (unless the file there, or one of
    // its time-stamped copies, holds the same octets). Off by default: entries replace files.
    void SetKeepExisting(bool keep) { m_bKeepExisting = keep; }
    // After an unpacking with SetKeepExisting: (existing file, where the entry was stored) of
    // every entry stored beside a file of its name.
    const QList<QPair<QString, QString>>& GetKeptBeside() const { return m_keptBeside; }

    void SetLimits(const Limits& limits) { m_limits = limits; }
    const Limits& GetLimits() const { return m_limits; }

    // Why the last extract failed (empty after success).
    QString GetLastError() const { return m_lastError; }
    // Whether the last extract failed because the archive is refused: for what it holds (an entry
    // that leaves the destination, a link or device, beyond the limits, damaged) or for what
    // stands on an entry's way in the destination (a link, a file or folder in the way, a folder
    // of an account the program does not trust). Unpacking the same archive again meets the same
    // refusal while the destination stays as it is; any other failure may pass.
    bool IsRefused() const { return m_bRefused; }

private:
    // Unpacks the archive open as archive (shown as shownArchive) into the folder.
    bool Extract(int archive, const QString& shownArchive, const platform::CFolder& destination,
                 const QString& reservedName);
    bool ExtractAndRemove(const platform::CFolder& archiveFolder, const QString& archiveName,
                          const platform::CFolder& destination, const QString& reservedName);

    QString m_archive;
    QString m_targetDirectory;
    QString m_lastError;
    bool m_bRefused = false;
    bool m_bRemovalFailed = false;
    bool m_bKeepExisting = false;
    QList<QPair<QString, QString>> m_keptBeside;
    Limits m_limits;
};
