#include "CJobInstrumentToPcZip.h"

#include "transferservice/TransferServiceCodes.h"

#include "platform/klog/CKTracer.h"
#include "platform/kzip/CZip.h"

CJobInstrumentToPcZip::~CJobInstrumentToPcZip() = default;

bool CJobInstrumentToPcZip::AfterDownload(const SJobContext& context, CRemoteFileManagerStub& stub,
                                          const FileInfo& info, const QString& sessionId)
{
    // Unpacked from a private name and removed only when every entry is in place; an entry of
    // the archive's own name refuses the archive, which then stays as it was.
    const QString archive = GetLocalPath();
    CZip zip(archive, QString());
    const bool unpacked = zip.extractAndRemove(m_strLocalDirectory);
    if (unpacked)
        GetTracer().Debug("extractZip(): remove '%s'", CKTracer::Printable(archive).constData());
    else if (zip.RemovalFailed())
        GetTracer().Warn("extractZip(): zipFile.remove() failed");
    else
        GetTracer().Error("Unpacking '%s' failed: %s", CKTracer::Printable(archive).constData(),
                          CKTracer::Printable(zip.GetLastError()).constData());
    if (!unpacked)
        return ReportFailure(TransferServiceEvents::UNPACK_FAILED, context.log);
    return CJobInstrumentToPc::AfterDownload(context, stub, info, sessionId);
}
