#include "CTransferFolderLister.h"

#include "transferservice/TransferServiceCodes.h"

#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventLog.h"
#include "platform/klog/CKLogger.h"
#include "platform/klog/CKTracer.h"

#include <QDir>

CTransferFolderLister::CTransferFolderLister(const CKTracer& tracer, const CKLogger& log) : m_tracer(tracer), m_log(log)
{}

std::vector<CTransferFolderLister::SFile> CTransferFolderLister::List(const QString& folder,
                                                                      const QStringList& nameFilters)
{
    std::vector<SFile> files;
    for (const QString& name : platform::ListFileNames(folder, platform::ENameOrder::AsStored)) {
        if (!QDir::match(nameFilters, name))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        SFile file{name, {}};
        if (!platform::ReadFileStatus(path, file.status))
            continue; // gone since the folder was read
        if (file.status.IsPlain()) {
            m_leftOut.Forget(path);
            files.push_back(std::move(file));
        } else if (m_leftOut.Report(path)) {
            const CProcEvent leftOut(TransferServiceEvents::LEFT_OUT, WARNING, path,
                                     QLatin1String(platform::FileKindText(file.status.kind)));
            TraceEvent(m_tracer, leftOut);
            LogEvent(m_log, leftOut);
        }
    }
    return files;
}
