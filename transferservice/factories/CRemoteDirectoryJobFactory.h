#pragma once

#include "IJobFactory.h"

class CKLogger;
class CKTracer;

// Download jobs of an instrument file type (FromPcToInstrument cleared): one per listed file
// matching the pattern, unless the file is kept on the instrument and its local copy shows that
// it was transferred before.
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
};
