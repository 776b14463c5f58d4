/*
 * Builds a real main window on a real plug-in manager, with a fake tray icon, and checks what a
 * user would see and what the plug-ins are told. Start copies two test plug-ins into a directory
 * and creates manager and window on it; the tests then act through the menu, the list, the tray,
 * the window's slots or the plug-ins themselves. The outcome is read back from the events the
 * pages received, the calls the plug-ins recorded, the message boxes and the console events seen
 * by the window. Notifications can be posted, so a test delivers posted events before it looks.
 * Event types appear as plain numbers, as in "1002:" followed by a plug-in id.
 */
#include "console/app/mainwindow/CMainWindow.h"
#include "ConsoleTestSupport.h"
#include "FakeTrayIcon.h"
#include "console/app/login/CBackgroundCall.h"
#include "console/app/mainwindow/ConsoleResources.h"
#include "console/app/pluginhost/CCommandLine.h"
#include "console/app/pluginhost/CPluginManager.h"
#include "console/contract/ConsoleEvents.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TraceCapture.h"

#include "ZELGUIControls/CZELMessageBox.h"
#include "ZELGUIControls/ZELPlugInIconListWidget.h"
#include "core/translation/CLanguagePackageLoader.h"
#include "platform/klog/CKTracer.h"
#include "platform/process/CMiddlewareSettings.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace ConsoleTest;

namespace CMainWindowTests
{
// Records the console events that reach an object, sent or posted.
class CEventRecorder : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (IsConsoleEventType(event->type()))
            m_types << static_cast<int>(event->type());
        // False passes the event on, so the window still handles what is recorded here.
        return false;
    }
    QList<int> m_types;
};

// Each test calls Start itself, after any settings the window has to find while it is built. A
// second Start within one test acts like a restart of the console: settings, data directory and
// copied plug-ins stay, manager and window are new.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterConsoleResources();
        // Tests close and hide the only window; with Qt's default that could ask the application
        // to quit in the middle of the run.
        QApplication::setQuitOnLastWindowClosed(false);
        // The root directory has to be set before Start, because the window watches data
        // directories below it.
        CCommandLine::Instance()->Parse({"kClient", "-RootDir=" + m_data.path()});
        // Ok to every notice, No to every question unless a test says otherwise.
        m_boxes.AnswerQuestions(QMessageBox::No);
    }

    void TearDown() override
    {
        // A logout runs on a thread of its own: it must end before the program does.
        EXPECT_TRUE(CBackgroundCall::WaitForAll(15000));
        // The window was given a plain pointer to the manager, so it goes first.
        m_window.reset();
        m_manager.reset();
        // The command line object is shared by the whole program and outlives the fixture, while
        // the temporary directory named in SetUp is removed with it. Parsing again leaves out
        // -RootDir.
        CCommandLine::Instance()->Parse({"kClient"});
    }

    // A new console: a new manager and main window on the test's plug-in directory.
    void Start(bool withPlugins = true)
    {
        // On a second Start the old window must be gone before the manager it points to is
        // replaced below.
        m_window.reset();
        // The copies are made once; a later Start in the same test finds the directory filled and
        // uses them again.
        if (withPlugins && QDir(m_dir.Path()).isEmpty()) {
            m_dir.Copy("kPluginTestPage");
            m_dir.Copy("kPluginTestStart");
        }
        // Without plug-ins the manager gets a directory of its own that stays empty, so
        // Start(false) finds nothing even after an earlier Start has filled m_dir.
        m_manager = std::make_unique<CPluginManager>(withPlugins ? m_dir.Path() : m_empty.path());
        m_window = std::make_unique<CMainWindow>(m_manager.get(), std::make_unique<CFakeTrayIcon>(m_tray));
        // The filter can be set only once the window exists, so console events sent to it during
        // construction are not recorded. Those still posted are recorded when they are delivered
        // two lines below.
        m_window->installEventFilter(&m_recorder);
        m_window->show();
        QCoreApplication::sendPostedEvents();
    }

    IPlugin* Plugin(const QUuid& id) const { return m_window->GetPlugIn(id); }
    QListWidget* List() const { return m_window->findChild<QListWidget*>("m_pListWidget"); }
    QStackedWidget* Stack() const { return m_window->findChild<QStackedWidget*>("m_pStackedWidget"); }
    // The stack holds bare widgets; a page is recognised by its window title, which is the
    // plug-in's id as text. Null if the plug-in has no page.
    QWidget* Page(const QUuid& id) const
    {
        for (int i = 0; i < Stack()->count(); ++i)
            if (Stack()->widget(i)->windowTitle() == id.toString())
                return Stack()->widget(i);
        return nullptr;
    }
    // Searches all actions below the window for the one whose data holds the id, so it does not
    // depend on menu order. Null if none matches.
    QAction* PluginAction(const QUuid& id) const
    {
        for (QAction* action : m_window->findChildren<QAction*>())
            if (action->data().toString() == id.toString())
                return action;
        return nullptr;
    }
    // Gives -1 for an unknown plug-in, which in a Qt list means no current row.
    int Row(const QUuid& id) const
    {
        for (int row = 0; row < List()->count(); ++row)
            if (List()->item(row)->data(Qt::UserRole).toString() == id.toString())
                return row;
        return -1;
    }
    // The filter matches the text anywhere in an entry, not just at its start. The colon in
    // "1002:" therefore keeps the match narrow; events that carry no value, such as 1000, are
    // looked up without it.
    QStringList Events(const QUuid& id, const QString& prefix) const { return ReceivedEvents(Page(id)).filter(prefix); }
    // Calls made during start would blur later counts, so tests clear them just before the step
    // they examine. Both test plug-ins must be loaded, so this cannot follow Start(false).
    void ClearCalls()
    {
        for (const QUuid& id : {kStartId, kPageId})
            Plugin(id)->SetOption("TestClearCalls", true);
    }
    // Counts entries equal to the whole text, unlike Events, which accepts a part.
    int CountCalls(const QUuid& id, const QString& call) const
    {
        return static_cast<int>(Calls(Plugin(id)).count(call));
    }
    // Where the current plug-in is shown: list, menu, page stack and the window's own pointer.
    void ExpectCurrent(const QUuid& id) const
    {
        // A failed ASSERT leaves this helper alone; the calling test goes on.
        ASSERT_NE(List()->currentItem(), nullptr);
        EXPECT_EQ(List()->currentItem()->data(Qt::UserRole).toString(), id.toString());
        ASSERT_NE(PluginAction(id), nullptr);
        EXPECT_TRUE(PluginAction(id)->isChecked());
        EXPECT_EQ(Stack()->currentWidget(), Page(id));
        EXPECT_EQ(m_window->GetActivePlugIn(), Plugin(id));
    }

    CTestSettings m_settings;
    QTemporaryDir m_data;
    CPluginDir m_dir;
    QTemporaryDir m_empty;
    std::unique_ptr<CPluginManager> m_manager;
    // The window owns the fake icon, but the icon's state is shared with the test, which can so
    // read menu, tool tip and visibility and still hold the state after a restart.
    std::shared_ptr<CFakeTrayIcon::SState> m_tray = std::make_shared<CFakeTrayIcon::SState>();
    CEventRecorder m_recorder;
    std::unique_ptr<CMainWindow> m_window;
    CMessageBoxRecorder m_boxes;
};

