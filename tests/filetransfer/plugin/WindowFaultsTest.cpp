// The transfer window when a transfer or the instrument fails: the messages of a transfer have
// the screen to themselves, and a page whose instrument went away goes on with its local side.

#include "TransferTestSupport.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include "filetransfer/plugin/window/CMainWindow.h"
#include "filetransfer/widgets/CProgressDlg.h"

#include <QHostAddress>
#include <QLabel>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

using namespace FileTransferTest;

namespace WindowFaultsTests
{
class WindowFaults : public CTransferWindowFixture
{};

// Cancels the window's progress dialog: the user presses Cancel once the progress is back
// after a message of the instrument shown during the transfer (the message has the screen to
// itself).
void CancelTransfers(CMessageBoxRecorder& boxes, QWidget* pWindow, int* pCanceled)
{
    boxes.OnEveryBox([pWindow, pCanceled](CZELMessageBox&) {
        QTimer::singleShot(0, pWindow, [pWindow, pCanceled] {
            for (CProgressDlg* pDialog : pWindow->findChildren<CProgressDlg*>()) {
                if (pDialog->isVisible() && !pDialog->wasCanceled()) {
                    pDialog->cancel();
                    ++*pCanceled;
                }
            }
        });
    });
}

// The progress dialogs and wait notes of the window that are alive or shown while a box is.
QStringList ProgressUnder(QWidget* pWindow)
{
    QStringList found;
    for (CProgressDlg* pDialog : pWindow->findChildren<CProgressDlg*>())
        found << QStringLiteral("progress '%1'%2")
                     .arg(pDialog->labelText(), pDialog->isVisible() ? QStringLiteral(" shown") : QString());
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (pWidget->inherits("CInfoDlg") && pWidget->isVisible())
            found << QStringLiteral("wait note");
    }
    return found;
}

