#include "CZip.h"

#include "KZipApi.h"

#include "platform/klog/CKLog.h"
#include "platform/klog/CKTracer.h"
#include "platform/sys/SharedLibrary.h"

#include <QFile>

namespace
{
struct CZipLibrary
{
    KZipExtractFunction extract = nullptr;
    QString error;
};

// libkZip (and libzip with it) is loaded when the first archive is unpacked, once per process.
const CZipLibrary& Library()
{
    static const CZipLibrary library = [] {
        CZipLibrary loaded;
        platform::CSharedLibrary handle;
        if (handle.Load(QStringLiteral("kZip")))
            loaded.extract = handle.ResolveFunction<KZipExtractFunction>(KZIP_EXTRACT_FUNCTION);
        if (!loaded.extract) {
            loaded.error = QStringLiteral("cannot load the archive library: %1").arg(handle.ErrorString());
            CKLog::GetCategory("Zip").Error("%s", qPrintable(loaded.error));
        }
        // The library stays in the process when the handle goes (see CSharedLibrary).
        return loaded;
    }();
    return library;
}
}

CZip::CZip(const QString& archive, const QString& targetDirectory)
    : m_archive(archive), m_targetDirectory(targetDirectory)
{}

bool CZip::extract(const QString& destination)
{
    m_lastError.clear();
    const CZipLibrary& library = Library();
    if (!library.extract) {
        m_lastError = library.error;
        return false;
    }
    const KZipLimits limits{m_limits.maxEntries, m_limits.maxTotalSize, m_limits.maxRatio, m_limits.ratioFreeSize};
    char error[1024] = {};
    const QString target = destination.isEmpty() ? m_targetDirectory : destination;
    if (library.extract(QFile::encodeName(m_archive).constData(), QFile::encodeName(target).constData(), &limits, error,
                        sizeof error))
        return true;
    m_lastError = QString::fromUtf8(error);
    return false;
}
