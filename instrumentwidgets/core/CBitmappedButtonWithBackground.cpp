/*
 * Stores which background a button sits on, translates it to a colour, and can paint the corners
 * of an image in such a colour. Changing the background only requests a repaint here.
 */
#include "CBitmappedButtonWithBackground.h"

#include <QPainter>

CBitmappedButtonWithBackground::CBitmappedButtonWithBackground(QWidget* parent) : CBitmappedButton(parent) {}

CBitmappedButtonWithBackground::CBitmappedButtonWithBackground(const QString& text, QWidget* parent)
    : CBitmappedButton(text, parent)
{}

void CBitmappedButtonWithBackground::SetBackground(ESwitchButtonBackground background)
{
    m_Background = background;
    update();
}

ESwitchButtonBackground CBitmappedButtonWithBackground::GetBackground() const
{
    return m_Background;
}

QColor CBitmappedButtonWithBackground::BackgroundColor(ESwitchButtonBackground background)
{
    switch (background) {
    case SwitchBackgroundWhite: return QColor(0xFF, 0xFF, 0xFF);
    case SwitchBackgroundLightGrey: return QColor(0xE1, 0xE5, 0xE8);
    case SwitchBackgroundDarkGrey: return QColor(0x75, 0x79, 0x7C);
    }
    return QColor();
}

void CBitmappedButtonWithBackground::PaintBackgroundCorners(QImage& image, QColor color, int size)
{
    if (image.isNull())
        return;
    const int w = image.width();
    const int h = image.height();
    QPainter painter(&image);
    painter.setPen(color);
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    // The right and bottom corners lie one pixel outside the image, and the shape drawn around
    // each point is symmetric, so the four visible triangles match.
    for (const QPoint& corner : {QPoint(0, 0), QPoint(0, h), QPoint(w, 0), QPoint(w, h)}) {
        for (int i = -size; i <= size - 1; ++i) {
            // The row shortens by one pixel at each end per step away from the corner. With size 3
            // at the top left, columns 0, 1 and 2 get 3, 2 and 1 visible pixels; the rest falls
            // outside the image and is clipped.
            const int b = i >= 0 ? i : -i - 1;
            for (int j = -size + b; j <= size - b - 1; ++j)
                painter.drawPoint(corner.x() + i, corner.y() + j);
        }
    }
}
