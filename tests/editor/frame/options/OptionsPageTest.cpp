// The editor's options page offscreen over options in memory, its boxes answered by the recorder:
// the form, and the edits of both dye lists as a table of cases.
#include "OptionsPageDriver.h"

#include "tests/support/CFakeOptionMap.h"
#include "tests/support/CMessageBoxRecorder.h"

#include "ZELGUIControls/CGBToplevel.h"
#include "editor/frame/options/COptionsPage.h"
#include "editor/managers/log/TextChecks.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using AcsEditor::COptionsPage;
using OptionsPageTesting::COptionsPageDriver;

// Works the options page through COptionsPageDriver and compares what its tables, fields, buttons
// and boxes show with fixed expectations. Open stores the two options, builds the page over them
// and attaches the driver, so it has to run before m_driver is used. Two tests check the column
// widths and the form directly. The rest is driven by data: each SEditCase lists user steps as
// short strings, OptionsPageEdits::Run turns a step into driver calls, and the parameterised test
// compares the state after the last step. Answers to message boxes are queued in m_boxes ahead of
// the click that raises the box.
class OptionsPageTest : public ::testing::Test
{
protected:
    void Open(bool guidedTour = true)
    {
        m_options.SetOption(QStringLiteral("GuidedTour"), guidedTour);
        // The plug-in's default: no dye list document.
        m_options.SetOption(QStringLiteral("DyesList"), QStringList{QStringLiteral("Other")});
        // The page gets a plain pointer to the map, which must therefore outlive it; both options
        // are already stored when it is built.
        m_page = std::make_unique<COptionsPage>(&m_options, nullptr);
        m_page->show();
        m_driver = std::make_unique<COptionsPageDriver>(m_page.get());
    }

    CFakeOptionMap m_options;
    CMessageBoxRecorder m_boxes;
    // Declared after the options and the recorder, so it is destroyed before them; the driver
    // below goes first of all, as it points into the page.
    std::unique_ptr<COptionsPage> m_page;
    std::unique_ptr<COptionsPageDriver> m_driver;
};

TEST_F(OptionsPageTest, BothDyeTablesFillTheirWidthAtEveryFill)
{
    Open();
    const COptionsPageDriver& page = *m_driver;
    // Takes the section that is last on screen and compares its right edge with the visible width.
    // In a viewport 245 wide, a last section starting at 200 must be at least 45 wide; columns
    // reaching beyond the edge pass as well.
    const auto fills = [](const QTableWidget* pTable) {
        const QHeaderView* pHeader = pTable->horizontalHeader();
        const int last = pHeader->logicalIndex(pHeader->count() - 1);
        return pHeader->sectionViewportPosition(last) + pHeader->sectionSize(last) >= pTable->viewport()->width();
    };
    // Each Add fills the table again; short and long texts by turns.
    for (const char* name : {"FAM", "A dye with a rather long name", "VIC"}) {
        page.AddDye(QLatin1String(name));
        QApplication::processEvents();
        EXPECT_TRUE(fills(page.PredefinedTable())) << name;
    }
    // FillABI leaves missing parts empty, so "HIV|FAM-1" sets Detector and Reporter and clears the
    // other four fields.
    for (const char* row : {"HIV|FAM-1", "A long detector name|A long reporter name|Q|D|C|S", "IC|TED"}) {
        page.AddABIDye(QLatin1String(row));
        QApplication::processEvents();
        EXPECT_TRUE(fills(page.ABITable())) << row;
    }
    // A refused Add would leave the table as it was and could still pass the width check, so the
    // counts confirm that all six dyes went in.
    EXPECT_EQ(page.PredefinedTable()->rowCount(), 3);
    EXPECT_EQ(page.ABITable()->rowCount(), 3);
}

