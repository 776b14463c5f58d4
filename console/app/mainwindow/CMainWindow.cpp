/*
 * Builds the console's main window and keeps three views of the plug-ins in step: the icon list,
 * the Tools menu and the page stack, tied together by the plug-in's id stored as text. A choice in
 * the list passes through HasPluginChanged, which may ask about unsaved data, and ends in an
 * announcement to the plug-ins. Options live in one map that ReadSettings fills and WriteSettings
 * saves; the Notify methods make changes take effect. Changes in watched directories are gathered
 * and announced after a delay.
 */
#include "CMainWindow.h"

#include "console/app/bottompanel/CBottomPanel.h"
#include "console/app/login/CLoginThread.h"
#include "console/app/pluginhost/CPluginManager.h"
#include "console/contract/ConsoleEvents.h"
#include "console/contract/IPlugin.h"
#include "console/contract/PluginIds.h"
#include "filetransfer/plugin/FileTransferOptions.h"
#include "filetransfer/widgets/CInfoDlg.h"
#include "platform/klog/CMethodTrace.h"
#include "ui_CMainWindow.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "console/contract/ConsoleOptions.h"
#include "core/translation/CLanguagePackageLoader.h"
#include "platform/klog/CKTracer.h"
#include "platform/process/CMiddlewareSettings.h"
#include "platform/process/CStopRequest.h"
#include "widgets/eventdisplay/ProcEventDisplay.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFontMetrics>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace
{
// One start-up stop watch per process.
QElapsedTimer& StartupTimer()
{
    static QElapsedTimer s_timer;
    return s_timer;
}

// TraySupport and Language serve both as option name and as settings key, so another text here
// would lose the value a user has stored.
const QString kOptionTraySupport = QStringLiteral("TraySupport");
const QString kOptionMaxMruConnections = QStringLiteral("MaxMruConnections");
const QString kOptionLanguage = QStringLiteral("Language");
const QString kSettingWindowGeometry = QStringLiteral("WindowGeometry");
const QString kMruKeyWord = QStringLiteral("Connection");
constexpr int kDefaultReadTimeout = 5000;

// A null item gives a null id, so callers can pass currentItem() without checking it first.
QUuid IdOf(const QListWidgetItem* item)
{
    return item ? QUuid(item->data(Qt::UserRole).toString()) : QUuid();
}
}

const QUuid CMainWindow::kFileTransferPluginId{PluginIds::kFileTransfer};

// Each entry is the name of a file transfer option whose value SetFileWatcher takes as a directory
// to watch. Several options may name the same directory.
const QStringList CMainWindow::kWatchedFileTypes = {
    QLatin1String(FileTransferOptions::LOG),
    QLatin1String(FileTransferOptions::LABWARE),
    QLatin1String(FileTransferOptions::SCRIPT),
    QLatin1String(FileTransferOptions::ASSAYSET),
    QLatin1String(FileTransferOptions::WORKTABLE),
    QLatin1String(FileTransferOptions::CONFIG),
    QLatin1String(FileTransferOptions::SERVICESCRIPT_SERVICE),
    QLatin1String(FileTransferOptions::SERVICESCRIPT_OPERATOR),
    QLatin1String(FileTransferOptions::SERVICESCRIPT_DEVELOP),
    QLatin1String(FileTransferOptions::SERVICESCRIPT_MAINTENANCE),
    QLatin1String(FileTransferOptions::REAGENTDEFINITION),
    QLatin1String(FileTransferOptions::ASSAYDEFINITION_AS),
    QLatin1String(FileTransferOptions::ASSAYPARAMETERSET_AS),
    QLatin1String(FileTransferOptions::LABWARE_AS),
    QLatin1String(FileTransferOptions::SERVICESCRIPT_DEVELOP_AS),
    QLatin1String(FileTransferOptions::SERVICESCRIPT_OPERATOR_AS),
    QLatin1String(FileTransferOptions::SERVICESCRIPT_SERVICE_AS),
    QLatin1String(FileTransferOptions::WORKLIST),
    QLatin1String(FileTransferOptions::PLATEFILE),
    QLatin1String(FileTransferOptions::CYCLER_AS),
    QLatin1String(FileTransferOptions::LOADING_INFORMATION_AS),
    QLatin1String(FileTransferOptions::USERMANAGEMENT),
};

CMainWindow::CMainWindow(QWidget* parent, Qt::WindowFlags flags)
    : CMainWindow(CPluginManager::Instance(), nullptr, parent, flags)
{}

