#pragma once

#include "ITrayIcon.h"

#include <QObject>
#include <QSystemTrayIcon>

#include <memory>

class QWidget;

// The console's tray icon: while it is shown, closing the main window only hides it, and
// activating the icon brings the window back.
class CTraySupport : public QObject
{
    Q_OBJECT

public:
    // The main window is not owned. Without an icon of its own the tray support uses the
    // desktop's notification area, with the main window as the icon's parent.
    explicit CTraySupport(QWidget* mainWindow, std::unique_ptr<ITrayIcon> icon = nullptr);
    ~CTraySupport() override;

    // Shows or hides the icon; hiding it while the main window is hidden shows the window,
    // so the console never ends up without window and icon.
    void SetVisible(bool visible);
    // Shows or hides the icon alone, for a main window that is shown as soon as it is built.
    void SetIconVisible(bool visible);
    bool IsVisible() const;
    void SetIcon(const QIcon& icon);
    void SetContextMenu(QMenu* menu);

public slots:
    // Unknown, double click and single click show the main window; the others do nothing.
    virtual void OnActivated(QSystemTrayIcon::ActivationReason reason);

private:
    QWidget* m_pMainWindow;
    std::unique_ptr<ITrayIcon> m_pIcon;
};
