// The assay definition page in the editor's main widget over the test definitions: the tree, the
// answers each definition fixes or offers, the information and warning boxes, validity, and what a
// save keeps of the edited set.
#include "ApsPageRig.h"

#include "editor/aps-guided/pages/CAPSAssayDefinition.h"
#include "editor/aps-guided/pages/CAPSSampleInput.h"
#include "editor/model/aps/SelectionLists.h"
#include "editor/model/assay/CStandard.h"
#include "editor/model/assaydefinition/CAssayDefinitionCategoryList.h"
#include "tests/support/EditorPageTable.h"

#include <QHeaderView>
#include <QMap>
#include <QTreeWidget>

namespace
{
using namespace ApsPageRig;
using namespace ApsTestDefinitions;
using AcsEditor::CAPSAssayDefinition;

// Expected texts take the form "title|text", the form TitlesAndTexts gives each recorded box. The
// comparison is exact, so the double space after "deselected" belongs to the expected text.
const QString kSeriesMandatoryInfo = QStringLiteral(
    "Info|Including a standard dilution series.\nNote: Standard series can not be deselected  because "
    "the dilution series is mandatory.");
const QString kDiscInfo = QStringLiteral(
    "Info|Including a normalization step is not possible for assay definitions that use the cyclix disc.");
const QString kNoRackInfo = QStringLiteral("Info|Selected assay definition does not have any Assay output rack "
                                           "associated. APS cannot be saved with this AD, Select some other AD.");

// The list's order is kept, so comparing the result with a QStringList also checks the order of
// the standards.
QStringList Names(const CSelectedQuantificationStandardList& standards)
{
    QStringList names;
    for (const CQuantificationStandard& standard : standards)
        names << standard.GetName();
    return names;
}

class AssayDefinitionPage : public CApsPageTest
{
protected:
    // The page is shown before its pointer is taken, and the tree is looked up inside that page,
    // so these steps depend on their order. Each test therefore starts with the assay definition
    // page on screen.
    void SetUp() override
    {
        CApsPageTest::SetUp();
        Show(AcsEditor::DialogAPSAssayDefinition);
        m_page = Page<CAPSAssayDefinition>(AcsEditor::DialogAPSAssayDefinition);
        m_tree = W<QTreeWidget>(m_page, "treeAssayDefName");
    }

    // MatchRecursive is needed because the definitions are children of the category rows; without
    // it just the top level would be searched. The text is compared with column 0. The size check
    // is not fatal: with no match value(0) gives nullptr, with duplicates it gives the first.
    QTreeWidgetItem* Row(const QString& text) const
    {
        const QList<QTreeWidgetItem*> found = m_tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
        EXPECT_EQ(found.size(), 1) << qPrintable(text);
        return found.value(0);
    }
    // A row chosen as a click on it chooses it.
    void Choose(const QString& text)
    {
        QTreeWidgetItem* row = Row(text);
        // A fatal assertion leaves just this helper; the calling test goes on, with its earlier
        // row still current.
        ASSERT_NE(row, nullptr);
        // Qt signals a change of the current item when another row becomes current. Choosing the
        // row that is already current therefore does not count as a new selection, and a test that
        // wants one must go through another row.
        m_tree->setCurrentItem(row);
        QApplication::processEvents();
    }
    // click() does nothing on a disabled button, so a locked answer stays as it is, and the test
    // notices that only by checking the state afterwards. A hidden but enabled button still
    // reacts.
    void Click(const char* name) { W<QAbstractButton>(m_page, name)->click(); }
    // The four warning buttons as "MSRN" (master mix, series, rack, normalization), '-' for hidden.
    QString Warnings() const
    {
        // Letter i belongs to buttons[i], so both must keep the same order. With only the master
        // mix and series warnings shown, places 2 and 3 are overwritten and the result is "MS--".
        QString shown = QStringLiteral("MSRN");
        const char* buttons[] = {"btnWarnMasterMix", "btnWarnStandardDilutionSeries", "btnWarnAssayRack",
                                 "btnWarnNormalization"};
        for (int i = 0; i < 4; ++i)
            if (!Shown(m_page, buttons[i]))
                shown[i] = QLatin1Char('-');
        return shown;
    }