// Title and text of a box, joined by a bar, which is the form the box recorder returns.
const QString kLeaveQuestion = "Data is not saved|Data is not saved. Do you want to leave without saving?";

TEST_F(MainWindowTest, FormAndMenus)
{
    Start();
    EXPECT_EQ(m_window->windowTitle(), "Ondrivo Desk Suite");
    EXPECT_EQ(m_window->minimumSize(), QSize(1024, 710));
    EXPECT_EQ(m_window->maximumSize(), QSize(1024, 710));
    // Objects handed to deleteLater stay until their deferred delete is delivered. No event loop
    // runs here, so that event type has to be asked for by name; otherwise a status bar merely
    // waiting for deletion could still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_window->findChild<QStatusBar*>(), nullptr);
    EXPECT_NE(qobject_cast<ZELPlugInIconListWidget*>(List()), nullptr);
    EXPECT_EQ(Stack()->maximumSize(), QSize(1024, 589));
    EXPECT_TRUE(Stack()->isVisible());
    EXPECT_EQ(m_window->findChild<QWidget*>("m_pBottomPanel")->maximumSize(), QSize(1024, 27));

    QStringList menus;
    // Turns each menu into one line, with "-" for a separator, for example "&File: Login...,
    // Logout, -, E&xit", so that order and grouping are compared in one go.
    for (QAction* menu : m_window->menuBar()->actions()) {
        QStringList entries;
        for (QAction* action : menu->menu()->actions())
            entries << (action->isSeparator() ? "-" : action->text());
        menus << menu->text() + ": " + entries.join(", ");
    }
    // plug-in actions follow in the order accepted
    const QString tools = menus.value(1);
    EXPECT_TRUE(tools == "&Tools: &Options..., -, Transfer, Pages"
                || tools == "&Tools: &Options..., -, Pages, Transfer")
        << tools.toStdString();
    // The Tools menu was checked above in either order of the plug-ins; taking it out lets the
    // remaining menus be compared with a fixed list.
    menus.removeAt(1);
    EXPECT_EQ(menus, (QStringList{"&File: Login..., Logout, -, E&xit", "&Help: &About..."}));
    for (QAction* action : m_window->findChildren<QAction*>())
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();

    QAction* pages = PluginAction(kPageId);
    EXPECT_TRUE(pages->isCheckable());
    EXPECT_EQ(pages->toolTip(), "Pages tip");
    EXPECT_EQ(pages->statusTip(), "Pages tip");
    EXPECT_EQ(pages->whatsThis(), "Pages tip");
    const QListWidgetItem* item = List()->item(Row(kPageId));
    EXPECT_EQ(item->text(), "Pages");
    EXPECT_EQ(item->toolTip(), "Pages tip");
    EXPECT_EQ(item->textAlignment(), Qt::AlignCenter);
    EXPECT_EQ(Page(kPageId)->windowTitle(), kPageId.toString());

    // Saving a pixmap does not create missing folders, so the path is made first.
    QDir().mkpath(TestPaths::Screenshots());
    const QPixmap shot = m_window->grab();
    EXPECT_EQ(shot.size(), QSize(1024, 710));
    EXPECT_TRUE(shot.save(TestPaths::Screenshots() + "/console-main-window.png"));
}

