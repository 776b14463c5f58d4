// The pipetting and tip-usage parameter sets.

#include "ScriptModelTesting.h"

#include "scriptmodel/parameters/CPipetParameters.h"
#include "scriptmodel/parameters/CTipUsageParameters.h"
#include "scriptmodel/parameters/CommandContexts.h"

using namespace scriptmodeltest;
using namespace SCRIPTMODEL_NS::abstractcommands;

namespace PipettingParametersTests
{
// Pins down which items the pipetting and tip-usage sets write in each context, and how they read,
// round, compare and report errors. Tables pair a context with the child names expected from
// Write, with one table for the editor and another for the calculator. The context filters and
// orders writing only: reading takes items that the same context would not write. Tests of
// behaviour found in a single build are fenced by SCRIPTMODEL_EDITOR_BUILD, the others choose
// their expectation by kEditorBuild.
class PipettingParameters : public ScriptModelTest
{};

// One row of the context tables. The items are child names separated by spaces, which Names splits
// into the list that is compared, so their order in the string matters.
struct SContextCase
{
    // Null stands for a set without a context; only the editor tables have such a row.
    const char* context;
    const char* items;
};

TEST_F(PipettingParameters, EachContextWritesItsPipettingItemsInItsOwnOrder)
{
    // The same context can mean different items in each build: PipetMix gives seven in the editor,
    // ending with Container, but Source, Reagent and LiquidGroupName in the calculator. The
    // calculator's order is also its own per context, with Volume last for TransferSample and
    // first for AddIC, so it cannot be had by filtering one fixed sequence. Unlike the mixing set,
    // these sets write no Version child.
    const std::vector<SContextCase> cases =
        kEditorBuild ? std::vector<
            SContextCase>{{nullptr, "PipettingMode WasteDispenseMode LiquidGroupName SingleChannelUse"},
                          {"PipetMix",
                           "PipettingMode Volume TransferList WasteDispenseMode LiquidGroupName SingleChannelUse "
                           "Container"},
                          {"DilutionBuffer", "PipettingMode WasteDispenseMode LiquidGroupName SingleChannelUse"},
                          {"EluateTransfer", "PipettingMode WasteDispenseMode LiquidGroupName SingleChannelUse"},
                          {"SplitVolumeMMX", "PipettingMode WasteDispenseMode LiquidGroupName SingleChannelUse"},
                          {"SampleOptions", "PipettingMode Volume WasteDispenseMode LiquidGroupName SingleChannelUse"},
                          {"ExternalControl",
                           "PipettingMode Volume WasteDispenseMode LiquidGroupName SingleChannelUse"},
                          {"StandardList", "PipettingMode Volume WasteDispenseMode LiquidGroupName SingleChannelUse"},
                          {"MasterMix", "PipettingMode Volume WasteDispenseMode LiquidGroupName SingleChannelUse"},
                          {"DilutionParameters",
                           "PipettingMode Volume WasteDispenseMode LiquidGroupName SingleChannelUse"},
                          {"Reagent", "PipettingMode Volume WasteDispenseMode LiquidGroupName SingleChannelUse"},
                          {"PipettingInfoStandard",
                           "PipettingMode Volume WasteDispenseMode LiquidGroupName SingleChannelUse"},
                          {"MixOptions", "LiquidGroupName"},
                          {"TransferSample", ""}}
                     : std::vector<SContextCase>{
                         {"TransferSample", "Destination LiquidGroupName Volume"},
                         {"AddIC", "Volume Destination WasteDispenseMode LiquidGroupName LossVolumePerTip"},
                         {"AddLiquid",
                          "PipettingMode Volume Source Reagent Destination SingleChannelUse WasteDispenseMode "
                          "LiquidGroupName LossVolumePerTip"},
                         {"LiquidToWaste", "Volume ExpectedVolume Source LiquidGroupName"},
                         {"TransferEluate", "Source LiquidGroupName"},
                         {"PipetMix", "Source Reagent LiquidGroupName"},
                         {"undefined", ""},
                         {"MasterMix", ""}};
    for (const SContextCase& test : cases) {
        // A new set for each row, so no context or item state carries over from the row before.
        CPipetParameters set;
        set.SetContext(test.context);
        EXPECT_EQ(ChildNames(Write(set, "PipetParamSet")), Names(test.items)) << (test.context ? test.context : "none");
    }
}

TEST_F(PipettingParameters, EachContextWritesItsTipItemsInItsOwnOrder)
{
    // The editor table has no PipetMix row because its items there depend on the value of
    // MaxTipUsage as well as on the context; a separate editor test covers that. In the other
    // editor rows MaxTipUsage is listed although the set is left at its defaults.
    const std::vector<SContextCase> cases =
        kEditorBuild
            ? std::vector<SContextCase>{{nullptr, "TipType TipUsageStrategy SplitEqualForTipSize"},
                                        {"DilutionBuffer", "TipType TipUsageStrategy SplitEqualForTipSize MaxTipUsage"},
                                        {"DilutionParameters",
                                         "TipType TipUsageStrategy SplitEqualForTipSize MaxTipUsage"},
                                        {"MasterMix", "TipType TipUsageStrategy SplitEqualForTipSize MaxTipUsage"},
                                        {"EluateTransfer", "TipType TipUsageStrategy SplitEqualForTipSize"},
                                        {"SampleOptions", "TipType TipUsageStrategy SplitEqualForTipSize"},
                                        {"Reagent", "TipType TipUsageStrategy SplitEqualForTipSize"},
                                        {"MixOptions", "TipType"},
                                        {"AddIC", ""}}
            : std::vector<SContextCase>{{"TransferSample", "TipType SplitEqualForTipSize"},
                                        {"AddIC", "TipType TipUsageStrategy KeepTips SplitEqualForTipSize"},
                                        {"AddLiquid", "TipType PickTip DropTipLocation TipUsageStrategy "
                                                      "KeepTips SplitEqualForTipSize"},
                                        {"LiquidToWaste", "PickTip DropTipLocation TipUsageStrategy"},
                                        {"TransferEluate", "TipType TipUsageStrategy SplitEqualForTipSize"},
                                        {"PipetMix", "TipType PickTip KeepTips"},
                                        {"undefined", ""}};
    for (const SContextCase& test : cases) {
        CTipUsageParameters set;
        set.SetContext(test.context);
        EXPECT_EQ(ChildNames(Write(set, "TipUsageParamSet")), Names(test.items))
            << (test.context ? test.context : "none");
    }
}

#if SCRIPTMODEL_EDITOR_BUILD

TEST_F(PipettingParameters, ThePipetMixTipSetWritesMaxTipUsageOnlyWhenUsed)
{
    // 0 and 1 are the two sides of the border: the item appears from 1 upwards and is left out at
    // 0.
    for (const int usage : {0, 1}) {
        CTipUsageParameters set;
        set.SetContext(contexts::kPipetMix);
        set.m_nMaxTipUsage = usage;
        EXPECT_EQ(ChildNames(Write(set, "TipUsageParamSet")).contains(QStringLiteral("MaxTipUsage")), usage >= 1);
    }
}

TEST_F(PipettingParameters, TheEditorsPipettingSetKeepsAContainerReadBeforeTheOtherItems)
{
    CPipetParameters set;
    // Container stands first here although PipetMix writes it last, so reading must not depend on
    // the written order, and the items that follow must not reset it. No context is set yet
    // either.
    ASSERT_TRUE(ReadChildren(Str(QStringLiteral("Container"), QStringLiteral("ConsumableDrawer$#29$#0"))
                                 + Str(QStringLiteral("PipettingMode"), QStringLiteral("N:1"))
                                 + Dbl(QStringLiteral("Volume"), 12.5),
                             "PipetParamSet", set));
    EXPECT_EQ(set.m_container.ToString(), QStringLiteral("ConsumableDrawer$#29$#0"));
    EXPECT_EQ(set.m_ePipettingMode, EPipettingMode::NToOne);
    ISerializeItemMetaData* container = set.FindItem(QStringLiteral("Container"));
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->IsDefined());
    // Being read makes the item defined, but does not make it count as changed.
    EXPECT_FALSE(container->IsChanged());

