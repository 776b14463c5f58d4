// Login and logout in the main window, end to end against the stand-in instrument.

#include "ConsoleTestSupport.h"
#include "FakeTrayIcon.h"
#include "StandinProcess.h"
#include "console/app/bottompanel/CBottomPanel.h"
#include "console/app/login/CBackgroundCall.h"
#include "console/app/login/CLoginThread.h"
#include "console/app/mainwindow/CMainWindow.h"
#include "console/app/mainwindow/ConsoleResources.h"
#include "console/app/pluginhost/CCommandLine.h"
#include "console/app/pluginhost/CPluginManager.h"
#include "filetransfer/widgets/CInfoDlg.h"
#include "tests/support/CMessageBoxRecorder.h"

#include "console/common/ConsoleCodes.h"
#include "core/procevent/ProcEventEnums.h"
#include "core/stubs/IRemoteSessionManager.h"
#include "platform/klog/CKLog.h"
#include "platform/process/CMiddlewareSettings.h"
#include "platform/process/CStopRequest.h"
#include "platform/process/CStopSignals.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

using namespace ConsoleTest;

namespace CLoginSessionTests
{
// A login attempt whose outcome the test decides.
class CScriptedLoginThread : public CLoginThread
{
public:
    // The base gets a null password: run() below contacts nothing, so none is needed.
    CScriptedLoginThread(const CInetAddress& address, const QString& user, bool loggedIn, const QString& sessionId,
                         const CProcEvent& event)
        : CLoginThread(address, user, QString()), m_loggedIn(loggedIn), m_sessionId(sessionId), m_event(event)
    {}

protected:
    // Takes the place of the real attempt. It only hands the prepared outcome to SetResult, so the
    // window picks up a scripted result by the same way as a real one.
    void run() override { SetResult(m_loggedIn, m_sessionId, m_event); }

private:
    bool m_loggedIn;
    QString m_sessionId;
    CProcEvent m_event;
};

// A main window whose next login attempt is scripted (when a script is set).
class CScriptedMainWindow : public CMainWindow
{
public:
    using CMainWindow::CMainWindow;

    struct SScript
    {
        bool loggedIn = false;
        QString sessionId;
        CProcEvent event;
    };
    // Empty means a real login. It is not reset after use, so once set it decides each later login
    // of this window. StartConsole builds a new window and so starts again without a script.
    std::optional<SScript> m_script;

protected:
    // The hook through which the window gets its login thread. The script's values are copied into
    // the thread, so changing m_script afterwards does not alter an attempt already created.
    CLoginThread* CreateLoginThread(const CInetAddress& address, const QString& user, const QString& password) override
    {
        if (!m_script)
            return CMainWindow::CreateLoginThread(address, user, password);
        return new CScriptedLoginThread(address, user, m_script->loggedIn, m_script->sessionId, m_script->event);
    }
};

// The process's stop request armed as the console's main arms it, while the object lives.
class CArmedStop
{
public:
    // The request is reached through static calls and so shared by the whole process. A test that
    // arms it must hold this object for as long as it raises signals.
    CArmedStop() { platform::CStopRequest::Arm(); }
    ~CArmedStop()
    {
        // A request still raised would outlast the test and reach the ones that follow, so it is
        // cleared as well as disarmed.
        platform::CStopRequest::Clear();
        platform::CStopRequest::Disarm();
    }
    // A copy's destructor would clear and disarm the request while the first object still counts
    // on it.
    CArmedStop(const CArmedStop&) = delete;
    CArmedStop& operator=(const CArmedStop&) = delete;
};

// Lower-case hex of the digest over the UTF-8 bytes, 64 characters long, as written to the
// "passwordSha256" field of the users file.
QString Sha256(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

class LoginSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterConsoleResources();
        // The tests destroy and replace main windows within one QApplication. Without this,
        // closing the last one could ask the application to quit.
        QApplication::setQuitOnLastWindowClosed(false);
        CCommandLine::Instance()->Parse({"kClient"});
        // The settings object is a singleton, so this read timeout holds for the whole process
        // until TearDown puts the default back.
        CMiddlewareSettings::GetInstance().SetReadTimeout(5000);
        // Ok to every notice, No to every question.
        m_boxes.AnswerQuestions(QMessageBox::No);
        // The plug-ins must be in the directory before StartConsole creates the manager on its
        // path.
        m_dir.Copy("kPluginTestPage");
        m_dir.Copy("kPluginTestStart");
    }

