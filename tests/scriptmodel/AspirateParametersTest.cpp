// The aspirate parameter set: what each command context writes, reading every
// item, the volumes and the enumeration texts.

#include "ScriptModelTesting.h"

#include "scriptmodel/parameters/CBioAspirateParameters.h"
#include "scriptmodel/parameters/CommandContexts.h"

using namespace scriptmodeltest;
using namespace SCRIPTMODEL_NS::abstractcommands;

namespace AspirateParametersTests
{
// Puts the aspirate parameter set through writing, reading, comparing and copying, and checks each
// result against literal item names, texts and values. FilledSet supplies a set with chosen values
// in its fields, and AllItems supplies the full item order from which the expected list of a
// context is cut down. The same tests serve both builds: kEditorBuild picks the expectation
// wherever the editor and the calculator differ. A context has to be set before writing, because
// it decides which items appear, while reading takes items regardless of it.
class AspirateParameters : public ScriptModelTest
{};

// Every item of the build in its order.
QStringList AllItems()
{
    // The two lists share 23 names. The editor adds HandleLLDMin for 24 in all, the calculator
    // adds five others for 28, so a new item must be entered in each list whose build has it, at
    // its written position.
    if (kEditorBuild)
        return Names("AspirationMode AspirationCLLDSensitivity AspirationPLLDSensitivity MaxDeltaLLD "
                     "MaxZHeightTolerance ImmersionDepth AspirationHeight AspirationTrackEnd NewLLD CLLDMonitoring "
                     "PMonitoring CLLDRecording PLLDRecording CRecording PRecording HandleLLDMin SpitbackVolume "
                     "WasteVolume UpdateLL NonCentricDx NonCentricDy PreMix PreMixMode PreMixData");
    return Names("AspirationMode EnableAbsoluteLLForAutoLLD LessSampleHandling MinAspirationVolume MinPresenceHandling "
                 "MinPresenceVolume AspirationCLLDSensitivity AspirationPLLDSensitivity MaxDeltaLLD "
                 "MaxZHeightTolerance ImmersionDepth AspirationHeight AspirationTrackEnd NewLLD CLLDMonitoring "
                 "PMonitoring CLLDRecording PLLDRecording CRecording PRecording SpitbackVolume WasteVolume UpdateLL "
                 "NonCentricDx NonCentricDy PreMix PreMixMode PreMixData");
}

CBioAspirateParameters FilledSet()
{
    CBioAspirateParameters set;
    set.m_eAspirationMode = EAspirationMode::CLLD_PLLD;
    set.m_nImmersionDepth = 3;
    set.m_nAspirationHeight = -4;
    set.m_nAspirationTrackEnd = 5;
    set.m_eNewLLD = ENewLLDMode::BeforeEachSourceChange;
    set.m_bCLLDMonitoring = true;
    set.m_bPRecording = true;
    set.m_volSpitbackVolume = 6.0;
    set.m_volWasteVolume = 7.0;
    set.m_bPreMix = true;
    set.m_ePreMixMode = EPreMixMode::AfterEachTipChange;
    // Lies one level deeper than the other fields, inside the nested mix data, and is checked by
    // its own expectation after the round trip.
    set.m_preMixData.m_nMixCycles = 2;
    set.m_eAspirationCLLDSensitivity = ELLDSensitivity::Low;
    set.m_eAspirationPLLDSensitivity = ELLDSensitivity::VeryHigh;
    set.m_nMaxDeltaLLD = 8;
    set.m_nMaxZHeightTolerance = 9;
    set.m_bUpdateLL = true;
    set.m_nNonCentricDx = 1;
    set.m_nNonCentricDy = -1;
#if SCRIPTMODEL_EDITOR_BUILD
    // The preprocessor has to choose here: a plain if on kEditorBuild would still compile both
    // halves, and so would need every one of these fields in both builds.
    set.m_bHandleLLDMin = true;
#else
    set.m_bEnableAbsoluteLLForAutoLLD = true;
    set.m_eLessSampleHandling = ELessSampleHandling::Accept;
    set.m_volMinAspirationVolume = 10.0;
    set.m_eMinPresenceHandling = EMinPresenceHandling::AcceptWithUnclear;
    set.m_dMinPresenceVolume = 11.0;
#endif
    return set;
}

TEST_F(AspirateParameters, EachContextWritesItsItemsInReadingOrder)
{
    // A null context is allowed and stands for a set whose context is absent.
    struct SCase
    {
        const char* context;
        QStringList items;
    };
    std::vector<SCase> cases;
    if (kEditorBuild) {
        // In the editor these contexts do not filter at all, so each expects the complete list.
        for (const char* context :
             {contexts::kSampleOptions, contexts::kExternalControl, contexts::kStandardList, contexts::kMasterMix,
              contexts::kSplitVolumeMMX, contexts::kReagent, contexts::kDilutionParameters,
              contexts::kPipettingInfoStandard, contexts::kDilutionBuffer, contexts::kEluateTransfer})
            cases.push_back({context, AllItems()});
        cases.push_back({nullptr, AllItems()});
        // Contexts the calculator fills, but for which the editor writes an empty parameter set.
        cases.push_back({contexts::kTransferSample, {}});
        cases.push_back({contexts::kMixOptions, {}});
    } else {
        // Subtracting from the full list keeps the order under test as well. From 28 items
        // TransferSample keeps 26, AddIC 24 and AddLiquid 23; the two short lists are spelled out
        // because they keep only 5 and 18.
        cases = {
            {contexts::kTransferSample, Without(AllItems(), "SpitbackVolume WasteVolume")},
            {contexts::kAddIC,
             Without(AllItems(), "LessSampleHandling MinAspirationVolume MinPresenceHandling MinPresenceVolume")},
            {contexts::kAddLiquid, Without(AllItems(), "LessSampleHandling MinAspirationVolume MinPresenceHandling "
                                                       "MinPresenceVolume EnableAbsoluteLLForAutoLLD")},
            {contexts::kLiquidToWaste, Names("ImmersionDepth AspirationTrackEnd PreMix PreMixMode PreMixData")},
            {contexts::kTransferEluate,
             Names("AspirationMode AspirationCLLDSensitivity AspirationPLLDSensitivity MaxDeltaLLD MaxZHeightTolerance "
                   "ImmersionDepth AspirationHeight AspirationTrackEnd NewLLD CLLDMonitoring PMonitoring CLLDRecording "
                   "PLLDRecording CRecording PRecording PreMix PreMixMode PreMixData")},
            {contexts::kUndefined, {}},
            {"TransferSampleX", {}}, // a longer text does not match
            {contexts::kPipetMix, {}},
        };
    }
    for (const SCase& test : cases) {
        // A fresh set for each case, so that no context is left over from the case before.
        CBioAspirateParameters set = FilledSet();
        set.SetContext(test.context);
        EXPECT_EQ(ChildNames(Write(set, "AspirateParamSet")), test.items) << (test.context ? test.context : "none");
    }
}

TEST_F(AspirateParameters, EveryItemIsReadWhateverTheContextAndReadsBackEqual)
{
    CBioAspirateParameters set = FilledSet();
    set.SetContext(kEditorBuild ? nullptr : contexts::kTransferSample);
    // The calculator's TransferSample leaves the spit-back and waste volumes out.
    if (!kEditorBuild) {
        // Items that are not written cannot come back, so these must hold the value of a freshly
        // made set or the equality below would fail.
        set.m_volSpitbackVolume = 0.0;
        set.m_volWasteVolume = 0.0;
    }
    const QString text = Write(set, "AspirateParamSet");

    CBioAspirateParameters read;
    // In the calculator this context writes only five items, yet the whole text must be taken in,
    // which shows that the context filters writing and not reading.
    read.SetContext(contexts::kLiquidToWaste);
    ASSERT_TRUE(Read(text, "AspirateParamSet", read));
    // The editor's comparison includes the context, so it has to match again before the sets are
    // compared.
    read.SetContext(set.GetContext());
    EXPECT_TRUE(read == set);
    EXPECT_EQ(read.m_preMixData.m_nMixCycles, 2);
}

TEST_F(AspirateParameters, AModeTextIsReadInAnyLetterCase)
{
    CBioAspirateParameters set;
    ASSERT_TRUE(
        ReadChildren(Str(QStringLiteral("AspirationMode"), QStringLiteral("CLLD_pLLD")), "AspirateParamSet", set));
    EXPECT_EQ(set.m_eAspirationMode, EAspirationMode::CLLD_PLLD);
    // Comparing with a default set that differs only in the mode shows that reading one child
    // leaves the other fields alone.
    CBioAspirateParameters defaults;
    defaults.m_eAspirationMode = EAspirationMode::CLLD_PLLD;
    EXPECT_TRUE(set == defaults);

    // The automatic modes are the calculator's only.
    CBioAspirateParameters automatic;
    // In the editor the unknown text makes the read itself fail, and the mode is CLLD afterwards.
    EXPECT_EQ(
        ReadChildren(Str(QStringLiteral("AspirationMode"), QStringLiteral("AutoCLLD")), "AspirateParamSet", automatic),
        !kEditorBuild);
    EXPECT_EQ(automatic.m_eAspirationMode, kEditorBuild ? EAspirationMode::CLLD : EAspirationMode::AutoCLLD);
}

TEST_F(AspirateParameters, VolumesAreWrittenWholeByTheCalculatorAndAsTheyAreByTheEditor)
{
    struct SCase
    {
        double volume;
        const char* calculator;
        const char* editor;
    };
    // The halves pin the rounding direction: 2.5 becomes 3 and -2.5 becomes -3, away from zero,
    // where rounding to even would give 2 and -2. The 2.4 case shows that the calculator does not
    // simply round up.
    for (const SCase test : {SCase{2.5, "3", "2.5"}, SCase{-2.5, "-3", "-2.5"}, SCase{2.4, "2", "2.4"}}) {
        CBioAspirateParameters set;
        // AddIC is used because the calculator's TransferSample would leave SpitbackVolume out and
        // there would be no text to compare.
        set.SetContext(kEditorBuild ? nullptr : contexts::kAddIC);
        set.m_volSpitbackVolume = test.volume;
        const QString text = Write(set, "AspirateParamSet");
        EXPECT_EQ(ElementText(text, {QStringLiteral("SpitbackVolume")}),
                  QLatin1String(kEditorBuild ? test.editor : test.calculator));
        CBioAspirateParameters read;
        ASSERT_TRUE(Read(text, "AspirateParamSet", read));
        // The calculator's fraction is lost for good in the round trip: 2.5 is written as 3 and
        // read back as 3.0.
        EXPECT_DOUBLE_EQ(read.m_volSpitbackVolume.GetValue(),
                         kEditorBuild ? test.volume : QString::fromLatin1(test.calculator).toDouble());
    }
}

TEST_F(AspirateParameters, AModeWithoutTextIsWrittenAsTheFallBack)
{
    // Has to exist before the write, since the messages checked below are produced during it.
    CTraceCapture traces;
    CBioAspirateParameters set;
    set.SetContext(kEditorBuild ? nullptr : contexts::kTransferSample);
    // Casts are needed to get values that have no text. The write does not stop at them: it puts
    // in the fallback text and traces an error for each.
    set.m_eAspirationMode = static_cast<EAspirationMode>(0);
    set.m_ePreMixMode = static_cast<EPreMixMode>(9);
    const QString text = Write(set, "AspirateParamSet");
    EXPECT_EQ(ElementText(text, {QStringLiteral("AspirationMode")}), QStringLiteral("AbsoluteLL"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("PreMixMode")}), QStringLiteral("BeforeFirstAspiration"));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Batch.AbstractCommand|Aspiration mode not defined")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("|Premix Mode not defined")));
}

