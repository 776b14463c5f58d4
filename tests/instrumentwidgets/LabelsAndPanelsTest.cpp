// Labels, toggles, the navigation bar, the option box, the progress bar, the
// batch state panels and the small displays.
#include "TestBitmaps.h"
#include "tests/widgets/RenderedWidget.h"

#include "instrumentwidgets/buttons/CAssayDetailsButton.h"
#include "instrumentwidgets/displays/CRackTemperatureIndicatorWidget.h"
#include "instrumentwidgets/displays/CSampleDisplay.h"
#include "instrumentwidgets/displays/CSlotVisualizationCtrl.h"
#include "instrumentwidgets/displays/CTipInformationCtrl.h"
#include "instrumentwidgets/labels/CBaseLabel.h"
#include "instrumentwidgets/labels/CButtonGroupFrame.h"
#include "instrumentwidgets/labels/CClickableLabel.h"
#include "instrumentwidgets/labels/CLabelValueBatch.h"
#include "instrumentwidgets/labels/CToggleButton.h"
#include "instrumentwidgets/status/CBatchState.h"
#include "instrumentwidgets/status/CNavigationBar.h"
#include "instrumentwidgets/status/COptionBox.h"
#include "instrumentwidgets/status/CProgressbar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace LabelsAndPanelsTests
{
// Expected colours are read from the test files themselves, so a changed picture needs no new
// number here. Two files can only be told apart if their solid colours differ.
QColor Colour(const QString& path)
{
    return TestBitmaps::ColourOf(path);
}

// Whether label shows the test file at path (its pixmap is that solid colour).
bool ShowsFile(const QLabel& label, const QString& path)
{
    // The null check comes first because a null pixmap converts to a null image, which has no
    // pixel to read. One pixel is enough, as each test picture is a single colour.
    const QPixmap pixmap = label.pixmap();
    return !pixmap.isNull() && pixmap.toImage().pixelColor(0, 0) == Colour(path);
}

TEST(BaseLabel, ClampsColoursAndPaintsByKind)
{
    CBaseLabel label(nullptr, LabelWrappedText);
    // Every channel is limited on its own: -5 becomes 0, 300 becomes 255 and 128 passes through.
    // The font colour below follows the same rule.
    label.setColor(-5, 300, 128);
    EXPECT_EQ(label.color(), QColor(0, 255, 128));
    label.setFontColor(999, -1, 7);
    EXPECT_EQ(label.fontColor(), QColor(255, 0, 7));
    // Transparency is limited to 0..255 as well, so 400 is stored as 255 and -3 as 0 rather than
    // being refused.
    label.setTransparency(400);
    EXPECT_EQ(label.transparency(), 255);
    label.setTransparency(-3);
    EXPECT_EQ(label.transparency(), 0);

    // The box kind paints a fixed grey edge around the set colour and leaves its text out. At 40 x
    // 20 the last column is x = 39, so that pixel belongs to the right edge, while (20, 10) lies
    // well inside.
    CBaseLabel box(nullptr, LabelBox);
    box.resize(40, 20);
    box.setColor(10, 100, 10);
    box.setText(QStringLiteral("never shown"));
    QImage image = RenderedWidget::Render(box);
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 20, 0, QColor(184, 188, 191), 0)) << "grey top edge";
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 39, 10, QColor(184, 188, 191), 0)) << "grey right edge";
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 20, 10, QColor(10, 100, 10), 0));
    EXPECT_EQ(RenderedWidget::InkPixels(image, image.rect(), 5), 0) << "no text";

    CBaseLabel line(nullptr, LabelLineAlt);
    line.resize(120, 20);
    line.setColor(250, 250, 250);
    line.setFontColor(0, 0, 0);
    // The tags are the probe. Applied as markup they would vanish and leave the seven characters
    // of "Batch 7"; shown literally, all fourteen are painted, and only that makes the ink wider
    // than 60 pixels.
    line.setText(QStringLiteral("<b>Batch 7</b>"));
    image = RenderedWidget::Render(line);
    const QRect ink = RenderedWidget::InkBounds(image, image.rect());
    EXPECT_GE(ink.left(), 10);
    EXPECT_GT(ink.width(), 60) << "the markup is shown as text, not applied";
}

