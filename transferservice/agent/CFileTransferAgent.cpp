/*
 * Runs one file transfer cycle per Execute call: the configuration is reloaded and checked, queued
 * jobs are sorted, folders and instruments are scanned for new jobs, and the jobs run. Two job
 * queues alternate: a cycle works through the current one and puts what must wait into the other,
 * which becomes current at its end. Validation fills the sets of skipped instruments and left-out
 * folders and opens the folders that later steps rely on, so it has to come first. Pages to print
 * go last to a worker thread, as a self-contained request. Lasting faults are logged once, not in
 * each cycle.
 */
#include "CFileTransferAgent.h"

#include "CHtmlPrintWorker.h"

#include "core/CoreCodes.h"
#include "transferservice/TransferServiceCodes.h"
#include "transferservice/factories/CLocalDirectoryJobFactory.h"
#include "transferservice/factories/CRemoteDirectoryJobFactory.h"
#include "transferservice/jobs/CJobWorker.h"
#include "transferservice/jobs/CUploadListings.h"
#include "transferservice/jobs/JobPaths.h"

#include "checksum/crypto/CipherKey.h"
#include "core/paths/CApplicationPath.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventLog.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "platform/klog/CKLog.h"
#include "platform/klog/CKQuietScope.h"
#include "platform/klog/CKTracer.h"
#include "platform/process/CStopRequest.h"
#include "platform/sys/PlainFile.h"
#include "platform/sys/SystemError.h"
#include "transferconfig/model/TransferConfigCodes.h"
#include "transferconfig/model/TransferConfigurationFile.h"
#include "transferconfig/model/TransferServiceNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace
{
// Category of m_log, which takes the events; the traces run under the separate category that
// GetTracerCategory returns.
const char* const kLogCategory = "Log.FileTransferAgent";
}

// The modification time starts as the present moment, not as a null time. A first load that finds
// no file yields a null time, which then differs from the stored one, so the failure counts as a
// change and is logged. Had the member started null, that first failure would look unchanged and
// go without an event.
CFileTransferAgent::CFileTransferAgent(const QString& configurationPath)
    : m_ConfiguartionLastModified(QDateTime::currentDateTime())
    , m_strConfigurationPath(configurationPath)
    , m_log(kLogCategory)
    , m_pLoader(std::make_unique<CLoaderPlugIn>())
    , m_pStorage(std::make_unique<CStoragePlugIn>())
    , m_strPrintProgram(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                        + QLatin1String(TransferServiceNames::PROGRAM_NAME))
    , m_printLister(GetTracer(), m_log, "printed")
    , m_refusedPrints(QFileInfo(configurationPath).absolutePath() + QLatin1Char('/')
                      + QLatin1String(PrintRefusalsFileName))
    , m_pPrintWorker(std::make_unique<CHtmlPrintWorker>())
{
    GetTracer().Debug(
        "Set m_ConfiguartionLastModified to %s[CFileTransferAgent()]",
        CKTracer::Printable(m_ConfiguartionLastModified.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))
            .constData());

    // The result is kept because LoadConfiguration tests it: without a reader each load returns
    // false, and Execute then ends before it touches a queue or a folder.
    m_bReaderMade = m_pLoader->CreateLoader(true);
    const QString schema = QFileInfo(GetApplicationPath(PATH_SCHEMA_SYSTEM)
                                     + QLatin1String(TransferConfigurationFile::SCHEMA_SUB_DIRECTORY) + QLatin1Char('/')
                                     + QLatin1String(TransferConfigurationFile::SCHEMA_FILE_NAME))
                               .absoluteFilePath();
    // A missing schema is only traced. The reader is still given the path, and construction goes
    // on.
    if (QFileInfo::exists(schema))
        GetTracer().Info("Using schema file from %s", CKTracer::Printable(schema).constData());
    else
        GetTracer().Error("Could not find schema file at %s", CKTracer::Printable(schema).constData());
    if (m_bReaderMade) {
        m_pLoader->SetSchema(schema);
        GetTracer().Debug("XML reader created!");
    } else {
        GetTracer().Error("Failed to create XML reader!");
    }
    m_bWriterMade = m_pStorage->CreateWriter(false);
    if (m_bWriterMade)
        GetTracer().Debug("XML writer created!");
    else
        GetTracer().Error("Failed to create XML writer!");

    // Both factories get the agent's own m_folders, so the folders that validation opens in a
    // cycle are the ones they work with. The local one also gets the pending moves, the remote one
    // the bundles.
    m_pLocalFactory = std::make_unique<CLocalDirectoryJobFactory>(GetTracer(), m_log, m_pendingMoves, m_folders);
    m_pRemoteFactory = std::make_unique<CRemoteDirectoryJobFactory>(GetTracer(), m_log, m_folders, m_bundles);

    LoadRefusedPrints();
}

// Defaulted here and not in the class, because deleting through the unique_ptr members needs the
// complete classes, which the headers included above supply.
CFileTransferAgent::~CFileTransferAgent() = default;

const char* CFileTransferAgent::GetTracerCategory() const
{
    return "FileTransferAgent";
}

