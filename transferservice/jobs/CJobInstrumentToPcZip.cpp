#include "CJobInstrumentToPcZip.h"

#include "transferservice/TransferServiceCodes.h"

#include "CTransferFolders.h"

#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventLog.h"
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
        // A refused archive meets the same refusal however often it comes: it stays on the
        // instrument, and in the local directory as downloaded, and is not downloaded again
        // until the instrument lists it changed.
        if (zip.IsRefused() && IsListed()) {
            context.bundles.Remember(Directory(), m_strFileName, m_nAnnouncedSize, m_listedModified,
                                     CRememberedBundles::EWhy::Refused);
            const CProcEvent refused(TransferServiceEvents::ARCHIVE_REFUSED, ERROR, m_strFileName, m_strLocalDirectory,
                                     zip.GetLastError());
            TraceEvent(GetTracer(), EKLogLevel::Error, refused);
            LogEvent(context.log, refused);
            return true;
        }
        return ReportFailure(TransferServiceEvents::UNPACK_FAILED, context.log);
    }
    for (const auto& kept : zip.GetKeptBeside())
        ReportKeptBeside(kept.first, kept.second, context.log);
    const bool done = CJobInstrumentToPc::AfterDownload(context, stub, info, sessionId);
    // Kept on the instrument, it would be downloaded again in every cycle: no local copy of it
    // stays to tell that it was.
    if (done && m_bKeepOnInstrument && IsListed())
        context.bundles.Remember(Directory(), m_strFileName, m_nAnnouncedSize, m_listedModified,
                                 CRememberedBundles::EWhy::Unpacked);
    return done;
}

bool CJobInstrumentToPcZip::IsListed() const
{
    return m_nAnnouncedSize >= 0 && m_listedModified.isValid();
}

CRememberedBundles::SDirectory CJobInstrumentToPcZip::Directory() const
{
    return {m_strInstrumentName, m_eFileType, m_strLocalDirectory};
}