    // PipetMix is the only context in the editor table that writes Container, so it is needed for
    // the round trip. It is set after the read, which shows that the value was stored without it.
    set.SetContext(contexts::kPipetMix);
    const QString text = Write(set, "PipetParamSet");
    EXPECT_EQ(ElementText(text, {QStringLiteral("Container")}), QStringLiteral("ConsumableDrawer$#29$#0"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("Volume")}), QStringLiteral("12.5"));
    // The text that was read is not kept: "N:1" becomes the enumerator and is written in the
    // table's own spelling, "n:1".
    EXPECT_EQ(ElementText(text, {QStringLiteral("PipettingMode")}), QStringLiteral("n:1"));
    CPipetParameters read;
    ASSERT_TRUE(Read(text, "PipetParamSet", read));
    // The new set has no context while the first has PipetMix; they are equal because the editor
    // leaves the context out of the comparison.
    EXPECT_TRUE(read == set);
}

TEST_F(PipettingParameters, TheTransferListCountsAsChangedOnlyWhenReadOrForced)
{
    CPipetParameters set;
    ISerializeItemMetaData* transfers = set.FindItem(QStringLiteral("TransferList"));
    ASSERT_NE(transfers, nullptr);
    // Filling the list directly leaves no mark on its item, so code that does this must force the
    // item, or the transfers are not due for writing.
    set.m_transferList.m_transfers.resize(2);
    EXPECT_FALSE(transfers->IsChanged());
    EXPECT_FALSE(transfers->ShouldWrite());
    transfers->SetForced(1);
    EXPECT_TRUE(transfers->ShouldWrite());

    ISerializeItemMetaData* volume = set.FindItem(QStringLiteral("Volume"));
    // Volume, by contrast, is judged by its value, with a tolerance: 0.05 is too small to count as
    // a change, while 0.2 counts without any forcing.
    set.m_volVolume = 0.05;
    EXPECT_FALSE(volume->IsChanged());
    set.m_volVolume = 0.2;
    EXPECT_TRUE(volume->IsChanged());
}