TEST_F(OptionsPageTest, TheFormAsDesigned)
{
    Open();
    const COptionsPageDriver& page = *m_driver;
    EXPECT_EQ(m_page->objectName(), QStringLiteral("OptionWidget"));
    EXPECT_EQ(m_page->maximumWidth(), 451);
    // Each row gives object name, class, text and the two size limits. Equal limits mean a fixed
    // size, and QWIDGETSIZE_MAX is Qt's value for no upper limit.
    const struct
    {
        const char* name;
        const char* className;
        const char* text;
        QSize minimum;
        QSize maximum;
    } widgets[] = {
        {"groupBox", "CGBToplevel", "Mode", {343, 79}, {QWIDGETSIZE_MAX, 79}},
        {"m_rbGuidedTour", "CRadioButton", "Guided tour", {125, 0}, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}},
        {"m_rbQuickTour", "CRadioButton", "Quick mode", {125, 0}, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}},
        {"GroupBoxDyes", "CGBToplevel", "Dyes (Optional)", {0, 0}, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}},
        {"tabDye", "CZELTabWidget", "", {388, 264}, {388, 264}},
        {"txtDyes", "CZELLineEdit", "", {247, 20}, {247, 20}},
        {"btnWarnDye", "CErrorButton", "", {22, 19}, {22, 19}},
        {"btnAddDye", "CAdjustButton", "Add", {72, 21}, {72, 21}},
        {"lstPreDefinedDyes", "QTableWidget", "", {247, 180}, {247, 194}},
        {"btnRemoveDye", "CAdjustButton", "Remove", {72, 21}, {72, 21}},
        {"btnChangeDye", "CAdjustButton", "Modify", {72, 21}, {72, 21}},
        {"lblDetector", "QLabel", "Detector", {0, 20}, {QWIDGETSIZE_MAX, 20}},
        {"lblDescription", "QLabel", "Description", {0, 20}, {QWIDGETSIZE_MAX, 20}},
        {"lblQuencher", "QLabel", "Quencher", {0, 20}, {QWIDGETSIZE_MAX, 20}},
        {"lblReporter", "QLabel", "Reporter", {0, 20}, {QWIDGETSIZE_MAX, 20}},
        {"lblComments", "QLabel", "Comments", {0, 20}, {QWIDGETSIZE_MAX, 20}},
        {"lblSequence", "QLabel", "Sequence", {0, 20}, {QWIDGETSIZE_MAX, 20}},
        {"txtDetector", "CZELLineEdit", "", {55, 20}, {QWIDGETSIZE_MAX, 20}},
        {"txtDescription", "CZELLineEdit", "", {55, 20}, {QWIDGETSIZE_MAX, 20}},
        {"txtQuencher", "CZELLineEdit", "", {55, 20}, {QWIDGETSIZE_MAX, 20}},
        {"txtReporter", "CZELLineEdit", "", {55, 20}, {QWIDGETSIZE_MAX, 20}},
        {"txtComments", "CZELLineEdit", "", {55, 20}, {QWIDGETSIZE_MAX, 20}},
        {"txtSequence", "CZELLineEdit", "", {55, 20}, {QWIDGETSIZE_MAX, 20}},
        {"btnWarnDetector", "CErrorButton", "", {22, 19}, {22, 19}},
        {"btnWarnDescription", "CErrorButton", "", {22, 19}, {22, 19}},
        {"btnWarnQuencher", "CErrorButton", "", {22, 19}, {22, 19}},
        {"btnWarnReporter", "CErrorButton", "", {22, 19}, {22, 19}},
        {"btnWarnComments", "CErrorButton", "", {22, 19}, {22, 19}},
        {"btnWarnSequence", "CErrorButton", "", {22, 19}, {22, 19}},
        {"btnAddABIDye", "CAdjustButton", "Add", {72, 21}, {72, 21}},
        {"btnChangeABIDye", "CAdjustButton", "Modify", {72, 21}, {72, 21}},
        {"btnRemoveABIDye", "CAdjustButton", "Remove", {72, 21}, {72, 21}},
        {"lstABIDyes", "QTableWidget", "", {0, 0}, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}},
    };
    for (const auto& expected : widgets) {
        auto* pWidget = page.Child<QWidget>(QLatin1String(expected.name));
        // Child has already recorded the failure for a missing widget, so the loop only avoids
        // using the null pointer and goes on with the others.
        if (!pWidget)
            continue;
        // className() names the widget's most derived class with a meta-object, so a plain
        // QLineEdit in place of a CZELLineEdit fails.
        EXPECT_STREQ(pWidget->metaObject()->className(), expected.className) << expected.name;
        // Stays empty for line edits, tables and the tab widget, which matches the empty text in
        // their rows.
        QString text;
        if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
            text = pButton->text();
        else if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
            text = pLabel->text();
        else if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget))
            text = pGroup->title();
        EXPECT_EQ(text, QLatin1String(expected.text)) << expected.name;
        EXPECT_EQ(pWidget->minimumSize(), expected.minimum) << expected.name;
        EXPECT_EQ(pWidget->maximumSize(), expected.maximum) << expected.name;
    }
    for (const char* group : {"groupBox", "GroupBoxDyes"})
        EXPECT_EQ(page.Child<CGBToplevel>(QLatin1String(group))->GetFillBoxColor(), QColor(217, 217, 217)) << group;

    // "ABI Dyes" first; every edit button disabled and every warning hidden.
    auto* pTabs = page.Child<QTabWidget>(QStringLiteral("tabDye"));
    ASSERT_EQ(pTabs->count(), 2);
    EXPECT_EQ(pTabs->tabText(0), QStringLiteral("Dyes"));
    EXPECT_EQ(pTabs->tabText(1), QStringLiteral("ABI Dyes"));
    // The tab shown on opening is the second one, index 1, and not the leftmost.
    EXPECT_EQ(pTabs->currentWidget()->objectName(), QStringLiteral("tabABIDyes"));
    EXPECT_EQ(page.EnabledButtons(), QStringList());
    EXPECT_EQ(page.ShownWarnings(), QStringList());

    // Both tables: headers, base colours, single selection without editing, stretched last column.
    const struct
    {
        QTableWidget* pTable;
        QStringList headers;
    } tables[] = {
        {page.PredefinedTable(), {QStringLiteral("List of predefined dyes")}},
        {page.ABITable(),
         {QStringLiteral("Detector"), QStringLiteral("Reporter"), QStringLiteral("Quencher"),
          QStringLiteral("Description"), QStringLiteral("Comments"), QStringLiteral("Sequence")}},
    };
    // A table without the expected header items would differ in the header list, while the
    // remaining checks apply alike to both tables.
    for (const auto& table : tables) {
        const QString name = table.pTable->objectName();
        QStringList headers;
        for (int column = 0; column < table.pTable->columnCount(); ++column)
            headers << table.pTable->horizontalHeaderItem(column)->text();
        EXPECT_EQ(headers, table.headers) << qPrintable(name);
        EXPECT_EQ(table.pTable->palette().color(QPalette::Active, QPalette::Base), QColor(222, 222, 222));
        EXPECT_EQ(table.pTable->palette().color(QPalette::Disabled, QPalette::Base), QColor(224, 223, 227));
        EXPECT_TRUE(table.pTable->verticalHeader()->isHidden()) << qPrintable(name);
        EXPECT_EQ(table.pTable->selectionMode(), QAbstractItemView::SingleSelection) << qPrintable(name);
        EXPECT_EQ(table.pTable->editTriggers(), QAbstractItemView::NoEditTriggers) << qPrintable(name);
        EXPECT_TRUE(table.pTable->horizontalHeader()->stretchLastSection()) << qPrintable(name);
        EXPECT_EQ(table.pTable->rowCount(), 0) << qPrintable(name);
    }
    // Checked for the ABI table alone: it has six columns, and a click on one cell has to select
    // the whole dye.
    EXPECT_EQ(page.ABITable()->selectionBehavior(), QAbstractItemView::SelectRows);
    const QFont header = page.ABITable()->horizontalHeaderItem(0)->font();
    EXPECT_EQ(header.family(), QStringLiteral("Arial"));
    EXPECT_EQ(header.pointSize(), 8);

    // Rows alternate their colours, the first in the lighter one.
    for (const char* name : {"Cy3", "Cy5", "Cy7"})
        page.AddDye(QLatin1String(name));
    const QColor colours[] = {{243, 247, 252}, {230, 239, 249}, {243, 247, 252}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(page.PredefinedTable()->item(row, 0)->background().color(), colours[row]) << row;
        // A lower bound only, since the console's style is not installed here; the exact height of
        // 18 is checked with that style in the dialog test.
        EXPECT_GE(page.PredefinedTable()->rowHeight(row), 18) << row;
    }
}

