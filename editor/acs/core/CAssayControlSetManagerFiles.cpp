// The file side of the assay control set manager: the summary of the set directory, loading a
// set for editing, saving it with a new version and backups, and signing.

#include "AcsXmlPlugIns.h"
#include "CAssayControlSetEDT.h"
#include "CAssayControlSetManager.h"

#include "checksum/crypto/CipherKey.h"
#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/CoreCodes.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileLoader.h"
#include "editor/managers/files/CSetFolder.h"
#include "editor/managers/files/DefinitionFileCodes.h"
#include "editor/managers/files/DefinitionFilePath.h"
#include "editor/managers/files/SaveTarget.h"
#include "editor/managers/files/SetSave.h"
#include "editor/managers/files/SignedDefinitionFile.h"
#include "editor/managers/log/CEditorLog.h"
#include "editor/model/common/FolderFiles.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/PlainFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <algorithm>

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
    LoadExistingACSInfo(
        CSetFolder::Open(m_strAssayControlSetDir.isEmpty() ? QString() : m_assayControlSetDir.absolutePath()));
}

void CAssayControlSetManager::LoadExistingACSInfo(const CSetFolder& folder)
{
    CMethodTrace trace(*this, "CAssayControlSetManager::LoadExistingACSInfo");
    QStringList& categories = GetCategoryList();
    categories.clear();
    m_knownInternalControls.Clear();
    m_existingACSInfo.clear();
    if (m_strAssayControlSetDir.isEmpty() || !folder.IsOpen())
        return;

    // A set directory holds a few thousand files at most; it is listed once, in the order of the
    // names without regard to case, and every file is opened through the folder listed. The
    // temporary files of saves (one that runs, or the leftover of one cut off) hold no set.
    const CSetFolder::SListing listing = folder.List(true, Qt::CaseInsensitive);
    CFileLoader loader(m_pXml->loader.GetLoader());
    for (const QString& name : listing.names)
        ReadExistingACSFile(folder, name, loader);
    // A file whose name is no UTF-8 text is in no listing, and no reader opens it.
    const QByteArray nativeFolder = QFile::encodeName(folder.Path()) + '/';
    const QString printableFolder = CEditorLog::Printable(folder.Path() + QLatin1Char('/'));
    for (const QByteArray& name : listing.undecodable) {
        platform::SFileStatus status;
        if (folder.Folder().ReadNativeStatus(name, status) && status.IsPlain()
            && m_unreadableFiles.ReportNative(nativeFolder + name))
            LogUnreadableFile(printableFolder + CEditorLog::PrintableUtf8(name),
                              QStringLiteral("the name is no UTF-8 text"));
    }

    // One entry per package without regard to letter case, the spelling read last, in the order
    // of the lower-case keys.
    QMap<QString, QString> byKey;
    for (const QString& category : std::as_const(categories))
        byKey.insert(category.toLower(), category);
    categories = byKey.values();
}

void CAssayControlSetManager::ReadFolder(CSetFolder& folder)
{
    LoadExistingACSInfo(folder);
    if (!folder.IsOpen())
        return;
    // A complete set file that a save cut off before it could take its free name is put in place
    // only where the set is not in the folder under another name already: a save under a new file
    // name that was cut off before it moved the older versions aside leaves the set once, as it
    // was.
    const LeftoverPlacing placing = [this, &folder](const QByteArray& bytes, const QString& fileName) {
        CAssayControlSet set;
        CFileLoader loader(m_pXml->loader.GetLoader());
        if (!m_pXml->loader.GetLoader()
            || !loader.LoadFileBytes(bytes, QFile::encodeName(folder.PathOf(fileName)).constData(), kRootElement, &set))
            return false;
        return std::none_of(m_existingACSInfo.cbegin(), m_existingACSInfo.cend(), [&](const ExistingACSInfo& info) {
            return info.acsName == set.GetAssayControlSetName() && QFileInfo(info.filePath).fileName() != fileName;
        });
    };
    CXMLChecksumSignature signature;
    const platform::SSweptLeftovers swept = SweepSaveLeftovers(folder, signature, placing);
    if (swept.removed > 0)
        GetTracer().Info("Removed %d temporary files of saves that no longer run", swept.removed);
    for (const QString& name : swept.placed)
        CEditorLog::Instance().WriteAcsInfo(
            QStringLiteral("Assay Control Set file %1: a save cut off before it could put the file in place left it "
                           "whole and signed; it is put in place")
                .arg(CEditorLog::Printable(name)));
    if (!swept.placed.isEmpty())
        LoadExistingACSInfo(folder);
}

