// The definition folder of the editor model: reading it, the records of its files, the package
// names and the categories of the loaded definitions.
#include "CAssayDefinitionManagerEDT.h"

#include "editor/admodel/definitions/CADEditorLog.h"
#include "editor/managers/files/CSetFolder.h"
#include "editor/managers/log/CEditorLog.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/PlainFile.h"

#include "services/filemanager/FileTypeNumbers.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QSet>

#include <algorithm>

namespace AcsEditor
{
namespace
{
// The line of the editor error log for a file that cannot be read.
constexpr const char* kUnreadableFileText = "Could not load assay definition from file ";
// The version of a definition whose history and script version give none.
constexpr int kDefaultVersion = 1;
} // namespace

void CAssayDefinitionManagerEDT::SetADEdit(const bool& edit)
{
    m_bADEdit = edit;
    if (!edit) {
        m_strEditedDefinitionName.clear();
        m_strEditedFilePath.clear();
        m_strEditedFileName.clear();
        return;
    }
    m_strEditedDefinitionName = GetAssayDefinition()->GetHeader().GetScriptName();
    // A definition that no file of the folder holds keeps the file its opener named, if any.
    const auto info = FindAssayDefinitionInfo(m_strEditedDefinitionName);
    if (info == AssayDefinitionInfoEnd())
        return;
    m_strEditedFilePath = info->m_strFilePath;
    m_strEditedFileName = QFileInfo(info->m_strFilePath).fileName();
}

bool CAssayDefinitionManagerEDT::SetAssayDefinitionDirectory(const QString& directory, std::list<CProcEvent>& events)
{
    if (directory.trimmed().isEmpty())
        return false;
    const bool changed = HasDirectoryChanged(directory);
    // Folder texts compare with letter case: the same path in other letters is another folder.
    const bool same = IsSameDirectory(directory.trimmed(), m_strAssayDefinitionDirectory.trimmed());
    if (!changed && same)
        return false;

    SetDefinitionDirectoryPath(directory);
    if (!CAssayDefinitionManager::ReloadAssayDefinitions(events))
        return false;
    SetBackupDirectory();
    RebuildDefinitionFileList();
    return true;
}

bool CAssayDefinitionManagerEDT::ReloadAssayDefinitions(std::list<CProcEvent>& events)
{
    if (!CAssayDefinitionManager::ReloadAssayDefinitions(events))
        return false;
    RebuildDefinitionFileList();
    return true;
}

bool CAssayDefinitionManagerEDT::OnNotifyAfterUpdate(int fileType, const QString& fileName, IProcEvent& event)
{
    const bool result = CAssayDefinitionManager::OnNotifyAfterUpdate(fileType, fileName, event);
    if (result && fileType == GetFileType())
        RebuildDefinitionFileList();
    return result;
}

void CAssayDefinitionManagerEDT::RebuildDefinitionFileList()
{
    const QMutexLocker lock(&m_mutex);
    m_existingInfos.clear();
    // Only the files the manager reads: the filters compare with letter case, as its own do.
    const QFileInfoList entries = m_assayDefinitionDirectory.entryInfoList(
        GetFileFilters(), m_assayDefinitionDirectory.filter() | QDir::CaseSensitive,
        m_assayDefinitionDirectory.sorting());
    // The files the manager has just read give their records from its objects; only the others
    // (refused, unreadable) are read here.
    QHash<QString, const CAssayDefinition*> loaded;
    loaded.reserve(qsizetype(m_objects.size()));
    for (const auto& entry : m_objects) {
        if (!entry->m_fileName.isEmpty())
            loaded.insert(entry->m_fileName, entry.get());
    }
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        const CAssayDefinition* definition = loaded.value(entry.fileName());
        if (!definition) {
            AddDefinitionFileInfo(path);
            continue;
        }
        m_unreadableLogged.Forget(path);
        m_existingInfos.append(MakeDefinitionFileInfo(path, *definition));
    }
    // A file whose name is no UTF-8 text is in no listing, and no reader opens it.
    const QString folder = m_assayDefinitionDirectory.absolutePath();
    for (const QByteArray& name : m_unreadableLogged.ReportUndecodableNames(
             folder, m_assayDefinitionDirectory.filter().testFlag(QDir::Hidden), GetFileFilters(), Qt::CaseSensitive))
        CADEditorLog::GetInstance().WriteError(
            QLatin1String(kUnreadableFileText) + CEditorLog::Printable(folder + QLatin1Char('/'))
            + CEditorLog::PrintableUtf8(name) + QStringLiteral(": the name is no UTF-8 text"));
    UpdatePackageNames();
}

