/*
 * Drives the assay controls page as a user would, typing into fields, clicking table rows and
 * pressing buttons, and after each action compares what the page shows with what the editing
 * manager holds. The first test builds the page over a fake host; the others use the fixture,
 * where NewSet puts a fresh set into the process's manager and ShowPage makes the page read it.
 * Settings that the page must find on opening therefore go into the manager between those two
 * calls, while Open does both at once. The manager is shared by the whole process, so it is shut
 * down after each test.
 */
#include "AssayControlsPageRig.h"

#include "tests/support/EditorPageTable.h"

namespace AssayControlsPageTests
{
using namespace AssayControlsPageRig;

// Checks the page's answers to its frame without a main widget: the host records calls as text,
// and a bare widget stands in for the frame.
TEST(AssayControlsPage, AnswersTheFrameAsItsStepRequires)
{
    // Only the make function of the row is used below; the expected titles and button patterns are
    // written out again in the checks.
    const SPageCase page[] = {{"CAPSAssayControls", &MakePage<CAPSAssayControls>, "Assay Controls", "Assay Controls",
                               "NB--", "NB--", "NB--", true}};
    for (const SPageCase& row : page) {
        // Locals are destroyed in reverse order, so the frame goes before the host, and whatever
        // the frame parents can still reach its host while it is destroyed.
        CFakePageHost host;
        QWidget frame;
        // The cast is unchecked, so each row of this table has to make a CAPSAssayControls; a row
        // for another page class would be undefined behaviour here.
        auto* controls = static_cast<CAPSAssayControls*>(row.make(&host, &frame));
        EXPECT_TRUE(controls->IsInitialized());
        // Title and buttons must be the same for a new set and for an existing one.
        for (bool editing : {false, true}) {
            host.m_bEditingExisting = editing;
            EXPECT_EQ(ShownButtons(*controls), QStringLiteral("NB--"));
            EXPECT_EQ(controls->GetTitle(), QStringLiteral("Assay Controls"));
        }
        // The ids -1 and 4 lie just outside the four places of the button pattern, and must be
        // answered with false.
        EXPECT_FALSE(controls->IsButtonShown(-1));
        EXPECT_FALSE(controls->IsButtonShown(4));
        EXPECT_TRUE(controls->GetExtraText().isEmpty());
        // Shown without a definition and without positive control replicates, it marks the field
        // and warns at its selected controls' button too.
        controls->Populate(IPage::PopulateShow);
        EXPECT_FALSE(controls->IsValid());
        EXPECT_TRUE(host.m_calls.contains(QStringLiteral("SetWidgetValidity txtPositiveCntrlReplicates 0")))
            << host.m_calls.join(QLatin1Char(',')).toStdString();
        // The frame is never shown, so isVisible would be false for every child; isVisibleTo asks
        // whether the button would show if the page did.
        EXPECT_TRUE(
            controls->findChild<QWidget*>(QStringLiteral("btnWarnSelectedAssayControls"))->isVisibleTo(controls));
    }
    // There is no fixture here whose TearDown shuts the manager down, so the test does it itself
    // and leaves no state to the next one.
    CAssayParameterSetManagerEDT::Shutdown();
}

// One typed replicate count: the field, the text, whether its warning button shows, and the box
// the button opens.
struct SReplicateCase
{
    // Rows of one definition stand next to each other, because the test opens a new set only when
    // this name changes.
    const char* definition;
    const char* field;
    const char* button;
    const char* text;
    // Also the negation of the page's expected validity while the text stands in the field.
    bool warned;
    // Title and message are filled in for every row but compared only for warned ones, joined as
    // "title|message".
    const char* title;
    const char* message;
};

// Reads back the manager's count behind a field. Any name other than the first two falls through
// to the NTC count without IC, so a new or misspelled field name would silently be compared with
// that count.
unsigned int Count(const QString& field)
{
    if (field == QLatin1String("txtPositiveCntrlReplicates"))
        return Manager()->GetACReplicateCount();
    if (field == QLatin1String("txtNbrCntrlReplicatesMMXIC"))
        return Manager()->GetNTCReplicateCountWithIC();
    return Manager()->GetNTCReplicateCountWithoutIC();
}

// Builds a table of 36 rows, four texts for each of nine pairs of definition and field, then types
// each one into the page and checks the stored count, the warning button, the validity and the
// box.
TEST_F(CAssayControlsPageTest, BoundsEachReplicateCountByTheDefinition)
{
    // The box titles are compared as whole strings, so they have to match the page's wording to
    // the letter.
    const char* positive = "No.of positive control replicates";
    const char* withIC = "No.of NTC with IC replicates";
    const char* ntc = "No. of NTC replicates";
    const char* from1 = "Enter a value between 1 and 50.";
    const char* from0 = "Enter a value between 0 and 50.";
    std::vector<SReplicateCase> cases;
    // Adds the values on both sides of each limit. With zeroAllowed false, 0 and 51 warn with
    // "between 1 and 50"; with it true, 0 passes and only 51 warns, with "between 0 and 50".
    const auto add = [&](const char* definition, const char* field, const char* button, bool zeroAllowed,
                         const char* title) {
        const char* message = zeroAllowed ? from0 : from1;
        cases.push_back({definition, field, button, "0", !zeroAllowed, title, message});
        cases.push_back({definition, field, button, "1", false, title, message});
        cases.push_back({definition, field, button, "50", false, title, message});
        cases.push_back({definition, field, button, "51", true, title, message});
    };
    const char* ac = "txtPositiveCntrlReplicates";
    const char* acButton = "btnWarnPositiveCntrlReplicates";
    const char* ic = "txtNbrCntrlReplicatesMMXIC";
    const char* icButton = "btnWarnNbrCntrlReplicatesMMXIC";
    const char* woic = "txtNbrCntrlReplicatesMMXWOIC";
    const char* woicButton = "btnWarnNbrCntrlReplicatesMMXWOIC";
    // Every definition has a positive control, and its count may not be 0.
    for (const char* definition : {"Ctrl Plain", "Ctrl Solo", "Ctrl Full", "Ctrl IvD"})
        add(definition, ac, acButton, false, positive);
    // Without an internal control reagent there is only the one NTC count, and it has to be at
    // least 1.
    add("Ctrl Solo", woic, woicButton, false, ntc);
    // Where the NTC also runs with IC, that count carries the minimum of 1 and the one without IC
    // may be 0.
    for (const char* definition : {"Ctrl Full", "Ctrl IvD"}) {
        add(definition, ic, icButton, false, withIC);
        add(definition, woic, woicButton, true, ntc);
    }

    CMessageBoxRecorder boxes;
    QString open;
    for (const SReplicateCase& row : cases) {
        SCOPED_TRACE(std::string(row.definition) + " " + row.field + " " + row.text);
        // Consecutive rows of a definition share one set and page, so a row starts from what the
        // row before it left in the fields.
        if (open != QLatin1String(row.definition)) {
            open = QString::fromLatin1(row.definition);
            Open(open);
        }
        CZELLineEdit* field = Field(row.field);
        ASSERT_TRUE(field->isVisibleTo(m_page));
        Type(field, QString::fromLatin1(row.text));
        EXPECT_EQ(field->text(), QLatin1String(row.text));
        // The manager receives the typed number even when it is out of range: 51 is stored as 51,
        // and only the warning and the validity tell the user.
        EXPECT_EQ(Count(QString::fromLatin1(row.field)), QString::fromLatin1(row.text).toUInt());
        EXPECT_EQ(Shown(row.button), row.warned);
        EXPECT_EQ(m_page->IsValid(), !row.warned);
        // Drops the boxes of earlier rows, so that the list compared below holds exactly the one
        // this click opens.
        boxes.Clear();
        if (row.warned) {
            Button(row.button)->click();
            EXPECT_EQ(boxes.TitlesAndTexts(),
                      QStringList(QString::fromLatin1(row.title) + QLatin1Char('|') + QLatin1String(row.message)));
        }
        // Back to a count that is valid for every field. IsValid covers the whole page, so a 51
        // left in the positive control field would fail the following rows of the NTC fields.
        Type(field, QStringLiteral("1"));
        EXPECT_FALSE(Shown(row.button));
    }
}

// Opens three definitions in turn: one without an NTC, one whose NTC runs only without IC, and one
// whose NTC runs both ways.
TEST_F(CAssayControlsPageTest, ShowsTheReplicateFieldsOfTheDefinitionsNTC)
{
    Open(kPlain);
    EXPECT_TRUE(Shown("txtPositiveCntrlReplicates"));
    for (const char* hidden : {"txtNbrCntrlReplicatesMMXIC", "txtNbrCntrlReplicatesMMXWOIC", "checkBoxNegC"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_EQ(Field("txtPositiveCntrlReplicates")->text(), QStringLiteral("1"));

    Open(kSolo);
    EXPECT_FALSE(Shown("txtNbrCntrlReplicatesMMXIC"));
    EXPECT_TRUE(Shown("txtNbrCntrlReplicatesMMXWOIC"));
    // The 2 is the default count written into the definition file, which NewSet copies into the
    // set through OverWriteAssayParameterSet.
    EXPECT_EQ(Field("txtNbrCntrlReplicatesMMXWOIC")->text(), QStringLiteral("2"));
    EXPECT_EQ(Find<QLabel>("lblNbrCntrlReplicatesMMXWOIC")->text(), QStringLiteral("Number of Solo NTC replicates"));
    // The label gives the lower limit only, and it agrees with the bounds test: 1 for this
    // definition, 0 for the NTC without IC of "Ctrl Full".
    EXPECT_EQ(Find<QLabel>("lblNbrCntrlReplicatesMMXWOICRange")->text(), QStringLiteral("( >= 1 )"));
    EXPECT_EQ(SelectedRows(), QStringList({"Solo NTC", "Solo PC"}));

    Open(kFull);
    EXPECT_TRUE(Shown("txtNbrCntrlReplicatesMMXIC"));
    EXPECT_EQ(Find<QLabel>("lblNbrCntrlReplicatesMMXIC")->text(),
              QStringLiteral("Number of Full NTC with IC replicates"));
    EXPECT_EQ(Find<QLabel>("lblNbrCntrlReplicatesMMXWOIC")->text(),
              QStringLiteral("Number of Full NTC without IC replicates"));
    EXPECT_EQ(Find<QLabel>("lblNbrCntrlReplicatesMMXWOICRange")->text(), QStringLiteral("( >= 0 )"));
    // Names from definition files are never read as rich text.
    EXPECT_EQ(Find<QLabel>("lblNbrCntrlReplicatesMMXIC")->textFormat(), Qt::PlainText);
    EXPECT_EQ(Find<QLabel>("lblNbrCntrlReplicatesMMXWOIC")->textFormat(), Qt::PlainText);
    EXPECT_TRUE(m_page->IsValid());
}

// The count, the row's table and the distribution check box are three views of one state, so each
// step changes one of them and checks them all.
TEST_F(CAssayControlsPageTest, MovesTheNTCWithoutICBetweenTheTables)
{
    Open(kFull);
    const QString ntc = QStringLiteral("Full NTC without IC");
    // The field and the box are looked up once; this holds because the page is not opened again
    // within the test.
    CZELLineEdit* field = Field("txtNbrCntrlReplicatesMMXWOIC");
    QCheckBox* box = Find<QCheckBox>("checkBoxNegC");
    const auto expect = [&](unsigned int count, bool selected, bool boxShown, bool distributed) {
        EXPECT_EQ(Manager()->GetNTCReplicateCountWithoutIC(), count);
        EXPECT_EQ(Manager()->GetDistributeNTCWithoutIC(), distributed);
        EXPECT_EQ(SelectedRows().contains(ntc), selected);
        // value(0) gives an empty string for an empty list, so the comparison also works when
        // nothing is available. When the NTC is deselected, it has to be the first available row.
        EXPECT_EQ(AvailableRows().value(0) == ntc, !selected);
        EXPECT_EQ(Shown("checkBoxNegC"), boxShown);
        EXPECT_EQ(Shown("labelNegC"), boxShown);
        EXPECT_EQ(box->isChecked(), distributed);
        EXPECT_TRUE(m_page->IsValid());
    };
    {
        // All checks fail inside the lambda, so the trace is what names the step.
        SCOPED_TRACE("the defaults");
        expect(1, true, true, false);
        EXPECT_EQ(SelectedRows().mid(0, 2), QStringList({"Full NTC with IC", ntc}));
    }
    {
        SCOPED_TRACE("count 0");
        Type(field, QStringLiteral("0"));
        expect(0, false, false, false);
        EXPECT_EQ(AvailableRows().first(), ntc);
    }
    {
        SCOPED_TRACE("count 1");
        Type(field, QStringLiteral("1"));
        expect(1, true, true, false);
    }
    {
        SCOPED_TRACE("on all racks");
        box->click();
        expect(1, true, true, true);
    }
    {
        SCOPED_TRACE("count 0 again");
        Type(field, QStringLiteral("0"));
        // Count 0 also clears the distribution flag set in the step before. It stays off when the
        // row is selected again below.
        expect(0, false, false, false);
    }
    {
        SCOPED_TRACE("selected from its slot");
        ClickAvailable(ntc);
        ASSERT_TRUE(Button("btnSelectAssayControl")->isEnabled());
        Button("btnSelectAssayControl")->click();
        // Selecting the row raises the count from 0 to 1, and the field follows although nothing
        // was typed.
        expect(1, true, true, false);
        EXPECT_EQ(field->text(), QStringLiteral("1"));
    }
    {
        SCOPED_TRACE("deselected from the selected table");
        ClickSelected(ntc);
        ASSERT_TRUE(Button("btnDeselectAssayControl")->isEnabled());
        Button("btnDeselectAssayControl")->click();
        expect(0, false, false, false);
        EXPECT_EQ(field->text(), QStringLiteral("0"));
    }
    // The NTC with IC never leaves.
    ClickSelected(QStringLiteral("Full NTC with IC"));
    EXPECT_FALSE(Button("btnDeselectAssayControl")->isEnabled());
}

TEST_F(CAssayControlsPageTest, SelectsAndDeselectsOptionalControls)
{
    Open(kFull);
    // Read from the manager, so that the checks cover the edited set as well as the tables.
    const auto selected = [] { return Names(Manager()->GetSelectedAssayControlList()); };
    ASSERT_EQ(selected(), QStringList({"Full PC", "Full PC2", "Full PC3"}));
    EXPECT_TRUE(AvailableRows().isEmpty());

    ClickSelected(QStringLiteral("Full PC2"));
    ASSERT_TRUE(Button("btnDeselectAssayControl")->isEnabled());
    Button("btnDeselectAssayControl")->click();
    EXPECT_EQ(selected(), QStringList({"Full PC", "Full PC3"}));
    EXPECT_EQ(AvailableRows(), QStringList({"Full PC2"}));

    // A mandatory control cannot be deselected.
    ClickSelected(QStringLiteral("Full PC"));
    EXPECT_FALSE(Button("btnDeselectAssayControl")->isEnabled());

    ClickSelected(QStringLiteral("Full PC3"));
    Button("btnDeselectAssayControl")->click();
    EXPECT_EQ(selected(), QStringList({"Full PC"}));
    EXPECT_EQ(AvailableRows(), QStringList({"Full PC2", "Full PC3"}));

    ClickAvailable(QStringLiteral("Full PC2"));
    // Control adds this row to the selection; a plain click would replace the first one, and only
    // one control would move.
    ClickAvailable(QStringLiteral("Full PC3"), Qt::ControlModifier);
    ASSERT_TRUE(Button("btnSelectAssayControl")->isEnabled());
    Button("btnSelectAssayControl")->click();
    EXPECT_EQ(selected(), QStringList({"Full PC", "Full PC2", "Full PC3"}));
    EXPECT_TRUE(AvailableRows().isEmpty());
    EXPECT_FALSE(Button("btnSelectAssayControl")->isEnabled());
    EXPECT_TRUE(m_page->IsValid());
}

TEST_F(CAssayControlsPageTest, AddsModifiesAndRemovesUserControls)
{
    Open(kFull);
    CMessageBoxRecorder boxes;
    // findChild matches object names exactly, so these strings have to follow the page's own
    // spelling.
    QAbstractButton* add = Button("btnAddAssayControl");
    QAbstractButton* modify = Button("btnChnageAssayControl");
    QAbstractButton* remove = Button("btnRemoveAssayControl");
    const auto additional = [] { return Names(Manager()->GetAdditionalAssayControlList()); };

    Type(Field("txtName"), QStringLiteral("User A"));
    // A name alone is not enough; the button waits for a concentration.
    EXPECT_FALSE(add->isEnabled());
    Type(Field("txtConcentration"), QStringLiteral("2.5"));
    ASSERT_TRUE(add->isEnabled());
    // The unit is not typed: it comes from the definition's concentration unit.
    EXPECT_EQ(Field("txtUnit")->text(), QStringLiteral("IU/ml"));
    add->click();
    ASSERT_EQ(additional(), QStringList({"User A"}));
    EXPECT_EQ(Manager()->GetAdditionalAssayControlList().first().GetConcentration(), 2.5);
    EXPECT_EQ(Manager()->GetAdditionalAssayControlList().first().GetUnit(), QStringLiteral("IU/ml"));
    EXPECT_TRUE(SelectedRows().contains(QStringLiteral("User A")));

    // Existing names, in any case, cannot be added.
    for (const char* name : {"user a", "FULL PC2", "full ntc WITH ic"}) {
        Type(Field("txtName"), QString::fromLatin1(name));
        // With a concentration given, only the name can be what keeps the button disabled.
        Type(Field("txtConcentration"), QStringLiteral("1"));
        EXPECT_FALSE(add->isEnabled()) << name;
    }
    // A name with a character outside the Latin set shows its warning and cannot be added.
    Type(Field("txtName"), QStringLiteral("Üser"));
    EXPECT_TRUE(Shown("btnNameWarrning"));
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(m_page->IsValid());
    boxes.Clear();
    Button("btnNameWarrning")->click();
    EXPECT_EQ(boxes.TitlesAndTexts(),
              QStringList(QStringLiteral("Invalid Name|Input value cannot be empty and cannot contain non-latin "
                                         "characters e.g. äöüÄÖÜ")));
    // The concentration is still the 1 typed in the loop, so correcting the name is enough to
    // enable the button. This control is never added.
    Type(Field("txtName"), QStringLiteral("User C"));
    EXPECT_FALSE(Shown("btnNameWarrning"));
    EXPECT_TRUE(add->isEnabled());

    // Modify: only to a new name that no row carries, or to another concentration.
    ClickSelected(QStringLiteral("User A"));
    EXPECT_EQ(Field("txtName")->text(), QStringLiteral("User A"));
    EXPECT_EQ(Field("txtConcentration")->text(), QStringLiteral("2.5"));
    // The fields still equal the clicked control, so there is nothing to modify.
    EXPECT_FALSE(modify->isEnabled());
    EXPECT_TRUE(remove->isEnabled());
    Type(Field("txtName"), QStringLiteral("full pc3"));
    EXPECT_FALSE(modify->isEnabled());
    Type(Field("txtName"), QStringLiteral("User B"));
    ASSERT_TRUE(modify->isEnabled());
    modify->click();
    // Still one entry: the control was renamed in place, not added a second time.
    EXPECT_EQ(additional(), QStringList({"User B"}));
    ClickSelected(QStringLiteral("User B"));
    Type(Field("txtConcentration"), QStringLiteral("7"));
    ASSERT_TRUE(modify->isEnabled());
    modify->click();
    EXPECT_EQ(Manager()->GetAdditionalAssayControlList().first().GetConcentration(), 7.0);

    // Remove asks; No keeps the control, Yes removes it.
    ClickSelected(QStringLiteral("User B"));
    boxes.Clear();
    boxes.AnswerNext({QMessageBox::No});
    remove->click();
    EXPECT_EQ(boxes.Questions(),
              QStringList(QStringLiteral("Remove Selected Item(s)|Do you want to remove the selected item(s)?")));
    EXPECT_EQ(additional(), QStringList({"User B"}));
    // The row is not clicked again: after No the control stays chosen, so the second click on the
    // button can remove it.
    boxes.AnswerNext({QMessageBox::Yes});
    remove->click();
    EXPECT_TRUE(additional().isEmpty());
    EXPECT_FALSE(SelectedRows().contains(QStringLiteral("User B")));
}

TEST_F(CAssayControlsPageTest, RemovesButNeverModifiesAControlTheDefinitionDropped)
{
    NewSet(kFull);
    // Puts a control that the definition does not list into the set directly. It must be there
    // before ShowPage, since the page reads the set when it opens.
    CSelectedAssayControlList controls = Manager()->GetSelectedAssayControlList();
    controls.append(CAssayControl(QStringLiteral("Old PC"), 3.0, true));
    Manager()->SetSelectedAssayControlList(controls);
    ShowPage();
    EXPECT_TRUE(Shown("btnWarnSelectedAssayControls"));
    EXPECT_FALSE(m_page->IsValid());

    ClickSelected(QStringLiteral("Old PC"));
    EXPECT_TRUE(Button("btnRemoveAssayControl")->isEnabled());
    EXPECT_FALSE(Button("btnChnageAssayControl")->isEnabled());
    EXPECT_FALSE(Button("btnDeselectAssayControl")->isEnabled());
    // A control the definition still lists is never removed this way.
    ClickSelected(QStringLiteral("Full PC2"));
    EXPECT_FALSE(Button("btnRemoveAssayControl")->isEnabled());

    // The last click chose "Full PC2", so the dropped control has to be chosen again before it can
    // be removed.
    ClickSelected(QStringLiteral("Old PC"));
    CMessageBoxRecorder boxes(QMessageBox::Yes);
    Button("btnRemoveAssayControl")->click();
    EXPECT_EQ(Names(Manager()->GetSelectedAssayControlList()), QStringList({"Full PC", "Full PC2", "Full PC3"}));
    EXPECT_FALSE(Shown("btnWarnSelectedAssayControls"));
    EXPECT_TRUE(m_page->IsValid());
}

TEST_F(CAssayControlsPageTest, ACustomPatternDropsTheReplicatesAndIvDLocksTheLists)
{
    NewSet(kFull);
    const QString first = QStringLiteral("To process a positive control");
    // Set before the page opens. The NTC counts, 1 each by the definition's defaults, have to be 0
    // once it shows.
    Manager()->SetUseCustomPattern(true);
    ShowPage();
    EXPECT_FALSE(Shown("AssayControlsGroupBox"));
    EXPECT_EQ(Manager()->GetACReplicateCount(), 0u);
    EXPECT_EQ(Manager()->GetNTCReplicateCountWithIC(), 0u);
    EXPECT_EQ(Manager()->GetNTCReplicateCountWithoutIC(), 0u);
    EXPECT_FALSE(m_page->GetHelpText().contains(first));
    EXPECT_TRUE(m_page->GetHelpText().startsWith(QStringLiteral("<html>In the \"List of assay controls\" panel")));
    // Counts of 0 would be out of range in the replicate fields, but with a custom pattern they do
    // not make the page invalid.
    EXPECT_TRUE(m_page->IsValid());

    Manager()->SetUseCustomPattern(false);
    // The old set holds counts of 0, so a new one is made to start from the defaults again.
    NewSet(kFull);
    ShowPage();
    EXPECT_TRUE(Shown("AssayControlsGroupBox"));
    EXPECT_TRUE(m_page->GetHelpText().startsWith(QStringLiteral("<html>") + first));

    Open(kIvDControls);
    EXPECT_FALSE(SelectedTable()->isEnabled());
    EXPECT_FALSE(AvailableTable()->isEnabled());
    // For "Ctrl Full" such a name and concentration enable the button. This definition allows user
    // controls too, so it is being IvD that keeps the button disabled.
    Type(Field("txtName"), QStringLiteral("User A"));
    Type(Field("txtConcentration"), QStringLiteral("1"));
    EXPECT_FALSE(Button("btnAddAssayControl")->isEnabled());
}

// The page keeps what the user clicked as values: a repopulation (a replicate edit) or a table
// that derives its rows again leaves nothing behind that the buttons could reach.
TEST_F(CAssayControlsPageTest, KeepsTheClickedControlsThroughRepopulation)
{
    Open(kFull);
    // Every question would be answered with Yes, so a control that survives was not saved by the
    // box.
    CMessageBoxRecorder boxes(QMessageBox::Yes);
    ClickSelected(QStringLiteral("Full PC2"));
    ASSERT_TRUE(Button("btnDeselectAssayControl")->isEnabled());
    // Any valid count will do: the edit repopulates the page, which forgets the clicked row.
    Type(Field("txtPositiveCntrlReplicates"), QStringLiteral("3"));
    EXPECT_FALSE(Button("btnDeselectAssayControl")->isEnabled());
    // Qt ignores click() on a disabled button, so the set has to stay complete.
    Button("btnDeselectAssayControl")->click();
    Button("btnRemoveAssayControl")->click();
    EXPECT_EQ(Names(Manager()->GetSelectedAssayControlList()), QStringList({"Full PC", "Full PC2", "Full PC3"}));
    ClickSelected(QStringLiteral("Full PC2"));
    Button("btnDeselectAssayControl")->click();
    EXPECT_EQ(Names(Manager()->GetSelectedAssayControlList()), QStringList({"Full PC", "Full PC3"}));

    // The NTC without IC is a row the table derives again at every row count.
    ClickSelected(QStringLiteral("Full NTC without IC"));
    for (int i = 0; i < 3; ++i) {
        // Called for its side effect of deriving the rows again; the result is not needed. The
        // choice made before must still lead to the NTC afterwards.
        SelectedTable()->model()->rowCount();
        SelectedTable()->viewport()->repaint();
    }
    Button("btnDeselectAssayControl")->click();
    EXPECT_EQ(Manager()->GetNTCReplicateCountWithoutIC(), 0u);

    Type(Field("txtName"), QStringLiteral("User A"));
    Type(Field("txtConcentration"), QStringLiteral("1"));
    Button("btnAddAssayControl")->click();
    ClickSelected(QStringLiteral("User A"));
    // The same for a user control: after the edit the button has no chosen row to remove, until
    // the row is clicked again.
    Type(Field("txtPositiveCntrlReplicates"), QStringLiteral("2"));
    Button("btnRemoveAssayControl")->click();
    EXPECT_EQ(Names(Manager()->GetAdditionalAssayControlList()), QStringList({"User A"}));
    ClickSelected(QStringLiteral("User A"));
    Button("btnRemoveAssayControl")->click();
    EXPECT_TRUE(Manager()->GetAdditionalAssayControlList().isEmpty());
}
} // namespace AssayControlsPageTests
