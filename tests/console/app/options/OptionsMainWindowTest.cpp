/*
 * Drives the console's main window, with two test plug-ins loaded, through its options dialog and
 * checks what OK and Cancel leave behind in the tray icon, the connection list, the middleware,
 * the settings and the plug-in. OnOptions does not return while the dialog is open, so each test
 * passes RunOptions a function that a timer calls from inside the dialog's event loop. The
 * middleware settings and the command line are singletons shared by the whole process, so the
 * fixture puts them back afterwards. The event that announces changed options is posted, so a test
 * has to deliver posted events before it counts.
 */
#include "console/app/mainwindow/CMainWindow.h"
#include "console/app/mainwindow/ConsoleResources.h"
#include "console/app/options/COptionsDlg.h"
#include "console/app/pluginhost/CCommandLine.h"
#include "console/app/pluginhost/CPluginManager.h"
#include "tests/console/app/ConsoleTestSupport.h"
#include "tests/console/app/FakeTrayIcon.h"
#include "tests/support/CMessageBoxRecorder.h"

#include "console/app/widgets/CValidatedSpinBox.h"
#include "platform/process/CMiddlewareSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace ConsoleTest;

namespace OptionsMainWindowTests
{
// The main window over the two test plug-ins; the options dialog is answered by a function
// that runs once the dialog is up.
class OptionsMainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterConsoleResources();
        // Qt quits by default when the last window closes, which would disturb the event loops
        // that later tests run in the same process.
        QApplication::setQuitOnLastWindowClosed(false);
        CCommandLine::Instance()->Parse({"kClient", "-RootDir=" + m_data.path()});
        // Both plug-ins are in the folder before the manager is given its path, and the manager
        // exists before the window, which receives it as a raw pointer.
        m_dir.Copy("kPluginTestPage");
        m_dir.Copy("kPluginTestStart");
        m_manager = std::make_unique<CPluginManager>(m_dir.Path());
        m_window = std::make_unique<CMainWindow>(m_manager.get(), std::make_unique<CFakeTrayIcon>(m_tray));
        m_window->show();
        // Events posted while the window came up are delivered now, so that a count taken at the
        // start of a test is a settled starting value.
        QCoreApplication::sendPostedEvents();
        // The singleton outlives the fixture, and OK in the dialog writes a new time-out into it;
        // TearDown restores this value.
        m_readTimeout = CMiddlewareSettings::GetInstance().GetReadTimeout();
    }

    void TearDown() override
    {
        // The window goes before the manager, because it was given only a raw pointer to it.
        m_window.reset();
        m_manager.reset();
        CMiddlewareSettings::GetInstance().SetReadTimeout(m_readTimeout);
        CCommandLine::Instance()->Parse({"kClient"});
    }

    // Opens the options, lets the function act on the dialog and returns after the window's run.
    void RunOptions(const std::function<void(COptionsDlg&)>& act)
    {
        // A timer of zero milliseconds fires once an event loop runs, which here is the loop of
        // the modal dialog inside OnOptions. The lambda captures this frame by reference; that
        // holds because the frame lives until OnOptions has returned. ASSERT_NE leaves only the
        // lambda, so a missing dialog also keeps acted false and fails the check at the end.
        bool acted = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<COptionsDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            acted = true;
            act(*dialog);
        });
        m_window->OnOptions();
        EXPECT_TRUE(acted);
    }

    // Edits three options without closing the dialog; the caller presses OK or Cancel. The widgets
    // are found by object name, so these names must match the ones the dialog gives them.
    static void Change(COptionsDlg& dialog)
    {
        dialog.findChild<QCheckBox*>("m_pTraySupport")->setChecked(true);
        dialog.findChild<CValidatedSpinBox*>("m_pMaxMruConnections")->setValue(5);
        dialog.findChild<CValidatedSpinBox*>("m_pReadTimeout")->setValue(1500);
    }

    // The test plug-in's options page, and how often it was applied.
    static int Applied(COptionsDlg& dialog)
    {
        // The page is recognised by its meta-object's class name and read through a Qt property,
        // which needs no declaration of the class here. A missing page yields -1, which cannot be
        // mistaken for a page applied 0 times.
        for (QWidget* widget : dialog.findChildren<QWidget*>())
            if (QLatin1String(widget->metaObject()->className()) == QLatin1String("CTestOptionsPage"))
                return widget->property("applied").toInt();
        ADD_FAILURE() << "the page plug-in's options page is missing";
        return -1;
    }

    // Finds the page plug-in's widget in the window's stack by its title, which carries the
    // plug-in's id as text. Without such a widget the list is empty and counts as 0 events.
    QStringList PageEvents() const
    {
        auto* stack = m_window->findChild<QStackedWidget*>("m_pStackedWidget");
        for (int i = 0; i < stack->count(); ++i)
            if (stack->widget(i)->windowTitle() == kPageId.toString())
                return ReceivedEvents(stack->widget(i));
        return {};
    }

    // A running total, so the tests compare two readings instead of expecting a fixed number.
    int WriteCount() const { return static_cast<int>(Calls(m_window->GetPlugIn(kPageId)).count("WriteSettings")); }

    // Declared first, so it is constructed before the manager and the window and destroyed after
    // them.
    CTestSettings m_settings;
    QTemporaryDir m_data;
    CPluginDir m_dir;
    std::unique_ptr<CPluginManager> m_manager;
    // Shared with the fake icon that the window owns, so a test can look at the icon's state
    // without reaching into the window.
    std::shared_ptr<CFakeTrayIcon::SState> m_tray = std::make_shared<CFakeTrayIcon::SState>();
    std::unique_ptr<CMainWindow> m_window;
    // Ok to every box.
    CMessageBoxRecorder m_boxes;
    int m_readTimeout = 0;
};

