// The basic information page (guided tour step 5) over the set manager: its answers to the frame
// and the edge cases of its four fields.
#include "AcsPageFixture.h"

#include "editor/acs/pages/CSixthDialog.h"
#include "editor/frame/ProcessPageContext.h"
#include "editor/managers/log/TextChecks.h"

#include <functional>

namespace
{
using namespace AcsPageTesting;
using AcsEditor::CSixthDialog;
using AcsEditor::IPage;

// A test prepares the folder and the edited set first and only then calls Show, because the page
// fills its fields from the manager's edited set.
class BasicInfoPage : public CAcsPageTest
{
protected:
    // Replaces m_pPage without deleting the page it held. A test that shows several pages in turn
    // deletes each one itself, as the loop in MarksAndExplainsEachField does.
    CSixthDialog* Show()
    {
        m_pPage = MakeShownPage<CSixthDialog>();
        PopulateShown(m_pPage);
        return m_pPage;
    }
    // The slot is called by its name, so the button needs no cast to its class. Page and test
    // share a thread, so the slot has finished on return and its message box can be counted at
    // once.
    void Click(const char* button) { QMetaObject::invokeMethod(W(button), "click"); }

    CSixthDialog* m_pPage = nullptr;
};

TEST_F(BasicInfoPage, AnswersTheFrameAndShowsANewSet)
{
    OpenFolder();
    // Made directly and not through Show, to ask the page before any Populate: title, help text
    // and buttons have to be right while the form is still unbuilt.
    m_pPage = new CSixthDialog(AcsEditor::ProcessPageContext(m_host), &m_frame);
    EXPECT_FALSE(m_pPage->IsInitialized());
    EXPECT_EQ(m_pPage->GetTitle(), QStringLiteral("Basic Info"));
    EXPECT_EQ(m_pPage->GetHelpText(),
              QStringLiteral("Enter the basic information and save the file. The entered ACS name will be displayed "
                             "in the Application/ACS list on the touchscreen.\n\nDate and version cannot be edited."));
    EXPECT_EQ(ShownButtons(*m_pPage), QStringLiteral("-BF-"));
    delete m_pPage;

    // The protocol name gives both names checked below: "Viral_Protocol" becomes the set name
    // "Viral Protocol" with a blank for the underscore, and the file name "ACS_Viral_Protocol.xml"
    // with the prefix and the extension added.
    CAssayControlSetEDT* set = NewSet(QStringLiteral("Viral"), QStringLiteral("Viral_Protocol"), 50.0);
    Show();
    EXPECT_TRUE(m_pPage->IsInitialized());
    // The protocol named the set; the session's user is the author.
    EXPECT_EQ(W<CZELLineEdit>("ACSNameEdit")->text(), QStringLiteral("Viral Protocol"));
    EXPECT_EQ(W<CZELLineEdit>("FileNameEdit")->text(), QStringLiteral("ACS_Viral_Protocol.xml"));
    EXPECT_EQ(W<CZELLineEdit>("AuthorEdit")->text(), QStringLiteral("admin"));
    EXPECT_EQ(W<CZELLineEdit>("VersionEdit")->text(), QStringLiteral("Version_1"));
    EXPECT_TRUE(W<CZELLineEdit>("VersionEdit")->isReadOnly());
    EXPECT_TRUE(W<CZELLineEdit>("DateEdit")->isReadOnly());
    EXPECT_EQ(W<CZELLineEdit>("DateEdit")->palette().color(QPalette::Base), QColor(220, 220, 220));
    EXPECT_EQ(W<QTextEdit>("CommentEdit")->palette().color(QPalette::Base), QColor(243, 247, 252));
    for (const char* button :
         {"WarningButtonComment", "WarningButtonFileName", "WarningButtonACSName", "WarningButtonAuthor"})
        EXPECT_FALSE(IsShown(W(button))) << button;
    EXPECT_TRUE(m_pPage->IsValid());
    // Filling the fields changed nothing.
    EXPECT_EQ(set->GetFileName(), QStringLiteral("ACS_Viral_Protocol.xml"));
}

// The frame makes the page current, then populates it: the first Populate builds the form into a
// page on show, and the checks of that Populate see its fields on show (the Latin-only check marks
// a hidden field invalid).
TEST_F(BasicInfoPage, AFirstPopulateOfAShownPageMarksNoFieldForBeingHidden)
{
    OpenFolder();
    NewSet(QStringLiteral("Viral"), QStringLiteral("Viral_Protocol"), 50.0);
    m_pPage = MakeShownPage<CSixthDialog>();
    m_pPage->Populate(IPage::PopulateShow);
    for (const char* field : {"ACSNameEdit", "FileNameEdit", "AuthorEdit"})
        EXPECT_TRUE(W<CZELLineEdit>(field)->GetValidity()) << field;
}

// Each row edits one field of a shown page and says what the field, its button, its box and the
// edited set show then.
TEST_F(BasicInfoPage, MarksAndExplainsEachField)
{
    struct SCase
    {
        const char* name;
        // Folder and edited set before the page is shown; then the edit.
        std::function<void()> prepare;
        // Called only after Show, since it looks up fields of the shown page. The table is built
        // before any page exists, so the edit has to be a function and not a value.
        std::function<void()> edit;
        const char* button;
        QString title;
        std::function<bool(const QString&)> text;
        // What IsValid of the whole page answers after the edit, which is not the same as the mark
        // on the field. A cleared file name marks its field, yet the page stays valid because the
        // edited set keeps its last good name.
        bool valid;
        std::function<void()> check;
    };
    const auto newSet = [this] {
        ReadFolder();
        NewSet(QStringLiteral("Viral"), QStringLiteral("Viral_Protocol"), 50.0);
    };
    // The expected text is captured by value: the returned function is called in the loop below,
    // long after the argument, often a temporary, is gone.
    const auto is = [](const QString& expected) {
        return [expected](const QString& text) { return text == expected; };
    };
    const SCase cases[] = {
        {"a comment of 201 characters", newSet,
         [this] { W<QTextEdit>("CommentEdit")->setPlainText(QString(201, QLatin1Char('c'))); }, "WarningButtonComment",
         QStringLiteral("Invalid Comment"), is(CAssayControlSetEDT::GetInvalidCommentMessage()), false,
         [this] { EXPECT_TRUE(W("CommentEdit")->styleSheet().contains(QStringLiteral("rgb(255, 242, 198)"))); }},
        {"a cleared file name", newSet, [this] { W<CZELLineEdit>("FileNameEdit")->clear(); }, "WarningButtonFileName",
         QStringLiteral("Invalid File Name"), is(QStringLiteral("Enter a valid file name.")), true,
         [this] {
             // The field shows the empty text as invalid while the set still has the old file
             // name: a refused entry is not stored.
             EXPECT_FALSE(W<CZELLineEdit>("FileNameEdit")->GetValidity());
             EXPECT_EQ(m_manager->GetAssayControlSetEDT()->GetFileName(), QStringLiteral("ACS_Viral_Protocol.xml"));
         }},
        {"an author with an umlaut", newSet,
         [this] { W<CZELLineEdit>("AuthorEdit")->setText(QStringLiteral(u"J\u00FCrgen")); }, "WarningButtonAuthor",
         QStringLiteral("Invalid Author"), is(LatinTextWarning()), true,
         [this] { EXPECT_EQ(m_manager->GetAssayControlSetEDT()->GetAuthor(), QStringLiteral("admin")); }},
        {"blanks for a name", newSet, [this] { W<CZELLineEdit>("ACSNameEdit")->setText(QStringLiteral("   ")); },
         "WarningButtonACSName", QStringLiteral("Invalid ACS Name"),
         is(QStringLiteral("The ACS name is invalid for unknown reasons. Please report this bug.")), false,
         [this] { EXPECT_FALSE(W<CZELLineEdit>("ACSNameEdit")->GetValidity()); }},
        {"a standard set without the right",
         [this] {
             // The operator logs in before the set is loaded, so the page is shown to a user
             // without the right. The edit touches only the author, yet the warning appears at the
             // ACS name, because another name is the way out that the message offers.
             WriteSet(QStringLiteral("ACS_Kit.xml"), SSetFile(QStringLiteral("Kit")).Authentic());
             ReadFolder();
             Login(QStringLiteral("operator"));
             LoadForEditing(QStringLiteral("ACS_Kit.xml"));
         },
         [this] { W<CZELLineEdit>("AuthorEdit")->setText(QStringLiteral("Op")); }, "WarningButtonACSName",
         QStringLiteral("Invalid ACS Name"),
         is(QStringLiteral("You are not allowed to change a standard KELMORA Assay Control Set. If you want to reuse "
                           "it, please use another ACS Name to save it.")),
         false, [] {}},
        {"a name used by two files",
         [this] {
             // Two files hold sets of the same name, so the warning has to list both. The "&" in
             // one file name shows whether the text reaches the box as plain text.
             WriteSet(QStringLiteral("ACS_Shared.xml"), SSetFile(QStringLiteral("Shared")));
             WriteSet(QStringLiteral("ACS_R&D.xml"), SSetFile(QStringLiteral("Shared"), 2));
             ReadFolder();
             NewSet(QStringLiteral("Viral"), QStringLiteral("Viral_Protocol"), 50.0);
         },
         [this] { W<CZELLineEdit>("ACSNameEdit")->setText(QStringLiteral("Shared")); }, "WarningButtonACSName",
         QStringLiteral("Invalid ACS Name"),
         [](const QString& text) {
             // The start, the end and one line for each file are checked, but not the order of the
             // files. The last condition refuses a name escaped as "ACS_R&amp;D.xml".
             return text.startsWith(QStringLiteral("The ACS name is already in use in the following files:\n"))
                    && text.contains(QStringLiteral("\n- ACS_R&D.xml\n"))
                    && text.contains(QStringLiteral("- ACS_Shared.xml\n"))
                    && text.endsWith(QStringLiteral("\nPlease select another ACS name."))
                    && !text.contains(QStringLiteral("&amp;"));
         },
         false, [] {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes of the row before would otherwise be counted in the check for exactly one box.
        m_boxes.Clear();
        c.prepare();
        Show();
        c.edit();
        EXPECT_TRUE(IsShown(W(c.button)));
        Click(c.button);
        // Fatal, because the lines below read the first box and there may be none.
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_EQ(m_boxes.Boxes()[0].title, c.title);
        EXPECT_TRUE(c.text(m_boxes.Boxes()[0].text)) << qPrintable(m_boxes.Boxes()[0].text);
        // The box belongs to the frame and not to the page inside it.
        EXPECT_EQ(m_boxes.Boxes()[0].pParent, &m_frame);
        EXPECT_EQ(m_pPage->IsValid(), c.valid);
        c.check();
        // Each row starts without a page, with an empty folder and as admin. Otherwise the
        // operator's login and the set files of one row would reach the next, where the author is
        // expected to be "admin" or the name "Shared" to be in exactly two files.
        delete m_pPage;
        EmptyFolder();
        Login(QStringLiteral("admin"));
    }
}

TEST_F(BasicInfoPage, ALoadedSetRenamedTakesItsNewFileNameAndVersionOne)
{
    WriteSet(QStringLiteral("ACS_Old_Set.xml"), SSetFile(QStringLiteral("Old Set"), 3));
    OpenFolder();
    // The file is written with 3, and editing it prepares the next version, so the page shows 3 +
    // 1 = 4.
    CAssayControlSetEDT* set = LoadForEditing(QStringLiteral("ACS_Old_Set.xml"));
    Show();
    EXPECT_EQ(W<CZELLineEdit>("VersionEdit")->text(), QStringLiteral("Version_4"));
    EXPECT_EQ(W<CZELLineEdit>("FileNameEdit")->text(), QStringLiteral("ACS_Old_Set.xml"));
    // This one change has to reach three places: the file name field, the file name in the edited
    // set and the version. Under a new name the set counts as a new one, so the version falls from
    // 4 to 1.
    W<CZELLineEdit>("ACSNameEdit")->setText(QStringLiteral("My New Set"));
    EXPECT_EQ(W<CZELLineEdit>("FileNameEdit")->text(), QStringLiteral("ACS_My_New_Set.xml"));
    EXPECT_EQ(set->GetFileName(), QStringLiteral("ACS_My_New_Set.xml"));
    EXPECT_EQ(W<CZELLineEdit>("VersionEdit")->text(), QStringLiteral("Version_1"));
    EXPECT_TRUE(m_pPage->IsValid());
}
} // namespace