    void TearDown() override
    {
        m_window.reset();
        m_manager.reset();
        for (CStandinProcess& standin : m_standins)
            standin.Stop();
        EXPECT_TRUE(CBackgroundCall::WaitForAll(15000));
        CMiddlewareSettings::GetInstance().SetReadTimeout(CMiddlewareSettings::DefaultReadTimeout);
    }

    // A stand-in instrument with a users file of its own: anna (password "S3cret-pw") and admin.
    int StartStandin(int index, QStringList arguments = QStringList())
    {
        // One file for each index, such as users0.json and users1.json, so the two instruments do
        // not share users. It is written on the first start only; a restart of the same index
        // within a test finds it and reuses it.
        const QString config = m_files.filePath(QStringLiteral("users%1.json").arg(index));
        if (!QFile::exists(config)) {
            QJsonArray users;
            for (const auto& [name, password] : {std::pair{"anna", "S3cret-pw"}, std::pair{"admin", "admin"}})
                users.append(
                    QJsonObject{{"name", name}, {"passwordSha256", Sha256(password)}, {"rights", QJsonArray{"*"}}});
            QFile file(config);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            // The QFile goes out of scope at the end of this block, which flushes and closes it
            // before the process that reads it is started.
            file.write(QJsonDocument(QJsonObject{{"users", users}}).toJson());
        }
        // Added behind the caller's arguments, so a test passes only the switches that matter to
        // it.
        arguments << QStringLiteral("--config") << config;
        // The result is the port to log in to. Callers check that it is above 0 before using it.
        return m_standins[index].Start(arguments);
    }

    // Replaces any earlier console of the same test, again window first and manager second.
    // Nothing is logged in afterwards.
    void StartConsole()
    {
        m_window.reset();
        m_manager.reset();
        m_manager = std::make_unique<CPluginManager>(m_dir.Path());
        // Each window gets a new tray icon, but all of them write to the one state held in m_tray,
        // which outlives the windows.
        m_window = std::make_unique<CScriptedMainWindow>(m_manager.get(), std::make_unique<CFakeTrayIcon>(m_tray));
        m_window->show();
        QCoreApplication::sendPostedEvents();
        // Boxes shown while starting are dropped, so a test can count those of its login alone.
        m_boxes.Clear();
    }

