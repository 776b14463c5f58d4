/*
 * Draws an action button for light backgrounds in two widths, with a separate look for the default
 * button. Both constructors run Init(), which sets the font and alignment and loads the shared
 * images if needed. Size and default flag are plain stored values that are read when a look is
 * asked for: Set() picks the images by size, and the flag matters only for the normal look.
 */
#include "CLightBgActionButton.h"

#include <QFont>

const QString TLightBgActionButtonBitmapHolder::SubDirectory = QStringLiteral("03-actions/");
bool TLightBgActionButtonBitmapHolder::s_bLoaded = false;
TLightBgActionButtonBitmapHolder CLightBgActionButton::m_Bitmaps;

void TLightBgActionButtonBitmapHolder::Load()
{
    // Later buttons return here and use the images already held by the static holder.
    if (s_bLoaded)
        return;
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    const QColor blue(0, 77, 159);
    const QColor white(255, 255, 255);
    // References into the array, so the assignments below fill the sets that Set() later finds
    // under the same size values.
    TSizeSet& narrow = m_Sizes[LightBgActionSizeNarrow];
    narrow.m_Normal = LoadPaintInfo(prefix + QStringLiteral("h30b72-light-normal_enabled.png"), blue);
    narrow.m_Pressed = LoadPaintInfo(prefix + QStringLiteral("h30b72-light_selected.png"), white);
    narrow.m_Default = LoadPaintInfo(prefix + QStringLiteral("h30b72-light-important_enabled.png"), blue);
    TSizeSet& wide = m_Sizes[LightBgActionSizeWide];
    wide.m_Normal = LoadPaintInfo(prefix + QStringLiteral("h30b151-light_enabled.png"), blue);
    wide.m_Pressed = LoadPaintInfo(prefix + QStringLiteral("h30b151-light_selected.png"), white);
    wide.m_Default = LoadPaintInfo(prefix + QStringLiteral("h30b151-light_enabled.png"), white);
}

CLightBgActionButton::CLightBgActionButton(QWidget* parent) : CBitmappedButtonWithBackground(parent)
{
    Init();
}

CLightBgActionButton::CLightBgActionButton(const QString& text, QWidget* parent)
    : CBitmappedButtonWithBackground(text, parent)
{
    Init();
}

void CLightBgActionButton::Init()
{
    SetTextAlignment(Qt::AlignCenter);
    m_Bitmaps.Load();
    setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
}

// Only stores the size: neither the geometry of the widget nor a repaint is triggered here, so the
// new look appears with the next paint.
void CLightBgActionButton::SetButtonSize(ELightBgActionButtonSize size)
{
    m_ButtonSize = size;
}

ELightBgActionButtonSize CLightBgActionButton::GetButtonSize() const
{
    return m_ButtonSize;
}

// Requests no repaint either; the flag is read the next time NormalPaintInfo() is called.
void CLightBgActionButton::SetDefault(bool isDefault)
{
    m_bDefault = isDefault;
}

// Any size other than the two known ones gives null, which protects the array access and leads to
// an empty look in the callers.
const TLightBgActionButtonBitmapHolder::TSizeSet* CLightBgActionButton::Set() const
{
    if (m_ButtonSize != LightBgActionSizeNarrow && m_ButtonSize != LightBgActionSizeWide)
        return nullptr;
    return &m_Bitmaps.m_Sizes[m_ButtonSize];
}

TPaintInfo CLightBgActionButton::NormalPaintInfo() const
{
    const auto* pSet = Set();
    if (!pSet)
        return TPaintInfo();
    return m_bDefault ? pSet->m_Default : pSet->m_Normal;
}

// The default flag is ignored: a default button and an ordinary one of the same size look alike
// while pressed.
TPaintInfo CLightBgActionButton::DownPaintInfo() const
{
    return Set() ? Set()->m_Pressed : TPaintInfo();
}

// The holder has no disabled image, so this look is empty for both sizes.
TPaintInfo CLightBgActionButton::DisabledPaintInfo() const
{
    return TPaintInfo();
}

TPaintInfo CLightBgActionButton::CheckedPaintInfo() const
{
    return TPaintInfo();
}

TPaintInfo CLightBgActionButton::ErrorBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}

TPaintInfo CLightBgActionButton::AlternateBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}
