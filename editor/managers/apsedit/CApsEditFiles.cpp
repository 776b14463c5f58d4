#include "CApsEditFiles.h"

#include "editor/managers/files/CSetFolder.h"
#include "editor/managers/files/SignedDefinitionFile.h"
#include "editor/managers/log/CEditorLog.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/xmlbinding/CUnreadableFiles.h"
#include "platform/klog/KFileTrace.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/CSaveTemporary.h"
#include "platform/sys/PlainFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <mutex>

KLOG_FILE_CATEGORY("ProcessDefinition.APS")

namespace AcsEditor
{
CApsEditFiles::CApsEditFiles()
{
    if (!m_supportLoaderPlugIn.CreateLoader(false))
        CEditorLog::Instance().WriteApsError(QStringLiteral("LoaderPlugIn can not create XMLReader"));
    m_pSignatureTool = std::make_unique<CXMLChecksumSignature>();
    m_supportLoaderPlugIn.SetSignatureTool(m_pSignatureTool.get());
    if (!m_storagePlugIn.CreateWriter(false)) {
        CEditorLog::Instance().WriteApsError(QStringLiteral("StoragePlugIn can not create XMLWriter"));
        return;
    }
    m_made = true;
}

CApsEditFiles::~CApsEditFiles() = default;

void CApsEditFiles::SetDirectory(const QString& directory, QDir::Filters filter)
{
    m_directoryText = directory;
    m_directory = QDir(directory);
    m_directory.setFilter(filter);
}

namespace
{
// The names of the set folders that were no plain file when the check read them, named once.
std::mutex s_notPlainLock;
CUnreadableFiles s_notPlain;

// The digest of the file's content; a file that cannot be read gets a mark no digest equals. The
// name was found in a folder others may write: only a plain file is read, opened without blocking,
// so that a FIFO exchanged for a set neither holds the check nor is read; it is named once.
QByteArray ContentDigest(const QString& path)
{
    QFile file;
    QString why;
    const platform::EPlainOpen opened = platform::OpenPlainFile(file, path, &why);
    if (opened == platform::EPlainOpen::NotPlain) {
        const std::lock_guard<std::mutex> lock(s_notPlainLock);
        if (s_notPlain.ReportNotPlain(path))
            KLOG_FILE_TRACER().Warn("The folder check leaves %s alone: %s", CKTracer::Printable(path).constData(),
                                    CKTracer::Printable(why).constData());
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (opened != platform::EPlainOpen::Opened || !hash.addData(&file))
        return QByteArrayLiteral("unreadable");
    return hash.result();
}
}

CApsEditFiles::SListedFile CApsEditFiles::ListedFile(const QFileInfo& info, qint64 now, const SListedFile* previous)
{
    SListedFile listed{info.size(),
                       info.lastModified().toMSecsSinceEpoch(),
                       info.metadataChangeTime().toMSecsSinceEpoch(),
                       {}};
    const bool unsure = std::max(listed.modified, listed.changed) > now - kUnsureTimesMs;
    const bool digestBefore = previous && !previous->digest.isEmpty() && previous->size == listed.size
                              && previous->modified == listed.modified && previous->changed == listed.changed;
    if (unsure || digestBefore)
        listed.digest = ContentDigest(info.absoluteFilePath());
    return listed;
}

bool CApsEditFiles::IsDirectoryChanged(const QString& directory, const QString& currentDirectory, QDir::Filters filter)
{
    QHash<QString, SListedFile> listing;
    const QDir dir(directory);
    const bool known = m_listedDirectory == directory;
    // Taken before the listing: a file changed while it is listed counts as changed close to it.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A directory of set files holds a few thousand at most; the listing is read once. The
    // temporary files of saves come and go with them: they change no set.
    const QFileInfoList entries = dir.entryInfoList(filter, QDir::Name);
    listing.reserve(entries.size());
    for (const QFileInfo& info : entries) {
        if (platform::IsSaveTemporaryName(info.fileName()))
            continue;
        const auto before = known ? m_listedFiles.constFind(info.fileName()) : m_listedFiles.cend();
        listing.insert(info.fileName(),
                       ListedFile(info, now, before != m_listedFiles.cend() ? &before.value() : nullptr));
    }

    const bool changed = directory != currentDirectory || (known && listing != m_listedFiles);
    m_listedDirectory = directory;
    m_listedFiles = std::move(listing);
    return changed;
}

void CApsEditFiles::BeginReload()
{
    m_entriesOfReload.clear();
    m_keepEntriesOfReload = true;
}

void CApsEditFiles::EndReload(bool reloaded)
{
    m_keepEntriesOfReload = false;
    if (!reloaded)
        m_entriesOfReload.clear();
}

void CApsEditFiles::KeepEntryOfReload(const QString& absolutePath, const SApsFileEntry& entry)
{
    if (m_keepEntriesOfReload)
        m_entriesOfReload.insert(absolutePath,
                                 {ListedFile(QFileInfo(absolutePath), QDateTime::currentMSecsSinceEpoch()), entry});
}

const SApsFileEntry* CApsEditFiles::EntryOfReload(const QFileInfo& info) const
{
    const auto read = m_entriesOfReload.constFind(info.absoluteFilePath());
    if (read != m_entriesOfReload.cend()
        && read->first == ListedFile(info, QDateTime::currentMSecsSinceEpoch(), &read->first))
        return &read->second;
    return nullptr;
}

void CApsEditFiles::SetBackupDirectory(const QString& setDirectoryPath)
{
    m_backupDirectory = QDir(setDirectoryPath + QStringLiteral("_backup"));
}

void CApsEditFiles::EnsureBackupDirectory()
{
    CSetFolder folder = CSetFolder::Open(m_directory.absolutePath());
    if (folder.Backup(CSetFolder::EBackupUse::MakeWhenMissing))
        m_backupDirectory = QDir(m_backupDirectory.absolutePath());
}

QString CApsEditFiles::GetBackupFileName(const SApsFileEntry& entry) const
{
    return BackupFilePath(m_backupDirectory.absolutePath(), entry.path, entry.date, entry.version);
}

QString CApsEditFiles::MoveToBackup(const SApsFileEntry& entry, QString* why) const
{
    // The entry's own folder (the set directory), whose backup folder lies beside it.
    QString folderPath;
    QString fileName;
    platform::SplitPath(QFileInfo(entry.path).absoluteFilePath(), folderPath, fileName);
    CSetFolder folder = CSetFolder::Open(folderPath, why);
    if (!folder.IsOpen())
        return QString();
    BackupMoves moved;
    return BackUpFile(EBackup::Move, folder, fileName, entry.date, entry.version, moved, why);
}

void CApsEditFiles::SetReportDirectory(const QString& path)
{
    m_reportDirectory = path;
    if (!QDir(path).exists() && !QDir().mkpath(path))
        m_reportDirectory.clear();
}

bool CApsEditFiles::SignFile(const QString& path)
{
    return m_pSignatureTool && SignFileInPlace(path, *m_pSignatureTool);
}

ISignatureTool& CApsEditFiles::SignatureTool() const
{
    // Made with the part; a null tool never replaces it.
    return *m_pSignatureTool;
}

IStorageInterface* CApsEditFiles::Storage() const
{
    return m_storagePlugIn.GetStorage();
}

void CApsEditFiles::SetSignatureTool(std::unique_ptr<CXMLChecksumSignature> tool)
{
    if (!tool)
        return;
    m_supportLoaderPlugIn.SetSignatureTool(tool.get());
    m_pSignatureTool = std::move(tool);
}
} // namespace AcsEditor
