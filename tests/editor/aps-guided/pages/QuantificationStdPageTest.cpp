// The assay standards page in the editor's main widget over the process's editing manager and
// written assay definitions: its tabs, the replicates, the dilution series with its preview, the
// transfers between the standards tables and the page's validity.
#include "StandardsPageRig.h"

#include <QCheckBox>

namespace
{
using namespace StandardsPageRig;
using ApsTestDefinitions::kDisc;
using ApsTestDefinitions::kInstrumentMix;
using ApsTestDefinitions::kIvD;
using ApsTestDefinitions::kMandatorySeries;

// Tab texts are compared exactly and in order, so where both tabs show, this one comes first.
const QString kPredefined = QStringLiteral("Predefined standards");
const QString kSeries = QStringLiteral("Standard dilution series");

// One definition and series choice with what the page should then show. A row without tabs also
// expects the details group around them to be hidden.
struct STabsCase
{
    const char* definition;
    // Only a request to the set: a definition with a mandatory series or with no dilution
    // parameters overrules it.
    bool seriesUsed;
    QStringList tabs;
    // False also selects the extra checks for a set without standards: a replicate count of 0 and
    // a valid page.
    bool replicatesShown;
};

TEST_F(CStandardsPageTest, ShowsTheTabsOfTheDefinitionsStandardsAndTheSeries)
{
    const STabsCase cases[] = {
        {"HBV Quant", true, {kPredefined, kSeries}, true},
        {"HBV Quant", false, {kPredefined}, true},
        {"CMV Quant", true, {kSeries}, true},
        // The mandatory series is used whatever a page writes: the definition answers itself.
        {"CMV Quant", false, {kSeries}, true},
        {"Disc Screen", false, {}, false},
        // No series without dilution parameters.
        {"Disc Screen", true, {}, false},
    };
    for (const STabsCase& row : cases) {
        SCOPED_TRACE(testing::Message() << row.definition << " series " << row.seriesUsed);
        NewSetOf(QString::fromLatin1(row.definition), row.seriesUsed);
        ShowPage();
        EXPECT_EQ(TabTexts(), row.tabs);
        // isVisibleTo(m_page) asks whether the widget would show if the page did, so the check
        // does not need the window on screen.
        EXPECT_EQ(Child("AssayStandardDetailsGroupBox")->isVisibleTo(m_page), !row.tabs.isEmpty());
        EXPECT_EQ(Child("AssayStandardsGroupBox")->isVisibleTo(m_page), row.replicatesShown);
        if (!row.replicatesShown) {
            // Without standards the set counts no standard replicates, and the page is valid.
            EXPECT_EQ(Manager()->GetStandardReplicateCount(), 0U);
            EXPECT_TRUE(m_page->IsValid());
        }
    }
    // The frame re-arranges the tabs when another definition is chosen in quick mode.
    NewSetOf(kInstrumentMix, true);
    // The page still stands as the last row left it, without tabs. This call alone, with no new
    // ShowPage(), has to bring in both tabs of the new set.
    m_rig->widget->AdjustQuantificationStandardTabsInGuidedTour();
    EXPECT_EQ(TabTexts(), QStringList({kPredefined, kSeries}));
}

// One typed entry and whether the page accepts it. Typed values stay in the page, so a row builds
// on the rows before it.
struct SBoundCase
{
    const char* field;
    const char* text;
    bool valid;
};

TEST_F(CStandardsPageTest, MarksTheDilutionParametersOutsideTheirBounds)
{
    NewSetOf(kInstrumentMix, true);
    ShowPage();
    // The default series has no initial concentration yet.
    EXPECT_TRUE(TabWarns("pageStandardWithDilutionParameter"));
    EXPECT_FALSE(m_page->IsValid());
    // With a concentration the whole page becomes valid, so that a later warning can only come
    // from the field a row types into.
    Type("txtInitialConcentration", QStringLiteral("5"));
    ASSERT_FALSE(TabWarns("pageStandardWithDilutionParameter"));
    ASSERT_TRUE(m_page->IsValid());

    // Each field ends on an accepted value before the next one is touched, so at most one field is
    // out of bounds at a time: 200.1 is followed by 10 before the concentration becomes 0. The
    // factor bounds 2 and 200 are themselves accepted, the concentration has to be above 0 and the
    // count at least 2. The last accepted values 10, 0.1 and 2 are what the checks after the loop
    // read.
    const SBoundCase cases[] = {
        {"txtDilutionFactor", "1.9", false},      {"txtDilutionFactor", "2", true},
        {"txtDilutionFactor", "200", true},       {"txtDilutionFactor", "200.1", false},
        {"txtDilutionFactor", "10", true},        {"txtInitialConcentration", "0", false},
        {"txtInitialConcentration", "0.1", true}, {"txtNumberofStandards", "1", false},
        {"txtNumberofStandards", "2", true},
    };
    // Keyed by std::string so that the lookup compares the text of the field names, not their
    // addresses. at() throws for a field without an entry, which fails the test.
    const std::map<std::string, const char*> warnings = {{"txtDilutionFactor", "btnWarnDilutionFactor"},
                                                         {"txtInitialConcentration", "btnWarnInitialConcentration"},
                                                         {"txtNumberofStandards", "btnWarnnumberOfStandards"}};
    // A tab widget hides the pages that are not current, and isVisibleTo() is false for anything
    // on them. The warning buttons can be checked only with their tab in front.
    Tabs()->setCurrentWidget(Child("pageStandardWithDilutionParameter"));
    for (const SBoundCase& row : cases) {
        SCOPED_TRACE(testing::Message() << row.field << " " << row.text);
        Type(row.field, QString::fromLatin1(row.text));
        // A rejected entry stays in the field as typed; it is marked, not corrected or refused.
        EXPECT_EQ(Child<QLineEdit>(row.field)->text(), QString::fromLatin1(row.text));
        // One verdict has to show in four places at once: the field's warning button, the mark on
        // the tab, the page's validity and the preview, which has rows only while the series is
        // valid.
        EXPECT_EQ(Child(warnings.at(row.field))->isVisibleTo(m_page), !row.valid);
        EXPECT_EQ(TabWarns("pageStandardWithDilutionParameter"), !row.valid);
        EXPECT_EQ(m_page->IsValid(), row.valid);
        EXPECT_EQ(Child<QTableView>("tblStandards")->model()->rowCount() > 0, row.valid);
    }
    // Every keystroke reached the set, the last values included.
    EXPECT_DOUBLE_EQ(Manager()->GetStandardsSeriesDilutionFactor(), 10.0);
    EXPECT_DOUBLE_EQ(Manager()->GetStandardsSeriesInitialConcentration(), 0.1);
    EXPECT_EQ(Manager()->GetStandardsSeriesNumberOfStandards(), 2U);
}

// Three typed parameters and the preview they give, from the initial concentration downwards, with
// as many entries as the count.
struct SSeriesCase
{
    const char* initial;
    const char* factor;
    const char* count;
    QStringList concentrations;
};

TEST_F(CStandardsPageTest, PreviewsTheSeriesAsTyped)
{
    // Each concentration is the one before divided by the factor: 1000 / 10 = 100, then 100 / 10 =
    // 10. The texts are compared, not the numbers, because the form matters too: 1 / 2 shows as
    // 0.5, but 1 / 4 as 2.5E-01.
    const SSeriesCase cases[] = {
        {"1000", "10", "3", {QStringLiteral("1000"), QStringLiteral("100"), QStringLiteral("10")}},
        {"1", "2", "2", {QStringLiteral("1"), QStringLiteral("0.5")}},
        {"1", "4", "2", {QStringLiteral("1"), QStringLiteral("2.5E-01")}},
    };
    NewSetOf(kMandatorySeries, true);
    ShowPage();
    // The definition gives no replicate count for its standards.
    EXPECT_EQ(Child<QLineEdit>("txtNbrReplicates")->text(), QStringLiteral("0"));
    EXPECT_FALSE(m_page->IsValid());
    // A count of 0 alone keeps the page invalid, so it is set once here and the rows vary only the
    // series.
    Type("txtNbrReplicates", QStringLiteral("3"));
    EXPECT_EQ(Manager()->GetStandardReplicateCount(), 3U);
    for (const SSeriesCase& row : cases) {
        SCOPED_TRACE(row.concentrations.join(QLatin1Char(' ')).toStdString());
        // Until the third entry the series mixes this row with the one before: after 1000, 10 and
        // 3, typing 1 first gives a series of 1, 10 and 3. The preview is therefore read only
        // after all three.
        Type("txtInitialConcentration", QString::fromLatin1(row.initial));
        Type("txtDilutionFactor", QString::fromLatin1(row.factor));
        Type("txtNumberofStandards", QString::fromLatin1(row.count));
        EXPECT_EQ(Column("tblStandards", 2), row.concentrations);
        // value(0) gives an empty text for an empty preview, so the comparison fails instead of
        // reading past the end of the list.
        EXPECT_EQ(Column("tblStandards", 1).value(0), QStringLiteral("CMV Std-1"));
        EXPECT_TRUE(m_page->IsValid());
    }
}

// The selected table holds the mandatory "HBV High", the optional "HBV Low" and "Old Std", which
// the definition does not list.
struct SChoiceCase
{
    const char* name;
    // Rows of the selected table: 0 is "HBV High", 1 is "HBV Low" and 2 is "Old Std".
    QList<int> rows;
    // The rows a click chooses: a mandatory standard's cells are not enabled, so a click passes it.
    int chosen;
    // Whether the button that moves standards back to the available table is enabled.
    bool toRight;
    bool remove;
};

TEST_F(CStandardsPageTest, EnablesTheTransfersByTheChosenStandards)
{
    // Moving needs a choice of optional standards only, removing a choice of unlisted ones only,
    // so rows 1 and 2 together enable neither. A click on mandatory row 0 chooses nothing: {0}
    // leaves both buttons off, while {0, 1} counts as row 1 alone and can be moved.
    const SChoiceCase cases[] = {
        {"mandatory", {0}, 0, false, false},
        {"optional", {1}, 1, true, false},
        {"unlisted", {2}, 1, false, true},
        {"mixed", {1, 2}, 2, false, false},
        {"mandatory and optional", {0, 1}, 1, true, false},
    };
    for (const QString& definition : {kInstrumentMix, kFixedDistribution}) {
        SCOPED_TRACE(qPrintable(definition));
        NewSetOf(definition, false);
        CStandard low;
        // Taken from the definition, this standard counts as listed; "Old Std" below has nothing
        // but a name the definition does not know.
        ASSERT_TRUE(Manager()->GetAssayDefinitionStandard(QStringLiteral("HBV Low"), low));
        Manager()->AddSelectedQuantificationStandard(low);
        CStandard old;
        old.SetName(QStringLiteral("Old Std"));
        Manager()->AddSelectedQuantificationStandard(old);
        ShowPage();
        // The cases address standards by row number, so a different order has to stop the test
        // here. "HBV High" is present without being added, being mandatory.
        ASSERT_EQ(Column("tblSelectedQuantStds", 2),
                  QStringList({QStringLiteral("HBV High"), QStringLiteral("HBV Low"), QStringLiteral("Old Std")}));
        // The unlisted standard fails the check: the warning and the remove button show.
        EXPECT_TRUE(Child("btnWarnOutPutRack")->isVisibleTo(m_page));
        EXPECT_TRUE(Child("btnRemoveQuantStd")->isVisibleTo(m_page));
        EXPECT_TRUE(TabWarns("pagePreDefinedStandards"));
        EXPECT_FALSE(m_page->IsValid());
        for (const SChoiceCase& row : cases) {
            SCOPED_TRACE(row.name);
            ClickRows("tblSelectedQuantStds", row.rows, 2);
            EXPECT_EQ(Child<QTableView>("tblSelectedQuantStds")->selectionModel()->selectedRows().size(), row.chosen);
            EXPECT_EQ(Child("btnToRight")->isEnabled(), row.toRight);
            EXPECT_EQ(Child("btnRemoveQuantStd")->isEnabled(), row.remove);
            // This button serves the available table, where nothing is chosen in any of the cases.
            EXPECT_FALSE(Child("btnToLeft")->isEnabled());
        }
        // The clicks changed only the selection; the set still holds the same standards in the
        // same order.
        EXPECT_EQ(SelectedNames(),
                  QStringList({QStringLiteral("HBV High"), QStringLiteral("HBV Low"), QStringLiteral("Old Std")}));
    }
}

TEST_F(CStandardsPageTest, MovesOptionalStandardsBetweenTheTables)
{
    NewSetOf(kInstrumentMix, false);
    ShowPage();
    // The mandatory "HBV High" is already in the set, which leaves only the optional standard to
    // offer.
    ASSERT_EQ(Column("tblAvailableQuantStds", 1), QStringList(QStringLiteral("HBV Low")));
    // Choosing in one table clears the other's selection.
    ClickRows("tblSelectedQuantStds", {0}, 2);
    ClickRows("tblAvailableQuantStds", {0}, 1);
    EXPECT_TRUE(Child<QTableView>("tblSelectedQuantStds")->selectionModel()->selectedRows().isEmpty());
    EXPECT_FALSE(Child("btnToRight")->isEnabled());
    ASSERT_TRUE(Child("btnToLeft")->isEnabled());
    QTest::mouseClick(Child<QAbstractButton>("btnToLeft"), Qt::LeftButton);
    EXPECT_EQ(SelectedNames(), QStringList({QStringLiteral("HBV High"), QStringLiteral("HBV Low")}));
    EXPECT_TRUE(Column("tblAvailableQuantStds", 1).isEmpty());
    // The refresh reset the choice.
    EXPECT_FALSE(Child("btnToLeft")->isEnabled());
    EXPECT_TRUE(m_page->IsValid());

    // The moved standard was appended behind "HBV High", hence row 1. Moving it back restores both
    // tables to their first state.
    ClickRows("tblSelectedQuantStds", {1}, 2);
    ASSERT_TRUE(Child("btnToRight")->isEnabled());
    QTest::mouseClick(Child<QAbstractButton>("btnToRight"), Qt::LeftButton);
    EXPECT_EQ(SelectedNames(), QStringList(QStringLiteral("HBV High")));
    EXPECT_EQ(Column("tblAvailableQuantStds", 1), QStringList(QStringLiteral("HBV Low")));
}

TEST_F(CStandardsPageTest, CarriesAClickedDistributionIntoTheSet)
{
    NewSetOf(kInstrumentMix, false);
    ShowPage();
    auto* table = Child<QTableView>("tblSelectedQuantStds");
    ASSERT_EQ(table->model()->index(0, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // The check box of the first row.
    const QRect cell = table->visualRect(table->model()->index(0, 1));
    // An item view takes mouse events on its viewport, and visualRect() is in viewport
    // coordinates. The small offset from the cell's corner aims at the check box itself, since a
    // click elsewhere in the cell would not toggle it.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(10, 8));
    ASSERT_EQ(Manager()->GetSelectedQuantificationStandardList().size(), 1);
    // The box was checked before the click, so false shows that the change went through the table
    // into the set.
    EXPECT_FALSE(Manager()->GetSelectedQuantificationStandardList().at(0).GetDistributeToAllOutputPlates());
}

TEST_F(CStandardsPageTest, RemovesUnlistedStandardsOnlyWhenTheUserAgrees)
{
    NewSetOf(kInstrumentMix, false);
    CStandard old;
    old.SetName(QStringLiteral("Old Std"));
    Manager()->AddSelectedQuantificationStandard(old);
    ShowPage();
    CMessageBoxRecorder boxes;
    // The answers are used up in order, one per box, and the loop below runs through the same
    // order.
    boxes.AnswerNext({QMessageBox::No, QMessageBox::Yes});
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        // Chosen anew in each round. "Old Std" is still row 1 the second time because the answer
        // No left it in the set.
        ClickRows("tblSelectedQuantStds", {1}, 2);
        ASSERT_TRUE(Child("btnRemoveQuantStd")->isEnabled());
        QTest::mouseClick(Child<QAbstractButton>("btnRemoveQuantStd"), Qt::LeftButton);
        if (answer == QMessageBox::No) {
            EXPECT_EQ(SelectedNames(), QStringList({QStringLiteral("HBV High"), QStringLiteral("Old Std")}));
        }
    }
    // One question for each click, the declined one included.
    ASSERT_EQ(boxes.Boxes().size(), 2U);
    const CMessageBoxRecorder::SBox& box = boxes.Boxes().front();
    EXPECT_EQ(box.icon, QMessageBox::Question);
    EXPECT_EQ(box.title, QStringLiteral("Remove Selected Item(s)"));
    EXPECT_EQ(box.text, QStringLiteral("Do you want to remove the selected item(s)?"));
    EXPECT_EQ(box.pParent, m_page);
    EXPECT_EQ(box.buttons.size(), 2);
    EXPECT_FALSE(box.defaultButton.isEmpty());
    // With the unlisted standard gone, the warning button, the mark on the tab and the page's
    // invalid state have to clear together.
    EXPECT_EQ(SelectedNames(), QStringList(QStringLiteral("HBV High")));
    EXPECT_FALSE(Child("btnWarnOutPutRack")->isVisibleTo(m_page));
    EXPECT_FALSE(TabWarns("pagePreDefinedStandards"));
    EXPECT_TRUE(m_page->IsValid());
}

TEST_F(CStandardsPageTest, ShowsTheWarningsOfItsButtons)
{
    NewSetOf(kInstrumentMix, true);
    CStandard old;
    old.SetName(QStringLiteral("Old Std"));
    Manager()->AddSelectedQuantificationStandard(old);
    ShowPage();
    // 51 is one above the upper bound of 50, and the two values below are one under their lower
    // bound of 2. The initial concentration needs no entry, as a new series has none and warns by
    // itself.
    Type("txtNbrReplicates", QStringLiteral("51"));
    Type("txtDilutionFactor", QStringLiteral("1"));
    Type("txtNumberofStandards", QStringLiteral("1"));
    CMessageBoxRecorder boxes;
    for (const char* button : {"btnWarnNbrReplicates", "btnWarnOutPutRack", "btnWarnDilutionFactor",
                               "btnWarnInitialConcentration", "btnWarnnumberOfStandards"}) {
        SCOPED_TRACE(button);
        // The button's tab has to be in front, or the button would be hidden and could not be
        // clicked. qstrcmp() compares the texts, where == would compare pointers.
        Tabs()->setCurrentWidget(Child(qstrcmp(button, "btnWarnOutPutRack") == 0
                                           ? "pagePreDefinedStandards"
                                           : "pageStandardWithDilutionParameter"));
        auto* warning = Child<QAbstractButton>(button);
        ASSERT_TRUE(warning->isVisibleTo(m_page));
        QTest::mouseClick(warning, Qt::LeftButton);
    }
    QString findings;
    // The text for the standards is not fixed: the manager is asked for its findings, and the box
    // has to show the same words.
    ASSERT_FALSE(Manager()->ValidateSelectedStandards(findings));
    // One "title|text" entry per box, in the order in which the buttons were clicked.
    EXPECT_EQ(boxes.Notices(),
              QStringList({QStringLiteral("Number of replicates|Enter a value between 1 and 50."),
                           QStringLiteral("Assay standards|") + findings,
                           QStringLiteral("Dilution factor|Enter a value between 2 and 200"),
                           QStringLiteral("Initial concentration|Enter a value greater than 0"),
                           QStringLiteral("Number of standards|Enter a value greater than or equal to 2.")}));
    for (const CMessageBoxRecorder::SBox& box : boxes.Boxes()) {
        EXPECT_EQ(box.icon, QMessageBox::Warning);
        // These warnings belong to the main widget, unlike the removal question, whose parent is
        // the page.
        EXPECT_EQ(box.pParent, m_rig->widget.get());
        EXPECT_EQ(box.buttons.size(), 1);
    }
}

TEST_F(CStandardsPageTest, AnIvDDefinitionLocksBothTables)
{
    NewSetOf(kIvD, false);
    ShowPage();
    EXPECT_EQ(Column("tblSelectedQuantStds", 2), QStringList(QStringLiteral("HIV Cal")));
    EXPECT_FALSE(Child("tblSelectedQuantStds")->isEnabled());
    EXPECT_FALSE(Child("tblAvailableQuantStds")->isEnabled());
    NewSetOf(kInstrumentMix, false);
    // The page is not shown anew, only populated, so this proves that the lock is lifted again
    // when the definition changes.
    m_rig->widget->Populate(IPage::PopulateShow);
    EXPECT_TRUE(Child("tblSelectedQuantStds")->isEnabled());
    EXPECT_TRUE(Child("tblAvailableQuantStds")->isEnabled());
}

TEST_F(CStandardsPageTest, ACustomPatternHidesTheReplicatesAndCountsNone)
{
    NewSetOf(kInstrumentMix, false);
    // The count starts at 2, so the 0 checked below is an effect of the custom pattern and not the
    // set's initial value.
    ASSERT_EQ(Manager()->GetStandardReplicateCount(), 2U);
    Manager()->SetUseCustomPattern(true);
    ShowPage();
    EXPECT_FALSE(Child("AssayStandardsGroupBox")->isVisibleTo(m_page));
    EXPECT_EQ(Manager()->GetStandardReplicateCount(), 0U);
    // The replicate warning inside the hidden group does not count.
    EXPECT_TRUE(m_page->IsValid());
}

TEST_F(CStandardsPageTest, AnEditKeepsTheStoredDistributionOfTheSeries)
{
    // Both values are tried because an edit that wrote a fixed default into the set would still
    // pass with one of them.
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored);
        NewSetOf(kInstrumentMix, true);
        Manager()->SetStandardsSeriesDistribution(stored);
        ShowPage();
        EXPECT_EQ(Child<QCheckBox>("checkBoxDistributeToAllOutputPlates")->isChecked(), stored);
        // Editing another field of the series must not carry a different distribution into the set
        // along with the concentration.
        Type("txtInitialConcentration", QStringLiteral("50"));
        EXPECT_DOUBLE_EQ(Manager()->GetStandardsSeriesInitialConcentration(), 50.0);
        EXPECT_EQ(Manager()->GetStandardsSeriesDistribution(), stored);
    }
    // The user's click is what the set keeps.
    QTest::mouseClick(Child<QCheckBox>("checkBoxDistributeToAllOutputPlates"), Qt::LeftButton);
    // The last round stored false, so a single click turns it to true.
    EXPECT_TRUE(Manager()->GetStandardsSeriesDistribution());
}

