/*
 * Keeps the folders of a cycle open in a hash by path and knows the service's own files by their
 * status. OpenBase comes first, as it empties the hash; Open then adds folders, starting from the
 * nearest one already held, and Find and Share only look up what was opened. FindOwnFiles collects
 * the own files, to which GetOwnFiles adds the PDF file that the printing thread reports under a
 * mutex. The remaining functions open a data file under the owner rule and turn a refused opening
 * into an event.
 */
#include "CTransferFolders.h"

#include "checksum/crypto/CipherKey.h"
#include "platform/klog/CKLog.h"
#include "platform/service/ServiceRecord.h"
#include "transferconfig/model/TransferServiceNames.h"
#include "transferservice/TransferServiceCodes.h"

#include "core/procevent/CProcEvent.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace
{
// Names of a log folder looked at for the service's own logs at most.
constexpr qsizetype kMaxOwnLogs = 1000;
} // namespace

void CTransferFolders::Clear()
{
    m_folders.clear();
}

platform::SFolderOpening CTransferFolders::OpenBase(const QString& base, const platform::CTrustedOwners& owners)
{
    // Cleared before the attempt, so when the base cannot be opened no folder of the last cycle
    // can be found either.
    Clear();
    platform::SFolderOpening opening;
    platform::CFolder folder = platform::CFolder::Open(base, &opening, owners);
    if (folder.IsOpen())
        m_folders.insert(base, std::make_shared<const platform::CFolder>(std::move(folder)));
    return opening;
}

platform::SFolderOpening CTransferFolders::Open(const QString& path, const platform::CTrustedOwners& owners, bool own)
{
    platform::SFolderOpening opening;
    // Paths are compared as text, so callers must spell a folder the same way in Open, Find and
    // Share.
    if (m_folders.contains(path)) {
        opening.result = platform::EFolderOpen::Opened;
        return opening;
    }
    // The nearest folder on the way opened before.
    const platform::CFolder* from = nullptr;
    QString rest;
    // Cuts the path at each slash from the right, so the longest opened parent wins. For
    // "/data/a/sent" it tries "/data/a", then "/data"; if only "/data" is open, rest becomes
    // "a/sent". It stops before the leading slash, so "/" itself is not looked up.
    for (qsizetype slash = path.lastIndexOf(QLatin1Char('/')); slash > 0;
         slash = path.lastIndexOf(QLatin1Char('/'), slash - 1)) {
        if (const platform::CFolder* folder = Find(path.left(slash))) {
            from = folder;
            rest = path.mid(slash + 1);
            break;
        }
    }
    // own takes effect only when a single name is left below an opened folder: "sent" below
    // "/data/a" does, "a/sent" below "/data" goes through OpenBelow. The parent must therefore be
    // opened before its own folder.
    const bool single = from && platform::IsSingleName(QFile::encodeName(rest));
    platform::CFolder folder = !from           ? platform::CFolder::Open(path, &opening, owners)
                               : own && single ? from->OpenOwnFolder(rest, &opening, owners)
                                               : from->OpenBelow(rest, &opening, owners);
    // A failed opening is not stored, so Find returns null for the path and a later call tries
    // again.
    if (folder.IsOpen())
        m_folders.insert(path, std::make_shared<const platform::CFolder>(std::move(folder)));
    return opening;
}

const platform::CFolder* CTransferFolders::Find(const QString& path) const
{
    const auto found = m_folders.constFind(path);
    return found != m_folders.cend() ? found->get() : nullptr;
}

std::shared_ptr<const platform::CFolder> CTransferFolders::Share(const QString& path) const
{
    // The caller's copy of the pointer keeps the folder alive after Clear has emptied the hash.
    return m_folders.value(path);
}

std::vector<CTransferFolders::SOwnFile> CTransferFolders::GetOwnFiles() const
{
    std::vector<SOwnFile> files = m_ownFiles;
    // The mutex guards m_printing alone. The list copied above is read without it, so SetOwnFiles
    // and FindOwnFiles must not run at the same time as this.
    const std::lock_guard<std::mutex> lock(m_printingMutex);
    if (m_printing)
        files.push_back({*m_printing, QStringLiteral("the PDF file being printed")});
    return files;
}

void CTransferFolders::SetFileBeingPrinted(const platform::SFileStatus* status)
{
    const std::lock_guard<std::mutex> lock(m_printingMutex);
    // The status is copied, so the caller's need not outlive the call.
    if (status)
        m_printing = *status;
    else
        m_printing.reset();
}

QString CTransferFolders::OwnFileOf(const std::vector<SOwnFile>& files, const platform::SFileStatus& status)
{
    for (const SOwnFile& own : files) {
        if (platform::SameFile(own.status, status))
            return own.what;
    }
    return QString();
}