// Returns false when the configuration cannot be loaded or is not valid. Both exits come before
// the queue switch, so waiting jobs stay in the current queue and are met again by the next call.
// Once validation has passed, the result is true whatever becomes of single jobs or instruments.
bool CFileTransferAgent::Execute()
{
    if (!LoadConfiguration(m_strConfigurationPath))
        return false;
    if (!ValidateConfiguration())
        return false;
    // No instrument holds one remote call, and with it the cycle, for longer than this.
    CJobWorker::SetCallTimeout(m_configuration);
    // Emptied in each cycle, so an instrument that stays offline gets one event per cycle, however
    // many of its directories fail.
    m_offlineInstruments.clear();
    // Jobs left from earlier cycles are sorted before the scan adds new ones, and only after
    // validation has decided which instruments and folders take part.
    SortOutJobs();
    m_pendingMoves.Retry(GetTracer(), m_folders);
    ScanDirectories();
    ProcessJobs();
    // The index flips between 0 and 1. With 0 current, jobs that must wait were put into queue 1;
    // after the flip, queue 1 is current and the next cycle starts with them.
    m_nCurrentQueue = 1 - m_nCurrentQueue;
    GetTracer().Debug("Switch to job queue %i", m_nCurrentQueue);
    // The files to print come after every transfer of the cycle, on the printing thread.
    SPrintRequest request;
    // Everything the printing needs from the configuration and the limits is copied into the
    // request. The next cycle may reload m_configuration and clear m_folders while pages of this
    // one are still being printed.
    request.printerName = m_configuration.GetPrinterName();
    request.pdfOutputDirectory = m_strPdfOutputDirectory;
    request.pdfFolder = m_pPdfFolder;
    request.program = m_strPrintProgram;
    request.timeLimitMs = m_nPrintTimeLimitMs;
    request.sizeLimit = m_nPrintSizeLimit;
    request.memoryLimit = m_nPrintMemoryLimit;
    request.pageLimit = m_nPrintPageLimit;
    request.ownFiles = m_folders.GetOwnFiles();
    for (const CInstrumentConfiguration& instrument : m_configuration.GetInstruments()) {
        if (m_skippedInstruments.contains(instrument.GetInstrumentName()))
            continue;
        if (const CInstrumentTypeConfiguration* type = TypeOf(instrument)) {
            for (const CDirectoryConfiguration& directory : type->GetDirectoryConfigurations()) {
                if (!IsLeftOut(instrument, directory))
                    PrintHTMLInDirectory(instrument, directory, request);
            }
        }
    }
    // The lambda holds its own copy of the request, whose shared pointers keep the folders open
    // for as long as the run lasts. It also captures this, so the agent has to outlive the run.
    // With no directory to print from, or a stop under way, nothing is offered.
    if (!request.directories.empty() && !IsStopping())
        m_pPrintWorker->Offer([this, request](const std::atomic<bool>& cancel) { Print(request, cancel); });
    return true;
}

// Execute returns as soon as the pages are handed over, so its end says nothing about the
// printing; this asks the worker itself.
bool CFileTransferAgent::IsPrinting() const
{
    return m_pPrintWorker->IsBusy();
}

bool CFileTransferAgent::WaitForPrinting(int timeoutMs) const
{
    return m_pPrintWorker->WaitUntilIdle(timeoutMs);
}

// May return null for an instrument whose type has no configuration, so callers test the result
// before they walk its directories.
const CInstrumentTypeConfiguration* CFileTransferAgent::TypeOf(const CInstrumentConfiguration& instrument) const
{
    return m_configuration.GetInstrumentTypeConfiguration(instrument);
}

// Reads the file into m_configuration and returns whether a cycle can run with it. Execute and
// GetSleepTimeMs both call this, and whichever comes first after an edit takes the change: it
// stores the new time and logs the event, and the other then sees an unchanged file.
bool CFileTransferAgent::LoadConfiguration(const QString& path)
{
    GetTracer().Debug("LoadConfiguration '%s'", CKTracer::Printable(path).constData());
    if (!m_bReaderMade) {
        const CProcEvent event(XmlBindingCode::LibraryMissing, ERROR);
        GetTracer().Error("No XML reader. Cannot read configuration. File transfer is not processed. File is %s",
                          CKTracer::Printable(path).constData());
        TraceEvent(GetTracer(), EKLogLevel::Error, event);
        return false;
    }
    QFile file; // read as opened in its folder (CTransferFolders::OpenDataFile)
    const platform::SFolderOpening opening = CTransferFolders::OpenDataFile(path, m_followedLinkOwners, file);
    // This exit comes before the modification time is stored, so a refused opening leaves the
    // remembered time as it was. The condition list, not the time, keeps the refusal from being
    // logged again and again.
    if (opening.IsUntrusted()) {
        bool reported = false;
        ReportErrorCondition(CTransferFolders::RefusalEvent(QFileInfo(path).absolutePath(),
                                                            QStringLiteral("the configuration file"), opening),
                             reported);
        return false;
    }
    platform::SFileStatus status;
    const bool opened = file.isOpen() && platform::ReadFileStatus(file, status);
    // A file that cannot be opened, or whose status cannot be read, gets a null time. When the
    // file disappears, the stored time gives way to null and the load counts as changed, so one
    // event is logged. In the next cycle null equals null, and nothing more is logged until the
    // file is back.
    const QDateTime modified = opened ? QDateTime::fromMSecsSinceEpoch(status.modifiedMs) : QDateTime();
    const bool changed = modified != m_ConfiguartionLastModified;
    m_ConfiguartionLastModified = modified;
    GetTracer().Debug("Set m_ConfiguartionLastModified to %s[LoadConfiguration]",
                      CKTracer::Printable(modified.toString(QStringLiteral("HH:mm:ss.zzz"))).constData());
    GetTracer().Debug("%s configuration file since previous run(file '%s')", changed ? "Changed" : "Not changed",
                      CKTracer::Printable(path).constData());

    // A file read in part, or one whose passwords could not be deciphered (the key missing, a
    // FIFO), is read again unchanged without its traces: what it leaves unread is reported once
    // per change of the file, as its event is, and the key's fault once while it lasts.
    const CKQuietScope quiet(!changed && (m_bConfigurationReadInPart || m_bPasswordsUndeciphered));
    TransferConfigurationFile::SReading reading;
    if (opened)
        reading = TransferConfigurationFile::Read(m_pLoader->GetLoader(), file, path, m_configuration);
    // Remembered for the next call: together with an unchanged time, this flag or the one for the
    // passwords decides whether the next reading is quiet.
    m_bConfigurationReadInPart = reading.how == TransferConfigurationFile::EReading::Partly;
    const auto& instruments = m_configuration.GetInstruments();
    m_bPasswordsUndeciphered = std::any_of(instruments.begin(), instruments.end(),
                                           [](const CInstrumentConfiguration& instrument) {
                                               return instrument.GetCredential().IsPasswordUndecipherable();
                                           });
    const QString unread = TransferConfigurationFile::Describe(reading.unread);
    switch (reading.how) {
    case TransferConfigurationFile::EReading::Whole:
        GetTracer().Debug("Successfully loaded FileTransferAgentConfiguration from file %s",
                          CKTracer::Printable(path).constData());
        return true;
    // A partly read file still counts as loaded, and the cycle runs with what was taken from it.
    // The warning names what was left unread.
    case TransferConfigurationFile::EReading::Partly:
        if (changed)
            LogEvent(m_log, CProcEvent(TransferServiceEvents::CONFIGURATION_READ_IN_PART, WARNING, path, unread));
        return true;
    case TransferConfigurationFile::EReading::NotRead:
        if (changed)
            LogEvent(m_log, CProcEvent(TransferServiceEvents::CONFIGURATION_NOT_READABLE, ERROR, path, unread));
        return false;
    case TransferConfigurationFile::EReading::NotOpened: break;
    }
    if (changed)
        LogEvent(m_log, CProcEvent(TransferServiceEvents::CONFIGURATION_NOT_LOADED, ERROR, path));
    return false;
}

