/*
 * Compares labels with text drawn directly by QPainter, so that position, font and pen have to
 * agree pixel by pixel. ExpectedText draws the reference from a baseline origin worked out by
 * hand, and RenderArea sends a paint for a part of the widget, which shows that positions follow
 * the painted area and not the whole label. The plain label is tested for its margins, paddings
 * and font, the header label for a look that SetFont can't change, and the bordered label by
 * probing its outline, face and ink.
 */
#include "ZELGUIControls/CLabel.h"
#include "ZELGUIControls/CBorderedLabel.h"
#include "ZELGUIControls/CHeaderLabel.h"

#include "RenderedWidget.h"

#include <QPainter>

#include <functional>

using namespace RenderedWidget;

namespace
{
const QString Sample = QStringLiteral("Hold time");

// What a label must show: its text drawn with its baseline starting at origin
// in the given font and pen over the backdrop.
QImage ExpectedText(const QSize& size, const QPoint& origin, const QFont& font, const QColor& pen,
                    const QString& text = Sample)
{
    // drawText with a point takes the left end of the baseline, not the top left corner, so the
    // origin's y is the row on which the letters stand.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Backdrop);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(pen);
    painter.drawText(origin, text);
    return image;
}

// Paints only area of the widget (a paint event for that area) into an image of the widget's size.
QImage RenderArea(QWidget& widget, const QRect& area)
{
    widget.ensurePolished();
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Backdrop);
    // The target offset equals the area's corner, so the part lands at its own place in the image:
    // an area at (50, 4) is drawn at (50, 4). Empty render flags leave out the window background
    // and child widgets, and the backdrop stays wherever the label doesn't paint.
    widget.render(&image, area.topLeft(), QRegion(area), QWidget::RenderFlags());
    return image;
}

const QFont LabelFont(QStringLiteral("Arial"), 8);
}

// Eight distances and the baseline origin they lead to. In these cases x is the left sum minus the
// right sum, and y is 9 minus the top sum plus the bottom sum.
struct MarginCase
{
    int leftMargin, rightMargin, topMargin, bottomMargin;
    int leftPadding, rightPadding, topPadding, bottomPadding;
    QPoint origin; // for a label of 100 x 20 painted whole
};

class CLabelPlacementTest : public ::testing::TestWithParam<MarginCase>
{};

TEST_P(CLabelPlacementTest, DrawsTheTextAtTheComputedPoint)
{
    const MarginCase& c = GetParam();
    CLabel label(nullptr);
    // The origins in the cases hold for this height: the last row is 19, and 19 / 2 gives the
    // middle row 9.
    label.resize(100, 20);
    label.setText(Sample);
    label.SetLeftMargin(c.leftMargin);
    label.SetRightMargin(c.rightMargin);
    label.SetTopMargin(c.topMargin);
    label.SetBottomMargin(c.bottomMargin);
    label.SetLeftPadding(c.leftPadding);
    label.SetRightPadding(c.rightPadding);
    label.SetTopPadding(c.topPadding);
    label.SetBottomPadding(c.bottomPadding);
    EXPECT_EQ(Render(label),
              ExpectedText(label.size(), c.origin, LabelFont, label.palette().color(QPalette::WindowText)));
}

// Third case: x = (6 + 5) - (2 + 1) = 8 and y = 9 - (1 + 2) + (3 + 4) = 13. Fourth case: x = -3 -
// (-2) = -1 and y = 9 - (-4) = 13. The distances count in full; they are not halved with the
// height.
INSTANTIATE_TEST_SUITE_P(Margins, CLabelPlacementTest,
                         ::testing::Values(
                             // All zero: the left edge, baseline on the middle row (19 / 2 = 9).
                             MarginCase{0, 0, 0, 0, 0, 0, 0, 0, QPoint(0, 9)},
                             // The worked example: left padding 4 and top margin 2.
                             MarginCase{0, 0, 2, 0, 4, 0, 0, 0, QPoint(4, 7)},
                             // Margins and paddings of a side add up; right and top move the text the other way.
                             MarginCase{6, 2, 1, 3, 5, 1, 2, 4, QPoint(8, 13)},
                             // Negative values are taken as they are.
                             MarginCase{-3, 0, -4, 0, 0, -2, 0, 0, QPoint(-1, 13)}));

