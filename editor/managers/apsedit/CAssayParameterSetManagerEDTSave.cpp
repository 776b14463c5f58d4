// The file side of the editing manager: saving the edited set, its file name and path, the
// versions of the directory's files, backups and signing.

#include "CAssayParameterSetManagerEDT.h"

#include "CApsEditFiles.h"

#include "core/xmlbinding/CFileLoader.h"
#include "editor/managers/files/DefinitionFilePath.h"
#include "editor/managers/files/SaveTarget.h"
#include "editor/managers/files/SignedDefinitionFile.h"
#include "editor/managers/log/CEditorLog.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/CSaveTemporary.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>

namespace AcsEditor
{
namespace
{
const QString kInvalidFileName = QStringLiteral("Invalid file name");
const QString kHigherVersion = QStringLiteral("File with higher version is available");

// The editor log's line for a save that failed, with the reason the user is given.
void LogSaveFailure(const QString& path, const QString& reason)
{
    CEditorLog::Instance().WriteApsError(
        QStringLiteral("Cannot save AssayParameterSet ") + CEditorLog::Printable(path)
        + (reason.isEmpty() ? QString() : QStringLiteral(": ") + CEditorLog::Printable(reason)));
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("CAssayParameterSetManagerEDT", text);
}
} // namespace

void CAssayParameterSetManagerEDT::SetFileNameFromPath(const QString& path)
{
    SetCurrentFileName(QFileInfo(path).fileName());
}

QString CAssayParameterSetManagerEDT::GetAbsolutePath(const QString& fileName) const
{
    if (QFileInfo(fileName).isAbsolute())
        return fileName;
    QMutexLocker lock(&m_mutex);
    return m_pFiles->Directory().absolutePath() + QLatin1Char('/') + fileName;
}

QString CAssayParameterSetManagerEDT::GetAbsoluteFileName()
{
    return GetAbsolutePath(GetEditedAssayParameterSet()->GetFileName());
}

bool CAssayParameterSetManagerEDT::ValidateFileName()
{
    CAssayParameterSetEDT* set = EditedSetOrNull();
    if (!set)
        return false;
    // Only a name directly in the set directory is looked at; whether a file of that name
    // exists is asked there alone.
    bool valid = set->IsFileNameWellFormed();
    if (valid) {
        const QString path = GetAbsoluteFileName();
        if (QFileInfo::exists(path) || platform::CSafeSaveFile::IsLink(path))
            valid = CheckFileVersion(path);
    }
    if (!valid)
        SetFileNameWarning(kInvalidFileName);
    return valid;
}

bool CAssayParameterSetManagerEDT::CheckFileVersion(const QString& path)
{
    const int newVersion = GetNewVersionText().toInt();
    for (const SFileEntry& entry : std::as_const(m_pFiles->FileEntries())) {
        if (entry.path != path)
            continue;
        if (entry.name == GetAssayParameterSetName() && entry.version < newVersion)
            return true;
        if (!entry.name.isEmpty()) {
            SetFileNameWarning(kHigherVersion);
            return false;
        }
        // A file that holds no set (unsigned, or signed but no set) is no higher version of
        // anything: the warning says what the file is.
        const QString refusal = SaveTargetRefusal(
            FindSaveTarget(path, SListedSet{}, GetAssayParameterSetName(), newVersion, m_pFiles->SignatureTool()), path,
            Tr("Assay Parameter Set"), QString());
        if (!refusal.isEmpty())
            SetFileNameWarning(refusal);
        return false;
    }
    return false;
}

bool CAssayParameterSetManagerEDT::RemoveLeftoversOfSaves()
{
    QString directory;
    QString backup;
    {
        QMutexLocker lock(&m_mutex);
        directory = m_pFiles->DirectoryText().isEmpty() ? QString() : m_pFiles->Directory().absolutePath();
        backup = QDir(m_pFiles->GetBackupDirectory()).absolutePath();
    }
    if (directory.isEmpty())
        return false;
    const platform::SSweptLeftovers swept = SweepSaveLeftovers(directory, backup, m_pFiles->SignatureTool());
    if (swept.removed > 0)
        GetTracer().Info("Removed %d temporary files of saves that no longer run", swept.removed);
    for (const QString& name : swept.placed)
        CEditorLog::Instance().WriteApsInfo(
            QStringLiteral("Assay Parameter Set file %1: a save cut off before it could put the file in place left "
                           "it whole and signed; it is put in place")
                .arg(CEditorLog::Printable(name)));
    return !swept.placed.isEmpty();
}

void CAssayParameterSetManagerEDT::SetBackupDirectory()
{
    QMutexLocker lock(&m_mutex);
    m_pFiles->SetBackupDirectory(m_pFiles->Directory().path());
}

void CAssayParameterSetManagerEDT::EnsureBackupDirectory()
{
    m_pFiles->EnsureBackupDirectory();
}

QString CAssayParameterSetManagerEDT::GetBackupDirectory() const
{
    return m_pFiles->GetBackupDirectory();
}

QString CAssayParameterSetManagerEDT::GetBackupFileName(const SFileEntry& entry) const
{
    return m_pFiles->GetBackupFileName(entry);
}

bool CAssayParameterSetManagerEDT::MoveToBackup(const SFileEntry& entry)
{
    // Nothing is moved into a backup folder that cannot be used.
    QMutexLocker lock(&m_mutex);
    return !m_pFiles->MoveToBackup(entry).isEmpty();
}

bool CAssayParameterSetManagerEDT::BackUpEntry(const platform::CFolder& folder, const SFileEntry& entry, bool keep,
                                               BackupMoves& moved)
{
    QString backup;
    QString why;
    {
        QMutexLocker lock(&m_mutex);
        backup = m_pFiles->BackUp(keep ? EBackup::Keep : EBackup::Move, folder, entry, moved, &why);
    }
    if (backup.isEmpty()) {
        m_pFiles->SetSaveFailureText(
            Tr("The file %1 could not be moved to the backup folder %2: %3.")
                .arg(QFileInfo(entry.path).fileName(), QDir(m_pFiles->GetBackupDirectory()).absolutePath(), why));
        return false;
    }
    return true;
}

bool CAssayParameterSetManagerEDT::MoveOlderVersionsToBackup(const platform::CFolder& folder, BackupMoves& moved,
                                                             const SFileEntry*& pAtName)
{
    const QString name = GetAssayParameterSetName();
    const int newVersion = GetNewVersionText().toInt();
    // The file at the save's name stays: the save keeps it in the backup and replaces it in one
    // rename, so that the set's name is never empty.
    const QString savePath = GetAbsoluteFileName();
    pAtName = nullptr;
    for (const SFileEntry& entry : std::as_const(m_pFiles->FileEntries())) {
        if (entry.name != name || entry.version >= newVersion)
            continue;
        // An older version that cannot be kept stops the save: nothing is replaced.
        if (entry.path == savePath)
            pAtName = &entry;
        else if (!BackUpEntry(folder, entry, false, moved))
            return false;
    }
    return true;
}

const CAssayParameterSetManagerEDT::SFileEntry* CAssayParameterSetManagerEDT::FindFileEntry(const QString& path) const
{
    for (const SFileEntry& entry : std::as_const(m_pFiles->FileEntries())) {
        if (entry.path == path)
            return &entry;
    }
    return nullptr;
}

int CAssayParameterSetManagerEDT::ReadVersionOf(const QByteArray& bytes, const QString& path, const QString& name)
{
    CAssayParameterSet set;
    QMutexLocker lock(&m_mutex);
    CFileLoader loader(m_loaderPlugIn.GetLoader());
    if (!m_loaderPlugIn.GetLoader()
        || !loader.LoadFileBytes(bytes, QFile::encodeName(path).constData(), GetRootElementName(), &set)
        || set.GetAssayParameterSetName() != name)
        return 0;
    return set.GetLastHistoryVersion();
}

void CAssayParameterSetManagerEDT::SetReportDirectory(const QString& path)
{
    m_pFiles->SetReportDirectory(path);
}

QString CAssayParameterSetManagerEDT::GetReportDirectory() const
{
    return m_pFiles->GetReportDirectory();
}

bool CAssayParameterSetManagerEDT::signFile(const QString& path)
{
    // The end is traced only when the file was signed.
    CMethodTrace trace(*this, "CAssayParameterSetManagerEDT::signFile", CMethodTrace::EndOnSuccess);
    if (!m_pFiles->SignFile(path))
        return false;
    trace.Succeeded();
    return true;
}

bool CAssayParameterSetManagerEDT::WriteSignedTemporary(platform::CSaveTemporary& temporary,
                                                        const platform::CFolder& folder, const QString& fileName,
                                                        QString* why)
{
    return m_pFiles->WriteSignedTemporary(temporary, folder, fileName, EditedSetOrNull(), why);
}

QString CAssayParameterSetManagerEDT::GetSaveFailureText() const
{
    return m_pFiles->GetSaveFailureText();
}

bool CAssayParameterSetManagerEDT::CheckAsLoaded(const platform::CSaveTemporary& written,
                                                 const QStringList& replacedFiles, QString& why)
{
    // What was written, whatever the temporary's name or the folder's path lead to now.
    QByteArray bytes;
    if (!ReadBackTemporary(written, bytes, &why))
        return false;
    CAssayParameterSet read;
    CProcEvent event;
    QMutexLocker lock(&m_mutex);
    m_replacedBySave = replacedFiles;
    const bool valid = LoadObjectFromBytes(bytes, written.Path(), read, event) && ValidateObject(read, event);
    m_replacedBySave.clear();
    // The words of the box that Edit would show on the file.
    if (!valid)
        why = event.GetMessageText(1) + QStringLiteral(" (%1)").arg(event.GetCode());
    return valid;
}

void CAssayParameterSetManagerEDT::VisitValidSets(const std::function<bool(const CAssayParameterSet&)>& visitor)
{
    if (m_replacedBySave.isEmpty()) {
        CAssayParameterSetManager::VisitValidSets(visitor);
        return;
    }
    QMutexLocker lock(&m_mutex);
    for (const auto& entry : m_objects) {
        if (entry->m_valid && !m_replacedBySave.contains(entry->m_fileName) && !visitor(*entry))
            return;
    }
}

bool CAssayParameterSetManagerEDT::IsSetLoaded(const QString& name)
{
    if (m_replacedBySave.isEmpty())
        return CAssayParameterSetManager::IsSetLoaded(name);
    QMutexLocker lock(&m_mutex);
    return std::any_of(m_objects.cbegin(), m_objects.cend(), [&](const auto& entry) {
        return entry->GetAssayParameterSetName() == name && !m_replacedBySave.contains(entry->m_fileName);
    });
}

bool CAssayParameterSetManagerEDT::SaveAssayParameterSet(bool overwrite)
{
    // The end is traced only after a complete save.
    CMethodTrace trace(*this, "CAssayParameterSetManagerEDT::SaveAssayParameterSet", CMethodTrace::EndOnSuccess);
    m_pFiles->SetSaveFailureText(QString());
    // What saves cut off before left goes first; then the folder as it is now: a set that arrived
    // meanwhile counts for versions and backups.
    RemoveLeftoversOfSaves();
    ReloadFolder();

    TakeDyesFromDyeTable();

    CAssayParameterSetEDT* set = GetEditedAssayParameterSet();
    const QString path = GetAbsoluteFileName();
    // Only a bare name of the set directory is ever written, backed up or listed.
    if (!IsBareFileName(set->GetFileName())) {
        SetFileNameWarning(kInvalidFileName);
        m_pFiles->SetSaveFailureText(kInvalidFileName);
        LogSaveFailure(path, m_pFiles->GetSaveFailureText());
        return false;
    }
    // Without a set directory nothing is written (the working directory is no place for sets).
    if (GetDirectory().isEmpty()) {
        m_pFiles->SetSaveFailureText(Tr("No folder for Assay Parameter Sets is set."));
        LogSaveFailure(path, m_pFiles->GetSaveFailureText());
        return false;
    }
    // A name that the set's own name rules refuse (a line break, say) is never written.
    const QString setName = set->GetAssayParameterSetName();
    if (setName.trimmed().isEmpty() || set->CheckName(setName) != 0) {
        m_pFiles->SetSaveFailureText(Tr("The name of the Assay Parameter Set is not valid."));
        LogSaveFailure(path, m_pFiles->GetSaveFailureText());
        return false;
    }
    // Only what can be kept in the backup folder is replaced: an older version of the set, or
    // another set when overwriting is asked for. A link or anything but a plain file at the name
    // is left alone.
    const SFileEntry* pListed = FindFileEntry(path);
    const SFileEntry listedEntry = pListed ? *pListed : SFileEntry{};
    const SListedSet listed{listedEntry.name, listedEntry.version};
    const ESaveTarget target = FindSaveTarget(path, listed, setName, GetNewVersionText().toInt(),
                                              m_pFiles->SignatureTool());
    if (!IsReplaceable(target, overwrite)) {
        // The file-name warning tells the pages what the version check finds.
        if (target == ESaveTarget::HigherVersion || (!overwrite && target != ESaveTarget::NotAFile))
            CheckFileVersion(path);
        if (target == ESaveTarget::HigherVersion) {
            m_pFiles->SetSaveFailureText(kHigherVersion);
        } else {
            m_pFiles->SetSaveFailureText(SaveTargetRefusal(target, path, Tr("Assay Parameter Set"), listed.name));
            if (target == ESaveTarget::NotAFile)
                LogSaveFailure(path, m_pFiles->GetSaveFailureText());
        }
        return false;
    }
    const int newVersion = GetNewVersionText().toInt();
    if (newVersion > CHistoryItem::MAX_VERSION) {
        m_pFiles->SetSaveFailureText(
            Tr("The Assay Parameter Set has reached its highest version %1.").arg(CHistoryItem::MAX_VERSION));
        LogSaveFailure(path, m_pFiles->GetSaveFailureText());
        return false;
    }

    // The set as it was, for a save that fails.
    // (A copy of a set leaves the history behind: it is kept apart.)
    const CAssayParameterSetEDT before(*set);
    const QList<CHistoryItem> historyBefore = set->GetHistoryItems();
    const auto restore = [&] {
        *set = before;
        set->SetHistoryItems(historyBefore);
    };
    if (set->GetGUICategory() == QLatin1String("Others"))
        set->SetGUICategory(QString());
    // The file holds what the definition answers itself, whatever a page left in the set.
    ApplyDefinitionAnswers();
    // Every save dates the file and its history entry now and gives the file the version of
    // that entry, however often the set is saved.
    set->SetChangeDate(QDateTime::currentDateTime());
    AddHistoryEntry();
    set->SetVersion(QString::number(set->GetLastHistoryVersion()));

    QString why;
    // What is written must open again: it is read back and checked as a load checks it, against
    // the folder as the save leaves it (without the older versions and the set it replaces).
    QStringList replaced;
    if (target == ESaveTarget::OtherSet)
        replaced << QFileInfo(listedEntry.path).fileName();
    for (const SFileEntry& entry : std::as_const(m_pFiles->FileEntries())) {
        if (entry.name == setName && entry.version < newVersion)
            replaced << QFileInfo(entry.path).fileName();
    }
    const auto fail = [&](const QString& text) {
        restore();
        m_pFiles->SetSaveFailureText(text);
        LogSaveFailure(path, text);
        return false;
    };
    // One descriptor of the set folder serves the save from its temporary file to its last
    // rename: a folder on the way swapped meanwhile changes nothing of what is written where.
    QString fileName;
    const platform::CFolder folder = OpenSetFolder(path, fileName, &why);
    if (!folder.IsOpen())
        return fail(Tr("The folder of the Assay Parameter Set cannot be opened: %1.").arg(why));
    // The signed file waits under a temporary name, marked as in use while the save runs; it
    // goes with the object unless it is put in place.
    platform::CSaveTemporary temporary;
    if (!WriteSignedTemporary(temporary, folder, fileName, &why))
        return fail(WithSigningFault(
            Tr("The Assay Parameter Set could not be written and signed as %1: %2.").arg(fileName, why)));
    if (!CheckAsLoaded(temporary, replaced, why))
        return fail(Tr("The Assay Parameter Set would not open again: %1").arg(why));
    // Just before the file is replaced: another program may have put a newer version of the set
    // there since the folder was read, or something else than a plain file.
    const SFileAtName atName = ReadFileAtName(folder, fileName);
    if (atName.taken && !atName.plain)
        return fail(Tr("The Assay Parameter Set could not be put in place as %1: %2").arg(fileName, atName.error));
    if (atName.plain && ReadVersionOf(atName.bytes, path, setName) >= set->GetLastHistoryVersion()) {
        temporary.Remove();
        restore();
        SetFileNameWarning(kHigherVersion);
        m_pFiles->SetSaveFailureText(kHigherVersion);
        return false;
    }
    // Older versions at other names go to the backup folder; the file at the name (an older
    // version, or another set when overwriting) is kept there while it stays, and the new file
    // replaces it in one rename: the set's name is never empty.
    BackupMoves moved;
    const SFileEntry* pAtName = nullptr;
    bool backedUp = MoveOlderVersionsToBackup(folder, moved, pAtName);
    const SFileEntry* pKept = target == ESaveTarget::OtherSet ? &listedEntry : pAtName;
    backedUp = backedUp && (!pKept || !atName.plain || BackUpEntry(folder, *pKept, true, moved));
    QString error;
    const bool placed = backedUp
                        && PutInPlace(temporary, fileName, pKept && atName.plain ? &atName.status : nullptr, &error);
    if (backedUp && !placed)
        m_pFiles->SetSaveFailureText(
            Tr("The Assay Parameter Set could not be put in place as %1: %2").arg(fileName, error));
    if (!placed) {
        // The moved files go back to where they were, between the folders they were moved
        // between. A kept copy stays: its file is still in place.
        MoveBack(moved);
        temporary.Remove();
        restore();
        LogSaveFailure(path, m_pFiles->GetSaveFailureText());
        return false;
    }

    const QString version = QString::number(set->GetLastHistoryVersion());
    const QString name = CEditorLog::Printable(setName);
    QString line = QStringLiteral("Assay Parameter Set: ") + name + QStringLiteral(" Version ") + version;
    if (set->IsStored()) {
        line += (set->IsNameChanged() ? QStringLiteral(" copied by user ") : QStringLiteral(" changed by user "))
                + CEditorLog::Printable(set->GetAuthor()) + CEditorLog::Printable(GetHistoryText(false));
    } else {
        line += QStringLiteral(" saved ");
    }
    CEditorLog::Instance().WriteApsInfo(line);

    TakeSnapshot();
    set->MarkStored();
    SetFileNameFromPath(path);
    // The written file is the set's own from now on.
    SetOwnFile(QFileInfo(path).fileName());
    LoadExistingAPSInfo();
    trace.Succeeded();
    return true;
}
} // namespace AcsEditor
