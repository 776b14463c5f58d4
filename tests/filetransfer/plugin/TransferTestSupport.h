#pragma once

// A transfer window against the stand-in instrument's file manager on loopback, logged in
// through the session stub: the console's options, a plug-in manager of the test, scripted
// answers to the message boxes and a local root of the test.

#include "WindowTestSupport.h"
#include "tests/support/CFakePluginManager.h"
#include "tests/support/LazyPages.h"
#include "tests/support/TestPaths.h"

#include "tests/tools/standin-instrument/StandinTestSupport.h"
#include "tools/standin-instrument/CStandinSessionManager.h"
#include "tools/standin-instrument/filemanager/CStandinFileManager.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "console/contract/IPluginManager.h"
#include "core/procevent/CProcEvent.h"
#include "core/stubs/CRemoteSessionManagerStub.h"
#include "filetransfer/plugin/CPluginImpl.h"
#include "filetransfer/plugin/carriers/CUsbMonitor.h"
#include "filetransfer/plugin/lists/CTableWidget.h"
#include "filetransfer/plugin/window/CMainWindow.h"
#include "filetransfer/shared/FileTransferCodes.h"
#include "filetransfer/shared/filetypes/SubDir.h"
#include "platform/process/CMiddlewareSettings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <set>

namespace FileTransferTest
{
using FileTransfer::CMainWindow;
using FileTransfer::CPluginImpl;
using FileTransfer::CTableWidget;
using FileTransfer::CUsbMonitor;

// The actions listed for a type decide which buttons the window enables for it, so the button test
// depends on LOG having no upload and on WORKLIST having nothing else.
inline QByteArray StandinConfig()
{
    // The chunk size matters to the test with the file size limit: 300 * 1024 = 307200 bytes come
    // down in five chunks of at most 65536, and the limit has to fall inside one of them.
    return QByteArray(R"({
  "users": [ { "name": "admin", "password": "admin", "rights": ["*"] } ],
  "fileManager": {
    "root": "files",
    "downloadChunkSize": 65536,
    "types": { "SCRIPT": ["upload", "download", "remove", "update"],
               "ASSAYSET": ["upload", "download", "remove", "update"],
               "LABWARE": ["upload", "download", "remove", "update"],
               "LABWARE_AS": ["upload", "download", "remove", "update"],
               "CONFIG": ["upload", "download", "remove", "update"],
               "LOG": ["download", "remove"],
               "SAMPLETRACK": ["download", "remove"],
               "WORKLIST": ["upload"],
               "BACKUP": ["download"] }
  }
})");
}

// The stand-in's file manager with faults a test can switch on.
class CFaultyFileManager : public CStandinFileManager
{
public:
    using CStandinFileManager::CStandinFileManager;