    // Logs in and waits until the window has taken the outcome and the bottom panel its record.
    void Login(int port, const QString& user, const QString& password, const QString& host = "127.0.0.1")
    {
        m_window->BeginLogin(host, port, user, password);
        // A limit against a hang; a login normally ends long before the 30 seconds are over.
        const QDeadlineTimer deadline(30000);
        // Both conditions are needed: the panel's query for the session record follows the login,
        // so the end of the login alone would be too early. The loop must process events, since
        // the results reach the window and the panel through them.
        while ((m_window->IsLoginRunning() || m_window->GetBottomPanel()->IsQueryRunning()) && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        // A failed ASSERT leaves only this helper. The calling test goes on, so its own checks
        // have to hold the result.
        ASSERT_FALSE(m_window->IsLoginRunning());
        QCoreApplication::sendPostedEvents();
    }

    QWidget* Page(const QUuid& id) const
    {
        // Found by object name, so this helper depends on the window keeping that name for its
        // stack.
        auto* stack = m_window->findChild<QStackedWidget*>("m_pStackedWidget");
        // The test pages carry their plug-in id as window title, which is what tells them apart
        // here. Null if no page has the id.
        for (int i = 0; i < stack->count(); ++i)
            if (stack->widget(i)->windowTitle() == id.toString())
                return stack->widget(i);
        return nullptr;
    }
    // How often the start page and the plug-in page, in that order, have received event 1001. The
    // counts only grow, so tests take them before acting and compare: from {1, 1}, a login gives
    // {2, 2} and the logout after it {3, 3}.
    QList<int> SessionEvents() const
    {
        return {static_cast<int>(ReceivedEvents(Page(kStartId)).count("1001")),
                static_cast<int>(ReceivedEvents(Page(kPageId)).count("1001"))};
    }
    // Matched by its visible text, so it needs the untranslated user interface. Null if there is
    // no such action.
    QAction* LogoutAction() const
    {
        for (QAction* action : m_window->findChildren<QAction*>())
            if (action->text() == "Logout")
                return action;
        return nullptr;
    }
    // The texts of the recorded boxes that start with the prefix, in the order recorded. The
    // default prefix is empty and matches every box.
    QStringList Texts(const QString& prefix = QString()) const
    {
        QStringList texts;
        for (const CMessageBoxRecorder::SBox& message : m_boxes.Boxes())
            if (message.text.startsWith(prefix))
                texts << message.text;
        return texts;
    }
    // Runs the event loop, as the console's main does with its stop signals wired to the window,
    // until the window has handled the signal raised (the loop ends at once when the console
    // ends); the loop's exit code.
    int RunStop(int signal)
    {
        platform::CStopSignals stopSignals;
        EXPECT_TRUE(stopSignals.IsActive());
        // Connected before the exit call below. The window lives in this thread, so its slot runs
        // directly when the signal is emitted, including the question it may ask.
        QObject::connect(&stopSignals, &platform::CStopSignals::Requested, m_window.get(),
                         &CMainWindow::OnStopRequested);
        // Queued: once the window's slot has returned. The calls left pending go with the context.
        QObject context;
        QObject::connect(
            &stopSignals, &platform::CStopSignals::Requested, &context, [] { QCoreApplication::exit(0); },
            Qt::QueuedConnection);
        // Raised from a timer so that the loop is already running when the signal arrives. Raised
        // before exec(), it would test a different situation.
        QTimer::singleShot(0, &context, [signal] { ::raise(signal); });
        // A guard against a hang only.
        QTimer::singleShot(60000, &context, [] { QCoreApplication::exit(1); });
        return QApplication::exec();
    }

    // Logged out means the three session options are unset, not merely empty or 0, and the action
    // is disabled. Needs a window, so call StartConsole first.
    void ExpectNoSession() const
    {
        for (const char* name : {"Host", "Port", "SessionId"})
            EXPECT_TRUE(m_window->GetOption(name).isNull()) << name;
        EXPECT_FALSE(LogoutAction()->isEnabled());
    }

    // Members are destroyed in reverse order, so this one is in place before the others are built
    // and is the last to go.
    CTestSettings m_settings;
    CPluginDir m_dir;
    QTemporaryDir m_files;
    CStandinProcess m_standins[2];
    // Declared before m_window, which holds a raw pointer to it, so the window would be destroyed
    // first even without TearDown.
    std::unique_ptr<CPluginManager> m_manager;
    std::shared_ptr<CFakeTrayIcon::SState> m_tray = std::make_shared<CFakeTrayIcon::SState>();
    std::unique_ptr<CScriptedMainWindow> m_window;
    CMessageBoxRecorder m_boxes;
};

TEST_F(LoginSessionTest, LoginPublishesTheSessionAndLogoutEndsIt)
{
    const int port = StartStandin(0);
    ASSERT_GT(port, 0);
    StartConsole();
    const QList<int> before = SessionEvents();

    // every trace of the console and the broker goes to a file while the password travels
    QFile::remove(m_files.filePath("trace.log"));
    QFile properties(m_files.filePath("klog.properties"));
    ASSERT_TRUE(properties.open(QIODevice::WriteOnly));
    properties.write("log4j.rootLogger=ALL, all\n"
                     "log4j.appender.all=org.apache.log4j.FileAppender\n"
                     "log4j.appender.all.File=${LogDir}/trace.log\n"
                     "log4j.appender.all.layout=org.apache.log4j.PatternLayout\n"
                     "log4j.appender.all.layout.ConversionPattern=%c %m%n\n");
    properties.close();
    ASSERT_EQ(
        CKLog::Initialize(qPrintable(properties.fileName()), qPrintable(m_files.path()), qPrintable(m_files.path())),
        0);

    // Called directly and not through Login, which returns only when the attempt is over and the
    // wait box checked below is gone.
    m_window->BeginLogin("127.0.0.1", port, "anna", "S3cret-pw");
    ASSERT_TRUE(m_window->IsLoginRunning());
    auto* waitBox = m_window->findChild<CInfoDlg*>();
    ASSERT_NE(waitBox, nullptr);
    EXPECT_EQ(waitBox->GetLabel()->text(), "Logging in, please wait...");
    Login(port, "anna", "S3cret-pw"); // waits for the one already running
    CKLog::Initialize("", "", "");

    EXPECT_TRUE(m_boxes.Boxes().empty()) << Texts().join("|").toStdString();
    EXPECT_EQ(m_window->findChild<CInfoDlg*>(), nullptr);
    EXPECT_EQ(m_window->GetOption("Host"), "127.0.0.1");
    EXPECT_EQ(m_window->GetOption("Port"), port);
    const QString sessionId = m_window->GetOption("SessionId").toString();
    EXPECT_EQ(sessionId.size(), 32);
    QString host;
    int mruPort = 0;
    QString user;
    // The list has the newest entry first, in the form "host (port)".
    EXPECT_EQ(m_window->GetMruManager().GetIds().value(0), QString("127.0.0.1 (%1)").arg(port));
    ASSERT_TRUE(m_window->GetMruManager().GetInfo(host, mruPort, user, QString()));
    EXPECT_EQ(user, "anna");
    // One event more on each page: the login is announced once, to the active page and the other
    // alike.
    EXPECT_EQ(SessionEvents(), (QList<int>{before[0] + 1, before[1] + 1}));
    EXPECT_TRUE(LogoutAction()->isEnabled());

    // the bottom panel asked for the session and shows its record
    const QString panel = m_window->GetBottomPanel()->GetTextLabel()->text();
    EXPECT_TRUE(panel.contains("anna")) << panel.toStdString();
    EXPECT_TRUE(panel.contains("127.0.0.1")) << panel.toStdString();
    // The record names the user and the host, but the port must not appear in it.
    EXPECT_FALSE(panel.contains(QString::number(port))) << panel.toStdString();
    EXPECT_EQ(m_window->GetBottomPanel()->GetIconLabel()->pixmap().toImage(), CBottomPanel::SessionImage().toImage());
    // Three calls in a fixed order, each led by the CORBA type check _is_a: the version, the
    // login, then the bottom panel's session query. These six entries are what mid(6) skips
    // further down.
    EXPECT_EQ(m_standins[0].Requests(), (QStringList{"0x09 _is_a", "0x09 GetVersion", "0x01 _is_a", "0x01 Login",
                                                     "0x01 _is_a", "0x01 GetSession"}));

    // the password was neither traced nor stored
    QFile trace(m_files.filePath("trace.log"));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QByteArray traced = trace.readAll();
    EXPECT_TRUE(traced.contains("CMainWindow::BeginLogin")); // the trace was on
    EXPECT_FALSE(traced.contains("S3cret-pw"));
    // Has the settings written now, so that the file can be searched while the session is still
    // open.
    m_window->WriteSettings();
    QSettings settings;
    // QSettings may hold changes in memory; sync() brings the file up to date before it is read as
    // plain bytes.
    settings.sync();
    QFile stored(settings.fileName());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray storedText = stored.readAll();
    EXPECT_FALSE(storedText.contains("S3cret-pw"));
    // Catches a password stored as hex digits, which the plain search misses: "S3c" would stand
    // there as 533363.
    EXPECT_FALSE(storedText.contains(QString("S3cret-pw").toUtf8().toHex()));
    EXPECT_FALSE(storedText.contains(sessionId.toUtf8()));

    m_window->OnLogout();
    // Checked before any event is processed: the window drops the session at once and does not
    // wait for the instrument's answer.
    ExpectNoSession();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(SessionEvents(), (QList<int>{before[0] + 2, before[1] + 2}));
    EXPECT_TRUE(m_window->GetBottomPanel()->GetTextLabel()->text().isEmpty());
    // The logout travels in a background call and may arrive later than OnLogout returns, so the
    // test has to wait for it before comparing the list.
    ASSERT_TRUE(m_standins[0].WaitForRequest("0x01 Logout"));
    EXPECT_EQ(m_standins[0].Requests().mid(6), (QStringList{"0x01 _is_a", "0x01 Logout"}));
    EXPECT_TRUE(m_boxes.Boxes().empty());

    // a second logout has nothing to end
    m_window->OnLogout();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(SessionEvents(), (QList<int>{before[0] + 2, before[1] + 2}));
}

TEST_F(LoginSessionTest, FailedLoginsAreShownAndLeaveTheConsoleLoggedOut)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    // The system picked this port as free. Once the listener is closed nobody answers there, so a
    // connection is refused at once instead of timing out.
    const int closedPort = closed.serverPort();
    closed.close();

