// What the transfer window says while it waits and when something goes wrong: one message for
// a lost instrument whatever else the console asks meanwhile, a wait note that names what it
// waits for, no note of a lost instrument over a new login's list, a message that says when the
// console logs out, and overwrite questions that name the files.

#include "TransferTestSupport.h"
#include "tests/support/ActiveBox.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include "filetransfer/plugin/window/CMainWindow.h"
#include "filetransfer/widgets/CInfoDlg.h"

#include <QHostAddress>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <cstdlib>

using namespace FileTransferTest;

namespace WindowMessagesTests
{
class WindowMessages : public CTransferWindowFixture
{
protected:
    void TearDown() override
    {
        CMiddlewareSettings::GetInstance().SetReadTimeout(5000);
        CTransferWindowFixture::TearDown();
    }

    // The boxes whose text starts with the text.
    QStringList BoxesStartingWith(const QString& start) const
    {
        return m_boxes.Texts().filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(start)));
    }

    // The window's wait note, when it is shown.
    CInfoDlg* ShownWaitNote() const
    {
        for (CInfoDlg* pNote : m_pWindow->findChildren<CInfoDlg*>()) {
            if (pNote->isVisible())
                return pNote;
        }
        return nullptr;
    }

    // Runs once, from the first turn of the event loop, which the wait note's showing makes
    // while the window is busy (the next refresh's first step).
    static void WhenTheWaitNoteIsUp(std::function<void()> look) { QTimer::singleShot(0, std::move(look)); }

    QString LogoutNote(quint16 port) const
    {
        return QStringLiteral("The console logs out of the instrument 127.0.0.1:%1.").arg(port);
    }

    // Saves the window (a box or a note) over the console's main window, as users see them, as
    // <screenshots>/console/<file>.
    static bool SaveOverConsole(const CConsoleHost& console, QWidget& top, const QString& file)
    {
        const QString dir = TestPaths::Screenshots() + QStringLiteral("/console");
        QImage image = console.Grab();
        QPainter painter(&image);
        painter.drawPixmap(top.geometry().topLeft() - console.Window()->geometry().topLeft(), top.grab());
        painter.end();
        return QDir().mkpath(dir) && image.save(dir + QLatin1Char('/') + file);
    }

    // The text of the button the box's focus mark stands around once the box is the active
    // window; empty when it marks none.
};

// A loopback port on which nothing listens: the instrument's file manager is gone.
quint16 ClosedPort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

QString NewSession()
{
    CProcEvent event;
    QString sessionId;
    CRemoteSessionManagerStub sessions(CStandin::Instance().Address());
    EXPECT_TRUE(sessions.Login(QStringLiteral("admin"), QStringLiteral("admin"), sessionId, event)) << event.GetCode();
    return sessionId;
}

// A download while the instrument is gone: its own failure, then one message that the
// instrument cannot be reached (saying that the console logs out), also when the console
// announces the page again while that message is open (as it does when a watched folder
// changed): the refresh asked for meanwhile runs after it, without the instrument.
TEST_F(WindowMessages, ADownloadFromAGoneInstrumentIsToldOfOnce)
{
    WriteFile(Remote("SCRIPT", "remote.lua"), "r");
    m_console.m_pPage = m_pWindow;
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    ASSERT_EQ(Names(RemoteList()), QStringList{QStringLiteral("remote.lua")});

    const quint16 gone = ClosedPort();
    ASSERT_NE(gone, 0);
    m_console.SetOption(QStringLiteral("Port"), gone);
    m_boxes.Clear();
    int announced = 0;
    m_boxes.OnEveryBox([this, &announced](CZELMessageBox&) {
        // Delivered while the box is open, as its event loop would.
        if (announced++ < 3) {
            QCoreApplication::postEvent(m_pWindow, new CPluginActivatedEvent(m_plugin.GetId()));
            QCoreApplication::sendPostedEvents(m_pWindow);
        }
    });
    Select(RemoteList(), {QStringLiteral("remote.lua")});
    Click("m_pDownload");
    m_boxes.OnEveryBox(nullptr);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    EXPECT_EQ(BoxesStartingWith(QStringLiteral("Downloading 'remote.lua' failed:\nE210006")).size(), 1)
        << qPrintable(m_boxes.Texts().join('|'));
    const QStringList lost = BoxesStartingWith(QStringLiteral("Retrieving possible file types failed:\nE210006"));
    ASSERT_EQ(lost.size(), 1) << qPrintable(m_boxes.Texts().join('|'));
    EXPECT_TRUE(lost.front().endsWith(QStringLiteral("\n\n") + LogoutNote(gone))) << qPrintable(lost.front());
    EXPECT_EQ(m_boxes.Boxes().size(), 2u) << qPrintable(m_boxes.Texts().join('|'));
    EXPECT_EQ(m_console.m_nLogouts, 1);
    // The page goes on with its local side.
    EXPECT_EQ(m_pWindow->GetCurrentCarrierType(), int(FileTransfer::CARRIER_NONE));
    EXPECT_FALSE(QFileInfo::exists(Local("data/BioScripts", "remote.lua")));
}

