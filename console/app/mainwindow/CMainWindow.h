#pragma once

#include "console/app/mru/CMruConnectionManager.h"
#include "console/app/tray/CTraySupport.h"
#include "console/contract/IOption.h"
#include "console/contract/IPluginManagerObserver.h"

#include "platform/klog/CKTracerSupport.h"
#include "platform/service/SystemSettings.h"

#include <QElapsedTimer>
#include <QItemDelegate>
#include <QMainWindow>
#include <QMap>
#include <QUuid>

#include <memory>

class CBottomPanel;
class CInetAddress;
class CInfoDlg;
class CLanguagePackageLoader;
class CLoginThread;
class COptionsDlg;
class CProcEvent;
class CPluginManager;
class IPlugin;
class ITrayIcon;
class QActionGroup;
class QFileSystemWatcher;
class QMenu;
class QTimer;

namespace Ui
{
class CMainWindowClass;
}

// The console's only top-level window: the plug-in list at the top, the plug-in pages below,
// the session line at the bottom and the menus. It holds the console's options in memory,
// observes the plug-in manager, switches between plug-ins, watches the local data directories
// and decides what closing the window means.
class CMainWindow : public QMainWindow, public IOption, public IPluginManagerObserver, public CKTracerSupport
{
    Q_OBJECT

public:
    // The plug-in list's delegate: no focus rectangle.
    class CNoFocusRectDelegate : public QItemDelegate
    {
    public:
        using QItemDelegate::QItemDelegate;

    protected:
        void drawFocus(QPainter*, const QStyleOptionViewItem&, const QRect&) const override {}
    };

    // The console's main window: the process-wide plug-in manager and the desktop's tray.
    explicit CMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    // The same with a plug-in manager of the caller's (not owned) and a tray icon of its own
    // (null: the desktop's).
    CMainWindow(CPluginManager* manager, std::unique_ptr<ITrayIcon> trayIcon, QWidget* parent = nullptr,
                Qt::WindowFlags flags = {});
    ~CMainWindow() override;

    // IOption: the console options, in memory only; setting one applies nothing.
    QVariant GetOption(const QString& name) const override;
    void SetOption(const QString& name, const QVariant& value) override;
    void WriteSettings() override;
    void ReadSettings() override;

    // IPluginManagerObserver
    void OnAddPlugin(IPlugin* plugin, QWidget** page) override;
    void OnPluginAccepted(IPlugin* plugin) override;
    void OnActivatePlugin(IPlugin* plugin) override;

    // Applies the options (tray icon, recent-connection maximum, read time-out) and posts
    // the options-changed event.
    void NotifyOptionChanged();
    // Emits SessionChanged and posts the session-changed event.
    void NotifySessionChanged();
    // Names each system-scope settings file that the console refused to read (none of its values is
    // used, platform::ConfineSystemSettings), once: in the trace and in a warning box (360007).
    void NameRefusedSettings(const QList<platform::SRefusedSettings>& refused);
    // Traces the start-up time once the shown window has had its first turn of the event loop,
    // the moment a user sees it.
    void TraceShownStartup() const;
    void NotifyPluginActivated(const QUuid& id, const QString& text);
    void NotifyPluginAccepted(const QUuid& id);

    // The listed plug-in with that identifier, or null.
    IPlugin* GetPlugIn(const QUuid& id) const;
    // The listed plug-in whose page the page stack shows, or null.
    IPlugin* GetCurrentPlugIn() const;
    // The plug-in the window treats as current (the one asked on leaving), or null.
    IPlugin* GetActivePlugIn() const { return m_pCurrentPlugin; }

    void UpdatePluginMenu(const QUuid& id);
    void UpdateListWidget(const QUuid& id);
    void UpdateStackedWidget(const QUuid& id);
    // Brings the current plug-in in line with the list after an activation.
    void AdjustPluginMenu();
    // Makes the list's choice current, after asking the current plug-in; true when it changed.
    bool HasPluginChanged();

    void WriteAllSettings();
    void WritePluginSettings();

    // The program directory without a trailing build folder or "/bin".
    static QString GetInstallationDirectory();
    static QString GetInstallationDirectory(const QString& programDirectory);

    void SetFileWatcher();
    // How changes of the watched data directories are announced: once a directory has been quiet
    // for quietMs, and, while changes go on, at most once every spacingMs (also the longest a
    // change waits under a stream of them). The defaults are kDirQuietMs and kDirNoticeSpacingMs.
    void SetDirChangeTiming(int quietMs, int spacingMs);
    // The announcements of changed data directories made so far.
    int GetDirChangeNotices() const { return m_nDirNotices; }
    static constexpr int kDirQuietMs = 1000;
    static constexpr int kDirNoticeSpacingMs = 5000;
    void CreateDefaultMenus();
    void InitTray(CTraySupport& tray);

