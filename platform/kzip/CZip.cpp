#include "CZip.h"

#include "KZipApi.h"

#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"
#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/SharedLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

KLOG_FILE_CATEGORY("Zip")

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
            KLOG_FILE_TRACER().Error("%s", CKTracer::Printable(loaded.error).constData());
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
    return Extract(m_archive, destination.isEmpty() ? m_targetDirectory : destination, QString());
}

bool CZip::Extract(const QString& archive, const QString& destination, const QString& reservedName)
{
    m_lastError.clear();
    m_keptBeside.clear();
    const CZipLibrary& library = Library();
    if (!library.extract) {
        m_lastError = library.error;
        return false;
    }
    const KZipLimits limits{m_limits.maxEntries, m_limits.maxTotalSize, m_limits.maxRatio, m_limits.ratioFreeSize};
    const auto keptBeside = [](void* context, const char* existing, const char* storedAs) {
        static_cast<CZip*>(context)->m_keptBeside.append({QFile::decodeName(existing), QFile::decodeName(storedAs)});
    };
    const KZipOptions options{m_bKeepExisting ? 1 : 0, keptBeside, this};
    char error[1024] = {};
    if (library.extract(QFile::encodeName(archive).constData(), QFile::encodeName(destination).constData(), &limits,
                        reservedName.isEmpty() ? nullptr : QFile::encodeName(reservedName).constData(), &options, error,
                        sizeof error))
        return true;
    m_lastError = QString::fromUtf8(error);
    return false;
}

bool CZip::extractAndRemove(const QString& destination)
{
    m_lastError.clear();
    m_bRemovalFailed = false;
    const QString target = destination.isEmpty() ? m_targetDirectory : destination;
    const QFileInfo archive(m_archive);
    // The archive's name as a path in the destination (none when it lies elsewhere).
    const QString relative = QDir(target).relativeFilePath(archive.absoluteFilePath());
    const bool outside = relative == QLatin1String("..") || relative.startsWith(QLatin1String("../"));
    const QString reservedName = outside ? QString() : relative;

    QString error;
    const QString privatePath = platform::CSafeSaveFile::MoveToPrivateName(
        m_archive, QLatin1Char('.') + archive.fileName() + QStringLiteral(".unpack-"), &error);
    if (privatePath.isEmpty()) {
        m_lastError = QStringLiteral("cannot set the archive aside: %1").arg(error);
        return false;
    }
    const auto putBack = [&]() {
        if (!platform::CSafeSaveFile::RenameWithoutReplacing(privatePath, m_archive, &error))
            m_lastError += QStringLiteral("; the archive is kept as %1: %2").arg(privatePath, error);
    };
    if (!Extract(privatePath, target, reservedName)) {
        putBack();
        return false;
    }
    if (!QFile::remove(privatePath)) {
        m_bRemovalFailed = true;
        m_lastError = QStringLiteral("cannot remove the archive");
        putBack();
        return false;
    }
    return true;
}