TEST_F(MainWindowTest, FailedLanguagePackageIsReportedOnce)
{
    Start();
    const QStringList expected{
        "ZEL|Loading of user selected language package failed. Default English language package loaded."};
    // Whether the package loads depends on the machine the test runs on, so the loader itself is
    // asked. If it failed there must be exactly one notice, otherwise none.
    EXPECT_EQ(m_boxes.Notices(), m_window->GetLanguageLoader()->HasFailed() ? expected : QStringList());
}

namespace
{
// Looks through the application's top-level widgets instead of using the fixture's pointer, which
// is not yet set while the window is being constructed.
bool AnyMainWindowVisible()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<CMainWindow*>(widget) && widget->isVisible())
            return true;
    return false;
}

// The windows shown, each with whether it had a parent and whether a main window was on screen.
class CShownWindows : public QObject
{
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // A filter on the application sees the events of all its objects. The type check leaves
        // out Qt's window objects that are not widgets, and isWindow leaves out child widgets such
        // as buttons. A widget already counts as visible when its Show event arrives, which is why
        // the main window's own entry reads "shown".
        if (event->type() == QEvent::Show && object->isWidgetType() && static_cast<QWidget*>(object)->isWindow()) {
            const auto* widget = static_cast<QWidget*>(object);
            m_shown << QStringLiteral("%1 parent:%2 main window:%3")
                           .arg(QLatin1String(widget->metaObject()->className()))
                           .arg(widget->parentWidget() ? "yes" : "no")
                           .arg(AnyMainWindowVisible() ? "shown" : "hidden");
        }
        return false;
    }
    QStringList m_shown;
};
}

TEST_F(MainWindowTest, StartUpMessagesAppearWithoutTheHalfBuiltMainWindow)
{
    // A language that cannot be loaded: the console warns while it starts.
    QSettings().setValue("Language", "xx");
    // Declared before the recorder whose callback writes to it, so it outlives that callback.
    QStringList warnings;
    CMessageBoxRecorder boxes;
    boxes.OnEveryBox([&warnings](CZELMessageBox& box) {
        warnings << QStringLiteral("%1 parent:%2 main window:%3")
                        .arg(box.text())
                        .arg(box.parentWidget() ? "yes" : "no")
                        .arg(AnyMainWindowVisible() ? "shown" : "hidden");
    });
    CShownWindows shown;
    // Installed on the application because the window to be observed does not exist yet. It is
    // removed right after Start, since the filter is a local object.
    qApp->installEventFilter(&shown);
    Start();
    qApp->removeEventFilter(&shown);

    EXPECT_EQ(warnings,
              QStringList{"Loading of user selected language package failed. Default English language package "
                          "loaded. parent:no main window:hidden"});
    // The warning and the wait box stand on their own; the main window comes once it is complete.
    EXPECT_EQ(shown.m_shown,
              (QStringList{"CZELMessageBox parent:no main window:hidden", "CInfoDlg parent:no main window:hidden",
                           "CMainWindow parent:no main window:shown"}));
}

TEST_F(MainWindowTest, StartPluginIsListedFirstAndShown)
{
    Start();
    ASSERT_EQ(List()->count(), 2);
    EXPECT_EQ(List()->item(0)->data(Qt::UserRole).toString(), kStartId.toString());
    EXPECT_EQ(m_window->GetCurrentPlugIn(), Plugin(kStartId));
    ExpectCurrent(kStartId);
    // No Deactivate on either side shows that neither plug-in was made current and then left again
    // on the way to the final state.
    EXPECT_EQ(CountCalls(kStartId, "Deactivate"), 0);
    EXPECT_EQ(CountCalls(kPageId, "Deactivate"), 0);
    // Each page hears of one activation, and it names the start plug-in; the page found first is
    // not announced as current in between.
    for (const QUuid& id : {kStartId, kPageId})
        EXPECT_EQ(Events(id, "1002:"), QStringList{"1002:" + kStartId.toString()});
}

TEST_F(MainWindowTest, OnlyTheStartPluginsPageIsShownAtStart)
{
    // The other plug-in is found first: its page is added to the empty stack first.
    Start();
    ASSERT_EQ(Stack()->count(), 2);
    // This is the premise of the test. QStackedWidget makes the first widget added to it current,
    // so the page at index 0 is the one that could be shown by accident.
    ASSERT_EQ(Stack()->widget(0), Page(kPageId));
    // The count is kept as a property on the test page. It must still be 0 for the page that was
    // added first, and 1 for the start plug-in's page.
    EXPECT_EQ(Page(kPageId)->property("shownToParent").toInt(), 0);
    EXPECT_EQ(Page(kStartId)->property("shownToParent").toInt(), 1);
}

TEST_F(MainWindowTest, EveryListedPluginHearsOfEachAcceptedOne)
{
    Start();
    const QStringList start = Events(kStartId, "1004:");
    const QStringList page = Events(kPageId, "1004:");
    EXPECT_TRUE(start.contains("1004:" + kStartId.toString()));
    EXPECT_TRUE(page.contains("1004:" + kPageId.toString()));
    // the plug-in accepted first hears of both, the second of itself only
    EXPECT_EQ(start.size() + page.size(), 3);
    EXPECT_EQ(m_recorder.m_types.count(1004), 2);

    // a plug-in arriving later is announced to both
    m_dir.Copy("kPluginTestPage", "libkPluginTestPageTwin.so");
    // Called directly instead of waiting for a signal from the file system. The new file is the
    // page plug-in under a second name: the list stays at 2 entries and the announcements at 3, so
    // it is not accepted a second time.
    m_manager->OnDirChanged(m_dir.Path());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(List()->count(), 2);
    EXPECT_EQ(Events(kStartId, "1004:").size() + Events(kPageId, "1004:").size(), 3);
}

