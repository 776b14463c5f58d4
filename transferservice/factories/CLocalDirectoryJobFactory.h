#pragma once

#include "IJobFactory.h"
#include "transferservice/jobs/CTransferFolderLister.h"

#include <QDateTime>

class CKLogger;
class CKTracer;
class CPendingMoves;
class CTransferFolders;

// Upload jobs of a PC directory (FromPcToInstrument set): one per plain file matching the
// pattern; anything else of a matching name (a link, a FIFO, a device, a folder) is left where
// it is and reported once until it changes (CTransferFolderLister). A file modified within the
// last RecentModificationMs is left for the next cycle (it may still be being written), and so
// is a file whose move after an earlier transfer is pending. A file whose name is no UTF-8 text,
// which no job can open, is traced once (under its printable name) until it changes; every other
// name is the file's very bytes. The directory is listed through the folder the cycle opened; a
// directory the cycle did not open yields no job.
class CLocalDirectoryJobFactory : public IJobFactory
{
public:
    static constexpr int RecentModificationMs = 2000;

    CLocalDirectoryJobFactory(const CKTracer& tracer, const CKLogger& log, const CPendingMoves& pendingMoves,
                              const CTransferFolders& folders);

    bool CreateJobs(const CFileTransferAgentConfiguration& configuration, const CInstrumentConfiguration& instrument,
                    const CDirectoryConfiguration& directory, CJobQueue& queue, int& alreadyQueued,
                    int& added) override;

    // The names of a directory that match a pattern of several wild cards (separated by
    // semicolons when there is one, by blanks otherwise), regardless of case.
    static QStringList NameFilters(const QString& pattern);

private:
    const CKTracer& m_tracer;
    const CPendingMoves& m_pendingMoves;
    const CTransferFolders& m_folders;
    CTransferFolderLister m_lister;
};
