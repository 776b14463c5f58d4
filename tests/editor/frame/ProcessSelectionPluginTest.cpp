// The process selection page in the editor plug-in as the console loads it beside the file
// transfer plug-in: each choice starts its work flow through the real main widget and controller,
// with one timing trace per click, also when the assay parameter set work flow cannot start.
#include "ApsPluginFolders.h"

#include "tests/support/TraceCapture.h"

#include <gtest/gtest.h>

namespace
{
using namespace EditorPluginRig;

// The file transfer plug-in names the folders; the editor finds its labware beside the set folder
// and its output rack format list in the installation's support folder.
class ProcessSelectionInPlugin : public CPluginSuite<ProcessSelectionInPlugin>
{
protected:
    static void SetUpTestSuite()
    {
        CConsoleRig& console = Start("ProcessSelectionPluginTest", QMessageBox::Ok);
        ASSERT_TRUE(console.LoadPlugins());
        ASSERT_TRUE(WriteApsFolders(console, QStringLiteral("process-selection")));
        s_ready = true;
    }
    void SetUp() override
    {
        CPluginSuite::SetUp();
        Console().boxes.Clear();
    }

    // Clicks a choice of the selection page; answers the number of timing traces of that choice.
    int Choose(const char* button, const char* trace)
    {
        EXPECT_EQ(CurrentPage(), QStringLiteral("AcsEditor::CProcessSelectionDlg"));
        EXPECT_EQ(Header(), QStringLiteral("Selection of Process"));
        EXPECT_TRUE(ShownFooter().isEmpty()) << qPrintable(ShownFooter().join(QLatin1Char(',')));
        CTraceCapture traces({"ProcessDefinition"});
        EXPECT_TRUE(traces.IsReady());
        auto* choice = Child<QAbstractButton>(button);
        EXPECT_NE(choice, nullptr);
        if (choice)
            choice->click();
        Deliver();
        return traces.Count(QStringLiteral("DEBUG"), QLatin1String(trace));
    }
    // The footer's Cancel, answered Yes: back to the selection.
    void Cancel()
    {
        Console().boxes.AnswerTitled(QStringLiteral("Cancel Button"), QMessageBox::Yes);
        Child<QAbstractButton>("CancelButton")->click();
        Deliver();
        EXPECT_EQ(CurrentPage(), QStringLiteral("AcsEditor::CProcessSelectionDlg"));
    }
    static void SetGuidedTour(bool on) { Console().pEditor->SetOption(QStringLiteral("GuidedTour"), on); }
};

TEST_F(ProcessSelectionInPlugin, AssayParameterSetWithoutRackFormatsStaysOnTheSelection)
{
    // The support folder without its output rack format list (whatever an earlier test put there).
    QFile::remove(Console().InstallDir() + QStringLiteral("/data/AssayParameterSupport/")
                  + QLatin1String(COutPutRackFormatList::FILE_NAME));
    SetGuidedTour(true);
    EXPECT_EQ(Choose("btnAPSProcess", "] APS selected."), 1);
    EXPECT_EQ(CurrentPage(), QStringLiteral("AcsEditor::CProcessSelectionDlg"));
    EXPECT_EQ(Header(), QStringLiteral("Selection of Process"));
    // The box names the list's file in its folder, its title without a trailing blank.
    const auto boxes = Console().boxes.Titled(QStringLiteral("OutPutRackFormatList not loaded"));
    ASSERT_EQ(boxes.size(), 1u) << qPrintable(Console().boxes.TitlesAndTexts().join(QLatin1Char('|')));
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Could not load OutPutRackFormatList from file %1")
                  .arg(QDir::toNativeSeparators(Console().InstallDir() + QStringLiteral("/data/AssayParameterSupport/")
                                                + QLatin1String(COutPutRackFormatList::FILE_NAME))));
    EXPECT_TRUE(ShownFooter().isEmpty());
}

TEST_F(ProcessSelectionInPlugin, TheRackFormatListPutBackAfterARefusedStartLetsTheNextStartSucceed)
{
    const QString list = Console().InstallDir() + QStringLiteral("/data/AssayParameterSupport/")
                         + QLatin1String(COutPutRackFormatList::FILE_NAME);
    QFile::remove(list);
    SetGuidedTour(true);
    EXPECT_EQ(Choose("btnAPSProcess", "] APS selected."), 1);
    EXPECT_EQ(CurrentPage(), QStringLiteral("AcsEditor::CProcessSelectionDlg"));
    ASSERT_EQ(Console().boxes.Titled(QStringLiteral("OutPutRackFormatList not loaded")).size(), 1u)
        << qPrintable(Console().boxes.TitlesAndTexts().join(QLatin1Char('|')));

    // The file put back into place, in the same folders, without a new start of the console.
    ASSERT_TRUE(WriteOutputRackFormats(Console(), {}));
    Console().boxes.Clear();
    EXPECT_EQ(Choose("btnAPSProcess", "] APS selected."), 1);
    EXPECT_EQ(CurrentPage(), QStringLiteral("AcsEditor::CFirstDialog"))
        << qPrintable(Console().boxes.TitlesAndTexts().join(QLatin1Char('|')));
    EXPECT_TRUE(Console().boxes.IsEmpty()) << qPrintable(Console().boxes.TitlesAndTexts().join(QLatin1Char('|')));
    Cancel();
    // Removed again, the next start is refused again: the list is read at every start.
    ASSERT_TRUE(QFile::remove(list));
    Console().boxes.Clear();
    Choose("btnAPSProcess", "] APS selected.");
    EXPECT_EQ(CurrentPage(), QStringLiteral("AcsEditor::CProcessSelectionDlg"));
    EXPECT_EQ(Console().boxes.Titled(QStringLiteral("OutPutRackFormatList not loaded")).size(), 1u);
}

TEST_F(ProcessSelectionInPlugin, AssayControlSetStartsAtItsFirstStep)
{
    const struct
    {
        bool guided;
        const char* page;
    } cases[] = {{true, "AcsEditor::CFirstDialog"}, {false, "AcsEditor::CQuickDialog"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.page);
        SetGuidedTour(row.guided);
        EXPECT_EQ(Choose("btnACSProcess", "[###][ID: none][###]"), 1);
        EXPECT_EQ(CurrentPage(), QLatin1String(row.page));
        Cancel();
    }
}

TEST_F(ProcessSelectionInPlugin, AssayParameterSetStartsAtItsFirstStep)
{
    // The support folder's signed output rack format list, and a set folder of its own so that
    // the editor reads its support files again.
    ASSERT_TRUE(WriteOutputRackFormats(Console(), {}));
    const QString sets = Console().Option("ASSAYPARAMETERSET_AS") + QStringLiteral("_again");
    ASSERT_TRUE(QDir().mkpath(sets));
    Console().pTransfer->SetOption(QStringLiteral("ASSAYPARAMETERSET_AS"), sets);

    const struct
    {
        bool guided;
        const char* page;
    } cases[] = {{true, "AcsEditor::CFirstDialog"}, {false, "AcsEditor::CAPSEditProcessAssaySetup2"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.page);
        SetGuidedTour(row.guided);
        EXPECT_EQ(Choose("btnAPSProcess", "[###][ID: 21][###]"), 1);
        EXPECT_EQ(CurrentPage(), QLatin1String(row.page))
            << qPrintable(Console().boxes.TitlesAndTexts().join(QLatin1Char('|')));
        Cancel();
    }
}
} // namespace
