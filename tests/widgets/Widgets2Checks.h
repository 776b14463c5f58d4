#pragma once

#include "RenderedWidget.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cstdlib>

// Further checks for the rendered controls (complementing RenderedWidget.h).
namespace Widgets2Checks
{
// Number of pixels in area that differ from colour by more than tolerance in some channel.
inline int PixelsOtherThan(const QImage& image, const QRect& area, const QColor& colour, int tolerance = 40)
{
    int count = 0;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) > tolerance || std::abs(c.green() - colour.green()) > tolerance
                || std::abs(c.blue() - colour.blue()) > tolerance)
                ++count;
        }
    return count;
}

// Number of pixels in area within tolerance of colour in every channel.
inline int PixelsNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance = 12)
{
    const QRect clipped = area & image.rect();
    return clipped.width() * clipped.height() - PixelsOtherThan(image, clipped, colour, tolerance);
}

// The widget as it shows on screen (with its window background), for screenshots.
inline QImage Snapshot(QWidget& widget)
{
    widget.ensurePolished();
    return widget.grab().toImage();
}

// Shows a top-level widget and lets its first paints happen.
inline void ShowAndSettle(QWidget& widget)
{
    widget.show();
    QApplication::processEvents();
}
}
