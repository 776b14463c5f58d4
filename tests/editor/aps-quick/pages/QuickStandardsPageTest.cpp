// The quick standards and controls page over the process's editing manager and in-memory assay
// definitions, refreshed by a frame double as the real frame refreshes it.
#include "QuickPageFixture.h"
#include "QuickStandardsRig.h"

#include "tests/support/CMessageBoxRecorder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include "editor/aps-quick/pages/CAPSEditProcessAssaySetup3.h"
#include "editor/frame/ProcessPageContext.h"

#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELCheckBox.h"
#include "ZELGUIControls/CZELLineEdit.h"
#include "ZELGUIControls/CZELTabWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <memory>

namespace QuickStandardsPageTests
{
using namespace QuickStandardsRig;

// Drives the real page without the editor around it. Open selects a definition, lets the test fill
// the manager, builds the page and shows it once; the helpers then find child widgets by object
// name, and the tests compare what these show with what m_manager holds. Edits go the other way:
// Type or a click changes a widget, the page stores the value in the manager, and the host double
// refreshes the page through m_pPage. That pointer must therefore follow the page that m_page
// owns.
class QuickStandardsPage : public CQuickStandardsTest
{
protected:
    // Selects the definition in a new manager and makes the page over it (the page keeps the
    // manager it found).
    CAPSEditProcessAssaySetup3* Open(const char* definition, const std::function<void()>& prepare = {})
    {
        // A non-fatal check, because gtest's ASSERT macros need a function that returns void. A
        // definition that can't be selected is recorded as a failure and the page is still built.
        EXPECT_TRUE(Select(QLatin1String(definition))) << definition;
        // Runs after the selection and before the page exists, so the values it sets are those the
        // page finds when it is constructed and first populated.
        if (prepare)
            prepare();
        // Tests call Open repeatedly in loops. The new page is constructed first, then the
        // assignment destroys the old one, so the host's pointer has to be moved in the very next
        // statement, before anything can ask for a refresh.
        m_page = std::make_unique<CAPSEditProcessAssaySetup3>(AcsEditor::ProcessPageContext(m_host), &m_frame);
        m_host.m_pPage = m_page.get();
        m_page->Populate(IPage::PopulateShow);
        return m_page.get();
    }
    void TearDown() override
    {
        // The order matters: the host lets go of the page first, then the page is destroyed, and
        // only then does the base class clean up, because the page still holds the manager it
        // found.
        m_host.m_pPage = nullptr;
        m_page.reset();
        CQuickStandardsTest::TearDown();
    }

    // One replicate of each kind (a new set counts none).
    void SetValidCounts()
    {
        // One lies inside both ranges the page states for the NTC without IC, 0 to 50 and 1 to 50,
        // so these counts suit definitions with and without an internal control.
        m_manager->SetACReplicateCount(1);
        m_manager->SetStandardReplicateCount(1);
        m_manager->SetNTCReplicateCountWithIC(1);
        m_manager->SetNTCReplicateCountWithoutIC(1);
    }
    // Lists the definition accepts, and valid counts.
    void SelectValidLists()
    {
        // Counts come first and the lists after them. Tests that need one bad value call this and
        // then overwrite just that value, so that nothing else can make the page invalid.
        SetValidCounts();
        CExternalControl pc;
        pc.m_strName = QStringLiteral("PC");
        m_manager->SelectAssayControl(pc, true);
        CSelectedQuantificationStandardList standards;
        // The setter takes the whole list, so a test that later sets its own list replaces S1
        // rather than adding to it.
        standards << CQuantificationStandard(QStringLiteral("S1"), 10.0, true);
        m_manager->SetSelectedQuantificationStandardList(standards);
    }
    QStringList ControlNames() const
    {
        // Reads the names from column 2 in row order, so a comparison with a full list also checks
        // the order of the rows.
        auto* controls = Child<QTableView>("tblSelectedAssayControl");
        QStringList names;
        for (int row = 0; row < controls->model()->rowCount(); ++row)
            names << controls->model()->index(row, 2).data().toString();
        return names;
    }

