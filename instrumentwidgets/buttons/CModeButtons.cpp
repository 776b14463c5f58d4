/*
 * Implements three independent buttons that follow one pattern: a static holder keeps the images,
 * the constructors have it loaded, and the paint-info overrides hand out one of its entries. Since
 * the holder is static, the files are read for the first button of a class and later ones reuse
 * the result. The mode button has fixed looks, the maintenance button adds a state that controls
 * whether it is enabled, and the remote error button adds two pairs of blinking pictures. A look
 * without a picture is answered with a default TPaintInfo.
 */
#include "CModeButtons.h"

const QString TModeButtonBitmapHolder::SubDirectory = QStringLiteral("09-specials_report-mainmenu/");
bool TModeButtonBitmapHolder::s_bLoaded = false;
TModeButtonBitmapHolder CModeButton::m_Bitmaps;

void TModeButtonBitmapHolder::Load()
{
    // The flag has no lock; it relies on Qt's rule that widgets are created in the GUI thread. It
    // is set before the reading starts, so a file that could not be read is not tried again by the
    // next button.
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString p = GetBitmapRootPath() + SubDirectory;
    m_Normal = LoadPaintInfo(p + QStringLiteral("h45b181-main-menu_enabled.png"), QColor(0, 77, 159));
    m_Pressed = LoadPaintInfo(p + QStringLiteral("h45b181-select_selected.png"), QColor(255, 255, 255));
    m_Disabled = LoadPaintInfo(p + QStringLiteral("h45b181-select_disabled.png"), QColor(184, 188, 191));
    m_Active = LoadPaintInfo(p + QStringLiteral("h45b181-select_active.png"), QColor(144, 148, 151));
    m_Enabled = LoadPaintInfo(p + QStringLiteral("h45b181-select_enabled.png"), QColor(0, 77, 159));
}

CModeButton::CModeButton(QWidget* parent) : CBitmappedButton(parent)
{
    SetTextAlignment(Qt::AlignCenter);
    m_Bitmaps.Load();
}

CModeButton::CModeButton(const QString& text, QWidget* parent) : CBitmappedButton(text, parent)
{
    SetTextAlignment(Qt::AlignCenter);
    m_Bitmaps.Load();
}

TPaintInfo CModeButton::DisabledPaintInfo() const
{
    return m_Bitmaps.m_Disabled;
}
TPaintInfo CModeButton::DownPaintInfo() const
{
    return m_Bitmaps.m_Pressed;
}
TPaintInfo CModeButton::CheckedPaintInfo() const
{
    // There is no checked picture for this button, so a caller gets a default TPaintInfo here.
    return TPaintInfo();
}
TPaintInfo CModeButton::NormalPaintInfo() const
{
    return m_Bitmaps.m_Normal;
}
TPaintInfo CModeButton::ErrorBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}
TPaintInfo CModeButton::AlternateBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}

const QString TMaintenanceButtonBitmapHolder::SubDirectory = QStringLiteral("15-status-maintenance/");
bool TMaintenanceButtonBitmapHolder::s_bLoaded = false;
// The holder starts without images; they arrive with the first CMaintenanceButton, not at program
// start.
TMaintenanceButtonBitmapHolder CMaintenanceButton::m_Bitmaps;

void TMaintenanceButtonBitmapHolder::Load()
{
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString p = GetBitmapRootPath() + SubDirectory;
    const QColor navy(2, 23, 78);
    m_Ok = LoadPaintInfo(p + QStringLiteral("01_status_ok.png"), QColor(255, 255, 255));
    m_Selected = LoadPaintInfo(p + QStringLiteral("03_status_selected.png"), navy);
    m_Error1 = LoadPaintInfo(p + QStringLiteral("02_status_error1.png"), navy);
    m_Error2 = LoadPaintInfo(p + QStringLiteral("02_status_error2.png"), navy);
}

CMaintenanceButton::CMaintenanceButton(QWidget* parent) : CBitmappedButton(parent)
{
    SetTextAlignment(Qt::AlignCenter);
    m_Bitmaps.Load();
}

