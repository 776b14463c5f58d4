// The quick page (step 6) over the set manager: a new set, a loaded one saved again with and
// without a comment or under another file name, its file name field and its package warning.
#include "AcsPageFixture.h"

#include "editor/acs/pages/CQuickDialog.h"

#include <QDialog>
#include <QTableView>
#include <QTimer>

namespace
{
using namespace AcsPageTesting;
using AcsEditor::CQuickDialog;
using AcsEditor::IPage;

// Each test starts with one stored set, Kit One, with a package and an internal control. A test
// first makes a new set or loads the stored one at the manager, then calls Show, then works on the
// widgets by their object names.
class QuickPage : public CAcsPageTest
{
protected:
    void SetUp() override
    {
        // The base class is set up first, then the file is written, and the folder is opened last,
        // so that the manager finds the set in it.
        CAcsPageTest::SetUp();
        WriteSet(
            QStringLiteral("ACS_Kit_One.xml"),
            SSetFile(QStringLiteral("Kit One"), 2).WithCategory(QStringLiteral("Viral")).WithIC(IC("IC-A", "IC0001")));
        OpenFolder();
    }
    // Builds and fills the page for whatever set the manager holds at that moment, so the set has
    // to be made or loaded before this call.
    CQuickDialog* Show()
    {
        m_pPage = MakeShownPage<CQuickDialog>();
        PopulateShown(m_pPage);
        return m_pPage;
    }

    // Null until Show has run; the tests use it without asking.
    CQuickDialog* m_pPage = nullptr;
};

TEST_F(QuickPage, ANewSetHasNoTitleNoHistoryAndNoSave)
{
    m_manager->NewAssayControlSet();
    Show();
    // The form stands from construction on.
    EXPECT_NE(m_pPage->findChild<QWidget*>(QStringLiteral("MoreInfoGroupBox")), nullptr);
    EXPECT_TRUE(m_pPage->GetTitle().isEmpty());
    // isVisibleTo asks whether the button would be seen if the frame were shown, so the answer
    // does not depend on the frame being on the screen.
    EXPECT_FALSE(W("m_btnHistory")->isVisibleTo(&m_frame));
    // The last place is a dash for a new set; for the loaded set below it is an S.
    EXPECT_EQ(ShownButtons(*m_pPage), QStringLiteral("--F-"));
    EXPECT_TRUE(m_pPage->GetHelpText().startsWith(QStringLiteral("Enter the required information and save the file.")));
    // Neither package, protocol nor volume yet.
    EXPECT_FALSE(m_pPage->IsValid());
    EXPECT_EQ(W<CZELComboBox>("m_cmApplication")->currentText(), QStringLiteral("Other"));
    EXPECT_TRUE(IsShown(W("m_warnBtnProtocol")));
}

TEST_F(QuickPage, AProtocolChosenForANewSetNamesItOnThePageAndTheNextKeystrokeKeepsTheName)
{
    // A fatal failure inside a helper only leaves the helper. The macro passes it on, so the test
    // does not go on without its protocols.
    ASSERT_NO_FATAL_FAILURE(UseProtocols({{QStringLiteral("Viral_Kit"), {QStringLiteral("60")}, false}}));
    m_manager->NewAssayControlSet();
    Show();
    auto* name = W<CZELLineEdit>("ACSNameEdit");
    auto* fileName = W<CZELLineEdit>("FileNameEdit");
    auto* protocols = W<CZELComboBox>("m_cmProtocol");
    // The entry is looked up by its text, as its place in the combo depends on what else the page
    // lists.
    Choose(protocols, protocols->findText(QStringLiteral("Viral_Kit")));
    // Fetched once and read again after each edit: the page changes this very set and does not
    // replace it.
    const CAssayControlSetEDT* set = m_manager->GetAssayControlSetEDT();
    EXPECT_EQ(set->GetAssayControlSet().GetAssayControlSetName(), QStringLiteral("Viral Kit"));
    EXPECT_EQ(m_pPage->GetTitle(), QStringLiteral("Viral Kit"));
    // The page shows what the set holds.
    EXPECT_EQ(name->text(), QStringLiteral("Viral Kit"));
    // The protocol's name gives the set's name and that gives the file name: Viral_Kit becomes
    // "Viral Kit" and then ACS_Viral_Kit.xml.
    EXPECT_EQ(fileName->text(), QStringLiteral("ACS_Viral_Kit.xml"));

    // A keystroke in another field writes the shown name and file name, not empty ones.
    Type(W<CZELLineEdit>("AuthorEdit"), QStringLiteral("Lab"));
    EXPECT_EQ(set->GetAssayControlSet().GetAssayControlSetName(), QStringLiteral("Viral Kit"));
    EXPECT_EQ(set->GetFileName(), QStringLiteral("ACS_Viral_Kit.xml"));
    // Typing the name is left alone by the refresh it sets off.
    Type(name, QStringLiteral("Viral Kit B"));
    EXPECT_EQ(name->text(), QStringLiteral("Viral Kit B"));
    EXPECT_EQ(set->GetAssayControlSet().GetAssayControlSetName(), QStringLiteral("Viral Kit B"));
    // The file name follows the typed name, with the blanks turned into underscores again.
    EXPECT_EQ(fileName->text(), QStringLiteral("ACS_Viral_Kit_B.xml"));
}

TEST_F(QuickPage, ALoadedSetSavedAgainUnchangedNeedsACommentUnderItsOwnFileName)
{
    LoadForEditing(QStringLiteral("ACS_Kit_One.xml"));
    Show();
    EXPECT_EQ(m_pPage->GetTitle(), QStringLiteral("Kit One"));
    EXPECT_TRUE(W("m_btnHistory")->isVisibleTo(&m_frame));
    EXPECT_EQ(ShownButtons(*m_pPage), QStringLiteral("--FS"));
    EXPECT_EQ(W<CZELLineEdit>("AuthorEdit")->text(), QStringLiteral("Maker"));
    EXPECT_EQ(W<CZELLineEdit>("FileNameEdit")->text(), QStringLiteral("ACS_Kit_One.xml"));
    // The fixture made the file with a 2, and the page shows the version one higher.
    EXPECT_EQ(W<CZELLineEdit>("VersionEdit")->text(), QStringLiteral("Version_3"));
    EXPECT_EQ(W<CZELComboBox>("m_cmApplication")->currentText(), QStringLiteral("Viral"));
    EXPECT_EQ(W<CZELComboBox>("m_cmInternalCtrl")->currentIndex(), 1);
    // The file name is still the one the set was loaded from and there is no comment yet, so the
    // page cannot be finished.
    EXPECT_FALSE(m_pPage->IsValid());

    W<QTextEdit>("CommentEdit")->setPlainText(QStringLiteral("Checked again"));
    // The comment reaches the set as soon as the text changes, without a button or a change of
    // focus.
    EXPECT_EQ(m_manager->GetAssayControlSetEDT()->GetComment(), QStringLiteral("Checked again"));
    EXPECT_TRUE(m_pPage->IsValid());
    // Validity follows the present text: taking the comment away makes the page invalid again.
    W<QTextEdit>("CommentEdit")->clear();
    EXPECT_FALSE(m_pPage->IsValid());

    // Under another file name it is valid without a comment.
    W<CZELLineEdit>("FileNameEdit")->setText(QStringLiteral("ACS_Kit_One_Copy.xml"));
    EXPECT_EQ(m_manager->GetAssayControlSetEDT()->GetFileName(), QStringLiteral("ACS_Kit_One_Copy.xml"));
    EXPECT_TRUE(m_pPage->IsValid());
}

TEST_F(QuickPage, AClearedFileNameIsWrittenAndMarked)
{
    LoadForEditing(QStringLiteral("ACS_Kit_One.xml"));
    Show();
    W<CZELLineEdit>("FileNameEdit")->clear();
    // The empty name goes into the set; the last good name is not kept behind an empty field.
    EXPECT_TRUE(m_manager->GetAssayControlSetEDT()->GetFileName().isEmpty());
    EXPECT_FALSE(W<CZELLineEdit>("FileNameEdit")->GetValidity());
    EXPECT_TRUE(IsShown(W("WarningButtonFileName")));
    EXPECT_FALSE(m_pPage->IsValid());
    // The click is called by name through the meta object, so the test need not know which button
    // class the widget has.
    QMetaObject::invokeMethod(W("WarningButtonFileName"), "click");
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].title, QStringLiteral("Invalid File Name"));
    EXPECT_EQ(m_boxes.Boxes()[0].text, CAssayControlSetEDT::GetInvalidFileNameMessage());
}