TEST_F(MainWindowTest, DeviceChangesReachThePagesButAreNotPostedToTheWindow)
{
    Start();
    // Drops what Start caused, so that the comparison at the end covers this one event.
    m_recorder.m_types.clear();
    Plugin(kStartId)->SetOption("TestSendDeviceChanged", "F");
    QCoreApplication::sendPostedEvents();
    for (const QUuid& id : {kStartId, kPageId})
        EXPECT_EQ(Events(id, "1003"), QStringList{"1003:F"});
    EXPECT_EQ(m_recorder.m_types, QList<int>{1003}); // the one sent, no posted copy
}

TEST_F(MainWindowTest, OptionsAndSessionEventsAreAnnouncedToPagesAndWindow)
{
    Start();
    // With the events of Start dropped, the final list shows exactly one event per call, in the
    // order of the two calls.
    m_recorder.m_types.clear();
    m_window->NotifyOptionChanged();
    m_window->NotifySessionChanged();
    QCoreApplication::sendPostedEvents();
    for (const QUuid& id : {kStartId, kPageId}) {
        EXPECT_EQ(Events(id, "1000").size(), 1);
        EXPECT_EQ(Events(id, "1001").size(), 1);
    }
    EXPECT_EQ(m_recorder.m_types, (QList<int>{1000, 1001}));
}

TEST_F(MainWindowTest, ToolsMenuSwitchesWithoutAsking)
{
    Start();
    // The plug-in would refuse to close. If the window asked it, a question would appear; that
    // none does shows that the menu bypasses the check.
    Plugin(kStartId)->SetOption("TestCanClose", false);
    ClearCalls();
    QStringList texts;
    QObject::connect(m_window.get(), &CMainWindow::PluginActivated, [&](const QString& text) { texts << text; });
    PluginAction(kPageId)->trigger();
    // The signal comes during trigger() itself, so it is checked before posted events are
    // delivered. It carries the menu text here; a plug-in that activates itself is reported by its
    // object name.
    EXPECT_EQ(texts, QStringList{"Pages"});
    QCoreApplication::sendPostedEvents();
    ExpectCurrent(kPageId);
    EXPECT_EQ(CountCalls(kStartId, "CanClose"), 0);
    EXPECT_EQ(CountCalls(kStartId, "Deactivate"), 1);
    EXPECT_TRUE(m_boxes.Questions().isEmpty());
    EXPECT_EQ(Events(kStartId, "1002:").last(), "1002:" + kPageId.toString());
}

TEST_F(MainWindowTest, PluginActivatingItselfSwitchesWithoutAsking)
{
    Start();
    Plugin(kStartId)->SetOption("TestCanClose", false);
    ClearCalls();
    QStringList texts;
    QObject::connect(m_window.get(), &CMainWindow::PluginActivated, [&](const QString& text) { texts << text; });
    // The plug-in asks for its own activation, so neither menu nor list is touched first, yet
    // ExpectCurrent below demands that both follow.
    Plugin(kPageId)->SetOption("TestActivateSelf", true);
    EXPECT_EQ(texts, QStringList{"TestPagePlugin"}); // the plug-in's object name
    QCoreApplication::sendPostedEvents();
    ExpectCurrent(kPageId);
    EXPECT_EQ(CountCalls(kStartId, "CanClose"), 0);
    EXPECT_EQ(CountCalls(kStartId, "Deactivate"), 1);
    EXPECT_TRUE(m_boxes.Questions().isEmpty());
}

TEST_F(MainWindowTest, ListChoiceAsksTheCurrentPlugin)
{
    // The list is the path that does ask. Row two, for example: the plug-in refuses, the answer is
    // No, so the question is asked and the start plug-in stays current.
    const struct
    {
        bool canClose;
        QMessageBox::StandardButton answer;
        bool asked;
        bool switched;
    } cases[] = {
        {true, QMessageBox::No, false, true},
        {false, QMessageBox::No, true, false},
        {false, QMessageBox::Yes, true, true},
    };
    Start();
    for (const auto& c : cases) {
        // The previous round may have ended on the other plug-in, so each round first returns to
        // the start plug-in, through a slot that takes effect at once.
        m_window->OnActivatePlugin(Plugin(kStartId));
        QCoreApplication::sendPostedEvents();
        ExpectCurrent(kStartId);
        Plugin(kStartId)->SetOption("TestCanClose", c.canClose);
        m_boxes.AnswerQuestions(c.answer);
        // Clear drops the recorded boxes but keeps the answer set in the line before; the third
        // case depends on its Yes.
        m_boxes.Clear();
        ClearCalls();
        // Pages collect their events across the rounds, so the check below compares with this
        // count instead of a fixed number.
        const int announced = static_cast<int>(Events(kPageId, "1002:").size());

        List()->setCurrentRow(Row(kPageId));
        QCoreApplication::sendPostedEvents();

        EXPECT_EQ(CountCalls(kStartId, "CanClose"), 1);
        EXPECT_EQ(m_boxes.Questions(), c.asked ? QStringList{kLeaveQuestion} : QStringList());
        // After a refusal the list must jump back: the row was already changed by setCurrentRow,
        // and ExpectCurrent demands that list, menu, stack and window agree again.
        ExpectCurrent(c.switched ? kPageId : kStartId);
        EXPECT_EQ(CountCalls(kStartId, "Deactivate"), c.switched ? 1 : 0);
        // either way the plug-in now current is announced
        const QStringList activated = Events(kPageId, "1002:");
        ASSERT_EQ(activated.size(), announced + 1);
        EXPECT_EQ(activated.last(), "1002:" + (c.switched ? kPageId : kStartId).toString());
    }
}

