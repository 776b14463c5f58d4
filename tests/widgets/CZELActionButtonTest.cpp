/*
 * Paints a CZELActionButton of fixed size and checks its outline, face and text by sampling
 * pixels. RenderButton gives the caller's button the common size, so that the coordinates in the
 * tests hold, and FaceAt supplies the gradient colour expected in a row. The text tests look at
 * where ink appears and how dark it gets, since exact glyph pixels depend on the font.
 */
#include "ZELGUIControls/CZELActionButton.h"
#include "RenderedWidget.h"

#include <gtest/gtest.h>

using namespace RenderedWidget;

namespace CZELActionButtonTests
{
constexpr int kWidth = 70;
constexpr int kHeight = 24;
const QColor kOutline(115, 115, 115);
const QColor kTop(242, 242, 242);
const QColor kBottom(217, 217, 217);

QImage RenderButton(CZELActionButton& button)
{
    button.resize(kWidth, kHeight);
    return Render(button);
}

// The gradient runs from row 2 to row h-3.
QColor FaceAt(int y)
{
    // Adding 0.5 samples the middle of a pixel row, and h-5 = 19 is the distance from row 2 to row
    // h-3. Row 6 gives 4.5 / 19 = 0.24, so about 236 on the way from 242 to 217.
    return Between(kTop, kBottom, (y + 0.5 - 2) / (kHeight - 5));
}

TEST(CZELActionButtonTest, StatesPaintTheirOutlineAndFace)
{
    // The face colour counts only where bGradient is false, and Backdrop there means that the
    // inside is left unpainted. The last two rows are equal because pressing a disabled button
    // must change nothing.
    const struct
    {
        const char* pszName;
        bool bEnabled;
        bool bDown;
        QColor outline;
        bool bGradient;
        QColor face;
    } cases[] = {
        {"enabled", true, false, kOutline, true, QColor()},
        {"sunken", true, true, Blend(kOutline, 0.8), false, QColor(204, 204, 204)},
        {"disabled", false, false, Blend(QColor(171, 175, 178), 0.8), false, Backdrop},
        {"disabled_pressed", false, true, Blend(QColor(171, 175, 178), 0.8), false, Backdrop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CZELActionButton button;
        button.setEnabled(c.bEnabled);
        button.setDown(c.bDown);
        const QImage image = RenderButton(button);
        SaveScreenshot(image, QStringLiteral("CZELActionButton_%1").arg(QLatin1String(c.pszName)));
        // Outline on columns 1 and w-2 and rows 1 and h-2, its corner pixels left out.
        EXPECT_TRUE(PixelIs(image, 1, kHeight / 2, c.outline));
        EXPECT_TRUE(PixelIs(image, kWidth - 2, kHeight / 2, c.outline));
        EXPECT_TRUE(PixelIs(image, 5, 1, c.outline));
        EXPECT_TRUE(PixelIs(image, 5, kHeight - 2, c.outline));
        EXPECT_TRUE(PixelIs(image, 2, 1, c.outline));
        // This pixel is empty while its neighbour (2, 1) has the full outline colour, so the
        // corner lacks just one pixel. Tolerance 0 also rules out a faint antialiased trace.
        EXPECT_TRUE(PixelIs(image, 1, 1, Backdrop, 0));
        EXPECT_TRUE(PixelIs(image, kWidth - 2, kHeight - 2, Backdrop, 0));
        // The outermost ring is not painted.
        EXPECT_TRUE(PixelIs(image, 0, kHeight / 2, Backdrop, 0));
        EXPECT_TRUE(PixelIs(image, 5, kHeight - 1, Backdrop, 0));
        // Face: columns 2 .. w-3, rows 2 .. h-3.
        for (const int y : {2, 6, kHeight - 3})
            EXPECT_TRUE(PixelIs(image, 3, y, c.bGradient ? FaceAt(y) : c.face, 3)) << "row " << y;
        EXPECT_TRUE(PixelIs(image, 2, 2, c.bGradient ? FaceAt(2) : c.face, 3));
    }
}

// Qt buttons normally take & as a mnemonic mark and hide it, which would make both texts equally
// wide.
TEST(CZELActionButtonTest, AmpersandIsDrawnAsACharacter)
{
    CZELActionButton plain;
    plain.setText(QStringLiteral("AB"));
    CZELActionButton ampersand;
    ampersand.setText(QStringLiteral("A&B"));
    const QImage plainImage = RenderButton(plain);
    const QImage ampersandImage = RenderButton(ampersand);
    SaveScreenshot(ampersandImage, QStringLiteral("CZELActionButton_ampersand"));
    const QRect face(2, 2, kWidth - 4, kHeight - 4);
    const QRect plainInk = InkBounds(plainImage, face);
    const QRect ink = InkBounds(ampersandImage, face);
    ASSERT_FALSE(plainInk.isEmpty());
    EXPECT_GE(ink.width() - plainInk.width(), 4) << "the ampersand takes room of its own";
    // Text is centred in (2, 2)-(w-3, h-3).
    EXPECT_LE(std::abs((ink.left() + ink.right()) - (kWidth - 1)), 3);
}

TEST(CZELActionButtonTest, DisabledTextIsFadedGrey)
{
    CZELActionButton button;
    button.setText(QStringLiteral("WWW"));
    button.setEnabled(false);
    button.resize(kWidth, kHeight);
    const QImage image = Render(button, Qt::white);
    // The darkest ink is the disabled pen at 0.8 over the parent, never black.
    const QColor expected = Blend(QColor(153, 153, 153), 0.8, Qt::white);
    // Starts at white, so a button that draws no text fails the comparison. The expected value is
    // 0.8 x 153 + 0.2 x 255, about 173.
    int darkestGreen = 255;
    for (int y = 2; y < kHeight - 2; ++y)
        for (int x = 2; x < kWidth - 2; ++x)
            darkestGreen = std::min(darkestGreen, image.pixelColor(x, y).green());
    EXPECT_NEAR(darkestGreen, expected.green(), 6);
}
}
