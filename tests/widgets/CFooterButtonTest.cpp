/*
 * Checks the footer button's painting, fixed size and setters, and at the end the background
 * widget's brush. Painting tests render to an image and probe pixels, with one shared helper for
 * the frame, whose geometry is the same in the normal, sunken and disabled looks. Two tests show
 * the widget for real and count paints, to prove that a setter stores its value without asking for
 * a repaint. The new value then appears in the next rendering.
 */
#include "ZELGUIControls/CFooterButton.h"
#include "RenderedWidget.h"
#include "ZELGUIControls/CBackGroundWidget.h"

#include <QApplication>
#include <QLinearGradient>
#include <gtest/gtest.h>

using namespace RenderedWidget;

namespace
{
const QColor kFrameLine(2, 23, 78);
const QColor kFrameCorner(62, 77, 113);
const QColor kInnerCorner(29, 47, 94);
const QColor kTop(125, 175, 231);
const QColor kBottom(11, 85, 165);
const QColor kWhite(255, 255, 255);

// Gradient of the face at row y: from row 0 to row h-1 of the button.
QColor FaceAt(int y)
{
    // The button is 25 rows high and the gradient ends at row 24, so the middle of row y lies at
    // (y + 0.5) / 24. Row 12 gives 12.5 / 24, about 0.52.
    return Between(kTop, kBottom, (y + 0.5) / 24.0);
}

// The colours are parameters because only they change between looks. From each cut corner, one
// corner-coloured pixel follows along both edges, and the plain line starts at the second pixel.
void ExpectFrame(const QImage& image, const QColor& line, const QColor& corner)
{
    // r = (0, 0, 77, 23): the last column and row stay unpainted, and so do r's corner pixels.
    for (int y = 0; y < 25; ++y)
        EXPECT_TRUE(PixelIs(image, 78, y, Backdrop, 0)) << "row " << y;
    for (int x = 0; x < 79; ++x)
        EXPECT_TRUE(PixelIs(image, x, 24, Backdrop, 0)) << "column " << x;
    for (const QPoint& p : {QPoint(0, 0), QPoint(77, 0), QPoint(0, 23), QPoint(77, 23)})
        EXPECT_TRUE(PixelIs(image, p.x(), p.y(), Backdrop, 0)) << p.x() << ", " << p.y();
    for (const QPoint& p : {QPoint(1, 0), QPoint(0, 1), QPoint(76, 0), QPoint(77, 1), QPoint(0, 22), QPoint(1, 23),
                            QPoint(77, 22), QPoint(76, 23)})
        EXPECT_TRUE(PixelIs(image, p.x(), p.y(), corner)) << p.x() << ", " << p.y();
    for (const QPoint& p : {QPoint(2, 0), QPoint(75, 0), QPoint(0, 2), QPoint(0, 21), QPoint(40, 23), QPoint(77, 12)})
        EXPECT_TRUE(PixelIs(image, p.x(), p.y(), line)) << p.x() << ", " << p.y();
}
}

TEST(CFooterButtonTest, NormalButtonHasTheFramedBlueGradient)
{
    CFooterButton button;
    EXPECT_EQ(button.size(), QSize(79, 25));
    const QImage image = Render(button);
    SaveScreenshot(image, QStringLiteral("CFooterButton_normal"));
    ExpectFrame(image, kFrameLine, kFrameCorner);
    for (const QPoint& p : {QPoint(1, 1), QPoint(76, 1), QPoint(1, 22), QPoint(76, 22)})
        EXPECT_TRUE(PixelIs(image, p.x(), p.y(), kInnerCorner)) << p.x() << ", " << p.y();
    for (int y = 2; y <= 21; ++y)
        EXPECT_TRUE(PixelIs(image, 3, y, FaceAt(y), 3)) << "row " << y;
}

TEST(CFooterButtonTest, PressedOrCheckedButtonShowsTheSunkenFace)
{
    CFooterButton pressed;
    pressed.setDown(true);
    CFooterButton checked;
    // Qt ignores setChecked on a button that is not checkable, so this call has to come first.
    checked.setCheckable(true);
    checked.setChecked(true);
    for (CFooterButton* pButton : {&pressed, &checked}) {
        const QImage image = Render(*pButton);
        ExpectFrame(image, kFrameLine, kFrameCorner);
        // Rows 3 and 20 show the same colour, which proves the sunken face is flat and not a
        // gradient.
        EXPECT_TRUE(PixelIs(image, 3, 3, kBottom));
        EXPECT_TRUE(PixelIs(image, 3, 20, kBottom));
        EXPECT_TRUE(PixelIs(image, 1, 1, kInnerCorner));
    }
    SaveScreenshot(Render(checked), QStringLiteral("CFooterButton_checked"));
}

