#pragma once

#include "IJobFactory.h"
#include "transferservice/jobs/CReportedCauses.h"

#include <QHash>
#include <QString>

class CKLogger;
class CKTracer;

// Download jobs of an instrument file type (FromPcToInstrument cleared): one per listed file
// matching the pattern, unless the file is kept on the instrument and its local copy shows that
// it was transferred before. A file whose job waits from an earlier cycle is traced once while it
// waits.
class CRemoteDirectoryJobFactory : public IJobFactory
{
public:
    CRemoteDirectoryJobFactory(const CKTracer& tracer, const CKLogger& log);

    bool CreateJobs(const CFileTransferAgentConfiguration& configuration, const CInstrumentConfiguration& instrument,
                    const CDirectoryConfiguration& directory, CJobQueue& queue, int& alreadyQueued,
                    int& added) override;

private:
    const CKTracer& m_tracer;
    const CKLogger& m_log;
    // Per local directory: the files whose jobs wait from an earlier cycle, traced once.
    QHash<QString, CReportedCauses> m_waiting;
};
