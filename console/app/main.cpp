#include "CCommandLine.h"
#include "CMainWindow.h"
#include "ConsoleResources.h"

#include <QApplication>

int main(int argc, char** argv)
{
    RegisterConsoleResources();
    QCoreApplication::setOrganizationName(QStringLiteral("KELMORA"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("kelmora.example"));
    QCoreApplication::setApplicationName(QStringLiteral("Ondrivo Desk Suite"));

    QApplication application(argc, argv);
    CCommandLine::Instance()->Parse(QCoreApplication::arguments());

    int result = 0;
    {
        CMainWindow window;
        window.show();
        QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application, &QCoreApplication::quit);
        result = QApplication::exec();
    }
    return result;
}