TEST(ClickableLabel, ReportsOnPressAndSinksUntilRelease)
{
    CClickableLabel label(nullptr, QStringLiteral("A"), QString());
    EXPECT_EQ(label.frameStyle(), QFrame::Panel | QFrame::Raised);
    EXPECT_EQ(label.objectName(), QStringLiteral("CLabelClass"));
    // LabelClicked is overloaded, so qOverload has to name the variant to watch. A label built
    // with a text reports through the one that carries this text.
    QSignalSpy withText(&label, qOverload<QString>(&CClickableLabel::LabelClicked));
    QTest::mousePress(&label, Qt::LeftButton);
    // The count is checked before the release, which pins the signal to the press. ASSERT ends the
    // test here if nothing was emitted, since at(0) below would then read past the end of the
    // list.
    ASSERT_EQ(withText.count(), 1);
    EXPECT_EQ(withText.at(0).at(0).toString(), QStringLiteral("A"));
    EXPECT_EQ(label.frameStyle(), QFrame::Panel | QFrame::Sunken);
    QTest::mouseRelease(&label, Qt::LeftButton);
    EXPECT_EQ(label.frameStyle(), QFrame::Panel | QFrame::Raised);

    // A default-built label uses the signal without an argument and does not sink. Its frame style
    // is remembered before the press and compared afterwards, so the test does not depend on which
    // style it starts with.
    CClickableLabel silent;
    QSignalSpy bare(&silent, qOverload<>(&CClickableLabel::LabelClicked));
    const int frame = silent.frameStyle();
    QTest::mousePress(&silent, Qt::LeftButton);
    EXPECT_EQ(bare.count(), 1);
    EXPECT_EQ(silent.frameStyle(), frame);
}

TEST(CoolingButton, TogglesItsPixmapAndEmitsOncePerChange)
{
    CCoolingButton button;
    // The widget has the size of the active picture already while the inactive one is shown.
    EXPECT_EQ(button.size(), TestBitmaps::SizeOf(QStringLiteral("23-cooling/toggle-cooling-active.png")));
    EXPECT_TRUE(ShowsFile(button, QStringLiteral("23-cooling/toggle-cooling-inactive.png")));
    QSignalSpy toggled(&button, &CToggleButton::Toggled);
    QTest::mousePress(&button, Qt::LeftButton);
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_TRUE(toggled.at(0).at(0).toBool());
    EXPECT_TRUE(ShowsFile(button, QStringLiteral("23-cooling/toggle-cooling-active.png")));
    // The press has already checked the button, so this call sets the value it has. Listeners may
    // rely on one Toggled for each real change, hence the count stays at 1.
    button.SetChecked(true);
    EXPECT_EQ(toggled.count(), 1) << "no change, no signal";
    // Taking away the checkable property keeps the checked state. The press that follows would
    // otherwise switch the button off, so a button that is still checked proves the press was
    // ignored.
    button.SetCheckable(false);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_TRUE(button.IsChecked()) << "a toggle that is not checkable ignores clicks";
}

TEST(ButtonGroupFrame, DrawsItsEdgesInLightBlue)
{
    CButtonGroupFrame frame(nullptr);
    frame.resize(200, 100);
    const QImage image = RenderedWidget::Render(frame);
    // The edge is probed at x = 100, halfway along the 200 pixel width, near the top and in the
    // last row, y = 99. A tolerance of 8 allows for slightly blended line colours. The middle has
    // to stay exactly the backdrop, because the frame does not fill its inside.
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 100, 1, QColor(174, 199, 228), 8));
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 100, 99, QColor(174, 199, 228), 8));
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 100, 50, RenderedWidget::Backdrop, 0));
}

