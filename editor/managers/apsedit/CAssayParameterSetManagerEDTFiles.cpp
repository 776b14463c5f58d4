// The file side of the editing manager: the readers and the writer it makes at construction,
// the set directory and what changing it reads again, the file entries and loading a set file.
// Saving, versions on disk, backups and signing are in CAssayParameterSetManagerEDTSave.cpp.

#include "CAssayParameterSetManagerEDT.h"

#include "CApsEditFiles.h"
#include "CApsEditedSet.h"

#include "checksum/crypto/CipherKey.h"
#include "editor/managers/files/CSetFolder.h"
#include "editor/managers/log/CEditorLog.h"
#include "editor/model/common/FolderFiles.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/CSaveTemporary.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/PlainFile.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace AcsEditor
{
namespace
{
// The files a set directory is read with: plain files, hidden ones included, no links.
constexpr QDir::Filters kSetFileFilter = kFolderFilesAndHidden;
constexpr char kDateFormat[] = "dd.MM.yyyy";

// The entry of a set file read from the path.
CAssayParameterSetManagerEDT::SFileEntry MakeFileEntry(const QString& path, const CAssayParameterSet& set)
{
    CAssayParameterSetManagerEDT::SFileEntry entry;
    entry.path = path;
    entry.name = set.GetAssayParameterSetName();
    entry.category = set.GetGUICategory();
    entry.version = set.GetLastHistoryVersion();
    entry.authentic = set.IsAuthentic();
    const QDate date = QDate::fromString(set.GetLastHistoryItem().GetModificationDate(), QLatin1String(kDateFormat));
    entry.date = date.isValid() ? date.toString(QLatin1String(kDateFormat)) : QString();
    return entry;
}
} // namespace

bool CAssayParameterSetManagerEDT::MakeFileSide()
{
    // The component's reader; its events tell nothing the editor shows.
    std::list<CProcEvent> events;
    CreateReader(events);
    return m_pFiles->IsMade();
}

void CAssayParameterSetManagerEDT::SetSignatureTool(std::unique_ptr<CXMLChecksumSignature> tool)
{
    m_pFiles->SetSignatureTool(std::move(tool));
}

const CAssayParameterSetManagerEDT::FileEntryList& CAssayParameterSetManagerEDT::GetFileEntries() const
{
    return m_pFiles->FileEntries();
}

CAssayParameterSetManagerEDT::FileEntryList& CAssayParameterSetManagerEDT::FileEntries()
{
    return m_pFiles->FileEntries();
}

bool CAssayParameterSetManagerEDT::SetAssayParameterSetDir(const QString& directory, std::list<CProcEvent>& events)
{
    // The end is traced only when the directory was read completely.
    CMethodTrace trace(*this, "CAssayParameterSetManagerEDT::SetAssayParameterSetDir", CMethodTrace::EndOnSuccess);
    if (directory.isEmpty())
        return true;
    // Another spelling is another directory: names are compared exactly.
    if (!IsDirectoryChanged(directory) && directory == GetDirectory())
        return true;
    // A set of another folder has no file in this one.
    if (directory != GetDirectory())
        m_ownFileName.clear();
    if (!ReadDirectory(directory, events))
        return false;
    trace.Succeeded();
    return true;
}

bool CAssayParameterSetManagerEDT::ReloadFolder()
{
    const QString directory = GetDirectory();
    if (directory.isEmpty() || !IsDirectoryChanged(directory))
        return false;
    // The reader's events tell what the component left out; the editor shows nothing of them.
    std::list<CProcEvent> events;
    return ReadDirectory(directory, events);
}

bool CAssayParameterSetManagerEDT::ReadDirectory(const QString& directory, std::list<CProcEvent>& events)
{
    {
        QMutexLocker lock(&m_mutex);
        m_pFiles->SetDirectory(directory, kSetFileFilter);
    }
    // What saves cut off left goes before the folder is read: a whole and signed set file that
    // one of them could not put in place is then listed.
    SetBackupDirectory();
    {
        CSetFolder folder = CSetFolder::Open(QDir(directory).absolutePath());
        RemoveLeftoversOfSaves(folder);
    }
    m_pFiles->BeginReload();
    const bool reloaded = Reload(events);
    m_pFiles->EndReload(reloaded);
    if (!reloaded)
        return false;
    AddInvalidSetsAsValid();
    RemoveEntriesOfFile(m_ownFileName);
    KeepDiscardedPanelNames();
    LoadExistingAPSInfo();
    LoadAssayParameterSupportFiles();
    return true;
}

bool CAssayParameterSetManagerEDT::IsDirectoryChanged(const QString& directory)
{
    return m_pFiles->IsDirectoryChanged(directory, GetDirectory(), kSetFileFilter);
}

void CAssayParameterSetManagerEDT::OnObjectLoaded(const QString& absolutePath, CAssayParameterSet& set)
{
    CAssayParameterSetManager::OnObjectLoaded(absolutePath, set);
    m_pFiles->KeepEntryOfReload(absolutePath, MakeFileEntry(absolutePath, set));
}

void CAssayParameterSetManagerEDT::AddInvalidSetsAsValid(const QString& fileName)
{
    QMutexLocker lock(&m_mutex);
    std::vector<std::unique_ptr<CEntry>> copies;
    for (const auto& entry : m_objects) {
        if (!entry->m_valid && (fileName.isEmpty() || entry->m_fileName == fileName)
            && !HasObject(entry->GetAssayDefinitionName()))
            copies.push_back(std::make_unique<CEntry>(*entry));
    }
    // Appended without the hooks, as _AddObject does, but with the file they were read from.
    for (std::unique_ptr<CEntry>& copy : copies) {
        copy->m_valid = true;
        AppendEntry(std::move(copy));
    }
}

void CAssayParameterSetManagerEDT::SetOwnFile(const QString& fileName)
{
    if (fileName == m_ownFileName)
        return;
    const QString before = std::exchange(m_ownFileName, fileName);
    if (!before.isEmpty()) {
        // The set of the file as it is now: the edited set may have been written there. A file
        // that is gone (moved to the backup folder by a save) adds nothing.
        CProcEvent event;
        if (AddFile(before, event))
            AddInvalidSetsAsValid(before);
    }
    RemoveEntriesOfFile(fileName);
}

void CAssayParameterSetManagerEDT::RemoveEntriesOfFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    const auto ofFile = [&fileName](const std::unique_ptr<CEntry>& entry) { return entry->m_fileName == fileName; };
    // RemoveFile takes one entry of the file at a time.
    for (auto count = std::count_if(m_objects.cbegin(), m_objects.cend(), ofFile); count > 0; --count) {
        CProcEvent removed;
        RemoveFile(fileName, removed);
    }
}

