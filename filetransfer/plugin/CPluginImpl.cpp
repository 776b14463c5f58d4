/*
 * Answers the console's calls for the file transfer plug-in and holds the state its window and
 * options page share: the option map and the list of recent roots. The settings and the RootDir
 * item both go into the list first, and its most recent entry then becomes the Dir option.
 * GetOption derives a file type's directory from that root on request, so changing Dir moves each
 * directory that has no stored option of its own. The window and the options page get pointers to
 * this object and to the list, so both must outlive them.
 */
#include "CPluginImpl.h"

#include "COptionsPage.h"
#include "FileTransferOptions.h"
#include "console/contract/ConsoleEvents.h"
#include "console/contract/PluginIds.h"
#include "console/lazypage/CLazyPage.h"
#include "filetransfer/plugin/carriers/CUsbMonitor.h"
#include "filetransfer/plugin/transfer/CFileTransfers.h"
#include "filetransfer/plugin/window/CMainWindow.h"
#include "filetransfer/shared/filetypes/FileTypes.h"
#include "filetransfer/shared/filetypes/SubDir.h"
#include "platform/klog/CMethodTrace.h"

#include <QDir>
#include <QSettings>

namespace FileTransfer
{

const QColor CPluginImpl::IdenticalColor(12, 12, 12);
const QColor CPluginImpl::NewerColor(222, 0, 48);
const QColor CPluginImpl::OlderColor(100, 103, 106);
const QColor CPluginImpl::SingleColor(21, 98, 173);
const QColor CPluginImpl::HighlightColor(204, 255, 204);

namespace
{
// The two equal texts serve different ends: the first names the list in the settings, the second
// is the command-line key. Changing the first would leave lists stored so far unread.
const QString kRootDirList = QStringLiteral("RootDir");
const QString kRootDirItem = QStringLiteral("RootDir");
const QString kLogDirItem = QStringLiteral("LogDir");
}

// Dir and MaxMruDirs have no default here; ReadFromSettings sets both from the recent list.
CPluginImpl::CPluginImpl()
    : CPluginBase({QStringLiteral(":/Images/FileTransfer_active.png"),
                   QStringLiteral(":/Images/FileTransfer_enabled.png"),
                   QStringLiteral(":/Images/FileTransfer_disabled.png")},
                  {
                      {FileTransferOptions::kShowCreated, false},
                      {FileTransferOptions::kShowModified, true},
                      {FileTransferOptions::kShowRead, false},
                      {FileTransferOptions::kShowStatus, false},
                      {FileTransferOptions::kColorMode, true},
                      {FileTransferOptions::kIdenticalColor, IdenticalColor},
                      {FileTransferOptions::kNewerColor, NewerColor},
                      {FileTransferOptions::kOlderColor, OlderColor},
                      {FileTransferOptions::kSingleColor, SingleColor},
                      {FileTransferOptions::kHighlightColor, HighlightColor},
                  })
{
    // Watches the drives for the whole process.
    CUsbMonitor::GetInstance();
}

CPluginImpl::~CPluginImpl() = default;

// Works out a directory at each call instead of storing one: with root D:/Data and a sub-directory
// path Logs, the answer is D:/Data/Logs. Texts that name no file type, and types without a
// sub-directory, go to the stored options.
QVariant CPluginImpl::GetOption(const QString& name) const
{
    EFileType type;
    if (FileTypeFromText(name, type)) {
        if (const SubDir* pSubDir = FindSubDir(type)) {
            // A stored value wins over the derived one; this is how the directory from the LogDir
            // item takes effect for LOG.
            if (HasOption(name))
                return CPluginBase::GetOption(name);
            const QDir root(GetOption(QLatin1String(FileTransferOptions::kDir)).toString());
            return root.filePath(pSubDir->GetPath());
        }
    }
    return CPluginBase::GetOption(name);
}

// The order matters: colours and a root that the base class loads are replaced afterwards by the
// fixed colours and the list's most recent directory.
void CPluginImpl::ReadFromSettings(QSettings& settings)
{
    m_mruDirs.ReadSettings(settings, kRootDirList);
    CPluginBase::ReadFromSettings(settings);
    SetLegendColors();
    SetOption(QLatin1String(FileTransferOptions::kDir), m_mruDirs.GetMostRecentDir());
    SetOption(QLatin1String(FileTransferOptions::kMaxMruDirs), m_mruDirs.GetMaxDirs());
}

void CPluginImpl::WriteToSettings(QSettings& settings)
{
    // Has to come before the list is written, or the root given on the command line would be kept
    // for later sessions.
    m_mruDirs.RemoveTransientDir();
    m_mruDirs.WriteSettings(settings, kRootDirList);
    CPluginBase::WriteToSettings(settings);
}

void CPluginImpl::SetLegendColors()
{
    SetOption(QLatin1String(FileTransferOptions::kIdenticalColor), IdenticalColor);
    SetOption(QLatin1String(FileTransferOptions::kNewerColor), NewerColor);
    SetOption(QLatin1String(FileTransferOptions::kOlderColor), OlderColor);
    SetOption(QLatin1String(FileTransferOptions::kSingleColor), SingleColor);
    SetOption(QLatin1String(FileTransferOptions::kHighlightColor), HighlightColor);
    SetOption(QLatin1String(FileTransferOptions::kColorMode), true);
}

const char* CPluginImpl::GetName() const
{
    return "FileTransferPlugin";
}

QUuid CPluginImpl::GetId() const
{
    return QUuid(PluginIds::kFileTransfer);
}

QStringList CPluginImpl::GetFeatures() const
{
    return {QStringLiteral("IDL:RemoteFileManager:9")};
}

QString CPluginImpl::GetCaption() const
{
    return tr("File Transfer");
}

QString CPluginImpl::GetShortcut() const
{
    return QStringLiteral("Ctrl+F");
}

QString CPluginImpl::GetToolTip() const
{
    return tr("Opens File Transfer Plugin");
}

QWidget* CPluginImpl::GetMainWindow(IOption* consoleOptions, IPluginManager* manager, QWidget* parent)
{
    // m_pPage turns null when its owner deletes the page, so a later call builds a new one. While
    // the page lives, the arguments of further calls are ignored.
    if (!m_pPage) {
        // What consoles that were killed left of the instrument's files they fetched for a look.
        CFileTransfers::RemoveAbandonedTempDirs();
        // Volume changes go to the console's main window from the start, which passes them to
        // every page (the window sets the same target when it is made).
        if (auto* pTarget = dynamic_cast<QObject*>(consoleOptions))
            CUsbMonitor::GetInstance().SetTarget(pTarget);
        const QUuid ownId = GetId();
        // The factory runs later, when the page needs its window, so this, consoleOptions and
        // manager must still exist then. ownId is held as a copy.
        m_pPage = new CLazyPage(
            [this, consoleOptions, manager](QWidget* pPage) {
                return new CMainWindow(consoleOptions, this, &m_mruDirs, manager, pPage);
            },
            [ownId](const QEvent& event) {
                return CLazyPage::IsActivationOf(event, ownId) || event.type() == kConsoleEventOptionChanged
                       || event.type() == kConsoleEventSessionChanged;
            },
            parent);
    }
    return m_pPage;
}

// The page gets this object as its IOption, so what it applies lands in the option map here. Each
// call makes a new page for the parent to delete.
QWidget* CPluginImpl::GetOptionsPage(QWidget* parent)
{
    return new COptionsPage(this, &m_mruDirs, parent);
}

bool CPluginImpl::IsStartPlugin() const
{
    return true;
}

QString CPluginImpl::GetInfoText() const
{
    return tr("<html>The root directory is a directory on your local PC or network (local path) where the files for "
              "Assay Control Sets, Assay Parameter Sets, Protocols, Assay Definitions, labware files, result files, "
              "loading information files, log files and other files are saved. <br> Files must be saved according to "
              "the file type in specific sub-directories of the root directory. The sub-directories are created "
              "automatically by the Ondrivo desk suite.<br><br><b>Date Created</b><br>Option to display the file "
              "creation date.<br><br><b>Date Modified</b><br>Option to display the file modification date.<br><br>"
              "<b>Date Read</b><br>Option to display the file access date.<br><br><b>Data Status</b><br>Option to "
              "validate the listed files and display the validation result.</html>");
}

QString CPluginImpl::GetCommandLineOptions() const
{
    return kRootDirItem + QLatin1Char(' ') + kLogDirItem;
}

// Items are handled in order, so a repeated key takes its last usable value. RootDir=D:/a=b splits
// at index 7 into RootDir and D:/a=b; unknown keys are ignored.
void CPluginImpl::SetCommandLineArguments(const QStringList& items)
{
    CMethodTrace trace(*this, "CPluginImpl::SetCommandLineArguments");
    for (const QString& item : items) {
        // Key and value part at the first "=", so that a value may hold "=" itself.
        const qsizetype separator = item.indexOf(QLatin1Char('='));
        // -1 means there is no "=" at all, 0 that the key is empty.
        if (separator <= 0)
            continue;
        const QString key = item.left(separator);
        const QString value = item.mid(separator + 1);
        // QDir reads an empty path as the current directory, so an empty value must not get as far
        // as the branches below.
        if (value.isEmpty())
            continue;
        if (key == kRootDirItem) {
            const QString directory = QDir(value).path();
            if (!directory.isEmpty()) {
                m_mruDirs.SetTransientDir(directory);
                SetOption(QLatin1String(FileTransferOptions::kDir), m_mruDirs.GetMostRecentDir());
            }
        } else if (key == kLogDirItem) {
            if (!QDir(value).exists())
                QDir().mkpath(value);
            const QString directory = QDir(value).path();
            if (!directory.isEmpty())
                SetOption(FileTypeToText(FT_LOG), directory);
        }
    }
}

} // namespace FileTransfer

#include "moc_CPluginImpl.cpp"