TEST(LabelValueBatch, PaintsTilesAGapForHiddenRunsOrTheNumberOfSamples)
{
    // All positions below are derived from the sizes of the pictures: the first tile starts at x =
    // 5, and each following one starts 5 pixels after the end of the one before.
    const QColor tile = Colour(QStringLiteral("11-slots/batch-number.png"));
    const QColor gap = Colour(QStringLiteral("11-slots/batch-gap.png"));
    const int tileWidth = TestBitmaps::SizeOf(QStringLiteral("11-slots/batch-number.png")).width();
    const int gapWidth = TestBitmaps::SizeOf(QStringLiteral("11-slots/batch-gap.png")).width();
    CLabelValueBatch label;
    label.resize(300, 20);
    // Of seven numbers only the first is added with true. The label then paints one tile for it
    // and a single gap for 2 to 7, and after that nothing more.
    label.addBatchNo(1, true);
    for (int n = 2; n <= 7; ++n)
        label.addBatchNo(n, false);
    QImage image = RenderedWidget::Render(label);
    const int y = 10;
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 5, y, tile, 0));
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 5 + tileWidth + 5, y, gap, 0));
    // This is one pixel into the place where a third picture would start: left margin, tile,
    // space, gap, space. Seeing the backdrop there rules out a second gap or another tile.
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 5 + tileWidth + 5 + gapWidth + 5 + 1, y, RenderedWidget::Backdrop, 0))
        << "one gap tile for the whole hidden run";

    label.clearBatchNo();
    // Adding numbers with false does not hide them by itself: six such numbers all get their tile.
    // The sixth starts after five tiles and five spaces, so for a tile 12 wide the probe would be
    // at 5 + 5 * 17 + 1 = 91.
    for (int n = 1; n <= 6; ++n)
        label.addBatchNo(n, false);
    image = RenderedWidget::Render(label);
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 5 + 5 * (tileWidth + 5) + 1, y, tile, 0)) << "six tiles";

    // The number of samples replaces the tiles without discarding the batch numbers.
    // clearNoOfSamples only empties the text and stays in that display; addNoOfSamples(0) is what
    // switches back. The six tiles then return although no number is added again.
    label.addNoOfSamples(12);
    EXPECT_EQ(label.text(), QStringLiteral("12"));
    label.clearNoOfSamples();
    EXPECT_TRUE(label.text().isEmpty());
    image = RenderedWidget::Render(label);
    EXPECT_FALSE(RenderedWidget::PixelIs(image, 5, y, tile, 0)) << "tiles return only after addNoOfSamples(0)";
    label.addNoOfSamples(0);
    image = RenderedWidget::Render(label);
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 5, y, tile, 0));
}