QString CTransferFolders::ServiceSettingsFile()
{
    return platform::SystemSettingsFile(QString::fromLatin1(TransferServiceNames::ORGANISATION),
                                        QString::fromLatin1(TransferServiceNames::SERVICE_NAME));
}

// Takes the status of each file as it is now. A file replaced afterwards under the same name has
// another inode and is recognised only after the next call.
void CTransferFolders::FindOwnFiles(const QString& configurationPath, const QString& refusalStore)
{
    std::vector<SOwnFile> own;
    const auto add = [&own](const QString& path, const QString& what) {
        platform::SFileStatus status;
        // A path that is empty, cannot be read or leads to no plain file is passed over, so no
        // blank status gets into the list.
        if (!path.isEmpty() && platform::ReadFileStatus(path, status, platform::ELinks::Followed) && status.IsPlain())
            own.push_back({status, what});
    };
    add(configurationPath, QStringLiteral("the configuration file"));
    add(CipherKey::KeyFilePath(), QStringLiteral("the cipher key file"));
    add(refusalStore, QStringLiteral("the memory of refused pages"));
    add(ServiceSettingsFile(), QStringLiteral("the settings file"));
    add(CipherKey::SettingsFilePath(), QStringLiteral("the settings file that names the cipher key file"));
    for (const std::string& log : CKLog::GetLogFiles()) {
        QString name;
        const platform::CFolder folder = platform::OpenFolderOf(QFile::decodeName(QByteArray::fromStdString(log)),
                                                                name);
        // The name is escaped so that its dots match only dots: for "agent.log" this accepts
        // "agent.log", "agent.log.1" and "agent.log.12", but not "agent.log.bak".
        const QRegularExpression rolled(QLatin1Char('^') + QRegularExpression::escape(name)
                                        + QStringLiteral("(\\.\\d+)?$"));
        for (const platform::SFolderEntry& entry : folder.List(platform::ENameOrder::AsStored, true, kMaxOwnLogs)) {
            platform::SFileStatus status;
            if (entry.decoded && rolled.match(entry.name).hasMatch() && folder.ReadNativeStatus(entry.native, status)
                && status.IsPlain())
                own.push_back({status, QStringLiteral("a log file")});
        }
    }
    // Replaces the list as a whole, so files found by an earlier call do not linger.
    m_ownFiles = std::move(own);
}

CProcEvent CTransferFolders::UntrustedStepEvent(const QString& folder, const platform::SFolderOpening& opening)
{
    // What the step is, with its mode, as the event's text goes on: "<step> is <what> (it belongs
    // to the user id <owner>)".
    const QString what = platform::UntrustedStepText(opening, QStringLiteral("the service's account"));
    const CProcEvent event(TransferServiceEvents::FOREIGN_LINK, ERROR, folder, opening.step, opening.owner, what);
    return event;
}

platform::SFolderOpening CTransferFolders::OpenDataFile(const QString& path, const platform::CTrustedOwners& owners,
                                                        QFile& file)
{
    QString folderPath;
    QString name;
    // Made absolute first, since a bare file name would give no folder to open; a relative path
    // counts from the working directory.
    platform::SplitPath(QFileInfo(path).absoluteFilePath(), folderPath, name);
    platform::SFolderOpening opening;
    const platform::CFolder folder = platform::CFolder::OpenHolding(folderPath, 0, &opening, owners);
    // One opening serves both steps: after a refused folder it tells of the step on the way,
    // otherwise of the file. RefusalEvent relies on this to choose its event.
    if (folder.IsOpen())
        folder.OpenOwnPlainFile(file, name, &opening, owners);
    return opening;
}

CProcEvent CTransferFolders::OwnFileRefusedEvent(const QString& what, const platform::SFolderOpening& opening)
{
    const QString why = platform::UntrustedStepText(opening, QStringLiteral("the service's account"));
    return CProcEvent(TransferServiceEvents::OWN_FILE_REFUSED, ERROR, opening.step, what, opening.owner, why);
}

CProcEvent CTransferFolders::RefusalEvent(const QString& folder, const QString& what,
                                          const platform::SFolderOpening& opening)
{
    // Steps on the way are folders or links, so a plain file here means the file itself was
    // refused. A key file another account owns gives OWN_FILE_REFUSED; a folder above it that
    // another account owns gives FOREIGN_LINK, the only case that uses the folder argument.
    return opening.kind == platform::EFileKind::Plain ? OwnFileRefusedEvent(what, opening)
                                                      : UntrustedStepEvent(folder, opening);
}
