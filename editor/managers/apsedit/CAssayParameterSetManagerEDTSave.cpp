// The file side of the editing manager: saving the edited set, its file name and path, the
// versions of the directory's files, backups and signing.

#include "CAssayParameterSetManagerEDT.h"

#include "core/xmlbinding/CFileStorage.h"
#include "editor/managers/files/DefinitionFilePath.h"
#include "editor/managers/log/CEditorLog.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/sys/CSafeSaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRandomGenerator>

#include <cstdio>

namespace AcsEditor
{
namespace
{
const QString kInvalidFileName = QStringLiteral("Invalid file name");
const QString kHigherVersion = QStringLiteral("File with higher version is available");
constexpr QChar kByteOrderMark(0xFEFF);

void LogSaveFailure(const QString& path)
{
    CEditorLog::Instance().WriteApsError(QStringLiteral("Cannot save AssayParameterSet ") + path);
}

// Renames from over to, replacing a file of that name; a link at to is replaced, never followed.
bool RenameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}
} // namespace

void CAssayParameterSetManagerEDT::SetFileNameFromPath(const QString& path)
{
    m_currentFileName = QFileInfo(path).fileName();
}

QString CAssayParameterSetManagerEDT::GetAbsolutePath(const QString& fileName) const
{
    if (QFileInfo(fileName).isAbsolute())
        return fileName;
    QMutexLocker lock(&m_mutex);
    return m_assayParameterSetDir.absolutePath() + QLatin1Char('/') + fileName;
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
    for (const SFileEntry& entry : std::as_const(m_fileEntries)) {
        if (entry.path != path)
            continue;
        if (entry.name == GetAssayParameterSetName() && entry.version < GetNewVersionText().toInt())
            return true;
        SetFileNameWarning(kHigherVersion);
        return false;
    }
    return false;
}

void CAssayParameterSetManagerEDT::SetBackupDirectory()
{
    QMutexLocker lock(&m_mutex);
    m_backupDirectory = QDir(m_assayParameterSetDir.path() + QStringLiteral("_backup"));
}

void CAssayParameterSetManagerEDT::EnsureBackupDirectory()
{
    if (m_backupDirectory.exists())
        return;
    const QString path = m_backupDirectory.absolutePath();
    QDir parent(QFileInfo(path).absolutePath());
    if (parent.mkdir(QFileInfo(path).fileName()))
        m_backupDirectory = QDir(path);
}

QString CAssayParameterSetManagerEDT::GetBackupFileName(const SFileEntry& entry) const
{
    const QFileInfo file(entry.path);
    const QString base = file.suffix() == QLatin1String("xml") ? file.completeBaseName() : file.fileName();
    return m_backupDirectory.absolutePath() + QLatin1Char('/') + base + QLatin1Char('_') + entry.date
           + QStringLiteral("_V") + QString::number(entry.version) + QStringLiteral(".xml");
}

bool CAssayParameterSetManagerEDT::MoveToBackup(const SFileEntry& entry)
{
    const QString backup = GetBackupFileName(entry);
    QFile::remove(backup);
    EnsureBackupDirectory();
    QMutexLocker lock(&m_mutex);
    return m_assayParameterSetDir.rename(entry.path, backup);
}

QList<QPair<QString, QString>> CAssayParameterSetManagerEDT::MoveOlderVersionsToBackup()
{
    QList<QPair<QString, QString>> moved;
    const QString name = GetAssayParameterSetName();
    const int newVersion = GetNewVersionText().toInt();
    for (const SFileEntry& entry : std::as_const(m_fileEntries)) {
        if (entry.name != name || entry.version >= newVersion)
            continue;
        if (MoveToBackup(entry))
            moved.append({GetBackupFileName(entry), entry.path});
    }
    return moved;
}

void CAssayParameterSetManagerEDT::SetReportDirectory(const QString& path)
{
    m_reportDirectory = path;
    if (!QDir(path).exists() && !QDir().mkpath(path))
        m_reportDirectory.clear();
}

