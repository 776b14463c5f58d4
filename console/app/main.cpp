// kClient, the console: one running console per user, its message log, its style, the main
// window and the event loop.
#include "CBackgroundCall.h"
#include "CCommandLine.h"
#include "CLogger.h"
#include "CMainWindow.h"
#include "CSingleInstance.h"
#include "ConsoleConstants.h"
#include "ConsoleResources.h"
#include "StartupCommandLine.h"
#include "ZELStyle.h"

#include "broker/CMiddlewareSettings.h"

#include <QApplication>

int main(int argc, char** argv)
{
    RegisterConsoleResources();
    QCoreApplication::setOrganizationName(kOrganizationName);
    QCoreApplication::setOrganizationDomain(kOrganizationDomain);
    QCoreApplication::setApplicationName(kApplicationName);

    // The message log: asked for by the switch before anything else, or by the Shift key, which
    // can be read only once the application object exists.
    if (HasMessageLogSwitch(argc, argv))
        CLogger::Instance();
    QApplication application(argc, argv);
    if (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier)
        CLogger::Instance();

    CSingleInstance instance(kSingleInstanceId);
    if (instance.SendMessage(kAlreadyRunningMessage, kAlreadyRunningTimeoutMs))
    {
        qDebug("%s", qPrintable(kAlreadyRunningMessage));
        return 0;
    }
    instance.Listen();

    CCommandLine::Instance()->Parse(QCoreApplication::arguments());

    ZELStyle::Install();

    int result = 0;
    {
        CMainWindow window;
        SeedRecentConnection(window.GetMruManager(), CCommandLine::Instance()->GetItems());
        window.show();
        QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application, &QCoreApplication::quit);
        instance.SetActivationWindow(&window);
        result = QApplication::exec();
    }
    // A logout or session query still under way gets its read time-out to end.
    CBackgroundCall::WaitForAll(CMiddlewareSettings::GetInstance().GetReadTimeout() + 1000);
    return result;
}