TEST(CFooterButtonTest, DisabledButtonShowsAFadedFrameAndNoFace)
{
    CFooterButton button(QStringLiteral("Next"));
    button.setEnabled(false);
    button.SetButtonType(FooterButtonArrowRight);
    const QImage image = Render(button);
    SaveScreenshot(image, QStringLiteral("CFooterButton_disabled"));
    // The frame colours are blended at 0.8 opacity over the backdrop, while the arrow further down
    // is expected in its plain colour.
    ExpectFrame(image, Blend(QColor(161, 161, 161), 0.8), Blend(QColor(171, 171, 171), 0.8));
    for (const QPoint& p : {QPoint(1, 1), QPoint(76, 1), QPoint(1, 22), QPoint(76, 22)})
        EXPECT_TRUE(PixelIs(image, p.x(), p.y(), Blend(QColor(163, 163, 163), 0.8))) << p.x() << ", " << p.y();
    EXPECT_TRUE(PixelIs(image, 3, 3, Backdrop, 0)) << "the parent shows through the face";
    EXPECT_TRUE(PixelIs(image, 66, 12, QColor(158, 153, 153))) << "the arrow takes the disabled text colour";
}

TEST(CFooterButtonTest, ArrowsSitAtTheirEnds)
{
    struct SCase
    {
        EFooterButtonType type;
        QList<QPoint> arrow;
        QList<QPoint> beside;
    };
    // The arrow points are the two ends of the base, the tip and one point inside; the right arrow
    // has its base in column 64 and its tip at column 68. The neighbours just outside must show
    // the face, and the last one lies where the opposite arrow would be, so a swapped or doubled
    // arrow fails.
    const SCase cases[] = {
        {FooterButtonArrowRight,
         {QPoint(64, 8), QPoint(64, 16), QPoint(68, 12), QPoint(66, 12)},
         {QPoint(63, 12), QPoint(69, 12), QPoint(64, 7), QPoint(64, 17), QPoint(11, 12)}},
        {FooterButtonArrowLeft,
         {QPoint(13, 8), QPoint(13, 15), QPoint(9, 12), QPoint(11, 12)},
         {QPoint(8, 12), QPoint(14, 12), QPoint(13, 7), QPoint(13, 17), QPoint(66, 12)}},
        {FooterButtonNoArrow, {}, {QPoint(66, 12), QPoint(11, 12)}},
    };
    for (const SCase& c : cases) {
        CFooterButton button;
        button.SetButtonType(c.type);
        EXPECT_EQ(button.GetButtonType(), c.type);
        const QImage image = Render(button);
        SaveScreenshot(image, QStringLiteral("CFooterButton_arrow%1").arg(int(c.type)));
        for (const QPoint& p : c.arrow)
            EXPECT_TRUE(PixelIs(image, p.x(), p.y(), kWhite)) << int(c.type) << ": " << p.x() << ", " << p.y();
        for (const QPoint& p : c.beside)
            EXPECT_TRUE(PixelIs(image, p.x(), p.y(), FaceAt(p.y()), 3))
                << int(c.type) << ": " << p.x() << ", " << p.y();
    }
}