// Builds the event from its parts and passes it to the other overload. The second and third
// parameters keep their own positions, so an empty second one leaves position 1 unset and does not
// move the third forward.
void CFileTransferAgent::ReportErrorCondition(int code, bool& reported, const QVariant& parameter1,
                                              const QVariant& parameter2, const QVariant& parameter3)
{
    CProcEvent event(code, ERROR, parameter1);
    if (parameter2.isValid() && !parameter2.toString().isEmpty())
        event.SetParameter(1, parameter2);
    if (parameter3.isValid() && !parameter3.toString().isEmpty())
        event.SetParameter(2, parameter3);
    ReportErrorCondition(event, reported);
}

void CFileTransferAgent::ReportErrorCondition(const CProcEvent& event, bool& reported)
{
    // Traced and logged once while it lasts, not in every cycle.
    const QString text = event.GetLogText(false, 0);
    // The condition is identified by the event's full text, parameters included. The same code for
    // two different paths is therefore two conditions, each logged once.
    if (m_conditions.Note(text)) {
        TraceEvent(GetTracer(), EKLogLevel::Error, event);
        LogEvent(m_log, event);
        GetTracer().Debug("Set errorcondition for config= '%s'", CKTracer::Printable(text).constData());
    }
    // Set even when the event was already known and nothing was logged. Callers use the flag as
    // their verdict, for example that an instrument has to be skipped, and that must hold in each
    // cycle the fault lasts, not just in the first.
    reported = true;
}

// Reports what stands in a folder's place and returns true if it did so. False means that the
// opening succeeded, or that the folder is missing or failed to open, which the caller handles in
// its own way.
bool CFileTransferAgent::ReportInTheWay(const QString& path, const platform::SFolderOpening& opening, bool& reported)
{
    if (opening.IsUntrusted()) {
        ReportErrorCondition(CTransferFolders::UntrustedStepEvent(path, opening), reported);
        return true;
    }
    const bool kind = opening.result == platform::EFolderOpen::NotAFolder;
    if (!kind && opening.result != platform::EFolderOpen::TooManyLinks)
        return false;
    // The third parameter depends on the case: the kind of thing found where a folder was
    // expected, or the number of links allowed when there were too many.
    ReportErrorCondition(kind ? TransferServiceEvents::NOT_A_FOLDER : TransferServiceEvents::TOO_MANY_LINKS, reported,
                         path, opening.step,
                         kind ? QVariant(QString::fromLatin1(platform::FileKindText(opening.kind)))
                              : QVariant(platform::CFolder::MaxLinks));
    return true;
}

// Opens the folder through m_folders, which keeps it for the later steps of the cycle, and returns
// whether it is open. Any other outcome sets reported. pInTheWay, where given, is set only when
// something stands in the folder's place, so a caller can tell that from a missing folder.
bool CFileTransferAgent::CheckDirectory(const QString& path, bool& reported, bool* pInTheWay, EFolderRole role)
{
    GetTracer().Debug("Check existence of directory '%s'", CKTracer::Printable(path).constData());
    // Opened step by step from "/" (the base directory) or from the nearest folder opened before:
    // a step (a folder or a link) leads on only when the service's account or root owns it and no
    // other account can change the folder that holds it, on the way or behind a followed link.
    // Whatever stands in a folder's place is named as it is: a step another account can change,
    // anything but a folder (a FIFO, a socket, a plain file, a device), a loop of links.
    const platform::SFolderOpening opening = role == BaseFolder
                                                 ? m_folders.OpenBase(path, m_followedLinkOwners)
                                                 : m_folders.Open(path, m_followedLinkOwners, role == OwnFolder);
    switch (opening.result) {
    case platform::EFolderOpen::Opened: return true;
    case platform::EFolderOpen::ForeignLink:
    case platform::EFolderOpen::Untrusted:
    case platform::EFolderOpen::NotAFolder:
    case platform::EFolderOpen::TooManyLinks:
        if (pInTheWay)
            *pInTheWay = true;
        ReportInTheWay(path, opening, reported);
        return false;
    // The warning carries the system's error and is traced once under a text of its own. The code
    // then goes on to the event for a missing directory, so a folder that fails to open has the
    // same effect as one that is not there.
    case platform::EFolderOpen::Failed:
        if (m_conditions.Note(QStringLiteral("not opened: ") + opening.step))
            GetTracer().Warn("'%s' cannot be opened at '%s': %s; it counts as missing",
                             CKTracer::Printable(path).constData(), CKTracer::Printable(opening.step).constData(),
                             CKTracer::Printable(platform::SystemErrorText(opening.error)).constData());
        break;
    case platform::EFolderOpen::Missing: break;
    }
    ReportErrorCondition(TransferServiceEvents::DIRECTORY_MISSING, reported, path, m_strConfigurationPath);
    return false;
}

