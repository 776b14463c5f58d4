/*
 * Supplies the looks of an up or down arrow button from one set of images that all these buttons
 * share. Each constructor asks the shared holder to load, and the first such call alone reads the
 * images. Painting then calls the look methods, which take the direction's set from Set() by the
 * current mode. There is no image for the checked and blinking looks, so these return a default
 * TPaintInfo.
 */
#include "CUpDownScrollButton.h"

const QString TScrollButtonBitmapHolder::SubDirectory = QStringLiteral("08-scroll-list/");
bool TScrollButtonBitmapHolder::s_bLoaded = false;
TScrollButtonBitmapHolder CUpDownScrollButton::m_Bitmaps;

void TScrollButtonBitmapHolder::Load()
{
    if (s_bLoaded)
        return;
    // The flag is set before the images are read, so a failed load is not tried again. The root
    // path counts only at this first call; changing it later does not reach these images.
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    const QColor black(0x00, 0x00, 0x00);
    const QColor white(0xFF, 0xFF, 0xFF);
    m_Modes[ScrollUp].m_Enabled = LoadPaintInfo(prefix + QStringLiteral("up_enabled.png"), black);
    m_Modes[ScrollUp].m_Selected = LoadPaintInfo(prefix + QStringLiteral("up_selected.png"), white);
    m_Modes[ScrollUp].m_Disabled = LoadPaintInfo(prefix + QStringLiteral("up_disabled.png"), black);
    m_Modes[ScrollDown].m_Enabled = LoadPaintInfo(prefix + QStringLiteral("down_enabled.png"), black);
    m_Modes[ScrollDown].m_Selected = LoadPaintInfo(prefix + QStringLiteral("down_selected.png"), white);
    m_Modes[ScrollDown].m_Disabled = LoadPaintInfo(prefix + QStringLiteral("down_disabled.png"), black);
}

CUpDownScrollButton::CUpDownScrollButton(QWidget* parent) : CBitmappedButton(parent)
{
    m_Bitmaps.Load();
}

CUpDownScrollButton::CUpDownScrollButton(const QString& text, QWidget* parent) : CBitmappedButton(text, parent)
{
    m_Bitmaps.Load();
}

void CUpDownScrollButton::SetScrollMode(EScrollMode mode)
{
    m_ScrollMode = mode;
    update();
}

EScrollMode CUpDownScrollButton::GetScrollMode() const
{
    return m_ScrollMode;
}

const TScrollButtonBitmapHolder::TDirectionSet* CUpDownScrollButton::Set() const
{
    // An integer cast to the enum, such as 2, would index past the two sets; null makes the look
    // methods fall back to a default TPaintInfo.
    if (m_ScrollMode != ScrollUp && m_ScrollMode != ScrollDown)
        return nullptr;
    return &m_Bitmaps.m_Modes[m_ScrollMode];
}

TPaintInfo CUpDownScrollButton::DisabledPaintInfo() const
{
    return Set() ? Set()->m_Disabled : TPaintInfo();
}

TPaintInfo CUpDownScrollButton::DownPaintInfo() const
{
    return Set() ? Set()->m_Selected : TPaintInfo();
}

TPaintInfo CUpDownScrollButton::CheckedPaintInfo() const
{
    return TPaintInfo();
}

TPaintInfo CUpDownScrollButton::NormalPaintInfo() const
{
    return Set() ? Set()->m_Enabled : TPaintInfo();
}

TPaintInfo CUpDownScrollButton::ErrorBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}

TPaintInfo CUpDownScrollButton::AlternateBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}
