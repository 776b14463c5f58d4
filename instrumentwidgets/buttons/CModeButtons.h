/*
 * Declares three button classes, each paired with a holder for its images. A button owns no
 * pictures itself: its constructors fill the static holder of its class, and its paint-info
 * overrides return entries from there by value. The holders share the Load interface of
 * TButtonBitmapHolder but keep separate folders and flags, so using one kind of button does not
 * load the images of the others.
 */
#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"
#include "instrumentwidgets/core/CBitmappedButton.h"
#include "instrumentwidgets/core/TButtonBitmapHolder.h"

// The main-menu mode button, the maintenance status button and the drawer
// button of a remote error: three small bitmapped buttons with fixed looks.

// Images of the mode button ("09-specials_report-mainmenu/", 45 x 181).
class KGUICONTROLS_EXPORT TModeButtonBitmapHolder : public TButtonBitmapHolder
{
public:
    static const QString SubDirectory;
    void Load() override;

    TPaintInfo m_Normal, m_Pressed, m_Disabled, m_Active, m_Enabled;

private:
    // Each holder class needs its own flag: one shared through the base would let the first holder
    // loaded block the rest.
    static bool s_bLoaded;
};

class KGUICONTROLS_EXPORT CModeButton : public CBitmappedButton
{
public:
    explicit CModeButton(QWidget* parent = nullptr);
    explicit CModeButton(const QString& text, QWidget* parent = nullptr);

    TPaintInfo DisabledPaintInfo() const override;
    TPaintInfo DownPaintInfo() const override;
    TPaintInfo CheckedPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;
    TPaintInfo ErrorBlinkPaintInfo(bool phase) const override;
    TPaintInfo AlternateBlinkPaintInfo(bool phase) const override;

protected:
    // One set of images serves all mode buttons. It is filled by the constructors, so its entries
    // hold no pictures before the first button exists.
    static TModeButtonBitmapHolder m_Bitmaps;
};

// Any value but 0 enables the maintenance button.
enum EMaintState : int
{
    MaintStateNone = 0,
    MaintStateDue = 1,
    MaintStateOverdue = 2
};

// Images of the maintenance button ("15-status-maintenance/").
class KGUICONTROLS_EXPORT TMaintenanceButtonBitmapHolder : public TButtonBitmapHolder
{
public:
    // Appended to the bitmap root path without a separator in between, so it has to end with a
    // slash.
    static const QString SubDirectory;
    void Load() override;

    TPaintInfo m_Ok, m_Selected, m_Error1, m_Error2;

private:
    static bool s_bLoaded;
};

class KGUICONTROLS_EXPORT CMaintenanceButton : public CBitmappedButton
{
public:
    explicit CMaintenanceButton(QWidget* parent = nullptr);
    explicit CMaintenanceButton(const QString& text, QWidget* parent = nullptr);

    // Stores the state and enables the button for any value but 0.
    void SetState(EMaintState state);
    // Returns the value last passed to SetState, or MaintStateNone if there was none.
    EMaintState GetState() const;

    TPaintInfo DisabledPaintInfo() const override;
    TPaintInfo DownPaintInfo() const override;
    TPaintInfo CheckedPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;
    TPaintInfo ErrorBlinkPaintInfo(bool phase) const override;
    TPaintInfo AlternateBlinkPaintInfo(bool phase) const override;

protected:
    static TMaintenanceButtonBitmapHolder m_Bitmaps;

private:
    // Change it through SetState, which also adjusts the enabled flag and asks for a repaint.
    EMaintState m_MaintState = MaintStateNone;
};

// Images of the remote error button ("14-drawers/").
class KGUICONTROLS_EXPORT TRemoteErrorButtonBitmapHolder : public TButtonBitmapHolder
{
public:
    static const QString SubDirectory;
    void Load() override;

    // The numbered entries form pairs for the two phases of a blink: number 1 is shown for phase
    // true, number 2 for phase false.
    TPaintInfo m_Disabled, m_Selected, m_Error1, m_Error2, m_Disconnected1, m_Disconnected2;

private:
    static bool s_bLoaded;
};

class KGUICONTROLS_EXPORT CRemoteErrorButton : public CBitmappedButton
{
public:
    explicit CRemoteErrorButton(QWidget* parent = nullptr);
    explicit CRemoteErrorButton(const QString& text, QWidget* parent = nullptr);

    TPaintInfo DisabledPaintInfo() const override;
    TPaintInfo DownPaintInfo() const override;
    TPaintInfo CheckedPaintInfo() const override;
    TPaintInfo NormalPaintInfo() const override;
    TPaintInfo ErrorBlinkPaintInfo(bool phase) const override;
    TPaintInfo AlternateBlinkPaintInfo(bool phase) const override;

protected:
    static TRemoteErrorButtonBitmapHolder m_Bitmaps;
};
