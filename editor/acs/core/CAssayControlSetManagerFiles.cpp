// The file side of the assay control set manager: the summary of the set directory, loading a
// set for editing, saving it with a new version and backups, and signing.

#include "AcsXmlPlugIns.h"
#include "CAssayControlSetEDT.h"
#include "CAssayControlSetManager.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/CoreCodes.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileLoader.h"
#include "editor/managers/files/DefinitionFileCodes.h"
#include "editor/managers/files/DefinitionFilePath.h"
#include "editor/managers/files/SaveTarget.h"
#include "editor/managers/files/SignedDefinitionFile.h"
#include "editor/managers/log/CEditorLog.h"
#include "editor/model/common/FolderFiles.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/CSaveTemporary.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QMap>

namespace AcsEditor
{
namespace
{
constexpr char kRootElement[] = "AssayControlSet";
constexpr char kDateFormat[] = "dd.MM.yyyy";
const QString kOthers = QStringLiteral("Others");

// The reader checks the signature of every signed document while this lives.
class CSignatureCheckScope
{
public:
    CSignatureCheckScope(CLoaderPlugIn& loader, ISignatureTool& tool) : m_loader(loader)
    {
        m_loader.SetSignatureTool(&tool);
    }
    ~CSignatureCheckScope() { m_loader.SetSignatureTool(nullptr); }
    CSignatureCheckScope(const CSignatureCheckScope&) = delete;
    CSignatureCheckScope& operator=(const CSignatureCheckScope&) = delete;

private:
    CLoaderPlugIn& m_loader;
};

// A file name the save writes: a bare name of the set directory, nothing that climbs out of it.
bool IsWritableFileName(const QString& fileName)
{
    return IsBareFileName(fileName) && !fileName.contains(QLatin1String("..")) && !QFileInfo(fileName).isAbsolute();
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("CAssayControlSetManager", text);
}

QString HigherVersionText()
{
    return Tr("A higher version of this Assay Control Set is available.");
}
} // namespace

void CAssayControlSetManager::LoadExistingACSInfo()
{
    CMethodTrace trace(*this, "CAssayControlSetManager::LoadExistingACSInfo");
    QStringList& categories = GetCategoryList();
    categories.clear();
    m_knownInternalControls.Clear();
    m_existingACSInfo.clear();
    if (m_strAssayControlSetDir.isEmpty())
        return;

    QDir dir = m_assayControlSetDir;
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    // A set directory holds a few thousand files at most; the listing is read once. The
    // temporary files of saves (one that runs, or the leftover of one cut off) hold no set.
    const QFileInfoList entries = dir.entryInfoList();
    CFileLoader loader(m_pXml->loader.GetLoader());
    for (const QFileInfo& entry : entries) {
        if (!platform::IsSaveTemporaryName(entry.fileName()))
            ReadExistingACSFile(entry.absoluteFilePath(), loader);
    }
    // A file whose name is no UTF-8 text is in no listing, and no reader opens it.
    const QString folder = CEditorLog::Printable(dir.absolutePath() + QLatin1Char('/'));
    for (const QByteArray& name : m_unreadableFiles.ReportUndecodableNames(dir.absolutePath(), true))
        LogUnreadableFile(folder + CEditorLog::PrintableUtf8(name), QStringLiteral("the name is no UTF-8 text"));

    // One entry per package without regard to letter case, the spelling read last, in the order
    // of the lower-case keys.
    QMap<QString, QString> byKey;
    for (const QString& category : std::as_const(categories))
        byKey.insert(category.toLower(), category);
    categories = byKey.values();
}

void CAssayControlSetManager::RemoveLeftoversOfSaves()
{
    if (m_strAssayControlSetDir.isEmpty())
        return;
    CXMLChecksumSignature signature;
    const platform::SSweptLeftovers swept = SweepSaveLeftovers(m_assayControlSetDir.absolutePath(),
                                                               m_backupDir.absolutePath(), signature);
    if (swept.removed > 0)
        GetTracer().Info("Removed %d temporary files of saves that no longer run", swept.removed);
    for (const QString& name : swept.placed)
        CEditorLog::Instance().WriteAcsInfo(
            QStringLiteral("Assay Control Set file %1: a save cut off before it could put the file in place left it "
                           "whole and signed; it is put in place")
                .arg(CEditorLog::Printable(name)));
}

void CAssayControlSetManager::ReadExistingACSFile(const QString& path, CFileLoader& loader)
{
    CAssayControlSet set;
    if (!m_pXml->loader.GetLoader() || !loader.LoadFile(QFile::encodeName(path).constData(), kRootElement, &set)) {
        if (m_unreadableFiles.Report(path))
            LogUnreadableFile(CEditorLog::Printable(path));
        return;
    }
    m_unreadableFiles.Forget(path);

    QStringList& categories = GetCategoryList();
    const QString category = set.GetCategory();
    if (!category.isEmpty() && !categories.contains(category))
        categories.append(category);
    const CBioInternalControl& ic = set.GetInternalControl();
    if (!ic.GetName().isEmpty() && !m_knownInternalControls.Contains(ic.GetName(), ic.GetInternalControlID()))
        m_knownInternalControls.Add(ic);

    const CHistoryItem last = set.GetLastHistoryItem();
    const QDate date = QDate::fromString(last.GetModificationDate(), QLatin1String(kDateFormat));
    ExistingACSInfo info;
    info.filePath = path;
    info.acsName = set.GetAssayControlSetName();
    info.version = set.HasHistory() ? last.GetVersion() : 0;
    info.authentic = set.IsAuthentic();
    info.date = date.isValid() ? date.toString(QLatin1String(kDateFormat)) : QString();
    info.category = category;
    m_existingACSInfo.append(info);
}

void CAssayControlSetManager::LogUnreadableFile(const QString& printablePath, const QString& why)
{
    CEditorLog::Instance().WriteAcsError(QStringLiteral("Could not load assay control set from file ") + printablePath
                                         + (why.isEmpty() ? QString() : QStringLiteral(": ") + why));
}

bool CAssayControlSetManager::LoadAssayControlSet(const QString& path)
{
    CProcEvent event;
    return LoadAssayControlSet(path, event);
}

bool CAssayControlSetManager::LoadAssayControlSet(const QString& path, IProcEvent& event)
{
    CMethodTrace trace(*this, "CAssayControlSetManager::LoadAssayControlSet");
    CAssayControlSetEDT* edited = NewAssayControlSet();
    CAssayControlSet& document = edited->GetAssayControlSet();

    bool loaded = false;
    // A named file is taken as the folder's listing takes it: a link, which may lead out of the
    // folder, is not read.
    if (!m_pXml->loader.GetLoader()) {
        event.Set(DefinitionFileCodes::ReaderNotCreated, ERROR, QString::fromLatin1(kRootElement));
    } else if (!IsFolderFile(QFileInfo(path))) {
        // Missing, a folder or a link: the file cannot be opened as the listing opens it.
        event.Set(XmlBindingCode::CannotOpenFile, ERROR, path);
    } else {
        // Only a set whose signature holds is opened for editing.
        CXMLChecksumSignature signature;
        CSignatureCheckScope check(m_pXml->loader, signature);
        CFileLoader loader(m_pXml->loader.GetLoader());
        loaded = loader.LoadFileWithEvent(QFile::encodeName(path).constData(), kRootElement, &document, event);
    }
    if (!loaded) {
        CEditorLog::Instance().WriteAcsError(
            QStringLiteral("Could not load AssayControlSet from File %1").arg(CEditorLog::Printable(path)));
        return false;
    }

    // A set saved with the maker's rights opens without an author: the one who saves it next types
    // one. The author it opens with is no change.
    edited->SetAuthor(document.IsAuthentic() ? QString() : document.GetLastHistoryItem().GetAuthor());
    edited->InitAfterLoad(path);
    document.SetAuthentic(m_sessionRights.IsAllowed());
    return true;
}

void CAssayControlSetManager::LogSaveFailure(const QString& path) const
{
    // With the reason the user is given.
    const QString reason = m_strSaveFailureText.isEmpty()
                               ? QString()
                               : QStringLiteral(": ") + CEditorLog::Printable(m_strSaveFailureText);
    CEditorLog::Instance().WriteAcsError(QStringLiteral("Could not save AssayControlSet to file ")
                                         + CEditorLog::Printable(path) + reason);
}

int CAssayControlSetManager::ReadVersionOf(const QByteArray& bytes, const QString& path, const QString& name)
{
    CAssayControlSet set;
    CFileLoader loader(m_pXml->loader.GetLoader());
    if (!m_pXml->loader.GetLoader()
        || !loader.LoadFileBytes(bytes, QFile::encodeName(path).constData(), kRootElement, &set)
        || set.GetAssayControlSetName() != name || !set.HasHistory())
        return 0;
    return set.GetLastHistoryItem().GetVersion();
}

bool CAssayControlSetManager::CheckAsLoaded(const platform::CSaveTemporary& written, const QString& name, int version,
                                            QString& why)
{
    // What was written, whatever the temporary's name or the folder's path lead to now.
    QByteArray bytes;
    if (!ReadBackTemporary(written, bytes, &why))
        return false;
    CAssayControlSet set;
    CProcEvent event;
    bool loaded = false;
    if (m_pXml->loader.GetLoader()) {
        CXMLChecksumSignature signature;
        CSignatureCheckScope check(m_pXml->loader, signature);
        CFileLoader loader(m_pXml->loader.GetLoader());
        loaded = loader.LoadFileBytesWithEvent(bytes, QFile::encodeName(written.Path()).constData(), kRootElement, &set,
                                               event);
    }
    if (!loaded) {
        why = event.GetCode() != 0 ? event.GetMessageText(1) + QStringLiteral(" (%1)").arg(event.GetCode())
                                   : Tr("no reader of XML files is at hand");
        return false;
    }
    if (set.GetAssayControlSetName() != name || !set.HasHistory() || set.GetLastHistoryItem().GetVersion() != version) {
        why = Tr("the file read back does not hold the set written");
        return false;
    }
    return true;
}

bool CAssayControlSetManager::BackUp(const platform::CFolder& folder, const ExistingACSInfo& info, bool keep,
                                     std::vector<SBackupMove>& moved)
{
    // A backup directory that is a link to a folder is used as that folder; only plain files are
    // moved or kept (into another file system as a copy flushed to the disk), and no earlier
    // backup is replaced.
    const QString backupDir = m_backupDir.absolutePath();
    const QString fileName = QFileInfo(info.filePath).fileName();
    QString why;
    if (BackUpFile(keep ? EBackup::Keep : EBackup::Move, folder, fileName, backupDir, info.date, info.version, moved,
                   &why)
            .isEmpty()) {
        m_strSaveFailureText =
            Tr("The file %1 could not be moved to the backup folder %2: %3.").arg(fileName, backupDir, why);
        return false;
    }
    return true;
}

bool CAssayControlSetManager::MoveOlderVersionsToBackup(const platform::CFolder& folder,
                                                        std::vector<SBackupMove>& moved,
                                                        const ExistingACSInfo*& pAtName)
{
    CAssayControlSetEDT* edited = GetAssayControlSetEDT();
    const QString name = edited->GetAssayControlSet().GetAssayControlSetName();
    const int newVersion = edited->GetNewVersion();
    // The file at the save's name stays: the save keeps it in the backup and replaces it in one
    // rename, so that the set's name is never empty.
    const QString savePath = GetFilePath();
    pAtName = nullptr;
    for (const ExistingACSInfo& info : std::as_const(m_existingACSInfo)) {
        if (info.acsName != name || info.version >= newVersion)
            continue;
        if (info.filePath == savePath)
            pAtName = &info;
        else if (!BackUp(folder, info, false, moved))
            return false;
    }
    return true;
}

const ExistingACSInfo* CAssayControlSetManager::FindExistingACSInfo(const QString& path) const
{
    for (const ExistingACSInfo& info : m_existingACSInfo) {
        if (info.filePath == path)
            return &info;
    }
    return nullptr;
}

bool CAssayControlSetManager::SaveAssayControlSet(bool force)
{
    CMethodTrace trace(*this, "CAssayControlSetManager::SaveAssayControlSet");
    m_strSaveFailureText.clear();
    // What saves cut off before left goes first; then the folder as it is now: a set that arrived
    // meanwhile counts for versions and backups.
    RemoveLeftoversOfSaves();
    LoadExistingACSInfo();
    CAssayControlSetEDT* edited = GetAssayControlSetEDT();
    CAssayControlSet& document = edited->GetAssayControlSet();
    const QString path = GetFilePath();

    // Only a bare name of the set directory is written; without a directory nothing is.
    if (!IsWritableFileName(edited->GetFileName())) {
        m_strSaveFailureText = Tr("The file name of the Assay Control Set is not valid.");
        LogSaveFailure(path);
        return false;
    }
    if (m_strAssayControlSetDir.isEmpty()) {
        m_strSaveFailureText = Tr("No folder for Assay Control Sets is set.");
        LogSaveFailure(path);
        return false;
    }
    // A name that the set's own name check refuses (a line break, say) is never written.
    const QString setName = document.GetAssayControlSetName();
    if (setName.trimmed().isEmpty() || edited->CheckName() != 0) {
        m_strSaveFailureText = Tr("The name of the Assay Control Set is not valid.");
        LogSaveFailure(path);
        return false;
    }
    // Only what can be kept in the backup directory is replaced: an older version of the set,
    // or another set when forced. A link or anything but a plain file at the name is left alone.
    const ExistingACSInfo* pListed = FindExistingACSInfo(path);
    const ExistingACSInfo listedInfo = pListed ? *pListed : ExistingACSInfo{};
    CXMLChecksumSignature signature;
    const ESaveTarget target = FindSaveTarget(path, SListedSet{listedInfo.acsName, listedInfo.version}, setName,
                                              edited->GetNewVersion(), signature);
    if (!IsReplaceable(target, force)) {
        if (target == ESaveTarget::HigherVersion) {
            m_strSaveFailureText = HigherVersionText();
        } else {
            m_strSaveFailureText = SaveTargetRefusal(target, path, Tr("Assay Control Set"), listedInfo.acsName);
            if (target == ESaveTarget::NotAFile)
                LogSaveFailure(path);
        }
        return false;
    }
    if (edited->GetNewVersion() > CHistoryItem::MAX_VERSION) {
        m_strSaveFailureText =
            Tr("The Assay Control Set has reached its highest version %1.").arg(CHistoryItem::MAX_VERSION);
        LogSaveFailure(path);
        return false;
    }

    // The set as it was, for a save that fails.
    const CAssayControlSet before = document;
    if (document.GetCategory() == kOthers)
        document.SetCategory(QString());
    edited->FinalizeHistory();
    // Written as maker-standard only while the session's right holds at this moment.
    if (document.IsAuthentic() && !IsRightConfirmed())
        document.SetAuthentic(false);

    CAssayControlSet copy = document;
    QString why;
    const auto fail = [&](const QString& text) {
        document = before;
        m_strSaveFailureText = text;
        LogSaveFailure(path);
        return false;
    };
    // One descriptor of the set folder serves the save from its temporary file to its last
    // rename: a folder on the way swapped meanwhile changes nothing of what is written where.
    QString fileName;
    const platform::CFolder folder = OpenSetFolder(path, fileName, &why);
    if (!folder.IsOpen())
        return fail(Tr("The folder of the Assay Control Set cannot be opened: %1.").arg(why));
    // The signed file waits under a temporary name, marked as in use while the save runs; it
    // goes with the object unless it is put in place.
    platform::CSaveTemporary temporary;
    if (!WriteSignedTemporary(temporary, m_pXml->storage.GetStorage(), folder, fileName, kRootElement, &copy, signature,
                              &why))
        return fail(WithSigningFault(
            Tr("The Assay Control Set could not be written and signed as %1: %2.").arg(fileName, why)));
    // What is written must open again, as Edit opens it.
    if (!CheckAsLoaded(temporary, setName, edited->GetVersion(), why))
        return fail(Tr("The Assay Control Set would not open again: %1").arg(why));
    // Just before the file is replaced: another program may have put a newer version of the set
    // there since the folder was read, or something else than a plain file.
    const SFileAtName atName = ReadFileAtName(folder, fileName);
    if (atName.taken && !atName.plain)
        return fail(Tr("The Assay Control Set could not be put in place as %1: %2").arg(fileName, atName.error));
    if (atName.plain && ReadVersionOf(atName.bytes, path, setName) >= edited->GetVersion()) {
        temporary.Remove();
        document = before;
        m_strSaveFailureText = HigherVersionText();
        return false;
    }
    // Older versions at other names go to the backup directory; the file at the name (an older
    // version, or another set when forced) is kept there while it stays, and the new file
    // replaces it in one rename: the set's name is never empty.
    BackupMoves moved;
    const ExistingACSInfo* pAtName = nullptr;
    bool backedUp = MoveOlderVersionsToBackup(folder, moved, pAtName);
    const ExistingACSInfo* pKept = target == ESaveTarget::OtherSet ? &listedInfo : pAtName;
    backedUp = backedUp && (!pKept || !atName.plain || BackUp(folder, *pKept, true, moved));
    QString error;
    const bool placed = backedUp
                        && PutInPlace(temporary, fileName, pKept && atName.plain ? &atName.status : nullptr, &error);
    if (backedUp && !placed)
        m_strSaveFailureText = Tr("The Assay Control Set could not be put in place as %1: %2").arg(fileName, error);
    if (!placed) {
        // The moved files go back to where they were, between the folders they were moved
        // between. A kept copy stays: its file is still in place.
        MoveBack(moved);
        temporary.Remove();
        document = before;
        LogSaveFailure(path);
        return false;
    }

    const QString name = CEditorLog::Printable(setName);
    const QString version = QString::number(edited->GetVersion());
    const QString author = CEditorLog::Printable(edited->GetAuthor());
    const QString change = CEditorLog::Printable(edited->GetChangeDescription());
    QString line;
    if (edited->IsLoaded() && edited->IsCopy())
        line =
            QStringLiteral("Assay Control Set: %1 Version %2 copied by user %3 %4").arg(name, version, author, change);
    else if (edited->IsLoaded())
        line =
            QStringLiteral("Assay Control Set: %1 Version %2 changed by user %3 %4").arg(name, version, author, change);
    else
        line = QStringLiteral("Assay Control Set: %1 Version %2 saved by user %3").arg(name, version, author);
    CEditorLog::Instance().WriteAcsInfo(line);

    // The written file stays the set's file.
    edited->InitAfterLoad(path);
    LoadExistingACSInfo();
    return true;
}

bool CAssayControlSetManager::signFile(const QString& path)
{
    CMethodTrace trace(*this, "CAssayControlSetManager::signFile");
    CXMLChecksumSignature signature;
    return SignFileInPlace(path, signature);
}
} // namespace AcsEditor
