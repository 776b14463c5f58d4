// Pictures of the console's windows in the console style, for a person to look at:
// <build>/screenshots/console/.

#include "CAboutDlg.h"
#include "CBackgroundCall.h"
#include "CBottomPanel.h"
#include "CCommandLine.h"
#include "CLoginDlg.h"
#include "CMainWindow.h"
#include "CPluginManager.h"
#include "ConsoleResources.h"
#include "ConsoleTestSupport.h"
#include "FakeTrayIcon.h"
#include "StandinProcess.h"
#include "TestPaths.h"
#include "ZELStyle.h"

#include "CZELMessageBox.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStyleFactory>

#include <gtest/gtest.h>

using namespace ConsoleTest;

namespace
{
QString ShotPath(const QString& name)
{
    const QString dir = TestPaths::Screenshots() + "/console";
    QDir().mkpath(dir);
    return dir + "/" + name;
}
}

TEST(ConsoleScreenshots, MainWindowLoginDialogAndAboutBox)
{
    RegisterConsoleResources();
    CTestSettings settings;
    QSettings().setValue("SetupEdition", "Laboratory Edition");
    auto* style = new ZELStyle;
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    QApplication::setQuitOnLastWindowClosed(false);
    CCommandLine::Instance()->Parse({"kClient"});
    const auto previous = CZELMessageBox::SetAnswerHook([](CZELMessageBox&) { return QMessageBox::Ok; });

    CStandinProcess standin;
    const int port = standin.Start();
    ASSERT_GT(port, 0);
    CPluginDir dir;
    dir.Copy("kPluginTestPage");
    dir.Copy("kPluginTestStart");
    {
        CPluginManager manager(dir.Path());
        CMainWindow window(&manager, std::make_unique<CFakeTrayIcon>(std::make_shared<CFakeTrayIcon::SState>()));
        window.show();
        window.GetMruManager().AddInfo("127.0.0.1", port, "admin");

        QCoreApplication::processEvents();
        EXPECT_TRUE(window.grab().save(ShotPath("main-window-no-session.png")));

        CLoginDlg dialog(&window.GetMruManager(), &window);
        dialog.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialog.grab().save(ShotPath("login-dialog.png")));
        dialog.hide();

        window.BeginLogin("127.0.0.1", port, "admin", "admin");
        const QDeadlineTimer deadline(20000);
        while ((window.IsLoginRunning() || window.GetBottomPanel()->IsQueryRunning()) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(window.GetOption("SessionId").isNull());
        QCoreApplication::processEvents();
        const QPixmap shot = window.grab();
        EXPECT_EQ(shot.size(), QSize(1024, 710));
        EXPECT_TRUE(shot.save(ShotPath("main-window.png")));

        QMenu* file = window.menuBar()->actions().value(0)->menu();
        ASSERT_NE(file, nullptr);
        file->popup(QPoint(0, 21));
        QCoreApplication::processEvents();
        EXPECT_TRUE(file->grab().save(ShotPath("file-menu.png")));
        file->hide();

        CAboutDlg about(manager.GetPlugins(), &window);
        about.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(about.grab().save(ShotPath("about-box.png")));
        about.hide();
        window.OnLogout();
    }
    standin.Stop();
    EXPECT_TRUE(CBackgroundCall::WaitForAll(15000));
    CZELMessageBox::SetAnswerHook(previous);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
}