TEST(NavigationBar, StepsStartAtZeroAndStayWithinBothEnds)
{
    const QString done = QStringLiteral("19-wizard/progress_done.png");
    const QString todo = QStringLiteral("19-wizard/progress_todo.png");
    CNavigationBar bar;
    EXPECT_EQ(bar.GetNumberOfSteps(), 0);
    EXPECT_EQ(bar.GetDoneSteps(), 0);
    EXPECT_FALSE(bar.SetDoneSteps(1)) << "no steps yet";
    // Sixteen steps are refused, and the refused call leaves the number at zero. This is why
    // SetDoneSteps still fails in the next line.
    EXPECT_FALSE(bar.SetNumberOfSteps(16));
    EXPECT_FALSE(bar.SetDoneSteps(2));

    ASSERT_TRUE(bar.SetNumberOfSteps(5));
    ASSERT_TRUE(bar.SetDoneSteps(2));
    // The labels are found by object name, counted from 1. A wrong name would give a null pointer,
    // which the checks below dereference.
    const auto step = [&bar](int k) { return bar.findChild<QLabel*>(QStringLiteral("lbStep%1").arg(k)); };
    EXPECT_TRUE(ShowsFile(*step(1), done));
    EXPECT_TRUE(ShowsFile(*step(2), done));
    EXPECT_TRUE(ShowsFile(*step(3), todo));
    EXPECT_TRUE(ShowsFile(*step(5), todo));
    // Labels exist beyond the five steps in use. The sixth is plain white, neither done nor to do,
    // and the seventh keeps its place: with steps 10 pixels wide it starts at (7 - 1) * 10 = 60.
    EXPECT_EQ(step(6)->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(step(7)->geometry(), QRect(60, 0, 10, 3));

    // Ten calls are more than enough to reach either end: from 2 done steps the bar needs three to
    // get to 5, and then five to get back to 0. The surplus calls must have no effect, neither on
    // the count nor on the pictures.
    for (int i = 0; i < 10; ++i)
        bar.StepNext();
    EXPECT_EQ(bar.GetDoneSteps(), 5) << "never past the last step";
    EXPECT_TRUE(ShowsFile(*step(5), done));
    for (int i = 0; i < 10; ++i)
        bar.StepBack();
    EXPECT_EQ(bar.GetDoneSteps(), 0) << "never below zero";
    EXPECT_TRUE(ShowsFile(*step(1), todo));
    // Unlike StepNext, the setter accepts a value above the number of steps and returns true for 9
    // of 5. Painting has to cope with that, so a caller must not take success as proof that the
    // value lies in range.
    ASSERT_TRUE(bar.SetDoneSteps(9));
    EXPECT_TRUE(ShowsFile(*step(5), done)) << "more done than steps marks all done";
}

TEST(OptionBox, ChoosesOneSwitchAndLaysOutItsButtons)
{
    COptionBox box;
    // The buttons are looked up by Qt::CheckState, whose values are 0, 1 and 2 for unchecked,
    // partially checked and checked. The same number ends the object name, hence "Switch#2" for
    // Yes.
    CSwitchButton* pNo = box.GetButton(Qt::Unchecked);
    CSwitchButton* pMaybe = box.GetButton(Qt::PartiallyChecked);
    CSwitchButton* pYes = box.GetButton(Qt::Checked);
    EXPECT_EQ(pNo->text(), QStringLiteral("No"));
    EXPECT_EQ(pMaybe->text(), QStringLiteral("Maybe"));
    EXPECT_EQ(pYes->objectName(), QStringLiteral("Switch#2"));
    EXPECT_EQ(pYes->size(), QSize(81, 33));
    // isHidden is asked instead of isVisible because the box is never shown here. Children of a
    // window that is not shown are not visible in any case, whereas isHidden tells whether the box
    // hid them on purpose.
    EXPECT_TRUE(pMaybe->isHidden());
    EXPECT_TRUE(box.GetCaption()->isHidden());
    auto* pLayout = qobject_cast<QBoxLayout*>(box.layout());
    ASSERT_NE(pLayout, nullptr);
    EXPECT_EQ(pLayout->spacing(), 20);
    EXPECT_EQ(pLayout->direction(), QBoxLayout::LeftToRight);

    // Choosing one button releases the other, and the bold font moves along with the choice. The
    // box's checkState has to agree with the buttons after each click.
    QTest::mouseClick(pYes, Qt::LeftButton);
    EXPECT_EQ(box.checkState(), Qt::Checked);
    EXPECT_TRUE(pYes->font().bold());
    EXPECT_FALSE(pNo->font().bold());
    QTest::mouseClick(pNo, Qt::LeftButton);
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
    EXPECT_TRUE(pNo->isChecked());
    EXPECT_FALSE(pYes->isChecked());

    box.setText(QStringLiteral("Cool the eluates"));
    EXPECT_FALSE(box.GetCaption()->isHidden());
    box.setTristate(true);
    EXPECT_FALSE(pMaybe->isHidden());
    // The green style takes the middle button away again, even though tristate was switched on
    // just before.
    box.SetButtonStyle(SwitchStyleGreen);
    EXPECT_TRUE(pMaybe->isHidden());
    box.SetSwapButtonOrder(true);
    // The layout is fetched anew after each rearrangement, so the checks hold even if the box
    // replaces the layout object. An old pointer might dangle in that case.
    pLayout = qobject_cast<QBoxLayout*>(box.layout());
    EXPECT_EQ(pLayout->itemAt(0)->widget(), box.GetCaption());
    EXPECT_EQ(pLayout->itemAt(1)->widget(), pYes);
    // No sits at index 3 and Yes at 1, so one more item lies between them although Maybe is
    // hidden. Code that walks the layout by index has to count hidden entries too.
    EXPECT_EQ(pLayout->itemAt(3)->widget(), pNo);
    box.SetOrientation(Qt::Vertical);
    pLayout = qobject_cast<QBoxLayout*>(box.layout());
    EXPECT_EQ(pLayout->direction(), QBoxLayout::TopToBottom);
    EXPECT_EQ(pLayout->spacing(), 5);
    // This is the box's own SetEnabled, not QWidget::setEnabled. It disables the buttons and
    // leaves the box itself enabled.
    box.SetEnabled(false);
    EXPECT_FALSE(pNo->isEnabled());
    EXPECT_TRUE(box.isEnabled());
}

TEST(Progressbar, FillsWidthTimesValueOverAHundred)
{
    CProgressbar bar;
    // Of the six rows, 0 and 5 are edge lines and 1 to 4 show the progress. Value 50 fills 200 *
    // 50 / 100 = 100 columns, so each of the two colours covers 100 * 4 pixels.
    bar.resize(200, 6);
    bar.setRange(0, 100);
    bar.setValue(50);
    bar.enable(true);
    QImage image = RenderedWidget::Render(bar);
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 10, 0, QColor(131, 135, 138), 0));
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 10, 5, QColor(237, 241, 244), 0));
    EXPECT_EQ(RenderedWidget::PixelsNear(image, QRect(0, 1, 200, 4), QColor(27, 49, 106), 0), 100 * 4);
    EXPECT_EQ(RenderedWidget::PixelsNear(image, QRect(0, 1, 200, 4), QColor(133, 167, 213), 0), 100 * 4);
    // The border between the two parts is exact: x = 99 is the last filled column and x = 100 the
    // first empty one.
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 99, 3, QColor(27, 49, 106), 0));
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 100, 3, QColor(133, 167, 213), 0));

    // A disabled bar shows no progress at all: its four inner rows are one grey over the full 200
    // pixels, although the value is still 50.
    bar.enable(false);
    image = RenderedWidget::Render(bar);
    EXPECT_EQ(RenderedWidget::PixelsNear(image, QRect(0, 1, 200, 4), QColor(185, 189, 192), 0), 200 * 4);

    bar.setValue(101);
    EXPECT_EQ(bar.value(), 50) << "outside the range: ignored";
    // A maximum below the minimum is raised to it, so the range becomes 10..10, and the value 50
    // is pulled in to 10.
    bar.setRange(10, 5);
    EXPECT_EQ(bar.GetMax(), 10);
    EXPECT_EQ(bar.value(), 10);
    // Colour numbers outside the enumeration are ignored, and both earlier blues must still be
    // there. The range is widened again before setValue, because 50 would be dropped as long as
    // the range is 10..10.
    bar.SetProgressColor(static_cast<CProgressbar::ProgressBarColor>(9),
                         static_cast<CProgressbar::ProgressBarColor>(-1));
    bar.enable(true);
    bar.setRange(0, 100);
    bar.setValue(50);
    image = RenderedWidget::Render(bar);
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 10, 3, QColor(27, 49, 106), 0));
    EXPECT_TRUE(RenderedWidget::PixelIs(image, 150, 3, QColor(133, 167, 213), 0));
}

