#pragma once

#include "CPrintRefusals.h"
#include "CStartSettings.h"
#include "IServiceTask.h"
#include "PrintSettings.h"
#include "transferservice/jobs/CJobQueue.h"
#include "transferservice/jobs/CPendingMoves.h"
#include "transferservice/jobs/CRememberedBundles.h"
#include "transferservice/jobs/CTransferFolderLister.h"
#include "transferservice/jobs/CTransferFolders.h"
#include "transferservice/jobs/JobPaths.h"

#include "platform/klog/CKLogger.h"
#include "platform/klog/CKTracerSupport.h"
#include "platform/sys/CReportedOnce.h"
#include "platform/sys/CTrustedOwners.h"
#include "transferconfig/model/CFileTransferAgentConfiguration.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

class CDirectoryConfiguration;
class CProcEvent;
class CHtmlPrintWorker;
class CInstrumentConfiguration;
class CJobWorker;
class CLoaderPlugIn;
class CLocalDirectoryJobFactory;
class CRemoteDirectoryJobFactory;
class CStoragePlugIn;

// The periodic work of the transfer service. One cycle reads the configuration file, checks
// its directories, logs in to every configured instrument, makes the jobs of every configured
// directory, runs them, logs out and prints new HTML files.
//
// Each cycle opens the base directory and every configured folder by descriptor, step by step
// (CTransferFolders, platform::CFolder), and works in them through those descriptors only:
// listing, reading, writing and renaming, so that a name swapped for a link after the check
// changes nothing. A symbolic link on the way (on the base directory's own path too, and on the
// way a followed link's target takes) is followed when the service's account or root made it; a
// link of another account is not: the folder it stands for is left out alone, named as the
// cause. An instrument whose directories are missing or whose stored password cannot be
// deciphered is skipped for the cycle (with its event); so is one whose own folder names lead out
// of the base directory, or whose own folders are behind another account's link, and a transfer
// directory whose name leads out, or in whose place stands another account's link, anything but a
// folder (a FIFO, a socket, a plain file, a device) or a loop of links, is left out alone, named
// with what stands there. The service's own files (its cipher key, its
// configuration, its refusal store, its logs) are known by device and inode and are never sent,
// printed, moved or written over, whatever folder they are found in. Each such condition is
// traced and logged once while it lasts. Only a missing base directory or a configuration
// without instruments stops the whole cycle. Every instrument the cycle logged in to is logged
// out at its end.
//
// No instrument holds the cycle: every remote call has the broker's call time-out as its
// deadline (CJobWorker::SetCallTimeout), a download ends at the file's announced size, and once
// the process is asked to stop (platform::CStopRequest) the cycle ends between two calls and
// during a wait. Nor does printing hold it: after the transfers of a cycle the HTML files of its
// directories are handed to a printing thread of their own (CHtmlPrintWorker), which the cycle
// does not wait for, at most GetPrintPageLimit pages of each; a longer file is reported with its
// event (310019). Each file is laid out and printed in a child process under a budget of time and
// size and a bound of memory (CHtmlPrintProcess). A file beyond the budget is refused (310020),
// and so is one whose layout crashes the child (310022) or takes more than its memory (310028):
// each stays where it is and is not tried again until it changes,
// also after a restart of the service (the refusals are kept beside the configuration file,
// CPrintRefusals). A file that could not be printed otherwise (310014), the child ended from
// outside (by the out-of-memory killer, say) among them, is tried again in the next cycle, and
// named once while it and the cause stay the same (a printer refusing every job, say). A
// child that cannot start at all is no failure of a file's: printing ends for the hand-over, the
// files wait unmarked, and the cause is reported once (310031) until it changes; once a child
// starts they are printed. So with a PDF folder that the cycle cannot open (named as a transfer
// folder is, or missing, 310039) or in which no PDF file can be made (310039): the pages wait
// unmarked and without an event of their own, the folder's fault is named once while it lasts,
// and they are printed once the folder takes PDF files. A stop request, or the end of the agent,
// ends the child at once.
class CFileTransferAgent : public IServiceTask, public CKTracerSupport
{
public:
    static constexpr int DefaultSleepMs = 60000;
    static constexpr int DefaultPrintPageLimit = 200;
    // The file beside the configuration file that keeps the refused HTML files.
    static constexpr const char* PrintRefusalsFileName = "FileTransferAgentPrintRefusals.txt";

