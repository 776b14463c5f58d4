// The Jov slot controls with the rack drawer, and the reaction slot controls.
#include "TestBitmaps.h"

#include "instrumentwidgets/labels/CClickableLabel.h"
#include "instrumentwidgets/labels/CToggleButton.h"
#include "instrumentwidgets/slots/CJovEluateSlotCtrl.h"
#include "instrumentwidgets/slots/CJovRackDrawerCtrl.h"
#include "instrumentwidgets/slots/CJovSlotCtrlRack.h"
#include "instrumentwidgets/slots/CWuvSlotCtrlSwitch.h"
#include "instrumentwidgets/slots/CWuvSlotCtrlToggle.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

namespace SlotsTests
{
// Whether the look is the test file at path (each test file is one solid colour).
::testing::AssertionResult Shows(const TPaintInfo& look, const QString& path)
{
    // A null image has no pixel to read, so it fails here with its own message, which keeps a
    // control without a picture apart from one with the wrong picture.
    if (look.m_Image.isNull())
        return ::testing::AssertionFailure() << "no image, expected " << qPrintable(path);
    if (look.m_Image.pixelColor(0, 0) != TestBitmaps::ColourOf(path))
        return ::testing::AssertionFailure() << "not " << qPrintable(path);
    return ::testing::AssertionSuccess();
}

// Works on a label's pixmap where Shows works on a control's paint information. It returns a plain
// bool, so a failure doesn't name the expected file.
bool ShowsPixmap(const QLabel& label, const QString& path)
{
    const QPixmap pixmap = label.pixmap();
    // The null test must come first, because the && then stops before a pixel is read from an
    // empty image.
    return !pixmap.isNull() && pixmap.toImage().pixelColor(0, 0) == TestBitmaps::ColourOf(path);
}

// Adds the directory to a bare file name, so the case tables can hold plain string literals:
// "slot_enabled.png" becomes "31-jov-slot/slot_enabled.png".
QString Jov(const char* file)
{
    return QStringLiteral("31-jov-slot/") + QLatin1String(file);
}

QString Wuv(const char* file)
{
    return QStringLiteral("21-input_format/") + QLatin1String(file);
}

// The search goes through all levels below the parent and needs both the name and the type to
// match. It gives null when nothing matches, and the tests dereference the result at once, so
// renaming a child widget crashes them instead of failing an expectation.
template<typename T>
T* Child(const QWidget& parent, const char* name)
{
    return parent.findChild<T*>(QLatin1String(name));
}

// Sends both halves of a touch near the top left corner, so the slot tests don't depend on whether
// a control acts on the press or on the release.
void Press(QWidget& widget)
{
    QTest::mousePress(&widget, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(5, 5));
}

// The cases are filled by position, and four bools in a row can be swapped without a compile
// error. Keep this field order in step with the rows of the table below.
struct JovRackLookCase
{
    bool enabled;
    bool passive;
    bool selected;
    bool valid;
    const char* file;
};

class JovRackLooks : public ::testing::TestWithParam<JovRackLookCase>
{};

// The rows fix a precedence: disabled wins over the rest, passive wins over selected and valid,
// and only then do those two choose the picture. For example enabled, passive, selected and not
// valid still gives slot_passive.png.
TEST_P(JovRackLooks, FollowEnabledPassiveSelectedAndValid)
{
    const JovRackLookCase& c = GetParam();
    CJovSlotCtrlRackWithBatches slot;
    slot.SetEnabled(c.enabled);
    slot.SetPassive(c.passive);
    slot.SetSelected(c.selected);
    slot.SetValid(c.valid);
    EXPECT_TRUE(Shows(slot.GetPaintInfo(), Jov(c.file)));
    // The label's palette is compared with the paint information rather than with a fixed colour,
    // so this checks that the state's text colour really reaches the child label.
    const QColor text = Child<QLabel>(slot, "lbRackID")->palette().color(QPalette::WindowText);
    EXPECT_EQ(text, slot.GetPaintInfo().m_TextColor);
}

// The two disabled rows carry opposite values for the other three flags, to show that these don't
// matter. The last four rows run through each combination of selected and valid for an enabled
// slot that isn't passive.
INSTANTIATE_TEST_SUITE_P(Table, JovRackLooks,
                         ::testing::Values(JovRackLookCase{false, false, true, true, "slot_disabled.png"},
                                           JovRackLookCase{false, true, false, false, "slot_disabled.png"},
                                           JovRackLookCase{true, true, true, false, "slot_passive.png"},
                                           JovRackLookCase{true, false, false, true, "slot_enabled.png"},
                                           JovRackLookCase{true, false, false, false, "slot_incomplete-enabled.png"},
                                           JovRackLookCase{true, false, true, true, "slot_selected.png"},
                                           JovRackLookCase{true, false, true, false, "slot_incomplete-selected.png"}));

TEST(JovSlotCtrl, ATouchTogglesASelectableSlotOnly)
{
    CJovSampleSlotCtrl slot;
    EXPECT_EQ(slot.objectName(), QStringLiteral("CJovSlotCtrlClass"));
    EXPECT_EQ(slot.size(), QSize(262, 94));
    EXPECT_TRUE(Shows(slot.GetPaintInfo(), Jov("slot_enabled.png")));
    // The spy starts before the first touch, so its count of 2 covers both the touch that selects
    // and the one that deselects.
    QSignalSpy clicks(&slot, &CJovSlotCtrl::SlotClicked);
    Press(slot);
    EXPECT_TRUE(slot.IsSelected());
    EXPECT_TRUE(Shows(slot.GetPaintInfo(), Jov("slot_selected.png")));
    Press(slot);
    EXPECT_FALSE(slot.IsSelected());
    EXPECT_EQ(clicks.count(), 2);

    // The slot is selected first and then made unselectable. The selection is read only after the
    // touch, so the test fixes the end state and not which step drops the selection.
    slot.SetSelected(true);
    slot.SetSelectable(false);
    EXPECT_FALSE(slot.IsSelectable());
    Press(slot);
    EXPECT_FALSE(slot.IsSelected());
    EXPECT_EQ(clicks.count(), 2) << "no signal from a slot that cannot be selected";

    slot.SetSlotNumber(7);
    EXPECT_EQ(Child<QLabel>(slot, "lbSlotNumber")->text(), QStringLiteral("7"));
    slot.SetEnabled(false);
    // isHidden reads the child's own flag. The slot is never put on screen here, so isVisible
    // would be false for its children whatever their state.
    EXPECT_TRUE(Child<QStackedWidget>(slot, "RackIDStack")->isHidden());
}

TEST(JovSlotCtrl, RackPromptsAndFormatIcons)
{
    CJovSlotCtrlRackWithBatches slot;
    QLabel* pIcon = Child<QLabel>(slot, "lbRackTypeIcon");
    slot.SetRackFormat(GUIControls::Slots::Format96Well);
    EXPECT_TRUE(ShowsPixmap(*pIcon, QStringLiteral("21-input_format/icon-96well.png")));
    // A missing rack type replaces the format icon and also turns the stack to the page that asks
    // for the type.
    slot.SetRackTypeMissing(true);
    EXPECT_TRUE(ShowsPixmap(*pIcon, QStringLiteral("21-input_format/icon-undefined.png")));
    EXPECT_EQ(Child<QStackedWidget>(slot, "RackTypeStack")->currentWidget()->objectName(),
              QStringLiteral("DefineRackType"));
    // Taking the flag back doesn't bring the 96-well icon back. The undefined icon stays until a
    // format is set again, so a caller has to call SetRackFormat once more.
    slot.SetRackTypeMissing(false);
    EXPECT_TRUE(ShowsPixmap(*pIcon, QStringLiteral("21-input_format/icon-undefined.png")));
    // The value 7 comes in through a cast, and the icon is then hidden rather than replaced by the
    // undefined one.
    slot.SetRackFormat(static_cast<GUIControls::Slots::ERackFormat>(7));
    EXPECT_TRUE(pIcon->isHidden());

    // The prompt for a missing rack ID is a page of its own with its own picture, taken from the
    // Jov directory and not from the one with the format icons.
    slot.SetRackIDMissing(true);
    EXPECT_EQ(Child<QStackedWidget>(slot, "RackIDStack")->currentWidget()->objectName(), QStringLiteral("EnterRackID"));
    EXPECT_TRUE(ShowsPixmap(*Child<QLabel>(slot, "lbRackIDPrompt"), Jov("prompt.png")));
    slot.SetRackID(QStringLiteral("R-1"));
    EXPECT_EQ(slot.GetRackID(), QStringLiteral("R-1"));
    EXPECT_EQ(Child<QLabel>(slot, "lbRackID")->text(), QStringLiteral("R-1"));
}

// Here the sample count drives text and look together: 0 gives an empty text and the passive look,
// 3 gives "3" and the selected look.
TEST(JovSlotCtrl, OrderAllFollowsItsNumberOfSamples)
{
    CJovSampleSlotCtrlOrderAll slot;
    QLabel* pSamples = Child<QLabel>(slot, "lbSamples");
    slot.SetNoOfSamples(0);
    EXPECT_TRUE(pSamples->text().isEmpty());
    EXPECT_TRUE(Shows(slot.GetPaintInfo(), Jov("slot_passive.png")));
    slot.SetNoOfSamples(3);
    EXPECT_EQ(pSamples->text(), QStringLiteral("3"));
    EXPECT_TRUE(Shows(slot.GetPaintInfo(), Jov("slot_selected.png")));
    QSignalSpy clicks(&slot, &CJovSlotCtrl::SlotClicked);
    // The touch takes away the selection that the count of 3 brought, and the slot goes to the
    // enabled look, not back to passive. No click is signalled, so a listener on SlotClicked
    // doesn't learn of it.
    Press(slot);
    EXPECT_FALSE(slot.IsSelected());
    EXPECT_TRUE(Shows(slot.GetPaintInfo(), Jov("slot_enabled.png")));
    EXPECT_EQ(clicks.count(), 0);
    // Only zero blanks the text. A negative count is printed as it is, while the look treats it
    // like zero, so -2 shows "-2" on a passive slot.
    slot.SetNoOfSamples(-2);
    EXPECT_EQ(pSamples->text(), QStringLiteral("-2"));
    EXPECT_TRUE(Shows(slot.GetPaintInfo(), Jov("slot_passive.png")));
}

TEST(JovSlotCtrl, EluateIconsAndTheCoolingToggle)
{
    CJovCoolableEluateSlotCtrl slot;
    QLabel* pLower = Child<QLabel>(slot, "lbLowerIcon");
    EXPECT_TRUE(pLower->isHidden());
    slot.SetProcessingState(CJovEluateSlotCtrlForEditing::ProcessingStateLocked);
    EXPECT_TRUE(ShowsPixmap(*pLower, Jov("icon-locked.png")));
    // Checked besides the pixmap, because a label keeps its pixmap while hidden and the picture
    // alone would not prove that the icon can be seen.
    EXPECT_FALSE(pLower->isHidden());
    slot.SetProcessingState(CJovEluateSlotCtrlForEditing::ProcessingStateRemovable);
    EXPECT_TRUE(ShowsPixmap(*pLower, Jov("icon-removable.png")));
    // The value 0 comes in through a cast and hides the icon again, as it was before a state was
    // set.
    slot.SetProcessingState(static_cast<CJovEluateSlotCtrlForEditing::EProcessingState>(0));
    EXPECT_TRUE(pLower->isHidden());

    EXPECT_FALSE(Child<QLabel>(slot, "lbUpperIcon")->isHidden());
    QSignalSpy cooling(&slot, &CJovCoolableEluateSlotCtrl::CoolingToggled);
    // The second call changes nothing and must not signal, otherwise a handler that sets the state
    // itself could go round in circles.
    slot.SetCooled(true);
    slot.SetCooled(true);
    // ASSERT and not EXPECT, because the next line indexes the first recorded signal and an empty
    // spy would end the whole test run.
    ASSERT_EQ(cooling.count(), 1);
    EXPECT_TRUE(cooling.at(0).at(0).toBool());
    // A press without a release is enough for the button. It flips the state from cooled to not
    // cooled, so the same signal reports both calls and touches.
    QTest::mousePress(slot.GetCoolingButton(), Qt::LeftButton);
    EXPECT_EQ(cooling.count(), 2) << "a touch on the toggle is reported too";
    EXPECT_FALSE(slot.IsCooled());
}

TEST(JovRackDrawer, OwnsItsSlotControlsAndRefusesOtherSlots)
{
    CJovRackDrawerCtrl drawer;
    EXPECT_EQ(drawer.GetHeadline()->text(), QStringLiteral("Slots"));
    // A QPointer turns null once its object is deleted, which lets the test watch what the drawer
    // does with the controls handed to it.
    QPointer<CJovSlotCtrl> a = new CJovSampleSlotCtrl;
    QPointer<CJovSlotCtrl> b = new CJovSampleSlotCtrl;
    // The control gets the slot's holder widget as its parent and is placed at the holder's origin
    // in its full size of 262 by 94.
    drawer.SetSlotCtrl(2, a);
    EXPECT_EQ(drawer.GetSlotCtrl(2), a.data());
    EXPECT_EQ(a->parentWidget()->objectName(), QStringLiteral("SlotCtrl2"));
    EXPECT_EQ(a->geometry(), QRect(0, 0, 262, 94));
    EXPECT_EQ(drawer.GetSlotCtrl(3), nullptr);

    // Setting the same control again must be noticed before the old one is deleted, or the drawer
    // would be left with a pointer to a dead control.
    drawer.SetSlotCtrl(2, a);
    EXPECT_FALSE(a.isNull()) << "the control already in the slot stays";
    EXPECT_EQ(drawer.GetSlotCtrl(2), a.data());
    // The replaced control is gone at once. No event loop runs between this call and the check, so
    // a deferred deletion would fail here.
    drawer.SetSlotCtrl(2, b);
    EXPECT_TRUE(a.isNull()) << "a replaced control is deleted";
    drawer.SetSlotCtrl(2, nullptr);
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(drawer.GetSlotCtrl(2), nullptr);

    // Numbers 0 and 5 lie just outside the slots, while 4 is accepted further down. A refused
    // control keeps its null parent and stays the caller's, which matters here because this one
    // lives on the stack.
    CJovSampleSlotCtrl outside;
    drawer.SetSlotCtrl(0, &outside);
    drawer.SetSlotCtrl(5, &outside);
    EXPECT_EQ(outside.parentWidget(), nullptr) << "slots 0 and 5 are refused";
    EXPECT_EQ(drawer.GetSlotCtrl(0), nullptr);
    EXPECT_EQ(drawer.GetSlotCtrl(5), nullptr);

    QPointer<CJovSlotCtrl> c = new CJovSampleSlotCtrl;
    drawer.SetSlotCtrl(4, c);
    // Deletion behind the drawer's back must give null from GetSlotCtrl and not a dangling
    // pointer.
    delete c.data();
    EXPECT_EQ(drawer.GetSlotCtrl(4), nullptr) << "a control deleted elsewhere leaves the slot empty";
    // The emptied slot takes a new control. Nothing here keeps a pointer to it, since the drawer
    // owns what it accepts.
    drawer.SetSlotCtrl(4, new CJovSampleSlotCtrl);
}

// The flags are filled by position and their order differs from the Jov table: outlined comes
// second and selected last.
struct WuvRackLookCase
{
    bool enabled;
    bool outlined;
    bool erroneous;
    bool selected;
    const char* plate;
    const char* spindisc;
};

class WuvRackLooks : public ::testing::TestWithParam<WuvRackLookCase>
{};

// Runs each row at two heights, one on either side of the switch: 193 must show the plate picture
// and 194 the spindisc one. A new slot for each height keeps state from carrying over.
TEST_P(WuvRackLooks, FollowTheStateAndTheHeight)
{
    const WuvRackLookCase& c = GetParam();
    for (const int height : {193, 194}) {
        CWuvSlotCtrlRack slot;
        slot.resize(229, height);
        // There is no setter for the error on this path. An editable rack ID without a value is
        // what makes the rack erroneous, and the IsErroneous check below confirms that before the
        // look is judged.
        slot.SetRackIdEditable(c.erroneous);
        // The selection is set before the outline. A touch on an outlined slot doesn't select it,
        // as the selection test further down shows.
        slot.SetSelected(c.selected);
        slot.SetOutlined(c.outlined);
        slot.SetEnabled(c.enabled);
        EXPECT_EQ(slot.IsErroneous(), c.erroneous);
        EXPECT_TRUE(Shows(slot.GetPaintInfo(), Wuv(height < 194 ? c.plate : c.spindisc))) << "height " << height;
    }
}

// For a disabled slot the outline decides between the disabled and the passive picture. For an
// enabled one the error and the selection decide, so the last row, though outlined, shows
// plate_enabled.png.
INSTANTIATE_TEST_SUITE_P(
    Table, WuvRackLooks,
    ::testing::Values(
        WuvRackLookCase{false, true, true, false, "plate_disabled.png", "spindisc_disabled.png"},
        WuvRackLookCase{false, false, false, false, "plate_passive.png", "spindisc_passive.png"},
        WuvRackLookCase{true, true, true, true, "plate_incomplete-selected.png", "spindisc_incomplete-selected.png"},
        WuvRackLookCase{true, false, true, false, "plate_incomplete-enabled.png", "spindisc_incomplete-enabled.png"},
        WuvRackLookCase{true, false, false, true, "plate_selected.png", "spindisc_selected.png"},
        WuvRackLookCase{true, true, false, false, "plate_enabled.png", "spindisc_enabled.png"}));

TEST(WuvSlotCtrl, SelectionRulesAndTouches)
{
    CWuvSlotCtrlRack slot;
    EXPECT_EQ(slot.objectName(), QStringLiteral("CWuvSlotCtrlClass"));
    EXPECT_EQ(slot.size(), QSize(229, 127));
    QSignalSpy clicks(&slot, &CWuvSlotCtrl::SlotClicked);
    Press(slot);
    EXPECT_TRUE(slot.IsSelected());
    slot.SetSelectable(false);
    EXPECT_TRUE(slot.IsSelected()) << "unselectable keeps the selection";
    slot.SetSelectable(true);
    EXPECT_FALSE(slot.IsSelected()) << "selectable again clears it";
    // An unselectable slot doesn't take a new selection either, although it keeps one it already
    // has.
    slot.SetSelectable(false);
    slot.SetSelected(true);
    EXPECT_FALSE(slot.IsSelected());
    slot.SetSelectable(true);
    // Outlining stops the touch from selecting, but the touch is still signalled. The Jov slot
    // differs: it stays silent when it can't be selected.
    slot.SetOutlined(true);
    Press(slot);
    EXPECT_FALSE(slot.IsSelected());
    EXPECT_EQ(clicks.count(), 2) << "every touch is reported";
    EXPECT_EQ(Child<QLabel>(slot, "lbRackID")->palette().color(QPalette::WindowText), QColor(Qt::gray));

    EXPECT_EQ(slot.GetNumber(), QStringLiteral("Id"));
    slot.SetNumber(3u);
    EXPECT_EQ(slot.GetNumber(), QStringLiteral("3"));
    // No rack ID has been set yet, so making it editable brings up the prompt text and the error.
    // Setting an ID clears the error.
    slot.SetRackIdEditable(true);
    EXPECT_EQ(Child<QLabel>(slot, "lbRackID")->text(), QStringLiteral("> Define rack ID"));
    EXPECT_TRUE(slot.IsErroneous());
    slot.SetRackId(QStringLiteral("P-9"));
    EXPECT_FALSE(slot.IsErroneous());
    slot.SetRackType(QStringLiteral("PCR"), GUIControls::Slots::Format24Well);
    EXPECT_TRUE(ShowsPixmap(*Child<QLabel>(slot, "lbRackTypeIcon"), Wuv("icon-24well.png")));
    slot.SetRackTypeEditable(false);
    EXPECT_TRUE(Child<QLabel>(slot, "lbRackTypeIcon")->isHidden()) << "the format is not kept";
}

// Temperatures are integers in tenths, so 215 reads "21.5". With a target of 60 a current value of
// 40 is off by 20 and still accepted, while 39 is off by 21 and erroneous.
TEST(WuvSlotCtrl, CoolingIsErroneousOnlyBeyondItsRange)
{
    CWuvSlotCtrlCooling slot;
    EXPECT_TRUE(slot.IsCheckable());
    slot.SetTargetTemperature(60);
    slot.SetCurrentTemperature(40);
    EXPECT_FALSE(slot.IsErroneous()) << "a difference equal to the range";
    EXPECT_TRUE(Shows(slot.GetPaintInfo(), QStringLiteral("23-cooling/position-passive-normal.png")));
    slot.SetCooling(true);
    EXPECT_TRUE(Shows(slot.GetPaintInfo(), QStringLiteral("23-cooling/position-active-normal.png")));
    slot.SetCurrentTemperature(39);
    EXPECT_TRUE(slot.IsErroneous());
    EXPECT_TRUE(Shows(slot.GetPaintInfo(), QStringLiteral("23-cooling/position-active-warning.png")));
    EXPECT_FALSE(Child<QLabel>(slot, "lbTargetTemperature")->isHidden());
    // The temperatures are still 39 and 60, so the slot shows the normal picture only because
    // cooling is off: the warning look needs cooling as well as the error.
    slot.SetCooling(false);
    EXPECT_TRUE(Shows(slot.GetPaintInfo(), QStringLiteral("23-cooling/position-passive-normal.png")));
    EXPECT_TRUE(Child<QLabel>(slot, "lbTargetTemperature")->isHidden());
    slot.SetEnabled(false);
    EXPECT_TRUE(Shows(slot.GetPaintInfo(), QStringLiteral("23-cooling/position-disabled.png")));

    slot.SetCurrentTemperature(215);
    EXPECT_EQ(Child<QLabel>(slot, "lbCurrentTemperature")->text(), QStringLiteral("21.5"));
    slot.SetCurrentTemperature(-30);
    EXPECT_EQ(Child<QLabel>(slot, "lbCurrentTemperature")->text(), QStringLiteral("-3.0"));
    // Starts as true so that the false below proves that the getter wrote the flag. The flag is
    // needed because a cleared target and a target of 0 both return 0.
    bool valid = true;
    slot.ClearTargetTemperature();
    EXPECT_EQ(slot.GetTargetTemperature(&valid), 0);
    EXPECT_FALSE(valid);
    slot.SetTargetTemperature(0);
    EXPECT_EQ(slot.GetTargetTemperature(&valid), 0);
    EXPECT_TRUE(valid);
    EXPECT_EQ(Child<QLabel>(slot, "lbTargetTemperature")->text(), QStringLiteral("0.0"));

    QSignalSpy toggled(&slot, &CWuvSlotCtrlToggle::Toggled);
    // The slot is still disabled from the step above, and a press on its icon switches the cooling
    // all the same.
    QTest::mousePress(slot.GetIconLabel(), Qt::LeftButton);
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_TRUE(slot.IsCooling());
    EXPECT_TRUE(ShowsPixmap(*slot.GetIconLabel(), QStringLiteral("23-cooling/toggle-cooling-active.png")));
}

TEST(WuvSlotCtrl, InputOrReagentIsChosenByItsIcons)
{
    CWuvSlotCtrlInputOrReagent slot;
    slot.SetChecked(true);
    EXPECT_TRUE(ShowsPixmap(*slot.GetCheckedLabel(), Wuv("switch-to-input_active.png")));
    EXPECT_TRUE(ShowsPixmap(*slot.GetUncheckedLabel(), Wuv("switch-to-reagent_enabled.png")));
    // The spy is made after the first SetChecked, so only the touches and the later call are
    // counted.
    QSignalSpy toggled(&slot, &CWuvSlotCtrlSwitch::Toggled);
    QTest::mousePress(slot.GetCheckedLabel(), Qt::LeftButton);
    EXPECT_EQ(toggled.count(), 0) << "the choice already made";
    QTest::mousePress(slot.GetUncheckedLabel(), Qt::LeftButton);
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_FALSE(toggled.at(0).at(0).toBool());
    EXPECT_TRUE(ShowsPixmap(*slot.GetUncheckedLabel(), Wuv("switch-to-reagent_active.png")));
    slot.SetChecked(false);
    EXPECT_EQ(toggled.count(), 1) << "no change, no signal";

    // The same two settings with a different result: the disabled and outlined rack in the table
    // above shows plate_disabled.png, this control the passive picture.
    slot.SetEnabled(false);
    slot.SetOutlined(true);
    EXPECT_TRUE(Shows(slot.GetPaintInfo(), Wuv("plate_passive.png")));

    CWuvSlotCtrlSwitch plain;
    plain.SetChecked(true);
    EXPECT_FALSE(plain.GetCheckedLabel()->isHidden());
    EXPECT_TRUE(plain.GetUncheckedLabel()->isHidden()) << "only the current choice of a switch that is not checkable";
}

TEST(WuvSlotCtrl, LoadingInformationShowsItsSegmentsAndOwnErrorFlag)
{
    // The segment label follows its text: it is hidden while the text is empty and needs no
    // separate call to show or hide it.
    CWuvSlotCtrlLoadingInformation slot;
    EXPECT_TRUE(slot.GetSegmentationLabel()->isHidden());
    slot.SetSegmentationInformation(QStringLiteral("Segments 1 - 4"));
    EXPECT_FALSE(slot.GetSegmentationLabel()->isHidden());
    slot.SetSegmentationInformation(QString());
    EXPECT_TRUE(slot.GetSegmentationLabel()->isHidden());
    slot.SetRackIdEditable(true);
    EXPECT_FALSE(slot.IsErroneous()) << "its own flag, not the rack rule";
    slot.SetErroneous(true);
    EXPECT_TRUE(Shows(slot.GetPaintInfo(), Wuv("plate_incomplete-enabled.png")));
}

namespace
{
// Translates every text it is asked for, so a translated text shows.
class CShoutingTranslator : public QTranslator
{
public:
    // Ignores the context and returns the source text in capitals. A text that is still in lower
    // case was therefore never passed to the translator.
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return QString::fromUtf8(sourceText).toUpper();
    }
    // The base class reports a translator without loaded messages as empty, and installTranslator
    // doesn't count installing such a one as a success.
    bool isEmpty() const override { return false; }
};
}

