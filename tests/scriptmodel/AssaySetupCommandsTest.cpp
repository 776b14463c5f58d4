// The editor's assay-setup commands and its keyed pipet-mix command.

#include "CommandTesting.h"

#if SCRIPTMODEL_EDITOR_BUILD

#include "scriptmodel/commands/AssaySetupTransfers.h"
#include "scriptmodel/commands/CDataACPipetMix.h"
#include "scriptmodel/parameters/CommandContexts.h"

using namespace scriptmodeltest;
using namespace SCRIPTMODEL_NS::abstractcommands;

namespace AssaySetupCommandsTests
{
// Feeds assay-setup commands with hand-built item text and checks the values kept, the messages
// traced and the text written again. The eight transfers run through one shared check, since they
// differ in type and element name but not in expected behaviour. The pipet mix has tests of its
// own because it holds a list of mixing sets keyed by container volume and overrides several of
// the values it reads. Everything here is compiled for the editor build only.
class AssaySetupCommands : public CommandTest
{};

// The second argument is written as MaxDeltaLLD, where it serves as a mark that tells two sets
// with nearly equal volumes apart.
QString MixSet(double maxContainerVolume, int cycles = 0)
{
    return Obj(QStringLiteral("MixParameters"), QStringLiteral("MixParameters"),
               Dbl(QStringLiteral("MaxContainerVolume"), maxContainerVolume)
                   + Int(QStringLiteral("MaxDeltaLLD"), cycles));
}

// Returns the volumes in stored order, so that comparing the result checks the order as well as
// the content.
std::vector<double> Volumes(const CDataACPipetMix& command)
{
    std::vector<double> volumes;
    for (const CBioMixingParameters& parameters : command.m_mixingParameters)
        volumes.push_back(parameters.m_dMaxContainerVolume);
    return volumes;
}

TEST_F(AssaySetupCommands, EveryTransferKeepsWhatItReadsAndWritesUnderItsName)
{
    // The argument is used only for its type: each call below passes a temporary so that the body
    // is compiled once per transfer class.
    const auto check = [this](auto command) {
        using C = decltype(command);
        // Version 4 is older than the software's version 5 but still loads without a message,
        // unlike version 2 in the repair test.
        const QString children = Int(QStringLiteral("ScriptItemVersion"), 4) + Int(QStringLiteral("Number"), 3)
                                 + Str(QStringLiteral("AssayInfoId"), QStringLiteral("A1"))
                                 + Obj(QStringLiteral("PipetParamSet"), QStringLiteral("PipetParameters"),
                                       Str(QStringLiteral("PipettingMode"), QStringLiteral("1:n"))
                                           + Dbl(QStringLiteral("Volume"), 17.5))
                                 + Obj(QStringLiteral("AspirateParamSet"), QStringLiteral("AspirateParameters"),
                                       Dbl(QStringLiteral("SpitbackVolume"), 1.5));
        C read;
        EXPECT_TRUE(ReadTraces(children, read).isEmpty()) << C::kElementName;
        EXPECT_EQ(read.m_pipetParameters.m_ePipettingMode, EPipettingMode::OneToN);
        EXPECT_DOUBLE_EQ(read.m_pipetParameters.m_volVolume.GetValue(), 17.5);
        EXPECT_DOUBLE_EQ(read.m_aspirateParameters.m_volSpitbackVolume.GetValue(), 1.5);
        EXPECT_EQ(read.m_strAssayInfoId, QStringLiteral("A1"));
        EXPECT_EQ(read.m_pipetParameters.GetContext(), nullptr);
        const QString text = Write(read, C::kElementName);
        // The list is compared in order. ScriptName, TipUsageParamSet and DispenseParamSet appear
        // although the input had none of them.
        EXPECT_EQ(ChildNames(text),
                  (QStringList{QStringLiteral("ScriptItemVersion"), QStringLiteral("Number"),
                               QStringLiteral("AssayInfoId"), QStringLiteral("ScriptName"),
                               QStringLiteral("PipetParamSet"), QStringLiteral("TipUsageParamSet"),
                               QStringLiteral("AspirateParamSet"), QStringLiteral("DispenseParamSet")}))
            << C::kElementName;
        // Without a context the pipetting set writes no volume.
        EXPECT_TRUE(ChildNames(text, {QStringLiteral("PipetParamSet")}).contains(QStringLiteral("PipettingMode")));
        EXPECT_FALSE(ChildNames(text, {QStringLiteral("PipetParamSet")}).contains(QStringLiteral("Volume")));
        C again;
        ASSERT_TRUE(Read(text, C::kElementName, again));
        // The volume of 17.5 was read but never written, so the transfer read back lacks it and
        // the two differ.
        EXPECT_FALSE(again.IsEqualTransfer(&read));
        // Clearing the one value that was lost makes both transfers equal, which proves that
        // nothing else went missing.
        read.m_pipetParameters.m_volVolume = 0.0;
        EXPECT_TRUE(again.IsEqualTransfer(&read)) << C::kElementName;
        // Writing what was read gives the same text again, so a further round trip changes
        // nothing.
        EXPECT_EQ(Write(again, C::kElementName), text);
    };
    check(CDataACTransferMMXReagent());
    check(CDataACTransferMMX());
    check(CDataACTransferStdCtrl());
    check(CDataACTransferDilEluateToAssay());
    check(CDataACTransferDiluentToAssay());
    check(CDataACTransferDiluentToNorm());
    check(CDataACTransferEluateToAssay());
    check(CDataACTransferEluateToNorm());
}

TEST_F(AssaySetupCommands, VersionsOfTransfersAreCheckedAndRepaired)
{
    // With version 2 the NewLLD value in the text is replaced, not kept: BeforeEachTipChange goes
    // in, BeforeEachAspiration comes out, and exactly one warning reports it.
    CDataACTransferEluateToAssay repaired;
    const QStringList warnings = ReadTraces(
        Int(QStringLiteral("ScriptItemVersion"), 2)
            + Obj(QStringLiteral("AspirateParamSet"), QStringLiteral("AspirateParameters"),
                  Str(QStringLiteral("NewLLD"), QStringLiteral("BeforeEachTipChange"))),
        repaired);
    EXPECT_EQ(repaired.m_aspirateParameters.m_eNewLLD, ENewLLDMode::BeforeEachAspiration);
    EXPECT_EQ(warnings,
              QStringList{QStringLiteral("WARN|(Missing) aspirate parameter NewLLD in ScriptItem "
                                         "TransferEluateToAssay is set to default value 'BeforeEachAspiration'")});

    CDataACTransferEluateToAssay refused;
    const QStringList errors = ReadTraces(Int(QStringLiteral("ScriptItemVersion"), 6), refused, false);
    // Asks only that this message is among those traced, so further errors may accompany it.
    EXPECT_TRUE(errors.contains(QStringLiteral("ERROR|Try to load ScriptItem version 6, while sw has version 5")));
}

TEST_F(AssaySetupCommands, ATransferWithoutNumberWritesNoAssayItems)
{
    // The number is left unset on purpose; the assay items are written only for a command that has
    // one.
    CDataACTransferMMX command;
    const QString text = Write(command, "TransferMMX");
    EXPECT_FALSE(ChildNames(text).contains(QStringLiteral("Number")));
    EXPECT_FALSE(ChildNames(text).contains(QStringLiteral("AssayInfoId")));
    CDataACTransferMMX read;
    ASSERT_TRUE(Read(text, "TransferMMX", read));
    // With no Number in the text, the command read keeps zero and its script name stays empty.
    EXPECT_EQ(read.GetNumber(), 0);
    EXPECT_TRUE(read.m_strScriptName.isEmpty());
}

TEST_F(AssaySetupCommands, PipetMixKeepsOneSetPerContainerVolumeInAscendingOrder)
{
    CDataACPipetMix command;
    CTraceCapture traces;
    // The sets arrive unsorted and the last one is a near duplicate: 50.05 lies 0.05 from 50,
    // within the tolerance of a tenth. It is dropped with an error trace, yet the command as a
    // whole still reads successfully.
    ASSERT_TRUE(ReadCommand(MixSet(100) + MixSet(20) + MixSet(50) + MixSet(50.05, 9), command));
    EXPECT_EQ(Volumes(command), (std::vector<double>{20, 50, 100}));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("Duplicate volume 50.050000 in MixingParameters found")));
    EXPECT_EQ(command.m_mixingParameters[1].m_nMaxDeltaLLD, 0); // the first set of 50 stays
    // The context must reach each mixing set as well as the pipet and tip usage sets, because it
    // controls what they write.
    for (const CBioMixingParameters& parameters : command.m_mixingParameters)
        EXPECT_STREQ(parameters.GetContext(), contexts::kPipetMix);
    EXPECT_STREQ(command.m_pipetParameters.GetContext(), contexts::kPipetMix);
    EXPECT_STREQ(command.m_tipUsageParameters.GetContext(), contexts::kPipetMix);

    const QString text = Write(command, "PipetMix");
    // Counts the written mixing sets: three remain of the four that were read.
    EXPECT_EQ(ChildNames(text).filter(QStringLiteral("MixParameters")).size(), 3);
    CDataACPipetMix read;
    ASSERT_TRUE(Read(text, "PipetMix", read));
    EXPECT_EQ(Volumes(read), Volumes(command));
    EXPECT_EQ(command.GetDispenseMode(), static_cast<int>(EDispenseMode::SurfaceAbsoluteLL));
}