void CAssayParameterSetManagerEDT::LoadExistingAPSInfo()
{
    CMethodTrace trace(*this, "CAssayParameterSetManagerEDT::LoadExistingAPSInfo");
    m_pFiles->FileEntries().clear();
    GetCategoryList().clear();
    QString directory;
    {
        QMutexLocker lock(&m_mutex);
        directory = m_pFiles->DirectoryText().isEmpty() ? QString() : m_pFiles->Directory().absolutePath();
    }
    if (!directory.isEmpty() && !GetDirectory().isEmpty()) {
        // The folder is opened once: every file is listed (in the order of the names without
        // regard to case) and read through it. The temporary files of saves (one that runs, or
        // the leftover of one cut off) hold no set and are not listed.
        const CSetFolder folder = CSetFolder::Open(directory);
        const CSetFolder::SListing listing = folder.List(true, Qt::CaseInsensitive);
        // Every file read is signed: the cipher key and its settings are read once for the folder.
        const CipherKey::CKeyScope keyScope;
        for (const QString& name : listing.names) {
            // A file that the reload before read and that has not changed since is not read again.
            if (const SFileEntry* pRead = m_pFiles->EntryOfReload(QFileInfo(folder.PathOf(name))))
                AppendFileEntry(*pRead);
            else
                ParseAssaySetFileForInfo(folder, name);
        }
        // A file whose name is no UTF-8 text is in no listing, and no reader opens it.
        const QByteArray nativeFolder = QFile::encodeName(folder.Path()) + '/';
        const QString printableFolder = CEditorLog::Printable(folder.Path() + QLatin1Char('/'));
        for (const QByteArray& name : listing.undecodable) {
            platform::SFileStatus status;
            if (folder.Folder().ReadNativeStatus(name, status) && status.IsPlain()
                && m_unreadableLogged.ReportNative(nativeFolder + name))
                LogUnreadableFile(printableFolder + CEditorLog::PrintableUtf8(name),
                                  QStringLiteral("the name is no UTF-8 text"));
        }
    }
    m_pFiles->ClearEntriesOfReload();
    GetCategoryList().sort();
}