    // Looks up a widget by type and object name below the page. A wrong name or type gives null
    // and a recorded failure, but the test runs on, and the callers use the result without a check
    // of their own. Renaming a widget in the page therefore means renaming it here.
    template<class T>
    T* Child(const char* name) const
    {
        T* child = m_page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Asks whether the widget would be visible if the page were. Most tests never show the page on
    // screen, where isVisible() would be false for each widget.
    bool Shown(const char* name) const { return Child<QWidget>(name)->isVisibleTo(m_page.get()); }
    QStringList Tabs() const
    {
        auto* tabs = Child<CZELTabWidget>("AssayStandardDetailsTabWidget");
        QStringList texts;
        for (int index = 0; index < tabs->count(); ++index)
            texts << tabs->tabText(index);
        return texts;
    }
    bool TabWarns(int index) const
    {
        // The page marks a tab as faulty by giving it an icon, so a null icon means no warning.
        // The index counts the tabs present now: Dilution is 1 beside the assay standards but 0
        // when it stands alone.
        return !Child<CZELTabWidget>("AssayStandardDetailsTabWidget")->tabIcon(index).isNull();
    }
    // Replaces the line edit's text as a paste does (one change; an empty text deletes it).
    void Type(const char* edit, const QString& text)
    {
        // Selecting everything first makes insert() replace the old text in one step. setText()
        // would not do here: Qt does not report it as a user's edit through textEdited.
        auto* line = Child<CZELLineEdit>(edit);
        line->setFocus();
        line->selectAll();
        if (text.isEmpty())
            line->del();
        else
            line->insert(text);
    }
    // The title and text of the box the error button opens.
    std::pair<QString, QString> BoxOf(const char* button)
    {
        // Must exist before the click, since it records just the boxes opened during its lifetime.
        CMessageBoxRecorder boxes;
        auto* warn = Child<CErrorButton>(button);
        EXPECT_TRUE(warn->isVisibleTo(m_page.get())) << button;
        warn->click();
        // No box, or more than one, gives a pair of empty strings. The callers compare with a
        // title that isn't empty, so their check then fails instead of reading a front element
        // that may not exist.
        if (boxes.Boxes().size() != 1)
            return {};
        return {boxes.Boxes().front().title, boxes.Boxes().front().text};
    }

    // The order of these members matters: members are destroyed in reverse, so the page goes
    // before the frame and the host it was given, even if TearDown did not run.
    QuickPageFixture::CRefreshingHost m_host;
    QWidget m_frame;
    std::unique_ptr<CAPSEditProcessAssaySetup3> m_page;
};

// Checks the fixed answers the frame asks for, then the buttons that depend on the host's state,
// and last that showing the page had no side effect on the host.
TEST_F(QuickStandardsPage, AnswersTheFrameAsStepSixteen)
{
    auto* page = Open("Def");
    EXPECT_TRUE(page->IsInitialized());
    EXPECT_EQ(page->GetTitle(), QStringLiteral("Standards/Controls"));
    EXPECT_EQ(
        page->GetHelpText(),
        QStringLiteral("<html>To modify the appropriate list, press \"Modify\".<br>A dialog box will appear.<br><br>"
                       "To define a standard dilution series for an Assay Definition, select \"Dilution\", "
                       "followed by \"Modify\".</html>"));
    EXPECT_TRUE(page->GetExtraText().isEmpty());
    for (const bool editing : {false, true}) {
        // Changed on the live page without a refresh, so IsButtonShown has to ask the host at each
        // call and must not keep an answer from construction.
        m_host.m_bEditingExisting = editing;
        // Indexed by button + 1, as the loop starts at -1. Buttons 2 and 3 follow the editing
        // flag; -1, 0, 1 and 4 stay hidden either way, so the ends of the range are covered too.
        const bool expected[] = {false, false, false, editing, editing, false};
        for (int button = -1; button <= 4; ++button)
            EXPECT_EQ(page->IsButtonShown(button), expected[button + 1]) << button << " " << editing;
    }
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("lblselQStd_2"))->text(),
              QStringLiteral("Selected assay standards"));
    // Showing and refreshing store nothing and ask the frame for nothing.
    EXPECT_TRUE(m_host.m_calls.isEmpty()) << m_host.m_calls.join(QLatin1Char(',')).toStdString();
}

// One arrangement: the definition and the manager's series switch go in, the tab texts from left
// to right and the visible parts come out. The same definition may appear twice with the switch on
// and off.
struct STabCase
{
    const char* definition;
    bool series;
    QStringList tabs;
    bool groupShown;
    bool replicatesShown;
};

// The tabs depend on both what the definition allows and whether the series is in use: "Series"
// shows Dilution only with the switch on, while "OnlySeries" has no assay standards tab at all.
// "Bare" has neither tab, and the whole group box goes with them.
TEST_F(QuickStandardsPage, ArrangesTheStandardsTabsForDefinitionAndSeries)
{
    const STabCase cases[] = {
        {"Def", false, {"Assay standards"}, true, true},
        {"Series", true, {"Assay standards", "Dilution"}, true, true},
        {"Series", false, {"Assay standards"}, true, true},
        {"OnlySeries", true, {"Dilution"}, true, true},
        {"Bare", false, {}, false, false},
    };
    for (const STabCase& row : cases) {
        SCOPED_TRACE(std::string(row.definition) + (row.series ? " with series" : ""));
        auto* page = Open(row.definition, [this, &row] {
            m_manager->SetUseStandardDilutionSeries(row.series);
            // A usable series even in the rows that don't show it, so that a missing Dilution tab
            // comes from the definition or the switch and not from bad numbers.
            m_manager->SetStandardsSeriesInitialConcentration(100.0);
            m_manager->SetStandardsSeriesDilutionFactor(10.0);
            m_manager->SetStandardsSeriesNumberOfStandards(3);
            m_manager->SetACReplicateCount(1);
        });
        EXPECT_EQ(Tabs(), row.tabs);
        EXPECT_EQ(Shown("AssayStandardsGroupBox"), row.groupShown);
        EXPECT_EQ(Shown("txtNbrReplicates"), row.replicatesShown);
        // Arranging again changes nothing.
        page->AdjustQuantificationStandardTabs();
        EXPECT_EQ(Tabs(), row.tabs);
        if (row.tabs.contains(QStringLiteral("Dilution"))) {
            const int dilution = int(row.tabs.indexOf(QStringLiteral("Dilution")));
            EXPECT_FALSE(TabWarns(dilution));
            auto* table = Child<QTableView>("tblStandards");
            // Fatal, because the next two lines read row 2. Three standards were asked for, so the
            // last row has index 2.
            ASSERT_EQ(table->model()->rowCount(), 3);
            EXPECT_EQ(table->model()->index(2, 1).data(), QVariant(QStringLiteral("Std-3")));
            // The initial concentration is divided by the factor once per further standard: 100,
            // then 10, then 1 for the third.
            EXPECT_EQ(table->model()->index(2, 2).data(), QVariant(QStringLiteral("1")));
        }
        // A definition without standards leaves the standards checks out of the page's answer.
        if (row.tabs.isEmpty()) {
            // Only the positive control count was set for this page. The standard replicate count
            // is still the none of a new set, which would be out of range if the page checked it
            // here.
            EXPECT_TRUE(page->IsValid());
        }
    }
}