TEST(BatchState, TintsByStateAndShowsTheStatus)
{
    CBatchState panel;
    EXPECT_EQ(panel.objectName(), QStringLiteral("CBatchStateClass"));
    EXPECT_EQ(panel.size(), QSize(562, 62));
    EXPECT_EQ(panel.GetBox(BatchLabelTime)->geometry(), QRect(487, 0, 76, 37));
    EXPECT_EQ(panel.text(BatchLabelId), QStringLiteral("Batch ID"));

    // A state text containing %1 is a pattern into which the progress is put, here with a percent
    // sign. A text without the placeholder is shown as it is, whatever the progress.
    panel.setState(QStringLiteral("%1"));
    panel.setRange(0, 100);
    panel.setProgress(40);
    EXPECT_EQ(panel.GetStatusText()->getText(), QStringLiteral("40%"));
    panel.setState(QStringLiteral("Waiting"));
    EXPECT_EQ(panel.GetStatusText()->getText(), QStringLiteral("Waiting"));

    // This overload takes the state itself instead of a text. It tints the foreground of the
    // boxes, with the state box at full 255 and the others checked here at 64, and brings up the
    // status text, the time estimate and an enabled progress bar.
    panel.setState(BatchInformation::BatchStateResuming);
    EXPECT_EQ(panel.GetBox(BatchLabelState)->GetForeground()->color(), QColor(255, 223, 192));
    EXPECT_EQ(panel.GetBox(BatchLabelState)->transparency(), 255);
    EXPECT_EQ(panel.GetBox(BatchLabelScript)->transparency(), 64);
    EXPECT_FALSE(panel.GetStatusText()->isHidden());
    EXPECT_FALSE(panel.GetTimeEstimation()->isHidden());
    EXPECT_TRUE(panel.GetProgressbar()->isEnabled());

    // Completing the batch moves the bar from 40 to 100 by itself, without a call to setProgress,
    // and hides the status text.
    panel.setState(BatchInformation::BatchStateCompleted);
    EXPECT_EQ(panel.GetProgressbar()->value(), 100);
    EXPECT_TRUE(panel.GetStatusText()->isHidden());
    panel.setState(BatchInformation::BatchStateOrderedIncomplete);
    EXPECT_EQ(panel.GetBox(BatchLabelId)->GetForeground()->color(), QColor(255, 242, 198));
    EXPECT_EQ(panel.GetBox(BatchLabelId)->transparency(), 64);

    // The panel is moved away from the origin first to show that setIC changes only the size. The
    // corner (30, 40) survives both switches, and the progress bar disappears only for the small
    // form.
    panel.move(30, 40);
    panel.setIC(true);
    EXPECT_EQ(panel.geometry(), QRect(30, 40, 147, 37));
    EXPECT_TRUE(panel.GetProgressbar()->isHidden());
    panel.setIC(false);
    EXPECT_EQ(panel.geometry(), QRect(30, 40, 562, 62));
    EXPECT_FALSE(panel.GetProgressbar()->isHidden());
    // A label number outside the enumeration is dropped when written and gives an empty text when
    // read, so neither call reaches past the boxes.
    panel.setText(QStringLiteral("x"), static_cast<EBatchLabel>(7));
    EXPECT_TRUE(panel.text(static_cast<EBatchLabel>(7)).isEmpty());
}

