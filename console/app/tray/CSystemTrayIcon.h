#pragma once

#include "ITrayIcon.h"

#include <QPointer>
#include <QSystemTrayIcon>

// The desktop's notification area icon (QSystemTrayIcon, a child of the main window).
class CSystemTrayIcon : public ITrayIcon
{
public:
    explicit CSystemTrayIcon(QObject* parent);
    ~CSystemTrayIcon() override;

    void SetVisible(bool visible) override;
    bool IsVisible() const override;
    void SetIcon(const QIcon& icon) override;
    void SetContextMenu(QMenu* menu) override;
    void SetToolTip(const QString& toolTip) override;

    QSystemTrayIcon* GetIcon() const { return m_pIcon; }

private:
    QPointer<QSystemTrayIcon> m_pIcon;
};