void CAssayParameterSetManagerEDT::ParseAssaySetFileForInfo(const QString& path)
{
    QString folderPath;
    QString name;
    platform::SplitPath(QFileInfo(path).absoluteFilePath(), folderPath, name);
    ParseAssaySetFileForInfo(CSetFolder::Open(folderPath), name);
}

void CAssayParameterSetManagerEDT::ParseAssaySetFileForInfo(const CSetFolder& folder, const QString& name)
{
    CMethodTrace trace(*this, "CAssayParameterSetManagerEDT::ParseAssaySetFileForInfo");
    const QString path = folder.PathOf(name);
    QFile file;
    QString why;
    platform::SFileStatus met;
    const platform::EPlainOpen opened = folder.IsOpen() ? folder.OpenFile(file, name, &why, &met)
                                                        : platform::EPlainOpen::Missing;
    // Gone since the listing, or a folder: nothing to read.
    if (opened == platform::EPlainOpen::Missing
        || (opened == platform::EPlainOpen::NotPlain && met.kind == platform::EFileKind::Folder))
        return;
    // A link, a FIFO, a device or a socket is never opened: it is named once while it stays the
    // same, however often its name is exchanged with a file.
    if (opened == platform::EPlainOpen::NotPlain) {
        if (m_unreadableLogged.ReportNotPlain(path, met))
            LogUnreadableFile(CEditorLog::Printable(path),
                              QStringLiteral("it is %1, which is not read").arg(QLatin1String(FileKindText(met.kind))));
        return;
    }
    // The file model is enough for an entry; the editor's own parts of a set play no role.
    CAssayParameterSet set;
    CProcEvent event;
    bool read = false;
    if (opened == platform::EPlainOpen::Opened) {
        QMutexLocker lock(&m_mutex);
        read = LoadObjectFromFile(file, path, name, set, event);
    }
    // An unreadable file is logged once until it changes.
    if (!read) {
        if (m_unreadableLogged.Report(path))
            LogUnreadableFile(CEditorLog::Printable(path));
        set = CAssayParameterSet();
    } else {
        m_unreadableLogged.Forget(path);
    }

    AppendFileEntry(MakeFileEntry(path, set));
}

void CAssayParameterSetManagerEDT::LogUnreadableFile(const QString& printablePath, const QString& why)
{
    CEditorLog::Instance().WriteApsError(QStringLiteral("Could not load assay ParameterSet from file ") + printablePath
                                         + (why.isEmpty() ? QString() : QStringLiteral(": ") + why));
}

void CAssayParameterSetManagerEDT::AppendFileEntry(const SFileEntry& entry)
{
    QStringList& categories = GetCategoryList();
    if (!entry.category.isEmpty() && !categories.contains(entry.category))
        categories.append(entry.category);
    m_pFiles->FileEntries().append(entry);
}

