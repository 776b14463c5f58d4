/*
 * Supplies two things for model tests: a model type that makes the base class's m_reagentsForMM
 * reachable from a test, and a function that builds a filled definition from scratch on each call.
 * The function takes references into a local definition, writes through them and returns the
 * definition by value, so tests share no state through it. The unnamed namespace gives every
 * source file that includes the header its own copy of both, and a file may use the model without
 * calling the function.
 */
#pragma once

#include "editor/admodel/model/CAssayDefinitionManagerEDT.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"

#include <QString>

namespace
{
// A model of its own for a test, with the model's list of master mix reagents at hand.
class CEditingModel : public AcsEditor::CAssayDefinitionManagerEDT
{
public:
    using CAssayDefinitionManagerEDT::m_reagentsForMM;
};

// A definition with something in every part the properties reach, each value other than the
// defaults and other than what the value tables write.
inline CAssayDefinition FilledDefinition()
{
    CAssayDefinition definition;
    SCRIPTMODEL_NS::CScriptHeader& header = definition.GetHeader();
    header.SetScriptName(QStringLiteral("HIV Quant"));
    header.SetAuthor(QStringLiteral("mk"));
    header.SetComment(QStringLiteral("first"));
    header.SetApplication(QStringLiteral("Virology"));
    header.SetOwnerRole(QStringLiteral("Admin"));
    header.SetReleaseState(QStringLiteral("Draft"));
    header.SetAbstract(QStringLiteral("Quantifies"));
    header.SetLastModified(QStringLiteral("2026-01-02"));
    definition.SetLabwareOutputPlate(QStringLiteral("Plate 48"));
    definition.SetLabwareCategoryOutput(QStringLiteral("Racks"));
    definition.SetCyclerGroup(QStringLiteral("Cycler B"));
    // The three coolings get different targets, 30, 50 and 70, and different bands, 10, 30 and 40,
    // so a test that compares them notices when input, output and reagent values are swapped.
    CCoolingList& coolings = definition.GetCoolingList();
    coolings.InputCooling().SetTarget(30);
    coolings.InputCooling().SetToleranceBand(10);
    coolings.OutputCooling().SetTarget(50);
    coolings.OutputCooling().SetToleranceBand(30);
    coolings.ReagentCooling().SetTarget(70);
    coolings.ReagentCooling().SetToleranceBand(40);
    definition.GetOptions().SetConcentrationUnit(QStringLiteral("IU/ml"));
    definition.GetTimePeriodDefinitions().SetMaxDurationRun(7200);
    definition.GetTimePeriodDefinitions().SetMaxDurationTransferOfInput(600);
    definition.GetSampleOptions().SetDefaultNumberOfReplicates(2);
    definition.GetSampleOptions().SetExtraVolume(5);
    definition.GetSampleOptions().GetPipettingInfo().m_pipetParameters.m_volVolume.SetValue(20.0);
    definition.GetSampleOptions().GetPipettingInfo().m_pipetParameters.m_strLiquidGroupName = QStringLiteral("Blood");
    CExternalControlList& controls = definition.GetExternalControlList();
    CExternalControl control;
    control.m_strName = QStringLiteral("NTC");
    control.m_bIsPositive = false;
    controls.m_controls.append(control);
    controls.m_nDefaultNumberOfReplicatesNegativeWithIC = 1;
    controls.m_nDefaultNumberOfReplicatesNegativeWithoutIC = 1;
    controls.m_nExtraVolume = 3;
    controls.m_additionalAssayControls.m_strLabware = QStringLiteral("Tube 1ml");
    CStandardList& standards = definition.GetStandardList();
    CStandard standard;
    standard.m_strName = QStringLiteral("S1");
    standard.m_dConcentration = 1000.0;
    standards.m_standards.append(standard);
    standards.m_nDefaultNumberOfReplicates = 3;
    standards.m_nExtraVolume = 4;
    standards.m_pipettingInfo.m_pipetParameters.m_volVolume.SetValue(15.0);
    // The parameters are filled in a local first and handed over once complete, so the fields have
    // to be set before SetDilutionParameters is called.
    CDilutionParameters dilution;
    dilution.m_strNameOfStandardSeries = QStringLiteral("Series");
    dilution.m_strNameOfDilutionBuffer = QStringLiteral("Buffer");
    dilution.m_nExtraVolumeForDilutionBuffer = 10;
    standards.SetDilutionParameters(dilution);
    CMasterMix& mix = definition.GetMasterMix();
    CReagent reagent;
    reagent.m_strName = QStringLiteral("Mix A");
    reagent.m_labwareList.Append(QStringLiteral("Tube 2ml"));
    reagent.m_pipettingInfo.m_pipetParameters.m_volVolume.SetValue(5.0);
    mix.m_reagentList.m_reagents.append(reagent);
    // An internal control among the reagents writes the split-volume pipetting.
    reagent.m_strName = QStringLiteral("IC");
    // The object behind the first entry is reused. append has stored a copy, so Mix A keeps its
    // values, while the second entry takes over the tube and the volume of 5.0 and differs in name
    // and in this flag.
    reagent.m_bIsInternalControl = true;
    mix.m_reagentList.m_reagents.append(reagent);
    mix.m_destinationInfo.m_nType = CMasterMixDestinationInfo::Schema1;
    mix.m_destinationInfo.m_labwareList.Append(QStringLiteral("Tube 2ml"));
    mix.m_pipettingInfo.m_pipetParameters.m_volVolume.SetValue(25.0);
    mix.m_nExtraVolume = 6;
    mix.m_dExtraVolumeForReagentsInMicroLitre = 2.0;
    CExtraVolumeItem extra;
    extra.m_uMaxNumberReactions = 24;
    extra.m_dExtraVolumeForMastermixInMicroLitre = 3.0;
    mix.m_extraVolumeList.m_items.append(extra);
    CHistoryItem history;
    history.SetAuthor(QStringLiteral("mk"));
    definition.AddHistoryItem(history);
    // The references taken above, such as header, controls and mix, point into the local and end
    // with it. A caller has to fetch its own from the returned definition.
    return definition;
}
} // namespace