// The order of the steps matters. InitTray comes before NotifyOptionChanged, which shows or hides
// the icon. ReadSettings comes before both Notify calls, which read the options.
// CreateDefaultMenus comes before the scan, because OnAddPlugin puts its actions into the Tools
// menu and the action group made there.
CMainWindow::CMainWindow(CPluginManager* manager, std::unique_ptr<ITrayIcon> trayIcon, QWidget* parent,
                         Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , m_traySupport(this, std::move(trayIcon))
    , m_pPluginManager(manager)
    , m_pUi(std::make_unique<Ui::CMainWindowClass>())
{
    CMethodTrace trace(*this, "CMainWindow::CMainWindow");
    // Every message box of the console and its plug-ins can be read in the trace afterwards.
    TraceShownMessageBoxes();

    // Before any widget exists, so that every text below is translated.
    m_pLanguageLoader = std::make_unique<CLanguagePackageLoader>();
    m_pLanguageLoader->LoadLanguage(QCoreApplication::instance());

    // Started after the language package is loaded, so both start-up figures in the trace leave
    // that load out.
    StartupTimer().start();

    m_pUi->setupUi(this);
    const QString title = QCoreApplication::applicationName();
    setWindowTitle(title.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() : title);

    QPalette listParentPalette = m_pUi->iconListParentWidget->palette();
    listParentPalette.setColor(QPalette::All, QPalette::Window, QColor(27, 48, 103));
    m_pUi->iconListParentWidget->setPalette(listParentPalette);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::All, QPalette::Window, QColor(217, 217, 217));
    setPalette(windowPalette);

    // The page stack stays hidden while pages are added and is shown once the scan is over.
    m_pUi->m_pStackedWidget->hide();
    setStatusBar(nullptr);

    // The view does not take ownership of a delegate; the list as its parent deletes it.
    m_pUi->m_pListWidget->setItemDelegate(new CNoFocusRectDelegate(m_pUi->m_pListWidget));
    m_pUi->m_pListWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pUi->m_pListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The plug-ins are listed while the window is still hidden and narrow: the list lays its
    // items out again once it has its real width.
    m_pUi->m_pListWidget->setResizeMode(QListView::Adjust);
    // FitListGrid starts from this width each time, so the grid never gets narrower than the form
    // has it.
    m_nFormGridWidth = m_pUi->m_pListWidget->gridSize().width();

    InitBottomPanel();

    InitTray(m_traySupport);
    ReadSettings();
    CreateDefaultMenus();
    NotifyOptionChanged();
    // ReadSettings has just set SessionId to null, so this emits SessionChanged(false) and
    // disables the Logout action. It has to follow CreateDefaultMenus, where that connection is
    // made.
    NotifySessionChanged();

    // The window is not shown before it is complete: what appears while it is being built stands
    // on its own, so that it does not bring the half-built window on screen.
    if (m_pLanguageLoader->HasFailed()) {
        GetTracer().Warn("Loading of user selected language package failed. Default English language package loaded.");
        CZELMessageBox::warning(
            nullptr, QStringLiteral("ZEL"),
            tr("Loading of user selected language package failed. Default English language package loaded."),
            QMessageBox::Ok, QMessageBox::NoButton);
    }

    // The box has no parent that would delete it, so it is deleted by hand once the plug-ins are
    // loaded.
    m_pWaitBox = new CInfoDlg(nullptr, tr("Loading plugins, please wait..."));
    m_pWaitBox->show();

    // While the plug-ins are added, the page stack's current page is an empty one: the first page
    // added would become the current one on its own and be shown (a plug-in makes its page's
    // content then), though the start plug-in's page is the one the window opens with. Without a
    // start plug-in the first page added becomes the current one when the empty page goes.
    QStackedWidget* pStack = m_pUi->m_pStackedWidget;
    auto* pLoadingPage = new QWidget(pStack);
    {
        const QSignalBlocker blocker(pStack);
        pStack->addWidget(pLoadingPage);
    }
    // The observer has to be set before the scan, as plug-ins found by it are handed to
    // OnAddPlugin.
    m_pPluginManager->SetObserver(this);
    m_pPluginManager->Scan();
    {
        const QSignalBlocker blocker(pStack);
        pStack->removeWidget(pLoadingPage);
    }
    delete pLoadingPage;

    // The page that is current now decides which plug-in counts as current. With no page, or a
    // page whose title matches no plug-in, m_pCurrentPlugin is left as it is.
    if (IPlugin* current = GetCurrentPlugIn())
        m_pCurrentPlugin = current;

    // Has to follow the scan, because the directories come from the options of the file transfer
    // plug-in.
    SetFileWatcher();

    m_pUi->m_pStackedWidget->show();
    m_pWaitBox->hide();
    delete m_pWaitBox;
    m_pWaitBox = nullptr;

    // From here on NotifyOptionChanged uses SetVisible instead of SetIconVisible.
    m_bBuilt = true;
    GetTracer().Debug("[###][ID: 1][###][%d ms] Overall startup time.", static_cast<int>(StartupTimer().elapsed()));
}

// Started by a zero timer right after show(), so it runs once the event loop is up. It reads the
// same stop watch as the constructor's figure, so its time includes the construction.
void CMainWindow::TraceShownStartup() const
{
    GetTracer().Debug("[###][ID: 2][###][%d ms] Startup time until the window is shown.",
                      static_cast<int>(StartupTimer().elapsed()));
}

