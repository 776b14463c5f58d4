// Pictures of the console's windows in the console style, for a person to look at:
// <build>/screenshots/console/.

#include "ConsoleTestSupport.h"
#include "FakeTrayIcon.h"
#include "StandinProcess.h"
#include "console/app/about/CAboutDlg.h"
#include "console/app/bottompanel/CBottomPanel.h"
#include "console/app/login/CBackgroundCall.h"
#include "console/app/login/CLoginDlg.h"
#include "console/app/mainwindow/CMainWindow.h"
#include "console/app/mainwindow/ConsoleResources.h"
#include "console/app/pluginhost/CCommandLine.h"
#include "console/app/pluginhost/CPluginManager.h"
#include "console/app/style/ZELStyle.h"
#include "tests/support/TestPaths.h"

#include "tests/support/ActiveBox.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/MessageBoxCuts.h"

#include "console/contract/IPlugin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

using namespace ConsoleTest;

namespace ConsoleScreenshotTests
{
QString ShotPath(const QString& name)
{
    const QString dir = TestPaths::Screenshots() + "/console";
    QDir().mkpath(dir);
    return dir + "/" + name;
}

// Each picture in the console's style and font, with settings of its own, the console's command
// line, the test plug-ins and every message box answered; the style and the font are put back
// after it.
class ConsoleScreenshots : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterConsoleResources();
        ZELStyle::Install();
        QApplication::setQuitOnLastWindowClosed(false);
        CCommandLine::Instance()->Parse({"kClient"});
        m_plugins.Copy("kPluginTestPage");
        m_plugins.Copy("kPluginTestStart");
    }
    void TearDown() override
    {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setFont(m_previousFont);
    }

    CTestSettings m_settings;
    const QFont m_previousFont = QApplication::font();
    CMessageBoxRecorder m_boxes;
    // The console's plug-ins: the two test plug-ins, and what a test adds.
    CPluginDir m_plugins;
};

TEST_F(ConsoleScreenshots, MainWindowLoginDialogAndAboutBox)
{
    QSettings().setValue("SetupEdition", "Laboratory Edition");
    CStandinProcess standin;
    const int port = standin.Start();
    ASSERT_GT(port, 0);
    {
        CPluginManager manager(m_plugins.Path());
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
}

// The login dialog over the console's main window at its size, the keyboard focus on the
// recent connections, on OK and on Cancel: each shows its ring.
TEST_F(ConsoleScreenshots, LoginDialogShowsWhereTheFocusIs)
{
    CPluginManager manager(m_plugins.Path());
    CMainWindow window(&manager, std::make_unique<CFakeTrayIcon>(std::make_shared<CFakeTrayIcon::SState>()));
    window.show();
    window.GetMruManager().AddInfo("127.0.0.1", 17110, "admin");
    CLoginDlg dialog(&window.GetMruManager(), &window);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (const char* name : {"m_pRecentConnections", "okButton", "cancelButton"}) {
        QWidget* focused = dialog.findChild<QWidget*>(name);
        ASSERT_NE(focused, nullptr) << name;
        focused->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QImage shot = window.grab().toImage();
        QPainter painter(&shot);
        painter.drawPixmap(dialog.geometry().topLeft() - window.geometry().topLeft(), dialog.grab());
        painter.end();
        EXPECT_TRUE(shot.save(ShotPath(QStringLiteral("login-dialog-focus-%1.png").arg(QLatin1String(name)))));
    }
}

namespace
{
// Whether the text is shown whole in a cell of that width with the item delegate's margins.
bool FitsInCell(const QFontMetrics& metrics, const QString& text, int width, const QWidget* widget)
{
    const int margin = widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    return metrics.elidedText(text, Qt::ElideRight, width - 2 * margin) == text;
}
}

// The console's font is the metric-compatible Arial the fixed layouts were measured with, for
// the console and everything it hosts; the texts of those layouts fit their widgets.
TEST_F(ConsoleScreenshots, TheConsoleFontFitsTheFixedLayouts)
{
    const QFontInfo used(QApplication::font());
    EXPECT_TRUE(used.family() == "Arial" || used.family() == "Liberation Sans") << used.family().toStdString();
    EXPECT_EQ(QApplication::font().pointSize(), 8);

    // A real plug-in with the longest caption of the suite.
    ASSERT_TRUE(QFile::copy(TestPaths::BuildDir() + "/bin/libkPluginChecksumValidator.so",
                            m_plugins.Path() + "/libkPluginChecksumValidator.so"));
    {
        CPluginManager manager(m_plugins.Path());
        CMainWindow window(&manager, std::make_unique<CFakeTrayIcon>(std::make_shared<CFakeTrayIcon::SState>()));
        window.show();
        QCoreApplication::processEvents();
        auto* list = window.findChild<QListWidget*>("m_pListWidget");
        ASSERT_NE(list, nullptr);
        QStringList captions;
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem* item = list->item(row);
            captions << item->text();
            EXPECT_TRUE(FitsInCell(QFontMetrics(list->font()), item->text(), list->visualItemRect(item).width(), list))
                << item->text().toStdString() << " in " << list->visualItemRect(item).width();
            EXPECT_EQ(QFontInfo(list->font()).family(), used.family());
            // Side by side in the one row the list shows.
            EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(item))) << item->text().toStdString();
        }
        EXPECT_TRUE(captions.contains("Checksum Validator")) << captions.join(", ").toStdString();
        EXPECT_GE(list->gridSize().width(), 90);
        EXPECT_EQ(list->gridSize().height(), 49);
        EXPECT_TRUE(window.grab().save(ShotPath("main-window-plugins.png")));
    }
}