// The box must show the same text the manager's own validation gives, for a definition with one
// tab and for one with two. The expected text is fetched from the manager, so a change of its
// wording does not break the test.
TEST_F(QuickStandardsPage, TheStandardsBoxShowsWhatTheSameRefreshFound)
{
    const struct
    {
        const char* definition;
        bool series;
    } cases[] = {{"Def", false}, {"Series", true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.definition);
        // A standard the definition does not know.
        auto* page = Open(row.definition, [this, &row] {
            // Gives valid counts and controls; the standards list it sets is replaced below by one
            // holding only X, which is then the sole reason for an invalid page.
            SelectValidLists();
            m_manager->SetUseStandardDilutionSeries(row.series);
            m_manager->SetStandardsSeriesInitialConcentration(100.0);
            m_manager->SetStandardsSeriesDilutionFactor(10.0);
            m_manager->SetStandardsSeriesNumberOfStandards(2);
            CSelectedQuantificationStandardList standards;
            standards << CQuantificationStandard(QStringLiteral("X"), 10.0, true);
            m_manager->SetSelectedQuantificationStandardList(standards);
        });
        QString findings;
        ASSERT_FALSE(m_manager->ValidateSelectedStandards(findings));
        // Without this the later comparison could hold for two empty texts and prove nothing.
        ASSERT_FALSE(findings.isEmpty());
        EXPECT_TRUE(TabWarns(0));
        EXPECT_FALSE(page->IsValid());
        EXPECT_EQ(BoxOf("btnWarnSelQuantStds"), std::make_pair(QStringLiteral("Assay standards"), findings));

        // A known one clears the warning at the next refresh.
        CSelectedQuantificationStandardList standards;
        standards << CQuantificationStandard(QStringLiteral("S1"), 10.0, true);
        m_manager->SetSelectedQuantificationStandardList(standards);
        page->Populate(IPage::PopulateRefresh);
        EXPECT_FALSE(TabWarns(0));
        EXPECT_FALSE(Shown("btnWarnSelQuantStds"));
        EXPECT_TRUE(page->IsValid());
    }
}

// One set of series values and whether the page must accept it. The title only names the row in a
// failure message.
struct SSeriesCase
{
    const char* title;
    double initial;
    double factor;
    unsigned int count;
    bool valid;
};

// Each bad row spoils one value of the good row, 100 / 10 / 3, so a failure points to the check
// that is missing. NaN needs its own row because every ordered comparison with it is false: a test
// such as "factor <= 0" would let it pass.
TEST_F(QuickStandardsPage, AnUnusableSeriesWarnsOnTheDilutionTab)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const SSeriesCase cases[] = {
        {"good", 100.0, 10.0, 3, true},          {"initial 0", 0.0, 10.0, 3, false},
        {"no standards", 100.0, 10.0, 0, false}, {"factor 0", 100.0, 0.0, 3, false},
        {"factor NaN", 100.0, nan, 3, false},    {"negative factor", 100.0, -2.0, 3, false},
    };
    for (const SSeriesCase& row : cases) {
        SCOPED_TRACE(row.title);
        auto* page = Open("OnlySeries", [this, &row] {
            // The other inputs are valid, so IsValid() can depend on the series alone.
            SetValidCounts();
            m_manager->SetUseStandardDilutionSeries(true);
            m_manager->SetStandardsSeriesInitialConcentration(row.initial);
            m_manager->SetStandardsSeriesDilutionFactor(row.factor);
            m_manager->SetStandardsSeriesNumberOfStandards(row.count);
        });
        // Fatal, since TabWarns(0) below means the Dilution tab only when it is the single one.
        ASSERT_EQ(Tabs(), QStringList{QStringLiteral("Dilution")});
        EXPECT_EQ(TabWarns(0), !row.valid);
        EXPECT_EQ(page->IsValid(), row.valid);
        auto* table = Child<QTableView>("tblStandards");
        // Dividing by a factor of 0 would give infinity from the second row on, and NaN spreads to
        // each later value. Whatever rows the table keeps for an unusable series, neither may
        // reach the user as text. With no rows the loop has nothing to check.
        for (int r = 0; r < table->model()->rowCount(); ++r) {
            const QString text = table->model()->index(r, 2).data().toString();
            EXPECT_FALSE(text.contains(QLatin1String("inf"), Qt::CaseInsensitive)) << qPrintable(text);
            EXPECT_FALSE(text.contains(QLatin1String("nan"), Qt::CaseInsensitive)) << qPrintable(text);
        }
        if (!row.valid) {
            EXPECT_EQ(BoxOf("btnWarnStdSeries"),
                      std::make_pair(QStringLiteral("Standard dilution series"),
                                     QStringLiteral("Press modify to define the standard dilution series.")));
        }
    }
}