    explicit CFileTransferAgent(const QString& configurationPath);
    ~CFileTransferAgent() override;

    bool Execute() override;
    int GetSleepTimeMs() override;
    const char* GetTracerCategory() const override;

    // The accounts whose symbolic links in a folder's place are followed (by default the running
    // account and root).
    void SetFollowedLinkOwners(const QList<quint32>& owners)
    {
        m_followedLinkOwners = platform::CTrustedOwners::Only(owners);
    }
    // The service's settings file and the data root it named when the service started: while the
    // file is gone the cycles say so (310036).
    void SetServiceSettings(const QString& settingsFile, const QString& dataRoot)
    {
        m_startSettings.SetServiceSettings(settingsFile, dataRoot);
    }
    // A folder into which printing writes PDF files instead of using a printer (empty: printers).
    void SetPdfOutputDirectory(const QString& directory) { m_strPdfOutputDirectory = directory; }
    // The program that prints in a child process (the service's own); by default the service
    // program beside the running one.
    void SetPrintProgram(const QString& program) { m_strPrintProgram = program; }
    // The budget of one HTML file: milliseconds of laying it out and printing, octets of text
    // (0 or less: the defaults of CHtmlPrintProcess).
    void SetPrintLimits(int milliseconds, qint64 octets);
    // The bound of the printing child's data memory in octets (0 or less: the default of
    // CHtmlPrintProcess).
    void SetPrintMemoryLimit(qint64 octets) { m_nPrintMemoryLimit = octets; }
    // The printing settings as the service read them: the budget and the memory bound taken, and
    // each setting not taken logged and traced.
    void SetPrintSettings(const PrintSettings::SValues& values);
    // Pages printed of one HTML file at most.
    void SetPrintPageLimit(int pages) { m_nPrintPageLimit = std::max(1, pages); }
    int GetPrintPageLimit() const { return m_nPrintPageLimit; }
    // Whether printing handed over by a cycle still runs or waits.
    bool IsPrinting() const;
    // Waits until the printing handed over by the cycles is done; false when it still runs after
    // the milliseconds.
    bool WaitForPrinting(int timeoutMs) const;

    const CFileTransferAgentConfiguration& GetConfiguration() const { return m_configuration; }
    // The queue the next cycle starts with (jobs waiting from this one).
    const CJobQueue& GetWaitingJobs() const { return m_queues[m_nCurrentQueue]; }

    bool LoadConfiguration(const QString& path);
    bool ValidateConfiguration();
    bool Login(CInstrumentConfiguration& instrument);
    bool Logout(CInstrumentConfiguration& instrument);
    bool GetFileTypes(CInstrumentConfiguration& instrument, std::vector<EFileType>& types);
    bool IsOnline(const CInstrumentConfiguration& instrument) const;
    void ScanDirectories();
    void DropJobsOfInstrument(const CInstrumentConfiguration& instrument, int& counter);
    void ProcessJobs();