void CAssayControlSetManager::ReadExistingACSFile(const CSetFolder& folder, const QString& name, CFileLoader& loader)
{
    const QString path = folder.PathOf(name);
    QFile file;
    QString why;
    platform::SFileStatus met;
    const platform::EPlainOpen opened = folder.OpenFile(file, name, &why, &met);
    // Gone since the listing, or a folder: nothing to read.
    if (opened == platform::EPlainOpen::Missing
        || (opened == platform::EPlainOpen::NotPlain && met.kind == platform::EFileKind::Folder))
        return;
    // A link, a FIFO, a device or a socket is never opened: it is named once while it stays the
    // same, however often its name is exchanged with a file.
    if (opened == platform::EPlainOpen::NotPlain) {
        if (m_unreadableFiles.ReportNotPlain(path, met))
            LogUnreadableFile(CEditorLog::Printable(path),
                              QStringLiteral("it is %1, which is not read").arg(QLatin1String(FileKindText(met.kind))));
        return;
    }
    CAssayControlSet set;
    CProcEvent event;
    if (opened != platform::EPlainOpen::Opened || !m_pXml->loader.GetLoader()
        || !loader.LoadOpenFileWithEvent(file, QFile::encodeName(path).constData(), kRootElement, &set, event)) {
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

bool CAssayControlSetManager::CheckAsLoaded(const QByteArray& bytes, const QString& path, const QString& name,
                                            int version, QString& why)
{
    CAssayControlSet set;
    CProcEvent event;
    bool loaded = false;
    if (m_pXml->loader.GetLoader()) {
        CXMLChecksumSignature signature;
        CSignatureCheckScope check(m_pXml->loader, signature);
        CFileLoader loader(m_pXml->loader.GetLoader());
        loaded = loader.LoadFileBytesWithEvent(bytes, QFile::encodeName(path).constData(), kRootElement, &set, event);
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
    // The save reads the folder, signs, checks what it wrote and reads the folder again: the cipher
    // key and its settings are read once for all of it.
    const CipherKey::CKeyScope keyScope;
    m_strSaveFailureText.clear();
    // One opening of the set folder serves the whole save: what saves cut off before left goes
    // first, then the folder is read as it is now (a set that arrived meanwhile counts for versions
    // and backups), and the set is written, its older versions backed up and the new file put in
    // place in the very folder read: a folder on the way swapped meanwhile changes nothing of what
    // is written where.
    QString folderFault;
    CSetFolder folder = CSetFolder::Open(
        m_strAssayControlSetDir.isEmpty() ? QString() : m_assayControlSetDir.absolutePath(), &folderFault);
    ReadFolder(folder);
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
    if (!folder.IsOpen()) {
        m_strSaveFailureText = Tr("The folder of the Assay Control Set cannot be opened: %1.").arg(folderFault);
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

    // The older versions of the set (below the next version, now that the history holds the new
    // one): those at other names move to the backup folder, the one at the save's name (or another
    // set there, when forced) is kept there while the new file replaces it.
    const int newVersion = edited->GetNewVersion();
    SSetSave save;
    save.kind = Tr("Assay Control Set");
    save.fileName = QFileInfo(path).fileName();
    save.setName = setName;
    for (const ExistingACSInfo& info : std::as_const(m_existingACSInfo)) {
        if (info.acsName != setName || info.version >= newVersion)
            continue;
        const SBackedUpFile file{QFileInfo(info.filePath).fileName(), info.date, info.version};
        if (info.filePath == path)
            save.replaced = file;
        else
            save.olderVersions.push_back(file);
    }
    if (target == ESaveTarget::OtherSet)
        save.replaced = SBackedUpFile{save.fileName, listedInfo.date, listedInfo.version};

    CAssayControlSet copy = document;
    save.version = edited->GetVersion();
    save.storage = m_pXml->storage.GetStorage();
    save.rootName = kRootElement;
    save.object = &copy;
    save.tool = &signature;
    // What is written must open again, as Edit opens it.
    save.opensAgain = [this, &save](const QByteArray& bytes, const QString& writtenPath, QString& why) {
        return CheckAsLoaded(bytes, writtenPath, save.setName, save.version, why);
    };
    save.versionOf = [this, &setName](const QByteArray& bytes, const QString& atPath) {
        return ReadVersionOf(bytes, atPath, setName);
    };
    const SSetSaveResult saved = SaveSet(folder, save);
    if (saved.end != ESetSaveEnd::Saved) {
        document = before;
        if (saved.end == ESetSaveEnd::HigherVersion) {
            m_strSaveFailureText = HigherVersionText();
        } else {
            m_strSaveFailureText = saved.failure;
            LogSaveFailure(path);
        }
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
    LoadExistingACSInfo(folder);
    return true;
}

bool CAssayControlSetManager::signFile(const QString& path)
{
    CMethodTrace trace(*this, "CAssayControlSetManager::signFile");
    CXMLChecksumSignature signature;
    return SignFileInPlace(path, signature);
}
} // namespace AcsEditor
