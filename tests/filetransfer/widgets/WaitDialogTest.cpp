#include "filetransfer/widgets/CInfoDlg.h"
#include "filetransfer/widgets/CWaitDialogHelper.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

TEST(WaitDialog, ShowsAtOnceAndHidesWhenTheEventLoopRunsAgain)
{
    QWidget window;
    window.show();
    CWaitDialogHelper wait(&window, QStringLiteral("Refreshing, please wait..."), 50);
    auto* pDialog = window.findChild<CInfoDlg*>();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->windowTitle(), QStringLiteral("ZEL"));
    EXPECT_EQ(pDialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(pDialog->GetLabel()->text(), QStringLiteral("Refreshing, please wait..."));

    wait.Show();
    EXPECT_TRUE(wait.IsShown());
    // Shown again while the timer runs: the timer starts over, the dialog is not shown anew.
    int shows = 0;
    struct CShowCounter : QObject
    {
        int* pCount;
        bool eventFilter(QObject*, QEvent* pEvent) override
        {
            if (pEvent->type() == QEvent::Show)
                ++*pCount;
            return false;
        }
    } counter;
    counter.pCount = &shows;
    pDialog->installEventFilter(&counter);
    wait.Show();
    EXPECT_EQ(shows, 0);

    QElapsedTimer elapsed;
    elapsed.start();
    while (wait.IsShown() && elapsed.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_FALSE(wait.IsShown());
    EXPECT_GE(elapsed.elapsed(), 40);
}

TEST(WaitDialog, GoesWithItsHelper)
{
    QWidget window;
    window.show();
    QPointer<CInfoDlg> pDialog;
    {
        CWaitDialogHelper wait(&window, QStringLiteral("Deleting..."), 10000);
        wait.Show();
        pDialog = window.findChild<CInfoDlg*>();
        ASSERT_TRUE(pDialog && pDialog->isVisible());
    }
    EXPECT_TRUE(pDialog.isNull());
}