// The additional control PC fails the second check in both rows, as the definition already has
// that name. Only the first check differs: ZZ is unknown and fails it, PC passes. So the box tells
// whether the second check ran.
TEST_F(QuickStandardsPage, TheControlsBoxShowsBothFindingsAndNeedsTheFirstCheckToPass)
{
    const struct
    {
        const char* title;
        const char* selected;   // a control to select
        const char* additional; // a control to add
        bool first;             // the selected controls pass
    } cases[] = {
        {"unknown control", "ZZ", "PC", false},
        {"additional named like a definition control", "PC", "PC", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.title);
        auto* page = Open("Def", [this, &row] {
            SelectValidLists();
            // Replaces the selection made by SelectValidLists, so the row's control is the only
            // selected one.
            CSelectedAssayControlList controls;
            controls << CAssayControl(QLatin1String(row.selected), 1.0, true);
            m_manager->SetSelectedAssayControlList(controls);
            CAdditionalAssayControlList additional;
            additional << CAdditionalAssayControl(QLatin1String(row.additional), 1.0, true);
            m_manager->SetAdditionalAssayControls(additional);
        });
        QString first;
        QString second;
        // Asks the manager directly for both texts. The second is fetched even where the page must
        // not show it, which proves that there was something to leave out.
        ASSERT_EQ(m_manager->ValidateAssayControls(first), row.first);
        EXPECT_FALSE(m_manager->ValidateAdditionalAssayControls(second));
        EXPECT_FALSE(page->IsValid());
        const auto box = BoxOf("btnWarnSelectedAssayControls");
        EXPECT_EQ(box.first, QStringLiteral("Invalid input"));
        // The second check runs only after the first passed.
        EXPECT_EQ(box.second, row.first ? QLatin1Char('\n') + second : first + QLatin1Char('\n'));

        // Emptying both lists removes both findings. The counts are still the valid ones, so the
        // page as a whole becomes valid again.
        m_manager->SetSelectedAssayControlList({});
        m_manager->SetAdditionalAssayControls({});
        page->Populate(IPage::PopulateRefresh);
        EXPECT_FALSE(Shown("btnWarnSelectedAssayControls"));
        EXPECT_TRUE(page->IsValid());
    }
}

// The same three bad counts are judged twice. Without a custom pattern each brings up its warning
// button and the page is invalid; with one the fields and warnings disappear and the counts no
// longer matter.
TEST_F(QuickStandardsPage, ACustomPatternHidesTheReplicatesAndAcceptsAnyCount)
{
    for (const bool custom : {false, true}) {
        SCOPED_TRACE(custom);
        auto* page = Open("DefIC", [this, custom] {
            SelectValidLists();
            m_manager->SetUseCustomPattern(custom);
            // Covers both ends: 0 is too few for the controls and the standards, 99 is too many
            // for the NTC with IC. The NTC without IC keeps its valid 1. "DefIC" is needed because
            // "Def" has no field for the NTC with IC.
            m_manager->SetACReplicateCount(0);
            m_manager->SetNTCReplicateCountWithIC(99);
            m_manager->SetStandardReplicateCount(0);
        });
        EXPECT_EQ(Shown("AssayControlsFrame"), !custom);
        EXPECT_EQ(Shown("txtNbrReplicates"), !custom);
        EXPECT_EQ(Shown("lblNbrReplicates"), !custom);
        EXPECT_EQ(page->IsValid(), custom);
        for (const char* button : {"btnWarnPosCntrlReplicates", "btnWarnNegCntrlReplicates", "btnWarnNReplicatesQStd"})
            EXPECT_EQ(Shown(button), !custom) << button;
    }
}

// The two definitions differ in the expected state of the Modify buttons: both are enabled for
// "DefIC" and both disabled for "IvD".
TEST_F(QuickStandardsPage, AnIvDDefinitionLocksBothLists)
{
    for (const char* definition : {"DefIC", "IvD"}) {
        SCOPED_TRACE(definition);
        Open(definition);
        const bool editable = QLatin1String(definition) != QLatin1String("IvD");
        EXPECT_EQ(Child<QAbstractButton>("btnModifyAssayStandards")->isEnabled(), editable);
        EXPECT_EQ(Child<QAbstractButton>("btnModifyAssayControls")->isEnabled(), editable);
    }
}

// What the page must show for one definition. Empty label texts belong to hidden fields and are
// not compared, and rangeText is compared only where 0 is refused. zeroAccepted is also the
// expected validity of the page.
struct SNTCCase
{
    const char* definition;
    bool withICShown;
    bool withoutICShown;
    const char* withICLabel;
    const char* withoutICLabel;
    const char* withoutICRange;
    bool zeroAccepted; // 0 NTC without IC replicates
    const char* rangeText;
};