CMainWindow::~CMainWindow()
{
    // Only the window's own registration is taken back; an observer set by someone else in the
    // meantime stays.
    if (m_pPluginManager && m_pPluginManager->GetObserver() == this)
        m_pPluginManager->SetObserver(nullptr);
    if (m_pLoginThread) {
        // A thread cannot be deleted while it runs: a login still under way ends on its own
        // and is dropped.
        m_pLoginThread->disconnect(this);
        if (m_pLoginThread->isRunning())
            connect(m_pLoginThread, &QThread::finished, m_pLoginThread, &QObject::deleteLater);
        else
            delete m_pLoginThread;
        m_pLoginThread = nullptr;
    }
    delete m_pWaitBox;
    m_pLanguageLoader.reset();
    m_options.clear();
}

void CMainWindow::InitBottomPanel()
{
    CBottomPanel* panel = m_pUi->m_pBottomPanel;
    panel->SetOptions(this);
    connect(this, &CMainWindow::SessionChanged, panel, &CBottomPanel::OnSessionChanged);
}

// Widens the grid to the longest caption. With a style margin of 2 the margin is 3, so a caption
// 90 pixels wide needs 90 + 2 * 3 + 2 = 98. A form width of 80 then becomes 98, while a form width
// of 120 stays. The height is kept.
void CMainWindow::FitListGrid()
{
    QListWidget* list = m_pUi->m_pListWidget;
    const QFontMetrics metrics(list->font());
    // The item delegate keeps this margin on both sides of a text.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    int width = m_nFormGridWidth;
    for (int row = 0; row < list->count(); ++row)
        width = std::max(width, metrics.horizontalAdvance(list->item(row)->text()) + 2 * margin + 2);
    // A new grid size makes the list lay out its items again, so it is set only when the width
    // differs.
    if (width != list->gridSize().width())
        list->setGridSize(QSize(width, list->gridSize().height()));
}

CBottomPanel* CMainWindow::GetBottomPanel() const
{
    return m_pUi->m_pBottomPanel;
}

// An unknown name gives an invalid QVariant, which reads as false, 0 or an empty string and counts
// as null.
QVariant CMainWindow::GetOption(const QString& name) const
{
    return m_options.value(name);
}

// Stores the value and tells nobody. For a change to take effect, NotifyOptionChanged or, for the
// session, NotifySessionChanged has to follow.
void CMainWindow::SetOption(const QString& name, const QVariant& value)
{
    m_options.insert(name, value);
}

void CMainWindow::ReadSettings()
{
    CMethodTrace trace(*this, "CMainWindow::ReadSettings");
    QSettings settings;
    SetOption(kOptionTraySupport, settings.value(kOptionTraySupport, false).toBool());
    m_mruManager.ReadSettings(settings, kMruKeyWord);
    // Taken from the manager after it has read its settings, so the option shows the maximum in
    // effect. NotifyOptionChanged later hands the same number back.
    SetOption(kOptionMaxMruConnections, m_mruManager.GetMaximum());
    SetOption(ConsoleOption::ReadTimeout, settings.value(ConsoleOption::ReadTimeout, kDefaultReadTimeout).toInt());
    // On a first start there is no stored value; restoreGeometry refuses the empty array and the
    // window keeps the size from the form.
    restoreGeometry(settings.value(kSettingWindowGeometry).toByteArray());
    // A fresh installation, where no language was chosen yet, runs in the language it was
    // started with: that one is the language in effect, not a change.
    const QVariant language = settings.value(kOptionLanguage);
    SetOption(kOptionLanguage,
              language.isValid() || !m_pLanguageLoader ? language : QVariant(m_pLanguageLoader->GetCurrentLanguage()));

    // Host, port and session id belong to a session and are not restored from the settings, so the
    // console starts logged out.
    SetOption(ConsoleOption::Host, QVariant());
    SetOption(ConsoleOption::Port, QVariant());
    SetOption(ConsoleOption::SessionId, QVariant());
    SetOption(ConsoleOption::InstallDir, GetInstallationDirectory());
}

void CMainWindow::WriteSettings()
{
    CMethodTrace trace(*this, "CMainWindow::WriteSettings");
    QSettings settings;
    settings.setValue(kOptionTraySupport, GetOption(kOptionTraySupport).toBool());
    // Has to be the same key word as in ReadSettings, or the stored connections would not be found
    // again.
    m_mruManager.WriteSettings(settings, kMruKeyWord);
    settings.setValue(ConsoleOption::ReadTimeout, GetOption(ConsoleOption::ReadTimeout).toInt());
    settings.setValue(kSettingWindowGeometry, saveGeometry());
    // The option is valid even if the user never chose a language, since ReadSettings puts in the
    // one the console was started with. The first write therefore stores that language.
    const QVariant language = GetOption(kOptionLanguage);
    if (language.isValid())
        settings.setValue(kOptionLanguage, language);
    else
        settings.remove(kOptionLanguage);
}