TEST_F(MainWindowTest, ClosingFollowsTheTrayAndThePlugin)
{
    // Closed and hidden are separate results. In the first case close() returns false because the
    // close is turned down, yet the window disappears into the tray.
    const struct
    {
        bool tray;
        bool canClose;
        QMessageBox::StandardButton answer;
        bool closes;
        bool hidden;
        bool asked;
        bool written;
    } cases[] = {
        // tray shown, plug-in agrees: the console goes on in the tray
        {true, true, QMessageBox::No, false, true, false, false},
        // tray hidden, plug-in agrees: settings written, window closed
        {false, true, QMessageBox::No, true, true, false, true},
        // plug-in refuses: Yes leaves without writing, even with the tray shown
        {true, false, QMessageBox::Yes, true, true, true, false},
        {false, false, QMessageBox::Yes, true, true, true, false},
        {true, false, QMessageBox::No, false, false, true, false},
    };
    for (const auto& c : cases) {
        // Emptied in each round, because the presence of a stored key is used below as the sign
        // that this round wrote the settings.
        QSettings().clear();
        Start();
        m_window->SetOption("TraySupport", c.tray);
        // SetOption merely stores the value; the tray icon follows when the change is announced.
        m_window->NotifyOptionChanged();
        Plugin(kStartId)->SetOption("TestCanClose", c.canClose);
        ClearCalls();
        m_boxes.AnswerQuestions(c.answer);
        m_boxes.Clear();

        EXPECT_EQ(m_window->close(), c.closes);
        EXPECT_EQ(!m_window->isVisible(), c.hidden);
        EXPECT_EQ(m_boxes.Questions(), c.asked ? QStringList{kLeaveQuestion} : QStringList());
        // ReadTimeout stands for the window's own settings. The plug-ins must agree with it: both
        // write, or neither does.
        EXPECT_EQ(QSettings().contains("ReadTimeout"), c.written);
        EXPECT_EQ(CountCalls(kStartId, "WriteSettings"), c.written ? 1 : 0);
        EXPECT_EQ(CountCalls(kPageId, "WriteSettings"), c.written ? 1 : 0);
    }
}

TEST_F(MainWindowTest, WithoutPluginsClosingNeedsNoQuestion)
{
    Start(false);
    EXPECT_EQ(List()->count(), 0);
    EXPECT_EQ(Stack()->count(), 0);
    EXPECT_EQ(m_window->GetCurrentPlugIn(), nullptr);
    // Data directories are watched only when there are plug-ins to tell about changes.
    EXPECT_TRUE(m_window->GetDataDirectoryWatcher()->directories().isEmpty());
    EXPECT_TRUE(m_window->close());
    EXPECT_TRUE(m_boxes.Questions().isEmpty());
    // With the tray icon off by default and nobody to refuse, this is the plain way out, which
    // does write the settings.
    EXPECT_TRUE(QSettings().contains("ReadTimeout"));
}

