#pragma once

#include "IJobFactory.h"
#include "platform/sys/CReportedOnce.h"

#include <QHash>
#include <QString>

class CRememberedBundles;
class CKLogger;
class CKTracer;
class CTransferFolders;

// Download jobs of an instrument file type (FromPcToInstrument cleared): one per listed file
// matching the pattern, unless the file is kept on the instrument and its local copy shows that
// it was transferred before (looked at in the folder the cycle opened), or it is a bundle whose
// archive unpacking refused, or a bundle kept on the instrument that was unpacked, and the
// instrument lists it unchanged since (CRememberedBundles). A file whose job waits from an earlier
// cycle, and a refused bundle, are traced once while they are so.
class CRemoteDirectoryJobFactory : public IJobFactory
{
public:
    CRemoteDirectoryJobFactory(const CKTracer& tracer, const CKLogger& log, const CTransferFolders& folders,
                               CRememberedBundles& bundles);

    bool CreateJobs(const CFileTransferAgentConfiguration& configuration, const CInstrumentConfiguration& instrument,
                    const CDirectoryConfiguration& directory, CJobQueue& queue, int& alreadyQueued,
                    int& added) override;

private:
    const CKTracer& m_tracer;
    const CKLogger& m_log;
    const CTransferFolders& m_folders;
    CRememberedBundles& m_bundles;
    // Per local directory: the files whose jobs wait from an earlier cycle, and the refused
    // bundles, each traced once while it is so.
    QHash<QString, platform::CReportedOnce> m_waiting;
    QHash<QString, platform::CReportedOnce> m_refused;
};