void CMainWindow::WritePluginSettings()
{
    CMethodTrace trace(*this, "CMainWindow::WritePluginSettings");
    for (IPlugin* plugin : m_pPluginManager->GetPlugins())
        plugin->WriteSettings();
}

void CMainWindow::WriteAllSettings()
{
    CMethodTrace trace(*this, "CMainWindow::WriteAllSettings");
    WriteSettings();
    WritePluginSettings();
}

// Hands the options to the tray, the connection manager and the middleware first and tells the
// plug-ins last, so a plug-in that reacts to the event finds the new values in effect.
void CMainWindow::NotifyOptionChanged()
{
    CMethodTrace trace(*this, "CMainWindow::NotifyOptionChanged");
    // While the window is being built it stays hidden (the console shows it once it is
    // complete), so the rule that a hidden icon brings the window back does not apply yet.
    if (m_bBuilt)
        m_traySupport.SetVisible(GetOption(kOptionTraySupport).toBool());
    else
        m_traySupport.SetIconVisible(GetOption(kOptionTraySupport).toBool());
    m_mruManager.SetMaximum(GetOption(kOptionMaxMruConnections).toInt());
    CMiddlewareSettings::GetInstance().SetReadTimeout(GetOption(ConsoleOption::ReadTimeout).toInt());
    COptionChangedEvent changed;
    // The event lives on the stack and is gone when the method returns, unlike one given to
    // QCoreApplication::postEvent, so PostEvent must not keep it for later.
    m_pPluginManager->PostEvent(&changed);
}

// Whether somebody is logged in is read from the SessionId option alone, null meaning no session.
// The option therefore has to be set before this is called.
void CMainWindow::NotifySessionChanged()
{
    CMethodTrace trace(*this, "CMainWindow::NotifySessionChanged");
    emit SessionChanged(!GetOption(ConsoleOption::SessionId).isNull());
    CSessionChangedEvent changed;
    m_pPluginManager->PostEvent(&changed);
}

// Only announces; the caller has brought list, menu and page in line before. It is also sent for a
// plug-in that is already active, when OnDirNoticeDue reports a directory change, so a receiver
// cannot take it as proof of a switch.
void CMainWindow::NotifyPluginActivated(const QUuid& id, const QString& text)
{
    CMethodTrace trace(*this, "CMainWindow::NotifyPluginActivated");
    emit PluginActivated(text);
    CPluginActivatedEvent activated(id);
    m_pPluginManager->PostEvent(&activated);
}

void CMainWindow::NotifyPluginAccepted(const QUuid& id)
{
    CMethodTrace trace(*this, "CMainWindow::NotifyPluginAccepted");
    CPluginAcceptedEvent accepted(id);
    m_pPluginManager->PostEvent(&accepted);
}

void CMainWindow::CreateDefaultMenus()
{
    CMethodTrace trace(*this, "CMainWindow::CreateDefaultMenus");
    QMenu* fileMenu = menuBar()->addMenu(tr("&File"));
    QAction* login = fileMenu->addAction(QIcon(QStringLiteral(":/Images/Login.png")), tr("Login..."));
    login->setStatusTip(tr("Creates a new session"));
    connect(login, &QAction::triggered, this, &CMainWindow::OnLogin);
    m_pLogoutAction = fileMenu->addAction(QIcon(QStringLiteral(":/Images/Logout.png")), tr("Logout"));
    m_pLogoutAction->setStatusTip(tr("Closes the current session"));
    connect(m_pLogoutAction, &QAction::triggered, this, &CMainWindow::OnLogout);
    connect(this, &CMainWindow::SessionChanged, m_pLogoutAction, &QAction::setEnabled);
    fileMenu->addSeparator();
    QAction* exit = fileMenu->addAction(tr("E&xit"));
    exit->setStatusTip(tr("Quits the application"));
    // Goes through closeEvent, so with the tray icon visible and nothing unsaved this hides the
    // window instead of ending the console.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    m_pToolsMenu = menuBar()->addMenu(tr("&Tools"));
    QAction* options = m_pToolsMenu->addAction(tr("&Options..."));
    options->setStatusTip(tr("Changes options"));
    connect(options, &QAction::triggered, this, &CMainWindow::OnOptions);
    m_pToolsMenu->addSeparator();
    m_pPluginActionGroup = new QActionGroup(this);
    m_pPluginActionGroup->setExclusive(true);
    // The group emits triggered when the user picks an action, not on setChecked. UpdatePluginMenu
    // can therefore move the check mark without coming back into OnPluginMenuChanged.
    connect(m_pPluginActionGroup, &QActionGroup::triggered, this, &CMainWindow::OnPluginMenuChanged);

    QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
    QAction* about = helpMenu->addAction(tr("&About..."));
    about->setStatusTip(tr("Displays the program information and copyright"));
    connect(about, &QAction::triggered, this, &CMainWindow::OnAbout);
}