void CAssayDefinitionManagerEDT::AddDefinitionFileInfo(const QString& path)
{
    const QMutexLocker lock(&m_mutex);
    // The name itself, opened as a plain file only: a link, a FIFO, a device or a socket put in a
    // file's place is never opened and gives no record; it is named once while it stays the same,
    // saying what it is, however often its name is exchanged with a file.
    QString folderPath;
    QString name;
    platform::SplitPath(QFileInfo(path).absoluteFilePath(), folderPath, name);
    const CSetFolder folder = CSetFolder::Open(folderPath);
    QFile file;
    platform::SFileStatus met;
    const platform::EPlainOpen opened = folder.IsOpen() ? folder.OpenFile(file, name, nullptr, &met)
                                                        : platform::EPlainOpen::Failed;
    if (opened == platform::EPlainOpen::NotPlain) {
        if (met.kind != platform::EFileKind::Folder && m_unreadableLogged.ReportNotPlain(path, met))
            CADEditorLog::GetInstance().WriteError(
                QLatin1String(kUnreadableFileText) + CEditorLog::Printable(path)
                + QStringLiteral(": it is %1, which is not read").arg(QLatin1String(platform::FileKindText(met.kind))));
        return;
    }
    CAssayDefinition definition;
    CProcEvent event;
    // An unreadable file is logged once until it changes.
    if (opened != platform::EPlainOpen::Opened || !LoadObjectFromFile(file, path, name, definition, event)) {
        if (m_unreadableLogged.Report(path))
            CADEditorLog::GetInstance().WriteError(QLatin1String(kUnreadableFileText) + CEditorLog::Printable(path));
    } else {
        m_unreadableLogged.Forget(path);
    }
    m_existingInfos.append(MakeDefinitionFileInfo(path, definition));
}

CAssayDefinitionFileInfo CAssayDefinitionManagerEDT::MakeDefinitionFileInfo(const QString& path,
                                                                            const CAssayDefinition& definition)
{
    const auto& header = definition.GetHeader();
    CAssayDefinitionFileInfo info;
    info.m_strFilePath = path;
    info.m_strName = header.GetScriptName();
    info.m_strPackage = header.GetApplication();
    info.m_bAuthentic = header.GetAuthentic();
    const QList<CHistoryItem>& history = definition.GetHistoryItems();
    if (history.isEmpty()) {
        bool isNumber = false;
        const int version = header.GetScriptVersion().toInt(&isNumber, 10);
        info.m_nVersion = isNumber ? version : kDefaultVersion;
        return info;
    }
    info.m_nVersion = history.last().GetVersion();
    const QDate date = QDate::fromString(history.last().GetModificationDate(), GetHistoryDateFormat());
    if (date.isValid())
        info.m_strDate = date.toString(GetHistoryDateFormat());
    return info;
}

void CAssayDefinitionManagerEDT::UpdatePackageNames()
{
    // The names of the categories that GetAssayDefinitionCategoryList files the definitions under,
    // in the same order, without copying every definition into a category list.
    QStringList names;
    {
        const QMutexLocker lock(&m_mutex);
        // A folder may hold thousands of definitions, each of its own package.
        QSet<QString> seen;
        for (const auto& entry : m_objects) {
            const QString& package = entry->GetHeader().GetApplication();
            if (!seen.contains(package)) {
                seen.insert(package);
                names << package;
            }
        }
    }
    m_packageNames = names;
    AnnouncePackageList();
}

void CAssayDefinitionManagerEDT::AnnouncePackageList()
{
    // The property has no accessors: it only tells observers that the package names changed.
    if (auto* property = GetProperty<QString>(QStringLiteral("ADPackageList")))
        property->NotifyPropertyChanged();
}

CAssayDefinitionCategoryList CAssayDefinitionManagerEDT::GetAssayDefinitionCategoryList()
{
    const QMutexLocker lock(&m_mutex);
    CAssayDefinitionCategoryList categories;
    for (const auto& entry : m_objects) {
        const CAssayDefinition& definition = *entry;
        categories.Add(definition.GetHeader().GetApplication(), definition.GetHeader().GetScriptName(), definition);
    }
    return categories;
}
} // namespace AcsEditor