TEST(CLabelTest, EveryGetterReturnsWhatItsSetterStored)
{
    // Pairs a setter with its getter so that one loop can treat the eight values alike.
    struct Accessor
    {
        std::function<void(CLabel&, int)> set;
        std::function<int(const CLabel&)> get;
    };
    const std::vector<Accessor> accessors{
        {[](CLabel& l, int v) { l.SetLeftMargin(v); }, [](const CLabel& l) { return l.GetLeftMargin(); }},
        {[](CLabel& l, int v) { l.SetRightMargin(v); }, [](const CLabel& l) { return l.GetRightMargin(); }},
        {[](CLabel& l, int v) { l.SetTopMargin(v); }, [](const CLabel& l) { return l.GetTopMargin(); }},
        {[](CLabel& l, int v) { l.SetBottomMargin(v); }, [](const CLabel& l) { return l.GetBottomMargin(); }},
        {[](CLabel& l, int v) { l.SetLeftPadding(v); }, [](const CLabel& l) { return l.GetLeftPadding(); }},
        {[](CLabel& l, int v) { l.SetRightPadding(v); }, [](const CLabel& l) { return l.GetRightPadding(); }},
        {[](CLabel& l, int v) { l.SetTopPadding(v); }, [](const CLabel& l) { return l.GetTopPadding(); }},
        {[](CLabel& l, int v) { l.SetBottomPadding(v); }, [](const CLabel& l) { return l.GetBottomPadding(); }},
    };
    CLabel label(nullptr);
    for (size_t i = 0; i < accessors.size(); ++i) {
        EXPECT_EQ(accessors[i].get(label), 0) << "value " << i << " after construction";
        // The values run -7, -4, -1, 2, 5, 8, 11, 14, all different. The second loop reads after
        // every setter has run, so two accessors sharing a field would show up as a wrong value.
        accessors[i].set(label, int(i) * 3 - 7);
    }
    for (size_t i = 0; i < accessors.size(); ++i)
        EXPECT_EQ(accessors[i].get(label), int(i) * 3 - 7) << "value " << i;
}

TEST(CLabelTest, OwnFontIsArialEightAndReplaceableWithoutTouchingTheWidgetFont)
{
    CLabel label(nullptr);
    EXPECT_EQ(label.GetFont().family(), QStringLiteral("Arial"));
    EXPECT_EQ(label.GetFont().pointSize(), 8);
    EXPECT_FALSE(label.GetFont().bold());
    const QFont widgetFont = label.font();

    QFont large(QStringLiteral("Arial"), 14);
    label.SetFont(large);
    EXPECT_EQ(label.GetFont(), large);
    EXPECT_EQ(label.font(), widgetFont);
    // GetFont hands out a reference to the label's own font, so a change made through it lasts and
    // shows in the next paint.
    label.GetFont().setItalic(true);
    EXPECT_TRUE(label.GetFont().italic());

    label.resize(120, 30);
    label.setText(Sample);
    QFont expected = large;
    expected.setItalic(true);
    // For a height of 30 the last row is 29, and 29 / 2 puts the baseline on row 14.
    EXPECT_EQ(Render(label),
              ExpectedText(label.size(), QPoint(0, 14), expected, label.palette().color(QPalette::WindowText)));
}

TEST(CLabelTest, PartialPaintPlacesTheTextRelativeToThePaintedArea)
{
    CLabel label(nullptr);
    label.resize(100, 20);
    label.setText(QStringLiteral("HH"));
    const QRect area(50, 4, 50, 16); // e = (50, 4)-(99, 19): baseline (4 + 19) / 2 = 11
    const QImage image = RenderArea(label, area);
    const QImage whole = ExpectedText(label.size(), QPoint(50, 11), LabelFont,
                                      label.palette().color(QPalette::WindowText), QStringLiteral("HH"));
    // The comparison is limited to the painted area. The text starts at x = 50, the area's left
    // edge, although a whole paint would start it at 0.
    EXPECT_EQ(image.copy(area), whole.copy(area));
}

