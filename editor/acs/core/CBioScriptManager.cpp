#include "CBioScriptManager.h"

#include "DirectoryPath.h"
#include "editor/managers/log/CEditorLog.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/klog/KFileTrace.h"
#include "platform/sys/CSaveTemporary.h"

#include <QFileInfo>

KLOG_FILE_CATEGORY("ProcessDefinition.ACS");

namespace AcsEditor
{

CBioScriptManager::CBioScriptManager(QObject* parent) : QObject(parent)
{
    // Files, hidden ones included, and what stands among them besides (a link, a FIFO, a device, a
    // socket): that is never opened, only named once, so that the user learns why it is no
    // protocol.
    m_scriptDir.setFilter(QDir::Files | QDir::System | QDir::Hidden);
    m_scriptDir.setSorting(QDir::Name | QDir::IgnoreCase);
}

CBioScriptManager::~CBioScriptManager() = default;

bool CBioScriptManager::SetDirectory(const QString& dir)
{
    if (dir.isEmpty() || IsSameDirectoryPath(dir, m_strDirectory))
        return false;
    m_strDirectory = dir;
    m_scriptDir.setPath(dir);
    m_unreadableFiles.Clear();
    Rescan();
    return true;
}

QFileInfoList CBioScriptManager::List() const
{
    if (m_strDirectory.isEmpty())
        return {};
    m_scriptDir.refresh();
    // The temporary file of a save (a protocol on its way into the folder, or the leftover of
    // one cut off) is no protocol.
    QFileInfoList files = m_scriptDir.entryInfoList();
    files.removeIf([](const QFileInfo& file) { return platform::IsSaveTemporaryName(file.fileName()); });
    return files;
}

QDateTime CBioScriptManager::DirectoryTime() const
{
    return QFileInfo(m_strDirectory).lastModified();
}

void CBioScriptManager::LogUnreadable(const QString& printableName, const QString& why)
{
    CEditorLog::Instance().WriteAcsError(
        QStringLiteral("Could not load script set from file ") + printableName
        + (why.isEmpty() ? QString() : QStringLiteral(": ") + CEditorLog::Printable(why)));
}

bool CBioScriptManager::Rescan()
{
    const CMethodTrace trace(KLOG_FILE_TRACER(), "CBioScriptManager::Rescan");
    m_directoryTime = DirectoryTime();
    m_protocols.clear();
    m_names.clear();
    m_internalControlFlags.clear();
    m_listing = List();
    m_listingTimes.clear();
    for (const QFileInfo& entry : std::as_const(m_listing)) {
        // The time as listed, taken before the file is read, is what a later check compares with.
        m_listingTimes << entry.lastModified();
        CBioScriptObject protocol;
        ++m_nFilesRead;
        QString why;
        bool notPlain = false;
        if (protocol.LoadFromFile(entry, &why, &notPlain)) {
            m_protocols << protocol;
            m_names << protocol.GetName();
            m_internalControlFlags << protocol.HasInternalControl();
            m_unreadableFiles.Forget(entry.absoluteFilePath());
        } else if (notPlain ? m_unreadableFiles.ReportNotPlain(entry.absoluteFilePath())
                            : m_unreadableFiles.Report(entry.absoluteFilePath())) {
            // A FIFO or a device exchanged for a protocol is named once, however often it comes back.
            LogUnreadable(CEditorLog::Printable(entry.fileName()), why);
        }
    }
    // A file whose name is no UTF-8 text is in no listing, and no reader opens it.
    for (const QByteArray& name : m_unreadableFiles.ReportUndecodableNames(m_strDirectory, true))
        LogUnreadable(CEditorLog::PrintableUtf8(name), QStringLiteral("the name is no UTF-8 text"));
    KLOG_FILE_TRACER().Debug("%d protocols of %d files in %s", int(m_protocols.size()), int(m_listing.size()),
                             CKTracer::Printable(m_strDirectory).constData());
    return true;
}

void CBioScriptManager::UpdateIfModified()
{
    if (m_strDirectory.isEmpty())
        return;
    if (DirectoryTime() != m_directoryTime) {
        Rescan();
        return;
    }
    const QFileInfoList fresh = List();
    for (qsizetype i = 0; i < m_listing.size(); ++i) {
        if (i >= fresh.size() || fresh.at(i).lastModified() != m_listingTimes.at(i)) {
            Rescan();
            return;
        }
    }
}

CBioScriptObject CBioScriptManager::GetScript(const QString& name) const
{
    const qsizetype index = m_names.lastIndexOf(name);
    return index < 0 ? CBioScriptObject() : m_protocols.at(index);
}

int CBioScriptManager::GetScriptVersion(const QString& name) const
{
    return GetScript(name).GetScriptVersion();
}

bool CBioScriptManager::HasInternalControl(const QString& name) const
{
    return GetScript(name).HasInternalControl();
}

QStringList CBioScriptManager::GetElutionVolumes(const QString& name) const
{
    return GetScript(name).GetElutionVolumes();
}

}