CMaintenanceButton::CMaintenanceButton(const QString& text, QWidget* parent) : CBitmappedButton(text, parent)
{
    SetTextAlignment(Qt::AlignCenter);
    m_Bitmaps.Load();
}

// The state acts through the enabled flag: MaintStateDue (1) and MaintStateOverdue (2) both enable
// the button, MaintStateNone (0) disables it. A separate setEnabled call by an owner lasts only
// until the next SetState.
void CMaintenanceButton::SetState(EMaintState state)
{
    m_MaintState = state;
    setEnabled(state != MaintStateNone);
    update();
}

EMaintState CMaintenanceButton::GetState() const
{
    return m_MaintState;
}

TPaintInfo CMaintenanceButton::DisabledPaintInfo() const
{
    // Same picture as the normal look, so going from MaintStateNone to MaintStateDue makes the
    // button clickable without changing its resting image.
    return m_Bitmaps.m_Ok;
}
TPaintInfo CMaintenanceButton::DownPaintInfo() const
{
    return m_Bitmaps.m_Selected;
}
TPaintInfo CMaintenanceButton::CheckedPaintInfo() const
{
    return TPaintInfo();
}
TPaintInfo CMaintenanceButton::NormalPaintInfo() const
{
    return m_Bitmaps.m_Ok;
}
TPaintInfo CMaintenanceButton::ErrorBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}
TPaintInfo CMaintenanceButton::AlternateBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}

const QString TRemoteErrorButtonBitmapHolder::SubDirectory = QStringLiteral("14-drawers/");
bool TRemoteErrorButtonBitmapHolder::s_bLoaded = false;
TRemoteErrorButtonBitmapHolder CRemoteErrorButton::m_Bitmaps;

void TRemoteErrorButtonBitmapHolder::Load()
{
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString p = GetBitmapRootPath() + SubDirectory;
    const QColor white(255, 255, 255);
    m_Disabled = LoadPaintInfo(p + QStringLiteral("l-drawer-AI_disabled.png"), white);
    m_Selected = LoadPaintInfo(p + QStringLiteral("l-drawer-AI_selected.png"), white);
    m_Error1 = LoadPaintInfo(p + QStringLiteral("l-drawer-AI_error1.png"), white);
    m_Error2 = LoadPaintInfo(p + QStringLiteral("l-drawer-AI_error2.png"), white);
    m_Disconnected1 = LoadPaintInfo(p + QStringLiteral("l-drawer-AI_disconnected1.png"), white);
    m_Disconnected2 = LoadPaintInfo(p + QStringLiteral("l-drawer-AI_disconnected2.png"), white);
}

// Unlike the two buttons above, this one sets no text alignment and keeps what the base class
// provides.
CRemoteErrorButton::CRemoteErrorButton(QWidget* parent) : CBitmappedButton(parent)
{
    m_Bitmaps.Load();
}

CRemoteErrorButton::CRemoteErrorButton(const QString& text, QWidget* parent) : CBitmappedButton(text, parent)
{
    m_Bitmaps.Load();
}

TPaintInfo CRemoteErrorButton::DisabledPaintInfo() const
{
    return m_Bitmaps.m_Disabled;
}
TPaintInfo CRemoteErrorButton::DownPaintInfo() const
{
    return m_Bitmaps.m_Selected;
}
TPaintInfo CRemoteErrorButton::CheckedPaintInfo() const
{
    return TPaintInfo();
}
TPaintInfo CRemoteErrorButton::NormalPaintInfo() const
{
    // At rest the button looks the same whether it is enabled or not; it stands out only when
    // pressed or blinking.
    return m_Bitmaps.m_Disabled;
}

// Phase true gives m_Error1 and false gives m_Error2, so the picture alternates as the caller
// flips the phase.
TPaintInfo CRemoteErrorButton::ErrorBlinkPaintInfo(bool phase) const
{
    return phase ? m_Bitmaps.m_Error1 : m_Bitmaps.m_Error2;
}

// Works like the error blink but with the disconnected pair, which keeps a lost connection
// distinguishable from an error.
TPaintInfo CRemoteErrorButton::AlternateBlinkPaintInfo(bool phase) const
{
    return phase ? m_Bitmaps.m_Disconnected1 : m_Bitmaps.m_Disconnected2;
}