    // Starts a login: the login thread with the address, user and password, and the wait box
    // while it runs. Does nothing while another login runs.
    void BeginLogin(const QString& host, int port, const QString& user, const QString& password);
    // Whether a login thread is running.
    bool IsLoginRunning() const { return m_pLoginThread != nullptr; }
    // Ends the session on the instrument through a session manager stub of its own (blocks for
    // the broker's time-outs; the window itself logs out off its thread, see BeginLogout).
    bool Logout(const QString& host, int port, const QString& sessionId, CProcEvent& event);
    // Sends the logout of a session on a thread of its own; its outcome is not used.
    void BeginLogout(const QString& host, int port, const QString& sessionId);

    CPluginManager* GetPluginManager() const { return m_pPluginManager; }
    CMruConnectionManager& GetMruManager() { return m_mruManager; }
    CTraySupport& GetTraySupport() { return m_traySupport; }
    QFileSystemWatcher* GetDataDirectoryWatcher() const { return m_pDataDirectoryWatcher; }
    CBottomPanel* GetBottomPanel() const;
    // The translations loaded at construction and the installed languages.
    CLanguagePackageLoader* GetLanguageLoader() const { return m_pLanguageLoader.get(); }

    const char* GetTracerCategory() const override { return "kClient"; }

    // The identifier of the file transfer plug-in, which owns the local data directories.
    static const QUuid kFileTransferPluginId;
    // The file types whose directories the window watches.
    static const QStringList kWatchedFileTypes;

signals:
    void SessionChanged(bool hasSession);
    void PluginActivated(QString text);

public slots:
    void on_m_pListWidget_currentRowChanged(int row);
    void OnPluginMenuChanged(QAction* action);
    void OnLogin();
    void OnLogout();
    void OnOptions();
    void OnAbout();
    void OnQuit();
    // Asked to end from outside (a stop signal): ends the console as OnQuit does, unless a window
    // stays (the user keeps unsaved data); then the process's stop request is cleared, so that the
    // console's calls and its plug-ins' reach the instrument again.
    void OnStopRequested();
    // A watched data directory changed: the change is announced once the directory has been quiet
    // a moment (OnDirNoticeDue).
    void OnDirChanged(QString path);
    void OnLoginThreadFinished();

protected:
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // The thread of one login attempt (the caller starts it).
    virtual CLoginThread* CreateLoginThread(const CInetAddress& address, const QString& user, const QString& password);

private:
    // Gives the bottom panel the window's options and its session signal.
    void InitBottomPanel();
    bool AskLeaveWithoutSaving();
    // Announces the changed data directories when it is time (quiet, spaced, and the user in the
    // middle of nothing: no open list or menu, no box, no button held), else looks again later.
    void OnDirNoticeDue();
    // Milliseconds until the pending change may be announced.
    int DirNoticeDueInMs() const;
    // Whether the user is in the middle of something an announcement could disturb.
    static bool IsUserBusy();
    // Widens the cells of the plug-in list where a caption needs more than the form's grid, so
    // that no caption is cut short.
    void FitListGrid();

    CTraySupport m_traySupport;
    CMruConnectionManager m_mruManager;
    QMap<QString, QVariant> m_options;
    std::unique_ptr<CLanguagePackageLoader> m_pLanguageLoader;
    CPluginManager* m_pPluginManager;
    std::unique_ptr<Ui::CMainWindowClass> m_pUi;
    QMenu* m_pToolsMenu = nullptr;
    QActionGroup* m_pPluginActionGroup = nullptr;
    QAction* m_pLogoutAction = nullptr;
    IPlugin* m_pCurrentPlugin = nullptr;
    CLoginThread* m_pLoginThread = nullptr;
    CInfoDlg* m_pWaitBox = nullptr;
    // The options dialog while it is open.
    COptionsDlg* m_pOptionsDlg = nullptr;
    QFileSystemWatcher* m_pDataDirectoryWatcher = nullptr;
    // The changes of the data directories not yet announced: the first and the latest, the last
    // announcement, and the timer of the next look.
    QTimer* m_pDirNoticeTimer = nullptr;
    bool m_bDirChangePending = false;
    QElapsedTimer m_firstPendingChange;
    QElapsedTimer m_lastChange;
    QElapsedTimer m_lastDirNotice;
    int m_nDirQuietMs = kDirQuietMs;
    int m_nDirNoticeSpacingMs = kDirNoticeSpacingMs;
    int m_nDirNotices = 0;
    int m_nFormGridWidth = 0;  // the plug-in list's cell width as the form gives it
    bool m_bBuilt = false;     // the constructor has finished
    bool m_bStopAsked = false; // a stop from outside is being decided (its question may be open)
};