// With an internal control there are two NTC counts, and the one without IC may be 0 because the
// other can cover it. Without one a single plain NC count remains and needs at least 1. A
// definition with no NTC shows neither field.
TEST_F(QuickStandardsPage, LabelsAndRangesOfTheNTCFollowTheInternalControl)
{
    const SNTCCase cases[] = {
        {"DefIC", true, true, "Number of NC with IC replicates", "Number of NC without IC replicates", "( >=0 )", true,
         "Enter a value between 0 and 50."},
        {"Def", false, true, "", "Number of NC replicates", "( >=1 )", false, "Enter a value between 1 and 50."},
        {"NoNTC", false, false, "", "", "", true, ""},
    };
    for (const SNTCCase& row : cases) {
        SCOPED_TRACE(row.definition);
        auto* page = Open(row.definition, [this] {
            SelectValidLists();
            m_manager->SetNTCReplicateCountWithIC(1);
            // Zero is the one value on which the two ranges disagree: it is accepted from 0 to 50
            // and refused from 1 to 50. All other inputs are valid, so it alone decides IsValid().
            m_manager->SetNTCReplicateCountWithoutIC(0);
        });
        EXPECT_EQ(Shown("txtNbrNegativeReplicates"), row.withICShown);
        EXPECT_EQ(Shown("lblNbrNegativeReplicates"), row.withICShown);
        EXPECT_EQ(Shown("txtNonTemplCtrlReplicateCountWOIC"), row.withoutICShown);
        if (row.withICShown) {
            EXPECT_EQ(Child<QLabel>("lblNbrNegativeReplicates")->text(), QLatin1String(row.withICLabel));
            EXPECT_EQ(Child<QLineEdit>("txtNbrNegativeReplicates")->text(), QStringLiteral("1"));
        }
        if (row.withoutICShown) {
            EXPECT_EQ(Child<QLabel>("lblNonTemplCtrlReplicateCountWOIC")->text(), QLatin1String(row.withoutICLabel));
            EXPECT_EQ(Child<QLabel>("lblNonTemplCtrlReplicateCountWOICRange")->text(),
                      QLatin1String(row.withoutICRange));
            EXPECT_EQ(Child<QLineEdit>("txtNonTemplCtrlReplicateCountWOIC")->text(), QStringLiteral("0"));
            EXPECT_EQ(Shown("btnWarnNonTemplCtrlReplicateCountWOIC"), !row.zeroAccepted);
            if (!row.zeroAccepted) {
                EXPECT_EQ(BoxOf("btnWarnNonTemplCtrlReplicateCountWOIC"),
                          std::make_pair(QStringLiteral("No. of NTC replicates"), QString::fromLatin1(row.rangeText)));
            }
        }
        EXPECT_EQ(page->IsValid(), row.zeroAccepted);
    }
}

// Follows the count from 1 to 0 and on to 2. No Populate call is made in between, so the changes
// seen on the page come from the refresh that each edit itself causes.
TEST_F(QuickStandardsPage, TheCheckBoxRowStandsOnlyWhileTheNTCWithoutICIsCounted)
{
    Open("DefIC", [this] { m_manager->SetNTCReplicateCountWithoutIC(1); });
    EXPECT_TRUE(Shown("checkBoxNegC"));
    EXPECT_TRUE(Shown("labelNegC"));
    Child<QAbstractButton>("checkBoxNegC")->click();
    EXPECT_TRUE(m_manager->GetDistributeNTCWithoutIC());
    EXPECT_TRUE(Child<QAbstractButton>("checkBoxNegC")->isChecked());
    // The controls table shows the NTC without IC while it is counted.
    EXPECT_TRUE(ControlNames().contains(QStringLiteral("NC without IC")));

    // Zero does more than hide the row: the stored flag is cleared as well, so a hidden choice
    // can't go on having an effect.
    Type("txtNonTemplCtrlReplicateCountWOIC", QStringLiteral("0"));
    EXPECT_EQ(m_manager->GetNTCReplicateCountWithoutIC(), 0u);
    EXPECT_FALSE(Shown("checkBoxNegC"));
    EXPECT_FALSE(Shown("labelNegC"));
    EXPECT_FALSE(m_manager->GetDistributeNTCWithoutIC());
    EXPECT_FALSE(ControlNames().contains(QStringLiteral("NC without IC")));

    Type("txtNonTemplCtrlReplicateCountWOIC", QStringLiteral("2"));
    EXPECT_TRUE(Shown("checkBoxNegC"));
    // The choice made before the count went to 0 does not come back; the user has to tick the box
    // again.
    EXPECT_FALSE(Child<QAbstractButton>("checkBoxNegC")->isChecked());
    EXPECT_TRUE(ControlNames().contains(QStringLiteral("NC without IC")));
}

// The counts are all 1 here, yet no NTC row appears, because the definition has no NTC. The table
// then swaps its usual columns for a single cell with a message.
TEST_F(QuickStandardsPage, NoControlsAtAllShowOneWideRow)
{
    Open("NoNTC", [this] { SetValidCounts(); });
    auto* table = Child<QTableView>("tblSelectedAssayControl");
    ASSERT_EQ(table->model()->rowCount(), 1);
    ASSERT_EQ(table->model()->columnCount(), 1);
    EXPECT_EQ(table->model()->index(0, 0).data(), QVariant(QStringLiteral("No assay control selected.")));
    EXPECT_EQ(table->columnWidth(0), 282);
    // The one row fills the whole table, and with the scroll bar switched off the message stands
    // alone in the frame.
    EXPECT_EQ(table->rowHeight(0), table->height());
    EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(Shown("groupBox"));
}