TEST(BatchStateRelated, ShowsItsDetailsButtonAndWorklistIcon)
{
    // The image path is set through the class, not the object, and before the panel is built, so
    // the icons asked for below are found among the test pictures.
    CBatchStateRelated::SetImagePath(TestBitmaps::Root());
    CBatchStateRelated panel;
    panel.setState(QStringLiteral("%1"));
    panel.setRange(0, 100);
    panel.setProgress(40);
    // The same pattern gives "40" here, without the percent sign that CBatchState adds.
    EXPECT_EQ(panel.GetStatusText()->getText(), QStringLiteral("40"));
    EXPECT_EQ(panel.GetDetailsButton()->geometry(), QRect(195, 4, 56, 30));
    EXPECT_FALSE(panel.GetDetailsButton()->isEnabled());
    panel.setText(QStringLiteral("x"), 4);
    EXPECT_TRUE(panel.text(4).isEmpty());

    // The first argument alone shows nothing: the icon needs the worklist flag, and the edited
    // flag then only chooses which of the two pictures is used.
    panel.ShowEditedOrWorklistMode(true, false);
    EXPECT_TRUE(panel.GetWorklistIcon()->isHidden());
    panel.ShowEditedOrWorklistMode(true, true);
    EXPECT_TRUE(ShowsFile(*panel.GetWorklistIcon(), QStringLiteral("30-worklist/icon-wl-edited.png")));
    panel.ShowEditedOrWorklistMode(false, true);
    EXPECT_TRUE(ShowsFile(*panel.GetWorklistIcon(), QStringLiteral("30-worklist/icon-wl.png")));

    QSignalSpy details(&panel, &CBatchStateRelated::OnBatchDetailsButtonClicked);
    // The details button starts disabled, and a disabled Qt widget does not react to clicks. It
    // has to be enabled first for the panel to pass the click on as its own signal.
    panel.SetBatchDetailsButtonEnabled(true);
    QTest::mouseClick(panel.GetDetailsButton(), Qt::LeftButton);
    EXPECT_EQ(details.count(), 1);
    panel.SetBatchDetailsButtonError(true);
    EXPECT_EQ(panel.GetDetailsButton()->GetBlinkState(), BlinkErrorOn);
}

TEST(BatchIcon, HandsOutThePlatesByIndexAndSize)
{
    CBatchIcon icons;
    EXPECT_EQ(icons.getImage(3, PlateSize24Well).pixelColor(0, 0),
              Colour(QStringLiteral("10-plates/24well_running-light.png")));
    // Index 9 still gives a plate while 0 and 10 give a null image, so a caller has to test for
    // null before painting. The plate size selects between the 24 and 96 well pictures.
    EXPECT_EQ(icons.getImage(9, PlateSize96Well).pixelColor(0, 0),
              Colour(QStringLiteral("10-plates/blocked-96well.png")));
    EXPECT_TRUE(icons.getImage(0, PlateSize24Well).isNull());
    EXPECT_TRUE(icons.getImage(10, PlateSize96Well).isNull());
}