#endif

TEST_F(PipettingParameters, EveryPipettingItemIsReadWhateverTheContext)
{
#if !SCRIPTMODEL_EDITOR_BUILD
    CPipetParameters set;
    // TransferSample writes just Destination, LiquidGroupName and Volume, so the other items in
    // the text prove that reading is not filtered by context.
    set.SetContext(contexts::kTransferSample);
    ASSERT_TRUE(ReadChildren(Str(QStringLiteral("PipettingMode"), QStringLiteral("1:N"))
                                 + Dbl(QStringLiteral("Volume"), 20.0) + Dbl(QStringLiteral("ExpectedVolume"), 1.5)
                                 + Str(QStringLiteral("Source"), QStringLiteral("Lysis"))
                                 + Str(QStringLiteral("Reagent"), QStringLiteral("Buffer"))
                                 + Str(QStringLiteral("Destination"), QStringLiteral("EluateDrawer"))
                                 + Bool(QStringLiteral("SingleChannelUse"), true)
                                 + Str(QStringLiteral("WasteDispenseMode"), QStringLiteral("wastetoliquidwaste"))
                                 + Str(QStringLiteral("LiquidGroupName"), QStringLiteral("Serum"))
                                 + Int(QStringLiteral("LossVolumePerTip"), 3),
                             "PipetParamSet", set));
    EXPECT_EQ(set.m_ePipettingMode, EPipettingMode::OneToN);
    EXPECT_DOUBLE_EQ(set.m_volExpectedVolume.GetValue(), 1.5);
    EXPECT_EQ(set.m_strSource, QStringLiteral("Lysis"));
    EXPECT_EQ(set.m_strReagent, QStringLiteral("Buffer"));
    EXPECT_TRUE(set.m_bSingleChannelUse);
    EXPECT_EQ(set.m_eWasteDispenseMode, EWasteDispenseMode::WasteToLiquidWaste);
    // The text held an Int, so a volume accepts that type as well as Double. It has to, since the
    // calculator writes its volumes as whole numbers.
    EXPECT_DOUBLE_EQ(set.m_volLossVolumePerTip.GetValue(), 3.0);
    EXPECT_STREQ(set.GetContext(), contexts::kTransferSample); // reading keeps the context

    const QString text = Write(set, "PipetParamSet");
    // The items read outside this context stay in the members but are not written, and the order
    // is that of the context, not of the text, where Volume came before Destination.
    EXPECT_EQ(ChildNames(text), Names("Destination LiquidGroupName Volume"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("Destination")}), QStringLiteral("EluateDrawer"));
#else
    CPipetParameters set;
    // MixOptions writes LiquidGroupName alone, which makes it a sharp check: four of the five
    // items read below would not be written by it.
    set.SetContext(contexts::kMixOptions);
    ASSERT_TRUE(
        ReadChildren(Str(QStringLiteral("PipettingMode"), QStringLiteral("1:N")) + Dbl(QStringLiteral("Volume"), 20.0)
                         + Str(QStringLiteral("WasteDispenseMode"), QStringLiteral("KeepWasteInTipUntilTipDiscard"))
                         + Str(QStringLiteral("LiquidGroupName"), QStringLiteral("Serum"))
                         + Bool(QStringLiteral("SingleChannelUse"), true),
                     "PipetParamSet", set));
    EXPECT_EQ(set.m_ePipettingMode, EPipettingMode::OneToN);
    EXPECT_DOUBLE_EQ(set.m_volVolume.GetValue(), 20.0);
    EXPECT_EQ(set.m_eWasteDispenseMode, EWasteDispenseMode::KeepWasteInTipUntilTipDiscard);
    EXPECT_TRUE(set.m_bSingleChannelUse);
    EXPECT_EQ(ChildNames(Write(set, "PipetParamSet")), Names("LiquidGroupName"));
#endif
}

