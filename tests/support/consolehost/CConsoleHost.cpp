/*
 * Runs the console's main window inside a test process and lends it a page for pictures and layout
 * checks. The constructor installs the look, then builds the plug-in manager and the window that
 * works with it. Show moves the page into the window's stacked widget after noting where it came
 * from; Grab, SaveScreenshot and ClippedWidgets then read the window as it stands. The destructor
 * takes the page out before the window goes, then undoes the rest in reverse.
 */
#include "CConsoleHost.h"

#include "console/app/mainwindow/CMainWindow.h"
#include "console/app/mainwindow/ConsoleResources.h"
#include "console/app/pluginhost/CCommandLine.h"
#include "console/app/pluginhost/CPluginManager.h"
#include "tests/console/app/FakeTrayIcon.h"
#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/ConsoleLook.h"

#include "tests/support/CMessageBoxRecorder.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QStackedWidget>
#include <QTemporaryDir>

struct CConsoleHost::SImpl
{
    // The application's setting is read in the initializer, before the body changes it, so the
    // destructor can put the old value back.
    SImpl() : quitOnLastWindowClosed(QApplication::quitOnLastWindowClosed())
    {
        RegisterConsoleResources();
        QApplication::setQuitOnLastWindowClosed(false);
        CCommandLine::Instance()->Parse({QStringLiteral("kClient")});
        pLook = std::make_unique<CConsoleLook>();
        pManager = std::make_unique<CPluginManager>(pluginDir.path());
        // What the console says while it starts (a language package it cannot find in a build
        // tree) is answered here and not left waiting for a person.
        const CMessageBoxRecorder boxes;
        // The window gets a bare pointer to the manager, so the manager must be built first and
        // outlive it.
        pWindow = std::make_unique<CMainWindow>(
            pManager.get(),
            std::make_unique<ConsoleTest::CFakeTrayIcon>(std::make_shared<ConsoleTest::CFakeTrayIcon::SState>()));
    }

    ~SImpl()
    {
        // Null when Show never took a page or the page has been deleted since; then there is
        // nothing to give back.
        if (pPage) {
            if (auto* pStack = pWindow->findChild<QStackedWidget*>(QStringLiteral("m_pStackedWidget")))
                pStack->removeWidget(pPage);
            // Reparenting hides the widget and geometry is relative to the parent, so geometry and
            // visibility follow in this order. If the former parent has died, its QPointer is null
            // and the page becomes parentless instead of being deleted with the window.
            pPage->setParent(pPreviousParent);
            pPage->setGeometry(previousGeometry);
            pPage->setVisible(pageWasVisible);
        }
        pWindow.reset();
        pManager.reset();
        pLook.reset();
        QApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed);
    }

    bool quitOnLastWindowClosed;
    std::unique_ptr<CConsoleLook> pLook;
    QTemporaryDir pluginDir;
    std::unique_ptr<CPluginManager> pManager;
    std::unique_ptr<CMainWindow> pWindow;
    QPointer<QWidget> pPage;
    QPointer<QWidget> pPreviousParent;
    QRect previousGeometry;
    bool pageWasVisible = false;
};

CConsoleHost::CConsoleHost() : m_pImpl(std::make_unique<SImpl>()) {}

CConsoleHost::~CConsoleHost() = default;

void CConsoleHost::Show(QWidget* pPage)
{
    auto* pStack = m_pImpl->pWindow->findChild<QStackedWidget*>(QStringLiteral("m_pStackedWidget"));
    if (!pStack || !pPage)
        return;
    // All four values are noted before addWidget, which makes the stack the page's parent and lets
    // it resize the page.
    m_pImpl->pPage = pPage;
    m_pImpl->pPreviousParent = pPage->parentWidget();
    m_pImpl->previousGeometry = pPage->geometry();
    m_pImpl->pageWasVisible = pPage->isVisible();
    pStack->addWidget(pPage);
    pStack->setCurrentWidget(pPage);
    pStack->show();
    m_pImpl->pWindow->show();
    QCoreApplication::processEvents();
}

QWidget* CConsoleHost::Window() const
{
    return m_pImpl->pWindow.get();
}

QImage CConsoleHost::Grab() const
{
    QCoreApplication::processEvents();
    return m_pImpl->pWindow->grab().toImage();
}

bool CConsoleHost::SaveScreenshot(const QString& name) const
{
    const QString dir = TestPaths::Screenshots() + QStringLiteral("/console");
    // The picture is taken only once the folder exists. QImage picks the format from the suffix,
    // so the name needs one, such as "page.png".
    return QDir().mkpath(dir) && Grab().save(dir + QLatin1Char('/') + name);
}

QStringList CConsoleHost::ClippedWidgets() const
{
    QStringList clipped;
    QWidget* pPage = m_pImpl->pPage;
    if (!pPage)
        return clipped;
    const auto name = [](const QWidget* pWidget) {
        return pWidget->objectName().isEmpty() ? QString::fromLatin1(pWidget->metaObject()->className())
                                               : pWidget->objectName();
    };
    // The page in the plug-in area, and every shown widget inside its parent: a widget that
    // reaches beyond its parent is cut off there.
    if (pPage->parentWidget() && !pPage->parentWidget()->rect().contains(pPage->geometry()))
        clipped << name(pPage);
    for (const QWidget* pWidget : pPage->findChildren<QWidget*>()) {
        if (pWidget->isWindow() || !pWidget->isVisibleTo(pPage))
            continue;
        bool scrolled = false;
        for (const QWidget* pAncestor = pWidget->parentWidget(); pAncestor && pAncestor != pPage;
             pAncestor = pAncestor->parentWidget())
            scrolled = scrolled || qobject_cast<const QAbstractScrollArea*>(pAncestor) != nullptr;
        // Geometry is in the parent's coordinates: in a parent 200 wide, a child at x 150 with
        // width 60 reaches column 209, past the last column 199, and is listed.
        if (!scrolled && !pWidget->parentWidget()->rect().contains(pWidget->geometry()))
            clipped << name(pWidget);
    }
    return clipped;
}