// An instrument that takes the connection and never answers: the wait note says what the page
// waits for (the instrument, and how long each answer may take) for the whole read time-out,
// and the time-out's message says that the console logs out.
TEST_F(WindowMessages, ASlowInstrumentsWaitNoteSaysWhatItWaitsForAndItsTimeOutTheLogout)
{
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    CConsoleHost console;
    console.Show(m_pWindow);
    // The wait note of the refreshes so far has gone, as by the time the user asks for the next.
    QTest::qWait(600);
    ASSERT_EQ(ShownWaitNote(), nullptr);
    // Connections are taken (by the system, into the queue) and never answered.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    CMiddlewareSettings::GetInstance().SetReadTimeout(400);
    m_console.SetOption(QStringLiteral("Port"), silent.serverPort());
    m_console.m_pPage = m_pWindow;
    m_boxes.Clear();
    QStringList notesUnderBoxes;
    m_boxes.OnEveryBox([this, &notesUnderBoxes](CZELMessageBox&) {
        if (CInfoDlg* pNote = ShownWaitNote())
            notesUnderBoxes << pNote->GetLabel()->text();
    });

    QString waitText;
    bool shot = false;
    WhenTheWaitNoteIsUp([&] {
        CInfoDlg* pNote = ShownWaitNote();
        if (!pNote)
            return;
        waitText = pNote->GetLabel()->text();
        shot = SaveOverConsole(console, *pNote, QStringLiteral("filetransfer_wait_note_slow_instrument.png"));
    });
    Refresh();
    m_boxes.OnEveryBox(nullptr);

    EXPECT_EQ(waitText, QStringLiteral("Refreshing, please wait...\nAsking the instrument 127.0.0.1:%1 for its file "
                                       "types and files (up to 0.4 s for each answer).")
                            .arg(silent.serverPort()));
    EXPECT_TRUE(shot);
    const QStringList timedOut = BoxesStartingWith(QStringLiteral("Retrieving possible file types failed:\nE210009: "));
    ASSERT_EQ(timedOut.size(), 1) << qPrintable(m_boxes.Texts().join('|'));
    EXPECT_TRUE(timedOut.front().endsWith(QStringLiteral("\n\n") + LogoutNote(silent.serverPort())))
        << qPrintable(timedOut.front());
    EXPECT_EQ(m_console.m_nLogouts, 1);
    // The message has the screen to itself: the note went before it.
    EXPECT_EQ(notesUnderBoxes, QStringList());
}

// A download over a local file (answered Yes) and an upload, from an instrument that takes the
// connection and never answers: from the transfer's first call on, a wait note names the file, the
// instrument and how long each answer may take, over the page painted again without the closed
// question; it goes before the time-out's message.
class TransferWaitNotes : public WindowMessages
{
protected:
    struct SSeen
    {
        QString note;             // the text of the transfer's wait note
        QString markedInQuestion; // the button the overwrite question's focus mark stands around
        QStringList notesUnderBoxes;
        bool shot = false;
    };