    // What one cycle hands to the printing thread: the folders to print from and the settings
    // then in force.
    struct SPrintDirectory
    {
        QString path;
        QString printedPath;
        int orientation = 0;
        // The folders as the cycle opened them.
        std::shared_ptr<const platform::CFolder> folder;
        std::shared_ptr<const platform::CFolder> printed;
    };
    struct SPrintRequest
    {
        std::vector<SPrintDirectory> directories;
        QString printerName;
        QString pdfOutputDirectory;
        // The PDF folder as the cycle opened it; null when it could not be opened.
        std::shared_ptr<const platform::CFolder> pdfFolder;
        QString program;
        int timeLimitMs = 0;
        qint64 sizeLimit = 0;
        qint64 memoryLimit = 0;
        int pageLimit = DefaultPrintPageLimit;
        // The service's own files of the cycle: never printed nor moved.
        std::vector<CTransferFolders::SOwnFile> ownFiles;
    };
    // Adds the instrument's transfer directory to the printing the cycle hands over, when the
    // directory prints its HTML files.
    void PrintHTMLInDirectory(const CInstrumentConfiguration& instrument, const CDirectoryConfiguration& directory,
                              SPrintRequest& request) const;
    enum EPrintResult
    {
        PRINT_DONE,
        PRINT_FAILED,        // tried again in the next cycle
        PRINT_TOO_LARGE,     // over the budget of size, refused unread
        PRINT_OVER_TIME,     // over the budget of time
        PRINT_CRASHED,       // laying it out crashed the printing child
        PRINT_OUT_OF_MEMORY, // laying it out took more than the printing child's memory bound
        PRINT_STOPPED,
        PRINT_NOT_STARTED, // the printing child could not start: nothing is printed until it can
        PRINT_NO_PDF_FILE  // no PDF file can be made in the PDF folder: nothing is printed until one can
    };
    // On the printing thread: prints the file of the name in the folder as the request says;
    // cancel ends the child. pFailure: why the file could not be printed (PRINT_FAILED).
    bool PrintFile(const SPrintRequest& request, const platform::CFolder& folder, const QString& name, int orientation,
                   const std::atomic<bool>& cancel, EPrintResult* pResult = nullptr, QString* pFailure = nullptr);

private:
    // What a folder checked is to the cycle.
    enum EFolderRole
    {
        BaseFolder,       // the base directory
        ConfiguredFolder, // an instrument's folder, a transfer folder
        OwnFolder         // a folder the service makes in the one before: sent, failed, printed
    };
    // Opens the folder for this cycle (CTransferFolders) and answers whether it is there (reported
    // as missing when not); inTheWay is set when something else stands in its place or on the way
    // to it, each reported as what it is: a step another account can change (310026), anything
    // but a folder (a FIFO, a socket, a plain file, a device), more links than the system follows.
    bool CheckDirectory(const QString& path, bool& reported, bool* pInTheWay = nullptr,
                        EFolderRole role = ConfiguredFolder);
    // Reads the memory of refused pages; one that cannot be read is traced, one that another
    // account can change named with its owner and mode (310041).
    void LoadRefusedPrints();
    // Names what stands in the place of the folder at path as the opening found it (a step another
    // account can change, anything but a folder, too many links): false when nothing did.
    bool ReportInTheWay(const QString& path, const platform::SFolderOpening& opening, bool& reported);
    // Reports an error condition of the configuration: traced and logged once while it lasts.
    void ReportErrorCondition(int code, bool& reported, const QVariant& parameter1,
                              const QVariant& parameter2 = QVariant(), const QVariant& parameter3 = QVariant());
    void ReportErrorCondition(const CProcEvent& event, bool& reported);
    // Whether the instrument's transfer directory is left out of this cycle.
    bool IsLeftOut(const CInstrumentConfiguration& instrument, const CDirectoryConfiguration& directory) const;
    // The jobs of instruments no longer configured are dropped, those of skipped instruments
    // wait for the next cycle.
    void SortOutJobs();
    const CInstrumentTypeConfiguration* TypeOf(const CInstrumentConfiguration& instrument) const;
    // On the printing thread: the files of the request's directories, one after the other.
    void Print(const SPrintRequest& request, const std::atomic<bool>& cancel);
    // False when printing ends for this hand-over (a stop, a child that cannot start).
    bool PrintDirectory(const SPrintRequest& request, const SPrintDirectory& directory,
                        const std::atomic<bool>& cancel);
    // Reports once that the printing child cannot start, until the cause changes or a child starts.
    void ReportPrintStart(const QString& program, const QString& cause);
    // Reports once that no PDF file can be made in the PDF folder (310039), until the cause
    // changes or a page is printed.
    void ReportPdfFolder(const QString& folder, const QString& cause);
    // Opens the PDF folder for this cycle under the rule of every folder the service uses; a link
    // of another account on its way is reported as for a transfer folder. Null when not opened.
    std::shared_ptr<const platform::CFolder> OpenPdfFolder();
    // Writes the refusals when they changed, and traces what cannot be kept.
    void KeepRefusals();
    // The process has been asked to stop: the cycle ends without starting more work.
    bool IsStopping() const;

