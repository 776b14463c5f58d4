/*
 * Draws each gallery page off its live widget, saves it as a PNG and counts the pixels in the
 * warning colour. The bitmap root is set before the pages are built, and one red pixel is enough
 * to fail a page.
 */
#include "tests/support/TestPaths.h"
#include "tools/kguicontrols-gallery/GalleryPages.h"

#include "instrumentwidgets/core/TButtonBitmapHolder.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace
{
// Pure red is what the placeholder hatch and the frame of a misfit image are
// drawn in; the shipped bitmaps never use it.
int PurelyRedPixels(const QImage& image)
{
    // The match is exact: a blended pixel such as 254, 0, 0 is not counted.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
    return count;
}
}

TEST(GalleryScreenshots, EveryPageShowsOurBitmapsAndNoPlaceholder)
{
    SetBitmapRootPath(TestPaths::BuildDir() + QStringLiteral("/data/kguicontrols/"));
    const QString folder = TestPaths::Screenshots() + QStringLiteral("/kguicontrols");
    ASSERT_TRUE(QDir().mkpath(folder));
    std::vector<Gallery::Page> pages = Gallery::BuildPages();
    ASSERT_FALSE(pages.empty());
    for (Gallery::Page& page : pages) {
        page.widget->show();
        QApplication::processEvents();
        const QImage image = page.widget->grab().toImage();
        // A null image ends the test, while a failed save or red pixels let the remaining pages
        // run.
        ASSERT_FALSE(image.isNull()) << qPrintable(page.name);
        EXPECT_TRUE(image.save(folder + QLatin1Char('/') + page.name + QStringLiteral(".png")));
        EXPECT_EQ(PurelyRedPixels(image), 0) << qPrintable(page.name) << ": a control misses its image";
    }
}