bool CAssayParameterSetManagerEDT::LoadAssayParameterSet(const QString& path, IProcEvent& event)
{
    CMethodTrace trace(*this, "CAssayParameterSetManagerEDT::LoadAssayParameterSet");
    // The folder as it is now: a set that arrived meanwhile is known before its file is taken up.
    ReloadFolder();
    ResetSelections();

    QMutexLocker lock(&m_mutex);
    // The set is checked against every other set of the folder; a file of another folder is no
    // set of the component.
    const QFileInfo file(path);
    const bool inFolder = !m_pFiles->DirectoryText().isEmpty()
                          && file.dir().canonicalPath() == m_pFiles->Directory().canonicalPath();
    SetOwnFile(inFolder ? file.fileName() : QString());

    CAssayParameterSetEDT& edited = *GetEditedAssayParameterSet();
    // Read into a fresh set, so that nothing of the set edited before remains; the edited set
    // stays the same object for those who hold it.
    CAssayParameterSetEDT read;
    const bool loaded = LoadObject(path, read, event);
    // An assignment leaves the history behind; the file's history comes along by itself.
    edited = read;
    edited.SetHistoryItems(read.GetHistoryItems());
    // Counts the save's check refuses (an earlier quick mode wrote some) are put right first.
    const FindingsList corrected = loaded ? PutNotAllowedCountsRight(edited) : FindingsList();
    const bool valid = loaded && ValidateObject(edited, event);
    m_loadCorrections = valid ? corrected : FindingsList();

    if (valid) {
        // The snapshot holds the file's counts: what was put right is a change to save.
        CAssayParameterSet counts;
        CopyReplicateCounts(edited, counts);
        CopyReplicateCounts(read, edited);
        TakeSnapshot();
        CopyReplicateCounts(counts, edited);
        if (!m_loadCorrections.empty())
            CEditorLog::Instance().WriteApsInfo(
                QStringLiteral("Assay Parameter Set ") + CEditorLog::Printable(edited.GetAssayParameterSetName())
                + QStringLiteral(" opened from ") + CEditorLog::Printable(path)
                + QStringLiteral(" with counts put right: ")
                + CEditorLog::Printable(CProcEventListToStringList(m_loadCorrections, 1).join(QLatin1Char(' '))));
        edited.MarkStored();
        m_cyclerFileFormatToChoose = false;
        if (edited.IsAuthentic()) {
            edited.SetAuthentic(false);
            edited.SetAuthor(QString());
            m_pEditedSet->NoteAuthorAsOpened();
        }
        SetAuthenticFromRights();
        SetFileNameFromPath(path);
        SelectAssayDefinition(edited.GetAssayDefinitionName());
        // The dye table shows the loaded set's dyes, also when its definition was selected
        // already, so that a save keeps them.
        ClearDyeTable();
        RefreshDyeTable(&edited, m_assayDefinition.get());
        RefreshKnownPanels();
        ApplyDefinitionOutputFormat();
        LoadOutputFormatsForAssayDefinition();
        ApplyDefaultCyclerFileFormat();
    } else {
        CEditorLog::Instance().WriteApsError(QStringLiteral("Cannot load AssayParameterSet ")
                                             + CEditorLog::Printable(path));
        CEditorLog::Instance().WriteApsError(QStringLiteral("The following errors occurred: %1\n")
                                                 .arg(CEditorLog::Printable(event.GetLogText(false, 0))));
        // The file is not taken up: the component lists its set again.
        SetOwnFile(QString());
    }

    m_useNormalization = !edited.GetNormalizationParameters().GetNormalizationRackType().isEmpty();
    m_useCustomPattern = edited.GetPatternParameters().GetEluatePatternSize() != 0;
    m_useStandardDilutionSeries = edited.GetStandardsSeriesInfo().GetNumberOfStandards() != 0;
    return valid;
}
} // namespace AcsEditor