// Uses "DefIC" because all four count fields are shown for it. Each field goes through the same
// edits and ends on a valid 1, so the next one starts from a valid page.
TEST_F(QuickStandardsPage, StoresEachKeystrokeAsAWholeCountAndKeepsTheCursor)
{
    auto* page = Open("DefIC", [this] { SelectValidLists(); });
    EXPECT_TRUE(page->IsValid());
    const struct
    {
        const char* edit;
        // A plain function pointer, which works because the lambdas below capture nothing. It
        // pairs each edit with the getter of the value it must store, so an edit wired to the
        // wrong count is noticed.
        unsigned int (*count)(CAssayParameterSetManagerEDT&);
    } fields[] = {
        {"txtNbrReplicates", [](CAssayParameterSetManagerEDT& manager) { return manager.GetStandardReplicateCount(); }},
        {"txtNbrPositiveReplicates",
         [](CAssayParameterSetManagerEDT& manager) { return manager.GetACReplicateCount(); }},
        {"txtNbrNegativeReplicates",
         [](CAssayParameterSetManagerEDT& manager) { return manager.GetNTCReplicateCountWithIC(); }},
        {"txtNonTemplCtrlReplicateCountWOIC",
         [](CAssayParameterSetManagerEDT& manager) { return manager.GetNTCReplicateCountWithoutIC(); }},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.edit);
        auto* line = Child<CZELLineEdit>(field.edit);
        // The fraction is cut off, not rounded: 5.7 is stored as 5, and the field is rewritten to
        // show the stored value.
        Type(field.edit, QStringLiteral("5.7"));
        EXPECT_EQ(field.count(*m_manager), 5u);
        EXPECT_EQ(line->text(), QStringLiteral("5"));
        // A deleted text counts as 0 and is shown as "0", so the field never stays empty while the
        // manager holds a number.
        Type(field.edit, QString());
        EXPECT_EQ(field.count(*m_manager), 0u);
        EXPECT_EQ(line->text(), QStringLiteral("0"));
        Type(field.edit, QStringLiteral("12"));
        // A digit typed inside the number, key by key: the refresh leaves the text and the cursor alone.
        line->setCursorPosition(1);
        // From "12" with the cursor after the 1, typing 3 gives "132" and cursor position 2. A
        // refresh that set the text again would move the cursor to the end, position 3, and the
        // user's next digit would land in the wrong place.
        QTest::keyClicks(line, QStringLiteral("3"));
        EXPECT_EQ(line->text(), QStringLiteral("132"));
        EXPECT_EQ(line->cursorPosition(), 2);
        EXPECT_EQ(field.count(*m_manager), 132u);
        // Out of range: stored, kept, marked.
        EXPECT_FALSE(page->IsValid());
        // Text that is no number is stored as 0, so the 132 from before does not linger behind it.
        Type(field.edit, QStringLiteral("abc"));
        EXPECT_EQ(field.count(*m_manager), 0u);
        Type(field.edit, QStringLiteral("1"));
        EXPECT_TRUE(page->IsValid());
    }
}

// The eleven values a Modify keeps.
struct SValues
{
    CSelectedQuantificationStandardList standards;
    // Four members of one type in a row: Of() fills them by position, so swapping two here or
    // there compiles without complaint and compares the wrong counts.
    unsigned int standardReplicates, positive, withIC, withoutIC;
    CSelectedAssayControlList controls;
    CAdditionalAssayControlList additional;
    bool distribute;
    double factor, initial;
    unsigned int count;

    // Takes a snapshot that later changes to the manager don't touch. The initialiser must follow
    // the order in which the members are declared.
    static SValues Of(CAssayParameterSetManagerEDT& manager)
    {
        return {manager.GetSelectedQuantificationStandardList(),
                manager.GetStandardReplicateCount(),
                manager.GetACReplicateCount(),
                manager.GetNTCReplicateCountWithIC(),
                manager.GetNTCReplicateCountWithoutIC(),
                manager.GetSelectedAssayControlList(),
                manager.GetAdditionalAssayControlList(),
                manager.GetDistributeNTCWithoutIC(),
                manager.GetStandardsSeriesDilutionFactor(),
                manager.GetStandardsSeriesInitialConcentration(),
                manager.GetStandardsSeriesNumberOfStandards()};
    }
    // Uses non-fatal checks, so one run reports each value that differs and not just the first.
    void ExpectEqual(const SValues& other) const
    {
        // Turns an entry into text such as "S1 10 all", which makes a failure readable. Only the
        // name, the concentration and the distribute flag are compared, and QString::number gives
        // six significant digits, so finer differences would go unseen.
        const auto names = [](const auto& list) {
            QStringList texts;
            for (const auto& entry : list)
                texts << entry.GetName() + QLatin1Char(' ') + QString::number(entry.GetConcentration())
                             + (entry.GetDistributeToAllOutputPlates() ? QStringLiteral(" all") : QString());
            return texts;
        };
        EXPECT_EQ(names(standards), names(other.standards));
        EXPECT_EQ(standardReplicates, other.standardReplicates);
        EXPECT_EQ(positive, other.positive);
        EXPECT_EQ(withIC, other.withIC);
        EXPECT_EQ(withoutIC, other.withoutIC);
        EXPECT_EQ(names(controls), names(other.controls));
        EXPECT_EQ(names(additional), names(other.additional));
        EXPECT_EQ(distribute, other.distribute);
        EXPECT_EQ(factor, other.factor);
        EXPECT_EQ(initial, other.initial);
        EXPECT_EQ(count, other.count);
    }
};

// What a guided page may change while the quick page waits: every one of the eleven values (the
// mandatory "S1" and "PC" stay selected, as the guided pages keep them).
void ChangeEverything(CAssayParameterSetManagerEDT& manager)
{
    // The values are chosen to differ from those the Modify test sets up, for example counts of 7,
    // 8, 9 and 0 against 2, 3, 4 and 5. A new value must differ too, or a restore that forgets it
    // would not be noticed.
    CSelectedQuantificationStandardList standards;
    standards << CQuantificationStandard(QStringLiteral("S2"), 4.0, false)
              << CQuantificationStandard(QStringLiteral("S1"), 11.0, false);
    manager.SetSelectedQuantificationStandardList(standards);
    manager.SetStandardReplicateCount(7);
    manager.SetACReplicateCount(8);
    manager.SetNTCReplicateCountWithIC(9);
    manager.SetNTCReplicateCountWithoutIC(0);
    CSelectedAssayControlList controls;
    controls << CAssayControl(QStringLiteral("PC2"), 3.0, false) << CAssayControl(QStringLiteral("PC"), 6.0, false);
    manager.SetSelectedAssayControlList(controls);
    CAdditionalAssayControlList additional;
    additional << CAdditionalAssayControl(QStringLiteral("U9"), 6.0, true);
    manager.SetAdditionalAssayControls(additional);
    manager.SetDistributeNTCWithoutIC(false);
    manager.SetStandardsSeriesDilutionFactor(2.0);
    manager.SetStandardsSeriesInitialConcentration(50.0);
    manager.SetStandardsSeriesNumberOfStandards(5);
}

