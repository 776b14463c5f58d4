// The main widget's step markers, marker sets, progress bar and validity marks over the
// placeholder pages.
#include "MainWidgetRig.h"

#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELLineEdit.h"

#include <QFile>
#include <QLabel>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace
{
using namespace MainWidgetRig;

// The markers from top to bottom, by step.
const int kMarkerOrder[] = {0, 1, 2, 3, 4, 5, 6, 15, 16, 7, 18, 8, 9, 10, 11, 13, 12, 14};

// isHidden reads the marker's own hidden state, whatever its parents do, so this works while the
// window is not shown. Walking kMarkerOrder gives the steps from top to bottom, as in "15 16 18 11
// 12", and an empty string if none is shown.
QString ShownMarkers(SFrameRig& rig)
{
    QStringList shown;
    for (const int step : kMarkerOrder)
        if (!rig.Marker(EDialogId(step))->isHidden())
            shown << QString::number(step);
    return shown.join(QLatin1Char(' '));
}

// A hidden marker is left out even if it is enabled, so the result is always a part of
// ShownMarkers.
QString EnabledShownMarkers(SFrameRig& rig)
{
    QStringList enabled;
    for (const int step : kMarkerOrder) {
        const CStepMarkerButton* pMarker = rig.Marker(EDialogId(step));
        if (!pMarker->isHidden() && pMarker->isEnabled())
            enabled << QString::number(step);
    }
    return enabled.join(QLatin1Char(' '));
}

TEST(MainWidgetMarkers, EighteenMarkersInTheirOrderWithTheirPagesTitles)
{
    SFrameRig rig;
    auto* pLayout = rig.Form().grpStepMarkerProcessWizard->layout();
    ASSERT_NE(pLayout, nullptr);
    ASSERT_EQ(pLayout->count(), 19); // and the spacer below them
    for (int i = 0; i < 18; ++i) {
        const auto step = EDialogId(kMarkerOrder[i]);
        auto* pMarker = qobject_cast<CStepMarkerButton*>(pLayout->itemAt(i)->widget());
        ASSERT_EQ(pMarker, rig.Marker(step)) << i;
        EXPECT_EQ(pMarker->text(), dynamic_cast<IPage*>(rig.widget->GetStepPage(step))->GetTitle());
        EXPECT_TRUE(pMarker->isCheckable());
        EXPECT_TRUE(pMarker->autoExclusive());
        // Markers start hidden; one of the marker sets has to be chosen before the user sees them.
        EXPECT_TRUE(pMarker->isHidden());
        EXPECT_EQ(pMarker->size(), QSize(120, 44));
        // The state and the IsActive property are separate: a new marker is in the inactive state
        // while its property is already true.
        EXPECT_EQ(pMarker->GetStepMarkerState(), StepMarkerInactive);
        EXPECT_TRUE(pMarker->property("IsActive").toBool());
        // The lookup takes the page's index in the stack, which is neither the step number nor the
        // marker's position in the layout.
        EXPECT_EQ(rig.widget->MapPageIndexToStepMarkerButton(
                      rig.Form().stackedWidgetProcessWizard->indexOf(rig.widget->GetStepPage(step))),
                  pMarker);
    }
    // Pages without a marker give null, so callers of either lookup have to test the result.
    EXPECT_EQ(rig.widget->MapPageIndexToStepMarkerButton(
                  rig.Form().stackedWidgetProcessWizard->indexOf(rig.widget->GetPatternEditorPage())),
              nullptr);
    EXPECT_EQ(rig.widget->MapPageIndexToStepMarkerButton(0), nullptr); // the empty first page
    EXPECT_EQ(rig.widget->GetStepMarker(DialogProcessSelection), nullptr);
}

TEST(MainWidgetMarkers, TheSetsShowAndDisableTheirMarkers)
{
    struct SCase
    {
        const char* name;
        void (CMainWidget::*set)();
        const char* shown;
        const char* enabled;
    } const cases[] = {
        {"ACS guided", &CMainWidget::ResetStepMarkerButtonsForACSInGuidedTour, "0 1 2 3 4 5", ""},
        {"ACS quick", &CMainWidget::ResetStepMarkerButtonsForACSInQuickTour, "", ""},
        {"APS guided", &CMainWidget::ResetStepMarkerButtonsForAPSInGuidedTour, "0 7 18 8 9 10 11 13 12", ""},
        {"APS quick", &CMainWidget::ResetStepMarkerButtonsForAPSInQuickTour, "15 16 18 11 12", "15 16 18 11 12"},
        {"none", &CMainWidget::HideAllStepMarkerButtons, "", ""},
    };
    for (const auto& c : cases) {
        // A new rig per row, so that the markers seen come from this one call and not from an
        // earlier set.
        SFrameRig rig;
        (rig.widget.get()->*c.set)();
        // The guided sets show their markers but leave them all disabled, hence the empty enabled
        // column; the quick set of the APS enables each marker it shows.
        EXPECT_EQ(ShownMarkers(rig), QString::fromLatin1(c.shown)) << c.name;
        EXPECT_EQ(EnabledShownMarkers(rig), QString::fromLatin1(c.enabled)) << c.name;
    }
    // Quick mode of an APS also disables Next and Back; the quick setup page 1 marker is never shown.
    SFrameRig rig;
    // The guided set comes first to prove that the quick one also hides what it does not use: 0,
    // 7, 8, 9, 10 and 13 have to go, while 18, 11 and 12 belong to both.
    rig.widget->ResetStepMarkerButtonsForAPSInGuidedTour();
    rig.widget->ResetStepMarkerButtonsForAPSInQuickTour();
    EXPECT_EQ(ShownMarkers(rig), QStringLiteral("15 16 18 11 12"));
    EXPECT_FALSE(rig.Form().NextButton->isEnabled());
    EXPECT_FALSE(rig.Form().BackButton->isEnabled());
}

TEST(MainWidgetMarkers, InitStepMarkerChoosesTheSetOfTheWorkFlowAndMode)
{
    struct SCase
    {
        int option;
        EFlow flow;
        const char* shown;
    } const cases[] = {
        {0, GuidedNew, "0 1 2 3 4 5"},   {0, QuickNew, ""},  {1, GuidedNew, "0 7 18 8 9 10 11 13 12"},
        {1, QuickNew, "15 16 18 11 12"}, {3, GuidedNew, ""},
    };
    for (const auto& c : cases) {
        SFrameRig rig;
        // Flow and option must be in place before InitStepMarker, which picks the set from them.
        rig.SetFlow(c.flow);
        rig.widget->SetProcessWizardOption(c.option);
        rig.widget->InitStepMarker();
        EXPECT_EQ(ShownMarkers(rig), QString::fromLatin1(c.shown)) << c.option << " " << FlowName(c.flow);
    }
}

TEST(MainWidgetMarkers, OnePopulateLeavesTheCurrentMarkerAtZeroOrOneAndTheOthersAtTwoToFour)
{
    // The expected numbers combine three facts: 0 is the current page when valid and 1 when
    // invalid, 2 is an unavailable step, 3 another page that is valid and 4 one that is not. In
    // the first row sample input is current (0), the assay controls are bad (4) and step 18 is
    // unavailable without a normalization (2).
    struct SCase
    {
        const char* name;
        int option;
        EFlow flow;
        EDialogId current;
        bool currentValid;
        int invalidOther;
        bool normalization;
        // Expected states by step, for the steps of the running page set (and the package marker).
        std::map<int, int> states;
    } const cases[] = {
        {"APS guided, sample input",
         1,
         GuidedNew,
         DialogAPSSampleInput,
         true,
         DialogAPSAssayControls,
         false,
         {{0, 3}, {7, 3}, {18, 2}, {8, 0}, {9, 3}, {10, 4}, {11, 3}, {13, 3}, {12, 3}}},
        {"APS guided, invalid output with normalization",
         1,
         GuidedNew,
         DialogAPSAssayOutput,
         false,
         DialogApplicationPackage,
         true,
         {{0, 4}, {7, 3}, {18, 3}, {8, 3}, {9, 3}, {10, 3}, {11, 1}, {13, 2}, {12, 3}}},
        {"APS quick, setup page 2",
         1,
         QuickNew,
         DialogAPSEditProcessAssaySetup2,
         true,
         DialogAPSAdditionalInfo,
         false,
         {{18, 2}, {11, 3}, {12, 4}, {15, 0}, {16, 3}}},
        {"ACS guided, elution volume",
         0,
         GuidedNew,
         DialogACSElutionVolume,
         false,
         DialogACSOverview,
         false,
         {{0, 3}, {1, 3}, {2, 1}, {3, 3}, {4, 4}, {5, 3}}},
        {"ACS editing, quick page", 0, Editing, DialogACSQuick, true, -1, false, {{6, 0}}},
    };
    for (const auto& c : cases) {
        SFrameRig rig;
        // Normalization and validity are set before Show, because the states are checked after
        // that single pass with no further refresh.
        rig.pAps->normalization = c.normalization;
        rig.ProbeOf(c.current).valid = c.currentValid;
        if (c.invalidOther >= 0)
            rig.ProbeOf(c.invalidOther).valid = false;
        rig.Show(c.option, c.flow, c.current);
        for (const auto& [step, state] : c.states)
            EXPECT_EQ(int(rig.Marker(EDialogId(step))->GetStepMarkerState()), state) << c.name << ", step " << step;
        // The markers are exclusive, so checking the current one unchecks the marker of the page
        // before.
        EXPECT_TRUE(rig.Marker(c.current)->isChecked()) << c.name;
    }
}

TEST(MainWidgetMarkers, AvailableMarkersAreClickableOnlyOutsideTheGuidedTourOfANewDefinition)
{
    for (const EFlow flow : {GuidedNew, Editing, QuickNew}) {
        SFrameRig rig;
        rig.SetFlow(flow);
        rig.widget->SetProcessWizardOption(IControllerFrame::ProcessWizardAPS);
        rig.widget->InitStepMarker();
        // The current page has to belong to the running page set: sample input is a guided step,
        // setup page 2 a quick one.
        const EDialogId current = flow == GuidedNew ? DialogAPSSampleInput : DialogAPSEditProcessAssaySetup2;
        rig.Show(IControllerFrame::ProcessWizardAPS, flow, current);
        const bool clickable = flow != GuidedNew;
        EXPECT_EQ(rig.Marker(DialogAPSAssayOutput)->isEnabled(), clickable) << FlowName(flow);
        // Being clickable never overrides availability: with the normalization off, its marker
        // stays disabled in all three flows.
        EXPECT_FALSE(rig.Marker(DialogAPSNormalization)->isEnabled()) << FlowName(flow); // unavailable
        // click() does nothing on a disabled button, so the way through the controller can only be
        // tested where the marker is enabled.
        if (clickable) {
            // A click asks the controller, which shows the step.
            rig.Marker(DialogAPSAssayOutput)->click();
            EXPECT_EQ(rig.controller->GetCurrentStep(), DialogAPSAssayOutput);
            EXPECT_EQ(rig.Form().stackedWidgetProcessWizard->currentWidget(),
                      rig.widget->GetStepPage(DialogAPSAssayOutput));
        }
    }
}

TEST(MainWidgetMarkers, AnUnavailableMarkerLosesItsInvalidMarkAndItsActiveProperty)
{
    SFrameRig rig;
    rig.Show(IControllerFrame::ProcessWizardAPS, Editing, DialogAPSEditProcessAssaySetup2);
    CStepMarkerButton* pNormalization = rig.Marker(DialogAPSNormalization);
    CStepMarkerButton* pOutput = rig.Marker(DialogAPSAssayOutput);
    // Both markers get the invalid mark, so the refresh has to tell them apart by availability
    // alone: the unavailable one is cleared, the available one keeps it.
    rig.widget->SetWidgetValidity(pNormalization, false);
    rig.widget->SetWidgetValidity(pOutput, false);
    rig.widget->Populate(IPage::PopulateRefresh);
    EXPECT_EQ(pNormalization->styleSheet(), QString());
    EXPECT_FALSE(pNormalization->property("IsActive").toBool());
    EXPECT_EQ(pNormalization->GetStepMarkerState(), StepMarkerInactive);
    EXPECT_FALSE(pOutput->styleSheet().isEmpty()); // available: the mark stays
    EXPECT_TRUE(pOutput->property("IsActive").toBool());

    // Availability is worked out anew on each populate, so switching the normalization on and
    // refreshing is enough to bring the marker back.
    rig.pAps->normalization = true;
    rig.widget->Populate(IPage::PopulateRefresh);
    EXPECT_TRUE(pNormalization->property("IsActive").toBool());
    EXPECT_TRUE(pNormalization->isEnabled());
}

TEST(MainWidgetMarkers, PageTitlesAreShownAsTheyAre)
{
    SFrameRig rig;
    // Qt turns a single ampersand in a button's text into a shortcut and does not draw it. An
    // empty shortcut shows that no title was taken that way.
    for (const int step : kMarkerOrder)
        EXPECT_TRUE(rig.Marker(EDialogId(step))->shortcut().isEmpty()) << step;
}

TEST(MainWidgetProgress, CountsTheStepsOfTheRunningWorkFlow)
{
    struct SCase
    {
        int option;
        EFlow flow;
        EDialogId step;
        // One character per segment, 'x' for filled and 'o' for not; empty means no bar. The ACS
        // counts the steps already done, so its first page gives "oooooo" and its third "xxoooo".
        // The APS counts the current step too: its first page gives "xoooooooo", and the
        // normalization, third of nine guided or five quick steps, fills three either way.
        const char* progress;
    } const cases[] = {
        {0, GuidedNew, DialogApplicationPackage, "oooooo"},
        {0, GuidedNew, DialogACSElutionVolume, "xxoooo"},
        {0, GuidedNew, DialogACSBasicInfo, "xxxxxo"},
        {0, Editing, DialogACSQuick, ""},
        {3, GuidedNew, DialogProcessSelection, ""},
        {1, GuidedNew, DialogApplicationPackage, "xoooooooo"},
        {1, QuickNew, DialogApplicationPackage, "xoooooooo"},
        {1, GuidedNew, DialogAPSAssayDefinition, "xxooooooo"},
        {1, GuidedNew, DialogAPSNormalization, "xxxoooooo"},
        {1, GuidedNew, DialogAPSIntegratedRun, "xxxxxxxxo"},
        {1, GuidedNew, DialogAPSAdditionalInfo, "xxxxxxxxx"},
        {1, GuidedNew, DialogAPSEditProcessAssaySetup1, "xxxxxxxxx"},
        {1, QuickNew, DialogAPSEditProcessAssaySetup2, "xoooo"},
        {1, Editing, DialogAPSEditProcessAssaySetup3, "xxooo"},
        {1, Editing, DialogAPSNormalization, "xxxoo"},
        {1, Editing, DialogAPSAssayOutput, "xxxxo"},
        {1, Editing, DialogAPSAdditionalInfo, "xxxxx"},
        {1, Editing, DialogAPSEditProcessAssaySetup1, "xxxxx"},
    };
    // One rig runs through all rows, so segments have to be taken back as well: going from
    // "xxxxxxxxx" to "xoooo" hides four segments and clears four others.
    SFrameRig rig;
    rig.widget->show();
    for (const auto& c : cases) {
        rig.Show(c.option, c.flow, c.step);
        EXPECT_EQ(Progress(*rig.widget), QString::fromLatin1(c.progress))
            << "option " << c.option << ", " << FlowName(c.flow) << ", step " << int(c.step);
    }
}

TEST(MainWidgetValidity, MarksEachKindOfWidgetItsOwnWay)
{
    SFrameRig rig;
    // Owns the widgets below and deletes them at the end of the test.
    QWidget parent;
    auto* pText = new QTextEdit(&parent);
    auto* pLine = new CZELLineEdit(&parent);
    auto* pCombo = new CZELComboBox(&parent);
    auto* pLabel = new QLabel(QStringLiteral("label"), &parent);
    auto* pPlain = new QWidget(&parent);
    CStepMarkerButton* pMarker = rig.Marker(DialogAPSAssayOutput);

    // The casts give the list one common element type; without them the differing pointer types
    // would not compile.
    for (QWidget* pWidget : {static_cast<QWidget*>(pText), static_cast<QWidget*>(pLine), static_cast<QWidget*>(pCombo),
                             static_cast<QWidget*>(pLabel), pPlain, static_cast<QWidget*>(pMarker)})
        rig.widget->SetWidgetValidity(pWidget, false);
    // Text edits are marked by a style sheet, line edits by their own validity flag and palette,
    // but with the same colour, 255, 242, 198.
    EXPECT_EQ(pText->styleSheet(), QStringLiteral("QTextEdit {background-color: rgb(255, 242, 198)}"));
    EXPECT_FALSE(pLine->GetValidity());
    EXPECT_EQ(pLine->palette().color(QPalette::Base), QColor(255, 242, 198));
    EXPECT_FALSE(pCombo->IsComboValid());
    // The mark needs an image for each check state, since a marker can become invalid whether or
    // not its page is the current one.
    EXPECT_EQ(pMarker->styleSheet(),
              QStringLiteral("QPushButton:checked {background-image: url(:/StepInValidSelected.png); color: #404040;} "
                             "QPushButton:!checked {background-image: url(:/StepInvalidUnselected.png); color: "
                             "#404040;}"));
    // Kinds of widget without a mark of their own are left as they are, so passing one does no
    // harm.
    EXPECT_EQ(pLabel->styleSheet(), QString());
    EXPECT_EQ(pPlain->styleSheet(), QString());
    // The images the mark names are the widget library's.
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/StepInValidSelected.png")));
    // A missing image would not show in the style sheet comparison above, which only compares the
    // text.
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/StepInvalidUnselected.png")));

    for (QWidget* pWidget : {static_cast<QWidget*>(pText), static_cast<QWidget*>(pLine), static_cast<QWidget*>(pCombo),
                             static_cast<QWidget*>(pMarker)})
        rig.widget->SetWidgetValidity(pWidget, true);
    // Becoming valid again empties the style sheet instead of writing a neutral colour.
    EXPECT_EQ(pText->styleSheet(), QString());
    EXPECT_TRUE(pLine->GetValidity());
    EXPECT_TRUE(pCombo->IsComboValid());
    EXPECT_EQ(pMarker->styleSheet(), QString());
}

TEST(MainWidgetValidity, AHigherVersionMarksTheAdditionalInformationMarker)
{
    SFrameRig rig;
    rig.ProbeOf(DialogAPSAdditionalInfo).valid = false;
    rig.widget->HigherVersionFileEdited();
    // Comparing the whole list demands exactly one populate, in mode 0; a second one would fail as
    // well.
    EXPECT_EQ(rig.ProbeOf(DialogAPSAdditionalInfo).populateModes, QList<int>{0});
    EXPECT_FALSE(rig.Marker(DialogAPSAdditionalInfo)->styleSheet().isEmpty());
}

TEST(MainWidgetPages, TwentyPagesInStackOrderAfterTheEmptyOne)
{
    SFrameRig rig;
    // Stack order, step number and marker order all differ: step 18 is at stack index 9, since the
    // empty page takes index 0, but it is the eleventh marker from the top.
    const int order[] = {0, 1, 2, 3, 4, 5, 6, 7, 18, 8, 9, 10, 11, 13, 12, 15, 16, 14, 17};
    QStackedWidget* pStack = rig.Form().stackedWidgetProcessWizard;
    // The empty page, 19 step pages and the pattern editor.
    ASSERT_EQ(pStack->count(), 21);
    EXPECT_EQ(pStack->widget(0)->objectName(), QStringLiteral("page_2"));
    for (int i = 0; i < int(std::size(order)); ++i)
        EXPECT_EQ(pStack->widget(i + 1), rig.widget->GetStepPage(EDialogId(order[i]))) << i;
    EXPECT_EQ(pStack->widget(20), rig.widget->GetPatternEditorPage());
    // The package page is current after construction; every page is a child of the widget.
    EXPECT_EQ(pStack->currentWidget(), rig.widget->GetStepPage(DialogApplicationPackage));
    EXPECT_EQ(rig.widget->GetProcessWizardOption(), IControllerFrame::ProcessWizardNone);
    EXPECT_EQ(rig.widget->GetMode(), IControllerFrame::ModeNormal);
    // Registered steps are known to the controller; 14 and 17 are not registered.
    for (const int step : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 18})
        EXPECT_TRUE(rig.controller->IsDialogAvailable(step)) << step;
    EXPECT_FALSE(rig.controller->IsDialogAvailable(DialogAPSEditProcessAssaySetup1));
    EXPECT_FALSE(rig.controller->IsDialogAvailable(DialogProcessSelection));
}