    // Transfers the file of the list to or from a silent instrument (read time-out 0.4 s), with
    // the console's window shown; screenshots of the question and the note.
    SSeen TransferFromASilentInstrument(bool download, const QString& name, const QString& shot)
    {
        SSeen seen;
        LogIn();
        SelectType(QStringLiteral("Protocol"));
        CConsoleHost console;
        console.Show(m_pWindow);
        // The wait notes of the refreshes so far have gone, as by the time the user transfers.
        QTest::qWait(600);
        EXPECT_EQ(ShownWaitNote(), nullptr);
        Select(download ? RemoteList() : LocalList(), {name});
        CMiddlewareSettings::GetInstance().SetReadTimeout(400);
        m_console.SetOption(QStringLiteral("Port"), m_silent.serverPort());
        m_console.m_pPage = m_pWindow;
        m_boxes.Clear();
        m_boxes.AnswerQuestions(QMessageBox::Yes);
        m_boxes.OnEveryBox([&](CZELMessageBox& box) {
            if (CInfoDlg* pNote = ShownWaitNote())
                seen.notesUnderBoxes << pNote->GetLabel()->text();
            if (box.icon() != QMessageBox::Question)
                return;
            seen.markedInQuestion = MarkedButtonText(box);
            EXPECT_TRUE(SaveOverConsole(console, box, QStringLiteral("filetransfer_overwrite_question.png")));
        });
        // Looks from every turn of the event loop that the page makes while it waits, until the
        // transfer's note is up.
        QTimer look;
        look.setInterval(0);
        QObject::connect(&look, &QTimer::timeout, [&] {
            CInfoDlg* pNote = ShownWaitNote();
            if (!pNote || !pNote->GetLabel()->text().contains(name))
                return;
            look.stop();
            seen.note = pNote->GetLabel()->text();
            seen.shot = SaveOverConsole(console, *pNote, shot);
        });
        look.start();
        Click(download ? "m_pDownload" : "m_pUpload");
        look.stop();
        m_boxes.OnEveryBox(nullptr);
        return seen;
    }

    QTcpServer m_silent;
};

TEST_F(TransferWaitNotes, ADownloadOverALocalFileAnsweredYes)
{
    WriteFile(Local("data/BioScripts", "both.lua"), "local");
    WriteFile(Remote("SCRIPT", "both.lua"), "remote");
    ASSERT_TRUE(m_silent.listen(QHostAddress::LocalHost, 0));
    const SSeen seen = TransferFromASilentInstrument(
        true, QStringLiteral("both.lua"), QStringLiteral("filetransfer_download_wait_note_slow_instrument.png"));

    ASSERT_FALSE(m_boxes.Boxes().empty());
    EXPECT_EQ(m_boxes.Boxes().front().icon, QMessageBox::Question) << "the overwrite question comes first";
    EXPECT_EQ(seen.markedInQuestion, QStringLiteral("Yes"));
    EXPECT_EQ(seen.note, QStringLiteral("<html>Downloading <b>'both.lua'</b>, please wait...<br>Asking the instrument "
                                        "127.0.0.1:%1 for the file (up to 0.4 s for each answer).</html>")
                             .arg(m_silent.serverPort()));
    EXPECT_TRUE(seen.shot);
    EXPECT_EQ(BoxesStartingWith(QStringLiteral("Downloading 'both.lua' failed:\nE210009: ")).size(), 1)
        << qPrintable(m_boxes.Texts().join('|'));
    // The message has the screen to itself: the note went before it.
    EXPECT_EQ(seen.notesUnderBoxes, QStringList());
    EXPECT_EQ(ReadFile(Local("data/BioScripts", "both.lua")), QByteArray("local"));
}

TEST_F(TransferWaitNotes, AnUpload)
{
    WriteFile(Local("data/BioScripts", "new.lua"), "new");
    ASSERT_TRUE(m_silent.listen(QHostAddress::LocalHost, 0));
    const SSeen seen = TransferFromASilentInstrument(
        false, QStringLiteral("new.lua"), QStringLiteral("filetransfer_upload_wait_note_slow_instrument.png"));

    EXPECT_EQ(seen.note, QStringLiteral("<html>Uploading <b>'new.lua'</b>, please wait...<br>Sending the file to the "
                                        "instrument 127.0.0.1:%1 (up to 0.4 s for each answer).</html>")
                             .arg(m_silent.serverPort()));
    EXPECT_TRUE(seen.shot);
    EXPECT_EQ(BoxesStartingWith(QStringLiteral("Uploading 'new.lua' failed:\nE210009: ")).size(), 1)
        << qPrintable(m_boxes.Texts().join('|'));
    EXPECT_EQ(seen.notesUnderBoxes, QStringList());
}

