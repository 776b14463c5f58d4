/*
 * Renders the button at 60 by 24 pixels and compares single pixels with colours computed from
 * gradient ends and opacities. A small subclass can add the selected flag to the style option,
 * which is how the tests reach that look. The table-driven test settles which look wins when
 * several flags are set; the later ones cover the gradient, the selected look, the text and
 * changes between two paints. Each test builds its own buttons, so they share no state and need no
 * order.
 */
#include "ZELGUIControls/CAdjustButton.h"
#include "RenderedWidget.h"

#include <QStyleOptionButton>
#include <gtest/gtest.h>

using namespace RenderedWidget;

namespace
{
const QColor kOutline(77, 108, 155);
const QColor kOuterCorner(143, 162, 188);
const QColor kGradientTop(255, 255, 255);
const QColor kGradientBottom(223, 231, 240);

// Qt's push button never flags itself selected; this one does when asked.
class CSelectableAdjustButton : public CAdjustButton
{
public:
    bool m_bSelected = false;

protected:
    void initStyleOption(QStyleOptionButton* pOption) const override
    {
        // The base call has to come first: it fills the option, state included, so a flag set
        // before it would be lost. The flag is then added with OR to keep the other state bits.
        CAdjustButton::initStyleOption(pOption);
        if (m_bSelected)
            pOption->state |= QStyle::State_Selected;
    }
};

constexpr int kWidth = 60;
constexpr int kHeight = 24;

QImage RenderButton(CSelectableAdjustButton& button)
{
    button.resize(kWidth, kHeight);
    return Render(button);
}

// Colour of the enabled gradient at row y (the gradient runs from row 1 to row h-3).
QColor EnabledFaceAt(int y)
{
    // Adding 0.5 samples the middle of the pixel row, subtracting 1 puts the origin at row 1, and
    // kHeight - 4 = 20 is the distance to row 21. For y = 4 this gives 3.5 / 20 = 0.175, so red
    // drops by 0.175 * 32 from 255 to about 249.
    return Between(kGradientTop, kGradientBottom, (y + 0.5 - 1) / (kHeight - 4));
}

struct SStateCase
{
    const char* pszName;
    bool bEnabled;
    bool bDown;
    bool bSelected;
    QColor outline;     // at (1, h/2)
    QColor outerCorner; // at (1, 1)
    QColor face;        // at (4, 4)
    QColor innerCorner; // at (2, 2)
};
}

