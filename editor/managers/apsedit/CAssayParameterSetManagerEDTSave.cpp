// The file side of the editing manager: saving the edited set, its file name and path, the
// versions of the directory's files, backups and signing.

#include "CAssayParameterSetManagerEDT.h"

#include "CApsEditFiles.h"

#include "checksum/crypto/CipherKey.h"
#include "core/xmlbinding/CFileLoader.h"
#include "editor/managers/files/CSetFolder.h"
#include "editor/managers/files/DefinitionFilePath.h"
#include "editor/managers/files/SaveTarget.h"
#include "editor/managers/files/SetSave.h"
#include "editor/managers/files/SignedDefinitionFile.h"
#include "editor/managers/log/CEditorLog.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/sys/CSafeSaveFile.h"
#include "platform/sys/PlainFile.h"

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

bool CAssayParameterSetManagerEDT::RemoveLeftoversOfSaves(CSetFolder& folder)
{
    if (!folder.IsOpen())
        return false;
    // A complete set file that a save cut off before it could take its free name is put in place
    // only where the set is not in the folder under another name already: a save under a new file
    // name that was cut off before it moved the older versions aside leaves the set once, as it
    // was.
    const LeftoverPlacing placing = [this, &folder](const QByteArray& bytes, const QString& fileName) {
        CAssayParameterSet set;
        {
            QMutexLocker lock(&m_mutex);
            CFileLoader loader(m_pFiles->SupportLoader().GetLoader());
            if (!m_pFiles->SupportLoader().GetLoader()
                || !loader.LoadFileBytes(bytes, QFile::encodeName(folder.PathOf(fileName)).constData(),
                                         GetRootElementName(), &set))
                return false;
        }
        return !HasSetElsewhere(folder, set.GetAssayParameterSetName(), fileName);
    };
    const platform::SSweptLeftovers swept = SweepSaveLeftovers(folder, m_pFiles->SignatureTool(), placing);
    if (swept.removed > 0)
        GetTracer().Info("Removed %d temporary files of saves that no longer run", swept.removed);
    for (const QString& name : swept.placed)
        CEditorLog::Instance().WriteApsInfo(
            QStringLiteral("Assay Parameter Set file %1: a save cut off before it could put the file in place left "
                           "it whole and signed; it is put in place")
                .arg(CEditorLog::Printable(name)));
    return !swept.placed.isEmpty();
}

