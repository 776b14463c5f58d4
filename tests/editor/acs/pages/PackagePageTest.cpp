// The application package page over the set manager's known packages (from a set folder the tests
// write) and over a manager of the other work flow.
#include "AcsPagesFolder.h"

#include "editor/acs/pages/CFirstDialog.h"
#include "editor/frame/ProcessPageContext.h"
#include "editor/managers/log/TextChecks.h"
#include "editor/model/aps/CProcess.h"
#include "editor/model/aps/CProcessManager.h"

#include "ZELGUIControls/CDheaderWhite.h"
#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CRadioButton.h"
#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELLineEdit.h"

namespace
{
using namespace AcsPagesTesting;
using AcsEditor::CFirstDialog;
using AcsEditor::IPage;

// Checks a page that sets the package of the edited set through three radio choices: a new typed
// name, a listed package or no package. Each test calls Open first, which writes the sets, builds
// the page and shows it. After that a test changes a widget, calls Refresh as the frame would, and
// compares the set's package with the page's validity and warning boxes. The last test gives the
// same page a manager of another process kind and expects its texts and list to follow.
class PackagePage : public CAcsPagesFolder
{
protected:
    // Hides the base class's Open, hence the qualified call inside. Until a test calls it, m_page
    // is null and the helpers below must not be used. Two of the four packages are keywords, and
    // "A/B" is listed although it breaks the name rules.
    void Open()
    {
        CAcsPagesFolder::Open({}, {{QStringLiteral("One"), QStringLiteral("Virology"), {}, {}},
                                   {QStringLiteral("Two"), QStringLiteral("New"), {}, {}},
                                   {QStringLiteral("Three"), QStringLiteral("others"), {}, {}},
                                   {QStringLiteral("Four"), QStringLiteral("A/B"), {}, {}}});
        m_page = new CFirstDialog(AcsEditor::ProcessPageContext(m_host), &m_frame);
        m_page->Populate(IPage::PopulateShow);
    }
    // The page's data change cycle as the frame runs it.
    void Refresh() { m_page->Populate(IPage::PopulateRefresh); }

    // Joins the items with "|", so a leading "|" stands for an empty first item.
    QString Combo()
    {
        QStringList items;
        auto* combo = Child<CZELComboBox>(*m_page, "SelectPackageCombo");
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items.join(QLatin1Char('|'));
    }
    CZELLineEdit& Line() { return *Child<CZELLineEdit>(*m_page, "NewPackageLineEdit"); }
    CErrorButton& NewWarning() { return *Child<CErrorButton>(*m_page, "WarningButtonNewPackage"); }
    CErrorButton& SelectWarning() { return *Child<CErrorButton>(*m_page, "WarningButtonSelectPackage"); }
    // Clears the recorded boxes first, so a second click on the same button is judged on its own.
    QString Click(CErrorButton& button)
    {
        m_boxes.Clear();
        button.click();
        return m_boxes.TitlesAndTexts().join(QLatin1Char('\n'));
    }

