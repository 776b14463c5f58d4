/*
 * Renders a plugin page and probes its ground, rounded panel, header and body in normal and editor
 * mode. It also checks that switching the mode paints before the call returns, that a style sheet
 * takes effect only when set through the QWidget base, and that pages too small for the panel
 * still use the page's colours.
 */
#include "ZELGUIControls/CPluginBaseWidget.h"
#include "RenderedWidget.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace RenderedWidget;

namespace CPluginBaseWidgetTests
{
const QColor kGround(217, 217, 217);
const QColor kHeader(255, 255, 255);
const QColor kBody(230, 230, 230);
const QColor kEditorBody(192, 192, 192);
const QColor kOutline(115, 115, 115);

TEST(CPluginBaseWidgetTest, PageMatchesTheWorkedExample)
{
    for (const bool bEditor : {false, true}) {
        CPluginBaseWidget page;
        page.resize(400, 300);
        page.SetEditorMode(bEditor);
        EXPECT_EQ(page.GetEditorMode(), bEditor);
        const QImage image = Render(page);
        SaveScreenshot(image,
                       bEditor ? QStringLiteral("CPluginBaseWidget_editor") : QStringLiteral("CPluginBaseWidget"));
        const QColor body = bEditor ? kEditorBody : kBody;
        // The panel's outline runs on columns 6 and 393 and rows 6 and 293, and its corner pixels
        // show the ground because the corners are round. The header is probed down to row 44 and
        // the body from row 48. Editor mode changes the body colour alone.
        const struct
        {
            int x, y;
            QColor colour;
        } pixels[] = {
            {0, 0, kGround},      {399, 299, kGround}, {3, 150, kGround},    {5, 150, kGround},   {200, 5, kGround},
            {394, 150, kGround},  {200, 294, kGround}, {6, 6, kGround},      {393, 293, kGround}, {6, 150, kOutline},
            {393, 150, kOutline}, {200, 6, kOutline},  {200, 293, kOutline}, {6, 40, kOutline},   {393, 100, kOutline},
            {200, 20, kHeader},   {20, 44, kHeader},   {380, 44, kHeader},   {200, 100, body},    {20, 48, body},
            {380, 290, body},     {200, 292, body},
        };
        for (const auto& p : pixels)
            EXPECT_TRUE(PixelIs(image, p.x, p.y, p.colour, 1)) << bEditor << ": " << p.x << ", " << p.y;
    }
}

TEST(CPluginBaseWidgetTest, EditorModeRepaintsAtOnceEveryTime)
{
    CPluginBaseWidget page;
    page.resize(100, 80);
    page.show();
    // Lets the paints caused by showing finish before the counter is attached, so the counts start
    // from zero.
    QApplication::processEvents();
    PaintCounter paints(page);
    page.SetEditorMode(true);
    EXPECT_EQ(paints.Count(), 1) << "painted before SetEditorMode returns";
    // Setting the same mode again paints again; there is no early return for an unchanged value.
    page.SetEditorMode(true);
    EXPECT_EQ(paints.Count(), 2);
    page.SetEditorMode(false);
    EXPECT_EQ(paints.Count(), 3);
}

TEST(CPluginBaseWidgetTest, StyleSheetReachesThePageOnlyThroughQWidget)
{
    CPluginBaseWidget page;
    page.setStyleSheet(QStringLiteral("background: red"));
    EXPECT_TRUE(page.styleSheet().isEmpty());
    // setStyleSheet isn't virtual in QWidget, so the static type of the reference decides which
    // version runs.
    static_cast<QWidget&>(page).setStyleSheet(QStringLiteral("background: red"));
    EXPECT_EQ(page.styleSheet(), QStringLiteral("background: red"));
}

TEST(CPluginBaseWidgetTest, TinyPagePaintsWithoutGuard)
{
    // The panel keeps 6 pixels free on each side, so a 12 x 12 page leaves it no extent and the
    // smaller sizes turn it inside out.
    for (const QSize size : {QSize(12, 12), QSize(5, 30), QSize(1, 1)}) {
        CPluginBaseWidget page;
        page.resize(size);
        const QImage image = Render(page);
        // Paths computed from the empty or inverted panel rectangle still paint in the page's colours.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The match is exact, so a blend between two of the four colours would fail too.
                EXPECT_TRUE(c == kGround || c == kHeader || c == kBody || c == kOutline)
                    << size.width() << "x" << size.height() << " at " << x << ", " << y << ": " << qPrintable(c.name());
            }
    }
}
}
