#include "CTransferFolderLister.h"

#include "transferservice/TransferServiceCodes.h"

#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventLog.h"
#include "platform/klog/CKLogger.h"
#include "platform/klog/CKTracer.h"

#include <QDir>
#include <QFile>

namespace
{
// The subject a left-out entry is remembered by: its path as the file system holds it.
QByteArray Subject(const platform::CFolder& folder, const QByteArray& native)
{
    return QFile::encodeName(folder.Path()) + '/' + native;
}
} // namespace

CTransferFolderLister::CTransferFolderLister(const CKTracer& tracer, const CKLogger& log, const char* purpose)
    : m_tracer(tracer), m_log(log), m_purpose(purpose)
{}

std::vector<CTransferFolderLister::SFile>
CTransferFolderLister::List(const platform::CFolder& folder, const QStringList& nameFilters,
                            const std::vector<CTransferFolders::SOwnFile>& ownFiles)
{
    std::vector<SFile> files;
    for (const platform::SFolderEntry& entry : folder.List(platform::ENameOrder::AsStored)) {
        // The bytes of a name that is no UTF-8 text read as replacement characters, which no
        // filter names.
        if (!QDir::match(nameFilters, entry.name))
            continue;
        SFile file{entry.name, {}};
        if (!folder.ReadNativeStatus(entry.native, file.status))
            continue; // gone since the folder was read
        const QByteArray subject = Subject(folder, entry.native);
        const QString own = CTransferFolders::OwnFileOf(ownFiles, file.status);
        if (!entry.decoded) {
            ReportUndecodable(folder, entry, file.status);
        } else if (!own.isEmpty()) {
            // Named once while it is that file, however often it changes (a log does).
            if (m_leftOut.Note(subject,
                               QByteArray::number(file.status.device) + ' ' + QByteArray::number(file.status.inode))) {
                const CProcEvent ownFile(TransferServiceEvents::OWN_FILE, WARNING, folder.PathOf(entry.name), own);
                TraceEvent(m_tracer, ownFile);
                LogEvent(m_log, ownFile);
            }
        } else if (file.status.IsPlain()) {
            m_leftOut.Forget(subject);
            files.push_back(std::move(file));
        } else if (m_leftOut.Note(subject, platform::ChangeStamp(file.status))) {
            const CProcEvent leftOut(TransferServiceEvents::LEFT_OUT, WARNING, folder.PathOf(entry.name),
                                     QLatin1String(platform::FileKindText(file.status.kind)));
            TraceEvent(m_tracer, leftOut);
            LogEvent(m_log, leftOut);
        }
    }
    return files;
}

void CTransferFolderLister::ReportUndecodable(const platform::CFolder& folder, const platform::SFolderEntry& entry,
                                              const platform::SFileStatus& status)
{
    if (!m_leftOut.Note(Subject(folder, entry.native), platform::ChangeStamp(status)))
        return;
    const QByteArray name = CKTracer::PrintableUtf8(entry.native);
    // The event names it with a replacement character for each byte that is no UTF-8; the trace
    // names those bytes.
    if (status.IsPlain()) {
        LogEvent(m_log, CProcEvent(TransferServiceEvents::NAME_NOT_UTF8, WARNING, folder.PathOf(entry.name)));
        m_tracer.Warn("File '%s' in directory '%s' cannot be %s: its name is no UTF-8 text", name.constData(),
                      CKTracer::Printable(folder.Path()).constData(), m_purpose);
        return;
    }
    const CProcEvent leftOut(TransferServiceEvents::LEFT_OUT, WARNING, folder.PathOf(entry.name),
                             QLatin1String(platform::FileKindText(status.kind)));
    LogEvent(m_log, leftOut);
    m_tracer.Warn("'%s' in directory '%s' is %s whose name is no UTF-8 text: it is left where it is", name.constData(),
                  CKTracer::Printable(folder.Path()).constData(), platform::FileKindText(status.kind));
}