TEST(CLabelTest, AlignmentWordWrapAndStyleSheetsChangeNothing)
{
    CLabel plain(nullptr);
    // The text is wider than 60 pixels, so word wrap or right alignment would change the picture
    // if either were honoured.
    plain.resize(60, 20);
    plain.setText(QStringLiteral("A rather long label text"));
    const QImage expected = Render(plain);

    CLabel styled(nullptr);
    styled.resize(60, 20);
    styled.setText(QStringLiteral("A rather long label text"));
    styled.setAlignment(Qt::AlignRight | Qt::AlignBottom);
    styled.setWordWrap(true);
    styled.setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    // The sheet is dropped when set through CLabel, not merely ignored while painting.
    EXPECT_TRUE(styled.styleSheet().isEmpty());
    EXPECT_EQ(Render(styled), expected);
    SaveScreenshot(Snapshot(styled), QStringLiteral("CLabel"));
}

TEST(CHeaderLabelTest, DrawsInBoldBlueNinePointsWhateverFontIsSet)
{
    CHeaderLabel label(nullptr);
    label.resize(140, 24);
    label.setText(Sample);
    label.SetLeftPadding(3);
    // The family is left at the application's default; just weight and size are fixed. The
    // baseline is 23 / 2 = 11, and the left padding of 3 still applies.
    QFont heading;
    heading.setWeight(QFont::Bold);
    heading.setPointSize(9);
    const QImage expected = ExpectedText(label.size(), QPoint(3, 11), heading, QColor(0, 77, 159));
    EXPECT_EQ(Render(label), expected);

    // Differs from the heading font in size, weight and slant, so taking over any of them would
    // break the equality.
    label.SetFont(QFont(QStringLiteral("Arial"), 20, QFont::Light, true));
    EXPECT_EQ(Render(label), expected);
    SaveScreenshot(Snapshot(label), QStringLiteral("CHeaderLabel"));
}

TEST(CBorderedLabelTest, DrawsTextInAGreyBorderedBox)
{
    constexpr int W = 100, H = 24;
    CBorderedLabel label(nullptr);
    label.resize(W, H);
    label.setText(QStringLiteral("Sample 7"));
    const QImage image = Render(label);
    SaveScreenshot(Snapshot(label), QStringLiteral("CBorderedLabel"));

    const QColor border(191, 191, 191), face(220, 220, 220);
    // r = (1, 1)-(98, 22): outline on columns 1 and 99, rows 1 and 23.
    EXPECT_TRUE(PixelIs(image, 1, H / 2, border));
    EXPECT_TRUE(PixelIs(image, W - 1, H / 2, border));
    EXPECT_TRUE(PixelIs(image, W / 2, 1, border));
    EXPECT_TRUE(PixelIs(image, W / 2, H - 1, border));
    EXPECT_TRUE(PixelIs(image, 0, H / 2, Backdrop));
    EXPECT_TRUE(PixelIs(image, W / 2, 0, Backdrop));
    EXPECT_TRUE(PixelIs(image, 2, 2, face));
    EXPECT_TRUE(PixelIs(image, W - 2, H - 2, face));
    // Black text, left-aligned from x = 6, vertically centred in rows 1..22.
    const QRect ink = InkBounds(image, QRect(2, 2, W - 4, H - 4));
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 6);
    EXPECT_LE(ink.left(), 8);
    // Compares doubled centres to stay in whole numbers: rows 1 to 22 add up to 23, and a
    // difference of 3 allows the ink to be 1.5 rows off centre.
    EXPECT_LE(std::abs((ink.top() + ink.bottom()) - (1 + 22)), 3);
}

TEST(CBorderedLabelTest, PartialPaintDrawsTheBoxAroundThePaintedArea)
{
    CBorderedLabel label(nullptr);
    label.resize(100, 24);
    label.setText(QStringLiteral("x"));
    // The box is built from the painted area, so its left outline falls on column 40 + 1 = 41 and
    // the face begins at 42, in the middle of the label.
    const QRect area(40, 0, 60, 24);
    const QImage image = RenderArea(label, area);
    EXPECT_TRUE(PixelIs(image, 41, 12, QColor(191, 191, 191)));
    EXPECT_TRUE(PixelIs(image, 42, 12, QColor(220, 220, 220)));
}
