// The integrated run page over assay control set files in a folder the test writes.
#include "tests/support/AcsTestFiles.h"
#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/EditorPageTable.h"

#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/aps-quick/pages/CAPSIntegratedRun.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>

using namespace AcsEditor;

namespace
{
// The sets of the folder, in the order of their file names.
const struct
{
    // Each row has a purpose: a.xml and c.xml share a category that b.xml and d.xml interrupt,
    // b.xml has none, and the set of d.xml bears the name of the others' category. Changing a row
    // changes the tree text and the lookups in the tests below.
    const char* file;
    const char* name;
    const char* category;
} kSets[] = {
    {"a.xml", "Set A", "Virology"},
    {"b.xml", "Set B", ""},
    {"c.xml", "Set C", "Virology"},
    {"d.xml", "Virology", "Bacteria"},
};

// Each test gets its own folder of set files, a fresh parameter set in the process-wide editing
// manager and a new page over both. The tests act on the page's child widgets and then look at
// three places: the widgets themselves, the name held by m_manager and the calls recorded in
// m_host.
class IntegratedRunPage : public ::testing::Test
{
public:
    // The order counts: the files are written first, then the control set manager is pointed at
    // their folder, then the parameter set is created, and the page is built last, over managers
    // that are ready. A failed ASSERT leaves SetUp at once and the test body is skipped, but
    // TearDown still runs.
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_libraries.IsReady());
        for (const auto& set : kSets) {
            const QString text = AcsTestFiles::SetFileText(m_libraries, QLatin1String(set.name),
                                                           QLatin1String(set.category), QString(), QString());
            ASSERT_FALSE(text.isEmpty());
            // QSaveFile writes to a temporary file and gives it the final name only in commit(),
            // so the success of commit() is what shows that the set file is really in the folder.
            QSaveFile file(m_folder.filePath(QLatin1String(set.file)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
            ASSERT_TRUE(file.commit());
        }
        ASSERT_TRUE(CAssayControlSetManager::GetInstance()->SetAssayControlSetDirectory(m_folder.path()));
        m_manager = CAssayParameterSetManagerEDT::Instance();
        m_manager->CreateNewAssayParameterSet();
        // "Before" is the name of none of the sets, so a test can tell a name the page left alone
        // from one it wrote or emptied.
        m_manager->SetAssayControlSetName(QStringLiteral("Before"));
        m_page = std::make_unique<CAPSIntegratedRun>(AcsEditor::ProcessPageContext(m_host), &m_frame);
        m_tree = m_page->findChild<QTreeWidget*>(QStringLiteral("treeWidgetAssayControlSet"));
        m_yes = m_page->findChild<QAbstractButton*>(QStringLiteral("rdbtnUseAssayInIntegratedRunYes"));
        m_no = m_page->findChild<QAbstractButton*>(QStringLiteral("rdbtnUseAssayInIntegratedRunNo"));
        ASSERT_TRUE(m_tree && m_yes && m_no);
    }
    void TearDown() override
    {
        // The page goes before the manager it works on. m_tree, m_yes and m_no belong to the page
        // and m_manager to the singleton, so none of the four may be used after this point.
        m_page.reset();
        CAssayParameterSetManagerEDT::Shutdown();
    }

    // isHidden() asks whether the widget itself was hidden. isVisible() would be false for all
    // children here, because these tests do not bring the page on screen.
    bool Shown(const char* name) const { return !m_page->findChild<QWidget*>(QLatin1String(name))->isHidden(); }
    // The tree as text: categories in brackets (with '*' for bold), their sets after them.
    QString TreeText() const
    {
        // With the set files of the fixture the first part reads "[Virology*] Set A,Set C": a bold
        // category, then its two sets in plain type, joined by a comma. A bold set would carry its
        // own '*' and so fail the comparison.
        QStringList parts;
        for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* category = m_tree->topLevelItem(i);
            QStringList children;
            for (int j = 0; j < category->childCount(); ++j)
                children << category->child(j)->text(0) + (category->child(j)->font(0).bold() ? "*" : "");
            parts << QStringLiteral("[%1%2] %3")
                         .arg(category->text(0), category->font(0).bold() ? QStringLiteral("*") : QString(),
                              children.join(QLatin1Char(',')));
        }
        return parts.join(QLatin1Char(' '));
    }
    QTreeWidgetItem* Item(const QString& text) const
    {
        // The recursive search finds categories and sets alike. For "Virology" it returns both the
        // category and the set of d.xml; the loop prefers the one with a parent, which is the set.
        // A category is returned only if no set has that text, and a null pointer if nothing
        // matches.
        const QList<QTreeWidgetItem*> items = m_tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive
                                                                          | Qt::MatchCaseSensitive);
        for (QTreeWidgetItem* item : items) {
            if (item->parent())
                return item;
        }
        return items.value(0);
    }
    // The user clicks an item of the tree.
    void Click(QTreeWidgetItem* item) const { m_tree->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect); }
    QString Selected() const
    {
        const QList<QTreeWidgetItem*> items = m_tree->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text(0);
    }

    QTemporaryDir m_folder;
    CPersistenceLibraries m_libraries;
    CMessageBoxRecorder m_boxes;
    // The host and the frame are declared before m_page because the page is built with both of
    // them. Members are destroyed in reverse order, so they outlast the page even without the
    // reset in TearDown.
    CFakePageHost m_host;
    QWidget m_frame;
    CAssayParameterSetManagerEDT* m_manager = nullptr;
    std::unique_ptr<CAPSIntegratedRun> m_page;
    QTreeWidget* m_tree = nullptr;
    QAbstractButton* m_yes = nullptr;
    QAbstractButton* m_no = nullptr;
};

