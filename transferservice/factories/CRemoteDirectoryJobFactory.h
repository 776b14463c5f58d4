#pragma once

#include "IJobFactory.h"
#include "platform/sys/CReportedOnce.h"

#include <QHash>
#include <QString>

class CKLogger;
class CKTracer;
class CTransferFolders;

// Download jobs of an instrument file type (FromPcToInstrument cleared): one per listed file
// matching the pattern, unless the file is kept on the instrument and its local copy shows that
// it was transferred before (looked at in the folder the cycle opened). A file whose job waits from
// an earlier cycle is traced once while it waits.
class CRemoteDirectoryJobFactory : public IJobFactory
{
public:
    CRemoteDirectoryJobFactory(const CKTracer& tracer, const CKLogger& log, const CTransferFolders& folders);

    bool CreateJobs(const CFileTransferAgentConfiguration& configuration, const CInstrumentConfiguration& instrument,
                    const CDirectoryConfiguration& directory, CJobQueue& queue, int& alreadyQueued,
                    int& added) override;

private:
    const CKTracer& m_tracer;
    const CKLogger& m_log;
    const CTransferFolders& m_folders;
    // Per local directory: the files whose jobs wait from an earlier cycle, traced once.
    QHash<QString, platform::CReportedOnce> m_waiting;
};