TEST(CFooterButtonTest, TextIsBoldWhiteAndCentred)
{
    CFooterButton button(QStringLiteral("&Back"));
    button.SetButtonType(FooterButtonArrowLeft);
    const QImage image = Render(button);
    SaveScreenshot(image, QStringLiteral("CFooterButton_text"));
    int left = 79, right = -1, white = 0;
    // The scan starts at column 20 because the left arrow, in columns 9 to 13, is white too and
    // would pull the left bound away from the text. Red and blue above 240 exclude the face, whose
    // brightest colour is (125, 175, 231).
    for (int y = 2; y < 22; ++y)
        for (int x = 20; x < 70; ++x)
            if (image.pixelColor(x, y).red() > 240 && image.pixelColor(x, y).blue() > 240) {
                ++white;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GT(white, 20);
    // Twice the text's centre is compared with 0 + 77, which avoids halves; a difference of 4
    // therefore means 2 pixels off centre.
    EXPECT_LE(std::abs((left + right) - 77), 4) << "centred in (0, 0)-(77, 23)";
}

TEST(CFooterButtonTest, SizeIsFixedByTheSizeSetting)
{
    const struct
    {
        int value;
        QSize size;
    } cases[] = {{FooterButtonWide, QSize(121, 25)},
                 {FooterButtonNormal, QSize(79, 25)},
                 {7, QSize(79, 25)},
                 {-1, QSize(79, 25)}};
    CFooterButton button;
    // One button goes through all the values, so the step from 121 to 79 also proves that it can
    // shrink again. The unknown values 7 and -1 take the normal size, yet the getter returns them
    // unchanged. Equal minimum and maximum sizes are what keep a layout from stretching the
    // button.
    for (const auto& c : cases) {
        button.SetButtonSize(EFooterButtonSize(c.value));
        EXPECT_EQ(int(button.GetButtonSize()), c.value);
        EXPECT_EQ(button.size(), c.size) << c.value;
        EXPECT_EQ(button.minimumSize(), c.size);
        EXPECT_EQ(button.maximumSize(), c.size);
    }
}

TEST(CFooterButtonTest, OwnGeometryMembersOnlyMoveTheButton)
{
    QWidget parent;
    auto* pButton = new CFooterButton(QStringLiteral("OK"), &parent);
    pButton->setGeometry(10, 20, 300, 60);
    EXPECT_EQ(pButton->geometry(), QRect(10, 20, 79, 25));
    pButton->setGeometry(QRect(30, 40, 5, 5));
    EXPECT_EQ(pButton->geometry(), QRect(30, 40, 79, 25));
    pButton->resize(200, 100);
    pButton->resize(QSize(1, 1));
    EXPECT_EQ(pButton->geometry(), QRect(30, 40, 79, 25));

    pButton->setStyleSheet(QStringLiteral("QPushButton { color: red }"));
    EXPECT_TRUE(pButton->styleSheet().isEmpty());
    // setStyleSheet is not virtual in QWidget, so the static type of the pointer decides which
    // member runs: the button's own one ignores the sheet, Qt's stores it.
    static_cast<QWidget*>(pButton)->setStyleSheet(QStringLiteral("QPushButton { color: red }"));
    EXPECT_FALSE(pButton->styleSheet().isEmpty()) << "Qt's own member runs through a QWidget pointer";
}

TEST(CFooterButtonTest, TypeChangeWaitsForTheNextPaint)
{
    CFooterButton button;
    button.show();
    QApplication::processEvents();
    // Counting starts after the button is shown, and the events are processed once more before the
    // baseline is read, so that paints caused by showing are not blamed on the setter.
    PaintCounter paints(button);
    QApplication::processEvents(); // the first exposure
    const int nShown = paints.Count();
    button.SetButtonType(FooterButtonArrowRight);
    QApplication::processEvents();
    EXPECT_EQ(paints.Count(), nShown);
    EXPECT_TRUE(PixelIs(Render(button), 66, 12, kWhite));
}

TEST(CBackGroundWidgetTest, FillsItselfWithItsBrushAtTheNextPaint)
{
    CBackGroundWidget widget;
    widget.resize(40, 30);
    QImage image = Render(widget);
    EXPECT_TRUE(PixelIs(image, 0, 0, kWhite, 0));
    EXPECT_TRUE(PixelIs(image, 39, 29, kWhite, 0));

    widget.show();
    QApplication::processEvents();
    PaintCounter paints(widget);
    QApplication::processEvents(); // the first exposure
    const int nShown = paints.Count();
    // The gradient spans the widget's full 40 columns. The middle of column 0 is at 0.5 / 40,
    // which gives blue 3, and that of column 39 at 39.5 / 40, which gives blue 252.
    QLinearGradient gradient(0, 0, 40, 0);
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, Qt::blue);
    widget.SetBackGroundWidgetBrush(gradient);
    QApplication::processEvents();
    EXPECT_EQ(paints.Count(), nShown) << "no repaint is requested";

    image = Render(widget);
    SaveScreenshot(image, QStringLiteral("CBackGroundWidget"));
    EXPECT_TRUE(PixelIs(image, 0, 15, QColor(0, 0, 3), 4));
    EXPECT_TRUE(PixelIs(image, 39, 15, QColor(0, 0, 252), 4));
}