TEST_F(IntegratedRunPage, FillsTheTreeByCategoryOnce)
{
    // The constructor leaves the tree empty; the first PopulateShow fills it.
    EXPECT_EQ(m_tree->topLevelItemCount(), 0);
    m_page->Populate(IPage::PopulateShow);
    // Categories stand in the order in which the files first bring them: Virology from a.xml,
    // Other for the empty category of b.xml, Bacteria from d.xml. Set C joins the group that is
    // already there.
    EXPECT_EQ(TreeText(), QStringLiteral("[Virology*] Set A,Set C [Other*] Set B [Bacteria*] Virology"));
    EXPECT_TRUE(m_tree->header()->isHidden());
    EXPECT_TRUE(Item(QStringLiteral("Set A"))->parent()->isExpanded());
    // Both answers missing: both warnings, the page is invalid.
    EXPECT_TRUE(Shown("btnWarningUseAssayinIntegratedRun"));
    EXPECT_TRUE(Shown("btnWarningACSNameinIntegratedRun"));
    EXPECT_FALSE(m_page->IsValid());
    // A set added later appears only after the next reset.
    QFile::copy(m_folder.filePath(QStringLiteral("a.xml")), m_folder.filePath(QStringLiteral("e.xml")));
    // e.xml is a copy of a.xml, so a second reading of the folder would put a third set under
    // Virology. The count of 2 shows that a refresh keeps the tree as it was filled.
    m_page->Populate(IPage::PopulateRefresh);
    EXPECT_EQ(m_tree->topLevelItem(0)->childCount(), 2);
    EXPECT_TRUE(m_host.m_calls.isEmpty());
}

TEST_F(IntegratedRunPage, EdgeCasesOfTheChoice)
{
    struct SCase
    {
        const char* name;
        // The step a row takes after "Yes" has been clicked. It receives the fixture as an
        // argument, so the lambdas in the table need no captures.
        std::function<void(IntegratedRunPage&)> act;
        const char* selected;
        // The name expected in the manager afterwards. "Before" means that answering "Yes" alone
        // writes nothing, while an empty text means that the step removed the earlier name.
        const char* stored;
        bool valid;
        bool answerWarning;
        bool nameWarning;
        bool treeEnabled;
    };
    const SCase cases[] = {
        {"yes without a selection", [](IntegratedRunPage&) {}, "", "Before", false, false, true, true},
        {"yes and a set", [](IntegratedRunPage& t) { t.Click(t.Item(QStringLiteral("Set C"))); }, "Set C", "Set C",
         true, false, false, true},
        {"a set named like a category is a set",
         [](IntegratedRunPage& t) { t.Click(t.Item(QStringLiteral("Virology"))); }, "Virology", "Virology", true, false,
         false, true},
        {"a click on a category", [](IntegratedRunPage& t) { t.Click(t.m_tree->topLevelItem(0)); }, "", "", false,
         false, true, true},
        {"a name that starts with a blank",
         [](IntegratedRunPage& t) {
             // This set has no file and is put straight into the tree. The click selects it, yet
             // its name is not stored and the name warning stays. The ClearSelection of the next
             // row removes it again.
             ExistingACSInfo blank;
             blank.acsName = QStringLiteral(" Blank");
             blank.category = QStringLiteral("Bacteria");
             t.m_page->AddAssayControlSetCategory(blank);
             t.Click(t.Item(QStringLiteral(" Blank")));
         },
         " Blank", "", false, false, true, true},
        {"yes then no",
         [](IntegratedRunPage& t) {
             // A set is chosen first so that "No" has something to take back: the name is emptied
             // and the selection goes. The page is valid without a set, because none is needed for
             // this answer.
             t.Click(t.Item(QStringLiteral("Set A")));
             t.m_no->click();
         },
         "", "", true, false, false, false},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.name);
        m_manager->SetAssayControlSetName(QStringLiteral("Before"));
        // The rows share one page, so each begins by dropping the answer and the tree of the row
        // before. Populate must follow, since the step of a row needs a filled tree to find its
        // item in.
        m_page->ClearSelection();
        m_page->Populate(IPage::PopulateShow);
        m_yes->click();
        row.act(*this);
        m_page->Populate(IPage::PopulateRefresh);
        EXPECT_EQ(Selected(), QLatin1String(row.selected));
        EXPECT_EQ(m_manager->GetAssayControlSetName(), QLatin1String(row.stored));
        EXPECT_EQ(m_page->IsValid(), row.valid);
        EXPECT_EQ(Shown("btnWarningUseAssayinIntegratedRun"), row.answerWarning);
        EXPECT_EQ(Shown("btnWarningACSNameinIntegratedRun"), row.nameWarning);
        EXPECT_EQ(m_tree->isEnabled(), row.treeEnabled);
        // Every change asks the frame for a refresh.
        EXPECT_TRUE(m_host.m_calls.contains(QStringLiteral("Populate 1")));
        // Without this a recorded call of one row would satisfy the check of the next.
        m_host.m_calls.clear();
    }
}

