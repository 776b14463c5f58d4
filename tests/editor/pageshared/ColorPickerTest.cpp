// The colour pickers by state and by liquid type, the painting of a position and the fitting of
// its text.
#include "editor/pageshared/CColorPickerByLiquidType.h"
#include "editor/pageshared/CColorPickerByState.h"
#include "editor/pageshared/CContainerPositionGraphicsItem.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

namespace
{
using AcsEditor::CColorPickerByLiquidType;
using AcsEditor::CColorPickerByState;
using AcsEditor::CContainerPositionGraphicsItem;
using AcsEditor::SColorSet;

// The expected colours are spelled out as literal values, so a colour changed in a picker makes
// the comparisons below fail instead of changing along with it.
const QColor DarkGrey(89, 89, 89);
const QColor LightGrey(179, 179, 179);
const QColor NearBlack(39, 39, 39);
const QColor PaleYellow(254, 254, 173);
const QColor White(255, 255, 255);
const QColor Green(92, 182, 57);
const QColor Yellow(255, 220, 100);
const QColor Pink(243, 159, 181);
const QColor LightBlue(181, 206, 233);
const QColor LightGreen(173, 218, 156);

// The order is fill, outline and text for the normal look, then the same three for the selected
// look. All six have one type, so a swapped pair still compiles and shows only as a failed
// comparison.
SColorSet Set(QColor fill, QColor outline, QColor text, QColor selectedFill, QColor selectedOutline,
              QColor selectedText)
{
    return SColorSet{fill, outline, text, selectedFill, selectedOutline, selectedText};
}

// QColor::darker(200) halves the brightness, so the outline of Green (92, 182, 57) comes to about
// (46, 91, 28). The sets must stay below the colours they use, because objects at namespace scope
// are initialised from top to bottom within one file.
const SColorSet GreenSet = Set(Green, Green.darker(200), White, White, DarkGrey, DarkGrey);
const SColorSet GreySet = Set(LightGrey, DarkGrey, NearBlack, PaleYellow, DarkGrey, NearBlack);
const SColorSet LightBlueSet = Set(LightBlue, LightBlue.darker(200), QColor(0, 0, 20), White, White.darker(200),
                                   QColor(0, 0, 20));

TEST(ColorPickerByState, GivesTheSetOfEachState)
{
    // States 3, 5, 6, 16, 18 and -1 expect the same set as state 7, so a number without a look of
    // its own, even a negative one, still gets a usable set.
    const struct
    {
        int state;
        SColorSet set;
    } cases[] = {
        {0, GreenSet},
        {9, GreenSet},
        {10, GreenSet},
        {1, Set(Yellow, Yellow.darker(200), QColor(20, 20, 0), White, White.darker(200), QColor(20, 20, 0))},
        {2, Set(Pink, Pink.darker(200), QColor(20, 10, 10), White, White.darker(200), QColor(20, 10, 10))},
        {4, GreySet},
        {11, GreySet},
        {15, GreySet},
        {7, LightBlueSet},
        {8, Set(LightGreen, LightGreen.darker(200), QColor(0, 20, 0), White, White.darker(200), QColor(0, 20, 0))},
        {12, Set(Green, DarkGrey, NearBlack, White, DarkGrey, NearBlack)},
        {13, Set(Yellow, DarkGrey, NearBlack, White, DarkGrey, NearBlack)},
        {14, Set(Pink, DarkGrey, NearBlack, White, DarkGrey, NearBlack)},
        {17, Set(LightGrey, DarkGrey, NearBlack, White, DarkGrey, NearBlack)},
        {3, LightBlueSet},
        {5, LightBlueSet},
        {6, LightBlueSet},
        {16, LightBlueSet},
        {18, LightBlueSet},
        {-1, LightBlueSet},
    };
    // Each state is asked with two contents and must answer the same set, which shows that this
    // picker ignores the content. The liquid type picker tells the same two apart in state 0.
    const CColorPickerByState picker;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(picker.GetColor(c.state, QStringLiteral("S")), c.set);
        EXPECT_EQ(picker.GetColor(c.state, QStringLiteral("NTC")), c.set);
    }
    EXPECT_EQ(picker.GetDisabledColor(), DarkGrey);
}

