/*
 * Builds a complete protocol document in memory, with fixed values that make each run produce the
 * same content. FillBioScript first fills the header, lists, liquid groups and footer, then
 * appends the commands of the build, once per round. Every command goes through AppendCommand,
 * which numbers it, wraps it in a list entry and hands back a reference, and the pipetting
 * commands pass that reference on to FillPipetting for common values. The build macro decides
 * which command kinds exist, so the two builds produce different documents.
 */
#pragma once

// A realistic protocol made through the model: every part of the document
// filled, and every command kind of the build in the script item list with
// values of its own.

#include "scriptmodel/commands/CDataACPipetMix.h"
#include "scriptmodel/commands/CScriptItem.h"
#include "scriptmodel/commands/MetaCommands.h"
#include "scriptmodel/document/CBioScript.h"

#include <type_traits>

#if SCRIPTMODEL_EDITOR_BUILD
#include "scriptmodel/commands/AssaySetupTransfers.h"
#else
#include "scriptmodel/commands/CDataACAddIC.h"
#include "scriptmodel/commands/CDataACAddLiquid.h"
#include "scriptmodel/commands/CDataACLiquidToWaste.h"
#include "scriptmodel/commands/CDataACTransferEluate.h"
#include "scriptmodel/commands/CDataACTransferSample.h"
#include "scriptmodel/commands/DeviceCommands.h"
#endif