TEST_F(PipettingParameters, WasteModeTextsBelongToTheirBuild)
{
    struct SCase
    {
        const char* text;
        bool calculator;
        bool editor;
        // The number behind a mode depends on the build: 2 is a different mode in each, and the
        // text for discarding waste with the tip gives 1 in the editor and 3 in the calculator.
        // Only the text of a shared mode can pass between builds, never its number.
        int value;
    };
    for (const SCase test :
         {SCase{"wastetoliquidwaste", true, false, 2}, SCase{"KeepWasteInTipUntilTipDiscard", false, true, 2},
          SCase{"WASTEDISCARDWITHTIP", true, true, kEditorBuild ? 1 : 3}}) {
        CPipetParameters set;
        const bool known = kEditorBuild ? test.editor : test.calculator;
        EXPECT_EQ(
            ReadChildren(Str(QStringLiteral("WasteDispenseMode"), QLatin1String(test.text)), "PipetParamSet", set),
            known)
            << test.text;
        // A row with a text unknown to this build holds the other build's number, so comparing it
        // here would mean nothing.
        if (known) {
            EXPECT_EQ(static_cast<int>(set.m_eWasteDispenseMode), test.value) << test.text;
        }
    }
}

TEST_F(PipettingParameters, TheCalculatorWritesVolumesWhole)
{
#if SCRIPTMODEL_EDITOR_BUILD
    CPipetParameters set;
    // Each build needs a context that writes Volume. MasterMix does so in the editor but not in
    // the calculator, which therefore uses AddIC, where LossVolumePerTip is written too.
    set.SetContext(contexts::kMasterMix);
    set.m_volVolume = 12.5;
    EXPECT_EQ(ElementText(Write(set, "PipetParamSet"), {QStringLiteral("Volume")}), QStringLiteral("12.5"));
#else
    CPipetParameters set;
    set.SetContext(contexts::kAddIC);
    set.m_volVolume = 12.5;
    set.m_volLossVolumePerTip = 0.5;
    const QString text = Write(set, "PipetParamSet");
    // Halves go up: 12.5 gives 13 and 0.5 gives 1. Rounding halves to the even neighbour would
    // give 12 and 0, and the loss volume would vanish.
    EXPECT_EQ(ElementText(text, {QStringLiteral("Volume")}), QStringLiteral("13"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("LossVolumePerTip")}), QStringLiteral("1"));
    CPipetParameters read;
    ASSERT_TRUE(Read(text, "PipetParamSet", read));
    // The rounding is permanent; a set read back holds 13.0, not the 12.5 it started from.
    EXPECT_DOUBLE_EQ(read.m_volVolume.GetValue(), 13.0);
#endif
}

TEST_F(PipettingParameters, TheCalculatorComparesContextsAndTheEditorDoesNot)
{
    CPipetParameters first;
    CPipetParameters second;
    first.SetContext(contexts::kAddIC);
    second.SetContext(contexts::kTransferSample);
    // Apart from the context the two sets are untouched, so it alone makes them unequal in the
    // calculator.
    EXPECT_EQ(first == second, kEditorBuild);
    // The contexts have to match again first, or the calculator would find the sets unequal
    // whatever the volumes are.
    second.SetContext(contexts::kAddIC);
    second.m_volVolume = 0.1;
    EXPECT_TRUE(first == second); // within a tenth

    CTipUsageParameters firstTips;
    CTipUsageParameters secondTips;
    firstTips.SetContext(contexts::kAddIC);
    // One set has a context and the other none, which is a difference for the calculator as well.
    EXPECT_EQ(firstTips == secondTips, kEditorBuild);
}

TEST_F(PipettingParameters, AnUnknownTipTextFailsTheSetAndKeepsTheMember)
{
    CTraceCapture traces;
    CTipUsageParameters set;
    // The bad item comes first on purpose: the result is false for the whole set, yet the flag
    // after it must still arrive. A caller that gets false therefore holds a partly filled set,
    // not an untouched one.
    EXPECT_FALSE(ReadChildren(Str(QStringLiteral("TipType"), QStringLiteral("Tip300"))
                                  + Bool(QStringLiteral("SplitEqualForTipSize"), true),
                              "TipUsageParamSet", set));
    EXPECT_EQ(set.m_eTipType, ETipType::Tip200);
    EXPECT_TRUE(set.m_bSplitEqualForTipSize); // the other items are still read
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Loading node TipType failed")));

    CTipUsageParameters values;
    // The calculator is given a context whose row lists TipType, and the editor writes it without
    // any context.
    values.SetContext(kEditorBuild ? nullptr : contexts::kTransferSample);
    values.m_eTipType = static_cast<ETipType>(7);
    // The fallback when writing is Tip1500, not the Tip200 that the failed read above left in
    // place, so an undefined tip type turns into a definite one in the text. The error trace is
    // the only sign of it.
    EXPECT_EQ(ElementText(Write(values, "TipUsageParamSet"), {QStringLiteral("TipType")}), QStringLiteral("Tip1500"));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Batch.AbstractCommand|Tip type not defined")));
}
} // namespace PipettingParametersTests