// The information box after a configuration file reached the instrument stands in the middle of
// the console's window, also while no window is active (the user turned to another program
// during the upload): its OK button, the box's default, carries the focus mark, and the box shows
// its whole text.
TEST_F(WindowMessages, TheUploadNoticeMarksItsFocusedButton)
{
    WriteFile(Local("data/config", "settings.xml"), "1");
    LogIn();
    SelectType(QStringLiteral("Configuration"));
    CConsoleHost console;
    console.Show(m_pWindow);
    Select(LocalList(), {QStringLiteral("settings.xml")});
    m_boxes.Clear();
    QString marked;
    bool shot = false;
    bool textFits = false;
    QWidget* pOver = nullptr;
    QPoint offCentre;
    bool inside = false;
    m_boxes.OnEveryBox([&](CZELMessageBox& box) {
        if (box.icon() != QMessageBox::Information)
            return;
        marked = MarkedButtonText(box);
        // Over the console's window, whichever window is active (none here: the test activates none).
        pOver = box.parentWidget() ? box.parentWidget()->window() : nullptr;
        offCentre = box.frameGeometry().center() - console.Window()->frameGeometry().center();
        inside = console.Window()->frameGeometry().contains(box.frameGeometry());
        auto* pText = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        // A wrapped text needs its height at the label's width, an unwrapped one its width.
        textFits = pText && pText->isVisible()
                   && (pText->wordWrap() ? pText->heightForWidth(pText->width()) <= pText->height()
                                         : pText->sizeHint().width() <= pText->width());
        shot = SaveOverConsole(console, box, QStringLiteral("filetransfer_upload_notice.png"));
    });
    Click("m_pUpload");
    m_boxes.OnEveryBox(nullptr);

    ASSERT_EQ(m_boxes.Boxes().size(), 1u) << qPrintable(m_boxes.Texts().join('|'));
    EXPECT_EQ(m_boxes.Boxes().front().icon, QMessageBox::Information);
    EXPECT_EQ(marked, QStringLiteral("OK"));
    EXPECT_EQ(pOver, console.Window());
    // In the middle (Qt allows for a title bar that an X server without a window manager lacks).
    EXPECT_TRUE(inside);
    EXPECT_LE(std::abs(offCentre.x()), console.Window()->width() / 8) << offCentre.x();
    EXPECT_LE(std::abs(offCentre.y()), console.Window()->height() / 8) << offCentre.y();
    EXPECT_TRUE(textFits);
    EXPECT_TRUE(shot);
}

// After the instrument was lost, a new login's first listing shows no note of the lost one on
// the remote site: it goes with the session event, before the listing (which may take a while).
TEST_F(WindowMessages, ANewLoginsListingShowsNoNoteOfTheLostInstrument)
{
    WriteFile(Local("data/BioScripts", "kept.lua"), "k");
    WriteFile(Remote("SCRIPT", "remote.lua"), "r");
    m_console.m_pPage = m_pWindow;
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    const quint16 gone = ClosedPort();
    m_console.SetOption(QStringLiteral("Port"), gone);
    Refresh();
    QCoreApplication::processEvents();
    ASSERT_FALSE(RemoteList()->PlaceholderText().isEmpty());

    // Logged in again, to the instrument that is back.
    m_console.SetOption(QStringLiteral("Host"), QStringLiteral("127.0.0.1"));
    m_console.SetOption(QStringLiteral("Port"), CStandin::Instance().Address().GetPort());
    m_sessionId = NewSession();
    // The wait note of the last refresh has gone, as by the time the user logs in again.
    QTest::qWait(600);
    ASSERT_EQ(ShownWaitNote(), nullptr);
    QString duringListing = QStringLiteral("<not looked at>");
    bool noteUp = false;
    WhenTheWaitNoteIsUp([&] {
        noteUp = ShownWaitNote() != nullptr;
        duringListing = RemoteList()->PlaceholderText();
        // Still during the login's listing.
        if (noteUp) {
            EXPECT_EQ(
                ShownWaitNote()->GetLabel()->text(),
                QStringLiteral("Refreshing, please wait...\nAsking the instrument 127.0.0.1:%1 for its file types and "
                               "files (up to 5 s for each answer).")
                    .arg(CStandin::Instance().Address().GetPort()));
        }
    });
    m_boxes.Clear();
    LogIn();
    QCoreApplication::processEvents();

    EXPECT_TRUE(noteUp);
    EXPECT_EQ(duringListing, QString());
    SelectType(QStringLiteral("Protocol"));
    EXPECT_EQ(Names(RemoteList()), (QStringList{QString(), QStringLiteral("remote.lua")}));
    EXPECT_EQ(RemoteList()->PlaceholderText(), QString());
    EXPECT_TRUE(m_boxes.IsEmpty()) << qPrintable(m_boxes.Texts().join('|'));

    // As users see it after the login: the console's main window at its size, both lists whole.
    CConsoleHost console;
    console.Show(m_pWindow);
    EXPECT_TRUE(console.SaveScreenshot(QStringLiteral("filetransfer_remote_list_after_login.png")));
    EXPECT_TRUE(console.ClippedWidgets().isEmpty()) << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
}