    CFirstDialog* m_page = nullptr;
};

TEST_F(PackagePage, ANewSetStartsOnANewPackageThatIsStillMissing)
{
    Open();
    // Virology and A/B come out in alphabetical order, although their sets were written the other
    // way round. "New" and "others" are dropped.
    EXPECT_EQ(Combo(), QStringLiteral("|A/B|Virology")) << "keywords are never offered";
    EXPECT_TRUE(Child<CRadioButton>(*m_page, "NewPackageRadio")->isChecked());
    EXPECT_EQ(Child<CRadioButton>(*m_page, "NewPackageRadio")->font().weight(), QFont::Bold);
    EXPECT_FALSE(Child<CZELComboBox>(*m_page, "SelectPackageCombo")->isEnabled());
    EXPECT_TRUE(Line().text().isEmpty());
    // The empty field is marked at once, without waiting for the user to type.
    EXPECT_FALSE(Line().GetValidity());
    EXPECT_FALSE(NewWarning().isHidden());
    EXPECT_FALSE(m_page->IsValid());
    EXPECT_EQ(Click(NewWarning()),
              QStringLiteral("Package name|Select an application package from the existing list, or define a new "
                             "application package."));
    EXPECT_EQ(Child<CDheaderWhite>(*m_page, "groupBox")->title(),
              QStringLiteral("Select the Application Package that the ACS should appear in"));
    // Filling the widgets must not be taken for an edit and reported to the host.
    EXPECT_TRUE(m_host.m_calls.isEmpty());
}

TEST_F(PackagePage, KeywordsAndNonLatinTextsAreRefusedWithoutChangingTheSet)
{
    // Case and surrounding blanks do not matter: "OTHERS" and "others " both give the message for
    // "Others".
    struct SCase
    {
        const char* typed;
        const char* message;
    } const cases[] = {
        {"New", "New is a keyword, it cannot be used as a name of package."},
        {"OTHERS", "Others is a keyword, it cannot be used as a name of package."},
        // Blanks around a keyword do not make it a name.
        {"others ", "Others is a keyword, it cannot be used as a name of package."},
        {" new", "New is a keyword, it cannot be used as a name of package."},
        // The item that stands for no package in the control set's list.
        {"Other ", "Other stands for no package in the list of packages, it cannot be used as a name of package."},
        {"Gr\u00FCn", "Input value cannot be empty and cannot contain non-latin characters e.g. \u00E4\u00F6\u00FC"
                      "\u00C4\u00D6\u00DC"},
    };
    Open();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared for each case, because the comparison below demands exactly one call for one
        // edit.
        m_host.m_calls.clear();
        // The umlaut takes two bytes in UTF-8, and fromUtf8 turns them back into one character.
        Line().setText(QString::fromUtf8(c.typed));
        // The frame is told, so that its footer and markers judge the page again; the set keeps
        // its package, and the refresh keeps the refusal.
        EXPECT_EQ(m_host.m_calls, QStringList{QStringLiteral("Populate 1")});
        Refresh();
        EXPECT_TRUE(Edited().GetProcessCategory().isEmpty());
        EXPECT_FALSE(NewWarning().isHidden());
        EXPECT_FALSE(Line().GetValidity());
        EXPECT_FALSE(m_page->IsValid());
        // The message shows that the refresh kept the typed text. Had it put back the set's empty
        // package, the box would ask to select or define a package instead.
        EXPECT_EQ(Click(NewWarning()), QStringLiteral("Package name|") + QString::fromUtf8(c.message));
    }
    // A good name is stored and makes the page valid.
    m_host.m_calls.clear();
    Line().setText(QStringLiteral("Bacteria"));
    EXPECT_EQ(m_host.m_calls, QStringList{QStringLiteral("Populate 1")});
    Refresh();
    EXPECT_EQ(Edited().GetProcessCategory(), QStringLiteral("Bacteria"));
    EXPECT_TRUE(NewWarning().isHidden());
    EXPECT_TRUE(m_page->IsValid());
}