// The suite's message boxes over the console's main window at its size, in the console's style and
// font: each shows its whole text and its whole title.
TEST_F(ConsoleScreenshots, MessageBoxesOverTheConsoleShowTheirWholeText)
{
    {
        CPluginManager manager(m_plugins.Path());
        CMainWindow window(&manager, std::make_unique<CFakeTrayIcon>(std::make_shared<CFakeTrayIcon::SState>()));
        window.show();
        QCoreApplication::processEvents();
        int shown = 0;
        m_boxes.OnEveryBox([&](CZELMessageBox& box) {
            EXPECT_EQ(MessageBoxCuts::Cuts(box).join("; ").toStdString(), "") << box.text().left(60).toStdString();
            // The box where it stands over the window.
            QImage shot = window.grab().toImage();
            QPainter painter(&shot);
            painter.drawPixmap(box.geometry().topLeft() - window.geometry().topLeft(), box.grab());
            painter.end();
            EXPECT_TRUE(shot.save(ShotPath(QStringLiteral("message-box-%1.png").arg(++shown))));
        });
        for (const MessageBoxCuts::SBoxText& boxText : MessageBoxCuts::BoxTexts())
            CZELMessageBox::warning(&window, QLatin1String(boxText.pszTitle), boxText.text, QMessageBox::Ok,
                                    QMessageBox::NoButton);
        EXPECT_EQ(shown, int(MessageBoxCuts::BoxTexts().size()));
    }
}
// The notice that a system-scope settings file is not read, over the console at its size: the
// whole text, the file and the step at fault.
TEST_F(ConsoleScreenshots, ARefusedSettingsFileIsNamedInAWholeText)
{
    CPluginManager manager(m_plugins.Path());
    CMainWindow window(&manager, std::make_unique<CFakeTrayIcon>(std::make_shared<CFakeTrayIcon::SState>()));
    window.show();
    QCoreApplication::processEvents();
    bool shot = false;
    m_boxes.OnEveryBox([&](CZELMessageBox& box) {
        EXPECT_EQ(MessageBoxCuts::Cuts(box).join("; ").toStdString(), "");
        QImage image = window.grab().toImage();
        QPainter painter(&image);
        painter.drawPixmap(box.geometry().topLeft() - window.geometry().topLeft(), box.grab());
        painter.end();
        shot = image.save(ShotPath("refused-settings-file.png"));
    });
    window.NameRefusedSettings({{"/etc/xdg/KELMORA/Ondrivo Desk Suite.conf",
                                 "/etc/xdg/KELMORA is a folder of mode 0775 that another account may write and that "
                                 "is not sticky (it belongs to the user id 0)"}});
    m_boxes.OnEveryBox(nullptr);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_TRUE(m_boxes.Boxes().front().text.contains("(360007)")) << m_boxes.Boxes().front().text.toStdString();
    EXPECT_TRUE(shot);
}

// The question on leaving unsaved data, over the console as a user sees it: No is the default
// and carries the focus mark.
TEST_F(ConsoleScreenshots, TheLeaveQuestionMarksNo)
{
    CPluginManager manager(m_plugins.Path());
    CMainWindow window(&manager, std::make_unique<CFakeTrayIcon>(std::make_shared<CFakeTrayIcon::SState>()));
    window.show();
    QCoreApplication::processEvents();
    for (IPlugin* plugin : manager.GetPlugins())
        plugin->SetOption("TestCanClose", false);
    QString marked;
    bool shot = false;
    m_boxes.AnswerQuestions(QMessageBox::No);
    m_boxes.OnEveryBox([&](CZELMessageBox& box) {
        marked = MarkedButtonText(box);
        QImage image = window.grab().toImage();
        QPainter painter(&image);
        painter.drawPixmap(box.geometry().topLeft() - window.geometry().topLeft(), box.grab());
        painter.end();
        shot = image.save(ShotPath(QStringLiteral("leave-without-saving-question.png")));
    });
    EXPECT_FALSE(window.close());
    m_boxes.OnEveryBox(nullptr);
    ASSERT_EQ(m_boxes.Questions().size(), 1);
    EXPECT_EQ(m_boxes.Boxes().front().defaultButton, "No");
    EXPECT_EQ(marked, "No");
    EXPECT_TRUE(shot);
}
} // namespace ConsoleScreenshotTests
