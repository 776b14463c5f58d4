// The bottom panel: the session line of the main window.

#include "console/app/bottompanel/CBottomPanel.h"
#include "ConsoleTestSupport.h"
#include "StandinProcess.h"
#include "console/app/login/CBackgroundCall.h"
#include "tests/support/CFakeOptionMap.h"
#include "tests/support/CMessageBoxRecorder.h"

#include "core/broker/CInetAddress.h"
#include "core/procevent/CProcEvent.h"
#include "core/stubs/CRemoteSessionManagerStub.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QTcpServer>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace ConsoleTest;

namespace CBottomPanelTests
{
class BottomPanelTest : public ::testing::Test
{
protected:
    // TearDown runs before the fixture's members are destroyed, so waiting here keeps background
    // calls from outliving the panel they were started for. A call that still runs after 15
    // seconds fails the test.
    void TearDown() override
    {
        m_standin.Stop();
        EXPECT_TRUE(CBackgroundCall::WaitForAll(15000));
    }

    // Keeps the event loop turning in slices of at most 20 ms, because a plain blocking wait would
    // hold back whatever reaches the panel as an event. The ASSERT leaves only this helper, so
    // after a time-out the calling test carries on with its own checks.
    void WaitForQuery()
    {
        const QDeadlineTimer deadline(20000);
        while (m_panel.IsQueryRunning() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(m_panel.IsQueryRunning());
    }

    // Asks for the session's record at the port (the console's options set as after a login).
    void Query(int port, const QString& sessionId)
    {
        // The options must be in place before OnSessionChanged(true): a panel without options
        // ignores a new session, as NoSessionShowsTheWarningKeyAndNoText checks.
        m_options.SetOption("Host", "127.0.0.1");
        m_options.SetOption("Port", port);
        m_options.SetOption("SessionId", sessionId);
        m_panel.SetOptions(&m_options);
        m_panel.OnSessionChanged(true);
    }

    // Compares as images, since QPixmap has no comparison of its content.
    bool ShowsImage(const QPixmap& expected) const
    {
        return m_panel.GetIconLabel()->pixmap().toImage() == expected.toImage();
    }

    // The text a person reads in the panel.
    QString PlainText() const
    {
        // Sending the label's rich text through a document drops the tags and turns entities back
        // into characters, so the tests can compare with an ordinary string.
        QTextDocument document;
        document.setHtml(m_panel.GetTextLabel()->text());
        return document.toPlainText().replace(QChar::Nbsp, QLatin1Char(' '));
    }

    CBottomPanel m_panel;
    CFakeOptionMap m_options;
    CStandinProcess m_standin;
    QTemporaryDir m_files;
    // Ok to every box.
    CMessageBoxRecorder m_boxes;
};

TEST_F(BottomPanelTest, LayoutIsARedStripAboveTheBlueBar)
{
    // The heights below are only meaningful once the panel is shown and its layout has run.
    m_panel.show();
    QCoreApplication::processEvents();
    const auto* strip = m_panel.findChild<QWidget*>("strip");
    const auto* bar = m_panel.findChild<QWidget*>("bar");
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(strip->height(), 3);
    EXPECT_EQ(bar->height(), 24);
    EXPECT_TRUE(strip->autoFillBackground());
    EXPECT_EQ(strip->palette().color(QPalette::Window), QColor("#E0003C"));
    EXPECT_EQ(bar->palette().color(QPalette::Inactive, QPalette::Window), QColor("#1B3067"));
    EXPECT_EQ(m_panel.GetTextLabel()->textFormat(), Qt::RichText);
    EXPECT_EQ(int(m_panel.GetTextLabel()->alignment()), 0x85);
    EXPECT_EQ(CBottomPanel::NoSessionImage().size(), QSize(16, 16));
    EXPECT_EQ(CBottomPanel::SessionImage().size(), QSize(16, 16));
    EXPECT_NE(CBottomPanel::NoSessionImage().toImage(), CBottomPanel::SessionImage().toImage());
    // the content stands at the right end of the bar
    const QImage shot = m_panel.grab().toImage();
    // Row 1 lies in the strip's rows 0 to 2 and row 10 in the bar below it. Column 1 is far from
    // the content, so both pixels show plain background.
    EXPECT_EQ(shot.pixelColor(1, 1), QColor("#E0003C"));
    EXPECT_EQ(shot.pixelColor(1, 10), QColor("#1B3067"));
}

TEST_F(BottomPanelTest, NoSessionShowsTheWarningKeyAndNoText)
{
    // A stale text is set first, so the empty label proves that the panel cleared it.
    m_panel.GetTextLabel()->setText("old");
    m_panel.OnSessionChanged(false);
    EXPECT_TRUE(m_panel.GetTextLabel()->text().isEmpty());
    EXPECT_TRUE(ShowsImage(CBottomPanel::NoSessionImage()));

    // without the console's options a session changes nothing
    m_panel.GetTextLabel()->setText("old");
    m_panel.OnSessionChanged(true);
    EXPECT_EQ(m_panel.GetTextLabel()->text(), "old");
    EXPECT_FALSE(m_panel.IsQueryRunning());
}

TEST_F(BottomPanelTest, SessionRecordIsShownAsPlainText)
{
    // an account whose name looks like markup
    const QString account = "<i>lab&co</i>";
    // The configured account stores the SHA-256 of its password as hex, while the login below
    // passes the plain "pw".
    QJsonArray users{QJsonObject{
        {"name", account},
        {"passwordSha256", QString::fromLatin1(QCryptographicHash::hash("pw", QCryptographicHash::Sha256).toHex())},
        {"rights", QJsonArray{}}}};
    QFile config(m_files.filePath("users.json"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QJsonDocument(QJsonObject{{"users", users}}).toJson());
    config.close();
    const int port = m_standin.Start({"--config", config.fileName()});
    ASSERT_GT(port, 0);

    CProcEvent event;
    QString sessionId;
    CRemoteSessionManagerStub sessions(CInetAddress("127.0.0.1", port));
    ASSERT_TRUE(sessions.Login(account, "pw", sessionId, event));
    SessionInfo info;
    ASSERT_TRUE(sessions.GetSession(sessionId, info, event));

    Query(port, sessionId);
    // Checked before any event is processed: the query has to be running still when
    // OnSessionChanged returns.
    EXPECT_TRUE(m_panel.IsQueryRunning());
    WaitForQuery();

    EXPECT_TRUE(m_boxes.Texts().isEmpty()) << m_boxes.Texts().join("|").toStdString();
    EXPECT_TRUE(ShowsImage(CBottomPanel::SessionImage()));
    const QString time = QLocale::system().toString(info.m_loginTime, QLocale::ShortFormat);
    EXPECT_EQ(PlainText(), QString("Login: %1    Account: %2    Host: 127.0.0.1").arg(time, account));
    // The host is shown without its port.
    EXPECT_FALSE(PlainText().contains(QString::number(port)));
    // Looks at the raw label text, because PlainText() would have dropped the font tag.
    EXPECT_TRUE(m_panel.GetTextLabel()->text().contains("<font color=#8AB0D6>Account:</font>"));
}

TEST_F(BottomPanelTest, FailingQueryShowsTheMessageAndTheWarningLook)
{
    const struct
    {
        const char* what;
        bool instrument;
        QString code;
    } cases[] = {
        {"unknown session", true, "E10102"},
        {"no instrument", false, "E210006"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_boxes.Clear();
        int port = 0;
        if (c.instrument) {
            port = m_standin.Start();
        } else {
            // Listening for a moment yields a port chosen by the system. The server is destroyed
            // at the end of this block, so nothing listens there when the query runs.
            m_standin.Stop();
            QTcpServer closed;
            ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
            port = closed.serverPort();
        }
        ASSERT_GT(port, 0);
        Query(port, "4711");
        WaitForQuery();

        // One failure gives exactly one box. Only its start is compared, up to the code and colon;
        // the wording after that is left open.
        ASSERT_EQ(m_boxes.Texts().size(), 1);
        const QString expected = QString("Getting session info from 127.0.0.1:%1 failed:\n%2: ").arg(port).arg(c.code);
        EXPECT_TRUE(m_boxes.Texts()[0].startsWith(expected)) << m_boxes.Texts()[0].toStdString();
        // the warning look: the key with the triangle and the host, no empty account
        EXPECT_TRUE(ShowsImage(CBottomPanel::NoSessionImage()));
        EXPECT_EQ(PlainText(), "Host: 127.0.0.1");
    }
}

TEST_F(BottomPanelTest, AnEndedSessionDropsTheAnswerOfItsQuery)
{
    // The answer is held back for 1.5 seconds, so the session can end while the query is still
    // out.
    const int port = m_standin.Start({"--stall-ms", "1500", "--stall-operation", "GetSession"});
    ASSERT_GT(port, 0);
    Query(port, "4711");
    EXPECT_EQ(PlainText(), "Host: 127.0.0.1");
    m_panel.OnSessionChanged(false);
    EXPECT_TRUE(CBackgroundCall::WaitForAll(15000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_boxes.Texts().isEmpty());
    EXPECT_TRUE(m_panel.GetTextLabel()->text().isEmpty());
    EXPECT_TRUE(ShowsImage(CBottomPanel::NoSessionImage()));
}
}
