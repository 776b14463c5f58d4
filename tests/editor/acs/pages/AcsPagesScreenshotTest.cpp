// The overview, basic information and quick pages and the history dialog as users see them: in the
// console's main window, in its style and font (a real X server with the xvfb variant).
#include "AcsPageFixture.h"

#include "editor/acs/pages/CFifthDialog.h"
#include "editor/acs/pages/CHistoryDialog.h"
#include "editor/acs/pages/CQuickDialog.h"
#include "editor/acs/pages/CSixthDialog.h"
#include "editor/frame/ProcessPageContext.h"

#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include <QDir>
#include <QTableView>

namespace
{
using namespace AcsPageTesting;
using AcsEditor::CFifthDialog;
using AcsEditor::CHistoryDialog;
using AcsEditor::CQuickDialog;
using AcsEditor::CSixthDialog;

// SetUp leaves one set file, ACS_Kit_One.xml, in an opened folder. Each test then puts a new set
// or that file into the manager and shows a page over it in a console window. The pictures are
// saved for people to look at and are not compared with stored ones, so a change of look fails a
// test only where an expectation covers it.
class AcsPageScreenshots : public CAcsPageTest
{
protected:
    void SetUp() override
    {
        CAcsPageTest::SetUp();
        m_folder = TestPaths::Screenshots() + QStringLiteral("/editor");
        // mkpath also succeeds when the folder is already there, so a repeated run writes over its
        // earlier pictures. If it fails, the fatal check in SetUp keeps the test body from
        // running.
        ASSERT_TRUE(QDir().mkpath(m_folder));
        // The 3 comes back in TheHistoryDialog, which expects three history rows for this file.
        WriteSet(
            QStringLiteral("ACS_Kit_One.xml"),
            SSetFile(QStringLiteral("Kit One"), 3).WithCategory(QStringLiteral("Viral")).WithIC(IC("IC-A", "IC0001")));
        OpenFolder();
    }

    // Shows the page in the console and populates it there, as the frame populates the page it
    // makes current; checks that nothing is cut off and saves the window.
    template<class TPage>
    void Shoot(TPage* page, const char* file)
    {
        SCOPED_TRACE(file);
        // The console lives for this call only and the page must outlive it: callers ask the page
        // for IsValid or delete it afterwards.
        CConsoleHost console;
        console.Show(page);
        page->Populate(AcsEditor::IPage::PopulateShow);
        // Pending layout and paint events have to run first, or the check and the picture below
        // would see an unfinished page.
        QApplication::processEvents();
        // A non-fatal check: with clipped widgets the picture is still saved, and the message
        // lists their names.
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
        EXPECT_TRUE(console.Grab().save(m_folder + QLatin1Char('/') + QLatin1String(file)));
    }

    template<class TPage>
    TPage* Make()
    {
        // The host holds one page at a time, so a second Make in the same test points it at the
        // newer page.
        auto* page = new TPage(AcsEditor::ProcessPageContext(m_host), &m_frame);
        m_host.m_pPage = page;
        return page;
    }