TEST(SampleDisplay, PaintsItsStateSizeAndSelection)
{
    CSampleDisplay display;
    display.resize(155, 45);
    // The lambda renders the widget again on each call, so it reports what is painted now and not
    // only what has been stored.
    const auto shown = [&display] { return RenderedWidget::Render(display).pixelColor(20, 20); };
    EXPECT_EQ(shown(), Colour(QStringLiteral("05-samples/h45b151-sample-empty.png")));
    display.SetState(CSampleDisplay::SampleStateValid);
    EXPECT_EQ(shown(), Colour(QStringLiteral("05-samples/h45b151-sample-enabled.png")));
    EXPECT_EQ(display.GetColor(), QColor(0, 77, 159));
    display.SetSelection(true);
    EXPECT_EQ(shown(), Colour(QStringLiteral("05-samples/h45b151-sample-active.png")));
    // SetSize only stores the size. The picture is chosen in SetState, so the wide one appears
    // with the next state change; a caller who wants to see the size at once has to set the state
    // afterwards.
    display.SetSize(CSampleDisplay::SampleSizeWide);
    EXPECT_EQ(shown(), Colour(QStringLiteral("05-samples/h45b151-sample-active.png"))) << "the size waits for SetState";
    display.SetState(CSampleDisplay::SampleStateAssigned);
    EXPECT_EQ(shown(), Colour(QStringLiteral("05-samples/h45b155-sample-active_assigned.png")));
    display.SetSize(static_cast<CSampleDisplay::ESampleSize>(2));
    EXPECT_EQ(display.GetSize(), CSampleDisplay::SampleSizeWide);
    display.SetState(static_cast<CSampleDisplay::ESampleState>(4));
    EXPECT_EQ(display.GetState(), CSampleDisplay::SampleStateAssigned) << "a state outside the table changes nothing";

    CSampleDisplay narrow;
    // At the size a new display starts with, the assigned state uses the picture of an empty
    // sample, unlike the wide size above. The paint info is read directly, without rendering.
    narrow.SetState(CSampleDisplay::SampleStateAssigned);
    EXPECT_EQ(narrow.GetCurrentPaintInfo().m_Image.pixelColor(0, 0),
              Colour(QStringLiteral("05-samples/h45b151-sample-empty.png")));
    narrow.SetState(CSampleDisplay::SampleStateError);
    EXPECT_EQ(narrow.GetColor(), QColor(104, 84, 19));
    // The type is set after the state and still gets the error variant of its icon. The hand icon
    // follows the state in the same way.
    narrow.SetType(CSampleDisplay::TypeTube);
    EXPECT_EQ(narrow.GetIconType()->toImage().pixelColor(0, 0),
              Colour(QStringLiteral("05-samples/icon-tube_error.png")));
    EXPECT_EQ(narrow.GetIconIdEdited().toImage().pixelColor(0, 0),
              Colour(QStringLiteral("05-samples/icon-hand_error.png")));
    narrow.SetType(CSampleDisplay::TypeNone);
    EXPECT_TRUE(narrow.GetIconType()->isNull());
    EXPECT_EQ(narrow.GetIconLocked().size(), QSize(14, 16));
    EXPECT_EQ(narrow.GetIconLocked().toImage().pixelColor(4, 8), QColor(171, 175, 178));
}