// Decides what takes part in the cycle and returns false only if the base directory cannot be used
// or no instrument is configured. A fault of a single instrument or transfer folder goes into
// m_skippedInstruments or m_leftOutFolders, and the others carry on.
bool CFileTransferAgent::ValidateConfiguration()
{
    GetTracer().Debug("ValidateConfiguration");
    // Begin and End enclose the checks of one cycle. A condition that still lasts has to be noted
    // again between them, so a new check with a condition of its own belongs inside this span.
    m_conditions.Begin();
    m_skippedInstruments.clear();
    m_leftOutFolders.clear();
    // The folders of the previous cycle are dropped here, so each one has to be opened again by
    // the checks below. The agent's own files are looked up after that.
    m_folders.Clear();
    m_folders.FindOwnFiles(m_strConfigurationPath, m_refusedPrints.GetStateFile());
    bool reported = false;
    // A settings file read at the start that is gone since is named while it is gone.
    CProcEvent gone;
    // A settings file that is gone is reported but does not make the configuration invalid; the
    // verdict rests on the base directory and the instruments.
    if (m_startSettings.ServiceSettingsGone(gone))
        ReportErrorCondition(gone.GetCode(), reported, gone.GetParameter(0), gone.GetParameter(1));
    CProcEvent keySettingsGone;
    // Fetched once before the loop, because it changes which event is reported for a password that
    // cannot be deciphered.
    const bool keyNamedNoMore = m_startSettings.KeySettingsGone(keySettingsGone);
    bool valid = CheckDirectory(m_configuration.GetBaseDirectory(), reported, nullptr, BaseFolder);
    if (valid && m_configuration.GetInstruments().empty()) {
        ReportErrorCondition(TransferServiceEvents::NO_INSTRUMENT, reported, m_strConfigurationPath);
        valid = false;
    }
    if (valid) {
        const QString base = m_configuration.GetBaseDirectory();
        for (const CInstrumentConfiguration& instrument : m_configuration.GetInstruments()) {
            const QString name = instrument.GetInstrumentName();
            // Collects the verdict on this instrument. It is passed as the reported flag, so any
            // fault found with it below, already logged or not, leaves the instrument out.
            bool missing = false;
            // A folder name that leads out of the base directory leaves out the instrument
            // (its own folders) or the one direction that uses it.
            const QStringList outside = m_configuration.GetFolderNamesOutside(instrument);
            for (const QString& folderName : outside)
                ReportErrorCondition(TransferConfigEvents::FOLDER_NAME_OUTSIDE, missing, folderName, name);
            const QString folder = JobPaths::Join(base, name);
            // An instrument whose own folder names lead outside is not looked at on disk at all,
            // and the folders inside it are opened only once its own folder could be.
            if (outside.isEmpty() && CheckDirectory(folder, missing)) {
                // The sent and failed folders get no pInTheWay, so anything wrong with them, a
                // plain file in their place as much as a missing folder, leaves out the whole
                // instrument.
                CheckDirectory(JobPaths::Join(folder, m_configuration.GetSentDirectory()), missing, nullptr, OwnFolder);
                CheckDirectory(JobPaths::Join(folder, m_configuration.GetFailedDirectory()), missing, nullptr,
                               OwnFolder);
                if (const CInstrumentTypeConfiguration* type = TypeOf(instrument)) {
                    for (const CDirectoryConfiguration& directory : type->GetDirectoryConfigurations()) {
                        bool leftOut = false;
                        for (const QString& folderName : directory.GetNamesOutside())
                            ReportErrorCondition(TransferConfigEvents::FOLDER_NAME_OUTSIDE, leftOut, folderName, name);
                        if (leftOut)
                            continue;
                        // A link of another account, anything but a folder or a loop of links in
                        // the place of a transfer folder (or of its printed folder) leaves out that
                        // folder alone; a missing one the instrument.
                        const QString transfer = JobPaths::TransferDirectory(base, name, directory.GetDirectoryName());
                        bool inTheWay = false;
                        bool folderMissing = false;
                        // The printed folder is checked only if pages are printed and the transfer
                        // folder itself opened. A plain file in its place sets inTheWay, and just
                        // this transfer folder is left out; if it is missing, folderMissing is set
                        // and the whole instrument is skipped.
                        if (CheckDirectory(transfer, folderMissing, &inTheWay) && directory.GetPrintHtmlFiles())
                            CheckDirectory(JobPaths::Join(transfer, directory.GetPrintedSubDirectoryName()),
                                           folderMissing, &inTheWay, OwnFolder);
                        if (inTheWay)
                            m_leftOutFolders.insert(transfer);
                        else if (folderMissing)
                            missing = true;
                    }
                }
            }
            // A password that cannot be deciphered would only be refused by the instrument. Where
            // the installation cannot decipher any, its fault is one event for all instruments.
            // What the key's reading traces is traced once while the fault lasts, as its event.
            const QString passwordCause = QStringLiteral("password not deciphered: ") + name;
            CProcEvent password;
            bool deciphered = true;
            {
                // In the first cycle of a fault the text is not yet known and the key's reading is
                // traced in full. It is noted after the failure, so the next cycle finds it and
                // stays quiet. The inner block ends the quiet before anything else is traced.
                const CKQuietScope quiet(m_conditions.Knows(passwordCause));
                deciphered = m_configuration.CheckPassword(instrument, password);
            }
            if (!deciphered) {
                m_conditions.Note(passwordCause);
                // Without the settings file that named the key, the built-in key fails every
                // password: the file is named, not the password.
                const CProcEvent& cause = keyNamedNoMore ? keySettingsGone : password;
                ReportErrorCondition(cause.GetCode(), missing, cause.GetParameter(0), cause.GetParameter(1));
            }
            if (missing) {
                if (m_conditions.Note(QStringLiteral("instrument left out: ") + name))
                    GetTracer().Warn("Instrument %s is left out of this cycle", CKTracer::Printable(name).constData());
                m_skippedInstruments << name;
            }
        }
    }
    // The directories reported above take no part in this cycle.
    m_configuration.RemoveDirectoriesOutside();
    // Opened before End, so that a fault of the PDF folder is noted within this cycle's span. It
    // stays null when the configuration is invalid or no PDF folder is set; Print tells a folder
    // that failed from one not wanted by the path.
    m_pPdfFolder = valid && !m_strPdfOutputDirectory.isEmpty() ? OpenPdfFolder() : nullptr;
    m_conditions.End();
    return valid;
}