TEST_F(MainWindowTest, TrayMenuRestoresAndQuitsWithoutAsking)
{
    Start();
    // The entries are used by position below: 0 restores, 1 is the separator, 2 quits.
    ASSERT_TRUE(m_tray->menu);
    QStringList entries;
    for (QAction* action : m_tray->menu->actions())
        entries << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(entries, (QStringList{"&Restore", "-", "&Quit"}));
    EXPECT_FALSE(m_tray->icon.isNull());
    EXPECT_EQ(m_tray->toolTip, "Ondrivo Desk Suite");

    m_window->SetOption("TraySupport", true);
    m_window->NotifyOptionChanged();
    EXPECT_TRUE(m_tray->visible);
    // With the icon shown, closing is turned down and the window is only hidden, which gives the
    // restore entry something to bring back.
    EXPECT_FALSE(m_window->close());
    EXPECT_FALSE(m_window->isVisible());
    m_tray->menu->actions().at(0)->trigger();
    EXPECT_TRUE(m_window->isVisible());
    m_window->hide();
    m_window->GetTraySupport().OnActivated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(m_window->isVisible());

    // A refusing plug-in makes the difference visible: Quit neither asks it nor shows a question,
    // and still writes the settings, whereas closing with Yes leaves them unwritten.
    Plugin(kStartId)->SetOption("TestCanClose", false);
    ClearCalls();
    m_tray->menu->actions().at(2)->trigger();
    EXPECT_TRUE(m_boxes.Questions().isEmpty());
    EXPECT_EQ(CountCalls(kStartId, "CanClose"), 0);
    EXPECT_TRUE(QSettings().value("TraySupport").toBool());
    EXPECT_EQ(CountCalls(kStartId, "WriteSettings"), 1);
    EXPECT_EQ(CountCalls(kPageId, "WriteSettings"), 1);

    // switching the icon off while the window is hidden brings the window back
    m_window->hide();
    m_window->SetOption("TraySupport", false);
    m_window->NotifyOptionChanged();
    EXPECT_FALSE(m_tray->visible);
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(MainWindowTest, SettingsAreReadIntoOptionsAndWrittenBack)
{
    Start();
    const struct
    {
        const char* name;
        QVariant value;
    } defaults[] = {
        // No language chosen yet: the one the console runs in.
        {"TraySupport", false},    {"ReadTimeout", 5000},
        {"MaxMruConnections", 10}, {"Language", "en"},
        {"Host", QVariant()},      {"Port", QVariant()},
        {"SessionId", QVariant()}, {"InstallDir", CMainWindow::GetInstallationDirectory()},
    };
    for (const auto& d : defaults) {
        EXPECT_EQ(m_window->GetOption(d.name), d.value) << d.name;
        // Null is compared on its own, so that Host, Port and SessionId must be unset and not
        // merely empty.
        EXPECT_EQ(m_window->GetOption(d.name).isNull(), d.value.isNull()) << d.name;
    }
    EXPECT_FALSE(m_tray->visible);
    EXPECT_EQ(CMiddlewareSettings::GetInstance().GetReadTimeout(), 5000);
    QAction* logout = nullptr;
    // The action is found by its visible text. With no session at start it must be disabled.
    for (QAction* action : m_window->findChildren<QAction*>())
        if (action->text() == "Logout")
            logout = action;
    ASSERT_NE(logout, nullptr);
    EXPECT_FALSE(logout->isEnabled());

    m_window->SetOption("TraySupport", true);
    m_window->SetOption("ReadTimeout", 1234);
    m_window->SetOption("MaxMruConnections", 3);
    m_window->SetOption("Language", "de");
    m_window->SetOption("Host", "lab-7");
    m_window->SetOption("SessionId", "s");
    EXPECT_EQ(CMiddlewareSettings::GetInstance().GetReadTimeout(), 5000); // setting applies nothing
    // This one call passes the stored options on: the timeout to the middleware settings, the
    // maximum to the connection list, and the tray option to the icon.
    m_window->NotifyOptionChanged();
    EXPECT_EQ(CMiddlewareSettings::GetInstance().GetReadTimeout(), 1234);
    EXPECT_EQ(m_window->GetMruManager().GetMaximum(), 3);
    EXPECT_TRUE(m_tray->visible);
    m_window->WriteSettings();

    QSettings settings;
    QStringList keys = settings.allKeys();
    keys.sort();
    // Host, SessionId and InstallDir are missing from the keys, as they are not meant to survive
    // the run. The single connection record is the entry offered on a first start.
    EXPECT_EQ(keys, (QStringList{"Language", "MaxMruConnections", "MruConnections/1/Connection", "MruConnections/size",
                                 "ReadTimeout", "TraySupport", "WindowGeometry"}));
    EXPECT_EQ(settings.value("ReadTimeout").toInt(), 1234);
    EXPECT_EQ(settings.value("MaxMruConnections").toInt(), 3);

    // A new window reads back what was written. The tray icon must be visible without
    // NotifyOptionChanged, so stored options are also applied during start.
    Start(false);
    EXPECT_EQ(m_window->GetOption("TraySupport"), true);
    EXPECT_EQ(m_window->GetOption("ReadTimeout"), 1234);
    EXPECT_EQ(m_window->GetOption("MaxMruConnections"), 3);
    EXPECT_EQ(m_window->GetOption("Language"), "de");
    EXPECT_TRUE(m_window->GetOption("Host").isNull());
    EXPECT_TRUE(m_window->GetOption("SessionId").isNull());
    EXPECT_TRUE(m_tray->visible);
    // These settings belong to the whole program, so 1234 would otherwise carry over into later
    // tests.
    CMiddlewareSettings::GetInstance().SetReadTimeout(CMiddlewareSettings::DefaultReadTimeout);
}

TEST_F(MainWindowTest, ChangedDataDirectoryReannouncesTheCurrentPlugin)
{
    Start();
    const QStringList watched = m_window->GetDataDirectoryWatcher()->directories();
    // The watcher accepts existing paths only, so the folders are there after Start although the
    // test creates none. There is one for each watched file type.
    EXPECT_EQ(watched.size(), CMainWindow::kWatchedFileTypes.size());
    EXPECT_TRUE(watched.contains(m_data.filePath("ASSAYDEFINITION_AS")));
    EXPECT_FALSE(watched.contains(m_data.filePath("NORMALIZATIONDEFINITION_AS")));

    // Leaves the start plug-in, so that the repeated announcement can be told apart: it must name
    // the plug-in now current, not the one from the start.
    PluginAction(kPageId)->trigger();
    QCoreApplication::sendPostedEvents();
    const int before = static_cast<int>(Events(kStartId, "1002:").size());
    QFile file(m_data.filePath("SCRIPT/new.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The change is reported by the operating system at a time of its own, and the window waits
    // for quiet before it announces. The loop ends with the first new event or after 100 turns of
    // at least 20 ms each, so at least 2 s.
    for (int i = 0; i < 100 && Events(kStartId, "1002:").size() == before; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        usleep(20000);
    }
    for (const QUuid& id : {kStartId, kPageId}) {
        ASSERT_GT(Events(id, "1002:").size(), 0);
        EXPECT_EQ(Events(id, "1002:").last(), "1002:" + kPageId.toString());
    }
    // Creating and closing the file counts as one change: exactly one more announcement.
    EXPECT_EQ(Events(kStartId, "1002:").size(), before + 1);
    ExpectCurrent(kPageId);
}

// Changes of a data directory, as another program makes them (here straight to the window's slot,
// the watcher's signal): every page hears of them once the directory has been quiet a moment, at
// most once per spacing while they go on, and not while the user has a list or a menu open.
TEST_F(MainWindowTest, ChangesOfADataDirectoryAreAnnouncedOnceAndSpaced)
{
    constexpr int kQuietMs = 100;
    constexpr int kSpacingMs = 500;
    Start();
    // Short times keep the test quick, and all waits below are derived from these two values.
    m_window->SetDirChangeTiming(kQuietMs, kSpacingMs);
    const QString folder = m_data.filePath("SCRIPT");
    const auto announced = [this] { return static_cast<int>(Events(kPageId, "1002:").size()); };
    // Runs timers and posted events for the given time. A sleep would not do, because the window's
    // delays need event processing to expire.
    const auto deliver = [](int ms) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents();
        }
    };

    // A burst: one announcement, once the directory is quiet.
    int before = announced();
    QElapsedTimer burst;
    burst.start();
    // Calls the slot without processing events, so no timer can fire in between. Under 2 s for
    // 20000 calls means under 0.1 ms each.
    for (int i = 0; i < 20000; ++i)
        m_window->OnDirChanged(folder);
    EXPECT_LT(burst.elapsed(), 2000) << "noting a change costs next to nothing";
    deliver(kQuietMs / 2);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(announced(), before) << "not before the directory is quiet";
    // Waits 600 ms, enough for the quiet time and a full spacing. A second announcement of the
    // same burst would show up here as before + 2.
    deliver(kSpacingMs + kQuietMs);
    EXPECT_EQ(announced(), before + 1);
    EXPECT_EQ(Events(kPageId, "1002:").last(), "1002:" + kStartId.toString());

    // A stream, a change every 10 ms for 1.6 s: at most one announcement per spacing, and one
    // after it.
    deliver(kSpacingMs);
    before = announced();
    QElapsedTimer stream;
    stream.start();
    // The changes come 10 ms apart, so the directory never gets its 100 ms of quiet until the
    // stream ends.
    while (stream.elapsed() < 1600) {
        m_window->OnDirChanged(folder);
        deliver(10);
    }
    deliver(kSpacingMs + kQuietMs);
    const int streamed = announced() - before;
    // Waiting for quiet alone would give a single announcement, after the stream. Two or more show
    // that pages are also told while changes go on.
    EXPECT_GE(streamed, 2);
    // The timer still runs and includes the wait after the stream: about 1600 + 600 = 2200 ms,
    // divided by 500 is 4, plus 1 allows 5. On a slow machine the limit grows with the time really
    // spent.
    EXPECT_LE(streamed, int(stream.elapsed() / kSpacingMs) + 1);

    // An open list (a popup) keeps the announcement back until it is closed.
    deliver(kSpacingMs);
    before = announced();
    QMenu menu;
    menu.addAction("Entry");
    // popup() returns at once, unlike exec(), so the test can go on while the menu is open.
    menu.popup(m_window->mapToGlobal(QPoint(50, 50)));
    deliver(50);
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    m_window->OnDirChanged(folder);
    // 1500 ms is well beyond quiet time and spacing, so only the open menu can be holding the
    // announcement back.
    deliver(3 * kSpacingMs);
    EXPECT_EQ(announced(), before);
    menu.close();
    deliver(kSpacingMs + 2 * kQuietMs);
    // The change noted while the menu was open is not lost, and it is announced once.
    EXPECT_EQ(announced(), before + 1);
}

// The question on leaving a plug-in with unsaved data, and on closing the window (as the Exit
// action, SIGINT and SIGTERM do), has No as its default: Enter, pressed on it, keeps the edits.
TEST_F(MainWindowTest, TheLeaveQuestionAnsweredWithEnterKeepsTheEdits)
{
    Start();
    Plugin(kStartId)->SetOption("TestCanClose", false);
    ClearCalls();
    // A person presses Enter on the question and clicks nothing else.
    m_boxes.AnswerQuestions(QMessageBox::NoButton);
    // The key goes to the box itself. A dialog answers Return by clicking its default button, so
    // the result depends on nothing but which button is the default.
    m_boxes.OnEveryBox([](CZELMessageBox& box) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &enter);
    });
    List()->setCurrentRow(Row(kPageId));
    QCoreApplication::sendPostedEvents();
    ExpectCurrent(kStartId);
    EXPECT_EQ(CountCalls(kStartId, "Deactivate"), 0);

    // The same question appears on closing; with No the close is turned down and the window stays.
    EXPECT_FALSE(m_window->close());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_FALSE(QSettings().contains("ReadTimeout")) << "nothing written";

    EXPECT_EQ(m_boxes.Questions(), (QStringList{kLeaveQuestion, kLeaveQuestion}));
    for (const CMessageBoxRecorder::SBox& box : m_boxes.Boxes())
        EXPECT_EQ(box.defaultButton, "No");
    // Boxes shown later, during tear-down for instance, get no key press.
    m_boxes.OnEveryBox(nullptr);
}

