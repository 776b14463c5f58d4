/*
 * Draws an arrow button whose direction can be flipped by mirroring its pictures in memory. Each
 * button loads its own three images in the constructor, so flipping one leaves the others alone.
 * SetButtonOrientation mirrors the images in place, and the paint info methods hand out whatever
 * is stored at that moment.
 */
#include "CAssignRemoveButton.h"

#include <QPainter>

const QString TAssignRemoveButtonBitmapHolder::SubDirectory = QStringLiteral("03-actions/");

void TAssignRemoveButtonBitmapHolder::Load()
{
    const QString prefix = GetBitmapRootPath() + SubDirectory;
    const QColor dark(0x40, 0x44, 0x47);
    m_Selected = LoadPaintInfo(prefix + QStringLiteral("h45b49-right_to_left_selected.png"), dark);
    m_Enabled = LoadPaintInfo(prefix + QStringLiteral("h45b49-right_to_left_enabled.png"), dark);
    m_Disabled = LoadPaintInfo(prefix + QStringLiteral("h45b49-right_to_left_disabled.png"), QColor(0xFF, 0xFF, 0xFF));
}

CAssignRemoveButton::CAssignRemoveButton(QWidget* parent) : CBitmappedButton(parent)
{
    m_Bitmaps.Load();
    setGeometry(0, 0, 49, 45);
}

void CAssignRemoveButton::SetButtonOrientation(EButtonOrientation orientation)
{
    // Mirroring is a toggle, not a set operation: repeating it for the same value would turn the
    // arrow back while m_Orientation stayed put.
    if (orientation == m_Orientation)
        return;
    m_Orientation = orientation;
    TogglePaintInfosOrientation();
    update();
}

CAssignRemoveButton::EButtonOrientation CAssignRemoveButton::GetButtonOrientation() const
{
    return m_Orientation;
}

void CAssignRemoveButton::TogglePaintInfosOrientation()
{
    TogglePaintInfoOrientation(m_Bitmaps.m_Selected);
    TogglePaintInfoOrientation(m_Bitmaps.m_Enabled);
    TogglePaintInfoOrientation(m_Bitmaps.m_Disabled);
}

void CAssignRemoveButton::TogglePaintInfoOrientation(TPaintInfo& paintInfo)
{
    QImage& image = paintInfo.m_Image;
    // An image that could not be read is null and has nothing to mirror.
    if (image.isNull())
        return;
    constexpr int Frame = 7;
    const int w = image.width();
    const int h = image.height();
    // Flips left to right only. For a 49 x 45 picture the inside is 35 x 31, and its column 7
    // moves to column 41.
    const QImage inner = image.copy(Frame, Frame, w - 2 * Frame, h - 2 * Frame).mirrored(true, false);
    // Transparent corners of the picture stay transparent.
    QImage result(w, h, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.drawImage(0, 0, image);
        // Source mode replaces pixels including their alpha. With the default blending, the old
        // arrow would show through transparent parts of the mirrored inside.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(Frame, Frame, inner);
    }
    image = result;
}

TPaintInfo CAssignRemoveButton::DisabledPaintInfo() const
{
    return m_Bitmaps.m_Disabled;
}

TPaintInfo CAssignRemoveButton::DownPaintInfo() const
{
    return m_Bitmaps.m_Selected;
}

// Checked, normal and both blink looks share the enabled picture, so those states cannot be told
// apart by eye.
TPaintInfo CAssignRemoveButton::CheckedPaintInfo() const
{
    return m_Bitmaps.m_Enabled;
}

TPaintInfo CAssignRemoveButton::NormalPaintInfo() const
{
    return m_Bitmaps.m_Enabled;
}

TPaintInfo CAssignRemoveButton::ErrorBlinkPaintInfo(bool) const
{
    return m_Bitmaps.m_Enabled;
}

TPaintInfo CAssignRemoveButton::AlternateBlinkPaintInfo(bool) const
{
    return m_Bitmaps.m_Enabled;
}