bool CFileTransferAgent::IsLeftOut(const CInstrumentConfiguration& instrument,
                                   const CDirectoryConfiguration& directory) const
{
    // The key has to be built by the same JobPaths call as in ValidateConfiguration, since the set
    // holds plain path texts.
    return m_leftOutFolders.contains(JobPaths::TransferDirectory(
        m_configuration.GetBaseDirectory(), instrument.GetInstrumentName(), directory.GetDirectoryName()));
}

// Splits the current queue three ways: jobs of instruments no longer configured are destroyed,
// jobs of skipped instruments or left-out folders move to the other queue, and the rest stay. A
// waiting job goes through this again in each cycle until its instrument or folder is usable.
void CFileTransferAgent::SortOutJobs()
{
    CJobQueue& current = m_queues[m_nCurrentQueue];
    CJobQueue& other = m_queues[1 - m_nCurrentQueue];
    // Jobs to keep are parked here and put back after the loop. Added back at once, they would be
    // popped again and the loop would never find the queue empty.
    std::vector<std::unique_ptr<CJob>> kept;
    while (std::unique_ptr<CJob> job = current.PopFront()) {
        const QString name = job->GetInstrumentName();
        const auto& instruments = m_configuration.GetInstruments();
        const bool configured = std::any_of(
            instruments.begin(), instruments.end(),
            [&](const CInstrumentConfiguration& instrument) { return instrument.GetInstrumentName() == name; });
        if (!configured) {
            GetTracer().Info("Dropping the job of file '%s': instrument %s is no longer configured",
                             CKTracer::Printable(job->GetFileName()).constData(),
                             CKTracer::Printable(name).constData());
        } else if (m_skippedInstruments.contains(name) || m_leftOutFolders.contains(job->GetLocalDirectory())) {
            // Nothing is read or written through a folder left out: its jobs wait.
            other.Add(std::move(job));
        } else {
            kept.push_back(std::move(job));
        }
    }
    for (std::unique_ptr<CJob>& job : kept)
        current.Add(std::move(job));
    // The bundles remembered of instruments no longer configured are forgotten with them.
    m_bundles.KeepInstruments(m_configuration.GetInstruments());
}

// Works in two passes: the first logs in to all instruments that take part, the second creates
// jobs for those that are online. A raised stop makes both passes skip the remaining instruments,
// and the summary is still traced.
void CFileTransferAgent::ScanDirectories()
{
    GetTracer().Debug("ScanDirectories");
    int added = 0;
    int alreadyQueued = 0;
    int ignored = 0;
    auto& instruments = m_configuration.GetInstruments();
    for (CInstrumentConfiguration& instrument : instruments) {
        if (m_skippedInstruments.contains(instrument.GetInstrumentName()) || IsStopping())
            continue;
        if (!Login(instrument))
            DropJobsOfInstrument(instrument, ignored);
    }
    CJobQueue& queue = m_queues[m_nCurrentQueue];
    for (CInstrumentConfiguration& instrument : instruments) {
        if (m_skippedInstruments.contains(instrument.GetInstrumentName()) || !IsOnline(instrument) || IsStopping())
            continue;
        std::vector<EFileType> types;
        // Without the list of file types nothing new is created for this instrument. Jobs it
        // already has stay in the current queue and are still run in this cycle.
        if (!GetFileTypes(instrument, types)) {
            GetTracer().Warn("Could not retrieve available file types for instrument %s. Ignoring instrument.",
                             CKTracer::Printable(instrument.GetInstrumentName()).constData());
            continue;
        }
        const CInstrumentTypeConfiguration* type = TypeOf(instrument);
        if (!type)
            continue;
        for (const CDirectoryConfiguration& directory : type->GetDirectoryConfigurations()) {
            if (IsLeftOut(instrument, directory))
                continue;
            if (std::find(types.begin(), types.end(), directory.GetFileType()) == types.end()) {
                GetTracer().Info("Skipping directory %s for instrument %s because it is not available on instrument.",
                                 CKTracer::Printable(directory.GetDirectoryName()).constData(),
                                 CKTracer::Printable(instrument.GetInstrumentName()).constData());
                continue;
            }
            // The direction of the directory picks the factory: from PC to instrument the local
            // folder is scanned, otherwise the remote one. The casts give both branches of the
            // conditional one common type, which two unrelated derived classes would not have.
            IJobFactory& factory = directory.IsFromPcToInstrument() ? static_cast<IJobFactory&>(*m_pLocalFactory)
                                                                    : static_cast<IJobFactory&>(*m_pRemoteFactory);
            // A failure here takes all jobs of the instrument out of the current queue, including
            // those just created for its earlier directories.
            if (!factory.CreateJobs(m_configuration, instrument, directory, queue, alreadyQueued, added))
                DropJobsOfInstrument(instrument, ignored);
        }
    }
    GetTracer().Info(
        "%i file(s) were added, will process %i file(s) that were added in preceeding run, will ignore %i file(s) "
        "for offline instruments",
        added, alreadyQueued, ignored);
}