    std::unique_ptr<CJobWorker> m_pWorker;
    CJobQueue m_queues[2];
    int m_nCurrentQueue = 0;
    CFileTransferAgentConfiguration m_configuration;
    QDateTime m_ConfiguartionLastModified;
    // The last reading of the configuration file left part of it unread.
    bool m_bConfigurationReadInPart = false;
    // The last reading of it left a stored password undeciphered.
    bool m_bPasswordsUndeciphered = false;
    QString m_strConfigurationPath;
    // The settings files as they were when the service started.
    CStartSettings m_startSettings;
    CKLogger m_log;
    std::unique_ptr<CLoaderPlugIn> m_pLoader;
    std::unique_ptr<CStoragePlugIn> m_pStorage;
    bool m_bReaderMade = false;
    bool m_bWriterMade = false;
    // The error conditions of the configuration (and the traces that go with them) reported while
    // they last.
    platform::CReportedOnce m_conditions{platform::CReportedOnce::EPolicy::WhileItLasts};
    // The accounts whose links in a folder's place are followed.
    platform::CTrustedOwners m_followedLinkOwners = platform::CTrustedOwners::Own();
    // The folders of this cycle, opened by descriptor.
    CTransferFolders m_folders;
    // The transfer directories left out of this cycle (a link of another account, anything but a
    // folder or a loop of links in their place).
    QSet<QString> m_leftOutFolders;
    CPendingMoves m_pendingMoves;
    // The bundles refused by unpacking, or unpacked and kept on the instrument: not downloaded
    // again until they change there.
    CRememberedBundles m_bundles;
    std::unique_ptr<CLocalDirectoryJobFactory> m_pLocalFactory;
    std::unique_ptr<CRemoteDirectoryJobFactory> m_pRemoteFactory;
    QStringList m_offlineInstruments;
    // Instruments left out of this cycle (missing folder, unreadable password).
    QStringList m_skippedInstruments;
    // The printing settings, read when a cycle hands its printing over.
    QString m_strPdfOutputDirectory;
    // The PDF folder as this cycle opened it (null: none).
    std::shared_ptr<const platform::CFolder> m_pPdfFolder;
    QString m_strPrintProgram;
    int m_nPrintTimeLimitMs = 0;
    qint64 m_nPrintSizeLimit = 0;
    qint64 m_nPrintMemoryLimit = 0;
    int m_nPrintPageLimit = DefaultPrintPageLimit;
    // Once printing has begun, only the printing thread reads and changes these. The files
    // printed whose move into the printed folder failed: not printed again while they are there.
    QSet<QString> m_printedFiles;
    // The printing folders' plain HTML files: anything else of such a name is left where it is
    // and reported once, and so is a file whose name is no UTF-8 text. PrintFile reads the text
    // and hands it to the child, never a name.
    CTransferFolderLister m_printLister;
    CPrintRefusals m_refusedPrints;
    int m_nUnkeptRefusals = 0;
    // The files that could not be printed (310014), each with its status and why: named once while
    // the file and the cause stay the same (a printer that refuses every job fills no log), and
    // again once either changes or the file was printed. They are tried again in every cycle.
    platform::CReportedOnce m_printFailures{platform::CReportedOnce::EPolicy::UntilItChanges};
    // Why the printing child could not start, as reported last; empty once a child started.
    QString m_strPrintStartFault;
    // Why no PDF file could be made in the PDF folder, as reported last; empty once a page printed.
    QString m_strPdfFolderFault;
    // Last, so that it ends (and with it the printing) before the members it uses.
    std::unique_ptr<CHtmlPrintWorker> m_pPrintWorker;
};
