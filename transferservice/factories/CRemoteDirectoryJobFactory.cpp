/*
 * Turns an instrument's listing of one file type into download jobs. The listing is fetched first;
 * then each file passes through the pattern, the remembered bundles and, for files kept on the
 * instrument, a comparison with the local copies. What is left becomes a plain or an unzipping
 * job, depending on the directory's settings, and is offered to the queue. The sets of names
 * already traced are kept per local directory across cycles, and each scan must open them with
 * Begin and close them with End.
 */
#include "CRemoteDirectoryJobFactory.h"

#include "CLocalDirectoryJobFactory.h"
#include "transferservice/jobs/CJobInstrumentToPcZip.h"
#include "transferservice/jobs/CJobQueue.h"
#include "transferservice/jobs/CRememberedBundles.h"
#include "transferservice/jobs/CTransferFolders.h"
#include "transferservice/jobs/JobPaths.h"

#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "filetransfer/shared/filemanager/CRemoteFileManagerStub.h"
#include "filetransfer/shared/filemanager/FileInfo.h"
#include "platform/klog/CKTracer.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/StoreWithoutReplacing.h"
#include "transferconfig/model/CFileTransferAgentConfiguration.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <optional>

namespace
{
// An empty filter list matches nothing, so a directory without a pattern gets no downloads.
bool Matches(const QStringList& filters, const QString& name)
{
    for (const QString& filter : filters) {
        if (QDir::match(filter, name))
            return true;
    }
    return false;
}
} // namespace

CRemoteDirectoryJobFactory::CRemoteDirectoryJobFactory(const CKTracer& tracer, const CKLogger& log,
                                                       const CTransferFolders& folders, CRememberedBundles& bundles)
    : m_tracer(tracer), m_log(log), m_folders(folders), m_bundles(bundles)
{}