// Puts the eleven values back as the test recorded them.
void RestoreValues(CAssayParameterSetManagerEDT& manager, const SValues& values)
{
    // Writes straight to the manager, not through the page, so the test gets back to its start
    // without using the backup it is about to examine.
    manager.SetSelectedQuantificationStandardList(values.standards);
    manager.SetStandardReplicateCount(values.standardReplicates);
    manager.SetACReplicateCount(values.positive);
    manager.SetNTCReplicateCountWithIC(values.withIC);
    manager.SetNTCReplicateCountWithoutIC(values.withoutIC);
    manager.SetSelectedAssayControlList(values.controls);
    manager.SetAdditionalAssayControls(values.additional);
    manager.SetDistributeNTCWithoutIC(values.distribute);
    manager.SetStandardsSeriesDilutionFactor(values.factor);
    manager.SetStandardsSeriesInitialConcentration(values.initial);
    manager.SetStandardsSeriesNumberOfStandards(values.count);
}

// Runs each button once with Cancel and once with OK, on a new page each time. The backup has
// three rules: none exists before a click, Cancel writes it back once, and showing the page again
// after OK drops it.
TEST_F(QuickStandardsPage, ModifyThenCancelRestoresTheElevenValuesAndOkKeepsTheChanges)
{
    const struct
    {
        const char* button;
        int step;
    } buttons[] = {{"btnModifyAssayStandards", int(DialogAPSQuantificationStd)},
                   {"btnModifyAssayControls", int(DialogAPSAssayControls)}};
    for (const auto& button : buttons) {
        for (const bool cancel : {true, false}) {
            SCOPED_TRACE(std::string(button.button) + (cancel ? " cancel" : " ok"));
            Open("DefIC", [this] {
                SelectValidLists();
                m_manager->AddAdditionalAssayControl(CAdditionalAssayControl(QStringLiteral("U1"), 2.5, false));
                m_manager->SetUseStandardDilutionSeries(true);
                m_manager->SetStandardsSeriesDilutionFactor(10.0);
                m_manager->SetStandardsSeriesInitialConcentration(100.0);
                m_manager->SetStandardsSeriesNumberOfStandards(3);
                // The four counts are all different, so a backup that mixes up two of them can't
                // pass.
                m_manager->SetStandardReplicateCount(2);
                m_manager->SetACReplicateCount(3);
                m_manager->SetNTCReplicateCountWithIC(4);
                m_manager->SetNTCReplicateCountWithoutIC(5);
                m_manager->SetDistributeNTCWithoutIC(true);
            });
            const SValues before = SValues::Of(*m_manager);
            // The frame's Cancel after a page this one did not open (the quick assay page's
            // change button): without a backup of its own the page writes nothing.
            ChangeEverything(*m_manager);
            const SValues foreign = SValues::Of(*m_manager);
            m_page->RestoreDataFromBackup();
            SValues::Of(*m_manager).ExpectEqual(foreign);
            m_page->RestoreDataFromBackup();
            RestoreValues(*m_manager, before);
            // Drops what the host has recorded so far, so the list below holds only the calls
            // caused by the click.
            m_host.m_calls.clear();
            // The click has to save the eleven values before it sends the frame to the other step,
            // because from then on they may be changed.
            Child<QAbstractButton>(button.button)->click();
            EXPECT_EQ(m_host.m_calls,
                      QStringList({QStringLiteral("SetMode 1"), QStringLiteral("ShowStep %1").arg(button.step)}));

            ChangeEverything(*m_manager);
            const SValues changed = SValues::Of(*m_manager);
            if (cancel)
                m_page->RestoreDataFromBackup(); // the frame's Cancel, before it shows the page again
            // The same call the frame makes when it returns to this page. After Cancel the old
            // values are already back; after OK the changed ones must survive it.
            m_page->Populate(IPage::PopulateShow);
            {
                SCOPED_TRACE("shown again");
                SValues::Of(*m_manager).ExpectEqual(cancel ? before : changed);
            }

            // The backup served once: a later Cancel of a page this one did not open writes nothing.
            ChangeEverything(*m_manager);
            // In the OK case this is the first restore since the click, so it writes nothing only
            // if showing the page has discarded the backup. In the Cancel case the backup was
            // already used up.
            m_page->RestoreDataFromBackup();
            SValues::Of(*m_manager).ExpectEqual(changed);
        }
    }
}
// The text of a mandatory standard and a mandatory control reads as every other text: dark blue
// (37,66,100) on the row's blue, never the pale grey (192,192,192) of a disabled entry. The darkest
// pixel of the name's cell tells the text's colour, whatever the smoothing of the glyphs.
TEST_F(QuickStandardsPage, MandatoryRowsAreWrittenInTheTablesTextColour)
{
    auto* page = Open("SeriesIC", [this] { SelectValidLists(); });
    CConsoleHost console;
    console.Show(page);
    for (const auto& [tableName, mandatory] : {std::pair{"tblSelectedQStd", QStringLiteral("S1")},
                                               std::pair{"tblSelectedAssayControl", QStringLiteral("PC")}}) {
        SCOPED_TRACE(tableName);
        auto* table = Child<QTableView>(tableName);
        ASSERT_NE(table, nullptr);
        // A selected row is painted in selection colours, which would hide the colour under test.
        table->clearSelection();
        // Searches the name column from row 0 for one exact hit, so "PC" can't match a longer name
        // such as "PC2".
        const QModelIndexList found = table->model()->match(table->model()->index(0, 2), Qt::DisplayRole, mandatory, 1,
                                                            Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // Two pixels are cut off on each side, so that a grid line or a border is not taken for
        // the darkest part of the text.
        const QImage cell = table->viewport()->grab(table->visualRect(found.front()).adjusted(2, 2, -2, -2)).toImage();
        ASSERT_FALSE(cell.isNull());
        QColor darkest(Qt::white);
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < cell.width(); ++x) {
                const QColor pixel = cell.pixelColor(x, y);
                if (qGray(pixel.rgb()) < qGray(darkest.rgb()))
                    darkest = pixel;
            }
        }
        // By qGray's weights (37,66,100) comes to 61 and the disabled grey to 192, so 120
        // separates them with room for smoothed glyphs.
        EXPECT_LT(qGray(darkest.rgb()), 120) << qPrintable(darkest.name());
        // The first check alone would accept black. Blue above red, 100 against 37 for the
        // expected colour, also rules out each neutral shade.
        EXPECT_GT(darkest.blue(), darkest.red()) << qPrintable(darkest.name());
    }
}

