/*
 * Ties the main window's visibility to a tray icon reached through ITrayIcon. The constructor
 * settles which icon is used, so the other methods call it without a null check. Requests go down
 * to the icon, while its activations come back through OnActivated and show the window.
 */
#include "CTraySupport.h"

#include "CSystemTrayIcon.h"

#include <QCoreApplication>
#include <QWidget>

CTraySupport::CTraySupport(QWidget* mainWindow, std::unique_ptr<ITrayIcon> icon)
    : m_pMainWindow(mainWindow), m_pIcon(std::move(icon))
{
    if (!m_pIcon) {
        auto systemIcon = std::make_unique<CSystemTrayIcon>(mainWindow);
        // Connected before the move, because ITrayIcon has no GetIcon; an icon passed in by the
        // caller is not connected here.
        connect(systemIcon->GetIcon(), &QSystemTrayIcon::activated, this, &CTraySupport::OnActivated);
        m_pIcon = std::move(systemIcon);
    }
    m_pIcon->SetToolTip(QCoreApplication::applicationName());
}

CTraySupport::~CTraySupport() = default;

void CTraySupport::SetVisible(bool visible)
{
    SetIconVisible(visible);
    // Showing the icon never touches the window.
    if (!visible && m_pMainWindow && !m_pMainWindow->isVisible())
        m_pMainWindow->show();
}

void CTraySupport::SetIconVisible(bool visible)
{
    m_pIcon->SetVisible(visible);
}

bool CTraySupport::IsVisible() const
{
    return m_pIcon->IsVisible();
}

void CTraySupport::SetIcon(const QIcon& icon)
{
    m_pIcon->SetIcon(icon);
}

void CTraySupport::SetContextMenu(QMenu* menu)
{
    m_pIcon->SetContextMenu(menu);
}

void CTraySupport::OnActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Unknown:
    case QSystemTrayIcon::DoubleClick:
    case QSystemTrayIcon::Trigger:
        if (m_pMainWindow)
            m_pMainWindow->show();
        break;
    case QSystemTrayIcon::Context:
    case QSystemTrayIcon::MiddleClick: break;
    }
}

#include "moc_CTraySupport.cpp"