// One case of the page's edits: the steps a user takes and what the page shows afterwards.
//   "Field=text"       types the text into the field ("Dye" or an ABI field)
//   "abi:a|b|c|d|e|f"  fills the six ABI fields (Detector, Reporter, Quencher, Description,
//                      Comments, Sequence)
//   "+Name" / "+abi:a|b|c|d|e|f"  adds that dye through its tab
//   "+10" / "+10abi"   adds ten dyes of that kind ("Dye01"... / Detector "D01", Reporter "R01"...)
//   "click:Button"     clicks a button ("AddDye", "WarnDetector", ...)
//   "row:Text" / "abirow:Text"  clicks the row whose first cell reads the text
//   "Yes" / "No"       the answer to the next box
struct SEditCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    bool guidedTour;
    // The steps run in this order; a "Yes" or "No" must stand before the click that opens its box.
    QStringList steps;
    QStringList predefinedRows;
    // Either all six cells joined by bars or the Detector alone, which then leaves the other five
    // cells unchecked.
    QStringList abiRows;
    // Compared as an ordered list, so the names must follow the order of kEditButtons, and the
    // warnings below that of kWarningButtons.
    QStringList enabledButtons;
    QStringList shownWarnings;
    // "<title>|<text>" of each box; "LATIN" stands for the Latin-only message.
    QStringList boxes;
    // The exact text left in the name field, blanks included; a successful Add or Modify leaves it
    // empty.
    QString dyeField;
};

