/*
 * Keeps what all transfer jobs share: the file's names and type, and a failure count that keeps a
 * job retried in each cycle from filling the log.
 */
#include "CJob.h"

#include "transferservice/TransferServiceCodes.h"

#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventLog.h"
#include "platform/klog/CKLogger.h"

CJob::CJob(const QString& instrumentName, const QString& localDirectory, const QString& fileName, EFileType fileType)
    : m_strInstrumentName(instrumentName)
    , m_strFileName(fileName)
    , m_eFileType(fileType)
    , m_strLocalDirectory(localDirectory)
{}

CJob::~CJob() = default;

const char* CJob::GetTracerCategory() const
{
    return "FileTransferAgent";
}

bool CJob::ReportFailure(int code, const CKLogger& log)
{
    // The count covers all codes: after a logged download failure, a later removal failure of the
    // same job is counted but not logged.
    if (m_nAttempts == 0)
        LogEvent(log, CProcEvent(code, ERROR, m_strFileName, m_strLocalDirectory));
    ++m_nAttempts;
    return false;
}

void CJob::ReportKeptBeside(const QString& existing, const QString& storedAs, const CKLogger& log) const
{
    const CProcEvent kept(TransferServiceEvents::KEPT_BESIDE, WARNING, existing, storedAs);
    TraceEvent(GetTracer(), kept);
    LogEvent(log, kept);
}
