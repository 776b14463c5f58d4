/*
 * Stands in for the desktop's tray icon by writing each setting into a state object. The state is
 * held by shared_ptr, so a test can keep a second reference and read it even after the icon is
 * gone.
 */
#pragma once

#include "console/app/tray/ITrayIcon.h"

#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QString>

#include <memory>

namespace ConsoleTest
{
// A tray icon for desktops without a notification area: it remembers what it was told.
class CFakeTrayIcon : public ITrayIcon
{
public:
    struct SState
    {
        bool visible = false;
        QIcon icon;
        // Does not own the menu and becomes null once the menu is destroyed.
        QPointer<QMenu> menu;
        QString toolTip;
    };

    explicit CFakeTrayIcon(std::shared_ptr<SState> state) : m_state(std::move(state)) {}

    void SetVisible(bool visible) override { m_state->visible = visible; }
    bool IsVisible() const override { return m_state->visible; }
    void SetIcon(const QIcon& icon) override { m_state->icon = icon; }
    void SetContextMenu(QMenu* menu) override { m_state->menu = menu; }
    void SetToolTip(const QString& toolTip) override { m_state->toolTip = toolTip; }

private:
    std::shared_ptr<SState> m_state;
};
}
