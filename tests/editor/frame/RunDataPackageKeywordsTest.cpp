// The package keywords on the run data: every page that takes a package name refuses them.
#include "RunDataWalkInConsole.h"

#include "tests/support/PackageKeywordNames.h"
#include "tests/support/WidgetOverlaps.h"

namespace
{
using namespace RunDataWalk;

// Every page that takes a package name refuses the keywords, trimmed and in any letter case, with
// their message, and holds the work flow until a name is typed.
class RunDataPackageKeywords : public RunDataWalkInConsole
{
protected:
    // Each keyword typed into the field: refused with its message, and the work flow held (the
    // footer button not offered); the good name typed afterwards lets it go on again.
    void ExpectKeywordsRefused(const char* field, const char* warning, const std::function<bool()>& goesOn,
                               const QString& good,
                               const std::function<QString(const QString&)>& message = PackageKeywordRefusal)
    {
        // The good name must already stand in the field and the rest of the page be complete.
        // Otherwise the later check that the work flow is held could pass for a reason that has
        // nothing to do with the keyword.
        ASSERT_TRUE(goesOn()) << Now() << " warns " << Warnings();
        for (const QString& name : PackageKeywordNames()) {
            SCOPED_TRACE(qPrintable(name));
            ASSERT_NO_FATAL_FAILURE(Enter(field, name));
            // Looked up anew for each keyword. Offered returns null for a button that is hidden or
            // disabled, so a keyword accepted without a warning ends the test here.
            auto* button = Offered<QAbstractButton>(warning);
            ASSERT_NE(button, nullptr) << warning;
            // Emptied before the click so that the list compared below holds only what the click
            // brings up. The comparison takes the whole list, so a second box fails it as well.
            Console().Boxes().Clear();
            button->click();
            Deliver(1);
            EXPECT_EQ(Console().Boxes().TitlesAndTexts(), QStringList{QStringLiteral("Package name|") + message(name)});
            Console().Boxes().Clear();
            // The refused name as the user sees it, once per page.
            if (name == PackageKeywordNames().constFirst()) {
                // The overlaps are joined into one string and compared with an empty one, so a
                // failure prints what overlaps.
                EXPECT_EQ(WidgetOverlaps::Find(CurrentStep()).join(QStringLiteral(", ")).toStdString(), "");
                const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
                EXPECT_TRUE(QDir().mkpath(folder));
                // Named after the page's class: "AcsEditor::CFirstDialog" cut at its last colon
                // gives package_keyword_CFirstDialog.png. A page visited twice, as in the test of
                // both work flows, keeps only the later picture.
                EXPECT_TRUE(Console().Window().grab().save(folder + QStringLiteral("/package_keyword_")
                                                           + QString::fromLatin1(Now().c_str()).section(':', -1)
                                                           + QStringLiteral(".png")));
            }
            // Asked only after the box and the picture, because goesOn may leave the page and come
            // back, as finishOffered does.
            EXPECT_FALSE(goesOn());
            ASSERT_NO_FATAL_FAILURE(Enter(field, good));
            // Going on again shows that the keyword alone held the work flow, and gives the next
            // keyword the same starting point.
            EXPECT_TRUE(goesOn()) << Now() << " warns " << Warnings();
        }
    }
    std::function<bool()> Offers(const char* footer) const
    {
        // The state is read at each call, not when the function is made. Only the pointer to the
        // footer name is captured, so pass a string literal or another string that outlives the
        // function.
        return [this, footer] { return IsOffered(footer); };
    }
};

TEST_F(RunDataPackageKeywords, TheApplicationPackagePageOfBothWorkFlows)
{
    for (const char* process : {"btnACSProcess", "btnAPSProcess"}) {
        SCOPED_TRACE(process);
        ASSERT_NO_FATAL_FAILURE(StartEditor(true));
        ASSERT_NO_FATAL_FAILURE(Press(process));
        ASSERT_EQ(Now(), "AcsEditor::CFirstDialog") << Boxes();
        ASSERT_NO_FATAL_FAILURE(Press("NewPackageRadio"));
        ASSERT_NO_FATAL_FAILURE(Enter("NewPackageLineEdit", QStringLiteral("Routine")));
        ASSERT_NO_FATAL_FAILURE(ExpectKeywordsRefused("NewPackageLineEdit", "WarningButtonNewPackage",
                                                      Offers("NextButton"), QStringLiteral("Routine")));
        // Queued before the click so that a question about the unsaved work finds its answer. The
        // loop has to leave the work flow itself: TearDown runs only after the whole test, and
        // StartEditor expects the process selection page on the second pass.
        Console().Boxes().AnswerNext({QMessageBox::Yes});
        ASSERT_NO_FATAL_FAILURE(Footer("CancelButton"));
    }
}

// The package name is first given on the opening page and can be changed again on the overview, so
// the walk answers each page in between before it tries the keywords there.
TEST_F(RunDataPackageKeywords, TheOverviewOfTheGuidedControlSet)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor(true));
    ASSERT_NO_FATAL_FAILURE(Press("btnACSProcess"));
    ASSERT_NO_FATAL_FAILURE(Press("NewPackageRadio"));
    ASSERT_NO_FATAL_FAILURE(Enter("NewPackageLineEdit", QStringLiteral("Routine")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    ASSERT_TRUE(ClickRow(OnPage<QAbstractItemView>("ProtocolTableView"), QStringLiteral("Viral_Protocol")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    ASSERT_TRUE(ClickRow(OnPage<QAbstractItemView>("ElutionVolumeTableView"), QStringLiteral("100")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfICName", QStringLiteral("IC-Keyword")));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfICID", QStringLiteral("IC0300")));
    ASSERT_NO_FATAL_FAILURE(Footer("NextButton"));
    ASSERT_EQ(Now(), "AcsEditor::CFifthDialog") << Boxes();
    ASSERT_NO_FATAL_FAILURE(ExpectKeywordsRefused("m_dfApplicationName", "m_warnBtnAppName", Offers("NextButton"),
                                                  QStringLiteral("Routine")));
}

TEST_F(RunDataPackageKeywords, TheQuickControlSetPage)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor(false));
    ASSERT_NO_FATAL_FAILURE(Press("btnACSProcess"));
    ASSERT_EQ(Now(), "AcsEditor::CQuickDialog") << Boxes();
    // Chosen before the name is typed, since the name field is disabled while a stored package is
    // selected.
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("m_cmApplication", QStringLiteral("New")));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfApplicationName", QStringLiteral("Quick Routine")));
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("m_cmProtocol", QStringLiteral("Viral_Protocol")));
    ASSERT_TRUE(Choose(OnPage<QComboBox>("m_cmEluate"), QStringLiteral("100")));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfICName", QStringLiteral("IC-Quick")));
    ASSERT_NO_FATAL_FAILURE(Enter("m_dfICID", QStringLiteral("IC0301")));
    ASSERT_NO_FATAL_FAILURE(Enter("AuthorEdit", QStringLiteral("admin")));
    // Everything else Finish waits for is filled in by now, so the button depends on the package
    // name alone.
    ASSERT_NO_FATAL_FAILURE(ExpectKeywordsRefused("m_dfApplicationName", "m_warnBtnAppName", Offers("FinishButton"),
                                                  QStringLiteral("Quick Routine")));
}

