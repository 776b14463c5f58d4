#include "CJobWorker.h"

#include "CJobQueue.h"

#include "core/broker/CMiddlewareSettings.h"
#include "platform/klog/CKTracer.h"
#include "transferconfig/model/CFileTransferAgentConfiguration.h"

namespace
{
const CInstrumentConfiguration* FindInstrument(const CFileTransferAgentConfiguration& configuration,
                                               const QString& name)
{
    for (const CInstrumentConfiguration& instrument : configuration.GetInstruments()) {
        if (instrument.GetInstrumentName() == name)
            return &instrument;
    }
    return nullptr;
}
} // namespace

CJobWorker::CJobWorker(const CFileTransferAgentConfiguration& configuration, const CKLogger& log) : m_log(log)
{
    SetReadTimeout(configuration);
}

CJobWorker::~CJobWorker() = default;

const char* CJobWorker::GetTracerCategory() const
{
    return "FileTransferAgent";
}

void CJobWorker::SetReadTimeout(const CFileTransferAgentConfiguration& configuration)
{
    const int configured = int(configuration.GetReadTimeoutMs());
    CMiddlewareSettings::GetInstance().SetReadTimeout(configured > 0 ? configured : DefaultReadTimeoutMs);
}

void CJobWorker::Run(CJobQueue& current, CJobQueue& other, const CFileTransferAgentConfiguration& configuration,
                     CPendingMoves& pendingMoves)
{
    while (std::unique_ptr<CJob> job = current.PopFront()) {
        const CInstrumentConfiguration* instrument = FindInstrument(configuration, job->GetInstrumentName());
        if (!instrument) {
            GetTracer().Info("Dropping the job of file '%s': instrument %s is no longer configured",
                             qUtf8Printable(job->GetFileName()), qUtf8Printable(job->GetInstrumentName()));
            continue;
        }
        GetTracer().Debug("Process '%s'", qUtf8Printable(job->GetFileName()));
        const SJobContext context{*instrument, m_log, pendingMoves};
        if (!job->Execute(context))
            other.Add(std::move(job));
    }
}
