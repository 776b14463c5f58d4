/*
 * Drives the console's user interface from a timer, as a small state machine that does at most one
 * action per tick. SetCommandLineArguments must deliver the format and file name before
 * GetMainWindow, which starts the timer only if a file is named. Step first deals with an open
 * modal dialog, then goes through login, page activation, format choice and the right click,
 * returning after each so that the console can react before the next tick. What is not ready yet
 * is simply looked for again on the next tick.
 */
#include "CRemoteLookPlugin.h"

#include "console/contract/IOption.h"
#include "console/contract/IPluginManager.h"
#include "console/contract/PluginIds.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>

namespace
{
template<typename T>
T* Find(const char* name)
{
    // Looks through the descendants of each top-level window, so the caller need not know which
    // window holds the widget. The result is null while no such widget exists.
    for (QWidget* pTop : QApplication::topLevelWidgets()) {
        if (auto* pFound = pTop->findChild<T*>(QLatin1String(name)))
            return pFound;
    }
    return nullptr;
}
}

CRemoteLookPlugin::CRemoteLookPlugin()
    : CTestPluginBase("TestRemoteLookPlugin", QUuid(QStringLiteral("{3F6C1D20-8E4B-4A7F-B2C9-5D1E0A9B7C64}")),
                      QStringLiteral("Remote look"), false)
{}

QString CRemoteLookPlugin::GetCommandLineOptions() const
{
    return QStringLiteral("TestRemoteLook");
}

void CRemoteLookPlugin::SetCommandLineArguments(const QStringList& items)
{
    CTestPluginBase::SetCommandLineArguments(items);
    for (const QString& item : items) {
        if (!item.startsWith(QLatin1String("TestRemoteLook=")))
            continue;
        // 15 is the length of "TestRemoteLook=". "TestRemoteLook=LOG:run.txt" gives format "LOG"
        // and file "run.txt"; a value with no colon or with more than one is ignored.
        const QStringList parts = item.mid(15).split(QLatin1Char(':'));
        if (parts.size() == 2) {
            m_format = parts[0];
            m_file = parts[1];
        }
    }
}

QWidget* CRemoteLookPlugin::GetMainWindow(IOption* consoleOptions, IPluginManager* manager, QWidget* parent)
{
    m_pConsole = consoleOptions;
    m_pManager = manager;
    // The check of m_pTimer keeps a second call from starting a second timer.
    if (!m_pTimer && !m_file.isEmpty()) {
        m_pTimer = new QTimer(this);
        connect(m_pTimer, &QTimer::timeout, this, &CRemoteLookPlugin::Step);
        m_pTimer->start(100);
    }
    return CTestPluginBase::GetMainWindow(consoleOptions, manager, parent);
}

void CRemoteLookPlugin::Step()
{
    QWidget* pModal = QApplication::activeModalWidget();
    // Modal dialogs run their own event loop, in which the timer goes on ticking, so they are
    // handled before the steps that wait behind them. If the focus is not in a line edit yet, the
    // next tick tries again.
    if (pModal && pModal->objectName() == QLatin1String("CLoginDlgClass")) {
        // The user types the password where the dialog put the focus and presses Enter.
        if (auto* pEdit = qobject_cast<QLineEdit*>(pModal->focusWidget())) {
            const QLineEdit* pUser = pModal->findChild<QLineEdit*>(QStringLiteral("m_pUserId"));
            pEdit->setText(pUser ? pUser->text() : QString());
            static_cast<QDialog*>(pModal)->accept();
        }
        return;
    }
    if (auto* pBox = qobject_cast<QMessageBox*>(pModal)) {
        if (pBox->defaultButton())
            pBox->defaultButton()->click();
        return;
    }
    // Any other modal widget is left alone until it closes.
    if (pModal)
        return;
    if (!m_bLoginAsked) {
        for (QWidget* pTop : QApplication::topLevelWidgets()) {
            for (QAction* pAction : pTop->findChildren<QAction*>()) {
                if (pAction->text() == QLatin1String("Login...") && !m_bLoginAsked) {
                    m_bLoginAsked = true;
                    // The trigger waits for the event loop so that Step has returned before the
                    // action runs. A modal dialog opened directly from here would keep Step on the
                    // stack, and the ticks that are to fill it in would not arrive.
                    QTimer::singleShot(0, pAction, &QAction::trigger);
                }
            }
        }
        return;
    }
    // A non-empty "SessionId" is the sign that the login went through; until then each tick ends
    // here.
    if (!m_pConsole || m_pConsole->GetOption(QStringLiteral("SessionId")).toString().isEmpty())
        return;
    if (!m_bActivated) {
        m_bActivated = true;
        m_pManager->ActivatePlugin(QUuid(PluginIds::kFileTransfer));
        return;
    }
    auto* pFormats = Find<QComboBox>("m_pFileType");
    auto* pList = Find<QTableWidget>("m_pListRemote");
    if (!pFormats || !pList || !pList->isVisible())
        return;
    // Changing the format ends the tick, so the list is searched only once the wanted format is
    // the current one.
    if (pFormats->currentText() != m_format) {
        pFormats->setCurrentIndex(pFormats->findText(m_format));
        return;
    }
    for (int row = 0; row < pList->rowCount(); ++row) {
        // Column 2 is compared with the file name. If no row matches, the timer keeps running and
        // the list is searched again on the next tick.
        const QTableWidgetItem* pItem = pList->item(row, 2);
        if (!pItem || pItem->text() != m_file)
            continue;
        // Stopped before the click, since the menu may hold this call in its own event loop and a
        // further tick would click again.
        m_pTimer->stop();
        // Told once the menu is up (its event loop runs this; a turn before it may be the wait
        // note's of the fetch from the instrument), then the right click.
        auto* pLook = new QTimer(this);
        pLook->setInterval(0);
        connect(pLook, &QTimer::timeout, this, [pLook] {
            if (!qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                return;
            pLook->stop();
            pLook->deleteLater();
            std::fputs("REMOTE LOOK READY\n", stdout);
            // Standard output to a pipe is buffered, so without the flush a waiting reader might
            // not see the line while the menu stays open.
            std::fflush(stdout);
        });
        pLook->start();
        const QPoint position = pList->visualItemRect(pItem).center();
        // The event carries the position both in viewport coordinates, to find the item, and in
        // screen coordinates, to place a menu.
        QContextMenuEvent click(QContextMenuEvent::Mouse, position, pList->viewport()->mapToGlobal(position));
        QCoreApplication::sendEvent(pList->viewport(), &click);
        return;
    }
}

#include "moc_CRemoteLookPlugin.cpp"