TEST_F(AspirateParameters, TrackedItemsDecideTrackedEquality)
{
    const CBioAspirateParameters base;
    CBioAspirateParameters volumes;
    // Spit-back volume and immersion depth are untracked, so the change shows in full equality but
    // not in tracked equality.
    volumes.m_volSpitbackVolume = 40.0;
    volumes.m_nImmersionDepth = 1;
    EXPECT_TRUE(base.IsTrackedEqual(volumes));
    EXPECT_FALSE(base == volumes);

    CBioAspirateParameters recording;
    recording.m_bCRecording = true;
    EXPECT_FALSE(base.IsTrackedEqual(recording));

    CBioAspirateParameters newLLD;
    newLLD.m_eNewLLD = ENewLLDMode::BeforeEachTipChange;
    EXPECT_EQ(base.IsTrackedEqual(newLLD), kEditorBuild); // NewLLD is tracked by the calculator only

    // The editor's build compares the context too.
    CBioAspirateParameters context;
    context.SetContext(contexts::kReagent);
    EXPECT_EQ(base == context, !kEditorBuild);
}

TEST_F(AspirateParameters, TrackedItemsAreMarkedReadWithTheValueRead)
{
    CBioAspirateParameters set;
    ASSERT_TRUE(ReadChildren(Bool(QStringLiteral("CRecording"), true)
                                 + Str(QStringLiteral("NewLLD"), QStringLiteral("BeforeEachTipChange")),
                             "AspirateParamSet", set));
    // Reading marks the item as defined and makes the value read its baseline, so true counts as
    // unchanged although it came from outside.
    ISerializeItemMetaData* recording = set.FindItem(QStringLiteral("CRecording"));
    ASSERT_NE(recording, nullptr);
    EXPECT_TRUE(recording->IsDefined());
    EXPECT_FALSE(recording->IsChanged());
    EXPECT_EQ(set.m_eNewLLD, ENewLLDMode::BeforeEachTipChange);
    if (!kEditorBuild) {
        ISerializeItemMetaData* newLLD = set.FindItem(QStringLiteral("NewLLD"));
        ASSERT_NE(newLLD, nullptr);
        EXPECT_TRUE(newLLD->IsDefined());
        EXPECT_FALSE(newLLD->IsChanged()); // compared with the value read
    }
}