TEST(SlotVisualization, MarksOneIndicatorActive)
{
    CSlotVisualizationCtrl ctrl;
    EXPECT_EQ(ctrl.GetSlotHSpacing(), 2);
    EXPECT_EQ(ctrl.GetLeftSpacing(), 0);
    ctrl.AddSlotVisualIndicator(0, 0, QStringLiteral("A"), 1, 1);
    ctrl.AddSlotVisualIndicator(0, 1, QStringLiteral("B"), 1, 1);
    QWidget* pA = ctrl.GetIndicator(QStringLiteral("A"));
    // Had this second "A" been placed at (3, 3), the grid would need at least four columns. The
    // count of 2 below, together with the unchanged pointer, shows that nothing was added or
    // moved.
    ctrl.AddSlotVisualIndicator(3, 3, QStringLiteral("A"), 1, 1);
    EXPECT_EQ(ctrl.GetIndicator(QStringLiteral("A")), pA) << "a second add of a name changes nothing";
    EXPECT_EQ(ctrl.GetColumnCount(), 2);
    ctrl.SetActiveSlotIndicator(QStringLiteral("A"));
    ctrl.SetActiveSlotIndicator(QStringLiteral("B"));
    EXPECT_EQ(pA->styleSheet(), CSlotVisualizationCtrl::InactiveStyleSheet);
    EXPECT_EQ(ctrl.GetIndicator(QStringLiteral("B"))->styleSheet(), CSlotVisualizationCtrl::ActiveStyleSheet);
    // Removing the active indicator leaves its name behind as the active one. The next activation
    // therefore has to cope with a previous name that no longer has a widget.
    ctrl.RemoveSlotVisualIndicator(QStringLiteral("B"));
    EXPECT_EQ(ctrl.GetActiveSlotIndicator(), QStringLiteral("B"));
    ctrl.SetActiveSlotIndicator(QStringLiteral("A"));
    EXPECT_EQ(pA->styleSheet(), CSlotVisualizationCtrl::ActiveStyleSheet);
    ctrl.SetLeftSpacing(5);
    EXPECT_EQ(ctrl.GetLeftSpacing(), 5);
    EXPECT_EQ(ctrl.GetTopSpacing(), 0);
    // The spacing can also be reached as a Qt property. An unknown property would give an invalid
    // value that reads as 0, so 5 proves that it is declared and tied to the same number.
    EXPECT_EQ(ctrl.property("LeftSpacing").toInt(), 5);
}

TEST(RackTemperatureIndicator, ShowsTheImageOfItsState)
{
    CRackTemperatureIndicatorWidget indicator;
    EXPECT_EQ(indicator.size(), QSize(19, 55));
    EXPECT_TRUE(ShowsFile(*indicator.GetIndicatorLabel(), QStringLiteral("23-cooling/cooling-off.png")));
    indicator.SetTemperatureIndicatorState(TemperatureIndicator::CoolingWarning);
    EXPECT_TRUE(ShowsFile(*indicator.GetIndicatorLabel(), QStringLiteral("23-cooling/cooling-warning.png")));
    // A state without a picture clears the label instead of leaving the warning of the state
    // before.
    indicator.SetTemperatureIndicatorState(static_cast<TemperatureIndicator::State>(5));
    EXPECT_TRUE(indicator.GetIndicatorLabel()->pixmap().isNull());
}

TEST(TipInformation, WarnsWhenTipsAreMissing)
{
    CTipInformationCtrl ctrl;
    EXPECT_EQ(ctrl.GetTipTypeLabel()->text(), QStringLiteral("unknown"));
    EXPECT_EQ(ctrl.GetMissingLabel()->text(), QStringLiteral(": 0"));
    ctrl.SetTipType(QString());
    EXPECT_EQ(ctrl.GetTipTypeLabel()->styleSheet(), CTipInformationCtrl::BadgeStyleSheet);

    // A positive number of missing tips turns all three counts to their warning style, not only
    // the missing one. Setting the required tips later must not reset that.
    ctrl.SetMissingTips(QStringLiteral("2"));
    EXPECT_EQ(ctrl.GetMissingLabel()->styleSheet(), CTipInformationCtrl::MissingWarningStyleSheet);
    EXPECT_EQ(ctrl.GetRequiredLabel()->styleSheet(), CTipInformationCtrl::RequiredWarningStyleSheet);
    EXPECT_EQ(ctrl.GetAvailableLabel()->styleSheet(), CTipInformationCtrl::AvailableWarningStyleSheet);
    EXPECT_EQ(ctrl.GetMissingLabel()->text(), QStringLiteral("2"));
    ctrl.SetRequiredTips(QStringLiteral("96"));
    EXPECT_EQ(ctrl.GetRequiredLabel()->styleSheet(), CTipInformationCtrl::RequiredWarningStyleSheet);

    // Zero, a negative number and a text that is no number all count as nothing missing, yet each
    // is shown unchanged. Only the first pass sees the styles go back from the warning; the other
    // two show that no new warning is raised.
    for (const char* none : {"0", "-3", "many"}) {
        ctrl.SetMissingTips(QLatin1String(none));
        EXPECT_EQ(ctrl.GetMissingLabel()->styleSheet(), CTipInformationCtrl::CountStyleSheet) << none;
        EXPECT_EQ(ctrl.GetRequiredLabel()->styleSheet(), CTipInformationCtrl::CountStyleSheet) << none;
        EXPECT_EQ(ctrl.GetMissingLabel()->text(), QLatin1String(none));
    }
}
}
