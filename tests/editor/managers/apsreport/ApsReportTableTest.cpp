// The summary report's table: rows in order, value texts, the NTC forms, the patterns, the dye
// cell, and the command-line escape.

#include "ApsReportTestSupport.h"

#include "editor/managers/apsreport/CAPSPDFWriter.h"
#include "editor/managers/report/CReportTable.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace ApsReportTestSupport;
using AcsEditor::CAPSPDFWriter;
using AcsEditor::SApsReportFacts;

namespace
{
// Builds the table with a writer that lives only for this call. The table is returned by value and
// is read after the writer is gone.
CReportTable Report(const CAssayParameterSetEDT& set, const SApsReportFacts& facts)
{
    CAPSPDFWriter writer(facts);
    return writer.CreateReport(set);
}

TEST(ApsReportTable, APlainSetGivesTwentyRowsWithTheirValues)
{
    const CReportTable table = Report(PlainSet(), PlainFacts(QStringLiteral("/reports")));
    EXPECT_TRUE(table.IsReport());
    EXPECT_EQ(table.title, QStringLiteral("Assay Setup (APS file)"));
    // Stops the test when a row is missing, added or moved, because the values below are looked up
    // by label and would then fail one after the other.
    ASSERT_EQ(Labels(table), PlainLabels());

    // The name stands in quotes in this form with two counts. The form with a single count,
    // expected in the last SNtcCase below, has no quotes.
    const QStringList ntc = {QStringLiteral("Number of 'NTC' with IC replicates:2"),
                             QStringLiteral("Number of 'NTC' without IC replicates:1")};
    // Each label is paired with the texts of its value cells, one string per cell. A line break
    // stays inside a cell: "Panel A\nPanel B" is one cell, while "Samples" has two. "(Touch
    // Screen)" expects one cell with an empty text, which is not the same as a row without value
    // cells.
    const std::vector<std::pair<QString, QStringList>> expected = {
        {QStringLiteral("Path file name"), {QStringLiteral("/data/aps/HIV Quant 2.xml")}},
        {QStringLiteral("Assay Parameter Set Name"), {QStringLiteral("HIV Quant 2")}},
        {QStringLiteral("Package"), {QStringLiteral("Virology")}},
        {QStringLiteral("(Touch Screen)"), {QString()}},
        {QStringLiteral("Panels (optional)"), {QStringLiteral("Panel A\nPanel B")}},
        {QStringLiteral("Unique ID (optional)"), {QStringLiteral("UID-0042")}},
        {QStringLiteral("Date"), {QStringLiteral("07.03.2026")}},
        {QStringLiteral("Version"), {QStringLiteral("Version_5")}},
        {QStringLiteral("Author"), {QStringLiteral("jdoe")}},
        {QStringLiteral("Comment"), {QStringLiteral("Validated run")}},
        {QStringLiteral("Used assay definition"), {QStringLiteral("HIV_Def_1")}},
        {QStringLiteral("Samples"),
         {QStringLiteral("Replicates:2"), QStringLiteral("Sample contains specific IC:Yes")}},
        {QStringLiteral("Master mix"), {QStringLiteral("Ready to use master mix:No")}},
        {QStringLiteral("Extraction controls"),
         {QStringLiteral("Replicates Positive:3"), QStringLiteral("Replicates Negative:4")}},
        {QStringLiteral("Assay standards"),
         {QStringLiteral("Replicates:2"), QStringLiteral("List of used assay standards:\nQS High\nQS Low")}},
        {QStringLiteral("Assay controls"),
         {QStringLiteral("Replicates:1"),
          QStringLiteral("List of used assay controls:\nPC High\nNTC with IC\nNTC without IC")}},
        {QStringLiteral("NTC"), ntc},
        {QStringLiteral("Output"),
         {QStringLiteral("Output format:\nPlate96"), QStringLiteral("Cycler file format:\nLC480")}},
        {QStringLiteral("Dyes (optional)"), {QStringLiteral("FAM\nHEX")}},
        {QStringLiteral("Assay Control Set Name"), {QStringLiteral("ACS HIV")}},
    };
    for (const auto& [label, values] : expected)
        EXPECT_EQ(Values(table, label), values) << qPrintable(label);
}

TEST(ApsReportTable, ASetOfThePackageOthersNamesItsPackage)
{
    // The save stores the package "Others" as none: the report names the package the touch
    // screen shows the set under, before and after the save.
    for (const char* stored : {"", "Others"}) {
        CAssayParameterSetEDT set = PlainSet();
        set.SetGUICategory(QLatin1String(stored));
        const CReportTable table = Report(set, PlainFacts(QStringLiteral("/reports")));
        EXPECT_EQ(Values(table, QStringLiteral("Package")), QStringList{QStringLiteral("Others")}) << stored;
    }
}

// The four rows added to the twenty of a plain set are the normalization definition, the
// normalization parameters, the automatic standard dilution and the output pattern.
TEST(ApsReportTable, NormalizationDilutionAndPatternAddFourRowsAndCountsBecomeNotAvailable)
{
    const CReportTable table = Report(FullSet(), FullFacts(QStringLiteral("/reports")));
    ASSERT_EQ(Labels(table), FullLabels());
    EXPECT_EQ(Values(table, QStringLiteral("Normalization Definition")), QStringList{QStringLiteral("Norm DNA")});
    // Numbers are compared as text, so their notation counts: the minimum is expected as "2.5E-01"
    // here, the initial concentration further down as "1.25e+06". The blank after the colon counts
    // as well; "Replicates:2" in other rows has none.
    EXPECT_EQ(Values(table, QStringLiteral("Normalization Parameters")),
              (QStringList{QStringLiteral("Rack: Tube Rack 24"),
                           QStringLiteral("Min. Concentration: 2.5E-01 ng/uL\nTarget Concentration: 10 ng/uL\n"
                                          "Max. Concentration: 250 ng/uL")}));
    EXPECT_EQ(Values(table, QStringLiteral("Automatic Standard Dilution")),
              (QStringList{QStringLiteral("Distribute to all output plates: Yes"),
                           QStringLiteral("Dilution Factor: 10\nInitial concentration: 1.25e+06 cp/mL\n"
                                          "Number of standards: 5")}));
    // Reading the cell with value(0) gives an empty string when the row has no value cell, so a
    // missing cell fails the comparison instead of reading past the end of the list.
    EXPECT_EQ(Values(table, QStringLiteral("Assay standards")).value(0), QStringLiteral("Replicates:n/a"));
    EXPECT_EQ(Values(table, QStringLiteral("Assay controls")).value(0), QStringLiteral("Replicates:n/a"));
    // The label check above has already shown that the row exists, so the empty list means a row
    // with its label and no value cell at all.
    EXPECT_EQ(Values(table, QStringLiteral("NTC")), QStringList()) << "the pattern places the NTC";
    // Names within a pattern are joined by a comma without a blank. The no-template control
    // carries a suffix for its type, "+IC" or "-IC", so the two kinds can be told apart under one
    // name.
    EXPECT_EQ(Values(table, QStringLiteral("Output Pattern")),
              (QStringList{QStringLiteral("Initial Pattern: empty\nBefore Eluate Pattern: QS High\n"
                                          "After Eluate Pattern: PC High,NTC+IC,NTC-IC\nFinal Pattern: empty"),
                           QStringLiteral("Length of eluate block:4")}));
}

// A series the definition offers but the set leaves out prints no values: zeros would read as a
// series of concentration 0.
TEST(ApsReportTable, ADilutionSeriesTheSetLeavesOutPrintsNoValues)
{
    AcsEditor::SApsReportFacts facts = FullFacts(QStringLiteral("/reports"));
    // Only this flag differs from the full report. The set still holds its factor, concentration
    // and number of standards, so the missing values can only come from the flag.
    facts.dilutionSeriesUsed = false;
    const CReportTable table = Report(FullSet(), facts);
    ASSERT_EQ(Labels(table), FullLabels());
    // One cell with "n/a" replaces the two cells of a used series, while the row itself stays in
    // its place.
    EXPECT_EQ(Values(table, QStringLiteral("Automatic Standard Dilution")), QStringList{QStringLiteral("n/a")});
}

// One case of the NTC row: three facts that decide its form, and the value cells expected from
// them. An empty list of cells stands for a row with its label alone.
struct SNtcCase
{
    const char* name;
    bool customPattern;
    bool icReagent;
    QStringList cells;
};

class ApsReportNtc : public ::testing::TestWithParam<SNtcCase>
{};

TEST_P(ApsReportNtc, TheNtcRowHasNoneOneOrTwoValueCells)
{
    const SNtcCase& c = GetParam();
    // The counts stay those of the plain set in every case, 2 with and 1 without internal control,
    // so the cases differ only in the three facts set below.
    SApsReportFacts facts = PlainFacts(QStringLiteral("/reports"));
    facts.nonTemplateControlName = QString::fromUtf8(c.name);
    facts.customPatternUsed = c.customPattern;
    facts.definitionHasInternalControlReagent = c.icReagent;
    EXPECT_EQ(Values(Report(PlainSet(), facts), QStringLiteral("NTC")), c.cells);
}

// The cases fix which fact goes first. An empty name gives "n/a" even with a custom pattern, as in
// the second case. With a name, a custom pattern leaves no value cell although the definition has
// an internal control reagent. Only then does the reagent decide between two counts and one, and
// the single count shown is the 1 without internal control, not the 2 with it.
INSTANTIATE_TEST_SUITE_P(
    Table, ApsReportNtc,
    ::testing::Values(SNtcCase{"", false, true, {QStringLiteral("Replicates:n/a")}},
                      SNtcCase{"", true, false, {QStringLiteral("Replicates:n/a")}},
                      SNtcCase{"Neg Ctrl", true, true, {}},
                      SNtcCase{"Neg Ctrl",
                               false,
                               true,
                               {QStringLiteral("Number of 'Neg Ctrl' with IC replicates:2"),
                                QStringLiteral("Number of 'Neg Ctrl' without IC replicates:1")}},
                      SNtcCase{"Neg Ctrl", false, false, {QStringLiteral("Number of Neg Ctrl:1")}}));

TEST(ApsReportTable, EmptyValuesGiveNotAvailableAndListsNeedADefinition)
{
    CAssayParameterSetEDT set = PlainSet();
    set.SetUID(QString());
    set.SetComment(QString());
    set.SetOutputFormat(QString());
    set.SetCyclerFileFormat(QString());
    set.SetAssayControlSetName(QString());
    set.SetDyeList(CDyeList());
    SApsReportFacts facts = PlainFacts(QStringLiteral("/reports"));
    // Without a selected definition the list cells of standards and controls are empty texts. They
    // show neither their heading nor "n/a", while the replicate counts 2 and 1 beside them remain.
    facts.definitionSelected = false;
    facts.selectedAssayControlNames.clear();
    const CReportTable table = Report(set, facts);
    const QString na = QStringLiteral("n/a");
    EXPECT_EQ(Values(table, QStringLiteral("Unique ID (optional)")), QStringList{na});
    EXPECT_EQ(Values(table, QStringLiteral("Comment")), QStringList{na});
    // Output cells keep their heading and show "n/a" on the line below it, whereas in the rows
    // with a single value "n/a" is the whole cell.
    EXPECT_EQ(Values(table, QStringLiteral("Output")),
              (QStringList{QStringLiteral("Output format:\nn/a"), QStringLiteral("Cycler file format:\nn/a")}));
    EXPECT_EQ(Values(table, QStringLiteral("Dyes (optional)")), QStringList{na});
    EXPECT_EQ(Values(table, QStringLiteral("Assay Control Set Name")), QStringList{na});
    EXPECT_EQ(Values(table, QStringLiteral("Assay standards")),
              (QStringList{QStringLiteral("Replicates:2"), QString()}));
    EXPECT_EQ(Values(table, QStringLiteral("Assay controls")),
              (QStringList{QStringLiteral("Replicates:1"), QString()}));
}

// Of the first two names, " QS High " becomes "QS High" and "PC " becomes "PC", joined as "QS
// High,PC". The name " NTC" in the final pattern keeps its blank and gets the suffix of its type,
// so two blanks follow the colon there: one from the caption and one from the name.
TEST(ApsReportTable, PatternLinesTrimOnlyTheInitialNamesAndSayEmpty)
{
    CPatternParameters pattern;
    pattern.InitialPattern().AppendPosition(CAssayPosition(QStringLiteral(" QS High "), CAssayPosition::TYPE_STANDARD));
    pattern.InitialPattern().AppendPosition(CAssayPosition(QStringLiteral("PC "), CAssayPosition::TYPE_ASSAY_CONTROL));
    pattern.FinalPattern().AppendPosition(CAssayPosition(QStringLiteral(" NTC"), CAssayPosition::TYPE_NTC_WITH_IC));
    EXPECT_EQ(CAPSPDFWriter::PatternText(pattern),
              QStringLiteral("Initial Pattern: QS High,PC\nBefore Eluate Pattern: empty\n"
                             "After Eluate Pattern: empty\nFinal Pattern:  NTC+IC"));
    EXPECT_EQ(CAPSPDFWriter::PatternText(CPatternParameters()),
              QStringLiteral("Initial Pattern: empty\nBefore Eluate Pattern: empty\nAfter Eluate Pattern: empty\n"
                             "Final Pattern: empty"));
}

// A language that translates every text of the report: an empty pattern still shows the reserved
// liquid "empty", which no language changes.
TEST(ApsReportTable, AnEmptyPatternKeepsTheReservedLiquidWordInAnyLanguage)
{
    class CEverything : public QTranslator
    {
    public:
        // A translator without a loaded file counts as empty, and installTranslator returns false
        // for an empty one. This answer lets the assertion below pass.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            // Texts of the writer's context come back in angle brackets, so whatever went through
            // translation can be seen in the result. The null string for other contexts tells Qt
            // that there is no translation here.
            return QLatin1String(context) == QLatin1String("CAPSPDFWriter") ? QStringLiteral("<%1>").arg(source)
                                                                            : QString();
        }
    } language;
    ASSERT_TRUE(QCoreApplication::installTranslator(&language));
    const QString text = CAPSPDFWriter::PatternText(CPatternParameters());
    // Removed before the result is checked, so the translator no longer acts on the application
    // when the check or a later test runs.
    QCoreApplication::removeTranslator(&language);
    // The brackets enclose each caption with its colon and blank, and "empty" stands outside them,
    // which shows that it was not translated.
    EXPECT_EQ(text, QStringLiteral("<Initial Pattern: >empty\n<Before Eluate Pattern: >empty\n"
                                   "<After Eluate Pattern: >empty\n<Final Pattern: >empty"));
}