    CAPSAssayDefinition* m_page = nullptr;
    QTreeWidget* m_tree = nullptr;
};

TEST_F(AssayDefinitionPage, TheTreeListsTheDefinitionsByCategory)
{
    ASSERT_EQ(m_tree->columnCount(), 2);
    EXPECT_EQ(m_tree->headerItem()->text(0), QLatin1String("Name"));
    EXPECT_EQ(m_tree->headerItem()->text(1), QLatin1String("Automatic standard dilution"));
    EXPECT_EQ(m_tree->columnWidth(0), 250);
    EXPECT_TRUE(m_tree->header()->stretchLastSection());
    // The categories and their definitions in the order of the manager's list; each definition
    // with its automatic dilution series.
    const QMap<QString, QStringList> byCategory = {
        {kViralLoad, {kInstrumentMix + QStringLiteral("|Yes"), kMandatorySeries + QStringLiteral("|Yes")}},
        {kIvDKits, {kIvD + QStringLiteral("|No")}},
        {kCyclerDisc, {kDisc + QStringLiteral("|No")}},
    };
    const QList<CAssayDefinitionCategory> categories = m_manager->GetAssayDefinitionCategories().GetCategoryList();
    // Both counts are fatal checks because the loop below indexes 0 to 2 in the tree and in the
    // manager's list.
    ASSERT_EQ(m_tree->topLevelItemCount(), 3);
    ASSERT_EQ(categories.size(), 3);
    for (int c = 0; c < 3; ++c) {
        const QTreeWidgetItem* category = m_tree->topLevelItem(c);
        EXPECT_EQ(category->text(0), categories.at(c).GetName());
        EXPECT_TRUE(category->isExpanded());
        EXPECT_TRUE(category->font(0).bold());
        QStringList children;
        for (int d = 0; d < category->childCount(); ++d) {
            children << category->child(d)->text(0) + QLatin1Char('|') + category->child(d)->text(1);
            // The order within a category is checked here, row by row. value(d) gives an empty
            // string when the manager's list is shorter, so a surplus row fails the comparison and
            // does not index out of range.
            EXPECT_EQ(category->child(d)->text(0), categories.at(c).GetNames().value(d));
            EXPECT_FALSE(category->child(d)->font(0).bold());
        }
        // Both sides are sorted because this comparison is about which definitions and series
        // entries exist; their order was compared in the loop above.
        children.sort();
        QStringList expected = byCategory.value(category->text(0));
        expected.sort();
        EXPECT_EQ(children, expected);
    }
    // The inactive colour group is what Qt paints when the window does not have the focus, so this
    // is the colour of a selected row in that state.
    EXPECT_EQ(m_tree->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(171, 202, 241));
    EXPECT_EQ(m_page->GetTitle(), QLatin1String("Assay Definition"));
    EXPECT_TRUE(m_page->IsInitialized());
    // Nothing has been chosen yet: the page is initialised, but without a definition it is not
    // valid.
    EXPECT_FALSE(m_page->IsValid());
}

TEST_F(AssayDefinitionPage, EachDefinitionFixesOrOffersItsAnswers)
{
    // One row holds what a single selection must produce. The answer strings join the chosen
    // button and the lock: "N" is No and still changeable, "N-" is No and locked, and an empty
    // string is an open question.
    struct SCase
    {
        QString definition;
        bool seriesBox;
        // "Y", "N" or "" and '-' when locked.
        QString masterMix, series, normalization;
        QStringList boxes; // on selection
        QString warnings;  // after selection
        bool valid;
        bool seriesUsed;
    };
    // The first row leaves master mix and series open, hence "MS--" and an invalid page. The
    // second fixes both, so it is valid at once and its series is in use. The disc row expects two
    // boxes, in this order, and is still valid despite the missing rack.
    const SCase cases[] = {
        {kInstrumentMix, true, "", "", "N", {}, "MS--", false, false},
        {kMandatorySeries, true, "N-", "Y-", "N", {kSeriesMandatoryInfo}, "----", true, true},
        {kIvD, false, "N-", "", "N", {}, "----", true, false},
        {kDisc, false, "N-", "", "N-", {kDiscInfo, kNoRackInfo}, "----", true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(qPrintable(c.definition));
        // The recorder collects boxes until it is cleared, so without this the boxes of the
        // previous definition would count for this one.
        m_boxes.Clear();
        Choose(c.definition);
        EXPECT_EQ(m_manager->GetAssayDefinitionName(), c.definition);
        EXPECT_EQ(Shown(m_page, "AssayStandardDulutionSeriesBox"), c.seriesBox);
        EXPECT_EQ(Answer(m_page, "rdbtnUseMasterMixYes", "rdbtnUseMasterMixNo"), c.masterMix);
        // A series not offered is unanswered (how its hidden buttons stand does not matter).
        QString series = Answer(m_page, "rbtnStandardDilutionSeriesYes", "rbtnStandardDilutionSeriesNo");
        // Dropping the lock mark makes "-" and "" equal. A hidden series that still had an answer
        // would leave "Y" or "N" and fail against the empty expectation.
        if (!c.seriesBox)
            series.remove(QLatin1Char('-'));
        EXPECT_EQ(series, c.series);
        EXPECT_EQ(Answer(m_page, "rbtnNormalizationYes", "rbtnNormalizationNo"), c.normalization);
        EXPECT_EQ(m_boxes.TitlesAndTexts(), c.boxes);
        EXPECT_EQ(Warnings(), c.warnings);
        EXPECT_EQ(m_page->IsValid(), c.valid);
        EXPECT_EQ(m_manager->IsStandardDilutionSeriesUsed(), c.seriesUsed);
        // This holds for each of the four rows, whether No is merely preset ("N") or locked
        // ("N-").
        EXPECT_FALSE(m_manager->IsNormalizationUsed());
        for (const CMessageBoxRecorder::SBox& box : m_boxes.Boxes()) {
            EXPECT_EQ(box.pParent, m_rig->widget.get());
            ExpectOkOnly(box);
        }
        // The boxes come on selection only, not with the refreshes that follow.
        m_boxes.Clear();
        // Both kinds of populate run on the unchanged selection. The answers, warnings and
        // validity are then compared with the same row again, so a refresh may neither reset an
        // answer nor reopen a question.
        m_rig->widget->Populate(AcsEditor::IPage::PopulateRefresh);
        m_rig->widget->Populate(AcsEditor::IPage::PopulateShow);
        EXPECT_TRUE(m_boxes.IsEmpty()) << qPrintable(m_boxes.TitlesAndTexts().join(QLatin1Char(',')));
        EXPECT_EQ(Answer(m_page, "rdbtnUseMasterMixYes", "rdbtnUseMasterMixNo"), c.masterMix);
        EXPECT_EQ(Warnings(), c.warnings);
        EXPECT_EQ(m_page->IsValid(), c.valid);
    }
}

TEST_F(AssayDefinitionPage, TheOpenQuestionsAreAnsweredAndStored)
{
    Choose(kInstrumentMix);
    ASSERT_FALSE(m_page->IsValid());
    // The user's master mix answer is stored and stays through the refreshes.
    Click("rdbtnUseMasterMixYes");
    EXPECT_TRUE(m_manager->GetUseReadyToUseMasterMix());
    EXPECT_EQ(Answer(m_page, "rdbtnUseMasterMixYes", "rdbtnUseMasterMixNo"), QLatin1String("Y"));
    // Answering the master mix clears its own warning alone; the series question keeps the page
    // invalid until it is answered below.
    EXPECT_EQ(Warnings(), QLatin1String("-S--"));
    Click("rdbtnUseMasterMixNo");
    // No is an answer of its own, stored as false; the page is still invalid here because of the
    // open series question.
    EXPECT_FALSE(m_manager->GetUseReadyToUseMasterMix());
    EXPECT_FALSE(m_page->IsValid());

    // Yes is enough to fill the series: a dilution factor of 10 and two standards are in the set
    // without further input. Answering No below brings the number of standards back to 0.
    Click("rbtnStandardDilutionSeriesYes");
    EXPECT_TRUE(m_manager->IsStandardDilutionSeriesUsed());
    EXPECT_EQ(m_manager->GetStandardsSeriesDilutionFactor(), 10.0);
    EXPECT_EQ(m_manager->GetStandardsSeriesNumberOfStandards(), 2u);
    EXPECT_EQ(Warnings(), QLatin1String("----"));
    EXPECT_TRUE(m_page->IsValid());

    Click("rdbtnDefineCustomPatternYes");
    EXPECT_TRUE(m_manager->IsCustomPatternUsed());
    Click("rbtnNormalizationYes");
    EXPECT_TRUE(m_manager->IsNormalizationUsed());

    // Series No on a definition with standards: no box; the series is emptied.
    Click("rbtnStandardDilutionSeriesNo");
    EXPECT_FALSE(m_manager->IsStandardDilutionSeriesUsed());
    EXPECT_EQ(m_manager->GetStandardsSeriesNumberOfStandards(), 0u);
    EXPECT_TRUE(m_boxes.IsEmpty()) << qPrintable(m_boxes.TitlesAndTexts().join(QLatin1Char(',')));
    EXPECT_TRUE(m_page->IsValid());
    // The master mix answer given at the start must outlast the later answers to the other
    // questions.
    EXPECT_FALSE(m_manager->GetUseReadyToUseMasterMix());
}

TEST_F(AssayDefinitionPage, SeriesNoWithoutStandardsSaysSo)
{
    // An optional series and no standards of its own.
    CAssayDefinition seriesOnly = Base(QStringLiteral("EBV Quant"), kViralLoad, /*mixOnInstrument=*/true);
    // With the mix made on the instrument and the series optional, both questions are open after
    // selection, which gives the "MS--" expected below.
    seriesOnly.GetStandardList().SetDilutionParameters(Series(QStringLiteral("EBV Std"), /*optional=*/true));
    ASSERT_TRUE(m_definitions.Files().Write(QStringLiteral("ebv.xml"), seriesOnly));
    std::list<CProcEvent> findings;
    ASSERT_TRUE(m_definitions.Install(findings));
    // The page is shown again after the install, before the new definition's row is looked up in
    // the tree.
    Show(AcsEditor::DialogAPSAssayDefinition);
    Choose(QStringLiteral("EBV Quant"));
    EXPECT_EQ(Warnings(), QLatin1String("MS--"));
    m_boxes.Clear();
    Click("rbtnStandardDilutionSeriesNo");
    EXPECT_EQ(m_boxes.TitlesAndTexts(), QStringList{QStringLiteral("Info|No standards will be available.")});
    EXPECT_FALSE(m_manager->IsStandardDilutionSeriesUsed());
    // Yes asks nothing.
    m_boxes.Clear();
    Click("rbtnStandardDilutionSeriesYes");
    EXPECT_TRUE(m_boxes.IsEmpty());
    EXPECT_TRUE(m_manager->IsStandardDilutionSeriesUsed());
}

TEST_F(AssayDefinitionPage, ACategoryRowNamesNoDefinition)
{
    // A valid definition is chosen first, so that the empty name and the invalid page below result
    // from choosing the category and are not just the starting state.
    Choose(kIvD);
    ASSERT_TRUE(m_page->IsValid());
    Choose(kViralLoad);
    EXPECT_TRUE(m_manager->GetAssayDefinitionName().isEmpty());
    EXPECT_EQ(m_manager->GetAssayDefinition(), nullptr);
    EXPECT_FALSE(Shown(m_page, "AssayStandardDulutionSeriesBox"));
    EXPECT_FALSE(m_page->IsValid());
}

TEST_F(AssayDefinitionPage, PopulateSelectsTheStoredDefinitionWithoutTheHandler)
{
    UseDefinition(kMandatorySeries);
    // An edit the handler would undo (it re-initialises the set) and a box it would show.
    m_manager->SetSampleReplicateCount(7);
    m_boxes.Clear();
    // Leaving the page and coming back makes the frame populate it again. The count of 7 serves as
    // a marker: had the selection handler run, the set would have been initialised anew and the 7
    // lost.
    Show(AcsEditor::DialogAPSSampleInput);
    Show(AcsEditor::DialogAPSAssayDefinition);
    ASSERT_NE(m_tree->currentItem(), nullptr);
    EXPECT_EQ(m_tree->currentItem()->text(0), kMandatorySeries);
    EXPECT_TRUE(m_tree->currentItem()->isSelected());
    EXPECT_TRUE(m_boxes.IsEmpty()) << qPrintable(m_boxes.TitlesAndTexts().join(QLatin1Char(',')));
    EXPECT_EQ(m_manager->GetSampleReplicateCount(), 7u);
    // The series is forced as the definition wants it.
    EXPECT_EQ(Answer(m_page, "rbtnStandardDilutionSeriesYes", "rbtnStandardDilutionSeriesNo"), QLatin1String("Y-"));
}

TEST_F(AssayDefinitionPage, AnAnswerKeepsTheEditedStandardsAndAnotherDefinitionReinitialises)
{
    Choose(kInstrumentMix);
    // A newly chosen definition starts with "HBV High" alone; "HBV Low" has to be added by hand,
    // which makes it recognisable as an edit.
    ASSERT_EQ(Names(m_manager->GetSelectedQuantificationStandardList()), QStringList{QStringLiteral("HBV High")});
    // The standards page took the optional standard and changed the replicates.
    CStandard low;
    ASSERT_TRUE(m_manager->GetAssayDefinitionStandard(QStringLiteral("HBV Low"), low));
    m_manager->AddSelectedQuantificationStandard(low);
    m_manager->SetStandardReplicateCount(5);
    const QStringList edited{QStringLiteral("HBV High"), QStringLiteral("HBV Low")};

    // The answers are given one after another on the same set, and the edits are checked after
    // each, so the trace names the answer that lost them.
    for (const char* answer : {"rdbtnUseMasterMixYes", "rbtnStandardDilutionSeriesYes", "rdbtnDefineCustomPatternNo",
                               "rbtnNormalizationNo"}) {
        SCOPED_TRACE(answer);
        Click(answer);
        EXPECT_EQ(Names(m_manager->GetSelectedQuantificationStandardList()), edited);
        EXPECT_EQ(m_manager->GetStandardReplicateCount(), 5u);
    }
    EXPECT_TRUE(m_manager->GetUseReadyToUseMasterMix());

    // The way back to the first definition leads through another one, because choosing a row that
    // is already current would not be a new selection.
    Choose(kIvD);
    EXPECT_EQ(Names(m_manager->GetSelectedQuantificationStandardList()), QStringList{QStringLiteral("HIV Cal")});
    Choose(kInstrumentMix);
    EXPECT_EQ(Names(m_manager->GetSelectedQuantificationStandardList()), QStringList{QStringLiteral("HBV High")});
    // Only the loss of the edited value 5 is required; which default replaces it is left open.
    EXPECT_NE(m_manager->GetStandardReplicateCount(), 5u);
    // A newly chosen definition asks its open master mix question anew.
    EXPECT_EQ(Answer(m_page, "rdbtnUseMasterMixYes", "rdbtnUseMasterMixNo"), QString());
}

TEST_F(AssayDefinitionPage, WarningButtonsExplainTheirQuestion)
{
    struct SCase
    {
        const char* button;
        const char* box;
    };
    const SCase cases[] = {
        {"btnWarnMasterMix", "Master mix|Define whether the instrument should prepare the master mix, or whether a "
                             "ready-to-use master mix should be used."},
        {"btnWarnAssayRack", "Assay rack|Select whether to define custom pattern for assay output rack or not"},
        {"btnWarnNormalization", "Normalization|Select whether to include Normalization or not"},
        {"btnWarnStandardDilutionSeries", "Standard series|Select whether to include a standard dilution series."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.button);
        m_boxes.Clear();
        // No definition is chosen in this test. click() works on an enabled button even while it
        // is hidden, so each explanation can be checked without first bringing up its warning.
        Click(c.button);
        // The count is fatal because front() on an empty list would be undefined behaviour.
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        const CMessageBoxRecorder::SBox& box = m_boxes.Boxes().front();
        EXPECT_EQ(m_boxes.TitlesAndTexts(), QStringList{QLatin1String(c.box)});
        EXPECT_EQ(box.icon, QMessageBox::Warning);
        EXPECT_EQ(box.pParent, m_rig->widget.get());
        ExpectOkOnly(box);
    }
}

TEST_F(AssayDefinitionPage, ItsValidityIsTheSameBehindAnotherPage)
{
    Choose(kInstrumentMix);
    Show(AcsEditor::DialogAPSSampleInput);
    // In Qt the children of a hidden page report isVisible() as false too. Validity must therefore
    // not depend on whether the question's box is actually on screen.
    ASSERT_FALSE(m_page->isVisible());
    // The series question is open: the box counts as shown on its page.
    EXPECT_FALSE(m_page->IsValid());
    Show(AcsEditor::DialogAPSAssayDefinition);
    Click("rdbtnUseMasterMixNo");
    // No settles the series question just as Yes would; with the master mix answered as well, the
    // page is valid before it is left.
    Click("rbtnStandardDilutionSeriesNo");
    ASSERT_TRUE(m_page->IsValid());
    Show(AcsEditor::DialogAPSSampleInput);
    ASSERT_FALSE(m_page->isVisible());
    EXPECT_TRUE(m_page->IsValid());
    // The frame's pass over the pages that are not current comes to the same.
    m_rig->widget->Populate(AcsEditor::IPage::PopulateRefresh);
    EXPECT_TRUE(m_page->IsValid());
    EXPECT_EQ(Warnings(), QLatin1String("----"));
}

TEST_F(AssayDefinitionPage, ClearSelectionEmptiesTheMasterMixAndSeriesAnswersOnly)
{
    Choose(kInstrumentMix);
    Click("rdbtnUseMasterMixYes");
    Click("rbtnStandardDilutionSeriesYes");
    Click("rdbtnDefineCustomPatternYes");
    m_boxes.Clear();
    const QString name = m_manager->GetAssayDefinitionName();
    m_page->ClearSelection();
    // The two emptied questions count as open again, so the page ends up invalid although the
    // manager still holds the earlier answers.
    EXPECT_EQ(Answer(m_page, "rdbtnUseMasterMixYes", "rdbtnUseMasterMixNo"), QString());
    EXPECT_EQ(Answer(m_page, "rbtnStandardDilutionSeriesYes", "rbtnStandardDilutionSeriesNo"), QString());
    EXPECT_EQ(Answer(m_page, "rdbtnDefineCustomPatternYes", "rdbtnDefineCustomPatternNo"), QLatin1String("Y"));
    // No handler ran: the set still holds the answers.
    EXPECT_TRUE(m_manager->GetUseReadyToUseMasterMix());
    EXPECT_EQ(m_manager->GetAssayDefinitionName(), name);
    EXPECT_TRUE(m_boxes.IsEmpty());
    EXPECT_FALSE(m_page->IsValid());
}
} // namespace

namespace
{
// Both pages answer the frame as their steps require, in every state of the work flow, and are
// initialised when they are made.
TEST_F(AssayDefinitionPage, BothPagesAnswerTheFrameAsTheirStepsRequire)
{
    auto* sampleInput = Page<AcsEditor::CAPSSampleInput>(AcsEditor::DialogAPSSampleInput);
    ASSERT_NE(sampleInput, nullptr);
    // The pages are held as IPage pointers, so the loop tests them through the interface that the
    // frame uses.
    const std::pair<AcsEditor::IPage*, const char*> pages[] = {{m_page, "Assay Definition"},
                                                               {sampleInput, "Sample Input"}};
    for (const auto& [page, title] : pages) {
        SCOPED_TRACE(title);
        EXPECT_TRUE(page->IsInitialized());
        EXPECT_EQ(page->GetTitle(), QLatin1String(title));
        EXPECT_EQ(ShownButtons(*page), QLatin1String("NB--"));
        // ShownButtons gives four places, so -1 and 4 lie just outside the range on either side;
        // such an index must be answered with false.
        EXPECT_FALSE(page->IsButtonShown(-1));
        EXPECT_FALSE(page->IsButtonShown(4));
        EXPECT_TRUE(page->GetExtraText().isEmpty());
    }
    EXPECT_TRUE(m_page->GetHelpText().startsWith(QLatin1String("<html><b>Master mix</b>")));
}
} // namespace

namespace
{
TEST_F(AssayDefinitionPage, ADefinitionOnTheDiscTurnsAChosenNormalizationOffAtOnce)
{
    Choose(kInstrumentMix);
    // Normalization has to be in use beforehand, otherwise the final check would pass without the
    // disc definition having changed anything.
    Click("rbtnNormalizationYes");
    ASSERT_TRUE(m_manager->IsNormalizationUsed());
    Choose(kDisc);
    EXPECT_EQ(Answer(m_page, "rbtnNormalizationYes", "rbtnNormalizationNo"), QLatin1String("N-"));
    // The locked No on the page is not enough: the value in the set must change with the
    // selection, with no further click or save.
    EXPECT_FALSE(m_manager->IsNormalizationUsed());
}

TEST_F(AssayDefinitionPage, ASetOfAnUnlistedDefinitionKeepsItsName)
{
    m_manager->SetAssayDefinitionName(QStringLiteral("Withdrawn Assay"));
    // A row was current before: it must not stand for the set's definition.
    Choose(kIvD);
    // Choosing the row has overwritten the name, so it is set again directly in the manager. The
    // tree's current row and the set's name now disagree until the page is shown.
    m_manager->SetAssayDefinitionName(QStringLiteral("Withdrawn Assay"));
    Show(AcsEditor::DialogAPSAssayDefinition);
    EXPECT_EQ(m_tree->currentItem(), nullptr);
    // Storing an answer must not write a name taken from the tree: no row is current, and the
    // unlisted name has to survive the click.
    Click("rdbtnDefineCustomPatternYes");
    EXPECT_EQ(m_manager->GetAssayDefinitionName(), QLatin1String("Withdrawn Assay"));
    EXPECT_TRUE(m_manager->IsCustomPatternUsed());
}
} // namespace
