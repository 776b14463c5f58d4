#include "CTransferFolderLister.h"

#include "transferservice/TransferServiceCodes.h"

#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventLog.h"
#include "platform/klog/CKLogger.h"
#include "platform/klog/CKTracer.h"

#include <QDir>
#include <QFile>

CTransferFolderLister::CTransferFolderLister(const CKTracer& tracer, const CKLogger& log, const char* purpose)
    : m_tracer(tracer), m_log(log), m_purpose(purpose)
{}

std::vector<CTransferFolderLister::SFile> CTransferFolderLister::List(const QString& folder,
                                                                      const QStringList& nameFilters)
{
    std::vector<SFile> files;
    const QByteArray nativeFolder = QFile::encodeName(folder) + '/';
    for (const platform::SFolderEntry& entry : platform::ListFolderEntries(folder, platform::ENameOrder::AsStored)) {
        // The bytes of a name that is no UTF-8 text read as replacement characters, which no
        // filter names.
        if (!QDir::match(nameFilters, entry.name))
            continue;
        const QByteArray nativePath = nativeFolder + entry.native;
        SFile file{entry.name, {}};
        if (!platform::ReadNativeFileStatus(nativePath, file.status))
            continue; // gone since the folder was read
        if (!entry.decoded) {
            ReportUndecodable(folder, entry, file.status, nativePath);
        } else if (file.status.IsPlain()) {
            m_leftOut.ForgetNative(nativePath);
            files.push_back(std::move(file));
        } else if (m_leftOut.ReportNative(nativePath)) {
            const CProcEvent leftOut(TransferServiceEvents::LEFT_OUT, WARNING, folder + QLatin1Char('/') + entry.name,
                                     QLatin1String(platform::FileKindText(file.status.kind)));
            TraceEvent(m_tracer, leftOut);
            LogEvent(m_log, leftOut);
        }
    }
    return files;
}

void CTransferFolderLister::ReportUndecodable(const QString& folder, const platform::SFolderEntry& entry,
                                              const platform::SFileStatus& status, const QByteArray& nativePath)
{
    if (!m_leftOut.ReportNative(nativePath))
        return;
    const QByteArray name = CKTracer::PrintableUtf8(entry.native);
    // The event names it with a replacement character for each byte that is no UTF-8; the trace
    // names those bytes.
    if (status.IsPlain()) {
        LogEvent(m_log,
                 CProcEvent(TransferServiceEvents::NAME_NOT_UTF8, WARNING, folder + QLatin1Char('/') + entry.name));
        m_tracer.Warn("File '%s' in directory '%s' cannot be %s: its name is no UTF-8 text", name.constData(),
                      CKTracer::Printable(folder).constData(), m_purpose);
        return;
    }
    const CProcEvent leftOut(TransferServiceEvents::LEFT_OUT, WARNING, folder + QLatin1Char('/') + entry.name,
                             QLatin1String(platform::FileKindText(status.kind)));
    LogEvent(m_log, leftOut);
    m_tracer.Warn("'%s' in directory '%s' is %s whose name is no UTF-8 text: it is left where it is", name.constData(),
                  CKTracer::Printable(folder).constData(), platform::FileKindText(status.kind));
}
