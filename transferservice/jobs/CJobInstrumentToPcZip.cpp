#include "CJobInstrumentToPcZip.h"

#include "transferservice/TransferServiceCodes.h"

#include "CTransferFolders.h"

#include "platform/klog/CKTracer.h"
#include "platform/kzip/CZip.h"

#include <QFileInfo>

CJobInstrumentToPcZip::~CJobInstrumentToPcZip() = default;

bool CJobInstrumentToPcZip::AfterDownload(const SJobContext& context, CRemoteFileManagerStub& stub,
                                          const FileInfo& info, const QString& sessionId)
{
    // Unpacked from a private name and removed only when every entry is in place; an entry of
    // the archive's own name refuses the archive, which then stays as it was. A local file that
    // already held the archive's octets is unpacked but not removed unless this job left it.
    const QString archive = m_strStoredPath;
    const bool ownArchive = m_eStored != platform::EStored::SameThere || archive == m_strLeftArchive;
    // Unpacked in the folder the cycle opened, the one the archive was downloaded into.
    const platform::CFolder* folder = context.folders.Find(m_strLocalDirectory);
    if (!folder)
        return false;
    const QString archiveName = QFileInfo(archive).fileName();
    CZip zip(archive, QString());
    zip.SetKeepExisting(true);
    const bool unpacked = ownArchive ? zip.extractAndRemove(*folder, archiveName) : zip.extract(*folder, archiveName);
    if (unpacked && ownArchive)
        GetTracer().Debug("extractZip(): remove '%s'", CKTracer::Printable(archive).constData());
    else if (zip.RemovalFailed())
        GetTracer().Warn("extractZip(): zipFile.remove() failed");
    else if (!unpacked)
        GetTracer().Error("Unpacking '%s' failed: %s", CKTracer::Printable(archive).constData(),
                          CKTracer::Printable(zip.GetLastError()).constData());
    if (!unpacked) {
        if (ownArchive)
            m_strLeftArchive = archive;
        return ReportFailure(TransferServiceEvents::UNPACK_FAILED, context.log);
    }
    for (const auto& kept : zip.GetKeptBeside())
        ReportKeptBeside(kept.first, kept.second, context.log);
    return CJobInstrumentToPc::AfterDownload(context, stub, info, sessionId);
}
