// Mix data, mix steps and the mixing parameter set.

#include "ScriptModelTesting.h"

#include "scriptmodel/parameters/CBioMixingParameters.h"
#include "scriptmodel/parameters/CommandContexts.h"

using namespace scriptmodeltest;
using namespace SCRIPTMODEL_NS::abstractcommands;

namespace MixingParametersTests
{
// Drives mix data, mix steps and the mixing parameter set through writing, reading, comparing and
// copying. A test either fills members directly and inspects the text from Write with ChildNames
// and ElementText, or builds child text with Obj, Int, Dbl and Str and feeds it to ReadChildren.
// Where the editor and the calculator differ, the expected value is chosen by kEditorBuild. The
// context decides which children are written, so it is set before Write.
class MixingParameters : public ScriptModelTest
{};

// Gives the children of one step without the step itself, which the caller wraps around them. The
// cycle count sits one level deeper, inside a Mix object, while InterMixVolume is its sibling.
QString StepChildren(int mixCycles, double interMixVolume)
{
    return Obj(QStringLiteral("Mix"), QStringLiteral("MixData"), Int(QStringLiteral("MixCycles"), mixCycles))
           + Dbl(QStringLiteral("InterMixVolume"), interMixVolume);
}

TEST_F(MixingParameters, TheRecordingFlagsAreWrittenByContextAsEachBuildChooses)
{
    struct SCase
    {
        const char* context;
        // Outside the null context the two builds are exact opposites: for kPipetMix the editor
        // expects both flags and the calculator neither, for kTransferSample it is the other way
        // round.
        bool written;
    };
    // The calculator leaves them out of a pipet-mix command, the editor writes
    // them there (and without a context) only.
    const SCase cases[] = {{nullptr, true},
                           {contexts::kPipetMix, kEditorBuild},
                           {contexts::kTransferSample, !kEditorBuild},
                           {contexts::kMixOptions, !kEditorBuild}};
    for (const SCase& test : cases) {
        CBioMixingParameters parameters;
        parameters.SetContext(test.context);
        const QStringList names = ChildNames(Write(parameters, "MixParameters"));
        EXPECT_EQ(names.contains(QStringLiteral("CLLDRecording")), test.written) << test.context;
        EXPECT_EQ(names.contains(QStringLiteral("PLLDRecording")), test.written) << test.context;
    }
}

TEST_F(MixingParameters, ASetIsWrittenInItsOrderAndReadsBackEqual)
{
    CBioMixingParameters parameters;
    // Without a context both builds write the two recording flags, so one expected list can serve
    // both.
    parameters.SetContext(nullptr);
#if SCRIPTMODEL_EDITOR_BUILD
    parameters.m_dMaxContainerVolume = 250.5;
#endif
    parameters.m_eMixMode = EAspirationMode::AboveBottom;
    parameters.m_eCLLDSensitivity = ELLDSensitivity::High;
    parameters.m_ePLLDSensitivity = ELLDSensitivity::Low;
    parameters.m_nMaxDeltaLLD = 4;
    parameters.m_nMaxZHeightTolerance = 7;
    parameters.m_bCLLDRecording = true;
    parameters.m_bUpdateLL = true;
    parameters.m_uNrMixRepetitions = 3;
    CBioMixStepData step;
    step.m_mixData.m_volMixVolume = 40.0;
    step.m_mixData.m_nMixCycles = 5;
    step.m_nNonCentricDx = -2;
    step.m_volInterMixVolume = 12.0;
    // Two equal steps show that duplicates are kept: each one gets its own MixStep child.
    parameters.m_steps = {step, step};

    const QString text = Write(parameters, "MixParameters");
    // The list is compared as a whole, so order counts. The steps stand directly among the other
    // children, with no list element around them, and NrMixRepetitions follows the last one.
    QStringList expected = {QStringLiteral("Version"),
                            QStringLiteral("MixMode"),
                            QStringLiteral("CLLDSensitivity"),
                            QStringLiteral("PLLDSensitivity"),
                            QStringLiteral("UpdateLL"),
                            QStringLiteral("MaxDeltaLLD"),
                            QStringLiteral("MaxZHeightTolerance"),
                            QStringLiteral("CLLDRecording"),
                            QStringLiteral("PLLDRecording"),
                            QStringLiteral("MixStep"),
                            QStringLiteral("MixStep"),
                            QStringLiteral("NrMixRepetitions")};
    // Index 1 puts the editor's extra child right after Version and before MixMode.
    if (kEditorBuild)
        expected.insert(1, QStringLiteral("MaxContainerVolume"));
    EXPECT_EQ(ChildNames(text), expected);
    EXPECT_EQ(ElementText(text, {QStringLiteral("MixMode")}), QStringLiteral("AboveBottom"));

    CBioMixingParameters read;
    ASSERT_TRUE(Read(text, "MixParameters", read));
    EXPECT_TRUE(read == parameters);
#if SCRIPTMODEL_EDITOR_BUILD
    // Checked by value as well, so the result does not hang on whether operator== looks at this
    // member.
    EXPECT_DOUBLE_EQ(read.m_dMaxContainerVolume, 250.5);
#endif
}

TEST_F(MixingParameters, ReadingReplacesTheStepsASetHeld)
{
    CBioMixingParameters parameters;
    // Two steps and a MaxDeltaLLD of 9 are old state that the read has to remove, since the text
    // below holds three steps and no MaxDeltaLLD.
    parameters.m_steps.resize(2);
    parameters.m_nMaxDeltaLLD = 9;
    const QString children = StepChildren(1, 0.0);
    ASSERT_TRUE(ReadChildren(Obj(QStringLiteral("MixStep"), QStringLiteral("MixStepData"), StepChildren(1, 0.0))
                                 + Obj(QStringLiteral("MixStep"), QStringLiteral("MixStepData"), StepChildren(2, 0.0))
                                 + Obj(QStringLiteral("MixStep"), QStringLiteral("MixStepData"), StepChildren(3, 0.0)),
                             "MixParameters", parameters));
    // Appending to the held steps would give 5 here.
    ASSERT_EQ(parameters.m_steps.size(), 3u);
    // The cycle counts 1, 2, 3 also show that the steps keep the order of the text.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(parameters.m_steps[static_cast<std::size_t>(index)].m_mixData.m_nMixCycles, index + 1);
    EXPECT_EQ(parameters.m_nMaxDeltaLLD, 0); // back to its default before reading
}

TEST_F(MixingParameters, TheEditorsSetKeepsItsContextWhileReading)
{
    CBioMixingParameters parameters;
    parameters.SetContext(contexts::kPipetMix);
    ASSERT_TRUE(ReadChildren(Int(QStringLiteral("MaxDeltaLLD"), 2), "MixParameters", parameters));
    // In the calculator the context is null after reading, so a caller there has to set it again
    // before writing by context. The calculator's CPipetParameters differs: it keeps its context
    // through a read.
    EXPECT_EQ(parameters.GetContext() != nullptr, kEditorBuild);
}

TEST_F(MixingParameters, TheMixVolumeIsWrittenWholeByTheCalculatorAndAsItIsByTheEditor)
{
    CBioMixData data;
    data.m_volMixVolume = 10.5;
    QString type;
    const QString text = Write(data, "PreMixData");
    // The calculator changes both the digits and the type: 10.5 becomes 11 and is marked Int, so
    // the fraction is lost to whoever reads the text back.
    EXPECT_EQ(ElementText(text, {QStringLiteral("MixVolume")}, &type),
              kEditorBuild ? QStringLiteral("10.5") : QStringLiteral("11"));
    EXPECT_EQ(type, kEditorBuild ? QStringLiteral("Double") : QStringLiteral("Int"));
    EXPECT_EQ(ChildNames(text).first(), QStringLiteral("Version"));

    CBioMixStepData step;
    step.m_volInterMixVolume = -2.5;
    // A negative half goes away from zero too: -2.5 gives -3, where adding 0.5 and taking the
    // floor would give -2.
    EXPECT_EQ(ElementText(Write(step, "MixStep"), {QStringLiteral("InterMixVolume")}),
              kEditorBuild ? QStringLiteral("-2.5") : QStringLiteral("-3"));
}

TEST_F(MixingParameters, NoVersionIsRefusedAndTheVersionReadIsKept)
{
    CBioMixData data;
    // Neither 7 nor 1 below is rejected, and the number read replaces the member instead of being
    // reset to the current version.
    ASSERT_TRUE(ReadChildren(Int(QStringLiteral("Version"), 7) + Dbl(QStringLiteral("MixVolume"), 12.25), "Mix", data));
    EXPECT_EQ(data.m_nVersion, 7);
    EXPECT_DOUBLE_EQ(data.m_volMixVolume.GetValue(), 12.25);
    EXPECT_TRUE(data.FindItem(QStringLiteral("Version"))->IsDefined());

    CBioMixingParameters parameters;
    ASSERT_TRUE(ReadChildren(Int(QStringLiteral("Version"), 1), "MixParameters", parameters));
    EXPECT_EQ(parameters.m_nVersion, 1);
}

TEST_F(MixingParameters, AModeOfNoTableFailsTheSet)
{
    // Has to exist before the read, so that the error traced during it is captured.
    CTraceCapture traces;
    CBioMixingParameters parameters;
    EXPECT_FALSE(ReadChildren(Str(QStringLiteral("MixMode"), QStringLiteral("AutoCLLD")), "MixParameters", parameters));
    // The unknown text leaves the mode at CLLD, the value of a set with no mode read. The same
    // object then reads valid text successfully, so a failed read does not spoil it.
    EXPECT_EQ(parameters.m_eMixMode, EAspirationMode::CLLD);
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Loading node MixMode failed")));

    // Any letter case is read.
    ASSERT_TRUE(ReadChildren(Str(QStringLiteral("MixMode"), QStringLiteral("CLLD_PLLD"))
                                 + Str(QStringLiteral("PLLDSensitivity"), QStringLiteral("veryhigh")),
                             "MixParameters", parameters));
    EXPECT_EQ(parameters.m_eMixMode, EAspirationMode::CLLD_PLLD);
    EXPECT_EQ(parameters.m_ePLLDSensitivity, ELLDSensitivity::VeryHigh);
}

TEST_F(MixingParameters, AModeWithoutTextIsWrittenAsTheFallBack)
{
    CTraceCapture traces;
    CBioMixingParameters parameters;
    // AutoPLLD is a real enumerator but has no text to write, and 8 has no sensitivity text
    // either. Writing does not stop at them: it traces an error and puts in a fallback, so such a
    // mode reads back as AbsoluteLL, not as what was set.
    parameters.m_eMixMode = EAspirationMode::AutoPLLD;
    parameters.m_eCLLDSensitivity = static_cast<ELLDSensitivity>(8);
    const QString text = Write(parameters, "MixParameters");
    EXPECT_EQ(ElementText(text, {QStringLiteral("MixMode")}), QStringLiteral("AbsoluteLL"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("CLLDSensitivity")}), QStringLiteral("Default"));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("|Aspiration mode not defined")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("|CLLD Sensitivity not defined")));
}