bool CAssayParameterSetManagerEDT::signFile(const QString& path)
{
    // The end is traced only when the file was signed.
    static constexpr char kTraceName[] = "CAssayParameterSetManagerEDT::signFile";
    TraceMethodBegin(kTraceName);
    QFile file(path);
    if (!m_pSignatureTool || !file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    if (text.startsWith(kByteOrderMark))
        text.remove(0, 1);
    CProcEvent event;
    if (!m_pSignatureTool->Sign(event, text))
        return false;

    platform::CSafeSaveFile out(path);
    if (!out.Open() || !platform::CSafeSaveFile::WriteAll(out.Device(), text.toUtf8()) || !out.Commit())
        return false;
    TraceMethodEnd(kTraceName);
    return true;
}

QString CAssayParameterSetManagerEDT::WriteSignedTemporary(const QString& path)
{
    // A fresh hidden name beside the file, which the component does not read ("*.xml" only).
    const QFileInfo target(path);
    const QString temporary = target.absolutePath() + QStringLiteral("/.") + target.fileName()
                              + QStringLiteral(".saving-")
                              + QString::number(QRandomGenerator::global()->generate64(), 36);
    if (platform::CSafeSaveFile::NameTaken(temporary))
        return QString();
    CFileStorage storage(m_storagePlugIn.GetStorage(), false);
    if (!m_storagePlugIn.GetStorage()
        || !storage.Save(QFile::encodeName(temporary).constData(), "AssayParameterSet", EditedSetOrNull())
        || !signFile(temporary)) {
        QFile::remove(temporary);
        return QString();
    }
    return temporary;
}

bool CAssayParameterSetManagerEDT::SaveAssayParameterSet(bool overwrite)
{
    // The end is traced only after a complete save.
    static constexpr char kTraceName[] = "CAssayParameterSetManagerEDT::SaveAssayParameterSet";
    TraceMethodBegin(kTraceName);

    TakeDyesFromDyeTable();

    CAssayParameterSetEDT* set = GetEditedAssayParameterSet();
    const QString path = GetAbsoluteFileName();
    // Only a bare name of the set directory is ever written, backed up or listed.
    if (!IsBareFileName(set->GetFileName())) {
        LogSaveFailure(path);
        SetFileNameWarning(kInvalidFileName);
        return false;
    }
    // Without a set directory nothing is written (the working directory is no place for sets).
    if (GetDirectory().isEmpty()) {
        LogSaveFailure(path);
        return false;
    }
    // A link or anything but a plain file at the name is left alone.
    const QFileInfo target(path);
    const bool exists = target.exists() || target.isSymLink();
    if (exists && (target.isSymLink() || !target.isFile())) {
        LogSaveFailure(path);
        return false;
    }
    if (exists && !overwrite && !CheckFileVersion(path))
        return false;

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
    AddHistoryEntry();

    const QString temporary = WriteSignedTemporary(path);
    if (temporary.isEmpty()) {
        restore();
        LogSaveFailure(path);
        return false;
    }
    const QList<QPair<QString, QString>> moved = MoveOlderVersionsToBackup();
    if (!RenameOver(temporary, path)) {
        // Everything goes back to where it was.
        for (auto it = moved.crbegin(); it != moved.crend(); ++it)
            RenameOver(it->first, it->second);
        QFile::remove(temporary);
        restore();
        LogSaveFailure(path);
        return false;
    }

    const QString version = QString::number(set->GetLastHistoryVersion());
    const QString name = GetAssayParameterSetName();
    QString line = QStringLiteral("Assay Parameter Set: ") + name + QStringLiteral(" Version ") + version;
    if (set->IsStored()) {
        line += (set->IsNameChanged() ? QStringLiteral(" copied by user ") : QStringLiteral(" changed by user "))
                + set->GetAuthor() + GetHistoryText(false);
    } else {
        line += QStringLiteral(" saved ");
    }
    CEditorLog::Instance().WriteApsInfo(line);

    TakeSnapshot();
    set->MarkStored();
    SetFileNameFromPath(path);
    LoadExistingAPSInfo();
    TraceMethodEnd(kTraceName);
    return true;
}
} // namespace AcsEditor