TEST_F(CStandardsPageTest, AnswersTheSameBehindAnotherPage)
{
    NewSetOf(kInstrumentMix, false);
    // 0 is out of range for the replicates and gives the page a warning to answer for.
    Manager()->SetStandardReplicateCount(0);
    // This test needs real visibility, hence a shown window and isVisible() in place of
    // isVisibleTo().
    m_rig->widget->show();
    ShowPage();
    ASSERT_TRUE(m_rig->widget->isVisible());
    ASSERT_TRUE(m_page->isVisible());
    ASSERT_TRUE(Child("btnWarnNbrReplicates")->isVisible());
    EXPECT_FALSE(m_page->IsValid());
    // The frame moves on; a refresh of the page behind the current one answers as before.
    m_rig->Show(IControllerFrame::ProcessWizardAPS, MainWidgetRig::GuidedNew, DialogAPSSampleInput);
    ASSERT_FALSE(m_page->isVisible());
    m_page->Populate(IPage::PopulateRefresh);
    // A child of a hidden page is never isVisible(), so a validity read from the warning button
    // that way would wrongly turn true here.
    EXPECT_FALSE(m_page->IsValid());
    // The opposite direction: a corrected count has to make the page valid while it is still
    // hidden.
    Manager()->SetStandardReplicateCount(3);
    m_page->Populate(IPage::PopulateRefresh);
    EXPECT_TRUE(m_page->IsValid());
}

TEST_F(CStandardsPageTest, BehavesTheSameInUpdateMode)
{
    NewSetOf(kInstrumentMix, true);
    // Flow and mode are both set before the page is shown, so that it is filled in update mode
    // from the start.
    m_rig->SetFlow(MainWidgetRig::Editing);
    m_rig->widget->SetMode(IControllerFrame::ModeUpdate);
    ShowPage(MainWidgetRig::Editing);
    EXPECT_EQ(TabTexts(), QStringList({kPredefined, kSeries}));
    Type("txtInitialConcentration", QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(Manager()->GetStandardsSeriesInitialConcentration(), 7.0);
    // The typed concentration was the only value the new series lacked, as in the bounds test.
    EXPECT_TRUE(m_page->IsValid());
    EXPECT_TRUE(m_page->GetHelpText().contains(QStringLiteral("press \"Standard dilution series\"")));
    EXPECT_TRUE(m_page->IsButtonShown(IPage::ButtonNext));
    EXPECT_TRUE(m_page->IsButtonShown(IPage::ButtonBack));
    EXPECT_FALSE(m_page->IsButtonShown(IPage::ButtonFinish));
    EXPECT_EQ(m_page->GetTitle(), QStringLiteral("Assay Standards"));
}
} // namespace