bool CAssayParameterSetManagerEDT::HasSetElsewhere(const CSetFolder& folder, const QString& setName,
                                                   const QString& exceptFile)
{
    QMutexLocker lock(&m_mutex);
    CFileLoader loader(m_pFiles->SupportLoader().GetLoader());
    if (!m_pFiles->SupportLoader().GetLoader())
        return false;
    for (const QString& name : folder.List(true).names) {
        QFile file;
        if (name == exceptFile || folder.OpenFile(file, name) != platform::EPlainOpen::Opened)
            continue;
        CAssayParameterSet set;
        CProcEvent event;
        if (loader.LoadOpenFileWithEvent(file, QFile::encodeName(folder.PathOf(name)).constData(), GetRootElementName(),
                                         &set, event)
            && set.GetAssayParameterSetName() == setName)
            return true;
    }
    return false;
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

QString CAssayParameterSetManagerEDT::GetSaveFailureText() const
{
    return m_pFiles->GetSaveFailureText();
}

bool CAssayParameterSetManagerEDT::CheckAsLoaded(const QByteArray& bytes, const QString& path,
                                                 const QStringList& replacedFiles, QString& why)
{
    CAssayParameterSet read;
    CProcEvent event;
    QMutexLocker lock(&m_mutex);
    m_replacedBySave = replacedFiles;
    const bool valid = LoadObjectFromBytes(bytes, path, read, event) && ValidateObject(read, event);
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
    // The save reads the folder, signs, checks what it wrote and reads the folder again: the cipher
    // key and its settings are read once for all of it.
    const CipherKey::CKeyScope keyScope;
    m_pFiles->SetSaveFailureText(QString());
    // One opening of the set folder serves the whole save: what saves cut off before left goes
    // first, then the folder as it is now (a set that arrived meanwhile counts for versions and
    // backups), and the set is written, its older versions backed up and the new file put in place
    // in the very folder opened: a folder on the way swapped meanwhile changes nothing of what is
    // written where.
    QString folderFault;
    CSetFolder folder;
    {
        QMutexLocker lock(&m_mutex);
        folder = CSetFolder::Open(
            m_pFiles->DirectoryText().isEmpty() ? QString() : m_pFiles->Directory().absolutePath(), &folderFault);
    }
    RemoveLeftoversOfSaves(folder);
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
    if (!folder.IsOpen()) {
        m_pFiles->SetSaveFailureText(
            Tr("The folder of the Assay Parameter Set cannot be opened: %1.").arg(folderFault));
        LogSaveFailure(path, m_pFiles->GetSaveFailureText());
        return false;
    }

    // The set as it was, for a save that fails.
    // (A copy of a set leaves the history behind: it is kept apart.)
    const CAssayParameterSetEDT before(*set);
    const QList<CHistoryItem> historyBefore = set->GetHistoryItems();
    if (set->GetGUICategory() == QLatin1String("Others"))
        set->SetGUICategory(QString());
    // The file holds what the definition answers itself, whatever a page left in the set.
    ApplyDefinitionAnswers();
    // Every save dates the file and its history entry now and gives the file the version of
    // that entry, however often the set is saved.
    set->SetChangeDate(QDateTime::currentDateTime());
    AddHistoryEntry();
    set->SetVersion(QString::number(set->GetLastHistoryVersion()));

    // The older versions of the set (below the next version, now that the history holds the new
    // one): those at other names move to the backup folder, the one at the save's name (or another
    // set there, when overwriting) is kept there while the new file replaces it. What is written is
    // checked against the folder as the save leaves it, without them.
    SSetSave save;
    save.kind = Tr("Assay Parameter Set");
    save.fileName = QFileInfo(path).fileName();
    save.setName = setName;
    QStringList replaced;
    const int belowVersion = GetNewVersionText().toInt();
    for (const SFileEntry& entry : std::as_const(m_pFiles->FileEntries())) {
        if (entry.name != setName || entry.version >= belowVersion)
            continue;
        const SBackedUpFile file{QFileInfo(entry.path).fileName(), entry.date, entry.version};
        if (entry.path == path)
            save.replaced = file;
        else
            save.olderVersions.push_back(file);
        replaced << file.fileName;
    }
    if (target == ESaveTarget::OtherSet) {
        save.replaced = SBackedUpFile{save.fileName, listedEntry.date, listedEntry.version};
        replaced << save.fileName;
    }

    save.version = set->GetLastHistoryVersion();
    save.storage = m_pFiles->Storage();
    save.rootName = "AssayParameterSet";
    save.object = set;
    save.tool = &m_pFiles->SignatureTool();
    // What is written must open again: it is read back and checked as a load checks it.
    save.opensAgain = [this, &replaced](const QByteArray& bytes, const QString& writtenPath, QString& why) {
        return CheckAsLoaded(bytes, writtenPath, replaced, why);
    };
    save.versionOf = [this, &setName](const QByteArray& bytes, const QString& atPath) {
        return ReadVersionOf(bytes, atPath, setName);
    };
    const SSetSaveResult saved = SaveSet(folder, save);
    if (saved.end != ESetSaveEnd::Saved) {
        *set = before;
        set->SetHistoryItems(historyBefore);
        if (saved.end == ESetSaveEnd::HigherVersion) {
            SetFileNameWarning(kHigherVersion);
            m_pFiles->SetSaveFailureText(kHigherVersion);
        } else {
            m_pFiles->SetSaveFailureText(saved.failure);
            LogSaveFailure(path, saved.failure);
        }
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
