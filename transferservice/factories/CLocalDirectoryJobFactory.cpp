/*
 * Turns the files waiting in one PC directory into upload jobs. The directory's pattern is split
 * into filters, the lister returns the matching files of the folder the cycle opened, and each
 * file that is neither waiting for its move nor freshly modified is offered to the queue. The
 * queue decides whether a job is new, and the two counters record its answer. The lister lives as
 * long as the factory, which lets it remember between cycles what it has reported.
 */
#include "CLocalDirectoryJobFactory.h"

#include "transferservice/jobs/CJobPcToInstrument.h"
#include "transferservice/jobs/CJobQueue.h"
#include "transferservice/jobs/CPendingMoves.h"
#include "transferservice/jobs/JobPaths.h"

#include "platform/klog/CKTracer.h"
#include "transferconfig/model/CFileTransferAgentConfiguration.h"

#include <QDateTime>

CLocalDirectoryJobFactory::CLocalDirectoryJobFactory(const CKTracer& tracer, const CKLogger& log,
                                                     const CPendingMoves& pendingMoves, const CTransferFolders& folders)
    : m_tracer(tracer), m_pendingMoves(pendingMoves), m_folders(folders), m_lister(tracer, log, "transferred")
{}

QStringList CLocalDirectoryJobFactory::NameFilters(const QString& pattern)
{
    // One semicolon anywhere makes blanks part of the names: "my file*.txt; *.csv" gives "my
    // file*.txt" and "*.csv", while "*.txt *.csv" is split at the blank.
    const QChar separator = pattern.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(' ');
    QStringList filters;
    for (const QString& filter : pattern.split(separator, Qt::SkipEmptyParts))
        filters << filter.trimmed();
    return filters;
}

bool CLocalDirectoryJobFactory::CreateJobs(const CFileTransferAgentConfiguration& configuration,
                                           const CInstrumentConfiguration& instrument,
                                           const CDirectoryConfiguration& directory, CJobQueue& queue,
                                           int& alreadyQueued, int& added)
{
    const QString base = configuration.GetBaseDirectory();
    const QString name = instrument.GetInstrumentName();
    const QString localDirectory = JobPaths::TransferDirectory(base, name, directory.GetDirectoryName());
    const QString sentDirectory = JobPaths::Join(base, name, configuration.GetSentDirectory());
    const QString failedDirectory = JobPaths::Join(base, name, configuration.GetFailedDirectory());

    m_tracer.Info("Scan directory '%s'", CKTracer::Printable(localDirectory).constData());
    // A folder that is not open still counts as scanned, since false would mark the instrument as
    // offline for this cycle.
    const platform::CFolder* folder = m_folders.Find(localDirectory);
    if (!folder)
        return true;
    const QStringList filters = NameFilters(directory.GetPattern());
    // With the clock at 11500 ms the limit is 9500, so a file modified at 10000 waits; at 12000
    // the limit is 10000 and the file is taken, as only a later time is held back. A modification
    // time in the future waits too.
    const qint64 recent = QDateTime::currentMSecsSinceEpoch() - RecentModificationMs;
    for (const CTransferFolderLister::SFile& file : m_lister.List(*folder, filters, m_folders.GetOwnFiles())) {
        const QString& fileName = file.name;
        // The key is the full path in the same form as a job's GetLocalPath, directory, slash and
        // name; another spelling would not be found.
        if (m_pendingMoves.Contains(localDirectory + QLatin1Char('/') + fileName))
            continue;
        if (file.status.modifiedMs > recent) {
            m_tracer.Info("File '%s' in directory '%s' was modified just now; it is left for the next cycle",
                          CKTracer::Printable(fileName).constData(), CKTracer::Printable(localDirectory).constData());
            continue;
        }
        m_tracer.Info("Add file '%s' in directory '%s'", CKTracer::Printable(fileName).constData(),
                      CKTracer::Printable(localDirectory).constData());
        auto job = std::make_unique<CJobPcToInstrument>(
            name, localDirectory, fileName, directory.GetFileType(), sentDirectory, failedDirectory,
            configuration.GetMaxTransferSize(), configuration.GetNumberOfRetries());
        // The job is handed over in either case and must not be used afterwards; a refusal means
        // an equal job is still queued.
        if (queue.Add(std::move(job))) {
            ++added;
        } else {
            m_tracer.Info("File '%s' is not added to '%s', because it was already added in preceeding run",
                          CKTracer::Printable(fileName).constData(), CKTracer::Printable(localDirectory).constData());
            ++alreadyQueued;
        }
    }
    return true;
}