TEST_F(AspirateParameters, ACopyTracksItsOwnItems)
{
    CBioAspirateParameters set;
    set.m_bPLLDRecording = true;
    // Only remembered, not judged: what matters is that work on the copy leaves the source's state
    // as it was.
    const bool sourceChanged = set.FindItem(QStringLiteral("PLLDRecording"))->IsChanged();
    CBioAspirateParameters copy(set);
    EXPECT_TRUE(copy == set);
    ISerializeItemMetaData* item = copy.FindItem(QStringLiteral("PLLDRecording"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->IsChanged()); // the copy starts from its own values
    // The item was fetched before this change and must notice it, which works only if it watches
    // the copy's field. An item still tied to the source would go on seeing true and report no
    // change.
    copy.m_bPLLDRecording = false;
    EXPECT_TRUE(item->IsChanged());
    EXPECT_EQ(set.FindItem(QStringLiteral("PLLDRecording"))->IsChanged(), sourceChanged);
}

TEST_F(AspirateParameters, AssignmentKeepsTheEditorsContext)
{
    CBioAspirateParameters source;
    source.SetContext(contexts::kMasterMix);
    CBioAspirateParameters target;
    // Both sides get different contexts, so the result tells whether the assignment carried the
    // context over: the calculator takes the source's, the editor keeps the target's own.
    target.SetContext(contexts::kReagent);
    target = source;
    EXPECT_STREQ(target.GetContext(), kEditorBuild ? contexts::kReagent : contexts::kMasterMix);
}
} // namespace AspirateParametersTests