// Every box of the console and of its plug-ins can be read in the trace afterwards: its title and
// its text, at the level of its kind, also a box a plug-in shows on its own (such as the result of
// a connection test).
TEST_F(MainWindowTest, EveryBoxShownCanBeReadInTheTrace)
{
    Start();
    CTraceCapture trace({"ZEL.MessageBox"});
    // Without a working capture the counts below would say nothing about the window, so the test
    // stops here.
    ASSERT_TRUE(trace.IsReady());
    const struct
    {
        QMessageBox::Icon icon;
        const char* level;
        const char* title;
        const char* text;
    } cases[] = {
        {QMessageBox::Warning, "WARN", "Test connection",
         "Testing connection to 'ondrivo-sp-0042' failed.\nE210006: The connection cannot be established. (210006)"},
        {QMessageBox::Critical, "ERROR", "Assay Control Set not saved",
         "Could not save Assay Control Set to file /data/ACS.xml\n\nNo space left on device"},
        {QMessageBox::Information, "INFO", "Test connection", "Testing connection to 'ondrivo-sp-0042' succeeded."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString title = QLatin1String(c.title);
        const QString text = QString::fromUtf8(c.text);
        // Each kind has its own static function, which returns once the box is answered; the
        // recorder presses Ok. The window is the parent, as when a plug-in shows a box of its own.
        switch (c.icon) {
        case QMessageBox::Warning:
            CZELMessageBox::warning(m_window.get(), title, text, QMessageBox::Ok, QMessageBox::NoButton);
            break;
        case QMessageBox::Critical:
            CZELMessageBox::critical(m_window.get(), title, text, QMessageBox::Ok, QMessageBox::NoButton);
            break;
        default: CZELMessageBox::information(m_window.get(), title, text, QMessageBox::Ok, QMessageBox::NoButton);
        }
        // The text is taken from the box as shown, not from the table, so trace and screen are
        // compared with each other. Two of the texts contain line breaks, so the expected entry
        // uses the tracer's printable form.
        const QString shown = m_boxes.Boxes().back().text;
        EXPECT_EQ(trace.Count(QLatin1String(c.level), "Shown: " + title + ": " + CKTracer::Printable(shown)), 1)
            << qPrintable(trace.Lines().join('\n'));
    }
}

TEST_F(MainWindowTest, LogoutEventEndsTheSessionAndTellsThePlugins)
{
    Start();
    QTcpServer closed;
    // Listening without a port number lets the system pick a free one, which is then known to be
    // unused.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close(); // nobody answers: the logout fails quietly

    QList<bool> sessions;
    QObject::connect(m_window.get(), &CMainWindow::SessionChanged, [&](bool has) { sessions << has; });

    // without a session nothing but the follow-up of an activation happens
    Plugin(kStartId)->SetOption("TestSendLogout", true);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(sessions.isEmpty());
    ExpectCurrent(kStartId);

    m_window->SetOption("Host", "127.0.0.1");
    m_window->SetOption("Port", port);
    m_window->SetOption("SessionId", "4711");
    m_window->NotifySessionChanged();
    QCoreApplication::sendPostedEvents();
    // Counted after the session was announced, so that the one event more is the logout's.
    const int before = static_cast<int>(Events(kPageId, "1001").size());
    Plugin(kStartId)->SetOption("TestSendLogout", true);
    QCoreApplication::sendPostedEvents();
    // True comes from NotifySessionChanged above, false from the logout. The options are cleared
    // without waiting for the server; the background call itself is awaited in TearDown.
    EXPECT_EQ(sessions, (QList<bool>{true, false}));
    EXPECT_TRUE(m_window->GetOption("SessionId").isNull());
    EXPECT_TRUE(m_window->GetOption("Host").isNull());
    EXPECT_TRUE(m_window->GetOption("Port").isNull());
    EXPECT_EQ(Events(kPageId, "1001").size(), before + 1);
}

TEST(MainWindowRules, InstallationDirectoryDropsTheProgramFolder)
{
    // The folders count only at the end of the path and in lower case: "Bin" and "binary" stay. A
    // platform folder with its build folder is dropped, and so is a "bin" before it, but
    // "unix/debug/bin" loses just its "bin". A line break at the end does not hide the folder and
    // is kept.
    const struct
    {
        const char* program;
        const char* installation;
    } cases[] = {
        {"C:/Prog/bin", "C:/Prog"},
        {"C:/Src/win32/release", "C:/Src"},
        {"/opt/ds/unix/debug", "/opt/ds"},
        {"/opt/ds/bin", "/opt/ds"},
        {"/opt/ds", "/opt/ds"},
        {"/opt/ds/Bin", "/opt/ds/Bin"},
        {"/opt/ds/win32/Release", "/opt/ds/win32/Release"},
        {"/opt/binary", "/opt/binary"},
        {"/opt/ds/unix/debug/bin", "/opt/ds/unix/debug"},
        {"/opt/ds/bin/unix/release", "/opt/ds"},
        {"/opt/ds/bin\n", "/opt/ds\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMainWindow::GetInstallationDirectory(c.program), QString(c.installation)) << c.program;
}
}