TEST(ColorPickerByLiquidType, GivesTheSetOfEachContentAndOfEachOtherState)
{
    // The first three colours are invalid placeholders that withFill replaces for each content.
    // The three selected colours are shared by the contents that have a set of their own.
    const SColorSet liquid = Set(QColor(), QColor(), QColor(), PaleYellow, DarkGrey, DarkGrey);
    const auto withFill = [&](QColor fill, QColor outline, QColor text) {
        // The lambda captures liquid by reference, so it changes a copy and leaves the base set
        // intact for the next row.
        SColorSet set = liquid;
        set.fill = fill;
        set.outline = outline;
        set.text = text;
        return set;
    };
    // Only state 0 looks at the content: "S" gives a blue fill there, while state 15 with "S"
    // gives the grey set. A content must match exactly, including case and trailing blanks, or the
    // grey set is the answer.
    const struct
    {
        int state;
        const char* content;
        SColorSet set;
    } cases[] = {
        {0, "S", withFill(QColor(0, 77, 159), Green.darker(200), White)},
        {0, "Std", withFill(QColor(173, 21, 37), DarkGrey, White)},
        {0, "AC", withFill(QColor(224, 0, 60), DarkGrey, White)},
        {0, "NTC", withFill(White, DarkGrey, DarkGrey)},
        {0, "?", GreySet},
        // Texts of the converter without a set, and texts that match none of its texts exactly.
        {0, "IC", GreySet},
        {0, "EC+", GreySet},
        {0, "RES", GreySet},
        {0, "s", GreySet},
        {0, "NTC ", GreySet},
        {0, "", GreySet},
        {0, "\u00e9", GreySet},
        // Any other state: the state picker's set, whatever the content.
        {15, "S", GreySet},
        {1, "NTC", Set(Yellow, Yellow.darker(200), QColor(20, 20, 0), White, White.darker(200), QColor(20, 20, 0))},
        {18, "AC", LightBlueSet},
    };
    const CColorPickerByLiquidType picker;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.content);
        // Decoding as UTF-8 matters for the accented row: where the compiler stores it as two
        // bytes, they become one character again, while a Latin-1 reading would give two.
        EXPECT_EQ(picker.GetColor(c.state, QString::fromUtf8(c.content)), c.set);
    }
    EXPECT_EQ(picker.GetDisabledColor(), DarkGrey);
}

// The fitting rule, told independently: the first size from 4 points up at which "EC+" no longer
// fits strictly inside the box (at most 48); 0 when it exceeds the box already at 4 points.
int ExpectedFontSize(double diameter)
{
    // The box is 80% of the diameter wide and 90% high, each rounded to whole pixels. A diameter
    // of 20 gives 16 by 18, and 13.33 gives 11 by 12.
    const QSize box(qRound(diameter * 0.8), qRound(diameter * 0.9));
    const auto measure = [](int points) {
        QFont font(QStringLiteral("Helvetica"));
        font.setPointSize(points);
        return QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("EC+"));
    };
    // This check uses "larger than" while the loop asks for "strictly smaller". A text exactly as
    // wide as the box at 4 points therefore passes here and ends with size 4, not 0.
    const QSize smallest = measure(4);
    if (smallest.width() > box.width() || smallest.height() > box.height())
        return 0;
    // The size returned is the first that fails, not the last that fits: if 10 points fit and 11
    // do not, the answer is 11.
    for (int points = 4; points < 48; ++points) {
        const QSize text = measure(points);
        if (!(text.width() < box.width() && text.height() < box.height()))
            return points;
    }
    return 48;
}

