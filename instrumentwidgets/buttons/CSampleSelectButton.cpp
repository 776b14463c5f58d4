/*
 * Draws a checkable-style button from four images, one each for the normal, pressed, checked and
 * disabled looks. Both constructors go through Init, which has the shared static holder loaded and
 * sets alignment and font. The paint-info overrides then only pick an entry, and blinking has no
 * picture.
 */
#include "CSampleSelectButton.h"

#include <QFont>

const QString TSampleSelectButtonBitmapHolder::SubDirectory = QStringLiteral("05-samples/");
bool TSampleSelectButtonBitmapHolder::s_bLoaded = false;
TSampleSelectButtonBitmapHolder CSampleSelectButton::m_Bitmaps;

void TSampleSelectButtonBitmapHolder::Load()
{
    if (s_bLoaded)
        return;
    // Set before the reading, so the files are requested once per program run even if one of them
    // fails to load.
    s_bLoaded = true;
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    m_Enabled = LoadPaintInfo(prefix + QStringLiteral("h30b151-select_enabled.png"), QColor(0x25, 0x29, 0x2C));
    m_Selected = LoadPaintInfo(prefix + QStringLiteral("h30b151-select_selected.png"), QColor(0xFF, 0xFF, 0xFF));
    m_Active = LoadPaintInfo(prefix + QStringLiteral("h30b151-select_active.png"), QColor(0xFF, 0xFF, 0xFF));
    m_Disabled = LoadPaintInfo(prefix + QStringLiteral("h30b151-select_disabled.png"), QColor(0x94, 0x94, 0x94));
}

CSampleSelectButton::CSampleSelectButton(QWidget* parent) : CBitmappedButton(parent)
{
    Init();
}

CSampleSelectButton::CSampleSelectButton(const QString& text, QWidget* parent) : CBitmappedButton(text, parent)
{
    Init();
}

// Shared by both constructors so that a button made with text and one made without are set up
// alike.
void CSampleSelectButton::Init()
{
    SetTextAlignment(Qt::AlignCenter);
    m_Bitmaps.Load();
    setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
}

TPaintInfo CSampleSelectButton::DisabledPaintInfo() const
{
    return m_Bitmaps.m_Disabled;
}

TPaintInfo CSampleSelectButton::DownPaintInfo() const
{
    return m_Bitmaps.m_Selected;
}

// The checked look is the image called active; the one called selected belongs to the moment of
// pressing.
TPaintInfo CSampleSelectButton::CheckedPaintInfo() const
{
    return m_Bitmaps.m_Active;
}

TPaintInfo CSampleSelectButton::NormalPaintInfo() const
{
    return m_Bitmaps.m_Enabled;
}

TPaintInfo CSampleSelectButton::ErrorBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}

TPaintInfo CSampleSelectButton::AlternateBlinkPaintInfo(bool) const
{
    return TPaintInfo();
}
