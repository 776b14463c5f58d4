#pragma once

#include "TestPaths.h"

#include <QColor>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>

// Renders widgets offscreen onto a known backdrop and checks pixels.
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

inline ::testing::AssertionResult PixelIs(const QImage& image, int x, int y, const QColor& expected,
                                          int tolerance = 2)
{
    if (!image.rect().contains(x, y))
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") lies outside the image";
    const QColor actual = image.pixelColor(x, y);
    if (std::abs(actual.red() - expected.red()) <= tolerance &&
        std::abs(actual.green() - expected.green()) <= tolerance &&
        std::abs(actual.blue() - expected.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << qPrintable(actual.name()) << ", expected "
           << qPrintable(expected.name());
}

// Number of pixels in area darker than the threshold in every channel (text ink).
inline int InkPixels(const QImage& image, const QRect& area, int threshold = 100)
{
    int count = 0;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < threshold && c.green() < threshold && c.blue() < threshold)
                ++count;
        }
    return count;
}

// Bounding box of the pixels in area darker than the threshold in every channel;
// an empty rectangle when there are none.
inline QRect InkBounds(const QImage& image, const QRect& area, int threshold = 100)
{
    QRect bounds;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < threshold && c.green() < threshold && c.blue() < threshold)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

// Saves the image as <build>/screenshots/widgets/<name>.png.
inline void SaveScreenshot(const QImage& image, const QString& name)
{
    const QString folder = TestPaths::Screenshots() + QStringLiteral("/widgets");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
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