// The page in the console's main window, in its style and font (a real X server with the xvfb
// variant): both standards tabs over full tables, a replicate count out of range.
class QuickStandardsScreenshots : public QuickStandardsPage
{};

// Has a fixture name of its own, so that a gtest filter can run or skip the screenshots apart from
// the other tests.
TEST_F(QuickStandardsScreenshots, BothTabsAndTheControlsTable)
{
    const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
    // mkpath also succeeds when the folder is already there, so repeated runs work and overwrite
    // the images.
    ASSERT_TRUE(QDir().mkpath(folder));
    CMessageBoxRecorder boxes;
    auto* page = Open("SeriesIC", [this] {
        SelectValidLists();
        CSelectedQuantificationStandardList standards;
        standards << CQuantificationStandard(QStringLiteral("S1"), 10.0, true)
                  << CQuantificationStandard(QStringLiteral("S2"), 2.5, false);
        m_manager->SetSelectedQuantificationStandardList(standards);
        CExternalControl pc2;
        pc2.m_strName = QStringLiteral("PC2");
        // Marks PC2 as optional, unlike the PC from SelectValidLists, so that the table shows both
        // kinds of row.
        pc2.m_bIsOptional = true;
        m_manager->SelectAssayControl(pc2, true);
        CAdditionalAssayControl user(QStringLiteral("User control"), 2.5, true);
        user.SetUnit(QStringLiteral("cp/ml"));
        m_manager->AddAdditionalAssayControl(user);
        m_manager->SetUseStandardDilutionSeries(true);
        m_manager->SetStandardsSeriesInitialConcentration(100000.0);
        m_manager->SetStandardsSeriesDilutionFactor(10.0);
        m_manager->SetStandardsSeriesNumberOfStandards(5);
        m_manager->SetNTCReplicateCountWithoutIC(2);
        m_manager->SetDistributeNTCWithoutIC(true);
        // Zero is below the accepted range and brings up the warning button that the pictures are
        // meant to include.
        m_manager->SetACReplicateCount(0);
    });
    CConsoleHost console;
    console.Show(page);
    page->Populate(IPage::PopulateShow);
    auto* tabs = Child<CZELTabWidget>("AssayStandardDetailsTabWidget");
    ASSERT_EQ(Tabs(), QStringList({QStringLiteral("Assay standards"), QStringLiteral("Dilution")}));
    const struct
    {
        int tab;
        const char* file;
    } shots[] = {{0, "aps_quick_standards.png"}, {1, "aps_quick_standards_dilution.png"}};
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.file);
        tabs->setCurrentIndex(shot.tab);
        // Lets the pending layout and paint events of the new tab run first; otherwise the
        // clipping check and the picture could still see the old one.
        QApplication::processEvents();
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
        // Real visibility this time, not Shown(), because the console has put the page on screen.
        EXPECT_TRUE(Child<QWidget>("btnWarnPosCntrlReplicates")->isVisible());
        EXPECT_TRUE(Child<QWidget>("checkBoxNegC")->isVisible());
        // The NTC rows come first, then the selected controls, then the user's additional one.
        // Both NTC rows are there because both counts are above 0.
        EXPECT_EQ(ControlNames(), QStringList({"NC with IC", "NC without IC", "PC", "PC2", "User control"}));
        const QImage image = console.Grab();
        EXPECT_FALSE(image.isNull());
        EXPECT_TRUE(image.save(folder + QLatin1Char('/') + QLatin1String(shot.file)));
        auto* standards = Child<QTableView>("tblStandards");
        EXPECT_EQ(standards->model()->index(4, 1).data(), QVariant(QStringLiteral("Std-5")));
        // The fifth standard has been divided by 10 four times: 100000, 10000, 1000, 100, 10.
        EXPECT_EQ(standards->model()->index(4, 2).data(), QVariant(QStringLiteral("10")));
    }
}
} // namespace QuickStandardsPageTests
