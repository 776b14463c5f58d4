/*
 * Supplies the table behind the property tests: each row pairs a property's key and a text with a
 * function that makes the same change directly on a CAssayDefinition. A test finds the property
 * with ModelValue, writes the text through it, applies the row's function to a second definition
 * and compares the two as written documents. Both definitions must start with equal contents, or
 * the comparison says nothing about the property. The small setters serve the functions in the
 * table, which capture nothing and so work only on the definition they are handed.
 */
#pragma once

#include "ModelTestSupport.h"

#include "editor/admodel/properties/IAtomicDataProperty.h"
#include "scriptmodel/parameters/AbstractCommandEnums.h"

#include <functional>
#include <vector>

namespace
{
using AcsEditor::IAtomicDataProperty;
using SCRIPTMODEL_NS::abstractcommands::ETipType;
using DefinitionChange = std::function<void(CAssayDefinition&)>;

// The model's own single-value property of that key, or none.
inline IAtomicDataProperty* ModelValue(const CEditingModel& model, const QString& key)
{
    const AcsEditor::CModelProperties& properties = model.GetProperties();
    for (int i = 0; i < properties.Count(); ++i) {
        const IPropertyChangedNotification* property = properties.At(i);
        // The name alone does not settle a match: the owner's type name must fit too, including
        // its leading word "class", so a property of the same name under another owner is passed
        // over. The loop holds a const pointer while the tests write through the result, hence the
        // const_cast. The first match ends the search, and the dynamic_cast turns it into null if
        // it is not an IAtomicDataProperty.
        if (property->GetName() == key
            && property->GetOwnerTypeName() == QLatin1String("class CAssayDefinitionManagerEDT"))
            return dynamic_cast<IAtomicDataProperty*>(const_cast<IPropertyChangedNotification*>(property));
    }
    // An unknown key and a match of another kind both end in null, so callers assert on the
    // pointer before they use it.
    return nullptr;
}

// Touches the volume only. Several rows share one CPipettingInfo, for example TemplateVolume and
// LiquidGroupForSampleInput in the sample options, so the liquid group set by one row has to
// survive the volume set by another.
inline void SetVolume(CPipettingInfo& info, double volume)
{
    info.m_pipetParameters.m_volVolume.SetValue(volume);
}

// Replaces the liquid group name and leaves the other pipetting parameters alone. The bytes are
// taken as Latin-1, so a name outside ASCII would need care with the encoding of the source.
inline void SetLiquidGroup(CPipettingInfo& info, const char* name)
{
    info.m_pipetParameters.m_strLiquidGroupName = QLatin1String(name);
}

// Edits the dilution parameters as a whole set: copy, change, hand back. Fields the callback does
// not touch return with the values they had, which lets each row name just the one field it is
// about.
inline void ChangeDilution(CAssayDefinition& definition, const std::function<void(CDilutionParameters&)>& change)
{
    CDilutionParameters parameters = definition.GetStandardList().GetDilutionParameters();
    change(parameters);
    // The callback worked on the local copy, so without this call the definition would stay as it
    // was.
    definition.GetStandardList().SetDilutionParameters(parameters);
}

// Rows are brace-initialised by position, so the order of these fields must stay key, text,
// change. The two pointers own nothing; the table fills them with string literals, which live as
// long as the program.
struct SValueCase
{
    // Compared with the property's name letter for letter, so a row with a different spelling or
    // case finds no property and stops the test.
    const char* m_pKey;
    // Written to the property and then expected back unchanged, so it must have the form the
    // property itself returns, such as TRUE for a set flag. It must also differ from what the
    // filled definition holds, because the tests require the written document to change.
    const char* m_pText;
    // Has to make every change the property makes, in the units of the definition and not those of
    // the text. For MaxDurationRun the text 5 stands against 300 seconds, and for
    // TargetTemperature the text 4 against 40 tenths.
    DefinitionChange m_change;
};

// Writing the text to the property makes the same definition as the change made by hand.
inline const std::vector<SValueCase>& ValueCases()
{
    using D = CAssayDefinition;
    // Built on the first call and reused afterwards. The order of rows matters to a test that
    // applies them one after another to a single definition. LiquidGroupForAssayOutput and
    // LiquidGroupForSampleInput set the same field, so Serum is replaced by Plasma there.
    // UsesStandardDilution removes the dilution parameters before the rows that go through
    // ChangeDilution, so those later rows act on a definition that has had them removed. A new row
    // that shares a field with an existing one must keep both sides in the same order.
    static const std::vector<SValueCase> cases = {
        {"ConcentrationUnit", "copies/ml", [](D& d) { d.GetOptions().SetConcentrationUnit("copies/ml"); }},
        {"IvD", "TRUE", [](D& d) { d.GetHeader().SetIvD(true); }},
        {"DefaultNumberOfReplicatesNegativeWithIC", "3",
         [](D& d) { d.GetExternalControlList().m_nDefaultNumberOfReplicatesNegativeWithIC = 3; }},
        {"DefaultNumberOfReplicatesNegativeWithoutIC", "4",
         [](D& d) { d.GetExternalControlList().m_nDefaultNumberOfReplicatesNegativeWithoutIC = 4; }},
        // Minutes in the property and the file; the record speaks seconds.
        {"MaxDurationRun", "5", [](D& d) { d.GetTimePeriodDefinitions().SetMaxDurationRun(300); }},
        {"MaxDurationSamplesInUse", "6", [](D& d) { d.GetTimePeriodDefinitions().SetMaxDurationSamplesInUse(360); }},
        {"MaxDurationWaitUntilUnloading", "7",
         [](D& d) { d.GetTimePeriodDefinitions().SetMaxDurationWaitUntilUnloading(420); }},
        {"MaxDurationReagentsInUse", "8", [](D& d) { d.GetTimePeriodDefinitions().SetMaxDurationReagentsInUse(480); }},
        {"MaxDurationCreationOfMMX", "9", [](D& d) { d.GetTimePeriodDefinitions().SetMaxDurationCreationOfMMX(540); }},
        {"MaxDurationTransferOfMMX", "11", [](D& d) { d.GetTimePeriodDefinitions().SetMaxDurationTransferOfMMX(660); }},
        {"MaxDurationTransferOfInput", "720",
         [](D& d) { d.GetTimePeriodDefinitions().SetMaxDurationTransferOfInput(43200); }},
        // Whole degrees in the property, tenths in the definition.
        {"TargetTemperature", "4", [](D& d) { d.GetCoolingList().OutputCooling().SetTarget(40); }},
        {"UserAllowedToSwitchOffCooling", "TRUE",
         [](D& d) { d.GetCoolingList().OutputCooling().SetUserAllowedToSwitchOffCooling(true); }},
        {"LabwareCategory", "Plates", [](D& d) { d.SetLabwareCategoryOutput("Plates"); }},
        {"OutputPlate", "PCR plate 96", [](D& d) { d.SetLabwareOutputPlate("PCR plate 96"); }},
        {"CyclerGroup", "Cycler A", [](D& d) { d.SetCyclerGroup("Cycler A"); }},
        {"LiquidGroupForAssayOutput", "Serum",
         [](D& d) { SetLiquidGroup(d.GetSampleOptions().GetPipettingInfo(), "Serum"); }},
        {"CanOverrideDyes", "FALSE", [](D& d) { d.GetMasterMix().m_bCanOverrideDyes = false; }},
        {"TemplateVolume", "12.5", [](D& d) { SetVolume(d.GetSampleOptions().GetPipettingInfo(), 12.5); }},
        {"NoOfReplicates", "3", [](D& d) { d.GetSampleOptions().SetDefaultNumberOfReplicates(3); }},
        {"TargetCoolingTemp", "6", [](D& d) { d.GetCoolingList().InputCooling().SetTarget(60); }},
        {"UserAllowedToSwitchOffCoolingType", "TRUE",
         [](D& d) { d.GetCoolingList().InputCooling().SetUserAllowedToSwitchOffCooling(true); }},
        {"LiquidGroupForSampleInput", "Plasma",
         [](D& d) { SetLiquidGroup(d.GetSampleOptions().GetPipettingInfo(), "Plasma"); }},
        {"ExtraVolume", "7", [](D& d) { d.GetSampleOptions().SetExtraVolume(7); }},
        {"ReagentTargetCoolingTemp", "8", [](D& d) { d.GetCoolingList().ReagentCooling().SetTarget(80); }},
        // The band goes to all three coolings.
        {"ReagentTargetCoolingToleranceBand", "2",
         [](D& d) {
             // The text 2 means two whole degrees, which is 20 tenths. All three calls are needed:
             // if one were left out, the expected document would keep the old band for that
             // cooling and differ from the one written through the property.
             d.GetCoolingList().InputCooling().SetToleranceBand(20);
             d.GetCoolingList().OutputCooling().SetToleranceBand(20);
             d.GetCoolingList().ReagentCooling().SetToleranceBand(20);
         }},
        {"ReagentCoolingUserAllowedToSwitchOffCoolingType", "TRUE",
         [](D& d) { d.GetCoolingList().ReagentCooling().SetUserAllowedToSwitchOffCooling(true); }},
        {"ReadyToUseMasterMix", "TRUE", [](D& d) { d.GetMasterMix().m_bDoCreate = true; }},
        {"MasterMixVolumeSample", "30", [](D& d) { SetVolume(d.GetMasterMix().m_pipettingInfo, 30.0); }},
        {"MasterMixSkipMiniInventoryScan", "TRUE", [](D& d) { d.GetMasterMix().m_bSkipMiniInventoryScan = true; }},
        {"ExtraVolumeMasterMix", "9", [](D& d) { d.GetMasterMix().m_nExtraVolume = 9; }},
        {"LiquidGroupForMasterMix", "MMX", [](D& d) { SetLiquidGroup(d.GetMasterMix().m_pipettingInfo, "MMX"); }},
        {"LiquidGroupForMasterMixSplit", "Split",
         [](D& d) { SetLiquidGroup(d.GetMasterMix().m_pipettingInfoSplitVolumeMMX, "Split"); }},
        {"ExtraVolumeReagent", "1.5", [](D& d) { d.GetMasterMix().m_dExtraVolumeForReagentsInMicroLitre = 1.5; }},
        {"MultiAssayRunMixMMxBeforeDistributionTwice", "FALSE",
         [](D& d) { d.GetMasterMix().m_bMultiAssayRunMixMMxBeforeDistributionTwice = false; }},
        {"AssayStdNoOfReplicates", "2", [](D& d) { d.GetStandardList().m_nDefaultNumberOfReplicates = 2; }},
        {"AssayStandardsLiquidGroup", "Std", [](D& d) { SetLiquidGroup(d.GetStandardList().m_pipettingInfo, "Std"); }},
        {"AssayStdIsOnAllOpRacksOverwritable", "TRUE",
         [](D& d) { d.GetStandardList().m_bDistributionSchemeChangeable = true; }},
        {"AssayStandardsExtraVolume", "6", [](D& d) { d.GetStandardList().m_nExtraVolume = 6; }},
        {"AssayStandardsVolume", "10", [](D& d) { SetVolume(d.GetStandardList().m_pipettingInfo, 10.0); }},
        {"UsesStandardDilution", "FALSE", [](D& d) { d.GetStandardList().RemoveDilutionParameters(); }},
        {"NameOfStandardSeries", "HIV series",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_strNameOfStandardSeries = "HIV series"; }); }},
        {"NameOfDilutionBuffer", "PBS",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_strNameOfDilutionBuffer = "PBS"; }); }},
        {"MinStandardTransferVolume", "2.5",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_dMinStandardTransferVolume = 2.5; }); }},
        {"MinDiluentTransferVolume", "3.5",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_dMinDiluentTransferVolume = 3.5; }); }},
        {"ExtraVolumeForDilutionBuffer", "12",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_nExtraVolumeForDilutionBuffer = 12; }); }},
        {"MinStandardVolumeForStandardSeries", "4.5",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_dMinStandardVolume = 4.5; }); }},
        {"AssayStdIsDilutionOnAllAssayOpRacks", "FALSE",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_bDistributeToAllOutputPlates = false; }); }},
        {"AssayStandardDilutionSkipMiniInverntoryScan", "TRUE",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_bSkipMiniInventoryScan = true; }); }},
        {"AssayStdIsOptionalSeries", "FALSE",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_bIsOptional = false; }); }},
        {"UsedLabwareProvidedStandard", "Tube A",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_strLabwareProvidedStandard = "Tube A"; }); }},
        {"UsedLabwareDilutedStandard", "Tube B",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_strLabwareDilutedStandards = "Tube B"; }); }},
        {"UsedLabwareDilutionBuffer", "Tube C",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_strLabwareDilutionBuffer = "Tube C"; }); }},
        {"DilutionBufferLiquidGroup", "Buffer group",
         [](D& d) {
             // The buffer's pipetting info lies inside the dilution parameters, so both helpers
             // are nested: SetLiquidGroup changes the copy, and ChangeDilution then puts that copy
             // back.
             ChangeDilution(
                 d, [](CDilutionParameters& p) { SetLiquidGroup(p.m_pipettingInfoDilutionBuffer, "Buffer group"); });
         }},
        {"StandardSeriesLiquidGroup", "Series group",
         [](D& d) {
             // The standard has a pipetting info of its own beside the buffer's. When rows are
             // applied in sequence, the buffer keeps "Buffer group" while this one receives
             // "Series group".
             ChangeDilution(d,
                            [](CDilutionParameters& p) { SetLiquidGroup(p.m_pipettingInfoStandard, "Series group"); });
         }},
        {"Date", "2026-12-15", [](D& d) { d.GetHeader().SetLastModified("2026-12-15"); }},
        {"Author", "jd", [](D& d) { d.GetHeader().SetAuthor("jd"); }},
        {"Comment", "second", [](D& d) { d.GetHeader().SetComment("second"); }},
        {"ADPackage", "Bacteriology", [](D& d) { d.GetHeader().SetApplication("Bacteriology"); }},
        {"Authentic", "TRUE", [](D& d) { d.GetHeader().SetAuthentic(true); }},
        {"OwnerRole", "Service", [](D& d) { d.GetHeader().SetOwnerRole("Service"); }},
        {"ReleaseState", "Released", [](D& d) { d.GetHeader().SetReleaseState("Released"); }},
        {"Abstract", "Detects", [](D& d) { d.GetHeader().SetAbstract("Detects"); }},
        {"AssayControlNoOfReplicates", "2",
         [](D& d) { d.GetExternalControlList().m_nDefaultNumberOfReplicatesPositive = 2; }},
        {"AssayControlIsOnAllOpRacksOverwritable", "FALSE",
         [](D& d) { d.GetExternalControlList().m_bDistributionSchemeChangeable = false; }},
        {"UsedLabwareForAdditionalControls", "Tube rack",
         [](D& d) { d.GetExternalControlList().m_additionalAssayControls.m_strLabware = "Tube rack"; }},
        {"AdditionalAssayControlsCanBeDefined", "TRUE",
         [](D& d) { d.GetExternalControlList().m_additionalAssayControls.m_bAdditionalAssayControlsAllowed = true; }},
        {"ExtControlSkipMiniInventoryScan", "TRUE",
         [](D& d) { d.GetExternalControlList().m_additionalAssayControls.m_bSkipMiniInventoryScan = true; }},
        {"AssayControlsExtraVolume", "5", [](D& d) { d.GetExternalControlList().m_nExtraVolume = 5; }},
        {"LiquidGroupForMixingOptions", "Mix group",
         [](D& d) { d.GetMasterMix().m_mixOptions.m_pipetParameters.m_strLiquidGroupName = "Mix group"; }},
        {"TipTypeForMixingOptions", "Tip1500",
         [](D& d) { d.GetMasterMix().m_mixOptions.m_tipUsageParameters.m_eTipType = ETipType::Tip1500; }},
    };
    // The table is static, so the reference and the rows a loop takes from it stay valid after the
    // call.
    return cases;
}

} // namespace