TEST_F(RunDataPackageKeywords, TheQuickParameterSetPage)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor(false));
    ASSERT_NO_FATAL_FAILURE(Press("btnAPSProcess"));
    ASSERT_NO_FATAL_FAILURE(WalkQuickToFileInfo(QStringLiteral("HBV Quant")));
    ASSERT_NO_FATAL_FAILURE(PressIfOffered("rdbtnUseAssayInIntegratedRunInQuickTourNo"));
    ASSERT_NO_FATAL_FAILURE(Enter("txtAuthor", QStringLiteral("admin")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtAPSName", QStringLiteral("Keyword Walk")));
    // Finish is offered here with the package "Others" that the quick walk chose. This shows the
    // set is complete before the package is changed to a new one.
    ASSERT_TRUE(IsOffered("FinishButton")) << Warnings();
    ASSERT_NO_FATAL_FAILURE(Marker(QStringLiteral("Assay/Sample/MM")));
    ASSERT_EQ(Now(), "AcsEditor::CAPSEditProcessAssaySetup2") << Boxes();
    ASSERT_NO_FATAL_FAILURE(ChooseInCombo("cmbPackage", QStringLiteral("New")));
    ASSERT_NO_FATAL_FAILURE(Enter("txtPackageName", QStringLiteral("Quick Kit")));
    // Finish stands on the file information page: the set goes on while it is offered there.
    const auto finishOffered = [this] {
        // A marker that is not offered already means the set cannot go on. Returning here leaves
        // the package page shown.
        if (!MarkerOffered(QStringLiteral("File Info/Panels")))
            return false;
        Marker(QStringLiteral("File Info/Panels"));
        const bool offered = IsOffered("FinishButton");
        // Back to the package page whatever the answer, because the caller types into
        // txtPackageName next. The answer is read before this step, while the file information
        // page is still shown.
        Marker(QStringLiteral("Assay/Sample/MM"));
        return offered;
    };
    // This page's own words for "Others" end with two full stops.
    const auto message = [](const QString& name) {
        const QString text = PackageKeywordRefusal(name);
        // The test is on the refusal text, not on the typed name, so the letter case of the
        // keyword does not matter as long as the text itself begins with "Others".
        return text.startsWith(QLatin1String("Others")) ? text + QLatin1Char('.') : text;
    };
    ASSERT_NO_FATAL_FAILURE(ExpectKeywordsRefused("txtPackageName", "btnWarnPackageName", finishOffered,
                                                  QStringLiteral("Quick Kit"), message));
}
} // namespace
