// The internal control page over a set folder whose sets use known internal controls.
#include "AcsPagesFolder.h"

#include "editor/acs/pages/CFourthDialog.h"
#include "editor/frame/ProcessPageContext.h"

#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELLineEdit.h"

#include <QTableWidget>

namespace
{
using namespace AcsPagesTesting;
using AcsEditor::CFourthDialog;
using AcsEditor::IPage;

// Checks a page that names the set's internal control in one of two ways, by a table row of known
// pairs or by a typed name and ID. The fixture writes three sets whose controls become the table
// rows, then builds the page over the manager that holds the edited set. Tests change the set or
// the widgets, run Populate, and compare the stored pair with the page's validity and warnings.
// Populate has to follow a direct change of the set, because the page takes the pair over there.
class InternalControlPage : public CAcsPagesFolder
{
protected:
    // The folder and the protocol are in place before the page is built over them. Row order in
    // the tests follows the sets here: 0 is Alpha with an ID, 1 is Beta without one, 2 is Bad,
    // whose name holds a slash.
    void SetUp() override
    {
        CAcsPagesFolder::SetUp();
        Open({{QStringLiteral("Viral_Protocol"), {QStringLiteral("60")}, true}},
             {{QStringLiteral("Alpha"), QString(), QStringLiteral("IC Alpha"), QStringLiteral("ID0001")},
              {QStringLiteral("Beta"), QString(), QStringLiteral("IC Beta"), QString()},
              {QStringLiteral("Bad"), QString(), QStringLiteral("IC/Bad"), QStringLiteral("ID0002")}});
        m_manager->SetProtocol(QStringLiteral("Viral_Protocol"));
        m_page = new CFourthDialog(AcsEditor::ProcessPageContext(m_host), &m_frame);
    }

    // Replaces the whole control in the set behind the page's back, so the widgets show it only
    // after the next Populate.
    void SetIC(const QString& name, const QString& id)
    {
        CBioInternalControl ic;
        ic.SetName(name);
        ic.SetInternalControlID(id);
        EditedSet().SetInternalControl(ic);
    }
    // Reads the set and not the widgets, so it proves what was written back. An empty ID leaves
    // the separator at the end, as in "IC Beta|".
    QString StoredIC() const
    {
        const CBioInternalControl& ic = m_manager->GetAssayControlSetEDT()->GetAssayControlSet().GetInternalControl();
        return ic.GetName() + QLatin1Char('|') + ic.GetInternalControlID();
    }
    QTableWidget& Table() { return *Child<QTableWidget>(*m_page, "ICtableWidget"); }
    CZELLineEdit& Name() { return *Child<CZELLineEdit>(*m_page, "m_dfICName"); }
    CZELLineEdit& ID() { return *Child<CZELLineEdit>(*m_page, "m_dfICID"); }
    // The warning buttons shown, "N" name, "I" ID, "T" table, in that order.
    QString Warnings()
    {
        // isHidden asks for the button's own state, so the answer does not depend on whether its
        // parents are on screen.
        QString shown;
        if (!Child<CErrorButton>(*m_page, "m_warnBtnICName")->isHidden())
            shown += QLatin1Char('N');
        if (!Child<CErrorButton>(*m_page, "m_warnBtnICID")->isHidden())
            shown += QLatin1Char('I');
        if (!Child<CErrorButton>(*m_page, "m_warnBtnIC")->isHidden())
            shown += QLatin1Char('T');
        return shown;
    }
    QString Click(const char* button)
    {
        // Emptied first, so that the result holds just the boxes this click raised, each as title
        // and text joined by "|".
        m_boxes.Clear();
        Child<CErrorButton>(*m_page, button)->click();
        return m_boxes.TitlesAndTexts().join(QLatin1Char('\n'));
    }