TEST(SlotTexts, FixedLabelsAreTranslatedAndDataNever)
{
    CShoutingTranslator translator;
    // Installed before the widgets exist, so texts they set while being built pass through it too.
    QCoreApplication::installTranslator(&translator);
    CWuvSlotCtrlRack wuv;
    wuv.SetRackIdEditable(true);
    EXPECT_EQ(Child<QLabel>(wuv, "lbRackID")->text(), QStringLiteral("> DEFINE RACK ID"));
    wuv.SetRackId(QStringLiteral("plate-7"));
    EXPECT_EQ(Child<QLabel>(wuv, "lbRackID")->text(), QStringLiteral("plate-7"));
    wuv.SetRackType(QStringLiteral("pcr plate"), GUIControls::Slots::Format96Well);
    EXPECT_EQ(wuv.GetRackType(), QStringLiteral("pcr plate"));

    CJovSlotCtrlRackWithBatches jov;
    jov.SetRackID(QStringLiteral("rack-1"));
    EXPECT_EQ(Child<QLabel>(jov, "lbRackID")->text(), QStringLiteral("rack-1"));
    // The translator belongs to the whole application and other tests compare the untranslated
    // texts, so it must be removed here. The checks above are EXPECTs, which don't return early
    // and skip this line.
    QCoreApplication::removeTranslator(&translator);
}
}