TEST_F(OptionsMainWindowTest, OkAppliesTheOptionsTogetherAnnouncesThemAndWritesTheSettings)
{
    const int eventsBefore = static_cast<int>(PageEvents().count("1000"));
    const int writesBefore = WriteCount();
    int applied = 0;
    RunOptions([&](COptionsDlg& dialog) {
        Change(dialog);
        dialog.findChild<QPushButton*>("okButton")->click();
        // Read inside the callback, while the dialog object is still there to be searched.
        applied = Applied(dialog);
    });
    EXPECT_EQ(applied, 1);

    EXPECT_TRUE(m_tray->visible);
    EXPECT_EQ(m_window->GetMruManager().GetMaximum(), 5);
    EXPECT_EQ(CMiddlewareSettings::GetInstance().GetReadTimeout(), 1500);
    EXPECT_EQ(WriteCount(), writesBefore + 1);
    // A separate QSettings object reads the store, so these checks cover what was saved and not
    // what the window holds in memory.
    QSettings settings;
    EXPECT_EQ(settings.value("TraySupport").toBool(), true);
    EXPECT_EQ(settings.value("ReadTimeout").toInt(), 1500);
    // Until this call the event with type 1000 is still in the queue and the page has not seen it.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(PageEvents().count("1000"), eventsBefore + 1);
}

TEST_F(OptionsMainWindowTest, CancelChangesNothing)
{
    const QStringList keysBefore = QSettings().allKeys();
    QCoreApplication::sendPostedEvents();
    const int eventsBefore = static_cast<int>(PageEvents().count("1000"));
    const int writesBefore = WriteCount();
    const int maximumBefore = m_window->GetMruManager().GetMaximum();
    // Starts at -1, so a callback that never ran cannot pass for a page that was applied 0 times.
    int applied = -1;
    RunOptions([&](COptionsDlg& dialog) {
        Change(dialog);
        dialog.findChild<QPushButton*>("cancelButton")->click();
        applied = Applied(dialog);
    });
    EXPECT_EQ(applied, 0);

    EXPECT_FALSE(m_tray->visible);
    EXPECT_EQ(m_window->GetMruManager().GetMaximum(), maximumBefore);
    // 5000 is the time-out in force before the dialog opens; the 1500 entered by Change must reach
    // neither the option nor the middleware.
    EXPECT_EQ(m_window->GetOption("ReadTimeout").toInt(), 5000);
    EXPECT_EQ(CMiddlewareSettings::GetInstance().GetReadTimeout(), 5000);
    EXPECT_EQ(WriteCount(), writesBefore);
    EXPECT_EQ(QSettings().allKeys(), keysBefore);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(PageEvents().count("1000"), eventsBefore);
}

TEST_F(OptionsMainWindowTest, AFreshInstallationRunsInItsLanguageWithoutARestartMessage)
{
    // No language was ever chosen: the console runs in the one it started with.
    ASSERT_FALSE(QSettings().contains("Language"));
    EXPECT_EQ(m_window->GetOption("Language"), QVariant(QStringLiteral("en")));

    // Drops the boxes recorded so far, so that the empty list expected below covers the two dialog
    // runs alone.
    m_boxes.Clear();
    // OK on another tab, and on the general tab, changes no language.
    RunOptions([&](COptionsDlg& dialog) {
        auto* tabs = dialog.findChild<QTabWidget*>("TabWidget");
        ASSERT_NE(tabs, nullptr);
        tabs->setCurrentIndex(tabs->count() - 1);
        dialog.findChild<QPushButton*>("okButton")->click();
    });
    RunOptions([&](COptionsDlg& dialog) { dialog.findChild<QPushButton*>("okButton")->click(); });
    EXPECT_EQ(m_boxes.Texts(), QStringList());
    EXPECT_EQ(m_window->GetOption("Language"), QVariant(QStringLiteral("en")));
}
}