void CMainWindow::InitTray(CTraySupport& tray)
{
    CMethodTrace trace(*this, "CMainWindow::InitTray");
    auto* menu = new QMenu(this);
    auto* restore = new QAction(tr("&Restore"), this);
    connect(restore, &QAction::triggered, this, &QWidget::show);
    auto* quit = new QAction(tr("&Quit"), this);
    connect(quit, &QAction::triggered, this, &CMainWindow::OnQuit);
    menu->addAction(restore);
    menu->addSeparator();
    menu->addAction(quit);
    tray.SetContextMenu(menu);
    tray.SetIcon(QIcon(QStringLiteral(":/Images/Client.png")));
}

// Gives a plug-in its menu action, its list item and its page. The id goes as text into the
// action's data, the item's user role and the page's window title. The Update methods find their
// entry by these, so all three have to come from the same GetId().
void CMainWindow::OnAddPlugin(IPlugin* plugin, QWidget** page)
{
    CMethodTrace trace(*this, "CMainWindow::OnAddPlugin");

    auto* action = new QAction(this);
    action->setText(plugin->GetCaption());
    action->setIcon(plugin->GetIcon());
    const QString toolTip = plugin->GetToolTip();
    action->setToolTip(toolTip);
    action->setStatusTip(toolTip);
    action->setWhatsThis(toolTip);
    action->setCheckable(true);
    action->setData(plugin->GetId().toString());
    m_pToolsMenu->addAction(action);
    m_pPluginActionGroup->addAction(action);

    auto* item = new QListWidgetItem;
    item->setText(plugin->GetCaption());
    item->setIcon(plugin->GetIcon());
    const QString itemTip = plugin->GetToolTip();
    item->setToolTip(itemTip);
    item->setStatusTip(itemTip);
    item->setWhatsThis(itemTip);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setData(Qt::UserRole, plugin->GetId().toString());
    {
        // Inserting is no choice of the user's.
        const QSignalBlocker blocker(m_pUi->m_pListWidget);
        // A start plug-in goes to the top: adding A, then B as start plug-in, then C gives B, A,
        // C. With several start plug-ins the one added last stands first.
        if (plugin->IsStartPlugin())
            m_pUi->m_pListWidget->insertItem(0, item);
        else
            m_pUi->m_pListWidget->addItem(item);
    }
    FitListGrid();

    QWidget* pluginPage = plugin->GetMainWindow(this, m_pPluginManager, m_pUi->m_pStackedWidget);
    *page = pluginPage;
    // The null has already been written to *page, so the caller can see that there is no page.
    if (!pluginPage) {
        qWarning("Plugin %s gave no page.", plugin->GetName());
        return;
    }
    // The title carries the id for GetCurrentPlugIn and UpdateStackedWidget. If a plug-in set
    // another title on its page, neither would find the page again.
    pluginPage->setWindowTitle(plugin->GetId().toString());
    const QSignalBlocker blocker(m_pUi->m_pStackedWidget);
    m_pUi->m_pStackedWidget->addWidget(pluginPage);
}

void CMainWindow::OnPluginAccepted(IPlugin* plugin)
{
    CMethodTrace trace(*this, "CMainWindow::OnPluginAccepted");
    NotifyPluginAccepted(plugin->GetId());
}

// Points all three views at the plug-in without asking about unsaved data and without touching
// m_pCurrentPlugin. This is also the way back to the current plug-in after the user refused to
// leave it.
void CMainWindow::OnActivatePlugin(IPlugin* plugin)
{
    CMethodTrace trace(*this, "CMainWindow::OnActivatePlugin");
    const QUuid id = plugin->GetId();
    UpdatePluginMenu(id);
    UpdateListWidget(id);
    UpdateStackedWidget(id);
    NotifyPluginActivated(id, QString::fromLatin1(plugin->GetName()));
}

IPlugin* CMainWindow::GetPlugIn(const QUuid& id) const
{
    for (IPlugin* plugin : m_pPluginManager->GetPlugins()) {
        if (plugin->GetId() == id)
            return plugin;
    }
    return nullptr;
}

// Goes by the page on top of the stack, not by m_pCurrentPlugin, so the two can differ while a
// switch is under way.
IPlugin* CMainWindow::GetCurrentPlugIn() const
{
    const QWidget* page = m_pUi->m_pStackedWidget->currentWidget();
    if (!page)
        return nullptr;
    for (IPlugin* plugin : m_pPluginManager->GetPlugins()) {
        if (plugin->GetId().toString() == page->windowTitle())
            return plugin;
    }
    return nullptr;
}

// The group is exclusive, so checking one action clears the others. An id without an action leaves
// the check mark where it is.
void CMainWindow::UpdatePluginMenu(const QUuid& id)
{
    CMethodTrace trace(*this, "CMainWindow::UpdatePluginMenu");
    for (QAction* action : m_pPluginActionGroup->actions()) {
        if (QUuid(action->data().toString()) == id) {
            action->setChecked(true);
            return;
        }
    }
}