    CFourthDialog* m_page = nullptr;
};

TEST_F(InternalControlPage, OpensOnTheKnownPairOrOnTheLineEdits)
{
    SetIC(QStringLiteral("IC Alpha"), QStringLiteral("ID0001"));
    m_page->Populate(IPage::PopulateShow);
    ASSERT_EQ(Table().rowCount(), 3);
    // Cells carry a leading blank for display, which must not reach the stored pair.
    EXPECT_EQ(Table().item(0, 0)->text(), QStringLiteral(" IC Alpha"));
    EXPECT_EQ(Table().item(0, 1)->text(), QStringLiteral(" ID0001"));
    EXPECT_EQ(Table().item(1, 0)->background().color(), QColor(243, 247, 252));
    EXPECT_FALSE(Table().item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(SelectedRow(Table()), 0);
    EXPECT_TRUE(Name().text().isEmpty());
    EXPECT_TRUE(ID().text().isEmpty());
    EXPECT_TRUE(m_page->IsValid());
    EXPECT_EQ(Warnings(), QString());

    // A pair that is not known: no row, its texts in the line edits.
    SetIC(QStringLiteral("IC Alpha"), QStringLiteral("ID0009"));
    m_page->Populate(IPage::PopulateShow);
    EXPECT_EQ(SelectedRow(Table()), -1);
    EXPECT_EQ(Name().text(), QStringLiteral("IC Alpha"));
    EXPECT_EQ(ID().text(), QStringLiteral("ID0009"));
    EXPECT_FALSE(m_page->IsValid());
    EXPECT_EQ(StoredIC(), QStringLiteral("IC Alpha|ID0009"));
    // Showing a set is no edit, so the host must not have been called by either Populate.
    EXPECT_TRUE(m_host.m_calls.isEmpty()) << qPrintable(m_host.m_calls.join(QLatin1Char(',')));
}

TEST_F(InternalControlPage, TheTwoWaysExcludeEachOther)
{
    m_page->Populate(IPage::PopulateShow);
    // The new set has no internal control yet. Only the missing name is reported, since an empty
    // ID is allowed.
    EXPECT_EQ(SelectedRow(Table()), -1);
    EXPECT_FALSE(m_page->IsValid());
    EXPECT_EQ(Warnings(), QStringLiteral("N"));
    EXPECT_EQ(Click("m_warnBtnICName"),
              QStringLiteral("Invalid Internal Control Name|") + CAssayControlSetEDT::GetICNameEmptyMessage());

    // A row: both line edits emptied, the pair stored without the cells' leading blank.
    Name().setText(QStringLiteral("Typed"));
    Table().selectRow(1);
    EXPECT_TRUE(Name().text().isEmpty());
    EXPECT_EQ(StoredIC(), QStringLiteral("IC Beta|"));
    EXPECT_TRUE(m_page->IsValid());

    // Typing clears the row and stores the typed name with the other line edit's text.
    Name().setText(QStringLiteral("IC New"));
    EXPECT_EQ(SelectedRow(Table()), -1);
    EXPECT_EQ(StoredIC(), QStringLiteral("IC New|"));
    // The warnings are read after a refresh, the step that follows an edit.
    m_page->Populate(IPage::PopulateRefresh);
    EXPECT_TRUE(m_page->IsValid()) << "an empty ID is valid";
    EXPECT_EQ(Warnings(), QString());
    EXPECT_TRUE(m_host.m_calls.contains(QStringLiteral("Populate 1")));
}

// A typed name and ID: the stored pair's validity, the warnings and each button's box.
struct STypedCase
{
    const char* name;
    const char* id;
    bool valid;
    // Uses the letters and the order of Warnings(), so "I" means that the ID button alone is
    // shown.
    const char* warnings;
    const char* nameBox; // title of the name button's box; empty when hidden
    const char* idBox;
};

TEST_F(InternalControlPage, TypedNamesAndIDsAreCheckedAgainstTheKnownOnes)
{
    // A known name or ID is refused when its partner differs: "IC Alpha" with ID0077 fails on the
    // name, "IC New" with ID0001 fails on the ID, which belongs to Alpha.
    const STypedCase cases[] = {
        {"IC New", "", true, "", "", ""},
        {"IC New", "ID0077", true, "", "", ""},
        {"IC Alpha", "ID0077", false, "N", "Duplicate Control Name", ""},
        {"IC New", "ID0001", false, "I", "", "Duplicate Control ID"},
        {"IC New", "!01%02*03", false, "I", "", "ID match Carrier Barcode"},
        {"IC New", "ab", false, "I", "", "Invalid Internal Control ID"},
        {"IC/New", "", false, "N", "Invalid Internal Control Name", ""},
    };
    m_page->Populate(IPage::PopulateShow);
    for (const STypedCase& c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + c.id);
        // The fields keep the previous case's texts, so the pair passes through a mixed state.
        // Between the third and fourth case it is "IC Alpha" with ID0001, a known pair, and the
        // name typed next must still end in a duplicate ID.
        ID().setText(QLatin1String(c.id));
        Name().setText(QLatin1String(c.name));
        m_page->Populate(IPage::PopulateRefresh);
        EXPECT_EQ(StoredIC(), QLatin1String(c.name) + QLatin1Char('|') + QLatin1String(c.id));
        EXPECT_EQ(m_page->IsValid(), c.valid);
        EXPECT_EQ(Warnings(), QLatin1String(c.warnings));
        // A field is valid exactly when its case names no box, as an empty title starts with the
        // terminating zero.
        EXPECT_EQ(Name().GetValidity(), *c.nameBox == 0);
        EXPECT_EQ(ID().GetValidity(), *c.idBox == 0);
        if (*c.nameBox) {
            // Only the title is compared. The added "|" makes it match in full and not as the
            // start of a longer title.
            EXPECT_TRUE(Click("m_warnBtnICName").startsWith(QLatin1String(c.nameBox) + QLatin1Char('|')));
        }
        if (*c.idBox) {
            EXPECT_TRUE(Click("m_warnBtnICID").startsWith(QLatin1String(c.idBox) + QLatin1Char('|')));
        }
    }
    // The same pair chosen from the table is valid.
    Table().selectRow(0);
    // The last case left "IC/New" in the name field, so the row must also clear that text and its
    // warning.
    m_page->Populate(IPage::PopulateRefresh);
    EXPECT_EQ(StoredIC(), QStringLiteral("IC Alpha|ID0001"));
    EXPECT_TRUE(m_page->IsValid());
    EXPECT_EQ(Warnings(), QString());
}

TEST_F(InternalControlPage, ARowThatBreaksTheRulesShowsOnlyTheTablesWarning)
{
    m_page->Populate(IPage::PopulateShow);
    // Choosing a row empties the line edits, so the slash in "IC/Bad" is reported at the table and
    // not at the name field. The bad pair is stored all the same.
    Table().selectRow(2);
    m_page->Populate(IPage::PopulateRefresh);
    EXPECT_EQ(StoredIC(), QStringLiteral("IC/Bad|ID0002"));
    EXPECT_FALSE(m_page->IsValid());
    EXPECT_EQ(Warnings(), QStringLiteral("T"));
    EXPECT_EQ(Click("m_warnBtnIC"),
              QStringLiteral("Invalid Internal Control Name in Table|Invalid Internal Control Name in Table"));
    // The box belongs to the frame the page was given as parent, not to the page itself.
    EXPECT_EQ(m_boxes.Boxes()[0].pParent, &m_frame);
}
} // namespace
