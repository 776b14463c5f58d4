// kClient, the console: one running console per user, its message log, its style, the main
// window and the event loop.
#include "console/app/login/CBackgroundCall.h"
#include "console/app/mainwindow/CMainWindow.h"
#include "console/app/mainwindow/ConsoleResources.h"
#include "console/app/pluginhost/CCommandLine.h"
#include "console/app/startup/CLogger.h"
#include "console/app/startup/CSingleInstance.h"
#include "console/app/startup/ConsoleConstants.h"
#include "console/app/startup/QtDebugToTrace.h"
#include "console/app/startup/StartupCommandLine.h"
#include "console/app/style/ZELStyle.h"

#include "platform/klog/CKLog.h"
#include "platform/process/CMiddlewareSettings.h"
#include "platform/process/CStopRequest.h"
#include "platform/process/CStopSignals.h"
#include "platform/service/SystemSettings.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    RegisterConsoleResources();
    QCoreApplication::setOrganizationName(kOrganizationName);
    QCoreApplication::setOrganizationDomain(kOrganizationDomain);
    QCoreApplication::setApplicationName(kApplicationName);
    // Before any settings are read: what the settings of the console and its plug-ins fall back to,
    // the suite's system-scope settings, is read as every program of the suite reads the suite's
    // settings file, under the owner rule. A file refused gives none of its values; it is named
    // once the window is built.
    const QList<platform::SRefusedSettings> refusedSettings = platform::ConfineSystemSettings(kOrganizationName,
                                                                                              kApplicationName);

    // The message log: asked for by the switch before anything else, or by the Shift key, which
    // can be read only once the application object exists.
    bool messageLog = HasMessageLogSwitch(argc, argv);
    if (messageLog)
        CLogger::Instance();
    QApplication application(argc, argv);
    if (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) {
        CLogger::Instance();
        messageLog = true;
    }

    CSingleInstance instance(kSingleInstanceId);
    if (instance.SendMessage(kAlreadyRunningMessage, kAlreadyRunningTimeoutMs)) {
        qDebug("%s", qPrintable(kAlreadyRunningMessage));
        return 0;
    }
    instance.Listen();
    // Without the message log, Qt's debug lines go to the trace, not to the terminal. With it, a
    // log that is not written (its folder or its name fails the owner rule) is named there too,
    // besides standard error and the system log.
    if (!messageLog)
        RouteQtDebugToTrace();
    else
        CKLog::SetRefusalNotice([](const char* text) { qWarning("%s", text); });

    CCommandLine::Instance()->Parse(QCoreApplication::arguments());

    ZELStyle::Install();

    int result = 0;
    {
        CMainWindow window;
        window.NameRefusedSettings(refusedSettings);
        // Asked to end from outside (the session ends, Ctrl+C, the terminal goes), the console
        // ends as from the tray's Quit: settings written, the windows and what they made (the
        // temporary folders) gone. A remote call under way, the plug-ins' included, returns at
        // once; when the user keeps unsaved data, the console goes on and its calls work again.
        platform::CStopRequest::Arm();
        platform::CStopSignals stopSignals;
        QObject::connect(&stopSignals, &platform::CStopSignals::Requested, &window, &CMainWindow::OnStopRequested);
        SeedRecentConnection(window.GetMruManager(), CCommandLine::Instance()->GetItems());
        window.show();
        QTimer::singleShot(0, &window, &CMainWindow::TraceShownStartup);
        QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application, &QCoreApplication::quit);
        instance.SetActivationWindow(&window);
        result = QApplication::exec();
    }
    // A logout or session query still under way gets its read time-out to end.
    CBackgroundCall::WaitForAll(CMiddlewareSettings::GetInstance().GetReadTimeout() + 1000);
    return result;
}
