/*
 * Checks the small error button by rendering it at 22 by 20 pixels and probing its outline, face,
 * corner marks and warning sign. One parameterised test runs over a table of looks, which shows
 * that only the down flag changes the picture and the enabled flag does not. A separate test
 * compares whole images to show that a label leaves no trace.
 */
#include "ZELGUIControls/CErrorButton.h"

#include "RenderedWidget.h"

#include <QPixmap>

using namespace RenderedWidget;

namespace CErrorButtonTests
{
constexpr int W = 22;
constexpr int H = 20;

struct LookCase
{
    const char* name;
    bool bEnabled;
    bool bDown;
    QColor face;
    QColor faceCorner;
    // Built from two inclusive corner points, so the size is one more than their difference. The
    // normal area (3, 1)-(18, 17) is 16 by 17 pixels; the pressed one (4, 2)-(17, 16) is one pixel
    // smaller on each side, 14 by 15.
    QRect iconArea;
    const char* image;
};

class CErrorButtonLookTest : public ::testing::TestWithParam<LookCase>
{};

TEST_P(CErrorButtonLookTest, PaintsFrameFaceAndSign)
{
    const LookCase& look = GetParam();
    CErrorButton button;
    button.resize(W, H);
    button.setEnabled(look.bEnabled);
    button.setDown(look.bDown);
    const QImage image = Render(button);
    SaveScreenshot(Snapshot(button), QStringLiteral("CErrorButton-") + QString::fromLatin1(look.name));

    // Outline over the outermost ring, lighter corner pixels.
    EXPECT_TRUE(PixelIs(image, W / 2, 0, QColor(77, 108, 155)));
    EXPECT_TRUE(PixelIs(image, W / 2, H - 1, QColor(77, 108, 155)));
    EXPECT_TRUE(PixelIs(image, 0, H / 2, QColor(77, 108, 155)));
    EXPECT_TRUE(PixelIs(image, W - 1, H / 2, QColor(77, 108, 155)));
    for (const QPoint& corner : {QPoint(0, 0), QPoint(W - 1, 0), QPoint(0, H - 1), QPoint(W - 1, H - 1)})
        EXPECT_TRUE(PixelIs(image, corner.x(), corner.y(), QColor(154, 172, 199)));
    // Face inside, with its own corner marks; the sign leaves column 1 free.
    EXPECT_TRUE(PixelIs(image, 1, H / 2, look.face));
    // These marks lie in columns 1 and 20, outside the sign's columns 3 to 18, so the sign cannot
    // cover them.
    for (const QPoint& corner : {QPoint(1, 1), QPoint(W - 2, 1), QPoint(1, H - 2), QPoint(W - 2, H - 2)})
        EXPECT_TRUE(PixelIs(image, corner.x(), corner.y(), look.faceCorner));
    // The sign, scaled into its area.
    EXPECT_TRUE(ShowsImageAt(image, QString::fromLatin1(look.image), look.iconArea.topLeft(), 3, look.iconArea.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Looks, CErrorButtonLookTest,
    ::testing::Values(LookCase{"default", true, false, QColor(255, 224, 119), QColor(190, 183, 132),
                               QRect(QPoint(3, 1), QPoint(W - 4, H - 3)), ":/icon_h16w16_warning.png"},
                      LookCase{"pressed", true, true, QColor(21, 98, 173), QColor(39, 102, 167),
                               QRect(QPoint(4, 2), QPoint(W - 5, H - 4)), ":/icon-warning-pressed.png"},
                      // The enabled flag plays no part: a disabled button shows the normal look ...
                      LookCase{"disabled", false, false, QColor(255, 224, 119), QColor(190, 183, 132),
                               QRect(QPoint(3, 1), QPoint(W - 4, H - 3)), ":/icon_h16w16_warning.png"},
                      // ... and the pressed one while held down.
                      LookCase{"disabled-pressed", false, true, QColor(21, 98, 173), QColor(39, 102, 167),
                               QRect(QPoint(4, 2), QPoint(W - 5, H - 4)), ":/icon-warning-pressed.png"}),
    CaseName<::testing::TestParamInfo<LookCase>>);

TEST(CErrorButtonTest, TextIsNeverDrawn)
{
    CErrorButton plain;
    plain.resize(W, H);
    CErrorButton labelled;
    labelled.resize(W, H);
    labelled.setText(QStringLiteral("Wrong value"));
    // Whole images are compared, which works only because both buttons were given the same size
    // first.
    EXPECT_EQ(Render(labelled), Render(plain));
}
}
