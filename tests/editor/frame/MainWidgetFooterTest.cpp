// The main widget's footer, header and update mode over the placeholder pages.
#include "MainWidgetRig.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace
{
using namespace MainWidgetRig;

// The footer buttons as the user sees them: "NBFS" with '-' for a hidden one.
QString VisibleButtons(SFrameRig& rig)
{
    // isVisibleTo tells whether a button would show once the main widget is shown, so the tests
    // can leave the window hidden; isVisible would be false for each button then.
    const QWidget* pTop = rig.widget.get();
    // Letters and array share one order, so position i of the string belongs to buttons[i]; a page
    // with only Next and Back gives "NB--".
    QString shown = QStringLiteral("NBFS");
    const QWidget* buttons[] = {rig.Form().NextButton, rig.Form().BackButton, rig.Form().FinishButton,
                                rig.Form().SaveButton};
    for (int i = 0; i < 4; ++i)
        if (!buttons[i]->isVisibleTo(pTop))
            shown[i] = QLatin1Char('-');
    return shown;
}

// The footer buttons enabled: "NBFS" with '-' for a disabled one.
QString EnabledButtons(SFrameRig& rig)
{
    QString enabled = QStringLiteral("NBFS");
    // Hidden and disabled are separate states in Qt: a button hidden on the current page can still
    // read as enabled here.
    const QWidget* buttons[] = {rig.Form().NextButton, rig.Form().BackButton, rig.Form().FinishButton,
                                rig.Form().SaveButton};
    for (int i = 0; i < 4; ++i)
        if (!buttons[i]->isEnabled())
            enabled[i] = QLatin1Char('-');
    return enabled;
}

// One page with the buttons it shows in each of three work flows, written in the format of
// VisibleButtons.
struct SFooterCase
{
    int step;
    // Shown for a new definition in the guided tour, while a file is edited, a new one in quick mode.
    const char* guidedNew;
    const char* editing;
    const char* quickNew;
};

// Two tests walk this table: the visibility test reads the strings, the enabling test only the
// step, so a new row extends both. DialogAPSAssayOutput shows how far the flows differ: "NB--"
// guided, "--FS" while editing, "----" in quick mode.
const SFooterCase kFooterCases[] = {
    {DialogApplicationPackage, "N---", "N---", "N---"},
    {DialogACSProtocolSelection, "NB--", "NB--", "NB--"},
    {DialogACSElutionVolume, "NB--", "NB--", "NB--"},
    {DialogACSInternalControl, "NB--", "NB--", "NB--"},
    {DialogACSOverview, "NB--", "NB--", "NB--"},
    {DialogACSBasicInfo, "-BF-", "-BF-", "-BF-"},
    {DialogACSQuick, "--F-", "--FS", "--F-"},
    {DialogAPSAssayDefinition, "NB--", "NB--", "NB--"},
    {DialogAPSSampleInput, "NB--", "NB--", "NB--"},
    {DialogAPSQuantificationStd, "NB--", "NB--", "NB--"},
    {DialogAPSAssayControls, "NB--", "NB--", "NB--"},
    {DialogAPSAssayOutput, "NB--", "--FS", "----"},
    {DialogAPSAdditionalInfo, "-BF-", "--FS", "--F-"},
    {DialogAPSIntegratedRun, "NB--", "N--S", "N---"},
    {DialogAPSEditProcessAssaySetup1, "-BFS", "--FS", "-BFS"},
    {DialogAPSEditProcessAssaySetup2, "----", "--FS", "----"},
    {DialogAPSEditProcessAssaySetup3, "----", "--FS", "----"},
    {DialogProcessSelection, "----", "----", "----"},
    {DialogAPSNormalization, "NB--", "--FS", "----"},
};

TEST(MainWidgetFooter, ShowsTheButtonsEachPageOffersInEachWorkFlow)
{
    // One rig serves 19 pages in three flows, 57 passes, so Show has to set all four buttons anew;
    // one left over from the previous pass would fail the comparison.
    SFrameRig rig;
    for (const SFooterCase& c : kFooterCases) {
        // Indexed by the flow below, so GuidedNew, Editing and QuickNew must have the values 0, 1
        // and 2; otherwise the wrong column would be compared.
        const char* expected[] = {c.guidedNew, c.editing, c.quickNew};
        for (const EFlow flow : {GuidedNew, Editing, QuickNew}) {
            rig.Show(SFrameRig::OptionOf(c.step), flow, EDialogId(c.step));
            EXPECT_EQ(VisibleButtons(rig), QString::fromLatin1(expected[flow]))
                << "step " << c.step << ", " << FlowName(flow);
        }
    }
}

TEST(MainWidgetFooter, ThePatternEditorShowsNextRatherThanFinish)
{
    SFrameRig rig;
    // The table gives "----" for this page in quick mode, so the buttons found at the end belong
    // to the pattern editor and not to the step beneath it.
    rig.Show(IControllerFrame::ProcessWizardAPS, QuickNew, DialogAPSAssayOutput);
    rig.widget->SetMode(IControllerFrame::ModeUpdate);
    rig.widget->ShowAPSPatternParametersEditDlg();
    // The mode is set back directly rather than by clicking Ok or Cancel, because those also leave
    // the editor for the assay output page.
    rig.widget->SetMode(IControllerFrame::ModeNormal);
    rig.widget->UpdateButtonsVisible();
    EXPECT_EQ(VisibleButtons(rig), QStringLiteral("NB-S"));
}

TEST(MainWidgetFooter, EnablesTheButtonsByWorkFlowValidityAndChanges)
{
    // Back goes with the guided tour of a new definition; Next also needs a valid page; Finish and
    // Save need a valid page and complete data (for an APS, a recorded change as well).
    SFrameRig rig;
    for (const SFooterCase& c : kFooterCases) {
        for (const EFlow flow : {GuidedNew, Editing, QuickNew}) {
            for (const bool valid : {true, false}) {
                for (const bool changes : {true, false}) {
                    // Both inputs go in before Show, the call in this loop that makes the widget
                    // evaluate them.
                    rig.ProbeOf(c.step).valid = valid;
                    rig.widget->apsChanges = changes;
                    const int option = SFrameRig::OptionOf(c.step);
                    rig.Show(option, flow, EDialogId(c.step));
                    // For an ACS a valid page is enough. A valid page in the guided tour without a
                    // recorded change therefore gives "NB--" for an APS but "NBFS" for an ACS.
                    const bool complete = valid && option != IControllerFrame::ProcessWizardNone
                                          && (option != IControllerFrame::ProcessWizardAPS || changes);
                    QString expected = QStringLiteral("NBFS");
                    if (!(valid && flow == GuidedNew))
                        expected[0] = QLatin1Char('-');
                    // Back ignores validity: an invalid page in the guided tour reads "-B--", so
                    // the user can still leave it backwards.
                    if (flow != GuidedNew)
                        expected[1] = QLatin1Char('-');
                    if (!complete) {
                        expected[2] = QLatin1Char('-');
                        expected[3] = QLatin1Char('-');
                    }
                    EXPECT_EQ(EnabledButtons(rig), expected) << "step " << c.step << ", " << FlowName(flow)
                                                             << ", valid " << valid << ", changes " << changes;
                    // The rig lives on for the next page, and the validity of the data looks at
                    // other pages of the work flow too. A probe left invalid would switch off
                    // Finish and Save for later steps.
                    rig.ProbeOf(c.step).valid = true;
                }
            }
        }
    }
}

TEST(MainWidgetFooter, WithoutAWorkFlowSaveAndFinishStayDisabled)
{
    SFrameRig rig;
    // With a change recorded and the pages valid by default, the missing work flow is the only
    // reason left for disabled buttons.
    rig.widget->apsChanges = true;
    for (const int step :
         {DialogACSBasicInfo, DialogACSQuick, DialogAPSAdditionalInfo, DialogAPSEditProcessAssaySetup1}) {
        rig.Show(IControllerFrame::ProcessWizardNone, Editing, EDialogId(step));
        EXPECT_FALSE(rig.Form().SaveButton->isEnabled()) << step;
        EXPECT_FALSE(rig.Form().FinishButton->isEnabled()) << step;
        EXPECT_FALSE(rig.widget->IsPlugInDataValid()) << step;
    }
}

struct SDataCase
{
    const char* name;
    // 0 runs the ACS, 1 the APS and 3 no work flow, as the row names say.
    int option;
    EFlow flow;
    bool normalization; // the APS uses a normalization (step 18 available, 13 not)
    int badStep;        // an initialised page that is not valid (-1: none)
    bool expected;
};

// The rows set bad pages that count against bad pages that do not. DialogACSQuick spoils the data
// while editing and in quick mode, but not in the guided tour. Normalization and integrated run
// swap roles: with the normalization off the integrated run counts, with it on the normalization
// page does.
const SDataCase kDataCases[] = {
    {"ACS guided, all valid", 0, GuidedNew, false, -1, true},
    {"ACS guided, package bad", 0, GuidedNew, false, DialogApplicationPackage, false},
    {"ACS guided, internal control bad", 0, GuidedNew, false, DialogACSInternalControl, false},
    {"ACS guided, quick page bad", 0, GuidedNew, false, DialogACSQuick, true},
    {"ACS editing, quick page bad", 0, Editing, false, DialogACSQuick, false},
    {"ACS editing, protocol bad", 0, Editing, false, DialogACSProtocolSelection, true},
    {"ACS quick, quick page bad", 0, QuickNew, false, DialogACSQuick, false},
    {"APS guided, assay definition bad", 1, GuidedNew, false, DialogAPSAssayDefinition, false},
    {"APS guided, unavailable normalization bad", 1, GuidedNew, false, DialogAPSNormalization, true},
    {"APS guided, available normalization bad", 1, GuidedNew, true, DialogAPSNormalization, false},
    {"APS guided, available integrated run bad", 1, GuidedNew, false, DialogAPSIntegratedRun, false},
    {"APS guided, unavailable integrated run bad", 1, GuidedNew, true, DialogAPSIntegratedRun, true},
    {"APS guided, standards bad", 1, GuidedNew, false, DialogAPSQuantificationStd, false},
    {"APS guided, additional information bad", 1, GuidedNew, false, DialogAPSAdditionalInfo, false},
    {"APS guided, quick setup page 2 bad", 1, GuidedNew, false, DialogAPSEditProcessAssaySetup2, true},
    {"APS editing, quick setup page 2 bad", 1, Editing, false, DialogAPSEditProcessAssaySetup2, false},
    {"APS editing, quick setup page 3 bad", 1, Editing, false, DialogAPSEditProcessAssaySetup3, false},
    {"APS quick, output bad", 1, QuickNew, false, DialogAPSAssayOutput, false},
    {"APS quick, assay definition bad", 1, QuickNew, false, DialogAPSAssayDefinition, true},
    {"APS quick, unavailable normalization bad", 1, QuickNew, false, DialogAPSNormalization, true},
    {"no work flow", 3, GuidedNew, false, -1, false},
};

TEST(MainWidgetData, IsValidUnlessAPageOfTheRunningWorkFlowIsBad)
{
    for (const SDataCase& c : kDataCases) {
        SFrameRig rig;
        // Has to precede Show, whose status pass derives the availability of the steps from it.
        rig.pAps->normalization = c.normalization;
        // One status pass sets the availability of the steps; the package page is current.
        rig.Show(c.option, c.flow, DialogApplicationPackage);
        if (c.badStep >= 0) {
            // A page counts as bad only if it is both invalid and initialised; with this flag
            // alone, a page not opened before would still pass as valid.
            rig.ProbeOf(c.badStep).valid = false;
            // Populating initialises the page.
            dynamic_cast<IPage*>(rig.widget->GetStepPage(EDialogId(c.badStep)))->Populate(IPage::PopulateRefresh);
        }
        EXPECT_EQ(rig.widget->IsPlugInDataValid(), c.expected) << c.name;
    }
}

TEST(MainWidgetData, APageNeverInitialisedCountsAsValid)
{
    SFrameRig rig;
    // Flow and option are set one by one because Show would also open a page, and this test needs
    // them all untouched.
    rig.SetFlow(GuidedNew);
    rig.widget->SetProcessWizardOption(IControllerFrame::ProcessWizardACS);
    rig.ProbeOf(DialogACSOverview).valid = false;
    EXPECT_TRUE(rig.widget->IsPlugInDataValid());
    // The probe was invalid all along; initialising the page is the only change between the two
    // checks.
    dynamic_cast<IPage*>(rig.widget->GetStepPage(DialogACSOverview))->Populate(IPage::PopulateShow);
    EXPECT_FALSE(rig.widget->IsPlugInDataValid());
}

TEST(MainWidgetHeader, NamesTheWorkFlowAndThePage)
{
    // Option and flow choose the wording, except on the process selection page: it has the same
    // headline with no work flow and with an APS being edited.
    struct SCase
    {
        int option;
        EFlow flow;
        EDialogId step;
        const char* headline;
    } const cases[] = {
        {3, GuidedNew, DialogProcessSelection, "Selection of Process"},
        {1, Editing, DialogProcessSelection, "Selection of Process"},
        {0, GuidedNew, DialogACSProtocolSelection, "Creation of Assay Control Set"},
        {0, Editing, DialogACSQuick, "Edit of Assay Control Set"},
        {1, QuickNew, DialogAPSEditProcessAssaySetup2, "Creation of Assay Parameter Set"},
        {1, Editing, DialogAPSEditProcessAssaySetup2, "Edit of Assay Parameter Set <b>APS</b> & co"},
    };
    SFrameRig rig;
    // Holds a tag and an ampersand to test plain display. The name turns up in the last row only,
    // where an existing APS is edited.
    rig.widget->apsName = QStringLiteral("<b>APS</b> & co");
    for (const auto& c : cases) {
        rig.Show(c.option, c.flow, c.step);
        EXPECT_EQ(rig.Form().ContainerHeadLine->text(), QString::fromLatin1(c.headline)) << c.headline;
        const auto* pPage = dynamic_cast<IPage*>(rig.widget->GetStepPage(c.step));
        EXPECT_EQ(rig.Form().ContainerSubHeadLine->text(), pPage->GetTitle());
        EXPECT_GE(rig.Form().ContainerHeadLine->minimumWidth(), rig.Form().ContainerHeadLine->sizeHint().width());
    }
    // Names from files are shown as they are, never as markup.
    EXPECT_EQ(rig.Form().ContainerHeadLine->textFormat(), Qt::PlainText);
    EXPECT_EQ(rig.Form().ContainerSubHeadLine->textFormat(), Qt::PlainText);
}

TEST(MainWidgetHeader, IsLaidOutAfreshForEachPage)
{
    SFrameRig rig;
    rig.widget->apsName = QStringLiteral("A rather long name of an assay parameter set");
    rig.widget->resize(1024, 589);
    rig.widget->show();
    const auto& form = rig.Form();
    // A long headline first, then shorter ones, then the process selection without a page title.
    const struct
    {
        int option;
        EFlow flow;
        EDialogId step;
    } steps[] = {{1, Editing, DialogAPSEditProcessAssaySetup2},
                 {1, QuickNew, DialogAPSEditProcessAssaySetup2},
                 {0, GuidedNew, DialogACSProtocolSelection},
                 {3, GuidedNew, DialogProcessSelection}};
    // One window goes through all rows, so a width kept from the long first headline would be
    // caught at the shorter ones.
    for (const auto& step : steps) {
        rig.Show(step.option, step.flow, step.step);
        // Changed texts reach the layout through a posted request; without handling it here, the
        // checks below could read the previous page's geometry.
        QApplication::processEvents();
        const QString headline = form.ContainerHeadLine->text();
        const QString title = dynamic_cast<IPage*>(rig.widget->GetStepPage(step.step))->GetTitle();
        // Each label is as wide as its text; the separator follows the headline at the layout's spacing.
        EXPECT_EQ(form.ContainerHeadLine->width(), form.ContainerHeadLine->sizeHint().width()) << qPrintable(headline);
        // A label's size hint grows to its minimum size: the text's own advance is the measure.
        EXPECT_LE(form.ContainerHeadLine->width(),
                  form.ContainerHeadLine->fontMetrics().horizontalAdvance(headline) + 4)
            << qPrintable(headline);
        // Without a title there is nothing to separate, so separator and sub headline disappear
        // together. isVisible is usable because the window is shown.
        EXPECT_EQ(form.ContainerHeadSeperator->isVisible(), !title.isEmpty()) << qPrintable(headline);
        EXPECT_EQ(form.ContainerSubHeadLine->isVisible(), !title.isEmpty()) << qPrintable(headline);
        if (!title.isEmpty()) {
            // right() is the last pixel inside the rectangle, hence the 1: a headline at x 10 and
            // 100 wide ends at 109, and the separator starts at 110 plus the spacing.
            EXPECT_EQ(form.ContainerHeadSeperator->x(),
                      form.ContainerHeadLine->geometry().right() + 1 + form.HeaderFrame->layout()->spacing())
                << qPrintable(headline);
        }
    }
}

struct SUpdateCase
{
    const char* name;
    int current; // the page shown in update mode (CMainWidget::kPatternEditorStep: the pattern editor)
    bool ok;
    int shownAfter; // the page the button shows (-2: none, the page stays)
};

// For most pages Ok and Cancel lead to the same place. The integrated run differs: Ok shows its
// page again, Cancel leaves it alone. The sample input stays where it is either way.
const SUpdateCase kUpdateCases[] = {
    {"standards, Ok", DialogAPSQuantificationStd, true, DialogAPSEditProcessAssaySetup3},
    {"standards, Cancel", DialogAPSQuantificationStd, false, DialogAPSEditProcessAssaySetup3},
    {"controls, Ok", DialogAPSAssayControls, true, DialogAPSEditProcessAssaySetup3},
    {"controls, Cancel", DialogAPSAssayControls, false, DialogAPSEditProcessAssaySetup3},
    {"additional information, Ok", DialogAPSAdditionalInfo, true, DialogAPSEditProcessAssaySetup1},
    {"additional information, Cancel", DialogAPSAdditionalInfo, false, DialogAPSEditProcessAssaySetup1},
    {"pattern editor, Ok", CMainWidget::kPatternEditorStep, true, DialogAPSAssayOutput},
    {"pattern editor, Cancel", CMainWidget::kPatternEditorStep, false, DialogAPSAssayOutput},
    {"integrated run, Ok", DialogAPSIntegratedRun, true, DialogAPSIntegratedRun},
    {"integrated run, Cancel", DialogAPSIntegratedRun, false, -2},
    {"sample input, Ok", DialogAPSSampleInput, true, -2},
    {"sample input, Cancel", DialogAPSSampleInput, false, -2},
};

TEST(MainWidgetUpdateMode, OkAndCancelReturnToNormalModeAndShowTheirPage)
{
    for (const SUpdateCase& c : kUpdateCases) {
        SFrameRig rig;
        rig.SetFlow(Editing);
        rig.widget->SetProcessWizardOption(IControllerFrame::ProcessWizardAPS);
        rig.widget->SetMode(IControllerFrame::ModeUpdate);
        // The pattern editor is opened by its own call; kPatternEditorStep only marks the row and
        // is not passed to ShowStep.
        if (c.current == CMainWidget::kPatternEditorStep)
            rig.widget->ShowAPSPatternParametersEditDlg();
        else
            rig.widget->ShowStep(EDialogId(c.current));
        EXPECT_EQ(rig.Form().ButtonStackedWidget->currentIndex(), 1) << c.name;
        EXPECT_TRUE(rig.Form().btnUpdateOk->isEnabled()) << c.name;
        QWidget* pBefore = rig.Form().stackedWidgetProcessWizard->currentWidget();
        // Opening the page has already recorded populates; clearing them leaves only those the
        // click causes.
        for (auto& [step, probe] : rig.probes)
            probe->populateModes.clear();

        if (c.ok)
            rig.Form().btnUpdateOk->click();
        else
            rig.Form().btnUpdateCancel->click();

        EXPECT_EQ(rig.widget->GetMode(), IControllerFrame::ModeNormal) << c.name;
        EXPECT_EQ(rig.Form().ButtonStackedWidget->currentIndex(), 0) << c.name;
        QStringList populated;
        // Only the first mode after the click counts, so a page that was merely refreshed is not
        // listed.
        for (auto& [step, probe] : rig.probes)
            if (!probe->populateModes.isEmpty() && probe->populateModes.first() == IPage::PopulateShow)
                populated << QString::number(step);
        if (c.shownAfter == -2) {
            EXPECT_EQ(rig.Form().stackedWidgetProcessWizard->currentWidget(), pBefore) << c.name;
            EXPECT_TRUE(populated.isEmpty()) << c.name << ": " << qPrintable(populated.join(' '));
        } else {
            EXPECT_EQ(rig.Form().stackedWidgetProcessWizard->currentWidget(),
                      rig.widget->GetStepPage(EDialogId(c.shownAfter)))
                << c.name;
            // For the integrated run with Ok the current page is the same before and after, so
            // only this list proves that it was shown again. It also rules out another page being
            // opened on the way.
            EXPECT_EQ(populated, QStringList{QString::number(c.shownAfter)}) << c.name;
        }
        // The controller's current step stays where it was.
        EXPECT_EQ(rig.controller->GetCurrentStep(), DialogProcessSelection) << c.name;
    }
}

TEST(MainWidgetUpdateMode, HidesTheProgressBarAndReportsEveryStepUnavailable)
{
    SFrameRig rig;
    // In normal mode this page has five progress segments and setup page 2 is available, so their
    // absence below is due to update mode.
    rig.Show(IControllerFrame::ProcessWizardAPS, Editing, DialogAPSEditProcessAssaySetup3);
    rig.widget->SetMode(IControllerFrame::ModeUpdate);
    rig.widget->ShowStep(DialogAPSQuantificationStd);
    for (CBackGroundWidget* pSegment : {rig.Form().m_frmProg1, rig.Form().m_frmProg5})
        EXPECT_FALSE(pSegment->isVisibleTo(rig.widget.get()));
    EXPECT_FALSE(rig.controller->IsDialogAvailable(DialogAPSEditProcessAssaySetup2));
    EXPECT_FALSE(rig.Marker(DialogAPSEditProcessAssaySetup2)->isEnabled());
}

TEST(MainWidgetEvents, HandsCustomEventsToTheControllerAndAcceptsClose)
{
    SFrameRig rig;
    // Notes the type of each event reaching the controller and returns false, so the controller
    // still receives it.
    struct CRecorder : QObject
    {
        bool eventFilter(QObject*, QEvent* pEvent) override
        {
            types << int(pEvent->type());
            return false;
        }
        QList<int> types;
    } recorder;
    rig.controller->installEventFilter(&recorder);
    QCoreApplication::postEvent(rig.widget.get(), new QEvent(QEvent::Type(1001)));
    QCoreApplication::postEvent(rig.widget.get(), new QEvent(QEvent::Type(1005)));
    // Delivers what is queued for the widget alone, in posting order. The widget must hand the
    // events over at once: one it merely posted on to the controller would be missing from the
    // list.
    QCoreApplication::sendPostedEvents(rig.widget.get());
    EXPECT_EQ(recorder.types, (QList<int>{1001, 1005}));
    rig.controller->removeEventFilter(&recorder);

    rig.widget->show();
    // close() returns true only if the close event was accepted.
    EXPECT_TRUE(rig.widget->close());
}

TEST(MainWidgetStyleSheets, TheGlobalOneIsEmptyWithoutTheConsoleAndANamedOneFollowsIt)
{
    EXPECT_EQ(LoadGlobalStyleSheet(), QString());
    // An unknown name is no error: its sheet is empty, and the line break that joins it to the
    // global one is all that remains.
    EXPECT_EQ(LoadStyleSheet(QStringLiteral("NoSuchStyle")), QStringLiteral("\n"));
}
} // namespace
