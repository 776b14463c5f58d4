/*
 * Checks the look of step markers in each state and of the group box that holds them. A
 * parameterised fixture runs two tests over the same table of states: one probes the frame, face
 * and name colour, the other measures the height of the painted name to tell which font was used.
 * The initial state and an unknown one must give a plain grey face without a name. Setting a state
 * is expected to paint at once, and the group box must show its children but nothing of its own.
 */
#include "ZELGUIControls/CStepMarkerButton.h"
#include "ZELGUIControls/CStepMarkerGroupBox.h"

#include "RenderedWidget.h"

#include <QHBoxLayout>

using namespace RenderedWidget;

namespace CStepMarkerButtonTests
{
// The probe points and the name's search area are laid out for this size; changing it means
// checking them again.
constexpr int W = 120;
constexpr int H = 44;
const QColor FrameLine(241, 241, 241);

// One state with the look it must have; the name also goes into the screenshot's file name.
struct MarkerCase
{
    const char* name;
    StepMarkerStates eState;
    QColor face; // the state's image
    QColor text;
    bool bArialText; // Arial 11 pixels (else the button's own font)
};

// Leaves the font alone, so a test can set its own font before calling this.
void Prepare(CStepMarkerButton& marker, StepMarkerStates eState)
{
    marker.resize(W, H);
    marker.setText(QStringLiteral("Sample"));
    marker.SetStepMarkerState(eState);
}

class CStepMarkerButtonLookTest : public ::testing::TestWithParam<MarkerCase>
{};

TEST_P(CStepMarkerButtonLookTest, PaintsItsImageShiftedWithTheNameOverIt)
{
    const MarkerCase& c = GetParam();
    CStepMarkerButton marker(nullptr);
    Prepare(marker, c.eState);
    EXPECT_EQ(marker.GetStepMarkerState(), c.eState);
    const QImage image = Render(marker);
    SaveScreenshot(Snapshot(marker), QStringLiteral("CStepMarkerButton-") + QString::fromLatin1(c.name));

    // Row 0 and column 0 stay free; the outline's left and top edges lie on column 1 and row 1.
    EXPECT_TRUE(PixelIs(image, 0, H / 2, Backdrop));
    EXPECT_TRUE(PixelIs(image, W / 2, 0, Backdrop));
    EXPECT_TRUE(PixelIs(image, 1, H / 2, FrameLine));
    EXPECT_TRUE(PixelIs(image, W / 2, 1, FrameLine));
    // The image covers everything from (2, 2) on.
    EXPECT_TRUE(PixelIs(image, 2, 2, c.face, 4));
    EXPECT_TRUE(PixelIs(image, 6, H - 1, c.face, 4));
    EXPECT_TRUE(PixelIs(image, W - 1, 6, c.face, 4));
    // The name, centred, in the state's colour.
    EXPECT_GT(PixelsNear(image, QRect(30, 10, 64, 28), c.text, 20), 2);
    // Columns 3 to 20 and rows 3 to 42 must hold nothing but the face, so a name starting at the
    // left edge would fail.
    EXPECT_EQ(PixelsOtherThan(image, QRect(QPoint(3, 3), QPoint(20, H - 2)), c.face, 8), 0);
}

// Both invalid states share one face and the button's own font, so just the name colour, 11
// against 64 per channel, tells them apart. The tolerance of 20 in the name check is smaller than
// that gap of 53.
INSTANTIATE_TEST_SUITE_P(
    States, CStepMarkerButtonLookTest,
    ::testing::Values(
        MarkerCase{"current-valid", StepMarkerCurrentValid, QColor(0x88, 0x88, 0x88), QColor(255, 255, 255), true},
        MarkerCase{"current-invalid", StepMarkerCurrentInvalid, QColor(0xff, 0xf2, 0xc6), QColor(11, 11, 11), false},
        MarkerCase{"inactive", StepMarkerInactive, QColor(0xe6, 0xe6, 0xe6), QColor(112, 112, 112), true},
        MarkerCase{"active-valid", StepMarkerActiveValid, QColor(0xbf, 0xbf, 0xbf), QColor(64, 64, 64), true},
        MarkerCase{"active-invalid", StepMarkerActiveInvalid, QColor(0xff, 0xf2, 0xc6), QColor(64, 64, 64), false}),
    CaseName<::testing::TestParamInfo<MarkerCase>>);

TEST_P(CStepMarkerButtonLookTest, NameFontIsArialElevenPixelsOrTheButtonsOwn)
{
    const MarkerCase& c = GetParam();
    // A button font far from Arial 11 pixels shows which font the name takes.
    QFont large(QStringLiteral("Arial"));
    // Large enough to separate the results: a name in the fixed font is at most 11 pixels high,
    // one in this font at least 15.
    large.setPixelSize(24);

    CStepMarkerButton marker(nullptr);
    marker.setFont(large);
    Prepare(marker, c.eState);
    // Collects the bounds of the pixels near the text colour, one at a time. Uniting with a null
    // QRect gives the other rectangle, so the first hit starts the bounds. The frame on row 1 and
    // column 1 stays outside the scan.
    const int nameHeight = [&] {
        const QImage image = Render(marker);
        QRect bounds;
        for (int y = 3; y < H; ++y)
            for (int x = 3; x < W - 14; ++x)
                if (PixelsNear(image, QRect(x, y, 1, 1), c.text, 40) == 1)
                    bounds |= QRect(x, y, 1, 1);
        return bounds.height();
    }();
    if (c.bArialText)
        EXPECT_LE(nameHeight, 11);
    else
        EXPECT_GE(nameHeight, 15);
}

TEST(CStepMarkerButtonTest, StartsInTheInitialStateAndPaintsANeutralFace)
{
    CStepMarkerButton marker(nullptr);
    // Read before anything is set, so this is the state the constructor leaves.
    EXPECT_EQ(marker.GetStepMarkerState(), StepMarkerInitial);
    marker.resize(W, H);
    marker.setText(QStringLiteral("Sample"));
    const QImage image = Render(marker);
    SaveScreenshot(Snapshot(marker), QStringLiteral("CStepMarkerButton-initial"));

    EXPECT_TRUE(PixelIs(image, 1, H / 2, FrameLine));
    // A plain light grey face: no image, no name, and no black from the unset brush.
    EXPECT_EQ(PixelsOtherThan(image, QRect(2, 2, W - 2, H - 2), QColor(230, 230, 230), 2), 0);
}

TEST(CStepMarkerButtonTest, UnknownStatePaintsTheNeutralFaceToo)
{
    CStepMarkerButton marker(nullptr);
    marker.resize(W, H);
    marker.setText(QStringLiteral("Sample"));
    marker.SetStepMarkerState(static_cast<StepMarkerStates>(9));
    // Covers everything inside the frame, columns 2 to 119 and rows 2 to 43, so the text set above
    // must not appear either.
    EXPECT_EQ(PixelsOtherThan(Render(marker), QRect(2, 2, W - 2, H - 2), QColor(230, 230, 230), 2), 0);
}

TEST(CStepMarkerButtonTest, SettingAStateRepaintsEvenWhenUnchanged)
{
    CStepMarkerButton marker(nullptr);
    marker.resize(W, H);
    // The first paints have to be over before counting starts. The counts below are read without
    // running the event loop, so a paint that was merely scheduled would not be included.
    ShowAndSettle(marker);
    PaintCounter paints(marker);
    marker.SetStepMarkerState(StepMarkerInactive);
    EXPECT_EQ(paints.Count(), 1);
    // The state is the same as before, yet a second paint is due.
    marker.SetStepMarkerState(StepMarkerInactive);
    EXPECT_EQ(paints.Count(), 2);
}

TEST(CStepMarkerGroupBoxTest, PaintsNoFrameNorTitleButItsChildren)
{
    CStepMarkerGroupBox box(nullptr);
    box.setTitle(QStringLiteral("Work flow"));
    box.resize(300, 60);
    // Done while the box has no children, with a tolerance of 0, so a single pixel of frame or
    // title would be found.
    EXPECT_EQ(PixelsOtherThan(Render(box), box.rect(), Backdrop, 0), 0);

    auto* pLayout = new QHBoxLayout(&box);
    auto* pFirst = new CStepMarkerButton(&box);
    auto* pSecond = new CStepMarkerButton(&box);
    for (auto* pMarker : {pFirst, pSecond}) {
        // The fixed size keeps the layout from stretching the markers and makes the box's size
        // hint cover both at full size.
        pMarker->setFixedSize(W, H);
        pLayout->addWidget(pMarker);
    }
    pFirst->setText(QStringLiteral("Method"));
    pSecond->setText(QStringLiteral("Samples"));
    pFirst->SetStepMarkerState(StepMarkerCurrentValid);
    pSecond->SetStepMarkerState(StepMarkerActiveInvalid);
    box.resize(box.sizeHint());
    ShowAndSettle(box);
    const QImage image = Render(box);
    SaveScreenshot(Snapshot(box), QStringLiteral("CStepMarkerGroupBox"));
    // The marker's place depends on the layout's margins, so it is read after the box has been
    // shown. Six pixels further in lies the face, clear of the frame and the centred name.
    const QPoint inFirst = pFirst->geometry().topLeft() + QPoint(6, 6);
    EXPECT_TRUE(PixelIs(image, inFirst.x(), inFirst.y(), QColor(0x88, 0x88, 0x88), 4));
}
}
