// The dispense parameter set: what each command context writes, the volumes
// and the enumeration texts.

#include "ScriptModelTesting.h"

#include "scriptmodel/parameters/CBioDispenseParameters.h"
#include "scriptmodel/parameters/CommandContexts.h"

using namespace scriptmodeltest;
using namespace SCRIPTMODEL_NS::abstractcommands;

namespace DispenseParametersTests
{
// Fills a dispense parameter set, writes it as the DispenseParamSet element under a command
// context and compares the resulting items, texts and traced errors. The context decides which
// items are written, and the two builds differ in their items and contexts, so expectations branch
// on kEditorBuild. AllItems gives the full ordered list from which each context's list is derived,
// and FilledSet gives the values. The remaining tests read sets back, cover rounding and fall-back
// texts, and separate full equality from tracked equality.
class DispenseParameters : public ScriptModelTest
{};

// The order matters, because the tests compare whole lists. The editor's build has three items
// more: LossVolumePerDispense after RemainVolume, and SideStepX and SideStepY after NonCentricDy.
QStringList AllItems()
{
    if (kEditorBuild)
        return Names("DispenseMode DispenseCLLDSensitivity DispenseHeight DispenseTracking DispenseTrackEnd DVCMode "
                     "ExpectedVolume UpperVolume LowerVolume RemainVolume LossVolumePerDispense NonCentricDx "
                     "NonCentricDy SideStepX SideStepY PostMix PostMixData CLLDRecording");
    return Names("DispenseMode DispenseCLLDSensitivity DispenseHeight DispenseTracking DispenseTrackEnd DVCMode "
                 "ExpectedVolume UpperVolume LowerVolume RemainVolume NonCentricDx NonCentricDy PostMix PostMixData "
                 "CLLDRecording");
}

// Sets no context; the caller must choose one before writing. The loss volume and side steps are
// set under the preprocessor switch, since a plain if on kEditorBuild would still have to compile
// those members.
CBioDispenseParameters FilledSet()
{
    CBioDispenseParameters set;
    set.m_eDispenseMode = EDispenseMode::SurfaceCLLD;
    set.m_nDispenseHeight = 12;
    set.m_bDispenseTracking = false;
    set.m_nDispenseTrackEnd = 3;
    set.m_bCLLDRecording = true;
    set.m_eDVCMode = EDVCMode::SetExpectedVolume;
    set.m_volExpectedVolume = 20.0;
    set.m_volUpperVolume = 22.0;
    set.m_volLowerVolume = 18.0;
    set.m_volRemainVolume = 4.0;
    set.m_bPostMix = true;
    set.m_postMixData.m_nMixPosition = 2;
    set.m_eDispenseCLLDSensitivity = ELLDSensitivity::High;
    set.m_nNonCentricDx = 5;
#if SCRIPTMODEL_EDITOR_BUILD
    set.m_dLossVolumePerDispense = 0.75;
    set.m_nSideStepX = 3;
    set.m_nSideStepY = -3;
#endif
    return set;
}

TEST_F(DispenseParameters, EachContextWritesItsItemsInReadingOrder)
{
    struct SCase
    {
        const char* context;
        QStringList items;
    };
    std::vector<SCase> cases;
    if (kEditorBuild) {
        // In the editor's build a set without a context writes every item, RemainVolume included.
        cases.push_back({nullptr, AllItems()});
        for (const char* context : {contexts::kMasterMix, contexts::kSampleOptions, contexts::kExternalControl,
                                    contexts::kStandardList, contexts::kDilutionBuffer, contexts::kEluateTransfer})
            cases.push_back({context, Without(AllItems(), "RemainVolume")});
        for (const char* context : {contexts::kSplitVolumeMMX, contexts::kReagent, contexts::kDilutionParameters,
                                    contexts::kPipettingInfoStandard})
            cases.push_back({context, Without(AllItems(), "RemainVolume LossVolumePerDispense")});
        // The same context has opposite results in the two builds: nothing is written here, while
        // the other branch expects everything but RemainVolume.
        cases.push_back({contexts::kTransferSample, {}});
    } else {
        for (const char* context : {contexts::kTransferSample, contexts::kAddIC, contexts::kAddLiquid})
            cases.push_back({context, Without(AllItems(), "RemainVolume")});
        cases.push_back({contexts::kLiquidToWaste, Names("RemainVolume")});
        // An eluate transfer drops the post mix as well, although FilledSet switches it on: the
        // context decides, not the value.
        cases.push_back({contexts::kTransferEluate, Without(AllItems(), "RemainVolume PostMix PostMixData")});
        cases.push_back({contexts::kUndefined, {}});
        cases.push_back({contexts::kPipetMix, {}});
    }
    for (const SCase& test : cases) {
        CBioDispenseParameters set = FilledSet();
        set.SetContext(test.context);
        // Comparing the complete list catches a missing item, an extra one and a wrong order
        // alike.
        EXPECT_EQ(ChildNames(Write(set, "DispenseParamSet")), test.items) << (test.context ? test.context : "none");
    }
}

TEST_F(DispenseParameters, ASetReadsBackEqual)
{
    CBioDispenseParameters set = FilledSet();
    set.SetContext(kEditorBuild ? nullptr : contexts::kAddLiquid);
    // Equality includes RemainVolume. The filled 4.0 would not reach the document, so the set read
    // back would differ; 0.0 matches what a new set holds.
    if (!kEditorBuild)
        set.m_volRemainVolume = 0.0; // not written in this context
    CBioDispenseParameters read;
    ASSERT_TRUE(Read(Write(set, "DispenseParamSet"), "DispenseParamSet", read));
    EXPECT_TRUE(read == set);
    EXPECT_EQ(read.m_postMixData.m_nMixPosition, 2);
}

TEST_F(DispenseParameters, TheRemainVolumeOfAWasteTransferIsWrittenWhole)
{
    CBioDispenseParameters set;
    set.SetContext(kEditorBuild ? nullptr : contexts::kLiquidToWaste);
    set.m_volRemainVolume = 4.5;
    QString type;
    // The calculator's build writes a whole number with halves going up, so 4.5 becomes 5 of type
    // Int; the editor's build keeps the fraction as a Double.
    EXPECT_EQ(ElementText(Write(set, "DispenseParamSet"), {QStringLiteral("RemainVolume")}, &type),
              kEditorBuild ? QStringLiteral("4.5") : QStringLiteral("5"));
    EXPECT_EQ(type, kEditorBuild ? QStringLiteral("Double") : QStringLiteral("Int"));
}

TEST_F(DispenseParameters, ModeTextsAreReadInAnyLetterCaseAndSideStepIsTheEditors)
{
    CBioDispenseParameters set;
    ASSERT_TRUE(ReadChildren(Str(QStringLiteral("DispenseMode"), QStringLiteral("freejet")), "DispenseParamSet", set));
    EXPECT_EQ(set.m_eDispenseMode, EDispenseMode::FreeJet);

    CBioDispenseParameters sideStep;
    EXPECT_EQ(
        ReadChildren(Str(QStringLiteral("DispenseMode"), QStringLiteral("SideStep")), "DispenseParamSet", sideStep),
        kEditorBuild);
    // The comparison is by number: 6 is SideStep, and 3 is FreeJet, which a new set still holds
    // after the refused text.
    EXPECT_EQ(static_cast<int>(sideStep.m_eDispenseMode), kEditorBuild ? 6 : 3);
}

TEST_F(DispenseParameters, ValuesWithoutTextAreWrittenAsTheFallBack)
{
    CTraceCapture traces;
    CBioDispenseParameters set;
    // All three items must be written for their texts to be checked. Transfer sample does that in
    // the calculator's build but writes nothing in the editor's, hence no context there.
    set.SetContext(kEditorBuild ? nullptr : contexts::kTransferSample);
    // None of these numbers has a text: the DVC modes end at 4, the dispense modes at 6 at the
    // latest, and the sensitivities run from 0 to 4.
    set.m_eDVCMode = static_cast<EDVCMode>(7);
    set.m_eDispenseMode = static_cast<EDispenseMode>(9);
    set.m_eDispenseCLLDSensitivity = static_cast<ELLDSensitivity>(-1);
    const QString text = Write(set, "DispenseParamSet");
    EXPECT_EQ(ElementText(text, {QStringLiteral("DVCMode")}), QStringLiteral("NoDVC"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("DispenseMode")}), QStringLiteral("FreeJet"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("DispenseCLLDSensitivity")}), QStringLiteral("Default"));
    for (const char* message :
         {"DVC mode not defined", "Dispense mode not defined", "Dispense CLLD Sensitivity not defined"})
        EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                    QStringLiteral("Batch.AbstractCommand|%1").arg(QLatin1String(message))))
            << message;
}

