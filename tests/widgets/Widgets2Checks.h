#pragma once

#include "RenderedWidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <string>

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

// An image of the given size over the backdrop with whatever draw(painter) paints on it.
template <typename Draw>
QImage Paint(const QSize& size, Draw draw)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(RenderedWidget::Backdrop);
    QPainter painter(&image);
    draw(painter);
    return image;
}

// Whether image shows the resource image at origin (scaled to scaledTo when
// given): every opaque pixel of it matches within tolerance, and there are at
// least a few such pixels.
inline ::testing::AssertionResult ShowsImageAt(const QImage& image, const QString& resource, const QPoint& origin,
                                               int tolerance = 2, const QSize& scaledTo = QSize())
{
    QPixmap pixmap(resource);
    if (pixmap.isNull())
        return ::testing::AssertionFailure() << qPrintable(resource) << " does not load";
    if (scaledTo.isValid())
        pixmap = pixmap.scaled(scaledTo); // as QPainter scales into a target rectangle
    const QImage expected = pixmap.toImage();
    int opaque = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixelColor(x, y).alpha() != 255)
                continue;
            ++opaque;
            const auto result = RenderedWidget::PixelIs(image, origin.x() + x, origin.y() + y,
                                                        expected.pixelColor(x, y), tolerance);
            if (!result)
                return ::testing::AssertionFailure() << qPrintable(resource) << ": " << result.message();
        }
    if (opaque < 3)
        return ::testing::AssertionFailure() << qPrintable(resource) << " has almost no opaque pixels";
    return ::testing::AssertionSuccess();
}

// Whether the one-pixel outline of rect (its four edges, checked at their middles) is in colour.
inline ::testing::AssertionResult OutlineIs(const QImage& image, const QRect& rect, const QColor& colour)
{
    const QPoint c = rect.center();
    for (const QPoint& p : {QPoint(rect.left(), c.y()), QPoint(rect.right(), c.y()), QPoint(c.x(), rect.top()),
                            QPoint(c.x(), rect.bottom())}) {
        const auto result = RenderedWidget::PixelIs(image, p.x(), p.y(), colour);
        if (!result)
            return result;
    }
    return ::testing::AssertionSuccess();
}

// Test-parameter names: the case's name with dashes as underscores.
template <typename Info>
std::string CaseName(const Info& info)
{
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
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
