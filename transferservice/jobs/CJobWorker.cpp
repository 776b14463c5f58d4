/*
 * Runs a batch of queued jobs, each with the settings of its instrument, and derives the
 * middleware's time-outs from the same configuration. Run empties one queue: a finished job is
 * destroyed, while one whose Execute returns false passes to the other queue for a later run. Both
 * time-outs start from one base value, but each takes effect only when its setter is called; the
 * constructor sets just the read time-out.
 */
#include "CJobWorker.h"

#include "CJobQueue.h"
#include "CUploadListings.h"

#include "platform/klog/CKTracer.h"
#include "platform/process/CMiddlewareSettings.h"
#include "platform/process/CStopRequest.h"
#include "transferconfig/model/CFileTransferAgentConfiguration.h"

#include <algorithm>
#include <climits>

namespace
{
// The name must match exactly, case included, and the first instrument of that name wins.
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

namespace
{
int ReadTimeoutOf(const CFileTransferAgentConfiguration& configuration)
{
    const int configured = int(configuration.GetReadTimeoutMs());
    return configured > 0 ? configured : CJobWorker::DefaultReadTimeoutMs;
}
} // namespace

void CJobWorker::SetReadTimeout(const CFileTransferAgentConfiguration& configuration)
{
    CMiddlewareSettings::GetInstance().SetReadTimeout(ReadTimeoutOf(configuration));
}

void CJobWorker::SetCallTimeout(const CFileTransferAgentConfiguration& configuration)
{
    // Multiplied in 64 bits, as the product may exceed an int: 2000000000 ms configured gives
    // 4000000000, cut to INT_MAX below; the default gives 60000.
    const qint64 timeout = qint64(ReadTimeoutOf(configuration)) * CallTimeoutInReadTimeouts;
    CMiddlewareSettings::GetInstance().SetCallTimeout(int(std::min<qint64>(timeout, INT_MAX)));
}

void CJobWorker::Run(CJobQueue& current, CJobQueue& other, const CFileTransferAgentConfiguration& configuration,
                     CPendingMoves& pendingMoves, const CTransferFolders& folders, CRememberedBundles& bundles)
{
    // One list of each instrument's file types for the whole batch, kept in step with the uploads.
    CUploadListings listings;
    // The two queues must be different ones: a job put back into the queue being emptied would be
    // popped again in this same call.
    while (std::unique_ptr<CJob> job = current.PopFront()) {
        // Asked anew before each job, so a stop raised during one job holds back those after it;
        // the loop still goes on until current is empty, so that no job is lost.
        if (platform::CStopRequest::IsRaised()) {
            other.Add(std::move(job));
            continue;
        }
        const CInstrumentConfiguration* instrument = FindInstrument(configuration, job->GetInstrumentName());
        if (!instrument) {
            GetTracer().Info("Dropping the job of file '%s': instrument %s is no longer configured",
                             CKTracer::Printable(job->GetFileName()).constData(),
                             CKTracer::Printable(job->GetInstrumentName()).constData());
            continue;
        }
        GetTracer().Debug("Process '%s'", CKTracer::Printable(job->GetFileName()).constData());
        const SJobContext context{*instrument, m_log, pendingMoves, folders, listings, bundles};
        if (!job->Execute(context))
            other.Add(std::move(job));
    }
}
