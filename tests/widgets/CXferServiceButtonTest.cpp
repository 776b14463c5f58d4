/*
 * Renders a CXferServiceButton in four states, pressed and not, and compares sampled pixels with a
 * table of expected colours. The later tests cover the behaviour behind the look: the state
 * getter, the enabled flag, the repaint that SetXferServiceState makes before it returns, and the
 * button text. That text is tied to painting: a pressed restart button keeps the text it had until
 * it is painted unpressed, and an unknown state leaves the text alone.
 */
#include "ZELGUIControls/CXferServiceButton.h"

#include "RenderedWidget.h"

using namespace RenderedWidget;

namespace CXferServiceButtonTests
{
constexpr int W = 80;
constexpr int H = 24;

// Expected look of one combination of state and press. The frame colour is blended over the
// backdrop with frameOpacity before it is compared, and equal faceTop and faceBottom describe a
// flat face instead of a gradient.
struct ServiceCase
{
    const char* name;
    XferServiceStates eState;
    bool bDown;
    QColor frame;
    qreal frameOpacity;
    QColor faceTop;    // row 2; invalid colour: the face is left transparent
    QColor faceBottom; // row h-3
    QColor text;
    const char* word;
};

// Reads nothing but eState and bDown from the case, so a caller may leave the colours empty. Each
// call builds a fresh button, which keeps one rendering from influencing the next.
QImage RenderButton(const ServiceCase& c, bool bEnabled = true)
{
    CXferServiceButton button;
    button.resize(W, H);
    button.setEnabled(bEnabled);
    button.SetXferServiceState(c.eState);
    button.setDown(c.bDown);
    return Render(button);
}

class CXferServiceButtonLookTest : public ::testing::TestWithParam<ServiceCase>
{};

TEST_P(CXferServiceButtonLookTest, PaintsTheStateLook)
{
    const ServiceCase& c = GetParam();
    CXferServiceButton button;
    button.resize(W, H);
    button.SetXferServiceState(c.eState);
    button.setDown(c.bDown);
    const QImage image = Render(button);
    SaveScreenshot(Snapshot(button), QStringLiteral("CXferServiceButton-") + QString::fromLatin1(c.name));

    const QColor frame = Blend(c.frame, c.frameOpacity);
    // Rounded outline for (0, 0)-(w-3, h-2) (its right edge on column w-2 like a
    // rectangle's), plain outline for (1, 1)-(w-4, h-3) (columns 1 and w-3, rows 1 and h-2).
    EXPECT_TRUE(PixelIs(image, 0, H / 2, frame));
    EXPECT_TRUE(PixelIs(image, W - 2, H / 2, frame));
    EXPECT_TRUE(PixelIs(image, W / 2, 0, frame));
    EXPECT_TRUE(PixelIs(image, 1, H / 2, frame));
    EXPECT_TRUE(PixelIs(image, W - 3, H / 2, frame));
    EXPECT_TRUE(PixelIs(image, W / 2, 1, frame));
    if (c.frameOpacity == 1.0) {
        EXPECT_TRUE(PixelIs(image, W / 2, H - 2, frame));
    }
    // Nothing in the last column or the last row.
    EXPECT_TRUE(PixelIs(image, W - 1, H / 2, Backdrop));
    EXPECT_TRUE(PixelIs(image, W / 2, H - 1, Backdrop));
    // Face (2, 2)-(w-4, h-3).
    if (c.faceTop.isValid()) {
        // Column 3 lies in the face but well left of the centred word. The tolerance leaves room
        // for the gradient, whose colour in rows 2 and h-3 may be slightly off the two end
        // colours.
        EXPECT_TRUE(PixelIs(image, 3, 2, c.faceTop, 10));
        EXPECT_TRUE(PixelIs(image, 3, H - 3, c.faceBottom, 10));
    } else {
        EXPECT_TRUE(PixelIs(image, 3, H / 2, Backdrop));
    }
    // The word in its colour, in the middle of the face only.
    const QRect middle(QPoint(W / 2 - 20, 2), QPoint(W / 2 + 20, H - 3));
    // The word is searched for in columns 20 to 60 and must be missing from columns 2 to 12, so
    // left-aligned text would fail the second check.
    EXPECT_GT(PixelsNear(image, middle, c.text), 2);
    EXPECT_EQ(PixelsNear(image, QRect(QPoint(2, 2), QPoint(12, H - 3)), c.text, 30), 0);
}

// Pressing changes nothing but the face: frame, opacity and text colour are the same in both rows
// of a state. The face turns from a gradient into one flat colour, except in the deactivated
// state, which has no face and looks the same either way.
INSTANTIATE_TEST_SUITE_P(
    States, CXferServiceButtonLookTest,
    ::testing::Values(ServiceCase{"start", XferServiceStart, false, QColor(17, 57, 1), 1.0, QColor(105, 195, 70),
                                  QColor(37, 123, 3), QColor(255, 255, 255), "Start"},
                      ServiceCase{"start-pressed", XferServiceStart, true, QColor(17, 57, 1), 1.0, QColor(38, 123, 4),
                                  QColor(38, 123, 4), QColor(255, 255, 255), "Start"},
                      ServiceCase{"stop", XferServiceStop, false, QColor(38, 38, 38), 1.0, QColor(191, 0, 51),
                                  QColor(122, 1, 33), QColor(255, 255, 255), "Stop"},
                      ServiceCase{"stop-pressed", XferServiceStop, true, QColor(38, 38, 38), 1.0, QColor(99, 1, 27),
                                  QColor(99, 1, 27), QColor(255, 255, 255), "Stop"},
                      ServiceCase{"deactivated", XferServiceDeactivated, false, QColor(153, 153, 153), 0.7, QColor(),
                                  QColor(), QColor(153, 153, 153), "Restart"},
                      ServiceCase{"deactivated-pressed", XferServiceDeactivated, true, QColor(153, 153, 153), 0.7,
                                  QColor(), QColor(), QColor(153, 153, 153), "Restart"},
                      ServiceCase{"restart", XferServiceRestart, false, QColor(115, 115, 115), 1.0,
                                  QColor(242, 242, 242), QColor(217, 217, 217), QColor(0, 0, 0), "Restart"},
                      ServiceCase{"restart-pressed", XferServiceRestart, true, QColor(115, 115, 115), 1.0,
                                  QColor(204, 204, 204), QColor(204, 204, 204), QColor(0, 0, 0), "Restart"}),
    CaseName<::testing::TestParamInfo<ServiceCase>>);

TEST(CXferServiceButtonTest, StartsInStateStart)
{
    CXferServiceButton button;
    EXPECT_EQ(button.GetXferServiceState(), XferServiceStart);
    button.SetXferServiceState(XferServiceRestart);
    EXPECT_EQ(button.GetXferServiceState(), XferServiceRestart);
}

TEST(CXferServiceButtonTest, DisabledButtonPaintsLikeAnEnabledOne)
{
    for (const XferServiceStates eState :
         {XferServiceStart, XferServiceStop, XferServiceDeactivated, XferServiceRestart}) {
        for (const bool bDown : {false, true}) {
            const ServiceCase c{"", eState, bDown, {}, 1.0, {}, {}, {}, ""};
            // Whole images are compared, so a single differing pixel in one of the 4 x 2
            // combinations is enough to fail.
            EXPECT_EQ(RenderButton(c, false), RenderButton(c, true)) << "state " << eState << " down " << bDown;
        }
    }
}

TEST(CXferServiceButtonTest, StateChangeRepaintsAndSetsTheButtonText)
{
    CXferServiceButton button;
    button.resize(W, H);
    ShowAndSettle(button);
    EXPECT_EQ(button.text(), QStringLiteral("Start"));

    // Created after the button has been shown and has settled, so that the paints caused by
    // showing it are not counted.
    PaintCounter paints(button);
    button.SetXferServiceState(XferServiceStop);
    EXPECT_GE(paints.Count(), 1) << "painted before SetXferServiceState returns";
    EXPECT_EQ(button.text(), QStringLiteral("Stop"));
    button.SetXferServiceState(XferServiceDeactivated);
    EXPECT_EQ(button.text(), QStringLiteral("Restart"));
}

TEST(CXferServiceButtonTest, PressedRestartKeepsTheButtonText)
{
    CXferServiceButton button;
    button.resize(W, H);
    ShowAndSettle(button);
    // setText and setDown merely schedule an update. The first paint after them is therefore the
    // one made inside SetXferServiceState, already in the pressed restart look.
    button.setText(QStringLiteral("Again"));
    button.setDown(true);
    button.SetXferServiceState(XferServiceRestart);
    EXPECT_EQ(button.text(), QStringLiteral("Again"));
    button.setDown(false);
    // Releasing the button would repaint it later, from the event loop; repaint() paints at once,
    // so the text can be checked right after it.
    button.repaint();
    EXPECT_EQ(button.text(), QStringLiteral("Restart"));
}

TEST(CXferServiceButtonTest, UnknownStatePaintsANeutralLookAndKeepsTheText)
{
    CXferServiceButton button;
    button.resize(W, H);
    button.setText(QStringLiteral("Service"));
    // The value 7 is meant to match none of the four states. The outline expected below is the
    // same grey at opacity 0.7 as in the deactivated look, but here the text set by the caller
    // survives.
    button.SetXferServiceState(static_cast<XferServiceStates>(7));
    const QImage image = Render(button);
    SaveScreenshot(Snapshot(button), QStringLiteral("CXferServiceButton-unknown-state"));

    EXPECT_EQ(button.text(), QStringLiteral("Service"));
    EXPECT_TRUE(PixelIs(image, 1, H / 2, Blend(QColor(153, 153, 153), 0.7)));
    // No face and no word: everything inside the outline is background.
    EXPECT_EQ(PixelsOtherThan(image, QRect(QPoint(2, 2), QPoint(W - 4, H - 3)), Backdrop, 2), 0);
}
}