    const struct
    {
        const char* what;
        QStringList arguments; // null: no instrument at all
        const char* password;
        // Expected in the message behind the "E", for example "E210006: " for the refused
        // connection.
        int code;
        // Shows how far the attempt got. With a wrong or unknown version it must end before
        // "Login", so no password is sent; only the wrong password gets as far as the login call.
        QStringList requests;
    } cases[] = {
        {"another version",
         {"--answer-version", "4.1.0.34"},
         "admin",
         LoginCode::VersionMismatch,
         {"0x09 _is_a", "0x09 GetVersion"}},
        {"no version query",
         {"--fail", "GetVersion"},
         "admin",
         LoginCode::VersionUnknown,
         {"0x09 _is_a", "0x09 GetVersion"}},
        {"wrong password",
         {},
         "wrong",
         IRemoteSessionManager::LoginRefused,
         {"0x09 _is_a", "0x09 GetVersion", "0x01 _is_a", "0x01 Login"}},
        {"refused connection", {"<closed>"}, "admin", 210006, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool closedPortCase = c.arguments == QStringList{"<closed>"};
        m_standins[0].Stop();
        const int port = closedPortCase ? closedPort : StartStandin(0, c.arguments);
        ASSERT_GT(port, 0);
        StartConsole();
        const QStringList ids = m_window->GetMruManager().GetIds();
        const QList<int> before = SessionEvents();

        Login(port, "admin", c.password);

        // ASSERT, because the lines below read element 0.
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_EQ(m_boxes.Boxes()[0].icon, QMessageBox::Critical);
        EXPECT_EQ(m_boxes.Boxes()[0].title, "Ondrivo Desk Suite");
        const QString expected =
            QString("Logging in to 127.0.0.1 on port %1 as user admin failed:\nE%2: ").arg(port).arg(c.code);
        EXPECT_TRUE(m_boxes.Boxes()[0].text.startsWith(expected)) << m_boxes.Boxes()[0].text.toStdString();
        // The instrument's code comes with its text, not alone.
        EXPECT_NE(m_boxes.Boxes()[0].text.mid(expected.size()), QString::number(c.code))
            << m_boxes.Boxes()[0].text.toStdString();
        ExpectNoSession();
        // Only a successful login enters the list of recent instruments.
        EXPECT_EQ(m_window->GetMruManager().GetIds(), ids);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(SessionEvents(), before);
        if (!closedPortCase) {
            EXPECT_EQ(m_standins[0].Requests(), c.requests);
        }
    }
}

// Calls the check directly, without a window or a login, to see the event itself and not the text
// made from it.
TEST_F(LoginSessionTest, VersionCheckNamesBothVersions)
{
    const int port = StartStandin(0, {"--answer-version", "4.1.0.34"});
    ASSERT_GT(port, 0);
    CProcEvent event;
    EXPECT_FALSE(CLoginThread::CheckVersion(CInetAddress("127.0.0.1", port), event));
    EXPECT_EQ(event.GetCode(), LoginCode::VersionMismatch);
    EXPECT_EQ(event.GetType(), ERROR);
    // Parameter 0 is the console's own version and parameter 1 the instrument's. The expected text
    // here has to follow when the console's version changes.
    EXPECT_EQ(event.GetParameter(0).toString(), "4.1.0.33");
    EXPECT_EQ(event.GetParameter(1).toString(), "4.1.0.34");
    EXPECT_TRUE(event.GetContainers().isEmpty());

    m_standins[0].Stop();
    const int matching = StartStandin(0);
    CProcEvent clean;
    EXPECT_TRUE(CLoginThread::CheckVersion(CInetAddress("127.0.0.1", matching), clean));
    EXPECT_FALSE(clean.IsSet());
}

TEST_F(LoginSessionTest, OnlyARealSessionIsTakenOver)
{
    const int port = StartStandin(0);
    ASSERT_GT(port, 0);
    // Taken together, the rows give the rule: a session is taken over only if the login succeeded,
    // the id is not empty and the event is not an error. A warning or a note is shown and the
    // session kept. The fourth row has a login and an id but an error, the last an id but no
    // login; neither is taken.
    const struct
    {
        const char* what;
        bool loggedIn;
        const char* sessionId;
        // 0 means that no event is set; the type in that row then has no effect.
        int code;
        int type;
        bool taken;
        const char* shown; // the box's text after the caption, or null for none
    } cases[] = {
        {"success", true, "s1", 0, ERROR, true, nullptr},
        {"success with a warning", true, "s1", 4711, WARNING, true, " resulted in the following warning:\n W4711: "},
        {"success with a note", true, "s1", 4711, INFO, true, " succeeded, but note the following:\n I4711: "},
        {"success with an error", true, "s1", 4711, ERROR, false, " resulted in the following error:\n E4711: "},
        {"accepted without a session", true, "", 0, ERROR, false, " failed."},
        {"refused without a message", false, "", 0, ERROR, false, " failed."},
        {"refused with a warning", false, "s1", 4711, WARNING, false, " failed:\n W4711: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartConsole();
        const QList<int> before = SessionEvents();
        CScriptedMainWindow::SScript script;
        script.loggedIn = c.loggedIn;
        script.sessionId = c.sessionId;
        if (c.code)
            script.event.Set(c.code, c.type);
        // Set after StartConsole, which has just replaced the window and its script.
        m_window->m_script = script;

        Login(port, "admin", "admin");

        const QString caption = QString("Logging in to 127.0.0.1 on port %1 as user admin").arg(port);
        const QStringList shown = Texts(caption);
        if (c.shown) {
            ASSERT_EQ(shown.size(), 1);
            // For the last row the text must begin with the caption, then " failed:", a line break
            // and " W4711: ", where the letter stands for the event's type.
            EXPECT_TRUE(shown[0].startsWith(caption + c.shown)) << shown[0].toStdString();
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();
        }
        QCoreApplication::sendPostedEvents();
        if (c.taken) {
            EXPECT_EQ(m_window->GetOption("SessionId"), c.sessionId);
            EXPECT_EQ(SessionEvents(), (QList<int>{before[0] + 1, before[1] + 1}));
        } else {
            ExpectNoSession();
            EXPECT_EQ(SessionEvents(), before);
        }
    }
}

TEST_F(LoginSessionTest, ASecondLoginEndsTheFirstSessionAtItsOwnInstrument)
{
    // Two processes with their own ports and request lists, so it can be told which of them gets
    // the logout.
    const int first = StartStandin(0);
    const int second = StartStandin(1);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    StartConsole();
    Login(first, "admin", "admin");
    const QString firstSession = m_window->GetOption("SessionId").toString();
    ASSERT_FALSE(firstSession.isEmpty());

    // a refused login leaves the session in place
    Login(second, "admin", "wrong");
    // The old session is given up only when the new login has succeeded, not when it begins.
    EXPECT_EQ(m_window->GetOption("SessionId"), firstSession);
    EXPECT_EQ(m_window->GetOption("Port"), first);

    Login(second, "anna", "S3cret-pw");
    EXPECT_NE(m_window->GetOption("SessionId"), firstSession);
    EXPECT_EQ(m_window->GetOption("Port"), second);
    // The logout must go to the address the first session came from, although the window's options
    // already name the second instrument.
    ASSERT_TRUE(m_standins[0].WaitForRequest("0x01 Logout"));
    EXPECT_FALSE(m_standins[1].Requests().contains("0x01 Logout"));
    // Newest first. Only the first two entries are compared, so older ones do not matter.
    EXPECT_EQ(m_window->GetMruManager().GetIds().mid(0, 2),
              (QStringList{QString("127.0.0.1 (%1)").arg(second), QString("127.0.0.1 (%1)").arg(first)}));
    EXPECT_EQ(Texts().size(), 1); // the refused login only
}

TEST_F(LoginSessionTest, AStalledInstrumentDoesNotHoldTheWindow)
{
    // the session query and the logout get no answer for a minute, and no time-out limits the wait
    const int port = StartStandin(0, {"--stall-ms", "60000", "--stall-operation", "GetSession,Logout"});
    ASSERT_GT(port, 0);
    CMiddlewareSettings::GetInstance().SetReadTimeout(0);
    StartConsole();

    // Not through Login, which also waits for the panel's query and would sit here until its
    // deadline, as the instrument holds that answer back.
    m_window->BeginLogin("127.0.0.1", port, "admin", "admin");
    const QDeadlineTimer deadline(30000);
    while (m_window->IsLoginRunning() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(m_window->IsLoginRunning());
    EXPECT_FALSE(m_window->GetOption("SessionId").toString().isEmpty());
    // the window goes on while the instrument holds the session query
    EXPECT_TRUE(m_window->GetBottomPanel()->IsQueryRunning());
    ASSERT_TRUE(m_standins[0].WaitForRequest("0x01 GetSession"));
    // Asked again now that the request is known to have arrived: the query is waiting for the
    // instrument, not merely for its thread to start.
    EXPECT_TRUE(m_window->GetBottomPanel()->IsQueryRunning());

    m_window->OnLogout();
    ExpectNoSession();
    // The panel lets go of its query at logout, though the call behind it is still waiting.
    EXPECT_FALSE(m_window->GetBottomPanel()->IsQueryRunning());
    ASSERT_TRUE(m_standins[0].WaitForRequest("0x01 Logout"));
    // The abandoned GetSession and the new Logout, both held by the instrument.
    EXPECT_EQ(CBackgroundCall::Running(), 2);
    EXPECT_TRUE(m_boxes.Boxes().empty());

    // once the instrument goes away, both calls end; the dropped session query shows nothing
    m_standins[0].Stop();
    EXPECT_TRUE(CBackgroundCall::WaitForAll(15000));
    // Delivers what the ended calls have posted. A late result that still reached the panel or
    // raised a box would show in the checks below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_boxes.Boxes().empty()) << Texts().join("|").toStdString();
    EXPECT_TRUE(m_window->GetBottomPanel()->GetTextLabel()->text().isEmpty());
}

// Asked to end from outside (Ctrl+C, the terminal going, SIGTERM) while the current plug-in holds
// unsaved data, the console asks. "No" keeps it running with its calls working again: the logout
// reaches the instrument and a new login works. "Yes" ends it, and its calls stay cut.
TEST_F(LoginSessionTest, AStopDeclinedAtTheUnsavedDataQuestionLeavesTheConsoleWorking)
{
    const int port = StartStandin(0);
    ASSERT_GT(port, 0);
    const struct
    {
        int signal;
        QMessageBox::StandardButton answer;
        bool ends;
    } cases[] = {
        {SIGINT, QMessageBox::No, false},
        {SIGHUP, QMessageBox::No, false},
        {SIGTERM, QMessageBox::No, false},
        {SIGTERM, QMessageBox::Yes, true},
    };
    // Armed before the first console starts. As a local it is cleared and disarmed when the test
    // body ends, before TearDown waits for the background calls.
    const CArmedStop armed;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "signal " << c.signal << (c.ends ? ", Yes" : ", No"));
        StartConsole();
        Login(port, "admin", "admin");
        ASSERT_FALSE(m_window->GetOption("SessionId").toString().isEmpty());
        ASSERT_NE(m_window->GetActivePlugIn(), nullptr);
        // Makes the current test plug-in refuse to close, which is what brings up the question
        // about unsaved data.
        m_window->GetActivePlugIn()->SetOption("TestCanClose", false);
        m_boxes.Clear();
        m_boxes.AnswerQuestions(c.answer);

        // 0 comes from the handled signal, 1 from the guard timer after a minute.
        EXPECT_EQ(RunStop(c.signal), 0);
        // Each entry is the box's title and text joined by "|". Exactly one is expected, so the
        // question is not repeated.
        EXPECT_EQ(m_boxes.Questions(),
                  QStringList{"Data is not saved|Data is not saved. Do you want to leave without saving?"});
        EXPECT_EQ(m_window->isVisible(), !c.ends);
        // Declining takes the request back; otherwise it stays raised and keeps cutting the
        // console's calls.
        EXPECT_EQ(platform::CStopRequest::IsRaised(), c.ends);

        const qsizetype logouts = m_standins[0].Requests().count("0x01 Logout");
        m_window->OnLogout();
        ExpectNoSession();
        if (c.ends) {
            // The ending console's calls return at once, without reaching the instrument.
            EXPECT_TRUE(CBackgroundCall::WaitForAll(15000));
            EXPECT_EQ(m_standins[0].Requests().count("0x01 Logout"), logouts);
            // Still raised after "Yes". Cleared here so that a case added behind this one would
            // start with working calls.
            platform::CStopRequest::Clear();
            continue;
        }
        // Waits for one logout more than before; without the count, one from an earlier case would
        // satisfy it.
        EXPECT_TRUE(m_standins[0].WaitForRequest("0x01 Logout", int(logouts) + 1));
        Login(port, "anna", "S3cret-pw");
        EXPECT_FALSE(m_window->GetOption("SessionId").toString().isEmpty());
        EXPECT_TRUE(m_boxes.Notices().isEmpty()) << m_boxes.Notices().join("|").toStdString();
    }
}
}