    // Counts the chunk first, then refuses it or passes it to the base class. With
    // m_nFailUploadChunk = 2, chunk 1 reaches the base class and chunk 2 does not.
    bool UploadFile(EFileType type, const FileInfo& info, const QString& sessionId, qint32 transferId,
                    const QByteArray& chunk, bool last, IProcEvent& event) override
    {
        // The increment returns the new number in one atomic step, so the first chunk is 1 and two
        // broker threads can't get the same number. The count runs on from file to file within a
        // test.
        const int chunks = ++m_nUploadChunks;
        // Zero switches the fault off. The comparison is >= and not ==, so a sender that went on
        // after the refusal would be refused again and would show in the counter.
        if (m_nFailUploadChunk > 0 && chunks >= m_nFailUploadChunk) {
            if (!m_bFailWithoutEvent)
                event.Set(FileManagerCode::TransferFailed, ERROR, info.m_sName, QStringLiteral("the disk is full"));
            // Returning here keeps the refused chunk from the base class, which therefore holds an
            // upload that never got its last chunk.
            return false;
        }
        const bool result = CStandinFileManager::UploadFile(type, info, sessionId, transferId, chunk, last, event);
        // The warning goes with an accepted chunk: the result stays true. As the count isn't per
        // file, a second file in the same test brings no second warning.
        if (result && chunks == 1 && m_bWarnFirstChunk)
            event.Set(FileManagerCode::TransferFailed, WARNING, info.m_sName,
                      QStringLiteral("the disk is nearly full"));
        return result;
    }
    // Overwrites of an existing file arrive here and share the chunk counter with UploadFile. The
    // refusal switches act in UploadFile alone, so a test that needs a refused chunk must send a
    // name that the lists don't show on the instrument.
    bool UpdateFile(EFileType type, const FileInfo& info, const QString& sessionId, qint32 transferId,
                    const QByteArray& chunk, bool last, IProcEvent& event) override
    {
        const int chunks = ++m_nUploadChunks;
        const bool result = CStandinFileManager::UpdateFile(type, info, sessionId, transferId, chunk, last, event);
        if (result && chunks == 1 && m_bWarnFirstChunk)
            event.Set(FileManagerCode::TransferFailed, WARNING, info.m_sName,
                      QStringLiteral("the disk is nearly full"));
        return result;
    }
    bool DownloadFile(EFileType type, FileInfo& info, const QString& sessionId, qint32 transferId, QByteArray& chunk,
                      bool& last, IProcEvent& event) override
    {
        const bool result = CStandinFileManager::DownloadFile(type, info, sessionId, transferId, chunk, last, event);
        // Adds to the size that the base class left in info, while chunk and last stay as they
        // are. The data then ends ten bytes before the promised size, although each answer reports
        // success.
        if (m_bClaimLargerFiles)
            info.m_nSize += 10;
        return result;
    }
    bool GetFileInfos(EFileType type, std::vector<FileInfo>& infos, const QString& sessionId,
                      IProcEvent& event) override
    {
        // Fails before the base class runs, so infos stays as the caller passed it and the event
        // carries the error.
        if (m_bFailListing) {
            event.Set(FileManagerCode::TransferFailed, ERROR, FileTypeToText(type), QStringLiteral("the disk is gone"));
            return false;
        }
        return CStandinFileManager::GetFileInfos(type, infos, sessionId, event);
    }

    // Set before the requests run (the broker's threads read them).
    std::atomic<int> m_nFailUploadChunk{0};
    std::atomic<bool> m_bFailWithoutEvent{false}; // that chunk is answered false, with no event
    // Counts upload and update chunks together, refused ones included. SetUp puts it back to 0, so
    // a test can compare it with an exact number.
    std::atomic<int> m_nUploadChunks{0};
    std::atomic<bool> m_bWarnFirstChunk{false};
    std::atomic<bool> m_bClaimLargerFiles{false};
    std::atomic<bool> m_bFailListing{false};
};

// The stand-in of a test suite (one per test program process).
class CStandin
{
public:
    static CStandin& Instance()
    {
        static CStandin s_standin;
        return s_standin;
    }

