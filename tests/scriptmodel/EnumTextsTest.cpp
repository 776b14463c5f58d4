// Every enumeration of the parameter sets: its texts in both directions, any
// letter case on reading, and the fall-back text with its traced message.

#include "ScriptModelTesting.h"

#include "scriptmodel/parameters/AbstractCommandEnums.h"

#include "platform/klog/CKTracer.h"

#include <functional>
#include <vector>

using namespace scriptmodeltest;
using namespace SCRIPTMODEL_NS::abstractcommands;

namespace EnumTextsTests
{
// One table: the texts by value in comparison order, the fall-back text, the
// message, and a value without a text.
struct STableCase
{
    // Used only to label failures, through SCOPED_TRACE.
    const char* name;
    // Compared with the table position by position, so the order is part of the expectation and
    // need not rise by value; the dispense modes start with 3.
    std::vector<std::pair<int, const char*>> rows;
    // Need not be the text of the first row: TipType falls back to Tip1500, its last one.
    const char* fallBack;
    const char* message;
    // Also the starting value before each successful read, so a read that leaves its target
    // untouched is noticed.
    int valueWithoutText;
    // Hides the enumeration type, so that tables of different enumerations fit in one vector.
    std::function<void(const STableCase&)> check;
};

// Runs the whole contract of one table: the rows in order, each value to its text, each text in
// three letter cases back to its value, then the fall-back, and finally texts that must be
// refused.
template<typename E>
void CheckTable(const CEnumTextTable<E>& table, const STableCase& expected)
{
    SCOPED_TRACE(expected.name);
    // Lives for one table only, so the count of messages below cannot include those of another
    // table.
    CTraceCapture traces;
    const CKTracer tracer("Batch.AbstractCommand");

    // Must be an ASSERT: the loop indexes the table's rows by the expected count, and a shorter
    // table would be read past its end.
    ASSERT_EQ(table.Rows().size(), expected.rows.size());
    for (std::size_t row = 0; row < expected.rows.size(); ++row) {
        const auto [value, text] = expected.rows[row];
        EXPECT_EQ(static_cast<int>(table.Rows()[row].value), value) << text;
        EXPECT_EQ(table.ToText(static_cast<E>(value), tracer), QLatin1String(text));
        for (const QString& variant :
             {QString::fromLatin1(text), QString::fromLatin1(text).toUpper(), QString::fromLatin1(text).toLower()}) {
            E read = static_cast<E>(expected.valueWithoutText);
            EXPECT_TRUE(table.FromText(variant, read)) << qPrintable(variant);
            EXPECT_EQ(static_cast<int>(read), value) << qPrintable(variant);
        }
    }

    // A value without a text: the fall-back text and the message.
    EXPECT_EQ(table.ToText(static_cast<E>(expected.valueWithoutText), tracer), QLatin1String(expected.fallBack));
    // Exactly one message in the whole capture, which began before the loop. This also proves that
    // converting the values with a text traced no such error.
    EXPECT_EQ(traces.Count(QStringLiteral("ERROR"),
                           QStringLiteral("|Batch.AbstractCommand|%1").arg(QLatin1String(expected.message))),
              1);

    // A text of no value leaves the member alone; so does the empty text.
    for (const QString& unknown : {QStringLiteral(""), QStringLiteral("Undefined"), QStringLiteral(" cLLD")}) {
        // Starts from a value that has a text, so that a change made by a refused read would show.
        // The text with a leading space shows that blanks are not trimmed, which matters for the
        // tables that do know cLLD.
        E member = static_cast<E>(expected.rows.front().first);
        EXPECT_FALSE(table.FromText(unknown, member)) << qPrintable(unknown);
        EXPECT_EQ(static_cast<int>(member), expected.rows.front().first);
    }
}

// Binds a table to CheckTable and lets the compiler deduce the enumeration. The table is captured
// by reference, so the accessor passed in must return one that outlives the list of cases; a
// temporary would dangle by the time the check runs.
template<typename E>
std::function<void(const STableCase&)> Check(const CEnumTextTable<E>& table)
{
    return [&table](const STableCase& expected) { CheckTable(table, expected); };
}

// The rows shared by the aspiration and the mix table. Only the aspiration table of the
// calculator's build gains the two automatic modes, which makes seven rows instead of five.
std::vector<std::pair<int, const char*>> AspirationModes(bool aspirateSet)
{
    std::vector<std::pair<int, const char*>> rows = {{1, "AbsoluteLL"},
                                                     {2, "cLLD"},
                                                     {3, "pLLD"},
                                                     {4, "cLLD_pLLD"},
                                                     {5, "AboveBottom"}};
    if (aspirateSet && !kEditorBuild)
        rows.insert(rows.end(), {{6, "AutoCLLD"}, {7, "AutoPLLD"}});
    return rows;
}

// Shared by three tables that differ only in their message. Apart from Default, a smaller number
// means a higher sensitivity.
const std::vector<std::pair<int, const char*>> kSensitivities = {{0, "Default"},
                                                                 {1, "VeryHigh"},
                                                                 {2, "High"},
                                                                 {3, "Medium"},
                                                                 {4, "Low"}};

// Listed in the table's own order, 3, 0, 1, 2, 5, 4; sorting the rows by value would fail the
// check by position.
std::vector<std::pair<int, const char*>> DispenseModes()
{
    std::vector<std::pair<int, const char*>> rows = {{3, "FreeJet"},           {0, "SurfaceSearchBottom"},
                                                     {1, "SurfaceAbsoluteLL"}, {2, "SurfaceCLLD"},
                                                     {5, "AboveLabwareTop"},   {4, "AboveBottom"}};
    if (kEditorBuild)
        rows.push_back({6, "SideStep"});
    return rows;
}

std::vector<STableCase> TableCases()
{
    const bool editor = kEditorBuild;
    // Each value without a text must be absent from its own rows in the build at hand. For
    // example, 6 serves the mix modes although it is AutoCLLD among the calculator's aspiration
    // modes, and the waste modes use 3 in the editor's build but the gap at 1 in the calculator's.
    // A new enumerator taking such a number needs another one here.
    return {
        {"AspirationMode", AspirationModes(true), "AbsoluteLL", "Aspiration mode not defined", 0,
         Check(AspirationModeTexts())},
        {"MixMode", AspirationModes(false), "AbsoluteLL", "Aspiration mode not defined", 6, Check(MixModeTexts())},
        {"CLLDSensitivity", kSensitivities, "Default", "CLLD Sensitivity not defined", 5,
         Check(CLLDSensitivityTexts())},
        {"PLLDSensitivity", kSensitivities, "Default", "PLLD Sensitivity not defined", 5,
         Check(PLLDSensitivityTexts())},
        {"DispenseCLLDSensitivity", kSensitivities, "Default", "Dispense CLLD Sensitivity not defined", -1,
         Check(DispenseCLLDSensitivityTexts())},
        {"PreMixMode",
         {{0, "BeforeFirstAspiration"},
          {1, "BeforeEachAspiration"},
          {2, "AfterEachTipChange"},
          {3, "BeforeFirstTransferOrAfterEachTipChange"}},
         "BeforeFirstAspiration",
         "Premix Mode not defined",
         4,
         Check(PreMixModeTexts())},
        {"NewLLD",
         {{0, "BeforeEachAspiration"}, {1, "BeforeEachTipChange"}, {2, "BeforeEachSourceChange"}},
         "BeforeEachAspiration",
         "NewLLD Mode not defined",
         3,
         Check(NewLLDModeTexts())},
        {"LessSampleHandling",
         {{0, "No"}, {1, "AcceptWithUnclear"}, {2, "Accept"}},
         "No",
         "LessSampleHandling Mode not defined",
         3,
         Check(LessSampleHandlingTexts())},
        {"MinPresenceHandling",
         {{0, "No"}, {1, "AcceptWithUnclear"}},
         "No",
         "MinPresenceHandling Mode not defined",
         2,
         Check(MinPresenceHandlingTexts())},
        {"DispenseMode", DispenseModes(), "FreeJet", "Dispense mode not defined", 9, Check(DispenseModeTexts())},
        {"DVCMode",
         {{0, "NoDVC"}, {1, "DVC_cLLD"}, {2, "DVC_pLLD"}, {3, "DVC_cLLD_pLLD"}, {4, "SetExpectedVolume"}},
         "NoDVC",
         "DVC mode not defined",
         7,
         Check(DVCModeTexts())},
        {"PipettingMode",
         {{0, "1:1"}, {1, "1:n"}, {2, "n:1"}},
         "1:1",
         "Pipetting mode not defined",
         3,
         Check(PipettingModeTexts())},
        // The builds number and name the waste modes differently; the calculator
        // falls back to the liquid waste, not to the text of 0.
        editor ? STableCase{"WasteDispenseMode",
                            {{0, "WasteToSource"}, {1, "WasteDiscardWithTip"}, {2, "KeepWasteInTipUntilTipDiscard"}},
                            "WasteToSource",
                            "Waste dispense mode not defined",
                            3,
                            Check(WasteDispenseModeTexts())}
               : STableCase{"WasteDispenseMode",
                            {{0, "WasteToSource"}, {2, "WasteToLiquidWaste"}, {3, "WasteDiscardWithTip"}},
                            "WasteToLiquidWaste",
                            "Waste dispense mode not defined",
                            1,
                            Check(WasteDispenseModeTexts())},
        {"TipType",
         {{0, "AutoSelect"}, {1, "Tip50"}, {2, "Tip200"}, {3, "Tip1500"}},
         "Tip1500",
         "Tip type not defined",
         4,
         Check(TipTypeTexts())},
        {"TipUsageStrategy",
         {{0, "AfterEachDispense"}, {1, "AfterTransferredVolume"}, {2, "AfterEachSourceWell"}, {3, "OneTipSet"}},
         "AfterEachDispense",
         "Tip usage strategy not defined",
         4,
         Check(TipUsageStrategyTexts())},
        {"PickTip",
         {{0, "CleanTips"}, {1, "UseParkedTips"}, {2, "UseKeptTips"}},
         "CleanTips",
         "Pick tip strategy not defined",
         3,
         Check(PickTipStrategyTexts())},
        {"DropTipLocation",
         {{0, "Waste"}, {1, "ParkingPosition"}},
         "Waste",
         "Drop tip location not defined",
         2,
         Check(DropTipLocationTexts())},
        {"KeepTips",
         {{0, "No"}, {1, "AboveSource"}, {2, "AboveLiquidWaste"}, {3, "AboveDefaultParkPosition"}},
         "No",
         "Keep Tips not defined",
         4,
         Check(KeepTipsTexts())},
    };
}

TEST(EnumTexts, EveryTableReadsAnyLetterCaseAndWritesItsFallBackForAValueWithoutText)
{
    // A failed ASSERT leaves only the check of its own table, so the tables after it are still
    // tested.
    for (const STableCase& table : TableCases())
        table.check(table);
}

TEST(EnumTexts, MixModeKnowsNoAutomaticMode)
{
    EAspirationMode mode = EAspirationMode::CLLD;
    EXPECT_FALSE(MixModeTexts().FromText(QStringLiteral("AutoCLLD"), mode));
    // The same text is accepted by the aspiration table in the calculator's build, so the refusal
    // above belongs to the mix table and not to the text.
    EXPECT_EQ(AspirationModeTexts().FromText(QStringLiteral("AutoCLLD"), mode), !kEditorBuild);
}
} // namespace EnumTextsTests
