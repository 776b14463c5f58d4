// When the transfer page refreshes: a page that is not shown asks the instrument nothing and puts
// no note over the page that is, and refreshes once when it is shown again; a refresh keeps what
// the user selected.

#include "TransferTestSupport.h"

#include "console/contract/PluginIds.h"
#include "filetransfer/plugin/window/CMainWindow.h"
#include "filetransfer/widgets/CInfoDlg.h"

#include <QApplication>
#include <QTest>

using namespace FileTransferTest;

namespace WindowRefreshTests
{
// Counts the wait notes shown anywhere in the program.
class CShownNotes : public QObject
{
public:
    CShownNotes() { qApp->installEventFilter(this); }
    ~CShownNotes() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Show && qobject_cast<CInfoDlg*>(pWatched))
            ++m_nShown;
        return false;
    }
    int m_nShown = 0;
};

class WindowRefresh : public CTransferWindowFixture
{
protected:
    // The requests of the operation the stand-in has logged so far.
    static int Requests(const char* operation)
    {
        return int(CStandin::Instance().RequestLog().count(QLatin1String(operation)));
    }
    static void Deliver()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
    QWidget* Page() const { return m_pWindow->parentWidget(); }
};

TEST_F(WindowRefresh, APageNotShownAsksNobodyAndRefreshesOnceWhenShown)
{
    LogIn();
    Deliver();
    const QUuid ownId(PluginIds::kFileTransfer);
    const QUuid otherId(PluginIds::kAcsEditor);
    ASSERT_EQ(m_pWindow->GetCurrentCarrierType(), int(FileTransfer::CARRIER_REMOTE));
    ASSERT_FALSE(m_pWindow->IsStale());

    // Another page is shown: the console's events of that time ask nothing and show no note.
    Page()->hide();
    const int before = Requests("GetFileTypes");
    CShownNotes notes;
    for (QEvent* pEvent :
         std::initializer_list<QEvent*>{new CPluginActivatedEvent(otherId), new CPluginActivatedEvent(ownId),
                                        new COptionChangedEvent, new CSessionChangedEvent})
        Post(pEvent);
    Deliver();
    EXPECT_EQ(Requests("GetFileTypes"), before);
    EXPECT_EQ(notes.m_nShown, 0);
    EXPECT_TRUE(m_pWindow->IsStale());
    EXPECT_TRUE(m_boxes.IsEmpty()) << qPrintable(m_boxes.Texts().join('|'));

    // Shown again: one refresh.
    Page()->show();
    Deliver();
    EXPECT_EQ(Requests("GetFileTypes"), before + 1);
    EXPECT_FALSE(m_pWindow->IsStale());

    // Shown by the console, which announces the page at the same time: one refresh, not two.
    Page()->hide();
    Post(new CPluginActivatedEvent(otherId));
    ASSERT_TRUE(m_pWindow->IsStale());
    Page()->show();
    QCoreApplication::postEvent(m_pWindow, new CPluginActivatedEvent(ownId));
    Deliver();
    EXPECT_EQ(Requests("GetFileTypes"), before + 2);
    EXPECT_FALSE(m_pWindow->IsStale());
}

// A refresh (a changed folder, the console's events) rebuilds both lists and keeps the files the
// user selected selected, so that the button the user reaches for next still acts on them.
TEST_F(WindowRefresh, ARefreshKeepsTheSelection)
{
    WriteFile(Local("data/BioScripts", "keep.lua"), "local");
    WriteFile(Local("data/BioScripts", "other.lua"), "local");
    WriteFile(Remote("SCRIPT", "remote.lua"), "remote");
    LogIn();
    Deliver();
    SelectType(QStringLiteral("Protocol"));
    Select(LocalList(), {QStringLiteral("keep.lua")});
    ASSERT_TRUE(Child<QAbstractButton>("m_pUpload")->isEnabled());

    Post(new CPluginActivatedEvent(QUuid(PluginIds::kFileTransfer)));
    Deliver();
    QList<ItemInfo> selected;
    ASSERT_TRUE(m_pWindow->GetSolidItemInfos(selected, false));
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().m_sName, QStringLiteral("keep.lua"));
    EXPECT_TRUE(Child<QAbstractButton>("m_pUpload")->isEnabled());

    // The remote list's selection likewise.
    Select(RemoteList(), {QStringLiteral("remote.lua")});
    Post(new CPluginActivatedEvent(QUuid(PluginIds::kFileTransfer)));
    Deliver();
    ASSERT_TRUE(m_pWindow->GetSolidItemInfos(selected, true));
    EXPECT_EQ(selected.front().m_sName, QStringLiteral("remote.lua"));
    EXPECT_FALSE(m_pWindow->HasSolidItemInfos(false));

    // Another file type is another list: nothing is kept.
    SelectType(QStringLiteral("Assay Control Set"));
    EXPECT_FALSE(m_pWindow->HasSolidItemInfos(true));
}
} // namespace WindowRefreshTests
