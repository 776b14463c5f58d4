/*
 * Draws a fixed-size direction key from shared images, one set for each direction. Constructing a
 * button loads the static bitmap holder if that has not happened yet. From then on the paint-info
 * methods only pick a look: Set() turns the current direction into an image set, and each override
 * returns one member of it. Changing the direction stores the value and requests a repaint.
 */
#include "CCursorButton.h"

const QString TCursorButtonBitmapHolder::SubDirectory = QStringLiteral("28-directionctrl/");
bool TCursorButtonBitmapHolder::s_bLoaded = false;
TCursorButtonBitmapHolder CCursorButton::m_Bitmaps;

void TCursorButtonBitmapHolder::Load()
{
    // The flag belongs to the class, not to the object, so a second holder instance would find it
    // set and keep its looks empty.
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    // The order must match the values of ECursorButtonDirection, because i is the index in
    // m_Directions: "down" at 3 is read back through CursorDown.
    const char* const names[] = {"left", "right", "up", "down", "minus", "plus"};
    for (int i = 0; i < 6; ++i) {
        const QString base = prefix + QLatin1String(names[i]);
        m_Directions[i].m_Enabled = LoadPaintInfo(base + QStringLiteral("_enabled.png"), QColor(0x40, 0x44, 0x47));
        m_Directions[i].m_Disabled = LoadPaintInfo(base + QStringLiteral("_disabled.png"), QColor(0xAB, 0xAF, 0xB2));
        m_Directions[i].m_Selected = LoadPaintInfo(base + QStringLiteral("_selected.png"), QColor(0xFE, 0xFE, 0xFE));
    }
}

CCursorButton::CCursorButton(QWidget* parent) : CBitmappedButton(parent)
{
    m_Bitmaps.Load();
    setFixedSize(33, 33);
    update();
}

void CCursorButton::SetButtonDirection(ECursorButtonDirection direction)
{
    m_Direction = direction;
    update();
}

ECursorButtonDirection CCursorButton::GetButtonDirection() const
{
    return m_Direction;
}

void CCursorButton::UpdateGeometry()
{
    setFixedSize(33, 33);
}

const TCursorButtonBitmapHolder::TDirectionSet* CCursorButton::Set() const
{
    // A value outside the enum gives null, and the callers then return an empty look instead of
    // reading past the six sets.
    if (m_Direction < CursorLeft || m_Direction > CursorPlus)
        return nullptr;
    return &m_Bitmaps.m_Directions[m_Direction];
}

TPaintInfo CCursorButton::DisabledPaintInfo() const
{
    return Set() ? Set()->m_Disabled : TPaintInfo();
}

TPaintInfo CCursorButton::DownPaintInfo() const
{
    return Set() ? Set()->m_Selected : TPaintInfo();
}

TPaintInfo CCursorButton::CheckedPaintInfo() const
{
    return Set() ? Set()->m_Selected : TPaintInfo();
}

TPaintInfo CCursorButton::NormalPaintInfo() const
{
    return Set() ? Set()->m_Enabled : TPaintInfo();
}

TPaintInfo CCursorButton::ErrorBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}

TPaintInfo CCursorButton::AlternateBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}