TEST(CAdjustButtonTest, StateFollowsTheFlagsWithTheEnabledTestFirst)
{
    // The face colours carry their opacity in the alpha channel (204 / 255 = 0.8) and therefore
    // pass 1.0 here, while the opaque outline and corner colours pass 0.8.
    const QColor disabledFace = Blend(QColor(230, 230, 230, 204), 1.0);
    // The corner points lie on the outline's own corner pixels and are drawn over them.
    const QColor disabledOutline = Blend(QColor(171, 175, 178), 0.8);
    const QColor disabledCorner = Blend(QColor(198, 198, 198), 0.8, disabledOutline);
    const QColor sunkenCorner = Blend(kOuterCorner, 0.8, Blend(kOutline, 0.8));
    const QColor sunkenFace = Blend(QColor(233, 231, 240, 204), 1.0);
    // The mixed rows prove the order of the tests: disabled with pressed or selected must look
    // exactly like plain disabled, and sunken with selected like plain sunken. Enabled and
    // selected without pressed is left out because it has a different face geometry and gets its
    // own test below.
    const SStateCase cases[] = {
        {"enabled", true, false, false, kOutline, kOuterCorner, EnabledFaceAt(4), QColor(176, 190, 213)},
        {"disabled", false, false, false, disabledOutline, disabledCorner, disabledFace,
         Blend(QColor(211, 211, 211), 0.8, disabledFace)},
        {"disabled and pressed", false, true, false, disabledOutline, disabledCorner, disabledFace,
         Blend(QColor(211, 211, 211), 0.8, disabledFace)},
        {"disabled and selected", false, false, true, disabledOutline, disabledCorner, disabledFace,
         Blend(QColor(211, 211, 211), 0.8, disabledFace)},
        {"sunken", true, true, false, Blend(kOutline, 0.8), sunkenCorner, sunkenFace,
         Blend(QColor(173, 190, 212), 0.8, sunkenFace)},
        {"sunken and selected", true, true, true, Blend(kOutline, 0.8), sunkenCorner, sunkenFace,
         Blend(QColor(173, 190, 212), 0.8, sunkenFace)},
    };
    for (const SStateCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CSelectableAdjustButton button;
        button.setEnabled(c.bEnabled);
        button.setDown(c.bDown);
        button.m_bSelected = c.bSelected;
        const QImage image = RenderButton(button);
        SaveScreenshot(image, QStringLiteral("CAdjustButton_%1").arg(QString::fromLatin1(c.pszName).replace(' ', '_')));

        // The outermost ring is never painted.
        for (int x = 0; x < kWidth; ++x) {
            EXPECT_TRUE(PixelIs(image, x, 0, Backdrop, 0));
            EXPECT_TRUE(PixelIs(image, x, kHeight - 1, Backdrop, 0));
        }
        for (int y = 0; y < kHeight; ++y) {
            EXPECT_TRUE(PixelIs(image, 0, y, Backdrop, 0));
            EXPECT_TRUE(PixelIs(image, kWidth - 1, y, Backdrop, 0));
        }
        // The outline on columns 1 and w-2 and rows 1 and h-2, lighter at its four corners.
        EXPECT_TRUE(PixelIs(image, 1, kHeight / 2, c.outline));
        EXPECT_TRUE(PixelIs(image, kWidth - 2, kHeight / 2, c.outline));
        EXPECT_TRUE(PixelIs(image, kWidth / 2 - 20, 1, c.outline));
        EXPECT_TRUE(PixelIs(image, kWidth / 2 - 20, kHeight - 2, c.outline));
        EXPECT_TRUE(PixelIs(image, 1, 1, c.outerCorner));
        EXPECT_TRUE(PixelIs(image, kWidth - 2, 1, c.outerCorner));
        EXPECT_TRUE(PixelIs(image, 1, kHeight - 2, c.outerCorner));
        EXPECT_TRUE(PixelIs(image, kWidth - 2, kHeight - 2, c.outerCorner));
        // The face and its four inner corner points.
        EXPECT_TRUE(PixelIs(image, 4, 4, c.face, 3));
        // The inner points sit one pixel diagonally inside the outline's corners, at columns 2 and
        // 57 and rows 2 and 21. In the translucent looks they are blended over the face, not over
        // the backdrop.
        EXPECT_TRUE(PixelIs(image, 2, 2, c.innerCorner));
        EXPECT_TRUE(PixelIs(image, kWidth - 3, 2, c.innerCorner));
        EXPECT_TRUE(PixelIs(image, 2, kHeight - 3, c.innerCorner));
        EXPECT_TRUE(PixelIs(image, kWidth - 3, kHeight - 3, c.innerCorner));
    }
}

TEST(CAdjustButtonTest, EnabledFaceIsAVerticalGradient)
{
    CSelectableAdjustButton button;
    const QImage image = RenderButton(button);
    for (int y = 3; y <= kHeight - 4; ++y)
        EXPECT_TRUE(PixelIs(image, 3, y, EnabledFaceAt(y), 3)) << "row " << y;
}

