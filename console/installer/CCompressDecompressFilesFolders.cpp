/*
 * Unpacks zip archives into an absolute folder and answers packing requests with a fixed error.
 * The short DecompressFile passes its folder on as the destination to the long one, which checks
 * the running program and the paths before it opens the archive through CZip. A failed call
 * returns false and leaves a code in the caller's event.
 */
#include "CCompressDecompressFilesFolders.h"

#include "platform/klog/CMethodTrace.h"

#include "console/common/ConsoleCodes.h"
#include "core/procevent/IProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "platform/kzip/CZip.h"
#include "services/registry/CComponentService.h"

#include <QCoreApplication>
#include <QDir>

namespace
{
const char* const kConsoleApplicationName = "Ondrivo Desk Suite";
}

CCompressDecompressFilesFolders::CCompressDecompressFilesFolders()
{
    // The registry gets the bare pointer, so the destructor has to take it back before the object
    // is gone.
    CComponentService::Instance().SetCompressDecompressFilesFolders(this);
}

CCompressDecompressFilesFolders::~CCompressDecompressFilesFolders()
{
    CComponentService::Instance().SetCompressDecompressFilesFolders(nullptr);
}

bool CCompressDecompressFilesFolders::CompressFile(const QString&, const QString&, const QString&, IProcEvent& event)
{
    CMethodTrace trace(*this, "CCompressDecompressFilesFolders::CompressFile");
    event.Set(ArchiveCode::CompressionNotAvailable, ERROR);
    return false;
}

bool CCompressDecompressFilesFolders::CompressFolder(const QString&, const QString&, const QString&, IProcEvent& event)
{
    CMethodTrace trace(*this, "CCompressDecompressFilesFolders::CompressFolder");
    event.Set(ArchiveCode::CompressionNotAvailable, ERROR);
    return false;
}

bool CCompressDecompressFilesFolders::DecompressFile(const QString& fileName, const QString& folder,
                                                     const QString& destination, IProcEvent& event)
{
    CMethodTrace trace(*this, "CCompressDecompressFilesFolders::DecompressFile");
    // Tested before the arguments, so another program gets UnpackFailed whatever paths it passes.
    if (QCoreApplication::applicationName() != QLatin1String(kConsoleApplicationName)) {
        event.Set(ArchiveCode::UnpackFailed, ERROR);
        return false;
    }
    if (fileName.isEmpty() || !QDir::isAbsolutePath(folder) || !QDir::isAbsolutePath(destination)) {
        GetTracer().Error("Cannot unpack '%s' from '%s' into '%s': the folders must be absolute",
                          CKTracer::Printable(fileName).constData(), CKTracer::Printable(folder).constData(),
                          CKTracer::Printable(destination).constData());
        event.Set(ArchiveCode::UnpackFailed, ERROR);
        return false;
    }

    // QDir::filePath joins folder and name, but returns an absolute file name unchanged.
    CZip zip(QDir(folder).filePath(fileName), QString());
    if (!zip.extract(destination)) {
        event.Set(ArchiveCode::UnpackFailed, ERROR);
        return false;
    }
    return true;
}

// The contents land beside the archive; the folder must therefore be absolute here too.
bool CCompressDecompressFilesFolders::DecompressFile(const QString& fileName, const QString& folder, IProcEvent& event)
{
    return DecompressFile(fileName, folder, folder, event);
}