// Finds the table nested in the dye row. The result is null when no such row has exactly two
// cells, or when its second cell is not a table cell, as with a plain list of names. Callers keep
// the report in a variable while they use the pointer.
const CReportTable* DyeTable(const CReportTable& report)
{
    for (const CReportRow& row : report.Rows()) {
        if (CellText(row.Cell(0)) == QStringLiteral("Dyes (optional)") && row.CellCount() == 2) {
            const auto* cell = dynamic_cast<const CTableCell*>(&row.Cell(1));
            return cell != nullptr ? cell->GetTable() : nullptr;
        }
    }
    return nullptr;
}

TEST(ApsReportTable, AbiDyesFormANestedTableWithAHeaderRow)
{
    const QStringList header = {QStringLiteral("Detector"),    QStringLiteral("Reporter"), QStringLiteral("Quencher"),
                                QStringLiteral("Description"), QStringLiteral("Sequence"), QStringLiteral("Comments")};
    const CReportTable report = Report(FullSet(), FullFacts(QStringLiteral("/reports")));
    const CReportTable* dyes = DyeTable(report);
    ASSERT_NE(dyes, nullptr);
    EXPECT_FALSE(dyes->IsReport());
    EXPECT_TRUE(dyes->title.isEmpty());
    // An assertion, since the rows are read by index below. ROX, the dye of the full set without
    // ABI information, has no row.
    ASSERT_EQ(dyes->Rows().size(), 3) << "the header and the two dyes with ABI information";
    EXPECT_EQ(RowTexts(dyes->Rows()[0]), header);
    EXPECT_EQ(RowTexts(dyes->Rows()[1]),
              (QStringList{QStringLiteral("HIV-1"), QStringLiteral("FAM"), QStringLiteral("NFQ"),
                           QStringLiteral("HIV-1 target"), QStringLiteral("ACGT"), QStringLiteral("lot 7")}));
    EXPECT_EQ(RowTexts(dyes->Rows()[2]).value(0), QStringLiteral("IC"));

    // Dyes without ABI information under the ABI format: the header row alone.
    CAssayParameterSetEDT plain = PlainSet();
    // The format alone decides on the nested table: it has to be there even though no dye of the
    // plain set can fill a row.
    plain.SetCyclerFileFormat(QStringLiteral("ABI"));
    const CReportTable headerOnly = Report(plain, PlainFacts(QStringLiteral("/reports")));
    ASSERT_NE(DyeTable(headerOnly), nullptr);
    ASSERT_EQ(DyeTable(headerOnly)->Rows().size(), 1);
    EXPECT_EQ(RowTexts(DyeTable(headerOnly)->Rows()[0]), header);

    // Another format lists the names of the dyes without information only.
    CAssayParameterSetEDT other = FullSet();
    // The format is compared with its case, so "abi" counts as another format than "ABI". HIV-1
    // and IC, which have ABI information, are then left out of the list.
    other.SetCyclerFileFormat(QStringLiteral("abi"));
    EXPECT_EQ(Values(Report(other, FullFacts(QStringLiteral("/reports"))), QStringLiteral("Dyes (optional)")),
              QStringList{QStringLiteral("ROX")});
}