TEST_F(IntegratedRunPage, ClearSelectionForgetsTheAnswerWithoutRunningItsSlots)
{
    m_page->Populate(IPage::PopulateShow);
    m_yes->click();
    Click(Item(QStringLiteral("Set B")));
    ASSERT_EQ(m_manager->GetAssayControlSetName(), QStringLiteral("Set B"));
    // The spy is created after the clicks above, so it counts only what ClearSelection itself
    // emits.
    QSignalSpy changes(m_page.get(), &CAPSIntegratedRun::DataChanged);
    m_page->ClearSelection();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(m_yes->isChecked());
    EXPECT_FALSE(m_no->isChecked());
    EXPECT_EQ(m_tree->topLevelItemCount(), 0);
    EXPECT_FALSE(m_tree->isEnabled());
    // Only the widgets are reset; the record keeps its set. The warnings further down show that
    // the next PopulateShow does not derive a "Yes" from that stored name.
    EXPECT_EQ(m_manager->GetAssayControlSetName(), QStringLiteral("Set B"));
    m_page->Populate(IPage::PopulateShow);
    EXPECT_EQ(m_tree->topLevelItemCount(), 3);
    EXPECT_TRUE(Shown("btnWarningUseAssayinIntegratedRun"));
    EXPECT_TRUE(Shown("btnWarningACSNameinIntegratedRun"));
    // The two answers still exclude each other.
    m_no->click();
    // Qt does not let the checked button of an exclusive group be unchecked directly, so clearing
    // both answers could leave the two buttons independent. Clicking one after the other shows
    // that they are not.
    m_yes->click();
    EXPECT_FALSE(m_no->isChecked());
}

TEST_F(IntegratedRunPage, WarningsAndTheFrame)
{
    m_page->Populate(IPage::PopulateShow);
    // click() works on an enabled button even if it is not on screen, so the page need not be
    // shown to get the texts.
    m_page->findChild<QAbstractButton*>(QStringLiteral("btnWarningUseAssayinIntegratedRun"))->click();
    m_page->findChild<QAbstractButton*>(QStringLiteral("btnWarningACSNameinIntegratedRun"))->click();
    EXPECT_EQ(m_boxes.TitlesAndTexts(),
              (QStringList{QStringLiteral("Integrated run|Select \"Yes\", if the APS shall be used in integrated runs. "
                                          "Press \"No\", if the APS will not be used in integrated runs."),
                           QStringLiteral("Integrated run|Select an Assay Control Set.")}));
    const struct
    {
        bool guided;
        bool editing;
        const char* buttons;
    } states[] = {{true, false, "NB--"}, {true, true, "N--S"}, {false, false, "N---"}};
    // The page is not rebuilt or populated between the states, so it has to ask the host for both
    // flags whenever its buttons are queried.
    for (const auto& state : states) {
        m_host.m_bGuidedTour = state.guided;
        m_host.m_bEditingExisting = state.editing;
        EXPECT_EQ(ShownButtons(*m_page), QLatin1String(state.buttons));
    }
    EXPECT_EQ(m_page->GetTitle(), QStringLiteral("Integrated Run"));
    EXPECT_TRUE(m_page->GetHelpText().startsWith(QStringLiteral(
        "<html>If the Assay Parameter Set will be used in an integrated run (sample preparation and assay setup), "
        "select \"Yes\". Then,")));
    EXPECT_TRUE(m_page->GetHelpText().endsWith(QStringLiteral("setup runs.<br><br></html>")));
}
} // namespace