    // The pointer is set near the end of the constructor, after the steps that can return early,
    // so a non-null value means that the configuration was loaded and the server started.
    bool IsRunning() const { return m_pFileManager != nullptr; }
    QString Error() const { return m_error; }
    // Needs IsRunning() to be true, as it dereferences the pointer. SetUp asserts that before it
    // touches the fault switches.
    CFaultyFileManager& FileManager() { return *m_pFileManager; }
    // The "files" part repeats the root in StandinConfig, so the two must change together. Tests
    // use this path to place or read an instrument file without sending a request.
    QString TypeFolder(const char* type)
    {
        return m_standin.Dir().filePath(QStringLiteral("files/") + QLatin1String(type));
    }
    // Reads the log anew at each call. A log that can't be opened gives an empty text, so a search
    // in it finds nothing.
    QString RequestLog()
    {
        QFile log(m_standin.LogPath());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    CInetAddress Address() const { return CInProcessStandin::Address(); }

private:
    // Writes the configuration, loads it, starts the server and adds the file manager, in that
    // order. A constructor can't return a result, so a failed step leaves early with
    // m_pFileManager still null.
    CStandin()
    {
        const QString configPath = m_standin.Dir().filePath(QStringLiteral("standin.json"));
        QFile config(configPath);
        if (!config.open(QIODevice::WriteOnly) || config.write(StandinConfig()) < 0) {
            m_error = config.errorString();
            return;
        }
        // Closed before loading, because QFile buffers its writes and the loader opens the file by
        // its path.
        config.close();
        if (!m_standin.Config().Load(configPath, m_error))
            return;
        m_standin.Options().configPath = configPath;
        m_standin.Options().logFile = m_standin.LogPath();
        if (!m_standin.Start(m_error))
            return;
        // The file manager is built on the session manager that the server already runs, so both
        // know the same session ids.
        CStandinSessionManager* pSessions = nullptr;
        for (const auto& servant : m_standin.Servants()) {
            if (auto* p = dynamic_cast<CStandinSessionManager*>(servant.get()))
                pSessions = p;
        }
        CStandinFileManagerConfig fileManagerConfig;
        bool configured = false;
        if (!pSessions || !fileManagerConfig.Load(configPath, configured, m_error))
            return;
        auto fileManager = std::make_unique<CFaultyFileManager>(m_standin.Context(), *pSessions, fileManagerConfig);
        // The raw pointer is taken before the move, which leaves the unique_ptr empty.
        m_pFileManager = fileManager.get();
        m_standin.Servants().push_back(std::move(fileManager));
    }

    CInProcessStandin m_standin;
    // Not owned: the object belongs to the servants of m_standin and lives as long as they do.
    CFaultyFileManager* m_pFileManager = nullptr;
    QString m_error;
};

// A file with content and modification time.
inline void WriteFile(const QString& path, const QByteArray& content, const QDateTime& modified = QDateTime())
{
    // Creates the folder as well, so tests can write into a tree that doesn't exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed ASSERT leaves this helper and not the test that called it. It also needs a function
    // that returns void.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    file.write(content);
    // Written out first: the write would make the time new again.
    file.flush();
    // Without a given time the file keeps the moment of writing. setFileTime needs the file to be
    // open, so it comes before the destructor closes it.
    if (modified.isValid()) {
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
}

// The marker tells a missing file from an empty one, so a test can check absence and content with
// the same comparison. A path that can't be opened for reading gives the marker too.
inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The window logged in to the stand-in, on a local root of the test with the whole tree.
class CTransferWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseSuiteFont();
        ASSERT_TRUE(CStandin::Instance().IsRunning()) << qPrintable(CStandin::Instance().Error());
        Standin().m_nFailUploadChunk = 0;
        Standin().m_bFailWithoutEvent = false;
        Standin().m_nUploadChunks = 0;
        Standin().m_bClaimLargerFiles = false;
        Standin().m_bWarnFirstChunk = false;
        Standin().m_bFailListing = false;
        for (const char* type :
             {"SCRIPT", "ASSAYSET", "LABWARE", "LABWARE_AS", "CONFIG", "LOG", "SAMPLETRACK", "WORKLIST"}) {
            QDir folder(CStandin::Instance().TypeFolder(type));
            folder.removeRecursively();
            QDir().mkpath(folder.path());
        }

        // Moves the settings into the test's own folder before the plug-in reads them, so the
        // user's settings neither influence a test nor get changed by it.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("settings")));
        QCoreApplication::setOrganizationName(QStringLiteral("KELMORA"));
        QCoreApplication::setApplicationName(QStringLiteral("FileTransferTest"));
        // Set before the window is made, so that drives plugged into the machine don't show up as
        // carriers.
        CUsbMonitor::GetInstance().SetVolumeSource(&m_volumes);

        CProcEvent event;
        QString sessionId;
        CRemoteSessionManagerStub sessions(CStandin::Instance().Address());
        ASSERT_TRUE(sessions.Login(QStringLiteral("admin"), QStringLiteral("admin"), sessionId, event))
            << event.GetCode();
        m_console.SetOption(QStringLiteral("Host"), QStringLiteral("127.0.0.1"));
        m_console.SetOption(QStringLiteral("Port"), CStandin::Instance().Address().GetPort());
        m_console.SetOption(QStringLiteral("ReadTimeout"), 5000);
        // Kept here and not yet given to the console: the window starts without a session until
        // LogIn passes the id on.
        m_sessionId = sessionId;

        for (const SubDir& subDir : SubDirTable())
            QDir(Root()).mkpath(subDir.GetPath());
        m_plugin.ReadSettings();
        // Comes after ReadSettings, so that the test's folder is the value that counts.
        m_plugin.SetOption(QStringLiteral("Dir"), Root());
        // The page, and the window made in it while the console's window is still hidden.
        QWidget* pPage = m_plugin.GetMainWindow(&m_console, &m_manager, &m_parent);
        m_pWindow = static_cast<CMainWindow*>(LazyPages::Content(pPage));
        m_parent.resize(1040, 600);
        pPage->setGeometry(0, 0, 1024, 584);
        m_parent.show();
    }