TEST(ContainerPositionFont, FitsEcPlusIntoTheCircleByTheFontsOwnMeasures)
{
    // The sizes are collected in the order of the diameters, so the diameters must stay ascending
    // for the sorted check at the end to mean anything.
    QList<int> sizes;
    for (double diameter : {1.0, 5.0, 8.0, 12.0, 13.33, 20.0, 29.02, 41.2, 60.0, 100.0, 150.0, 400.0}) {
        SCOPED_TRACE(diameter);
        const int size = CContainerPositionGraphicsItem::FitFontSize(diameter);
        EXPECT_EQ(size, ExpectedFontSize(diameter));
        // The item has no picker here, so its font size must follow from the diameter alone.
        CContainerPositionGraphicsItem item(nullptr);
        item.SetDiameter(diameter);
        EXPECT_EQ(item.GetFontSize(), size);
        sizes << size;
    }
    // Tiny circles go without text, large ones reach the largest size, and sizes grow with the circle.
    EXPECT_EQ(sizes.first(), 0);
    EXPECT_EQ(sizes.last(), 48);
    // Equal neighbours are accepted, as several small circles may all get 0.
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end()));
}

// Paints one item into an image at twice its size and answers the colour at the centre and at a
// point of the ring between centre and outline.
class PositionPaint : public ::testing::Test
{
protected:
    QImage Paint(CContainerPositionGraphicsItem& item)
    {
        QImage image(80, 80, QImage::Format_ARGB32);
        // A new QImage has undefined pixels. The test without a picker depends on the image
        // starting out transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The move must come before the scaling, otherwise it would be doubled to (80, 80) and put
        // the origin at the corner. Now the item's origin lies at the image centre and one item
        // unit covers two pixels.
        painter.translate(40, 40);
        painter.scale(2, 2);
        // The style option and the widget are null, so these tests hold only while paint reads
        // neither of them.
        item.paint(&painter, nullptr, nullptr);
        return image;
    }
};

TEST_F(PositionPaint, HatchedStatesPaintTheTextColourOverTheFill)
{
    const CColorPickerByLiquidType picker;
    CContainerPositionGraphicsItem item(&picker);
    item.SetDiameter(30);
    item.SetSelectable(true);
    // In state 15 the brush is a diagonal hatch in the text colour, and the light grey fill shows
    // between its lines.
    item.SetState(15);
    EXPECT_EQ(item.GetFillBrush().style(), Qt::BDiagPattern);
    EXPECT_EQ(item.GetFillBrush().color(), NearBlack);
    const QImage hatched = Paint(item);
    // One pixel could hit either a line or a gap, so 20 neighbouring pixels are gathered and both
    // colours must occur among them.
    QSet<QRgb> colours;
    for (int x = 30; x < 50; ++x)
        colours.insert(hatched.pixel(x, 40));
    EXPECT_TRUE(colours.contains(NearBlack.rgb()));
    EXPECT_TRUE(colours.contains(LightGrey.rgb()));

    item.SetState(0);
    item.SetContentName(QStringLiteral("S"));
    EXPECT_EQ(item.GetFillBrush().style(), Qt::SolidPattern);
    // Pixel (40, 52) is 12 pixels, or 6 item units, below the centre. With a radius of 15 units it
    // lies well inside the outline.
    EXPECT_EQ(Paint(item).pixel(40, 52), QColor(0, 77, 159).rgb());
    item.SetSelected(false);
    item.SetSelectable(false);
    // State and content are unchanged, yet an item that cannot be selected shows the picker's
    // disabled colour instead of the blue.
    EXPECT_EQ(Paint(item).pixel(40, 52), DarkGrey.rgb());
}

TEST_F(PositionPaint, APositionWithoutPickerPaintsNothingAndDoesNotFail)
{
    CContainerPositionGraphicsItem item(nullptr);
    item.SetDiameter(30);
    // rgba() keeps the alpha value, whereas rgb() would report an opaque colour and never equal an
    // untouched pixel.
    EXPECT_EQ(Paint(item).pixel(40, 40), QColor(Qt::transparent).rgba());
}
} // namespace
