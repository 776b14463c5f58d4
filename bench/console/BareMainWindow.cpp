// The baseline of the console's start: a Qt 6 program that builds and shows an empty main window
// of the console's size, says "shown" and ends.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setFixedSize(1024, 710);
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.show();
    QTimer::singleShot(0, &application, [] {
        std::puts("shown");
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