// The overwrite questions of an upload and a download name the files the other side has, and
// say where an older file would replace a newer one (at most ten names, then how many more).
TEST_F(WindowMessages, TheOverwriteQuestionsNameTheFilesAndAnOlderOneReplacingANewer)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime older = now.addDays(-2);
    const QDateTime newer = now.addDays(-1);
    WriteFile(Local("data/BioScripts", "a.lua"), "local a", older);
    WriteFile(Remote("SCRIPT", "a.lua"), "remote a", newer);
    WriteFile(Local("data/BioScripts", "b.lua"), "local b", newer);
    WriteFile(Remote("SCRIPT", "b.lua"), "remote b", older);
    for (int i = 0; i < 12; ++i) {
        const QString name = QStringLiteral("m%1.lua").arg(i, 2, 10, QLatin1Char('0'));
        WriteFile(Local("data/BioScripts", name), "l", older);
        WriteFile(Remote("SCRIPT", name), "r", i < 3 ? newer : older);
    }
    LogIn();
    SelectType(QStringLiteral("Protocol"));
    const QLocale locale = QLocale::system();
    const auto shown = [&](const QString& name, bool remote) {
        const QFileInfo info(remote ? Remote("SCRIPT", name) : Local("data/BioScripts", name));
        return locale.toString(info.lastModified().toLocalTime(), locale.dateTimeFormat(QLocale::ShortFormat));
    };
    QStringList many;
    for (int i = 0; i < 12; ++i)
        many << QStringLiteral("m%1.lua").arg(i, 2, 10, QLatin1Char('0'));
    const struct
    {
        bool upload;
        QStringList names;
        QString question;
    } cases[] = {
        {true,
         {QStringLiteral("a.lua")},
         QStringLiteral("'a.lua' already exists on the remote side.\nAn older file replaces a newer one: the file "
                        "there was modified %1, the one that replaces it %2.\nDo you really want to overwrite it?")
             .arg(shown(QStringLiteral("a.lua"), true), shown(QStringLiteral("a.lua"), false))},
        {true,
         {QStringLiteral("b.lua")},
         QStringLiteral("'b.lua' already exists on the remote side.\nDo you really want to overwrite it?")},
        {false,
         {QStringLiteral("b.lua")},
         QStringLiteral("'b.lua' already exists on the local side.\nAn older file replaces a newer one: the file "
                        "there was modified %1, the one that replaces it %2.\nDo you really want to overwrite it?")
             .arg(shown(QStringLiteral("b.lua"), false), shown(QStringLiteral("b.lua"), true))},
        {true,
         {QStringLiteral("a.lua"), QStringLiteral("b.lua")},
         QStringLiteral("These 2 selected files already exist on the remote side:\n'a.lua' (newer there)\n'b.lua'\n"
                        "An older file replaces a newer one for 1 of them.\nDo you really want to overwrite them?")},
        {true, many,
         QStringLiteral("These 12 selected files already exist on the remote side:\n'm00.lua' (newer there)\n"
                        "'m01.lua' (newer there)\n'm02.lua' (newer there)\n'm03.lua'\n'm04.lua'\n'm05.lua'\n"
                        "'m06.lua'\n'm07.lua'\n'm08.lua'\n'm09.lua'\nand 2 more\nAn older file replaces a newer "
                        "one for 3 of them.\nDo you really want to overwrite them?")},
    };
    m_boxes.AnswerQuestions(QMessageBox::No);
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.names.join(',')));
        m_boxes.Clear();
        Select(c.upload ? LocalList() : RemoteList(), c.names);
        Click(c.upload ? "m_pUpload" : "m_pDownload");
        ASSERT_EQ(m_boxes.Boxes().size(), 1u) << qPrintable(m_boxes.Texts().join('|'));
        EXPECT_EQ(m_boxes.Boxes().front().icon, QMessageBox::Question);
        EXPECT_EQ(m_boxes.Boxes().front().text, c.question);
    }
    // No was the answer: nothing moved.
    EXPECT_EQ(ReadFile(Remote("SCRIPT", "a.lua")), QByteArray("remote a"));
    EXPECT_EQ(ReadFile(Local("data/BioScripts", "b.lua")), QByteArray("local b"));
}
}