// A transfer the instrument refuses: an upload whose name the instrument has by now, a download
// of a file it no longer has. The refusal's box is the only window up: the progress of the
// transfer ended before it, and nothing comes up over it.
TEST_F(WindowFaults, ARefusedTransfersBoxIsNeverCoveredByItsProgress)
{
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    const struct
    {
        bool upload;
        const char* name;
        const char* start;
    } cases[] = {
        {true, "Worklist_Morning.lua", "Uploading 'Worklist_Morning.lua' failed:\nE"},
        {false, "gone.lua", "Downloading 'gone.lua' failed:\nE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QLatin1String(c.name);
        if (c.upload)
            WriteFile(Local("data/BioScripts", name), QByteArray(300 * 1024, 'o'));
        else
            WriteFile(Remote("SCRIPT", name), QByteArray(300 * 1024, 'g'));
        Refresh();
        // After the lists were built: the instrument takes a file of the name, or loses its own.
        if (c.upload)
            WriteFile(Remote("SCRIPT", name), "theirs");
        else
            ASSERT_TRUE(QFile::remove(Remote("SCRIPT", name)));
        // The refresh's wait note has gone by the time the user clicks.
        QTest::qWait(600);
        ASSERT_EQ(ProgressUnder(m_pWindow), QStringList());

        QStringList underBoxes;
        m_boxes.Clear();
        m_boxes.OnEveryBox([this, &underBoxes](CZELMessageBox& box) {
            underBoxes << box.text() + QStringLiteral(" | ") + ProgressUnder(m_pWindow).join(QStringLiteral(", "));
        });
        Select(c.upload ? LocalList() : RemoteList(), {name});
        Click(c.upload ? "m_pUpload" : "m_pDownload");
        m_boxes.OnEveryBox(nullptr);
        ASSERT_EQ(m_boxes.Boxes().size(), 1u) << qPrintable(m_boxes.Texts().join('|'));
        EXPECT_EQ(m_boxes.Boxes().front().icon, QMessageBox::Critical);
        EXPECT_TRUE(m_boxes.Boxes().front().text.startsWith(QLatin1String(c.start)))
            << qPrintable(m_boxes.Boxes().front().text);
        ASSERT_EQ(underBoxes.size(), 1);
        EXPECT_TRUE(underBoxes.front().endsWith(QStringLiteral(" | "))) << qPrintable(underBoxes.front());
        // Nor does a progress come up after it.
        EXPECT_TRUE(m_pWindow->findChildren<CProgressDlg*>().isEmpty());
    }
    EXPECT_EQ(ReadFile(Remote("SCRIPT", "Worklist_Morning.lua")), QByteArray("theirs"));
    EXPECT_FALSE(QFileInfo::exists(Local("data/BioScripts", "gone.lua")));
}

TEST_F(WindowFaults, ACancelledUploadLeavesNothingCompleteOnTheInstrument)
{
    const QByteArray big(4 * 102400, 'c');
    WriteFile(Local("data/BioScripts", "new.lua"), big);
    WriteFile(Local("data/BioScripts", "kept.lua"), big);
    WriteFile(Remote("SCRIPT", "kept.lua"), "the instrument's own", QDateTime::currentDateTime().addDays(-4));
    const QDateTime keptTime = QFileInfo(Remote("SCRIPT", "kept.lua")).lastModified();
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    Standin().m_bWarnFirstChunk = true;
    const qsizetype requestsBefore = CStandin::Instance().RequestLog().count(QStringLiteral("UploadFile"));
    for (const QString& name : {QStringLiteral("new.lua"), QStringLiteral("kept.lua")}) {
        Standin().m_nUploadChunks = 0;
        Select(LocalList(), {name});
        m_boxes.Clear();
        int canceled = 0;
        CancelTransfers(m_boxes, m_pWindow, &canceled);
        Click("m_pUpload");
        m_boxes.OnEveryBox(nullptr);
        EXPECT_EQ(canceled, 1) << qPrintable(name);
        // The instrument's warning (the transfer went on), then the cancel.
        const QStringList texts = m_boxes.Texts();
        ASSERT_GE(texts.size(), 2) << qPrintable(name);
        EXPECT_TRUE(texts.at(texts.size() - 2).contains(QStringLiteral("resulted in the following warning")))
            << qPrintable(texts.join('|'));
        EXPECT_TRUE(texts.last().contains(QStringLiteral("W200019"))) << qPrintable(texts.join('|'));
        // The chunk in which the progress came back after the warning, and none flagged as the last.
        EXPECT_EQ(Standin().m_nUploadChunks, 2) << "no further chunk, and none flagged as the last";
    }
    // Nothing of the new file, and the existing file as it was.
    EXPECT_FALSE(QFileInfo::exists(Remote("SCRIPT", "new.lua")));
    EXPECT_EQ(ReadFile(Remote("SCRIPT", "kept.lua")), QByteArray("the instrument's own"));
    EXPECT_EQ(QFileInfo(Remote("SCRIPT", "kept.lua")).lastModified(), keptTime);
    EXPECT_EQ(CStandin::Instance().RequestLog().count(QStringLiteral("UploadFile")) - requestsBefore, 2);
}

// A loopback port on which nothing listens: the instrument's file manager is gone.
quint16 ClosedPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// A new session with the stand-in.
QString NewSession()
{
    CProcEvent event;
    QString sessionId;
    CRemoteSessionManagerStub sessions(CStandin::Instance().Address());
    EXPECT_TRUE(sessions.Login(QStringLiteral("admin"), QStringLiteral("admin"), sessionId, event)) << event.GetCode();
    return sessionId;
}

// Logged in, the instrument goes away; a refresh or a return to the page tells of it once (the
// connection box), asks the console to log out and shows the local formats and files with a
// note on the remote site, whether the console has answered the logout yet or not. A new login
// takes the note away.
TEST_F(WindowFaults, APageWhoseInstrumentWentAwayKeepsItsLocalSideAndSaysSo)
{
    WriteFile(Local("data/BioScripts", "kept.lua"), "k");
    WriteFile(Remote("SCRIPT", "remote.lua"), "r");
    const struct
    {
        bool consoleForgets; // the console answers the logout as it does: session gone, page told
        bool activation;     // the page is shown again instead of refreshed
    } cases[] = {{true, false}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "console forgets " << c.consoleForgets << ", activation " << c.activation);
        m_console.m_pPage = c.consoleForgets ? m_pWindow : nullptr;
        m_console.m_nLogouts = 0;
        m_console.SetOption(QStringLiteral("Port"), CStandin::Instance().Address().GetPort());
        LogIn();
        SelectType(QStringLiteral("Protocol"));
        ASSERT_EQ(Names(RemoteList()), (QStringList{QString(), QStringLiteral("remote.lua")}));
        m_boxes.Clear();

        const quint16 gone = ClosedPort();
        ASSERT_NE(gone, 0);
        m_console.SetOption(QStringLiteral("Port"), gone);
        if (c.activation)
            Post(new CPluginActivatedEvent(m_plugin.GetId()));
        else
            Click("m_pRefreshList");
        QCoreApplication::processEvents();

        ASSERT_EQ(m_boxes.Boxes().size(), 1u) << qPrintable(m_boxes.Texts().join('|'));
        EXPECT_TRUE(
            m_boxes.Boxes().front().text.startsWith(QStringLiteral("Retrieving possible file types failed:\nE210006")))
            << qPrintable(m_boxes.Boxes().front().text);
        EXPECT_EQ(m_console.m_nLogouts, 1);
        auto* pTypes = Child<QComboBox>("m_pFileType");
        EXPECT_EQ(pTypes->count(), 36);
        EXPECT_EQ(pTypes->currentText(), QStringLiteral("Protocol"));
        EXPECT_EQ(Names(LocalList()), QStringList{QStringLiteral("kept.lua")});
        EXPECT_EQ(RemoteList()->rowCount(), 0);
        EXPECT_FALSE(Child<QLabel>("m_pLocalDir")->text().isEmpty());
        EXPECT_EQ(m_pWindow->GetCurrentCarrierType(), int(FileTransfer::CARRIER_NONE));
        EXPECT_EQ(
            RemoteList()->PlaceholderText(),
            QStringLiteral("The instrument 127.0.0.1:%1 cannot be reached. Log in again once it is back.").arg(gone));

        if (&c == &cases[0]) {
            // As users see it: in the console's main window, the note whole.
            CConsoleHost console;
            console.Show(m_pWindow);
            EXPECT_TRUE(console.SaveScreenshot(QStringLiteral("filetransfer_page_instrument_gone.png")));
            EXPECT_TRUE(console.ClippedWidgets().isEmpty())
                << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
        }

        // Nothing more is asked of it.
        Refresh();
        QCoreApplication::processEvents();
        EXPECT_EQ(m_boxes.Boxes().size(), 1u) << qPrintable(m_boxes.Texts().join('|'));
        EXPECT_EQ(m_console.m_nLogouts, 1);
        EXPECT_EQ(Names(LocalList()), QStringList{QStringLiteral("kept.lua")});

        // Logged in again, to the instrument that is back.
        m_console.SetOption(QStringLiteral("Port"), CStandin::Instance().Address().GetPort());
        m_console.SetOption(QStringLiteral("Host"), QStringLiteral("127.0.0.1"));
        m_sessionId = NewSession();
        LogIn();
        QCoreApplication::processEvents();
        SelectType(QStringLiteral("Protocol"));
        EXPECT_EQ(Names(RemoteList()), (QStringList{QString(), QStringLiteral("remote.lua")}));
        EXPECT_EQ(RemoteList()->PlaceholderText(), QString());
    }
}
}