TEST_F(AssaySetupCommands, TheSortSwapsOnlyVolumesMoreThanATenthApart)
{
    CDataACPipetMix command;
    // Given out of order so that the sort has work to do; the volumes lie far enough apart for
    // each to be accepted.
    for (const double volume : {300.0, 200.0, 1000.0, 50.0}) {
        CBioMixingParameters parameters;
        parameters.m_dMaxContainerVolume = volume;
        EXPECT_TRUE(command.AddMixingParameters(parameters));
    }
    CBioMixingParameters close;
    // Only 0.05 below the 200 already present, so it counts as the same key: the call returns
    // false and the list stays at four sets.
    close.m_dMaxContainerVolume = 199.95;
    EXPECT_FALSE(command.AddMixingParameters(close));
    command.SortMixingParameters();
    EXPECT_EQ(Volumes(command), (std::vector<double>{50, 200, 300, 1000}));
}

TEST_F(AssaySetupCommands, PipetMixImposesItsFixedValues)
{
    struct SCase
    {
        QString pipet;
        QStringList warnings;
    };
    // Each case gives the exact warnings in the order expected. A volume of 20 is reset with a
    // warning, while 0.05 is reset silently, so a missing warning does not mean that the value was
    // kept.
    const std::vector<SCase> cases = {
        {Str(QStringLiteral("PipettingMode"), QStringLiteral("1:n")) + Dbl(QStringLiteral("Volume"), 20),
         {QStringLiteral("WARN|Script parameter PipettingMode overwritten with default value '1:1'"),
          QStringLiteral("WARN|Script parameter Volume overwritten with default value '0'")}},
        {Dbl(QStringLiteral("Volume"), 0.05), {}},
        {Str(QStringLiteral("WasteDispenseMode"), QStringLiteral("WasteToSource"))
             + Bool(QStringLiteral("SingleChannelUse"), true),
         {QStringLiteral(
              "WARN|Script parameter WasteDispenseMode overwritten with default value 'WasteDiscardWithTip'"),
          QStringLiteral("WARN|Script parameter SingleChannelUse overwritten with default value 'false'")}},
    };
    for (const SCase& test : cases) {
        CDataACPipetMix command;
        EXPECT_EQ(
            ReadTraces(Obj(QStringLiteral("PipetParamSet"), QStringLiteral("PipetParameters"), test.pipet), command),
            test.warnings);
        // Checked for every case, including those whose text never mentions the mode or the
        // volume.
        EXPECT_EQ(command.m_pipetParameters.m_ePipettingMode, EPipettingMode::OneToOne);
        EXPECT_DOUBLE_EQ(command.m_pipetParameters.m_volVolume.GetValue(), 0.0);
    }
    // Tip usage is overridden in the same way. The message for SplitEqualForTipSize has no quotes
    // around its value, and the comparison is exact.
    CDataACPipetMix tips;
    EXPECT_EQ(ReadTraces(Obj(QStringLiteral("TipUsageParamSet"), QStringLiteral("TipUsageParameters"),
                             Str(QStringLiteral("TipUsageStrategy"), QStringLiteral("OneTipSet"))
                                 + Bool(QStringLiteral("SplitEqualForTipSize"), true)),
                         tips),
              (QStringList{
                  QStringLiteral("WARN|Script parameter TipUsageStrategy overwritten with default value "
                                 "'AfterEachSourceWell'"),
                  QStringLiteral("WARN|Script parameter SplitEqualForTipSize overwritten with default value false")}));
}

TEST_F(AssaySetupCommands, PipetMixLoadsFromVersionThreeOn)
{
    // Version 2 lies just below the lowest loadable version, 3 sits on the limit and 5 is above
    // it.
    for (const int version : {2, 3, 5}) {
        CDataACPipetMix command;
        CTraceCapture traces;
        const bool loads = version >= 3;
        EXPECT_EQ(ReadCommand(Int(QStringLiteral("ScriptItemVersion"), version) + MixSet(20), command), loads)
            << version;
        // The expected text names version 2, so it must appear for that case and be absent for the
        // other two.
        EXPECT_EQ(
            traces.Contains(QStringLiteral("ERROR"),
                            QStringLiteral("Try to load PipetMix version 2, while lowest loadable version is: 3")),
            !loads)
            << version;
    }
}

} // namespace AssaySetupCommandsTests

#endif