TEST_F(MixingParameters, StepsCompareTheirVolumesWithinATenth)
{
    struct SCase
    {
        double difference;
        bool equal;
    };
    // The middle case sits on the border. In doubles 20.1 - 20.0 comes out slightly above 0.1, so
    // a bare "difference <= 0.1" would call these steps different.
    for (const SCase test : {SCase{0.05, true}, SCase{0.1, true}, SCase{0.2, false}}) {
        CBioMixingParameters first;
        CBioMixingParameters second;
        first.m_steps.resize(1);
        second.m_steps.resize(1);
        first.m_steps[0].m_volInterMixVolume = 20.0;
        second.m_steps[0].m_volInterMixVolume = 20.0 + test.difference;
        EXPECT_EQ(first == second, test.equal) << test.difference;
    }
    CBioMixingParameters first;
    CBioMixingParameters second;
    second.m_steps.resize(1);
    EXPECT_FALSE(first == second); // a step more
    // The extra step has to go first, or the unequal step counts would decide the comparison and
    // hide the effect of context and version.
    second.m_steps.clear();
    second.SetContext(contexts::kPipetMix);
    second.m_nVersion = 1;
    EXPECT_TRUE(first == second); // the context and the version take no part
}

TEST_F(MixingParameters, ACopyHasEveryMemberAndItsOwnVersionEntry)
{
    CBioMixingParameters parameters;
    parameters.m_nMaxDeltaLLD = 11;
    parameters.m_nMaxZHeightTolerance = 12;
    parameters.m_steps.resize(2);
    const CBioMixingParameters copy(parameters);
    EXPECT_EQ(copy.m_nMaxDeltaLLD, 11);
    EXPECT_EQ(copy.m_nMaxZHeightTolerance, 12);
    EXPECT_TRUE(copy == parameters);
    ISerializeItemMetaData* version = copy.FindItem(QStringLiteral("Version"));
    ASSERT_NE(version, nullptr);
    // Members altered before copying do not mark the copy's Version entry as changed; the state
    // belongs to the single item.
    EXPECT_FALSE(version->IsChanged());
}
} // namespace MixingParametersTests
