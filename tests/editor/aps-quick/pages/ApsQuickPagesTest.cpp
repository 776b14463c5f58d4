/*
 * Tests the quick editor's pages alone, each built over a fake host instead of the main widget.
 * The host notes the calls a page makes, so a test acts on the page and then compares that list,
 * the captured traces or the page's own state.
 */
#include "editor/aps-quick/pages/CAPSEditProcessAssaySetup2.h"
#include "editor/aps-quick/pages/CProcessSelectionDlg.h"

#include "tests/support/EditorPageTable.h"
#include "tests/support/TraceCapture.h"

#include <QAbstractButton>

using namespace AcsEditor;

namespace
{
// A row holds what one page must answer in each flow, and ExpectPagesAnswerTheFrame goes through
// the table. A page added here is covered without another test.
const SPageCase kPages[] = {
    // name, make, title guided new, title otherwise, buttons guided new, editing, quick new, initialised
    // The file information, standards and controls, normalization and output pattern pages answer the frame
    // over an edited set (FileInfoPageTest.cpp, QuickStandardsPageTest.cpp, NormalizationPageTest.cpp,
    // PatternPageTest.cpp).
    // The frame's headline names the process selection; the page has no title of its own.
    {"CProcessSelectionDlg", &MakePage<CProcessSelectionDlg>, "", "", "----", "----", "----", true},
};

TEST(ApsQuickPages, AnswerTheFrameAsTheirStepsRequire)
{
    ExpectPagesAnswerTheFrame(kPages);
}

TEST(ProcessSelectionDlg, EachChoiceStartsItsWorkFlowOnceWithOneTimingTrace)
{
    // The %1 in a trace stands for the measured time, which differs from run to run.
    struct SChoice
    {
        const char* button;
        const char* call;
        const char* trace;
    };
    const SChoice choices[] = {
        {"btnACSProcess", "StartACSProcess", "[###][ID: none][###][%1 ms] ACS selected."},
        {"btnAPSProcess", "StartAPSProcess", "[###][ID: 21][###][%1 ms] APS selected."},
    };
    for (const SChoice& choice : choices) {
        SCOPED_TRACE(choice.button);
        CTraceCapture traces({"ProcessDefinition"});
        ASSERT_TRUE(traces.IsReady());
        // Host and frame are declared before the page, so the page is destroyed first. It thereby
        // leaves its parent, and the frame does not delete it a second time.
        CFakePageHost host;
        QWidget frame;
        CProcessSelectionDlg page(AcsEditor::ProcessPageContext(host), &frame);
        auto* button = page.findChild<QAbstractButton*>(QLatin1String(choice.button));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisibleTo(&page));

        button->click();

        // Comparing the whole list proves that the click made this one call and no other.
        EXPECT_EQ(host.m_calls, QStringList{QLatin1String(choice.call)});
        const QString trace = QLatin1String(choice.trace);
        // The trace is searched in two parts, before the % and from " ms]" on, which leaves out
        // the time. For APS these are "[###][ID: 21][###][" and " ms] APS selected.", each
        // expected once.
        EXPECT_EQ(traces.Count(QStringLiteral("DEBUG"), trace.left(trace.indexOf(QLatin1Char('%')))), 1);
        EXPECT_EQ(traces.Count(QStringLiteral("DEBUG"), trace.mid(trace.indexOf(QLatin1String(" ms]")))), 1);
    }
}

TEST(ProcessSelectionDlg, ShowsItsTwoChoicesAndTheirHelp)
{
    CFakePageHost host;
    QWidget frame;
    CProcessSelectionDlg page(AcsEditor::ProcessPageContext(host), &frame);
    const struct
    {
        const char* button;
        const char* text;
    } buttons[] = {{"btnACSProcess", "Sample Preparation (ACS)"}, {"btnAPSProcess", "Assay Setup (APS)"}};
    for (const auto& expected : buttons) {
        auto* button = page.findChild<QAbstractButton*>(QLatin1String(expected.button));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QLatin1String(expected.text));
    }
    EXPECT_EQ(page.GetHelpText(),
              QStringLiteral("According to the selection the corresponding process definition dialogs appear."));
    // Populating must not start a work flow, so the host's list stays empty until a button is
    // clicked.
    page.Populate(IPage::PopulateRefresh);
    EXPECT_TRUE(host.m_calls.isEmpty());
}

// An empty name means no package. Setting one is the way to drop the choice, since ClearSelection
// leaves it alone.
TEST(APSEditProcessAssaySetup2, KeepsTheChosenPackageUntilTheFrameEmptiesIt)
{
    CFakePageHost host;
    QWidget frame;
    CAPSEditProcessAssaySetup2 page(AcsEditor::ProcessPageContext(host), &frame);
    EXPECT_FALSE(page.HasSelectedPackage());
    page.SetSelectedPackage(QStringLiteral("Virology"));
    EXPECT_TRUE(page.HasSelectedPackage());
    page.ClearSelection();
    EXPECT_TRUE(page.HasSelectedPackage()) << "a new work flow's reset leaves the package to the frame";
    page.SetSelectedPackage(QString());
    EXPECT_FALSE(page.HasSelectedPackage());
}
} // namespace
