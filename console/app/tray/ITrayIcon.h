#pragma once

class QIcon;
class QMenu;
class QString;

// The icon in the desktop's notification area, as the tray support uses it.
class ITrayIcon
{
public:
    virtual ~ITrayIcon() = default;

    virtual void SetVisible(bool visible) = 0;
    // Whether the icon is shown (false while the desktop offers no notification area).
    virtual bool IsVisible() const = 0;
    virtual void SetIcon(const QIcon& icon) = 0;
    virtual void SetContextMenu(QMenu* menu) = 0;
    virtual void SetToolTip(const QString& toolTip) = 0;
};