    // The monitor is a singleton and holds a pointer to m_volumes, a member of this fixture, so it
    // must let go before the members are destroyed. An override has to call this one.
    void TearDown() override { CUsbMonitor::GetInstance().SetVolumeSource(nullptr); }

    static CFaultyFileManager& Standin() { return CStandin::Instance().FileManager(); }

    QString Root() const { return m_dir.filePath(QStringLiteral("root")); }
    QString Local(const QString& subDir, const QString& name) const
    {
        return Root() + QLatin1Char('/') + subDir + QLatin1Char('/') + name;
    }
    static QString Remote(const char* type, const QString& name)
    {
        return CStandin::Instance().TypeFolder(type) + QLatin1Char('/') + name;
    }

    // Logs in (the console's session event) and selects the instrument.
    void LogIn()
    {
        // The id must be in the options before the event, as Post delivers the event at once.
        m_console.SetOption(QStringLiteral("SessionId"), m_sessionId);
        Post(new CSessionChangedEvent);
    }

    // Delivers the event before returning, together with others already waiting for the window. Qt
    // takes ownership of a posted event and deletes it, so callers pass a new one and don't keep
    // it.
    void Post(QEvent* pEvent)
    {
        QCoreApplication::postEvent(m_pWindow, pEvent);
        QCoreApplication::sendPostedEvents(m_pWindow);
    }

    template<typename T>
    T* Child(const char* name) const
    {
        // Searches by object name through all levels below the window and gives null when the name
        // or the type doesn't fit.
        return m_pWindow->findChild<T*>(QLatin1String(name));
    }
    CTableWidget* LocalList() const { return Child<CTableWidget>("m_pListLocal"); }
    CTableWidget* RemoteList() const { return Child<CTableWidget>("m_pListRemote"); }

    // Chooses the file type by its caption.
    void SelectType(const QString& caption)
    {
        auto* pTypes = Child<QComboBox>("m_pFileType");
        const int index = pTypes->findText(caption);
        ASSERT_GE(index, 0) << qPrintable(caption);
        // A combo box signals a change just when the index differs. Choosing the current caption
        // again therefore doesn't reload the lists; Refresh or another LogIn does.
        pTypes->setCurrentIndex(index);
    }
    void Refresh() { m_pWindow->OnRefreshAll(); }

    // The names of a list, row by row ("" for empty rows).
    static QStringList Names(const CTableWidget* pList)
    {
        QStringList names;
        for (int row = 0; row < pList->rowCount(); ++row) {
            // Column 2 holds the file name. An empty row keeps its place in the result, so an
            // index into it is also the row number.
            const QTableWidgetItem* pItem = pList->item(row, 2);
            names << (pItem ? pItem->text() : QString());
        }
        return names;
    }
    static QList<int> States(const CTableWidget* pList)
    {
        QList<int> states;
        for (int row = 0; row < pList->rowCount(); ++row)
            states << pList->GetItemInfo(row).m_nState;
        return states;
    }
    // Selects the rows of the names in a list.
    static void Select(CTableWidget* pList, const QStringList& names)
    {
        // Clears this list alone; clearing the other one is left to the window. Names that aren't
        // in the list are passed over, and a selection that stays empty then usually shows in
        // Click as a disabled button.
        pList->clearSelection();
        for (int row = 0; row < pList->rowCount(); ++row) {
            if (pList->item(row, 2) && names.contains(pList->item(row, 2)->text()))
                pList->selectionModel()->select(pList->model()->index(row, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    void Click(const char* button)
    {
        auto* pButton = Child<QAbstractButton>(button);
        // click() does nothing on a disabled button, so without this check a test that expects no
        // change could pass without any transfer.
        ASSERT_TRUE(pButton->isEnabled()) << button;
        pButton->click();
    }

    // Members are destroyed in reverse order: the parent widget goes before the plug-in, the
    // console and the recorder, and the folder with the files goes last.
    QTemporaryDir m_dir;
    CFakeVolumes m_volumes;
    COptions m_console;
    CFakePluginManager m_manager;
    // Yes is the answer to a box for which a test has scripted none.
    CMessageBoxRecorder m_boxes{QMessageBox::Yes};
    CPluginImpl m_plugin;
    QWidget m_parent;
    CMainWindow* m_pWindow = nullptr;
    QString m_sessionId;
};
}