TEST_F(PackagePage, OthersAndAListedPackageAreStored)
{
    Open();
    Child<CRadioButton>(*m_page, "NoPackageRadio")->click();
    Refresh();
    // The choice of no package is stored as the word "Others", which is refused when typed as a
    // new name.
    EXPECT_EQ(Edited().GetProcessCategory(), QStringLiteral("Others"));
    EXPECT_TRUE(m_page->IsValid());
    EXPECT_FALSE(Line().isEnabled());
    EXPECT_EQ(Child<CRadioButton>(*m_page, "NoPackageRadio")->font().weight(), QFont::Bold);
    EXPECT_EQ(Child<CRadioButton>(*m_page, "NewPackageRadio")->font().weight(), QFont::Normal);

    Child<CRadioButton>(*m_page, "SelectPackageRadio")->click();
    Refresh();
    // The combo box still stands on its empty first item, so switching to the select choice
    // empties the package.
    EXPECT_TRUE(Edited().GetProcessCategory().isEmpty());
    EXPECT_FALSE(m_page->IsValid());
    // Clicked twice, the select warning shows the fallback each time for an empty package.
    EXPECT_EQ(Click(SelectWarning()), QStringLiteral("Invalid Package Name|Select a Package"));
    EXPECT_EQ(Click(SelectWarning()), QStringLiteral("Invalid Package Name|Select a Package"));

    auto* combo = Child<CZELComboBox>(*m_page, "SelectPackageCombo");
    // A listed package that breaks the rules is stored and then marked, whereas a refused keyword
    // never reaches the set.
    combo->setCurrentIndex(combo->findText(QStringLiteral("A/B")));
    Refresh();
    EXPECT_EQ(Edited().GetProcessCategory(), QStringLiteral("A/B"));
    EXPECT_FALSE(combo->IsComboValid());
    EXPECT_FALSE(m_page->IsValid());
    // The package's rule code, now that the package is not empty.
    EXPECT_EQ(Click(SelectWarning()), QStringLiteral("Invalid Package Name|") + GetInputErrorText(1));

    m_host.m_calls.clear();
    combo->setCurrentIndex(combo->findText(QStringLiteral("Virology")));
    EXPECT_EQ(m_host.m_calls, QStringList{QStringLiteral("Populate 1")});
    Refresh();
    EXPECT_EQ(Edited().GetProcessCategory(), QStringLiteral("Virology"));
    EXPECT_TRUE(combo->IsComboValid());
    EXPECT_TRUE(SelectWarning().isHidden());
    EXPECT_TRUE(m_page->IsValid());

    // Shown again, a listed package checks the select choice.
    m_page->Populate(IPage::PopulateShow);
    EXPECT_TRUE(Child<CRadioButton>(*m_page, "SelectPackageRadio")->isChecked());
    EXPECT_EQ(combo->currentText(), QStringLiteral("Virology"));
}

// A manager of the assay parameter set work flow: its own process kind and process.
class CApsLikeProcess : public CProcess
{
public:
    // Returns a reference to the member, so it stays valid only as long as the process does.
    const QString& GetProcessCategory() const override { return m_category; }
    void SetProcessCategory(const QString& category) override { m_category = category; }
    // Zero means no rule is broken, so the page's validity in the test does not hang on the name's
    // spelling.
    int CheckProcessCategory() const override { return 0; }
    QString m_category;
};

// Owns its process as a member, so the pointer from GetProcess lives exactly as long as the
// manager.
class CApsLikeManager : public CProcessManager
{
public:
    // One above the default, so that the kind is sure to differ from it.
    CApsLikeManager() : CProcessManager(kDefaultProcessKind + 1) {}
    CProcess* GetProcess() override { return &m_process; }
    CApsLikeProcess m_process;
};

TEST_F(PackagePage, SpeaksOfAPSOnceTheFrameHandsItTheAPSManager)
{
    Open();
    // Taken before the switch, as the text to compare with afterwards.
    const QString acsHelp = m_page->GetHelpText();
    CApsLikeManager aps;
    // The list is filled through the returned reference, with one keyword among the names to see
    // it removed.
    aps.GetCategoryList() << QStringLiteral("Blood") << QStringLiteral("others");
    aps.m_process.m_category = QStringLiteral("Blood");
    m_page->SetProcessManager(aps);
    // The title, list and radio choice are read after this Populate, which fills the page from the
    // new manager.
    m_page->Populate(IPage::PopulateShow);
    EXPECT_EQ(Child<CDheaderWhite>(*m_page, "groupBox")->title(),
              QStringLiteral("Select the Application Package that the APS should appear in"));
    // replace changes the string in place, so it works on a copy. Apart from the abbreviation both
    // help texts must be equal.
    QString apsHelp = acsHelp;
    EXPECT_EQ(m_page->GetHelpText(), apsHelp.replace(QLatin1String("ACS"), QLatin1String("APS")));
    EXPECT_EQ(Combo(), QStringLiteral("|Blood"));
    // The keyword is gone from the manager's own list too, not just from the combo box, so showing
    // the page changes that list.
    EXPECT_EQ(aps.GetCategoryList(), QStringList{QStringLiteral("Blood")});
    EXPECT_TRUE(Child<CRadioButton>(*m_page, "SelectPackageRadio")->isChecked());
    EXPECT_TRUE(m_page->IsValid());
}
} // namespace
