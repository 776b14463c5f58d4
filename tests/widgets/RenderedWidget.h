#pragma once

#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionSlider>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

// Renders widgets offscreen onto a known backdrop and checks pixels: the one
// helper header of the widget tests.
namespace RenderedWidget
{
// Magenta shows every pixel a widget leaves unpainted.
inline const QColor Backdrop(255, 0, 255);

// The widget's own painting (and its children's) over the backdrop, without
// the window background.
inline QImage Render(QWidget& widget, const QColor& backdrop = Backdrop)
{
    widget.ensurePolished();
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(backdrop);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// colour drawn at the given opacity over the backdrop.
inline QColor Blend(const QColor& colour, qreal opacity, const QColor& backdrop = Backdrop)
{
    const qreal alpha = opacity * colour.alphaF();
    const auto mix = [alpha](int top, int bottom) { return qRound(top * alpha + bottom * (1 - alpha)); };
    return QColor(mix(colour.red(), backdrop.red()), mix(colour.green(), backdrop.green()),
                  mix(colour.blue(), backdrop.blue()));
}

// Colour at position t (0..1) of a two-colour linear gradient.
inline QColor Between(const QColor& from, const QColor& to, qreal t)
{
    const auto mix = [t](int a, int b) { return qRound(a + (b - a) * t); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

inline ::testing::AssertionResult PixelIs(const QImage& image, int x, int y, const QColor& expected, int tolerance = 2)
{
    if (!image.rect().contains(x, y))
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") lies outside the image";
    const QColor actual = image.pixelColor(x, y);
    if (std::abs(actual.red() - expected.red()) <= tolerance && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << qPrintable(actual.name())
                                         << ", expected " << qPrintable(expected.name());
}

// Calls visit(x, y, colour) for every pixel of area that lies in the image, row by row.
template<typename Visit>
void ForEachPixel(const QImage& image, const QRect& area, Visit visit)
{
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            visit(x, y, image.pixelColor(x, y));
}

// Number of pixels of area (within the image) whose colour satisfies matches(colour).
template<typename Match>
int CountPixels(const QImage& image, const QRect& area, Match matches)
{
    int count = 0;
    ForEachPixel(image, area, [&](int, int, const QColor& c) { count += matches(c) ? 1 : 0; });
    return count;
}

// Whether c is darker than the threshold in every channel (text ink).
inline bool IsInk(const QColor& c, int threshold)
{
    return c.red() < threshold && c.green() < threshold && c.blue() < threshold;
}

// Number of pixels in area darker than the threshold in every channel (text ink).
inline int InkPixels(const QImage& image, const QRect& area, int threshold = 100)
{
    return CountPixels(image, area, [threshold](const QColor& c) { return IsInk(c, threshold); });
}

// Bounding box of the pixels in area darker than the threshold in every channel;
// an empty rectangle when there are none.
inline QRect InkBounds(const QImage& image, const QRect& area, int threshold = 100)
{
    QRect bounds;
    ForEachPixel(image, area, [&](int x, int y, const QColor& c) {
        if (IsInk(c, threshold))
            bounds |= QRect(x, y, 1, 1);
    });
    return bounds;
}

// Number of pixels in area that differ from colour by more than tolerance in some channel.
inline int PixelsOtherThan(const QImage& image, const QRect& area, const QColor& colour, int tolerance = 40)
{
    return CountPixels(image, area, [&](const QColor& c) {
        return std::abs(c.red() - colour.red()) > tolerance || std::abs(c.green() - colour.green()) > tolerance
               || std::abs(c.blue() - colour.blue()) > tolerance;
    });
}

// Number of pixels in area within tolerance of colour in every channel.
inline int PixelsNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance = 12)
{
    const QRect clipped = area & image.rect();
    return clipped.width() * clipped.height() - PixelsOtherThan(image, clipped, colour, tolerance);
}

// Saves the image as <build>/screenshots/widgets/<name>.png.
inline void SaveScreenshot(const QImage& image, const QString& name)
{
    const QString folder = TestPaths::Screenshots() + QStringLiteral("/widgets");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// An image of the given size over the backdrop with whatever draw(painter) paints on it.
template<typename Draw>
QImage Paint(const QSize& size, Draw draw)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Backdrop);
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
            const auto result = PixelIs(image, origin.x() + x, origin.y() + y, expected.pixelColor(x, y), tolerance);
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
        const auto result = PixelIs(image, p.x(), p.y(), colour);
        if (!result)
            return result;
    }
    return ::testing::AssertionSuccess();
}

// Test-parameter names: the case's name with dashes as underscores.
template<typename Info>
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

// An enabled, left-to-right vertical scroll bar option of the given size.
inline QStyleOptionSlider VerticalBarOption(const QSize& size, int minimum, int maximum, int pageStep, int position)
{
    QStyleOptionSlider option;
    option.rect = QRect(QPoint(0, 0), size);
    option.orientation = Qt::Vertical;
    option.minimum = minimum;
    option.maximum = maximum;
    option.pageStep = pageStep;
    option.sliderPosition = position;
    option.sliderValue = position;
    option.direction = Qt::LeftToRight;
    option.state = QStyle::State_Enabled;
    return option;
}

// Counts the paint events that reach a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Count() const { return m_nCount; }

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_nCount;
        return false;
    }

private:
    int m_nCount = 0;
};
}
