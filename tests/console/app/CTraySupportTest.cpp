/*
 * Checks how tray activation and icon visibility act on the console window. Each test gives
 * CTraySupport a bare QWidget and, except in the last test, a CFakeTrayIcon whose shared state the
 * test keeps, so it can still read what the icon was told after handing the icon over. The
 * table-driven tests build a new window and tray for every row, so no row depends on an earlier
 * one.
 */
#include "console/app/tray/CTraySupport.h"
#include "ConsoleTestSupport.h"
#include "FakeTrayIcon.h"

#include <QWidget>

#include <gtest/gtest.h>

using ConsoleTest::CFakeTrayIcon;

TEST(TraySupport, ActivationShowsTheWindowForClicksOnly)
{
    const struct
    {
        QSystemTrayIcon::ActivationReason reason;
        bool shows;
    } cases[] = {
        {QSystemTrayIcon::Unknown, true},  {QSystemTrayIcon::DoubleClick, true},  {QSystemTrayIcon::Trigger, true},
        {QSystemTrayIcon::Context, false}, {QSystemTrayIcon::MiddleClick, false},
    };
    for (const auto& c : cases) {
        QWidget window;
        auto state = std::make_shared<CFakeTrayIcon::SState>();
        CTraySupport tray(&window, std::make_unique<CFakeTrayIcon>(state));
        // Minimizing before hiding leaves the minimized state set on the hidden window. If
        // activation also restored the window, the isMinimized check below would fail.
        window.showMinimized();
        window.hide();
        tray.OnActivated(c.reason);
        EXPECT_EQ(window.isVisible(), c.shows) << c.reason;
        if (c.shows) {
            EXPECT_TRUE(window.isMinimized()) << "showing neither restores nor raises";
        }
    }
}

TEST(TraySupport, HidingTheIconNeverLeavesTheConsoleWithoutWindow)
{
    const struct
    {
        bool windowVisible;
        bool iconVisible;
        bool windowAfter;
    } cases[] = {
        {false, false, true},
        {false, true, false},
        {true, false, true},
        {true, true, true},
    };
    for (const auto& c : cases) {
        QWidget window;
        auto state = std::make_shared<CFakeTrayIcon::SState>();
        CTraySupport tray(&window, std::make_unique<CFakeTrayIcon>(state));
        window.setVisible(c.windowVisible);
        // In the first row both are hidden afterwards unless the tray steps in, so the window has
        // to come back.
        tray.SetVisible(c.iconVisible);
        EXPECT_EQ(state->visible, c.iconVisible);
        EXPECT_EQ(tray.IsVisible(), c.iconVisible);
        EXPECT_EQ(window.isVisible(), c.windowAfter);
    }
}

TEST(TraySupport, TipIsTheApplicationName)
{
    ConsoleTest::CTestSettings names;
    QWidget window;
    auto state = std::make_shared<CFakeTrayIcon::SState>();
    CTraySupport tray(&window, std::make_unique<CFakeTrayIcon>(state));
    EXPECT_EQ(state->toolTip, "Ondrivo Desk Suite");
    EXPECT_FALSE(state->visible);
}

TEST(TraySupport, DesktopIconWithoutNotificationAreaCountsAsHidden)
{
    QWidget window;
    CTraySupport tray(&window);
    tray.SetIcon(QIcon(":/Images/Client.png"));
    tray.SetVisible(true);
    // Without a notification area both sides are false even though SetVisible(true) was called.
    EXPECT_EQ(tray.IsVisible(), QSystemTrayIcon::isSystemTrayAvailable());
}