namespace scriptmodeltest
{
using namespace SCRIPTMODEL_NS;

// Appends the command, numbered by its position, to the document's list.
template<typename C>
C& AppendCommand(CBioScript& script, C* command)
{
    // Has to be computed before the entry is added: an empty list gives number 1, and adding first
    // would shift every number by one.
    command->SetNumber(script.GetScriptItemList().GetCount() + 1);
    auto* entry = new CScriptItem;
    entry->SetCommand(command);
    script.GetScriptItemList().Add(entry);
    // Callers set the command's values through this reference when it is already in the list, so
    // the list has to hold this very object and not a copy.
    return *command;
}

// Volume-dependent values are derived from maxVolume, so classes made for different tips also
// differ in their tables.
inline CLiquidClass FixtureLiquidClass(unsigned int tipSize, double maxVolume, ELiquidDispenseMode dispenseMode)
{
    CLiquidClass liquidClass;
    liquidClass.m_uTipSize = tipSize;
    liquidClass.m_dMaxVolume = maxVolume;
    liquidClass.m_eDispenseMode = dispenseMode;
    liquidClass.m_nMixSpeed = 120;
    liquidClass.m_dBlowOutVolume = 5.0;
    liquidClass.m_dAirgap = 10.0;
    liquidClass.m_uRetractSpeed = 8;
    liquidClass.m_nAspirationSpeed = 150;
    liquidClass.m_nDispenseSpeed = 250;
    liquidClass.m_eXYSpeed = EMoveSpeed::Fast;
    liquidClass.m_eZAcceleration = EMoveAcceleration::Medium;
    CCorrectionPoint point;
    // The single correction point lies at half the maximum: for 200 the target is 100 and the
    // corrected volume 101, for 1000 they are 500 and 501.
    point.m_nIdd = 1;
    point.m_dTargetVolume = maxVolume / 2;
    point.m_dCorrectedVolume = maxVolume / 2 + 1;
    liquidClass.m_correctionPoints = {point};
    liquidClass.m_bHasPMonitoring = true;
    // Two entries in ascending volume, at a quarter of the maximum and at the maximum itself: 50
    // and 200 for the smaller class, 250 and 1000 for the larger.
    liquidClass.m_pMonitoringParameters.m_minPDifferenceTable = {CMinPDifferenceEntry(maxVolume / 4, 20),
                                                                 CMinPDifferenceEntry(maxVolume, 40)};
    liquidClass.m_pMonitoringParameters.m_nMaxPDerivative = 3;
    liquidClass.m_pMonitoringParameters.m_nClotDetectionP = 12;
    return liquidClass;
}

// Fills the parts of the document around the commands.
inline void FillDocumentParts(CBioScript& script)
{
    CScriptHeader& header = script.GetHeader();
    // The ampersand and angle brackets are reserved in markup, so the name survives a round trip
    // only if it is escaped and unescaped properly.
    header.SetScriptName(QStringLiteral("Viral NA 400 & <DSP>"));
    header.SetScriptVersion(QStringLiteral("2.1.0"));
    header.SetAuthor(QStringLiteral("Lab"));
    header.SetOwnerRole(QStringLiteral("Administrator"));
    header.SetLastModified(QStringLiteral("2024-03-01"));
    header.SetEditAble(false);
    header.SetReleaseState(QStringLiteral("Released"));
    header.SetIvD(true);
    header.SetAbstract(QStringLiteral("Extraction of viral nucleic acids"));
    header.SetApplication(QStringLiteral("Virus"));
    // Holds a letter outside ASCII, so a loss of encoding on the way out or back would show.
    header.SetComment(QStringLiteral("Täglich benutzt"));
#if SCRIPTMODEL_EDITOR_BUILD
    // The authentic flag is set in the editor build only, and the protocol category in the
    // calculator only.
    header.SetAuthentic(true);
#else
    header.SetProtocolCategory(QStringLiteral("Extraction"));
#endif

    script.GetZUNPackList().AddPack(CZUNPack(QStringLiteral("937036"), 96));
    script.GetZUNPackList().AddPack(CZUNPack(QStringLiteral("937055"), 48));

    CICItemList& ic = script.GetICItemList();
    ic.SetCarrierRNAVolumePerSample(1.0);
    ic.SetAdditionalDispenseVolumePerTube(25.0);
    ic.GetTubeList().AddTube(CICTube(QStringLiteral("Tube 2ml"), 2000, 100));
    ic.GetTubeList().AddTube(CICTube(QStringLiteral("Tube 1.5ml"), 1500, 80));

    // These group names are what the commands refer to later, so renaming one here means changing
    // the FillPipetting calls too.
    CLiquidGroup serum;
    serum.m_strLiquidGroupName = QStringLiteral("Serum");
    serum.m_liquidClasses = {FixtureLiquidClass(200, 200, ELiquidDispenseMode::FreeJet),
                             FixtureLiquidClass(1500, 1000, ELiquidDispenseMode::Surface)};
    // A full copy, so both groups hold the same two liquid classes and differ only in name.
    CLiquidGroup buffer = serum;
    buffer.m_strLiquidGroupName = QStringLiteral("Buffer");
    script.GetLiquidGroupList().m_liquidGroups = {serum, buffer};

    CEluateItemList& eluates = script.GetEluateItemList();
    // All other volumes follow from the eluate volume: 60 gives a minimum elution volume of 50, a
    // buffer volume of 100 and an expected volume of 65.
    for (const double volume : {60.0, 85.0, 110.0}) {
        CEluateItem item;
        item.m_dEluateVolume = volume;
        item.m_dMinElutionVol = volume - 10;
        item.m_dBufferVolume = volume + 40;
        item.m_dExpectedVolumeBeforeTransferEluate = volume + 5;
        eluates.AddItem(item);
    }
    eluates.SetDisplayEluateVolumeOnScreen(EDisplayEluateVolume::MinElutionVol);
    eluates.SetDisplayEluateVolumeInResultFile(EDisplayEluateVolume::Both);
    eluates.SetDisplayBufferVolumeInResultFile(true);

    for (const char* container : {"Reagent cartridge", "Tip rack 1500", "Tip rack 200"})
        script.GetLoadingInformation().GetRequiredContainerList().AddContainer(QLatin1String(container));

    CBioScriptModification first;
    first.SetAuthor(QStringLiteral("Lab"));
    first.SetComment(QStringLiteral("Created"));
    first.SetModificationDate(QStringLiteral("2024-01-10"));
    // Starts as a copy to keep the author; only the comment and the date are replaced. The entries
    // are appended oldest first.
    CBioScriptModification second = first;
    second.SetComment(QStringLiteral("Elution volumes"));
    second.SetModificationDate(QStringLiteral("2024-03-01"));
    script.GetFooter().AppendModification(first);
    script.GetFooter().AppendModification(second);
}

// Gives a pipetting command values of its own in the sets it writes (a waste
// transfer writes nearly nothing of its aspirate and dispense sets).
template<typename C>
C& FillPipetting(C& command, const char* group)
{
    // Callers pass Serum or Buffer, the two groups that FillDocumentParts adds.
    command.m_pipetParameters.m_strLiquidGroupName = QLatin1String(group);
    command.m_tipUsageParameters.m_eTipType = abstractcommands::ETipType::Tip1500;
#if !SCRIPTMODEL_EDITOR_BUILD
    // The early return keeps the recording flags and dispense values below from being set on a
    // waste transfer. Immersion depth is one of the few aspirate items that its context writes.
    if constexpr (std::is_same_v<C, CDataACLiquidToWaste>) {
        command.m_aspirateParameters.m_nImmersionDepth = 12;
        return command;
    }
#endif
    // Decided at compile time, so a command outside this base need not have aspirate or dispense
    // sets at all; it gets only the liquid group and the tip type.
    if constexpr (std::is_base_of_v<CDataACTransferBase, C>) {
        command.m_aspirateParameters.m_nImmersionDepth = 12;
        command.m_aspirateParameters.m_nAspirationTrackEnd = 4;
        command.m_aspirateParameters.m_bCRecording = true;
        command.m_dispenseParameters.m_bCLLDRecording = true;
        // Negative on purpose of coverage: together with the positive depths above, both signs
        // occur in the document.
        command.m_dispenseParameters.m_nDispenseHeight = -25;
    }
    return command;
}

// Appends one command of every kind this build has, `rounds` times.
inline void AppendEveryCommandKind(CBioScript& script, int rounds = 1)
{
    using namespace abstractcommands;
    // Numbering runs on across rounds. A calculator round appends 28 commands, so in a list that
    // began empty the second round starts at number 29; an editor round appends 10.
    for (int round = 0; round < rounds; ++round) {
#if SCRIPTMODEL_EDITOR_BUILD
        AppendCommand(script, new CDataMCBioFBBegin).m_strName = QStringLiteral("Assay setup %1").arg(round);
        CDataACPipetMix& mix = FillPipetting(AppendCommand(script, new CDataACPipetMix), "Buffer");
        // The volumes are the keys of the mixing sets and must lie more than a tenth apart, or the
        // second would be refused. A quarter of each becomes the mix volume: 50 and 375.
        for (const double volume : {200.0, 1500.0}) {
            CBioMixingParameters parameters;
            parameters.m_dMaxContainerVolume = volume;
            parameters.m_uNrMixRepetitions = 2;
            // The step must exist before it is indexed in the next line.
            parameters.m_steps.resize(1);
            parameters.m_steps[0].m_mixData.m_volMixVolume = volume / 4;
            mix.AddMixingParameters(parameters);
        }
        // Without a context the transfers write no volume of their own.
        FillPipetting(AppendCommand(script, new CDataACTransferMMXReagent), "Buffer")
            .m_pipetParameters.m_bSingleChannelUse = true;
        FillPipetting(AppendCommand(script, new CDataACTransferMMX), "Buffer").m_pipetParameters.m_ePipettingMode =
            EPipettingMode::OneToN;
        FillPipetting(AppendCommand(script, new CDataACTransferStdCtrl), "Serum");
        FillPipetting(AppendCommand(script, new CDataACTransferDilEluateToAssay), "Serum");
        FillPipetting(AppendCommand(script, new CDataACTransferDiluentToAssay), "Buffer");
        FillPipetting(AppendCommand(script, new CDataACTransferDiluentToNorm), "Buffer");
        FillPipetting(AppendCommand(script, new CDataACTransferEluateToAssay), "Serum");
        FillPipetting(AppendCommand(script, new CDataACTransferEluateToNorm), "Serum");
#else
        AppendCommand(script, new CDataMCBioFBBegin).m_strName = QStringLiteral("Lysis %1").arg(round);
        AppendCommand(script, new CDataACLoadRodcover);
        AppendCommand(script, new CDataACMoveCartridge).m_strCartridgeType = QStringLiteral("Sample prep");
        AppendCommand(script, new CDataACMoveConveyor).m_nNumberOfShifts = 2;
        AppendCommand(script, new CDataACSetLysisPosition).m_bToHeatingPosition = true;
        AppendCommand(script, new CDataACSetLysisTemperature).m_nTemperature = 56;
        // Begin, separator and end have to stay in this order around their commands: the sample
        // transfer forms one branch and the AddIC command the other.
        AppendCommand(script, new CDataMCParallelExecutionBegin).m_eSyncStrategy = ESyncStrategy::Simple;
        FillPipetting(AppendCommand(script, new CDataACTransferSample), "Serum").m_pipetParameters.m_volVolume = 400.0;
        AppendCommand(script, new CDataMCParallelExecutionSeparator);
        FillPipetting(AppendCommand(script, new CDataACAddIC), "Buffer").m_pipetParameters.m_volVolume = 60.0;
        AppendCommand(script, new CDataMCParallelExecutionEnd);
        CDataACAddLiquid& liquid = FillPipetting(AppendCommand(script, new CDataACAddLiquid), "Buffer");
        liquid.m_pipetParameters.m_strReagent = QStringLiteral("Lysis buffer");
        liquid.m_addLiquidParameters.m_bEluateBufferTransferred = true;
        CDataACPipetMix& mix = FillPipetting(AppendCommand(script, new CDataACPipetMix), "Serum");
        // In this build the command holds one mixing set directly instead of a list keyed by
        // volume, so there is nothing to add or sort.
        mix.m_mixingParameters.m_uNrMixRepetitions = 3;
        mix.m_mixingParameters.m_steps.resize(2);
        CDataACIncubateLysis& incubate = AppendCommand(script, new CDataACIncubateLysis);
        incubate.m_nTemperature = 56;
        incubate.m_bWaitForTemperature = true;
        incubate.m_uTimeOut = 300;
        // The matching end command below carries the same name, Binding; change both together.
        AppendCommand(script, new CDataMCTimeSpanBegin).m_strTimeSpanName = QStringLiteral("Binding");
        AppendCommand(script, new CDataACMixExtractor).m_dLiquidVolume = 500.0;
        AppendCommand(script, new CDataACSeparate).m_nSeparationCounts = 3;
        AppendCommand(script, new CDataMCTimeSpanEnd).m_strTimeSpanName = QStringLiteral("Binding");
        AppendCommand(script, new CDataMCWaitBegin).m_uWaitTime = 60;
        AppendCommand(script, new CDataACIncubateExtractor).m_nDuration = 90;
        // The same timer name, Dry, is used by the wait-for-timer command further down, after the
        // waste transfer and the drying step.
        AppendCommand(script, new CDataMCWaitEnd).m_strTimerName = QStringLiteral("Dry");
        FillPipetting(AppendCommand(script, new CDataACLiquidToWaste), "Buffer").m_pipetParameters.m_volVolume = 900.0;
        AppendCommand(script, new CDataACAirDry).m_nDuration = 120;
        AppendCommand(script, new CDataMCWaitForTimer).m_strName = QStringLiteral("Dry");
        AppendCommand(script, new CDataACSetEluateTemperature).m_nTemperature = 8;
        FillPipetting(AppendCommand(script, new CDataACTransferEluate), "Serum");
        // The target is fixed, not relative to the round: in a list that began empty, number 3 is
        // the cartridge move of the first round, and links from later rounds point there too.
        AppendCommand(script, new CDataMCBatchLink).m_nLinkedScriptItemNumber = 3;
        AppendCommand(script, new CDataACUnloadRodcover);
#endif
    }
}

// The whole fixture.
inline void FillBioScript(CBioScript& script, int rounds = 1)
{
    // Runs once whatever the number of rounds, so more rounds lengthen only the command list and
    // leave the groups, packs and footer entries as they are.
    FillDocumentParts(script);
    AppendEveryCommandKind(script, rounds);
}
} // namespace scriptmodeltest
