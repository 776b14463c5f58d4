#include "CSystemTrayIcon.h"

CSystemTrayIcon::CSystemTrayIcon(QObject* parent) : m_pIcon(new QSystemTrayIcon(parent)) {}

CSystemTrayIcon::~CSystemTrayIcon()
{
    delete m_pIcon;
}

void CSystemTrayIcon::SetVisible(bool visible)
{
    if (m_pIcon)
        m_pIcon->setVisible(visible);
}

bool CSystemTrayIcon::IsVisible() const
{
    // Without a notification area a "shown" icon cannot be seen, and a window hidden into
    // it could never be brought back.
    return m_pIcon && m_pIcon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void CSystemTrayIcon::SetIcon(const QIcon& icon)
{
    if (m_pIcon)
        m_pIcon->setIcon(icon);
}

void CSystemTrayIcon::SetContextMenu(QMenu* menu)
{
    if (m_pIcon)
        m_pIcon->setContextMenu(menu);
}

void CSystemTrayIcon::SetToolTip(const QString& toolTip)
{
    if (m_pIcon)
        m_pIcon->setToolTip(toolTip);
}