TEST_F(QuickPage, ThePackageWarningWithoutPackageAsksForOne)
{
    m_manager->NewAssayControlSet();
    Show();
    auto* combo = W<CZELComboBox>("m_cmApplication");
    // A new set starts on "Other", which is a package. Index 0 is the entry for a new one, and
    // with nothing typed there the set has none.
    Choose(combo, 0);
    EXPECT_TRUE(IsShown(W("m_warnBtnAppName")));
    QMetaObject::invokeMethod(W("m_warnBtnAppName"), "click");
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].title, QStringLiteral("Package name"));
    EXPECT_EQ(
        m_boxes.Boxes()[0].text,
        QStringLiteral("Select an application package from the existing list, or define a new application package."));
    EXPECT_EQ(m_boxes.Boxes()[0].pParent, &m_frame);
}

// A keyword typed on "New" names no package: marked, explained, and the set cannot be finished.
TEST_F(QuickPage, AKeywordTypedAsTheNewPackageHoldsThePage)
{
    LoadForEditing(QStringLiteral("ACS_Kit_One.xml"));
    Show();
    W<QTextEdit>("CommentEdit")->setPlainText(QStringLiteral("Checked again"));
    // The page is made valid first, so that only the package can be what turns it invalid
    // afterwards.
    ASSERT_TRUE(m_pPage->IsValid());
    Choose(W<CZELComboBox>("m_cmApplication"), 0);
    ASSERT_NO_FATAL_FAILURE(ExpectPackageKeywordsRefused(*m_pPage, QStringLiteral("Tissue")));
}

TEST_F(QuickPage, HistoryOpensTheDialogOfTheLoadedSet)
{
    LoadForEditing(QStringLiteral("ACS_Kit_One.xml"));
    Show();
    // No table gives a row count of -1, so the value stays recognisable if the dialog never
    // appears.
    int rows = -1;
    // The dialog is modal, so the click below returns only when it is closed. The timer is queued
    // before the click and fires inside the dialog's own event loop, where it counts the rows and
    // accepts the dialog. Without that accept the test would wait for ever.
    QTimer::singleShot(0, [&rows] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QStringLiteral("HistoryDialog") && widget->isVisible()) {
                auto* view = widget->findChild<QTableView*>(QStringLiteral("HistoryTableView"));
                rows = view && view->model() ? view->model()->rowCount() : -1;
                static_cast<QDialog*>(widget)->accept();
            }
        }
    });
    QMetaObject::invokeMethod(W("m_btnHistory"), "click");
    EXPECT_EQ(rows, 2);
}
} // namespace