    QString m_folder;
};

TEST_F(AcsPageScreenshots, TheBasicInformationFieldsStayInPlaceWhenAWarningComesAndGoes)
{
    CAssayControlSetEDT* set = NewSet(QStringLiteral("Viral"), QStringLiteral("Viral_Protocol"), 50.0);
    set->SetComment(QStringLiteral("First version for the viral kit"));
    CSixthDialog* basic = Make<CSixthDialog>();
    CConsoleHost console;
    console.Show(basic);
    basic->Populate(AcsEditor::IPage::PopulateShow);
    QApplication::processEvents();
    const char* const fields[] = {"ACSNameEdit", "FileNameEdit", "AuthorEdit",
                                  "CommentEdit", "VersionEdit",  "DateEdit"};
    // Writes each field as its name, position in its parent and width, for example "DateEdit
    // 120,80 300", so that a failed comparison names the field that moved. Heights are not
    // recorded.
    const auto places = [basic, &fields] {
        QStringList shown;
        for (const char* field : fields) {
            const QWidget* pField = basic->findChild<QWidget*>(QLatin1String(field));
            shown << QStringLiteral("%1 %2,%3 %4")
                         .arg(QLatin1String(field))
                         .arg(pField->x())
                         .arg(pField->y())
                         .arg(pField->width());
        }
        return shown;
    };
    // A valid name comes first, so that the places to compare with are taken while no warning is
    // shown.
    Type(Child<CZELLineEdit>(basic, "ACSNameEdit"), QStringLiteral("Viral Kit"));
    QApplication::processEvents();
    ASSERT_FALSE(IsShown(Child<QWidget>(basic, "WarningButtonACSName")));
    const QStringList before = places();
    // The name emptied: its warning comes.
    Type(Child<CZELLineEdit>(basic, "ACSNameEdit"), QString());
    // A layout change is carried out through posted events. Read before they ran, the old places
    // would compare equal even if the warning pushed the fields aside.
    QApplication::processEvents();
    ASSERT_TRUE(IsShown(Child<QWidget>(basic, "WarningButtonACSName")));
    EXPECT_EQ(places(), before);
    EXPECT_TRUE(console.Grab().save(m_folder + QStringLiteral("/acs_basic_info_warning.png")));
    // And goes again.
    Type(Child<CZELLineEdit>(basic, "ACSNameEdit"), QStringLiteral("Viral Kit"));
    QApplication::processEvents();
    EXPECT_FALSE(IsShown(Child<QWidget>(basic, "WarningButtonACSName")));
    EXPECT_EQ(places(), before);
}

TEST_F(AcsPageScreenshots, TheGuidedPagesOfANewSet)
{
    CAssayControlSetEDT* set = NewSet(QStringLiteral("Viral"), QStringLiteral("Viral_Protocol"), 50.0);
    CBioInternalControl ic;
    ic.SetName(QStringLiteral("IC-B"));
    ic.SetInternalControlID(QStringLiteral("IC0002"));
    // The control goes straight into the edited set, without the page that would choose it, so
    // that the overview has a complete set to show and answers valid below.
    set->GetAssayControlSet().SetInternalControl(ic);
    set->SetComment(QStringLiteral("First version for the viral kit"));

    CFifthDialog* overview = Make<CFifthDialog>();
    Shoot(overview, "acs_overview.png");
    EXPECT_TRUE(overview->IsValid());
    CSixthDialog* basic = Make<CSixthDialog>();
    Shoot(basic, "acs_basic_info.png");
    EXPECT_TRUE(basic->IsValid());
}

TEST_F(AcsPageScreenshots, TheQuickPageNewAndLoaded)
{
    m_manager->NewAssayControlSet();
    CQuickDialog* page = Make<CQuickDialog>();
    Shoot(page, "acs_quick_new.png");
    // The page of the new set goes before the manager loads another set, so that no page is left
    // over from the earlier one.
    delete page;

    ASSERT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Kit_One.xml"))));
    m_manager->SetLoadedFileName(AcsPath(QStringLiteral("ACS_Kit_One.xml")));
    page = Make<CQuickDialog>();
    Shoot(page, "acs_quick_loaded.png");
    // Shoot's console is gone by now. isHidden tells whether the button itself was hidden, while
    // isVisible would also need its window to be on show.
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("m_btnHistory"))->isHidden());
}

TEST_F(AcsPageScreenshots, TheHistoryDialog)
{
    ASSERT_TRUE(m_manager->LoadAssayControlSet(AcsPath(QStringLiteral("ACS_Kit_One.xml"))));
    CQuickDialog* page = Make<CQuickDialog>();
    CConsoleHost console;
    console.Show(page);
    page->Populate(AcsEditor::IPage::PopulateShow);
    // Declared after the console, so destroyed before it. A parent window that went first would
    // delete this dialog, which lives on the stack.
    CHistoryDialog dialog(m_manager->GetAssayControlSetEDT(), console.Window());
    dialog.show();
    QApplication::processEvents();
    auto* view = dialog.findChild<QTableView*>(QStringLiteral("HistoryTableView"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->model()->rowCount(), 3);
    EXPECT_EQ(view->columnWidth(3), 234);
    EXPECT_TRUE(dialog.grab().save(m_folder + QStringLiteral("/acs_history.png")));
}
} // namespace
