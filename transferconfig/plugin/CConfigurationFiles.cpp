/*
 * Loads and saves the transfer configuration, creates the folders it names and records the root
 * directory in the system-scope settings. Load and Save are tied by m_strFileToKeep: Load leaves
 * the path there when the file was not read whole, and Save then copies that file to a free name
 * before it writes over it, or does not save when the copy fails. The reader and the writer are
 * made on first use and kept for later calls.
 */
#include "CConfigurationFiles.h"

#include "ConfigPluginNames.h"
#include "PluginLog.h"
#include "checksum/crypto/CryptoFunctions.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileStorage.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "editor/managers/log/CEditorLog.h"
#include "platform/service/ServiceRecord.h"
#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/FreeName.h"
#include "platform/sys/PlainFile.h"
#include "platform/sys/SettingsFile.h"
#include "platform/sys/SystemError.h"
#include "transferconfig/model/CFileTransferAgentConfiguration.h"
#include "transferconfig/model/TransferConfigCodes.h"
#include "transferconfig/model/TransferConfigurationFile.h"
#include "transferconfig/model/TransferServiceNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <list>

namespace TransferConfig
{
namespace
{
// The text mode for the log lines made from events.
constexpr int ModeUnlocalized = 0;
// Names tried for the copy of a file that was not read whole, and the octets copied at a time.
constexpr int KeepNameAttempts = 100;
// 64 * 1024 = 65536 octets at most per read, so the memory the copy needs does not grow with the
// file.
constexpr qint64 CopyChunkSize = 64 * 1024;
}

CConfigurationFiles::CConfigurationFiles() = default;

CConfigurationFiles::~CConfigurationFiles() = default;

const char* CConfigurationFiles::GetTracerCategory() const
{
    return ConfigPluginNames::TRACER_CATEGORY;
}

// The order of the two removals matters: "/opt/x/bin/win32/debug" first becomes "/opt/x/bin" and
// then "/opt/x"; swapped, they would stop at "/opt/x/bin". The $ ties both to the end, so a "/bin"
// in the middle stays, and a path with neither ending comes back unchanged.
QString CConfigurationFiles::ApplicationDirectory(const QString& programDirectory)
{
    QString directory = programDirectory;
    directory.remove(QRegularExpression(QStringLiteral("/win32/debug$")));
    directory.remove(QRegularExpression(QStringLiteral("/bin$")));
    return directory;
}

// A relative application directory is resolved against the current directory. Whether the schema
// exists is not checked here.
QString CConfigurationFiles::SchemaFilePath(const QString& applicationDirectory)
{
    const QDir schemaDirectory(applicationDirectory + QStringLiteral("/data/schema/SP/")
                               + QLatin1String(TransferConfigurationFile::SCHEMA_SUB_DIRECTORY));
    return schemaDirectory.absoluteFilePath(QLatin1String(TransferConfigurationFile::SCHEMA_FILE_NAME));
}

QString CConfigurationFiles::ConfigurationFilePath(const QString& homeDirectory)
{
    return homeDirectory + QStringLiteral("/data/") + QLatin1String(TransferConfigurationFile::FILE_NAME);
}

// mkpath makes missing parent folders as well. Looking again afterwards makes success mean that a
// folder is there, not only that the call reported none failing.
bool CConfigurationFiles::CreateDirectoryHelper(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}

bool CConfigurationFiles::CreateDirectory(const QString& path)
{
    // Cleared first, so that a value left by some earlier call is not logged as the reason for
    // this failure.
    errno = 0;
    if (CreateDirectoryHelper(path))
        return true;
    const QString reason = errno != 0 ? qt_error_string(errno) : QStringLiteral("a file of that name is in the way");
    PluginLog().WriteAcsError(QStringLiteral("Cannot create directory '%1': %2")
                                  .arg(CEditorLog::Printable(path), CEditorLog::Printable(reason)));
    return false;
}

// Works from the top down and stops at the first folder that cannot be made; those made before it
// stay. For base B, instrument I, sent folder S, failed folder F and transfer directory T it makes
// B, B/I, B/I/S, B/I/F and B/I/T. The names are joined as they are, so CheckFolderNames has to
// pass first, as it does in Save.
bool CConfigurationFiles::CreateConfiguredDirectories(const CFileTransferAgentConfiguration& configuration)
{
    if (!CreateDirectory(configuration.GetBaseDirectory()))
        return false;
    for (const CInstrumentConfiguration& instrument : configuration.GetInstruments()) {
        const QString folder = configuration.GetBaseDirectory() + QLatin1Char('/') + instrument.GetInstrumentName();
        if (!CreateDirectory(folder) || !CreateDirectory(folder + QLatin1Char('/') + configuration.GetSentDirectory())
            || !CreateDirectory(folder + QLatin1Char('/') + configuration.GetFailedDirectory()))
            return false;
        const CInstrumentTypeConfiguration* type = configuration.GetInstrumentTypeConfiguration(instrument);
        // Without a type there are no transfer directories to make. That is no failure: the
        // instrument has its own, sent and failed folders by now.
        if (!type)
            continue;
        for (const CDirectoryConfiguration& directory : type->GetDirectoryConfigurations()) {
            const QString transfer = folder + QLatin1Char('/') + directory.GetDirectoryName();
            if (!CreateDirectory(transfer))
                return false;
            if (directory.GetPrintHtmlFiles()
                && !CreateDirectory(transfer + QLatin1Char('/') + directory.GetPrintedSubDirectoryName()))
                return false;
        }
    }
    return true;
}

bool CConfigurationFiles::WriteRootDirectory(const QString& homeDirectory, SRootDirectoryRefusal* pRefusal)
{
    // Written by its path: Qt's system scope of the console, which the console keeps to copies of
    // the files it read under the owner rule, is neither used nor moved here.
    const QString settingsFile = platform::SystemSettingsFile(QString::fromLatin1(TransferServiceNames::ORGANISATION),
                                                              QString::fromLatin1(TransferServiceNames::SERVICE_NAME));
    // Written from the file as it is now, not from what this process's settings remember of it
    // (a file put back with its old time would lose its other keys), through a temporary file.
    int error = 0;
    QString cause;
    if (!platform::WriteSettingsValue(settingsFile, QString::fromLatin1(TransferServiceNames::ROOT_DIR_KEY),
                                      QDir::fromNativeSeparators(homeDirectory), &error, &cause)) {
        // Where the refusing step gave no cause, it is looked for at the file itself.
        if (error == 0)
            error = platform::WriteRefusal(settingsFile);
        // The caller may pass null when the result is enough. The cause is the text of the
        // refusing step if there is one, else the system's text for the error number, else a
        // general sentence.
        if (pRefusal) {
            pRefusal->settingsFile = QDir::toNativeSeparators(settingsFile);
            pRefusal->cause = !cause.isEmpty() ? cause
                              : error != 0     ? platform::SystemErrorText(error)
                                               : QCoreApplication::translate("TransferConfig::CConfigurationFiles",
                                                                             "the settings file could not be written");
        }
        return false;
    }
    PluginLog().WriteAcsInfo(QStringLiteral("Root directory saved to registry."));
    return true;
}

// The reader is made once; after a failure m_bReaderMade stays false, so the next call tries
// again. The schema is set on every call that gets past this, so a changed m_strSchemaFilePath
// takes effect at the next load.
bool CConfigurationFiles::InitLoader()
{
    if (!m_pLoader)
        m_pLoader = std::make_unique<CLoaderPlugIn>();
    if (!m_bReaderMade) {
        m_bReaderMade = m_pLoader->CreateLoader(true);
        if (!m_bReaderMade)
            return false;
    }
    m_pLoader->SetSchema(m_strSchemaFilePath);
    return true;
}

// Like the reader, the writer is made once, and a failed attempt is repeated at the next call.
bool CConfigurationFiles::InitStorage()
{
    if (!m_pStorage)
        m_pStorage = std::make_unique<CStoragePlugIn>();
    if (!m_bWriterMade)
        m_bWriterMade = m_pStorage->CreateWriter(false);
    return m_bWriterMade;
}

// Changes configuration only when the file was read whole or partly. A missing file gives the
// default SReading, NotOpened without any node, and is logged as information, not as an error.
// Afterwards m_strFileToKeep is empty for a missing file or one read whole, and holds the path in
// the other cases; Save relies on this.
TransferConfigurationFile::SReading CConfigurationFiles::Load(const QString& path,
                                                              CFileTransferAgentConfiguration& configuration)
{
    using TransferConfigurationFile::EReading;
    const QString shown = CEditorLog::Printable(QDir::toNativeSeparators(path));
    m_strFileToKeep.clear();
    if (!QFileInfo::exists(path)) {
        PluginLog().WriteAcsInfo(QStringLiteral("PluginFileTransferConfiguration::LoadConfiguration: Configuration "
                                                "file '%1' does not exist. Using defaults.")
                                     .arg(shown));
        return {};
    }
    // The file is there: unless it is read whole, it is kept before anything is written over it.
    m_strFileToKeep = path;
    if (!InitLoader()) {
        PluginLog().WriteAcsError(QStringLiteral(
            "PluginFileTransferConfiguration::LoadConfiguration: Cannot create XML reader. No configuration loaded."));
        return {EReading::NotRead, {SUnreadNode{QLatin1String(TransferConfigurationFile::ROOT_ELEMENT), 0}}};
    }
    // Read into a configuration of its own, so that a file that fails half-way changes nothing.
    const TransferConfigurationFile::SReading reading = TransferConfigurationFile::Read(m_pLoader->GetLoader(), path,
                                                                                        configuration);
    // NotRead and NotOpened leave with m_strFileToKeep still set, so a file that is there but
    // could not be opened is also kept before a save.
    if (reading.how != EReading::Whole && reading.how != EReading::Partly) {
        PluginLog().WriteAcsError(QStringLiteral("PluginFileTransferConfiguration::LoadConfiguration: Error when "
                                                 "reading from file '%1'. No configuration loaded.")
                                      .arg(shown));
        return reading;
    }
    // A file read partly stays marked: a save writes only what was taken in, and the remaining
    // nodes would be lost without the copy.
    if (reading.how == EReading::Whole)
        m_strFileToKeep.clear();
    std::list<CProcEvent> events;
    // Passwords that fail the check are logged but do not undo the load: the configuration stays
    // in place and the reading keeps its Whole or Partly.
    if (!configuration.CheckPasswords(events)) {
        for (const CProcEvent& event : events)
            PluginLog().WriteAcsError(QStringLiteral("PluginFileTransferConfiguration::LoadConfiguration: ")
                                      + CEditorLog::Printable(event.GetMessageText(ModeUnlocalized)));
    }
    PluginLog().WriteAcsInfo(
        QStringLiteral("PluginFileTransferConfiguration: Configuration loaded from file '%1'.").arg(shown));
    return reading;
}

// Returns false without writing the configuration when a check, a folder, the writer or the
// keeping of the old file fails. events may be null; it receives the refused folder names, the
// cipher fault and the outcome of the keeping, while a folder or writer that cannot be made shows
// in the log only. The folder names are checked first, so that no folder is created from a refused
// name.
bool CConfigurationFiles::Save(const QString& path, CFileTransferAgentConfiguration& configuration,
                               std::list<CProcEvent>* events)
{
    std::list<CProcEvent> outside;
    if (!configuration.CheckFolderNames(outside)) {
        for (const CProcEvent& event : outside)
            PluginLog().WriteAcsError(QStringLiteral("PluginFileTransferConfiguration::SaveConfiguration: ")
                                      + CEditorLog::Printable(event.GetMessageText(ModeUnlocalized)));
        // splice moves the events and leaves outside empty, so the log lines have to be written
        // before it.
        if (events)
            events->splice(events->end(), outside);
        return false;
    }
    CProcEvent installation;
    if (!CheckCipherInstallation(installation)) {
        // Made anew with the same code and first two parameters but as an ERROR, because here the
        // fault stops the save, whatever severity the check gave it.
        const CProcEvent fault(installation.GetCode(), ERROR, installation.GetParameter(0),
                               installation.GetParameter(1));
        PluginLog().WriteAcsError(QStringLiteral("PluginFileTransferConfiguration::SaveConfiguration: ")
                                  + CEditorLog::Printable(fault.GetMessageText(ModeUnlocalized)));
        if (events)
            events->push_back(fault);
        return false;
    }
    // The folder of the file is made separately, since path need not lie below the base directory.
    if (!CreateConfiguredDirectories(configuration) || !CreateDirectory(QFileInfo(path).absolutePath()))
        return false;
    if (!InitStorage()) {
        PluginLog().WriteAcsError(QStringLiteral(
            "PluginFileTransferConfiguration::SaveConfiguration: Cannot create XML writer. Configuration not saved."));
        return false;
    }
    // If the file has gone since the load, there is nothing to keep. The paths are compared as
    // text, so Save has to get the path in the form Load got it.
    if (m_strFileToKeep == path && platform::CSafeSaveFile::NameTaken(path)) {
        const QString shown = QDir::toNativeSeparators(path);
        QString error;
        const QString kept = KeepNotReadWhole(path, error);
        std::list<CProcEvent> keeping;
        // One event tells either outcome: an empty kept means failure, and the second parameter is
        // then the reason instead of the new name.
        keeping.emplace_back(
            kept.isEmpty() ? TransferConfigEvents::CONFIGURATION_NOT_KEPT : TransferConfigEvents::CONFIGURATION_KEPT,
            kept.isEmpty() ? WARNING : INFO, shown, kept.isEmpty() ? error : QDir::toNativeSeparators(kept));
        // Built before the splice, which empties keeping and would leave front() without an
        // element.
        const QString line = QStringLiteral("PluginFileTransferConfiguration::SaveConfiguration: ")
                             + CEditorLog::Printable(keeping.front().GetMessageText(ModeUnlocalized));
        if (events)
            events->splice(events->end(), keeping);
        if (kept.isEmpty()) {
            PluginLog().WriteAcsError(line);
            return false;
        }
        PluginLog().WriteAcsInfo(line);
        // Cleared as soon as the copy exists, so that another save, even after the write below
        // failed, makes no second copy.
        m_strFileToKeep.clear();
    }
    CFileStorage storage(m_pStorage->GetStorage(), false);
    // It holds the instruments' passwords, enciphered: readable by its owner only.
    storage.SetPermissions(0600);
    return storage.Save(QFile::encodeName(path).constData(), TransferConfigurationFile::ROOT_ELEMENT, &configuration);
}

// Copies the file beside itself and returns the path of the copy, or an empty string with the
// reason in error. With T as the time stamp, "/d/A.xml" is kept as "/d/A.not-read-whole-T.xml" or,
// if that name is in use, as "/d/A.not-read-whole-T-2.xml".
QString CConfigurationFiles::KeepNotReadWhole(const QString& path, QString& error, const QDateTime& now)
{
    // Opened without following a link and without waiting for a writer at a FIFO; only a plain
    // file is copied.
    QFile source;
    if (platform::OpenPlainFile(source, path, &error) != platform::EPlainOpen::Opened)
        return QString();
    platform::SFileStatus status;
    // Asked of the open file, not of the path, so that the mode belongs to the very file that is
    // copied.
    if (!platform::ReadFileStatus(source, status)) {
        error = platform::SystemErrorText(errno);
        return QString();
    }
    const QFileInfo info(path);
    // completeBaseName cuts at the last dot only: "a.b.xml" gives "a.b" here and ".xml" as the
    // suffix below, while a name without a suffix gets no dot.
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName()
                         + QStringLiteral(".not-read-whole-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // The first free name: a name anything has (a file, a link, a folder) sends the copy on to
    // the next one.
    QString kept;
    // These three errors concern the name alone, so another number may succeed. Other failures end
    // the search.
    const auto taken = [](platform::CSafeSaveFile::EError why) {
        return why == platform::CSafeSaveFile::EError::NameTaken || why == platform::CSafeSaveFile::EError::NameIsLink
               || why == platform::CSafeSaveFile::EError::NameNotAFile;
    };
    // The function answers 0 when the copy is made, EEXIST to have the next number tried, and EIO
    // to stop.
    const platform::SFreeName free = platform::TakeFirstFreeName(KeepNameAttempts, [&](int number) {
        const QString target = stem + (number > 1 ? QStringLiteral("-%1").arg(number) : QString()) + suffix;
        // KeepExisting turns a name already in use into an error instead of replacing what has it.
        // The copy's mode is the owner's read and write bits of the source with reading added:
        // 0644 gives 0600, 0444 gives 0400.
        platform::CSafeSaveFile copy(target, platform::CSafeSaveFile::EMode::KeepExisting);
        // The copy holds the stored passwords the file holds: readable by its owner alone from
        // its first octet on, whatever the file's mode (one an earlier version wrote readable by
        // all, say).
        copy.SetPermissions((status.permissions & 0600) | 0400);
        if (!copy.Open()) {
            error = copy.ErrorString();
            return taken(copy.Error()) ? EEXIST : EIO;
        }
        // Back to the start for each name, since an attempt that lost its name at Commit has
        // already read the source to its end. An empty file passes the loop without a chunk and is
        // still copied.
        bool copied = source.seek(0);
        while (copied && !source.atEnd()) {
            const QByteArray chunk = source.read(CopyChunkSize);
            copied = source.error() == QFileDevice::NoError && platform::CSafeSaveFile::WriteAll(copy.Device(), chunk);
        }
        if (!copied) {
            error = source.error() != QFileDevice::NoError ? source.errorString() : copy.Device().errorString();
            copy.Cancel();
            return EIO;
        }
        // The name can be taken by something else between Open and Commit; that too leads on to
        // the next number.
        if (!copy.Commit()) {
            error = copy.ErrorString();
            return copy.Error() == platform::CSafeSaveFile::EError::NameTaken ? EEXIST : EIO;
        }
        // Set only after the commit, so a path returned names a finished copy.
        kept = target;
        return 0;
    });
    if (free.number > 0)
        return kept;
    // error already holds the text of the attempt that stopped the search. When every name was in
    // use, that text would speak of the last name only, so it is replaced below.
    if (free.error != EEXIST)
        return QString();
    error = QStringLiteral("no free name beside it");
    return QString();
}

} // namespace TransferConfig
