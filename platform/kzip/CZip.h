#pragma once

#include "kzip/KZipExport.h"

#include <QString>

// A zip archive to unpack. Unpacking never writes outside the destination:
// an archive holding an absolute path, a ".." step or anything but plain
// files and folders (symbolic links, devices) is refused as a whole before
// anything is written. Every file is written under a temporary name and
// renamed into place, so no half-written file is left behind.
class KZIP_EXPORT CZip
{
public:
    // targetDirectory: where extract unpacks when it is given no destination
    // (callers may pass it empty).
    CZip(const QString& archive, const QString& targetDirectory = QString());

    // Unpacks the whole archive into destination (created when missing),
    // replacing files of the same names. True when every entry was unpacked.
    bool extract(const QString& destination = QString());

    // Why the last extract failed (empty after success).
    QString GetLastError() const { return m_lastError; }

private:
    bool Fail(const QString& reason);

    QString m_archive;
    QString m_targetDirectory;
    QString m_lastError;
};
