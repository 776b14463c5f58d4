#include "CJobInstrumentToPcZip.h"

#include "transferservice/TransferServiceCodes.h"

#include "platform/klog/CKTracer.h"
#include "platform/kzip/CZip.h"

#include <QFile>

CJobInstrumentToPcZip::~CJobInstrumentToPcZip() = default;

bool CJobInstrumentToPcZip::AfterDownload(const SJobContext& context, CRemoteFileManagerStub& stub,
                                          const FileInfo& info, const QString& sessionId)
{
    const QString archive = GetLocalPath();
    CZip zip(archive, QString());
    bool unpacked = zip.extract(m_strLocalDirectory);
    if (unpacked) {
        GetTracer().Debug("extractZip(): remove '%s'", qUtf8Printable(archive));
        if (!QFile::remove(archive)) {
            GetTracer().Warn("extractZip(): zipFile.remove() failed");
            unpacked = false;
        }
    } else {
        GetTracer().Error("Unpacking '%s' failed: %s", qUtf8Printable(archive), qUtf8Printable(zip.GetLastError()));
    }
    if (!unpacked)
        return ReportFailure(TransferServiceEvents::UNPACK_FAILED, context.log);
    return CJobInstrumentToPc::AfterDownload(context, stub, info, sessionId);
}