// Takes the instrument's jobs out of the current queue and lets each one handle the failure. With
// A1, B1 and A2 queued and A failing, the counter rises by 2, B1 returns to the current queue, and
// A1 and A2 are each finished or kept for the next cycle.
void CFileTransferAgent::DropJobsOfInstrument(const CInstrumentConfiguration& instrument, int& counter)
{
    CJobQueue& current = m_queues[m_nCurrentQueue];
    CJobQueue& other = m_queues[1 - m_nCurrentQueue];
    const QString name = instrument.GetInstrumentName();
    std::vector<std::unique_ptr<CJob>> others;
    CUploadListings listings; // an upload that cannot run lists nothing
    const SJobContext context{instrument, m_log, m_pendingMoves, m_folders, listings, m_bundles};
    while (std::unique_ptr<CJob> job = current.PopFront()) {
        if (job->GetInstrumentName() != name) {
            others.push_back(std::move(job));
            continue;
        }
        ++counter;
        // True from OnFailure means the job is done with, and it is destroyed here. False means it
        // is to be tried again, so it moves to the other queue.
        if (!job->OnFailure(context))
            other.Add(std::move(job));
    }
    for (std::unique_ptr<CJob>& job : others)
        current.Add(std::move(job));

    const CProcEvent offline(TransferServiceEvents::INSTRUMENT_OFFLINE, ERROR, name);
    TraceEvent(GetTracer(), EKLogLevel::Error, offline);
    // The trace above is written on each call, the log entry once per cycle and instrument, since
    // several directories can fail one after the other.
    if (!m_offlineInstruments.contains(name)) {
        LogEvent(m_log, offline);
        m_offlineInstruments << name;
    }
}

void CFileTransferAgent::ProcessJobs()
{
    // The worker is made in the first cycle that gets this far and reused afterwards. As the
    // configuration may have been reloaded since, a reused worker needs the read timeout set anew.
    if (!m_pWorker)
        m_pWorker = std::make_unique<CJobWorker>(m_configuration, m_log);
    else
        CJobWorker::SetReadTimeout(m_configuration);
    // Gets both queues: the current one to work through and the other for jobs that have to wait
    // for the next cycle.
    m_pWorker->Run(m_queues[m_nCurrentQueue], m_queues[1 - m_nCurrentQueue], m_configuration, m_pendingMoves, m_folders,
                   m_bundles);
    // Every session of this cycle ends, also that of an instrument that failed after its login.
    for (CInstrumentConfiguration& instrument : m_configuration.GetInstruments())
        Logout(instrument);
}

// Adds the directory to the request without reading it; the listing is left to the printing
// thread. Nothing is added if the directory does not print or its folder was not opened in this
// cycle.
void CFileTransferAgent::PrintHTMLInDirectory(const CInstrumentConfiguration& instrument,
                                              const CDirectoryConfiguration& directory, SPrintRequest& request) const
{
    if (!directory.GetPrintHtmlFiles())
        return;
    const QString path = JobPaths::TransferDirectory(m_configuration.GetBaseDirectory(), instrument.GetInstrumentName(),
                                                     directory.GetDirectoryName());
    const QString printed = JobPaths::Join(path, directory.GetPrintedSubDirectoryName());
    // Only folders the cycle opened are printed from, through their descriptors.
    std::shared_ptr<const platform::CFolder> folder = m_folders.Share(path);
    if (!folder)
        return;
    // The printed folder may be null here. The pages are then still printed, but PrintDirectory
    // cannot move them.
    request.directories.push_back(SPrintDirectory{path, printed, int(directory.GetPrinterOrientation()),
                                                  std::move(folder), m_folders.Share(printed)});
}