TEST_F(DispenseParameters, TrackedEqualityAndCopies)
{
    const CBioDispenseParameters base;
    CBioDispenseParameters other;
    other.m_volRemainVolume = 30.0;
    // A different remaining volume alone is ignored by tracked equality but seen by full equality.
    EXPECT_TRUE(base.IsTrackedEqual(other));
    EXPECT_FALSE(base == other);
    other.m_bCLLDRecording = true;
    EXPECT_FALSE(base.IsTrackedEqual(other));
#if SCRIPTMODEL_EDITOR_BUILD
    CBioDispenseParameters sideStep;
    sideStep.m_nSideStepY = 1;
    EXPECT_FALSE(base.IsTrackedEqual(sideStep));
    CBioDispenseParameters context;
    context.SetContext(contexts::kMasterMix);
    EXPECT_TRUE(base == context); // the context takes no part
#endif
    CBioDispenseParameters copy(other);
    ISerializeItemMetaData* item = copy.FindItem(QStringLiteral("CLLDRecording"));
    ASSERT_NE(item, nullptr);
    // The copy holds true where a new set holds false, yet its item does not count as changed:
    // copying takes over values without marking them as edits.
    EXPECT_FALSE(item->IsChanged());
    EXPECT_TRUE(copy == other);
}
} // namespace DispenseParametersTests