TEST(MainWidgetPages, TheProcessSelectionPageHidesCancelAndEveryMarker)
{
    SFrameRig rig;
    // Markers and Cancel are brought up first, so that their absence below can only come from
    // showing the process selection.
    rig.Show(IControllerFrame::ProcessWizardACS, GuidedNew, DialogACSProtocolSelection);
    rig.widget->InitStepMarker();
    rig.widget->ShowCancelButton();
    rig.widget->ShowStep(DialogProcessSelection);
    EXPECT_FALSE(rig.Form().CancelButton->isVisibleTo(rig.widget.get()));
    EXPECT_EQ(ShownMarkers(rig), QString());
    // One call does two things: it shows Cancel again and returns the choice made on the page.
    // That is none here, although the ACS was running before.
    EXPECT_EQ(rig.widget->ShowCancelButtonAndGetProcessChoice(), int(IControllerFrame::ProcessWizardNone));
    EXPECT_TRUE(rig.Form().CancelButton->isVisibleTo(rig.widget.get()));
}

TEST(MainWidgetPages, TheQuickPackageChoiceIsClearedAndTested)
{
    // The choice is kept by the concrete setup page 2, so this rig is built with false and the
    // cast is asserted before the pointer is used.
    SFrameRig rig(false);
    auto* pSetup2 = qobject_cast<CAPSEditProcessAssaySetup2*>(rig.widget->GetStepPage(DialogAPSEditProcessAssaySetup2));
    ASSERT_NE(pSetup2, nullptr);
    EXPECT_FALSE(rig.widget->HasQuickPackageSelection());
    // Set on the page itself, past the main widget, which shows that the widget asks the page each
    // time and keeps no answer of its own.
    pSetup2->SetSelectedPackage(QStringLiteral("Package"));
    EXPECT_TRUE(rig.widget->HasQuickPackageSelection());
    rig.widget->ClearQuickPackageSelection();
    EXPECT_FALSE(rig.widget->HasQuickPackageSelection());
}
} // namespace
