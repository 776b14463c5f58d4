#pragma once

#include "CZip.h"
#include "KZipApi.h"
#include "KZipExport.h"

#include <QString>

// Inside libkZip: unpacks one archive over libzip, as CZip::extract describes.
class CZipUnpacker
{
public:
    CZipUnpacker(const QString& archive, const CZip::Limits& limits);

    // reservedName: a path in the target that no entry may take (empty for none).
    bool Extract(const QString& target, const QString& reservedName = QString());
    QString GetLastError() const { return m_lastError; }

private:
    bool Fail(const QString& reason);

    QString m_archive;
    CZip::Limits m_limits;
    QString m_lastError;
};

extern "C" KZIP_EXPORT int kZipExtract(const char* archive, const char* destination, const KZipLimits* limits,
                                       const char* reservedName, char* error, size_t errorSize);