void CMainWindow::UpdateListWidget(const QUuid& id)
{
    CMethodTrace trace(*this, "CMainWindow::UpdateListWidget");
    QAbstractItemModel* model = m_pUi->m_pListWidget->model();
    const QModelIndexList hits = model->match(model->index(0, 0), Qt::UserRole, id.toString(), 1,
                                              Qt::MatchExactly | Qt::MatchCaseSensitive);
    // At most one hit is asked for, so any other count means that no row has this id; the
    // selection then stays.
    if (hits.size() != 1)
        return;
    // Unblocked, setCurrentRow would emit currentRowChanged and start the switch once more, with
    // its question about unsaved data.
    const QSignalBlocker blocker(m_pUi->m_pListWidget);
    m_pUi->m_pListWidget->setCurrentRow(hits.front().row());
    m_pUi->m_pListWidget->scrollToItem(m_pUi->m_pListWidget->item(hits.front().row()));
}

// Without a page of this id, as for a plug-in that gave none, the page shown so far stays.
void CMainWindow::UpdateStackedWidget(const QUuid& id)
{
    CMethodTrace trace(*this, "CMainWindow::UpdateStackedWidget");
    for (int i = 0; i < m_pUi->m_pStackedWidget->count(); ++i) {
        if (QUuid(m_pUi->m_pStackedWidget->widget(i)->windowTitle()) == id) {
            const QSignalBlocker blocker(m_pUi->m_pStackedWidget);
            m_pUi->m_pStackedWidget->setCurrentIndex(i);
            return;
        }
    }
}