QStringList Numbered(const char* pattern, int count)
{
    QStringList names;
    // The number is padded with zeros to two digits, so "Dye%1" with a count of 10 gives "Dye01"
    // to "Dye10".
    for (int i = 1; i <= count; ++i)
        names << QString::fromLatin1(pattern).arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

// These constants have to stay above kEditCases: globals of one file are initialised from top to
// bottom, and the table copies their values while it is being built. Below it they would still be
// empty strings at that moment.
const QString kRemoveQuestion = QStringLiteral("Remove Selected Item(s)|Do you want to remove the selected item(s)?");
const QString kPresent = QStringLiteral("Error|Entered dye is already present.");
// The escape is one Latin-1 byte, so the two-character text does not depend on the encoding of the
// source file.
const QString kUmlaut = QString::fromLatin1("R\xe4");

// The warning of one field: an umlaut typed into it (a valid Detector and Reporter beside an ABI
// field), its button clicked.
SEditCase UmlautCase(const char* name, const QString& field)
{
    QStringList steps;
    // The six fields are filled first because FillABI overwrites all of them and would wipe out an
    // umlaut typed earlier.
    if (field != QLatin1String("Dye"))
        steps << QStringLiteral("abi:FAM|R1||||");
    // For "Reporter" the steps are the fill, "Reporter=" with the umlaut text, which replaces R1,
    // and "click:WarnReporter".
    steps << field + QLatin1Char('=') + kUmlaut << QStringLiteral("click:Warn") + field;
    const QString title = field == QLatin1String("Dye") ? QStringLiteral("Invalid Dye")
                                                        : QStringLiteral("Invalid ") + field;
    // No button is expected to be enabled: a warning on one field keeps Add disabled even when
    // Detector and Reporter are filled.
    return {name,
            true,
            steps,
            {},
            {},
            {},
            {QStringLiteral("Warn") + field},
            {title + QStringLiteral("|LATIN")},
            field == QLatin1String("Dye") ? kUmlaut : QString()};
}

// The expected values describe the page after the last step. In the first case ten dyes fill the
// list, so Add is disabled for "Dye11"; click() on a disabled button does nothing, and the text
// stays in the field. Modify, by contrast, stays enabled for a name already in the list and
// answers with a box. Remove goes by the name in the field and not by the clicked row: with "Cy5"
// selected and "FAM" typed, the user is asked, but "Cy5" remains and the ABI dye "FAM" is
// untouched.
const SEditCase kEditCases[] = {
    {"TheEleventhPredefinedDyeCannotBeAdded",
     true,
     {"+10", "Dye=Dye11", "click:AddDye"},
     Numbered("Dye%1", 10),
     {},
     {},
     {},
     {},
     "Dye11"},
    {"TheEleventhABIDyeCannotBeAdded",
     true,
     {"+10abi", "abi:D11|R11||||", "click:AddABIDye"},
     {},
     Numbered("D%1", 10),
     {},
     {},
     {},
     ""},
    {"WithTenPredefinedDyesEditingTheNameDisablesModifyAsWellAsAdd",
     true,
     {"+10", "row:Dye03", "Dye=Dye99"},
     Numbered("Dye%1", 10),
     {},
     {"RemoveDye"},
     {},
     {},
     "Dye99"},
    {"APredefinedNameEqualToAnABIDetectorIsRefused",
     true,
     {"+abi:FAM|R1||||", "Dye=FAM", "click:AddDye"},
     {},
     {"FAM"},
     {},
     {},
     {},
     "FAM"},
    {"AnABIDyeWithAKnownReporterIsRefused",
     true,
     {"+abi:FAM|R1||||", "abi:VIC|R1||||", "click:AddABIDye"},
     {},
     {"FAM"},
     {},
     {},
     {},
     ""},
    {"BlanksOnlyDisableAddAndHideTheWarning", true, {"Dye=" + kUmlaut, "Dye=   "}, {}, {}, {}, {}, {}, "   "},
    UmlautCase("AnUmlautInTheDyeName", QStringLiteral("Dye")),
    UmlautCase("AnUmlautInTheDetector", QStringLiteral("Detector")),
    UmlautCase("AnUmlautInTheReporter", QStringLiteral("Reporter")),
    UmlautCase("AnUmlautInTheQuencher", QStringLiteral("Quencher")),
    UmlautCase("AnUmlautInTheDescription", QStringLiteral("Description")),
    UmlautCase("AnUmlautInTheComments", QStringLiteral("Comments")),
    UmlautCase("AnUmlautInTheSequence", QStringLiteral("Sequence")),
    {"AValidFieldLeavesTheWarningTextOfAnotherField",
     true,
     {"abi:FAM|" + kUmlaut + "||||", "Comments=ok", "click:WarnReporter"},
     {},
     {},
     {},
     {"WarnReporter"},
     {"Invalid Reporter|LATIN"},
     ""},
    {"TwoNamesDifferingInCaseOneRemoved",
     true,
     {"+Cy5", "+cy5", "row:cy5", "Yes", "click:RemoveDye"},
     {"Cy5"},
     {},
     {},
     {},
     {kRemoveQuestion},
     ""},
    {"QuickModeWhenTheGuidedTourIsOff", false, {}, {}, {}, {}, {}, {}, ""},
    {"RemoveAnsweredNoKeepsTheDye",
     true,
     {"+Cy5", "row:Cy5", "No", "click:RemoveDye"},
     {"Cy5"},
     {},
     {"ChangeDye", "RemoveDye"},
     {},
     {kRemoveQuestion},
     "Cy5"},
    {"RemoveAnsweredYesRemovesTheDye",
     true,
     {"+Cy3", "+Cy5", "row:Cy5", "Yes", "click:RemoveDye"},
     {"Cy3"},
     {},
     {},
     {},
     {kRemoveQuestion},
     ""},
    {"ANameWithBlanksAroundIsStoredTrimmedSoRemoveFindsIt",
     true,
     {"+  Cy5  ", "row:Cy5", "Yes", "click:RemoveDye"},
     {},
     {},
     {},
     {},
     {kRemoveQuestion},
     ""},
    {"RemoveOfAPredefinedNameLeavesTheABIDyeOfThatDetector",
     true,
     {"+Cy5", "+abi:FAM|R1||||", "row:Cy5", "Dye=FAM", "Yes", "click:RemoveDye"},
     {"Cy5"},
     {"FAM|R1||||"},
     {},
     {},
     {kRemoveQuestion},
     "FAM"},
    {"ModifyRenamesThePredefinedDye",
     true,
     {"+Cy3", "+Cy5", "row:Cy3", "Dye= Cy7 ", "click:ChangeDye"},
     {"Cy7", "Cy5"},
     {},
     {},
     {},
     {},
     ""},
    {"ModifyToANameInTheListIsRefused",
     true,
     {"+Cy5", "row:Cy5", "click:ChangeDye"},
     {"Cy5"},
     {},
     {"ChangeDye", "RemoveDye"},
     {},
     {kPresent},
     "Cy5"},
    {"ModifyChangesTheABIDye",
     true,
     {"+abi:FAM|R1|Q1|Desc|Com|Seq", "abirow:FAM", "Reporter=R2", "click:ChangeABIDye"},
     {},
     {"FAM|R2|Q1|Desc|Com|Seq"},
     {},
     {},
     {},
     ""},
    {"ModifyOfAnABIDyeToAnotherDyesReporterIsRefused",
     true,
     {"+abi:FAM|R1||||", "+abi:VIC|R2||||", "abirow:FAM", "Reporter=R2", "click:ChangeABIDye"},
     {},
     {"FAM|R1||||", "VIC|R2||||"},
     {"ChangeABIDye", "RemoveABIDye"},
     {},
     {kPresent},
     ""},
    {"RemoveOfAnABIDyeAnsweredYes",
     true,
     {"+abi:FAM|R1||||", "+abi:VIC|R2||||", "abirow:VIC", "Yes", "click:RemoveABIDye"},
     {},
     {"FAM|R1||||"},
     {},
     {},
     {kRemoveQuestion},
     ""},
};

class OptionsPageEdits : public OptionsPageTest, public ::testing::WithParamInterface<SEditCase>
{
protected:
    void Run(const QString& step)
    {
        const COptionsPageDriver& page = *m_driver;
        // The order of the branches matters: "+10", "+10abi" and "+abi:" also begin with a plus
        // sign and would otherwise be added as predefined dyes of those names.
        if (step == QLatin1String("+10")) {
            for (const QString& name : Numbered("Dye%1", 10))
                page.AddDye(name);
        } else if (step == QLatin1String("+10abi")) {
            // arg() replaces both markers with the same number, so i = 3 adds "D03|R03||||"; the
            // reporters have to differ or the page would refuse the dye.
            for (int i = 1; i <= 10; ++i)
                page.AddABIDye(QStringLiteral("D%1|R%1||||").arg(i, 2, 10, QLatin1Char('0')));
        } else if (step.startsWith(QLatin1String("+abi:"))) {
            page.AddABIDye(step.mid(5));
        } else if (step.startsWith(QLatin1Char('+'))) {
            // The rest is typed as it stands, so "+  Cy5  " enters the name with its blanks and
            // leaves the trimming to the page.
            page.AddDye(step.mid(1));
        } else if (step.startsWith(QLatin1String("abi:"))) {
            page.FillABI(step.mid(4));
        } else if (step.startsWith(QLatin1String("click:"))) {
            page.Click(step.mid(6));
        } else if (step.startsWith(QLatin1String("row:"))) {
            // A row that is not found marks the test as failed, but the remaining steps still run.
            EXPECT_TRUE(page.ClickRow(false, step.mid(4))) << qPrintable(step);
        } else if (step.startsWith(QLatin1String("abirow:"))) {
            EXPECT_TRUE(page.ClickRow(true, step.mid(7))) << qPrintable(step);
        } else if (step == QLatin1String("Yes") || step == QLatin1String("No")) {
            // Nothing is clicked here; the answer waits in the recorder until a later step raises
            // a box.
            m_boxes.AnswerNext({step == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No});
        } else if (const qsizetype equals = step.indexOf(QLatin1Char('=')); equals > 0) {
            // The step is split at its first equals sign, which may not be the first character, so
            // the text itself can contain more of them. "Dye=   " types three blanks.
            page.Type(step.left(equals), step.mid(equals + 1));
        } else {
            // A misspelt step fails the test here instead of being skipped unnoticed.
            ADD_FAILURE() << "unknown step " << qPrintable(step);
        }
    }
};

TEST_P(OptionsPageEdits, ShowWhatTheUserDid)
{
    const SEditCase& edit = GetParam();
    Open(edit.guidedTour);
    for (const QString& step : edit.steps)
        Run(step);
    const COptionsPageDriver& page = *m_driver;
    // No step touches the mode, so both radio buttons must still show the value that Open stored.
    EXPECT_EQ(page.Child<QRadioButton>(QStringLiteral("m_rbGuidedTour"))->isChecked(), edit.guidedTour);
    EXPECT_EQ(page.Child<QRadioButton>(QStringLiteral("m_rbQuickTour"))->isChecked(), !edit.guidedTour);
    EXPECT_EQ(COptionsPageDriver::Rows(page.PredefinedTable()), edit.predefinedRows);
    // A copy, because rows may be cut down to their Detector before the comparison: "D01|R01||||"
    // becomes "D01" where only "D01" is expected.
    QStringList abiRows = COptionsPageDriver::Rows(page.ABITable());
    // A row given by its Detector alone stands for the whole row.
    for (qsizetype i = 0; i < abiRows.size() && i < edit.abiRows.size(); ++i)
        if (!edit.abiRows.at(i).contains(QLatin1Char('|')))
            abiRows[i] = abiRows.at(i).section(QLatin1Char('|'), 0, 0);
    // The loop above stops at the shorter list and removes nothing, so a row too many or too few
    // still fails here.
    EXPECT_EQ(abiRows, edit.abiRows);
    EXPECT_EQ(page.EnabledButtons(), edit.enabledButtons);
    EXPECT_EQ(page.ShownWarnings(), edit.shownWarnings);
    // The parameter is constant, so the placeholder is replaced in a copy. The real message is
    // fetched while the test runs and not while the table of cases is built.
    QStringList boxes = edit.boxes;
    boxes.replaceInStrings(QStringLiteral("LATIN"), LatinTextWarning());
    // The full list is compared, so an unexpected box fails the test just as a missing one does.
    EXPECT_EQ(m_boxes.TitlesAndTexts(), boxes);
    EXPECT_EQ(page.Field(QStringLiteral("Dye"))->text(), edit.dyeField);
    // A field with a warning is marked invalid, and only then.
    for (const QString& field : QStringList{QStringLiteral("Dye")} + OptionsPageTesting::kABIFields) {
        // The name is put together as in kWarningButtons, for example "WarnDye" or "WarnDetector".
        const bool warned = edit.shownWarnings.contains(QStringLiteral("Warn") + field);
        EXPECT_EQ(page.Field(field)->palette().color(QPalette::Base) == QColor(255, 242, 198), warned)
            << qPrintable(field);
    }
}

// Each case runs as a test of its own with a new page, named after the case, so one of them can be
// picked by a filter.
INSTANTIATE_TEST_SUITE_P(Cases, OptionsPageEdits, ::testing::ValuesIn(kEditCases),
                         [](const ::testing::TestParamInfo<SEditCase>& info) { return std::string(info.param.name); });
} // namespace