TEST(ApsReportTable, TheWriterKeepsACopyAndAnswersTheFactsPaths)
{
    CAssayParameterSetEDT set = PlainSet();
    // The facts are a temporary that ends with this statement, so the writer has to answer the
    // calls below from facts of its own.
    CAPSPDFWriter writer(PlainFacts(QStringLiteral("/reports/aps")));
    EXPECT_EQ(writer.GetReportDirectory(), QStringLiteral("/reports/aps"));
    EXPECT_EQ(writer.GetFilePath(), QStringLiteral("/data/aps/HIV Quant 2.xml"));
    // Compares the characters; EXPECT_EQ on C strings would compare the pointers.
    EXPECT_STREQ(writer.GetTracerCategory(), "ProcessDefinition.APS");
    const CReportTable table = writer.CreateReport(set);
    // Changed after the table was made: the row still has to show "jdoe", so the table may not
    // read from the caller's set later on.
    set.SetAuthor(QStringLiteral("changed later"));
    EXPECT_EQ(Values(table, QStringLiteral("Author")), QStringList{QStringLiteral("jdoe")});
}

TEST(ApsReportEscape, BracketsGetACaretAndOtherTextStaysAsItIs)
{
    // Each round bracket gets a caret of its own, also when brackets follow each other. A caret
    // already in the text is neither doubled nor taken as an escape: "a^(b" becomes "a^^(b".
    // Escaping a text with brackets twice therefore changes it again.
    const std::pair<const char*, const char*> cases[] = {
        {"/reports/Set_2026-01-02 10-11-12.pdf", "/reports/Set_2026-01-02 10-11-12.pdf"},
        {"/r/Set (copy).pdf", "/r/Set ^(copy^).pdf"},
        {"))((", "^)^)^(^("},
        {"a^(b", "a^^(b"},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(AcsEditor::EscapeForCommandLine(QString::fromUtf8(text)), QString::fromUtf8(escaped)) << text;
}
} // namespace