bool CMainWindow::AskLeaveWithoutSaving()
{
    // No is the default: Enter, pressed by habit, keeps the edits.
    return CZELMessageBox::question(this, tr("Data is not saved"),
                                    tr("Data is not saved. Do you want to leave without saving?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

// Carries out the switch to the list's current row, not just a test. True means that the former
// plug-in was deactivated and m_pCurrentPlugin is the new one. After a refusal it returns false
// with the list still on the refused row, and the caller has to set it back.
bool CMainWindow::HasPluginChanged()
{
    CMethodTrace trace(*this, "CMainWindow::HasPluginChanged");
    const QUuid id = IdOf(m_pUi->m_pListWidget->currentItem());
    IPlugin* chosen = GetPlugIn(id);
    if (chosen == m_pCurrentPlugin)
        return false;

    // Evaluated from left to right: the question appears only when there is a current plug-in and
    // it cannot close.
    if (m_pCurrentPlugin && !m_pCurrentPlugin->CanClose() && !AskLeaveWithoutSaving())
        return false;

    bool changed = false;
    // A row whose id matches no plug-in leaves the current one active and returns false, so the
    // caller goes back to it.
    if (chosen) {
        if (m_pCurrentPlugin)
            m_pCurrentPlugin->Deactivate();
        m_pCurrentPlugin = chosen;
        changed = true;
    }
    UpdatePluginMenu(id);
    UpdateStackedWidget(id);
    return changed;
}

void CMainWindow::on_m_pListWidget_currentRowChanged(int row)
{
    CMethodTrace trace(*this, "CMainWindow::on_m_pListWidget_currentRowChanged");
    // Qt reports -1 when the list has no current row, for example once it is emptied.
    if (row == -1)
        return;
    const QListWidgetItem* item = m_pUi->m_pListWidget->item(row);
    if (!item)
        return;
    const QUuid id = IdOf(item);
    const QString text = item->text();
    // False covers both the same plug-in and a refused switch. Either way the views are set to
    // m_pCurrentPlugin; after a refusal this moves the list back from the row the user clicked.
    if (HasPluginChanged())
        NotifyPluginActivated(id, text);
    else if (m_pCurrentPlugin)
        OnActivatePlugin(m_pCurrentPlugin);
}

// Moves list and page to the chosen action and announces it, but leaves m_pCurrentPlugin alone.
// AdjustPluginMenu brings that in line when an event of type kConsoleEventPluginActivated reaches
// the window.
void CMainWindow::OnPluginMenuChanged(QAction* action)
{
    CMethodTrace trace(*this, "CMainWindow::OnPluginMenuChanged");
    QElapsedTimer timer;
    timer.start();
    const QUuid id(action->data().toString());
    UpdateListWidget(id);
    UpdateStackedWidget(id);
    NotifyPluginActivated(id, action->text());
    GetTracer().Debug("[###][ID: 20,22,25,26,27][###][%d ms] Plugin changed.", static_cast<int>(timer.elapsed()));
}

// Takes the list's current row as the truth and brings m_pCurrentPlugin, menu and page in line
// with it, without a question about unsaved data. When the row belongs to no plug-in,
// m_pCurrentPlugin stays and the list is set back to it.
void CMainWindow::AdjustPluginMenu()
{
    CMethodTrace trace(*this, "CMainWindow::AdjustPluginMenu");
    const QUuid id = IdOf(m_pUi->m_pListWidget->currentItem());
    IPlugin* listed = GetPlugIn(id);
    if (listed != m_pCurrentPlugin) {
        if (listed) {
            if (m_pCurrentPlugin)
                m_pCurrentPlugin->Deactivate();
            m_pCurrentPlugin = listed;
        }
        UpdatePluginMenu(id);
        UpdateStackedWidget(id);
    }
    if (m_pCurrentPlugin) {
        const QList<QListWidgetItem*> items = m_pUi->m_pListWidget->findItems(
            m_pCurrentPlugin->GetCaption(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!items.isEmpty()) {
            // Blocked so that setting the row does not run on_m_pListWidget_currentRowChanged and
            // announce the plug-in again.
            const QSignalBlocker blocker(m_pUi->m_pListWidget);
            m_pUi->m_pListWidget->setCurrentItem(items.front());
        }
    }
}

void CMainWindow::customEvent(QEvent* event)
{
    CMethodTrace trace(*this, "CMainWindow::customEvent");
    switch (static_cast<int>(event->type())) {
    case kConsoleEventDeviceChanged:
        GetTracer().ApiDebug("Custom event start : DEVICECHANGED");
        m_pPluginManager->PostEvent(event);
        GetTracer().ApiDebug("Custom event end : DEVICECHANGED");
        break;
    case kConsoleEventLogout:
        GetTracer().ApiDebug("Custom event start : LOGOUT");
        // The warning is written only when a session was open; the logout itself runs in either
        // case.
        if (!GetOption(ConsoleOption::SessionId).toString().isEmpty())
            GetTracer().Warn("Logging out: a plug-in cannot use the instrument of the session");
        OnLogout();
        AdjustPluginMenu();
        GetTracer().ApiDebug("Custom event end : LOGOUT");
        break;
    case kConsoleEventPluginActivated:
        GetTracer().ApiDebug("Custom event start : PLUGINACTIVATED");
        AdjustPluginMenu();
        GetTracer().ApiDebug("Custom event end : PLUGINACTIVATED");
        break;
    default: break;
    }
}

void CMainWindow::closeEvent(QCloseEvent* event)
{
    CMethodTrace trace(*this, "CMainWindow::closeEvent");
    // Without any plug-in there is no unsaved data: the window closes as if one agreed.
    if (!m_pCurrentPlugin || m_pCurrentPlugin->CanClose()) {
        // With the tray icon visible, closing only hides the window. The ignored event keeps it
        // alive, and no settings are written at this point.
        if (m_traySupport.IsVisible()) {
            hide();
            event->ignore();
            return;
        }
        WriteAllSettings();
        event->accept();
        return;
    }
    if (AskLeaveWithoutSaving())
        event->accept();
    else
        event->ignore();
}

void CMainWindow::OnQuit()
{
    CMethodTrace trace(*this, "CMainWindow::OnQuit");
    WriteAllSettings();
    QCoreApplication::quit();
}

void CMainWindow::OnStopRequested()
{
    CMethodTrace trace(*this, "CMainWindow::OnStopRequested");
    // A further stop signal while the first is decided is the same stop.
    if (m_bStopAsked)
        return;
    // The question about unsaved data keeps events running while it is open, so another stop
    // signal can arrive before the answer. The flag keeps it from opening a second round.
    m_bStopAsked = true;
    // Written before the answer is known, so the settings are stored even when the user declines
    // the stop.
    WriteAllSettings();
    // What quit does on this thread, with its answer: the windows are asked to close, and one
    // that stays (the user keeps unsaved data) keeps the console running.
    QEvent quit(QEvent::Quit);
    // A loop level of 0 means that no event loop runs on this thread; the event is then not sent
    // and the stop counts as declined. sendEvent returns only after the event was handled, so
    // isAccepted already holds the answer.
    const bool ends = QThread::currentThread()->loopLevel() > 0
                      && QCoreApplication::sendEvent(QCoreApplication::instance(), &quit) && quit.isAccepted();
    m_bStopAsked = false;
    if (ends)
        return;
    GetTracer().Info("The console goes on: the stop was declined");
    // While the request stands, remote calls return at once. As the console keeps running, they
    // have to work again.
    platform::CStopRequest::Clear();
}

void CMainWindow::SetFileWatcher()
{
    CMethodTrace trace(*this, "CMainWindow::SetFileWatcher");
    m_pDataDirectoryWatcher = new QFileSystemWatcher(this);
    QStringList directories;
    for (const QString& fileType : kWatchedFileTypes) {
        const QString directory = m_pPluginManager->GetPluginOption(kFileTransferPluginId, fileType).toString();
        // Options without a value are skipped, and a directory named by several options is watched
        // once.
        if (!directory.isEmpty() && !directories.contains(directory))
            directories.append(directory);
    }
    // addPaths prints a warning when it is given an empty list.
    if (!directories.isEmpty())
        m_pDataDirectoryWatcher->addPaths(directories);
    connect(m_pDataDirectoryWatcher, &QFileSystemWatcher::directoryChanged, this, &CMainWindow::OnDirChanged);
    m_pDirNoticeTimer = new QTimer(this);
    m_pDirNoticeTimer->setSingleShot(true);
    connect(m_pDirNoticeTimer, &QTimer::timeout, this, &CMainWindow::OnDirNoticeDue);
}

// Negative times become 0, and the spacing is raised to at least the quiet time: (500, 200) gives
// 500 and 500. With a shorter spacing, a notice could fall due before the directory had been quiet
// long enough.
void CMainWindow::SetDirChangeTiming(int quietMs, int spacingMs)
{
    m_nDirQuietMs = std::max(0, quietMs);
    m_nDirNoticeSpacingMs = std::max(m_nDirQuietMs, spacingMs);
}

void CMainWindow::OnDirChanged(QString path)
{
    // Called for every change another program makes, as often as it makes them: the change is
    // only noted here. Every page is told of it once the directory has been quiet a moment, and
    // at most once every few seconds while the changes go on.
    Q_UNUSED(path);
    m_lastChange.start();
    // Only the first change of a batch sets this clock. If every change restarted it, a steady
    // stream would push the announcement back without end.
    if (!m_bDirChangePending) {
        m_bDirChangePending = true;
        m_firstPendingChange.start();
    }
    // A running timer is left alone; OnDirNoticeDue works out the remaining time anew when it
    // fires.
    if (m_pDirNoticeTimer && !m_pDirNoticeTimer->isActive())
        m_pDirNoticeTimer->start(DirNoticeDueInMs());
}

// Take a quiet time of 500 and a spacing of 3000. First change 2900 ms ago, last one 100 ms ago:
// min(400, 100) gives 100. First change 400 ms ago, last one 300 ms ago, but an announcement 1000
// ms ago: min(200, 2600) is 200, raised to 2000 by the spacing. A time already past gives 0.
int CMainWindow::DirNoticeDueInMs() const
{
    // Quiet for a moment, or waiting as long as the spacing under a stream of changes; never
    // sooner than the spacing after the last announcement.
    qint64 due = std::min(m_nDirQuietMs - m_lastChange.elapsed(),
                          m_nDirNoticeSpacingMs - m_firstPendingChange.elapsed());
    // Before the first announcement this clock is invalid, and no spacing applies.
    if (m_lastDirNotice.isValid())
        due = std::max(due, m_nDirNoticeSpacingMs - m_lastDirNotice.elapsed());
    return int(std::max<qint64>(0, due));
}

bool CMainWindow::IsUserBusy()
{
    return QApplication::activePopupWidget() || QApplication::activeModalWidget()
           || QGuiApplication::mouseButtons() != Qt::NoButton;
}

void CMainWindow::OnDirNoticeDue()
{
    CMethodTrace trace(*this, "CMainWindow::OnDirNoticeDue");
    if (!m_bDirChangePending)
        return;
    // Changes that came after the timer was started move the due time back, so the timer is set
    // again for the rest.
    if (const int due = DirNoticeDueInMs(); due > 0) {
        m_pDirNoticeTimer->start(due);
        return;
    }
    // An open list or menu, a box or a button held down: the announcement waits for the user.
    if (IsUserBusy()) {
        // At least 1 ms, because with a quiet time of 0 the timer would fire without pause for as
        // long as a menu stays open.
        m_pDirNoticeTimer->start(std::max(m_nDirQuietMs, 1));
        return;
    }
    // Both are set before the pages are told, so a change noted while they react starts a new
    // batch that waits for the full spacing.
    m_bDirChangePending = false;
    m_lastDirNotice.start();
    const QListWidgetItem* item = m_pUi->m_pListWidget->currentItem();
    // With no row selected there is no plug-in to name, and this batch ends without an
    // announcement.
    if (!item)
        return;
    ++m_nDirNotices;
    const QUuid id = IdOf(item);
    const QString caption = item->text();
    GetTracer().Debug("OnDirChanged() - Sending PLUGINACTIVATED (id: %s, caption: %s)",
                      CKTracer::Printable(id.toString()).constData(), CKTracer::Printable(caption).constData());
    NotifyPluginActivated(id, caption);
}

QString CMainWindow::GetInstallationDirectory()
{
    return GetInstallationDirectory(QCoreApplication::applicationDirPath());
}

// Strips a build folder first and then a bin folder from the result: "/x/bin/unix/release" becomes
// "/x/bin" and then "/x", and "/x/bin" becomes "/x". Both patterns are anchored at the end and
// case-sensitive, so "/x/bin/tools" stays as it is.
QString CMainWindow::GetInstallationDirectory(const QString& programDirectory)
{
    static const QRegularExpression buildFolder(QStringLiteral("/(win32|unix)/(debug|release)$"));
    static const QRegularExpression binFolder(QStringLiteral("/bin$"));
    QString directory = programDirectory;
    directory.remove(buildFolder);
    directory.remove(binFolder);
    return directory;
}

#include "moc_CMainWindow.cpp"