bool CRemoteDirectoryJobFactory::CreateJobs(const CFileTransferAgentConfiguration& configuration,
                                            const CInstrumentConfiguration& instrument,
                                            const CDirectoryConfiguration& directory, CJobQueue& queue,
                                            int& alreadyQueued, int& added)
{
    const QString base = configuration.GetBaseDirectory();
    const QString name = instrument.GetInstrumentName();
    const QString localDirectory = JobPaths::TransferDirectory(base, name, directory.GetDirectoryName());
    m_tracer.Info("Scan remote directory '%s'", CKTracer::Printable(localDirectory).constData());

    const CCredential& credential = instrument.GetCredential();
    CRemoteFileManagerStub stub(CInetAddress(credential.GetHostname().toLatin1().constData(), instrument.GetPort()));
    std::vector<FileInfo> files;
    CProcEvent event;
    // Returns before the traced names and remembered bundles are touched: a failed listing says
    // nothing about which files are gone, and must not be taken for an empty one.
    if (!stub.GetFileInfos(directory.GetFileType(), files, credential.GetSessionId(), event))
        return false;

    const QStringList filters = CLocalDirectoryJobFactory::NameFilters(directory.GetPattern());
    const int type = int(directory.GetFileType());
    // The reference stays valid through the loop because nothing else is inserted into this hash
    // during the call; the refused bundles have a hash of their own.
    platform::CReportedOnce& waiting = m_waiting[localDirectory];
    waiting.Begin();
    // The bundles remembered that the instrument no longer lists as they were are downloaded again.
    const CRememberedBundles::SDirectory bundles{name, directory.GetFileType(), localDirectory};
    // Needs the whole listing, not just the files that match the pattern, and has to run before
    // the lookups in the loop, which would otherwise still find entries for bundles that have
    // changed.
    m_bundles.Prune(bundles, files);
    platform::CReportedOnce& refused = m_refused[localDirectory];
    refused.Begin();
    // May be null when the cycle did not open the folder. The comparison with local copies is then
    // left out and the job is still queued; its Execute waits until the folder is open.
    const platform::CFolder* folder = m_folders.Find(localDirectory);
    for (const FileInfo& file : files) {
        if (!Matches(filters, file.m_sName)) {
            m_tracer.Info("%s",
                          CKTracer::Printable(
                              QStringLiteral("skipping remote file %1 (type %5) not matching configured pattern %2 "
                                             "for directory %3 of instrument %4")
                                  .arg(file.m_sName, directory.GetPattern(), directory.GetDirectoryName(), name,
                                       QString::number(type)))
                              .constData());
            continue;
        }
        // Without unpacking the result is empty and equals neither reason, so entries left from a
        // time when unpacking was on have no effect.
        const std::optional<CRememberedBundles::EWhy> remembered = directory.GetUnzipBundles()
                                                                       ? m_bundles.Find(bundles, file)
                                                                       : std::nullopt;
        // Holds whether or not files are kept on the instrument, as the same archive would only be
        // refused again. The check for unpacked bundles below applies to kept files alone: a
        // bundle that is to be removed from the instrument but is still listed gets a job again.
        if (remembered == CRememberedBundles::EWhy::Refused) {
            // Only the trace depends on Note; the file is skipped in each cycle.
            if (refused.Note(file.m_sName))
                m_tracer.Info("%s",
                              CKTracer::Printable(
                                  QStringLiteral("skipping remote file %1 (type %4) refused when it was unpacked for "
                                                 "directory %2 of instrument %3, until it changes on the instrument")
                                      .arg(file.m_sName, directory.GetDirectoryName(), name, QString::number(type)))
                                  .constData());
            continue;
        }
        // A bundle kept on the instrument that was unpacked leaves no local copy of its own.
        if (directory.GetKeepFilesOnInstrument() && remembered == CRememberedBundles::EWhy::Unpacked) {
            m_tracer.Info("%s", CKTracer::Printable(
                                    QStringLiteral("skipping remote file %1 (type %4) transferred in a "
                                                   "previous run for directory %2 of instrument %3")
                                        .arg(file.m_sName, directory.GetDirectoryName(), name, QString::number(type)))
                                    .constData());
            continue;
        }
        if (directory.GetKeepFilesOnInstrument() && folder) {
            // The local file, or the copy kept beside a local file of other content; a plain
            // file, not a link to one.
            const QStringList copies = QStringList{file.m_sName} + platform::TimeStampedCopies(*folder, file.m_sName);
            // One copy that is plain, has the listed size and is not older than the instrument's
            // file is enough. A file of 1200 octets modified at 10:00 with a local copy from 10:05
            // is skipped; once the instrument changes it at 10:07, the copy is older and the file
            // is downloaded again, even at the same size.
            const bool transferred = std::any_of(copies.begin(), copies.end(), [&](const QString& name) {
                platform::SFileStatus local;
                return folder->ReadStatus(name, local) && local.IsPlain() && local.size == file.m_nSize
                       && QDateTime::fromMSecsSinceEpoch(local.modifiedMs) >= file.m_modified;
            });
            if (transferred) {
                m_tracer.Info("%s",
                              CKTracer::Printable(
                                  QStringLiteral("skipping remote file %1 (type %4) transferred in a previous run "
                                                 "for directory %2 of instrument %3")
                                      .arg(file.m_sName, directory.GetDirectoryName(), name, QString::number(type)))
                                  .constData());
                continue;
            }
        }
        std::unique_ptr<CJobInstrumentToPc> job;
        // Both kinds share the base type, so the size update and the queue treat them alike.
        if (directory.GetUnzipBundles())
            job = std::make_unique<CJobInstrumentToPcZip>(name, localDirectory, file.m_sName, directory.GetFileType(),
                                                          directory.GetKeepFilesOnInstrument());
        else
            job = std::make_unique<CJobInstrumentToPc>(name, localDirectory, file.m_sName, directory.GetFileType(),
                                                       directory.GetKeepFilesOnInstrument());
        // The listing's size bounds the download; a job waiting from an earlier cycle takes the
        // size listed now (the file may have grown since).
        job->SetListed(file.m_nSize, file.m_modified);
        // Has to come before Add, which takes the job away. Find returns the queued job equal to
        // this one, if there is one, and the cast gives null otherwise. The name hides the outer
        // set of traced names only within this statement.
        if (auto* waiting = dynamic_cast<CJobInstrumentToPc*>(queue.Find(*job)))
            waiting->SetListed(file.m_nSize, file.m_modified);
        if (queue.Add(std::move(job))) {
            ++added;
        } else {
            ++alreadyQueued;
            // This is the outer set again. The file is already counted, so skipping the trace does
            // not change the totals.
            if (!waiting.Note(file.m_sName))
                continue;
            m_tracer.Info("File '%s' is not added to '%s', because it was already added in preceeding run",
                          CKTracer::Printable(file.m_sName).constData(),
                          CKTracer::Printable(localDirectory).constData());
        }
    }
    // Every path through the loop arrives here; a return added between Begin and End would leave
    // both sets half updated.
    waiting.End();
    refused.End();
    return true;
}