// Runs on the printing thread with nothing but the request for folders and limits. It first tidies
// the three memories of files, then goes through the directories in order until one of them
// reports that printing cannot go on.
void CFileTransferAgent::Print(const SPrintRequest& request, const std::atomic<bool>& cancel)
{
    // What is remembered of files that are gone (moved, removed) or changed goes first, so that
    // the memory holds no more than the folders do, however many files they hold. The files are
    // looked at in the folders the cycle opened; one of a folder not printed from now is kept.
    const auto look = [&request](const QString& path, platform::SFileStatus& status) {
        QString folder, name;
        platform::SplitPath(path, folder, name);
        // A file counts as gone only if its folder belongs to this request and its status cannot
        // be read there. For a path in any other folder the answer is Unknown, which keeps the
        // entry: a folder left out for one cycle does not lose its memory.
        for (const SPrintDirectory& directory : request.directories) {
            if (directory.path == folder)
                return directory.folder->ReadStatus(name, status) ? CPrintRefusals::ELook::Found
                                                                  : CPrintRefusals::ELook::Gone;
        }
        return CPrintRefusals::ELook::Unknown;
    };
    m_refusedPrints.Prune(look);
    m_printedFiles.removeIf([&look](const QString& path) {
        platform::SFileStatus status;
        return look(path, status) == CPrintRefusals::ELook::Gone;
    });
    // This call names what to keep, the opposite of the removal above, hence the inverted test: an
    // entry stays if its file is found or its folder is unknown. The keys are UTF-8 bytes and are
    // turned back into text for the lookup.
    m_printFailures.ForgetUnless([&look](const QByteArray& path, const QByteArray&) {
        platform::SFileStatus status;
        return look(QString::fromUtf8(path), status) != CPrintRefusals::ELook::Gone;
    });
    // A PDF folder the cycle could not open (named as it was opened) gets nothing: every page
    // waits as it is, without an event of its own.
    if (!request.pdfOutputDirectory.isEmpty() && !request.pdfFolder) {
        KeepRefusals();
        return;
    }
    // Both stop signals are tested before each directory: the one for the whole process and the
    // cancel flag of this run. A false result ends the loop too, because its cause would meet the
    // next directory as well.
    for (const SPrintDirectory& directory : request.directories) {
        if (IsStopping() || cancel || !PrintDirectory(request, directory, cancel))
            break;
    }
    KeepRefusals();
}

// Prints the pages of one folder and moves each printed one to the printed folder. A page can end
// in four ways: moved, refused until it changes, failed and tried again next cycle, or left
// waiting because printing as a whole cannot go on. Only the last, or a stop, returns false.
bool CFileTransferAgent::PrintDirectory(const SPrintRequest& request, const SPrintDirectory& directory,
                                        const std::atomic<bool>& cancel)
{
    const QString& path = directory.path;
    GetTracer().Debug("Scanning for unprinted HTML files in directory '%s'", CKTracer::Printable(path).constData());
    const QString& printed = directory.printedPath;
    const QStringList filters{QStringLiteral("*.html"), QStringLiteral("*.htm")};
    for (const CTransferFolderLister::SFile& entry : m_printLister.List(*directory.folder, filters, request.ownFiles)) {
        if (IsStopping() || cancel)
            break;
        const QString& name = entry.name;
        const QString file = path + QLatin1Char('/') + name;
        // A page refused before is passed over without starting a print, as long as its status
        // shows no change. An edited page gets a new try.
        if (m_refusedPrints.IsRefusedUnchanged(file, entry.status))
            continue;
        EPrintResult result = PRINT_FAILED;
        QString failure;
        if (PrintFile(request, *directory.folder, name, directory.orientation, cancel, &result, &failure)) {
            // Without an open printed folder the move is not tried and counts as failed with
            // ENOENT, so it is reported in the same way as a failed rename.
            m_printFailures.Forget(file);
            // Moved into the printed folder opened, never replacing a file there.
            const int moved = directory.printed ? directory.folder->Rename(name, *directory.printed, name) : ENOENT;
            if (moved == 0) {
                // Gone from the folder: a page of the name that comes later is another page.
                m_printedFiles.remove(file);
                GetTracer().Info("File %s successfully printed.", CKTracer::Printable(file).constData());
            } else {
                // The page is printed but still lies in the folder, so its entry in m_printedFiles
                // is not removed here, unlike after a successful move.
                LogEvent(m_log, CProcEvent(TransferServiceEvents::MOVE_FAILED, ERROR, file, printed));
                GetTracer().Warn("CFileTransferAgent::PrintHTMLInDirectory: rename (%s -> %s) failed",
                                 CKTracer::Printable(file).constData(), CKTracer::Printable(printed).constData());
            }
            continue;
        }
        // The other files wait as they are; the caller keeps the refusals.
        if (result == PRINT_STOPPED || result == PRINT_NOT_STARTED || result == PRINT_NO_PDF_FILE)
            return false;
        if (result == PRINT_TOO_LARGE || result == PRINT_OVER_TIME || result == PRINT_CRASHED
            || result == PRINT_OUT_OF_MEMORY) {
            // The status remembered is the one from the listing, taken before the print began, so
            // it describes the file as it was when it was chosen.
            m_refusedPrints.Remember(file, entry.status);
            // A refusal that cost a child's run is kept at once; the others with the folder's at its
            // end (they cost nothing to make again).
            if (result != PRINT_TOO_LARGE)
                KeepRefusals();
            continue;
        }
        // Tried again in the next cycle; named once while the file and the cause stay the same.
        if (!m_printFailures.Note(file, platform::ChangeStamp(entry.status) + '\n' + failure.toUtf8())) {
            // The memory compares the file's change stamp and the failure text together. The same
            // page failing for the same reason is only traced at debug level; an edit or a
            // different reason makes the pair new, and the event is logged again.
            GetTracer().Debug("'%s' is still not printed: %s", CKTracer::Printable(file).constData(),
                              CKTracer::Printable(failure).constData());
            continue;
        }
        LogEvent(m_log, CProcEvent(TransferServiceEvents::PRINT_FAILED, ERROR, file));
        GetTracer().Warn("CFileTransferAgent::PrintHTMLInDirectory: printing %s failed",
                         CKTracer::Printable(file).constData());
        GetTracer().Warn("%s", CKTracer::Printable(failure).constData());
    }
    // Covers the refusals for size, which were not saved when they were made, and is also reached
    // when the loop was ended by a stop.
    KeepRefusals();
    return !IsStopping() && !cancel;
}

