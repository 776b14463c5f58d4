/*
 * Renders two group box variants and compares chosen pixels exactly with the expected frame, fill
 * and rule colours. Titles are checked by counting ink inside rectangles, since glyph shapes
 * depend on the font. Both boxes leave their last column and row unpainted, so a 200 by 100 box
 * has its frame's bottom right at (198, 98). The last test calls the footer decoration directly
 * with its own painter, without rendering a box.
 */
#include "RenderedWidget.h"
#include "ZELGUIControls/CDheaderWhite.h"
#include "ZELGUIControls/CGBToplevel.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace RenderedWidget;

namespace CGroupBoxTests
{
const QColor kWhite(255, 255, 255);

struct SPixel
{
    int x;
    int y;
    QColor colour;
};

// The tolerance is 0, so even a slight smoothing of the frame's corners would fail.
void ExpectPixels(const QImage& image, std::initializer_list<SPixel> pixels)
{
    for (const SPixel& p : pixels)
        EXPECT_TRUE(PixelIs(image, p.x, p.y, p.colour, 0)) << p.x << ", " << p.y;
}

TEST(CGBToplevelTest, FramedBoxDrawsTheRoundedGreyFrameBelowTheTitleBand)
{
    CGBToplevel box;
    box.resize(200, 100);
    box.setTitle(QStringLiteral("Recent Connections"));
    EXPECT_EQ(box.GetFillBoxColor(), kWhite);
    const QImage image = Render(box);
    SaveScreenshot(image, QStringLiteral("CGBToplevel_framed"));
    // The frame's rectangle is (0, 0)-(198, 98); the last column and row stay unpainted.
    const QColor dark(153, 153, 153), middle(155, 155, 155), edge(183, 183, 183), light(209, 209, 209);
    // clang-format off
    ExpectPixels(image, {
                            {3, 18, dark},    {100, 18, dark},  {195, 18, dark},  {100, 98, dark},
                            {0, 21, dark},    {0, 95, dark},    {198, 50, dark},  {198, 21, dark},
                            {1, 19, middle},  {197, 19, middle}, {1, 97, middle}, {197, 97, middle},
                            {0, 20, edge},    {2, 18, edge},    {198, 20, edge},  {196, 18, edge},
                            {0, 96, edge},    {2, 98, edge},    {198, 96, edge},  {196, 98, edge},
                            {1, 20, light},   {2, 19, light},   {197, 20, light}, {196, 19, light},
                            {1, 96, light},   {2, 97, light},   {197, 96, light}, {196, 97, light},
                            {0, 18, kWhite},  {198, 98, kWhite}, {100, 50, kWhite},
                            {199, 50, Backdrop}, {100, 99, Backdrop}, {150, 10, Backdrop},
                        });
    // clang-format on
    // The title: bold dark ink in the band, starting at the left margin.
    EXPECT_GT(InkPixels(image, QRect(5, 0, 190, 18)), 30);
    // No title margin is set here, so this fixes the default left margin: columns 0 to 4 stay free
    // of ink.
    EXPECT_EQ(InkPixels(image, QRect(0, 0, 5, 18)), 0);
}

TEST(CGBToplevelTest, DisplayModeDropsTheFrameAndFillsGrey)
{
    CGBToplevel box;
    box.resize(200, 100);
    box.setTitle(QStringLiteral("Login"));
    // Switching the mode also changes what the fill colour getter returns, from white to this
    // grey. The fill still starts at row 18, below the title band, so (100, 17) keeps the
    // backdrop.
    box.SetDisplayMode(CGBToplevel::DisplayModeFlat);
    EXPECT_EQ(box.GetFillBoxColor(), QColor(227, 227, 227));
    const QImage image = Render(box);
    SaveScreenshot(image, QStringLiteral("CGBToplevel_displaymode"));
    const QColor grey(227, 227, 227);
    // clang-format off
    ExpectPixels(image, {{0, 18, grey}, {100, 18, grey}, {0, 50, grey}, {198, 98, grey}, {1, 19, grey},
                         {199, 50, Backdrop}, {100, 99, Backdrop}, {100, 17, Backdrop}});
    // clang-format on
    EXPECT_GT(InkPixels(image, QRect(5, 0, 190, 18)), 10) << "the title is still drawn";
}

TEST(CGBToplevelTest, TitleMarginsAndFillColourShowAtTheNextPaint)
{
    CGBToplevel box;
    box.resize(200, 60);
    box.setTitle(QStringLiteral("Server"));
    box.SetTitleMargin(60, 3);
    box.SetFillBoxColor(QColor(217, 217, 217));
    const QImage image = Render(box);
    // The first margin value moves the title right: columns 0 to 59 must be empty. The second
    // moves it down, which the check of rows 0 to 2 below covers.
    EXPECT_EQ(InkPixels(image, QRect(0, 0, 60, 18)), 0);
    EXPECT_GT(InkPixels(image, QRect(60, 0, 100, 18)), 10);
    EXPECT_TRUE(PixelIs(image, 100, 40, QColor(217, 217, 217), 0));
    // Ink starts at the top margin.
    EXPECT_EQ(InkPixels(image, QRect(0, 0, 200, 3)), 0);
}

TEST(CGBToplevelTest, EmptyTitleLeavesTheBandEmpty)
{
    CGBToplevel box;
    box.resize(120, 60);
    const QImage image = Render(box);
    // Covers the whole band, rows 0 to 17, at full width. The assertion ends the test at the first
    // wrong pixel instead of reporting up to 2160 of them.
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_TRUE(PixelIs(image, x, y, Backdrop, 0));
}

TEST(CDheaderWhiteTest, PanelMatchesTheWorkedExample)
{
    CDheaderWhite box;
    box.resize(200, 100);
    box.setTitle(QStringLiteral("List of files"));
    box.SetFrameDecorations(true);
    EXPECT_TRUE(box.IsFrameDecorationRequired());
    // The depth is measured upwards from the bottom row of the frame: 98 - 29 = 69, the row where
    // the footer line is expected below. That line also needs SetFrameDecorations(true).
    EXPECT_EQ(box.GetVerticalBarDepth(), 29);
    const QImage image = Render(box);
    SaveScreenshot(image, QStringLiteral("CDheaderWhite"));
    const QColor line(115, 115, 115), inner(131, 131, 131), second(191, 191, 191), third(117, 117, 117),
        light(217, 217, 217), rule(179, 179, 179);
    // clang-format off
    ExpectPixels(image, {
                            // frame lines on columns 0 and 198 and rows 0 and 98
                            {4, 0, line},      {194, 0, line},    {100, 98, line},   {0, 50, line},
                            {198, 50, line},   {198, 22, line},
                            // the cut corners
                            {0, 0, Backdrop},  {1, 0, Backdrop},  {0, 1, Backdrop},  {198, 0, Backdrop},
                            {1, 1, inner},     {1, 2, inner},     {2, 1, inner},     {197, 97, inner},
                            {0, 2, second},    {2, 0, second},    {198, 96, second}, {196, 98, second},
                            {0, 3, third},     {3, 0, third},     {198, 95, third},  {195, 98, third},
                            {1, 3, light},     {3, 1, light},     {197, 95, light},  {195, 97, light},
                            // face, header rule and footer decoration
                            {100, 50, kWhite}, {100, 22, rule},   {1, 22, rule},     {197, 22, rule},
                            {100, 69, light},  {1, 69, light},    {197, 69, light},  {100, 70, kWhite},
                            {199, 50, Backdrop}, {100, 99, Backdrop},
                        });
    // clang-format on
    // The title's baseline is at (12, 15): black ink above it, none below it in the header.
    EXPECT_GT(InkPixels(image, QRect(12, 4, 120, 12), 40), 20);
    // Works only with a title that has no descenders, as letters such as g or p would reach below
    // the baseline. The rectangle ends at row 21, just above the header rule, and crosses the grey
    // frame columns, which must not count as ink at threshold 40.
    EXPECT_EQ(InkPixels(image, QRect(0, 17, 200, 5), 40), 0);
    EXPECT_EQ(InkPixels(image, QRect(1, 1, 11, 20), 40), 0);
}

TEST(CDheaderWhiteTest, FillColourRecoloursHeaderAndBodyButNotTheRule)
{
    CDheaderWhite box;
    box.resize(150, 80);
    box.SetFillBoxColor(QColor(200, 220, 240));
    // A depth alone must not draw the footer line. With an 80 pixel high box the line would fall
    // on row 78 - 10 = 68, and (50, 68) is expected to show the fill colour.
    box.SetVerticalBarDepth(10);
    const QImage image = Render(box);
    const QColor fill(200, 220, 240);
    // clang-format off
    ExpectPixels(image, {{50, 10, fill}, {50, 50, fill}, {4, 1, fill}, {2, 2, fill}, {50, 22, QColor(179, 179, 179)},
                         {50, 68, fill}});
    // clang-format on
    EXPECT_FALSE(box.IsFrameDecorationRequired()) << "no footer rule by default";
}

TEST(CDheaderWhiteTest, DecorateFrameUsesTheCallersPen)
{
    CDheaderWhite box;
    box.SetVerticalBarDepth(5);
    EXPECT_EQ(box.GetVerticalBarDepth(), 5);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::red);
    QRect rect(0, 0, 40, 30);
    box.DecorateFrame(&painter, rect);
    // Painting has to be finished before the pixels are read back from the image.
    painter.end();
    // The rectangle's bottom row is 29, so a depth of 5 puts the line on row 24. It stops one
    // pixel short of both sides, running from column 1 to 38, to leave the frame's own lines
    // untouched.
    EXPECT_TRUE(PixelIs(image, 1, 24, QColor(Qt::red), 0));
    EXPECT_TRUE(PixelIs(image, 38, 24, QColor(Qt::red), 0));
    EXPECT_TRUE(PixelIs(image, 0, 24, QColor(Qt::white), 0));
    EXPECT_TRUE(PixelIs(image, 39, 24, QColor(Qt::white), 0));
}
}