TEST(CAdjustButtonTest, SelectedStateDrawsAWideOutlineAroundTheGradient)
{
    CSelectableAdjustButton button;
    button.m_bSelected = true;
    const QImage image = RenderButton(button);
    SaveScreenshot(image, QStringLiteral("CAdjustButton_selected"));
    // The face fills (2, 2)-(w-3, h-3) with the gradient from white at row 2 to (223,231,240) at row h-3.
    EXPECT_TRUE(PixelIs(image, 4, 2, Between(kGradientTop, kGradientBottom, 0.5 / (kHeight - 5)), 3));
    // The gradient here runs from row 2 to row 21, so the divisor is 19 rather than the 20 of the
    // unselected face. Half a row in from either end is 0.5 / 19, about 0.026.
    EXPECT_TRUE(PixelIs(image, 4, kHeight - 3, Between(kGradientTop, kGradientBottom, 1 - 0.5 / (kHeight - 5)), 3));
    EXPECT_TRUE(PixelIs(image, 2, 2, Between(kGradientTop, kGradientBottom, 0.5 / (kHeight - 5)), 3))
        << "no inner corner points in the selected state";
    EXPECT_TRUE(PixelIs(image, 1, kHeight / 2, kOutline));
    EXPECT_TRUE(PixelIs(image, kWidth / 2 - 20, 1, kOutline));
}

TEST(CAdjustButtonTest, TextIsBlackCentredAndShowsTheMnemonic)
{
    CSelectableAdjustButton plain;
    plain.setText(QStringLiteral("Save"));
    CSelectableAdjustButton mnemonic;
    mnemonic.setText(QStringLiteral("&Save"));
    const QImage plainImage = RenderButton(plain);
    const QImage mnemonicImage = RenderButton(mnemonic);
    SaveScreenshot(mnemonicImage, QStringLiteral("CAdjustButton_mnemonic"));

    // Ink exists, is black (the outline pen does not reach the text step) and is centred.
    const QRect inner(2, 2, kWidth - 4, kHeight - 4);
    ASSERT_GT(InkPixels(plainImage, inner, 60), 10);
    const QRect ink = InkBounds(plainImage, inner, 60);
    ForEachPixel(plainImage, ink, [](int, int, const QColor& c) {
        // Text drawn with the outline colour (77, 108, 155) would show a blue-red difference of
        // 78, well over the limit of 25, which leaves room for font smoothing.
        if (IsInk(c, 60)) {
            EXPECT_LT(std::abs(c.blue() - c.red()), 25) << "text is not tinted";
        }
    });
    // The centre is taken from the painted width without the last column, (60 - 2) / 2 = 29, so
    // the ink's middle may lie between 27 and 31.
    EXPECT_LE(std::abs((ink.left() + ink.right()) / 2 - (kWidth - 2) / 2), 2);

    // The ampersand is not drawn: the two texts differ only in the underline rows.
    int firstRow = kHeight, lastRow = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (plainImage.pixel(x, y) != mnemonicImage.pixel(x, y)) {
                firstRow = std::min(firstRow, y);
                lastRow = std::max(lastRow, y);
            }
    // This has to stop the test: for identical images the rows keep their start values 24 and -1,
    // and the difference of -25 would pass the check that follows.
    ASSERT_GE(lastRow, 0) << "the mnemonic letter is underlined";
    EXPECT_LE(lastRow - firstRow, 1);
}

TEST(CAdjustButtonTest, EmptyTextPaintsFrameAndFaceOnly)
{
    CSelectableAdjustButton button;
    const QImage image = RenderButton(button);
    EXPECT_EQ(InkPixels(image, QRect(2, 2, kWidth - 4, kHeight - 4), 150), 0);
}

TEST(CAdjustButtonTest, ChangesShowAtTheNextPaint)
{
    CSelectableAdjustButton button;
    QImage image = RenderButton(button);
    EXPECT_TRUE(PixelIs(image, 4, 4, EnabledFaceAt(4), 3));
    button.setEnabled(false);
    // The same button is rendered again on purpose, so a look kept from the earlier paint would
    // show up here.
    image = RenderButton(button);
    EXPECT_TRUE(PixelIs(image, 4, 4, Blend(QColor(230, 230, 230, 204), 1.0), 3));
    button.setEnabled(true);
    button.setText(QStringLiteral("OK"));
    image = RenderButton(button);
    EXPECT_GT(InkPixels(image, QRect(2, 2, kWidth - 4, kHeight - 4), 60), 5);
}