// Takes effect with the next request that Execute builds. A run already handed over keeps the
// limits copied into it.
void CFileTransferAgent::SetPrintLimits(int milliseconds, qint64 octets)
{
    m_nPrintTimeLimitMs = milliseconds;
    m_nPrintSizeLimit = octets;
}

void CFileTransferAgent::SetPrintSettings(const PrintSettings::SValues& values)
{
    SetPrintLimits(values.timeLimitMs, values.sizeLimit);
    m_nPrintMemoryLimit = values.memoryLimit;
    // Values that were not taken over are reported on each call, without the once-only memory used
    // for lasting conditions.
    for (const CProcEvent& notTaken : values.notTaken) {
        TraceEvent(GetTracer(), notTaken);
        LogEvent(m_log, notTaken);
    }
}

// Saves the refusals so that they outlast a restart. A failure costs no more than a renewed try of
// those pages later, so it is traced and the printing goes on.
void CFileTransferAgent::KeepRefusals()
{
    QString error;
    if (!m_refusedPrints.Save(&error))
        GetTracer().Warn("The refused HTML files cannot be kept in '%s', they are tried again after a restart: %s",
                         CKTracer::Printable(m_refusedPrints.GetStateFile()).constData(),
                         CKTracer::Printable(error).constData());
    const int unkept = m_refusedPrints.GetUnkeptCount();
    // Warns only when the number changes to another one above zero. Going from 0 to 3 warns,
    // staying at 3 is silent, falling to 0 is silent, and a later rise to 3 warns again.
    if (unkept != m_nUnkeptRefusals && unkept > 0)
        GetTracer().Warn("'%s' has no room for %i refused HTML files (beyond %lld octets): they are tried once more "
                         "after a restart",
                         CKTracer::Printable(m_refusedPrints.GetStateFile()).constData(), unkept,
                         static_cast<long long>(CPrintRefusals::MaxFileSize));
    m_nUnkeptRefusals = unkept;
}

// Logs a fault once until its cause changes. Only the cause is compared, so the same cause with a
// different program path is not logged again.
void CFileTransferAgent::ReportPrintStart(const QString& program, const QString& cause)
{
    if (cause == m_strPrintStartFault)
        return;
    m_strPrintStartFault = cause;
    const CProcEvent notStarted(TransferServiceEvents::PRINT_PROGRAM_NOT_STARTED, ERROR, program, cause);
    TraceEvent(GetTracer(), EKLogLevel::Error, notStarted);
    LogEvent(m_log, notStarted);
}

// Follows the same rule as ReportPrintStart, with a remembered cause of its own, so neither fault
// hides the other.
void CFileTransferAgent::ReportPdfFolder(const QString& folder, const QString& cause)
{
    if (cause == m_strPdfFolderFault)
        return;
    m_strPdfFolderFault = cause;
    const CProcEvent refused(TransferServiceEvents::PDF_FOLDER_REFUSED, ERROR, folder, cause);
    TraceEvent(GetTracer(), EKLogLevel::Error, refused);
    LogEvent(m_log, refused);
}

// Returns the opened PDF folder, or null after reporting why it is not open. It works on m_folders
// and the condition list, so it belongs inside ValidateConfiguration, after the folders of the
// last cycle were cleared.
std::shared_ptr<const platform::CFolder> CFileTransferAgent::OpenPdfFolder()
{
    const QString& path = m_strPdfOutputDirectory;
    const platform::SFolderOpening opening = m_folders.Open(path, m_followedLinkOwners);
    // What stands in its place is named as for a transfer folder; a folder missing, or one that
    // cannot be opened, with the system's words. Either is named once while it lasts, and the
    // pages wait unprinted.
    bool reported = false;
    if (!opening.IsOpened() && !ReportInTheWay(path, opening, reported)) {
        // The event already names the path, so the step is added only if it is another one. For
        // /a/b/c failing at /a/b the cause reads "/a/b: " and the system's text; failing at /a/b/c
        // itself, it is the system's text alone.
        const QString cause = opening.step == path ? platform::SystemErrorText(opening.error)
                                                   : QStringLiteral("%1: %2").arg(
                                                       opening.step, platform::SystemErrorText(opening.error));
        ReportErrorCondition(TransferServiceEvents::PDF_FOLDER_REFUSED, reported, path, cause);
    }
    return m_folders.Share(path);
}

// Asks a flag that holds for the whole process, so the cycle and the printing thread see the same
// stop. The cancel flag given to Print is separate and ends only that run.
bool CFileTransferAgent::IsStopping() const
{
    return platform::CStopRequest::IsRaised();
}

// Reloads the configuration first, so an edited sleep time counts from the next pause on. This
// replaces m_configuration with a reading that has not been validated; Execute loads and validates
// again before it uses it.
int CFileTransferAgent::GetSleepTimeMs()
{
    if (!LoadConfiguration(m_strConfigurationPath)) {
        GetTracer().Error("Configuration file '%s' cannot be read. Get default sleep time [ms] = '%i'",
                          CKTracer::Printable(m_strConfigurationPath).constData(), DefaultSleepMs);
        return DefaultSleepMs;
    }
    const int sleep = int(m_configuration.GetServiceSleepMs());
    // Zero and negative values fall back to the default, since a pause of zero would let the
    // cycles follow each other without rest.
    if (sleep > 0) {
        GetTracer().Debug("Service sleep time [ms] = '%i'", sleep);
        return sleep;
    }
    GetTracer().Error(
        "Invalid sleep time value in configuration file '%s' (Return = '%i'). Get default sleep time [ms] = '%i'",
        CKTracer::Printable(m_strConfigurationPath).constData(), sleep, DefaultSleepMs);
    return DefaultSleepMs;
}
