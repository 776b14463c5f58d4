#include "filetransfer/widgets/CInfoDlg.h"
#include "filetransfer/widgets/CWaitDialogHelper.h"
#include "filetransfer/widgets/WaitNoteTexts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <QWindow>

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

namespace
{
// Counts the paints of a widget.
struct CPaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
}

// The box stands while the program blocks in a call to the instrument: its text is painted
// before Show returns, not left to an event loop that does not run until the call is over
// (which left an empty box for the whole read time-out). A new text shows at once as well.
TEST(WaitDialog, ItsTextIsPaintedBeforeTheWaitBegins)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CWaitDialogHelper wait(&window, QStringLiteral("Refreshing, please wait..."), 10000);
    auto* pDialog = window.findChild<CInfoDlg*>();
    ASSERT_NE(pDialog, nullptr);
    CPaintCounter counter;
    pDialog->GetLabel()->installEventFilter(&counter);

    wait.Show();
    // No event loop has run since: what was painted was painted inside Show.
    EXPECT_TRUE(wait.IsShown());
    ASSERT_NE(pDialog->windowHandle(), nullptr);
    EXPECT_TRUE(pDialog->windowHandle()->isExposed());
    EXPECT_GE(counter.paints, 1);

    const int before = counter.paints;
    const QString text = QStringLiteral("Refreshing, please wait...\nAsking the instrument 127.0.0.1:17110 for its "
                                        "file types and files (up to 5 s for each answer).");
    wait.SetText(text);
    EXPECT_EQ(wait.Text(), text);
    EXPECT_GT(counter.paints, before);
    // The box fits the longer text.
    EXPECT_GE(pDialog->width(), pDialog->GetLabel()->sizeHint().width());
}

// The wait notes say how long each answer of the instrument is waited for, in seconds as the
// console's read time-out gives them; a time-out of 0 lifts the limit, and the notes say so.
TEST(WaitNoteTexts, TheAnswerBoundFollowsTheReadTimeout)
{
    const struct
    {
        int readTimeoutMs;
        const char* text;
    } cases[] = {
        {5000, "up to 5 s for each answer"},  {60000, "up to 60 s for each answer"},
        {400, "up to 0.4 s for each answer"}, {1250, "up to 1.25 s for each answer"},
        {0, "no time limit for an answer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readTimeoutMs);
        EXPECT_EQ(WaitNoteTexts::AnswerBound(c.readTimeoutMs), QString::fromLatin1(c.text));
    }
}
