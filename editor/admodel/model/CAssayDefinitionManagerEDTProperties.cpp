// The property table of the model: every property with its key, owner and value type, accessors
// and validators, in the order of registration.
#include "CAssayDefinitionManagerEDT.h"

#include <cstddef>
#include <initializer_list>
#include <type_traits>

namespace AcsEditor
{
namespace
{
using M = CAssayDefinitionManagerEDT;

// One validator of a row: the method, its name and its caption.
template<typename V>
struct SValidatorRow
{
    bool (M::*m_method)(const V&, QString&);
    const char* m_pName;
    const char* m_pCaption;
};

// Builds the rows into the model's properties. A property is bound in the order that decides its
// status after construction: accessors, validators, owner last, so adding a validator validates
// nothing yet.
class CPropertyTable
{
public:
    CPropertyTable(CModelProperties& properties, M* model) : m_properties(properties), m_pModel(model) {}

    // A property of the model. A null getter or setter binds none.
    template<typename T, typename Getter, typename Setter>
    void Value(const char* key, Getter getter, Setter setter, std::initializer_list<SValidatorRow<T>> validators = {})
    {
        auto property = Make<CProperty<M, T>>(key, getter, setter);
        AddValidators(*property, validators);
        property->SetOwner(m_pModel);
        m_properties.Add(std::move(property));
    }

    // A property of the model that has its owner before its validators: adding them validates the
    // model's value once.
    template<typename T, typename Getter, typename Setter>
    void ValueValidatedAtOnce(const char* key, Getter getter, Setter setter,
                              std::initializer_list<SValidatorRow<T>> validators)
    {
        auto property = Make<CProperty<M, T>>(key, getter, setter);
        property->SetOwner(m_pModel);
        AddValidators(*property, validators);
        m_properties.Add(std::move(property));
    }

    // A column of the items of a list: no owner, no validators.
    template<typename Owner, typename T, typename Getter, typename Setter>
    void ItemValue(const char* key, Getter getter, Setter setter)
    {
        m_properties.Add(Make<CProperty<Owner, T>>(key, getter, setter));
    }

    template<typename Item, typename Getter, typename Setter>
    void List(const char* key, Getter getter, Setter setter,
              std::initializer_list<SValidatorRow<QList<Item>>> validators = {})
    {
        auto property = Make<CListProperty<M, Item>>(key, getter, setter);
        AddValidators(*property, validators);
        property->SetOwner(m_pModel);
        m_properties.Add(std::move(property));
    }

private:
    template<typename Property, typename Getter, typename Setter>
    static std::unique_ptr<Property> Make(const char* key, Getter getter, Setter setter)
    {
        auto property = std::make_unique<Property>(QString::fromLatin1(key));
        if constexpr (!std::is_same_v<Getter, std::nullptr_t>)
            property->BindGetter(getter);
        if constexpr (!std::is_same_v<Setter, std::nullptr_t>)
            property->BindSetter(setter);
        return property;
    }

    template<typename Property, typename V>
    static void AddValidators(Property& property, std::initializer_list<SValidatorRow<V>> validators)
    {
        for (const SValidatorRow<V>& row : validators)
            property.AddValidator(row.m_method, QString::fromLatin1(row.m_pName), QString::fromLatin1(row.m_pCaption));
    }

    CModelProperties& m_properties;
    M* m_pModel;
};

using Text = QString;
using Unsigned = unsigned int;
constexpr std::nullptr_t kNone = nullptr;
constexpr const char* kAnyCaption = "~!@#$%^&*()_+";
} // namespace

void CAssayDefinitionManagerEDT::RegisterProperties()
{
    CPropertyTable t(m_properties, this);
    t.Value<Text>("ConcentrationUnit", &M::GetConcentrationUnit, &M::SetConcentrationUnit,
                  {{&M::ConcentrationUnitValidator, "ConcentrationUnitValidator", "Concentration unit"}});
    t.Value<bool>("IvD", &M::GetIvD, &M::SetIvD);
    t.Value<Unsigned>("DefaultNumberOfReplicatesNegativeWithIC", &M::GetDefaultNumberOfReplicatesNegativeWithIC,
                      &M::SetDefaultNumberOfReplicatesNegativeWithIC,
                      {{&M::DefaultNumberOfReplicatesNegativeWithICRangeValidator,
                        "DefaultNumberOfReplicatesNegativeWithICRangeValidator", "Number of replicates NTC with IC"}});
    t.Value<bool>("NTCWithIC", &M::GetNTCWithIC, &M::SetNTCWithIC);
    t.Value<Unsigned>(
        "DefaultNumberOfReplicatesNegativeWithoutIC", &M::GetDefaultNumberOfReplicatesNegativeWithoutIC,
        &M::SetDefaultNumberOfReplicatesNegativeWithoutIC,
        {{&M::DefaultNumberOfReplicatesNegativeWithoutICRangeValidator,
          "DefaultNumberOfReplicatesNegativeWithoutICRangeValidator", "Number of replicates NTC without IC"}});
    t.Value<bool>("NTCWithoutIC", &M::GetNTCWithoutIC, &M::SetNTCWithoutIC);
    t.Value<Text>("UsedLabwareNTC", &M::GetUsedLabwareNTC, &M::SetUsedLabwareNTC,
                  {{&M::UsedLabwareNTCValidator, "UsedLabwareNTCValidator", "Selected labware"}});
    t.Value<int>("MaxDurationRun", &M::GetMaxDurationRun, &M::SetMaxDurationRun,
                 {{&M::RangeForTimeFramesValidator, "RangeForTimeFramesValidator", "Maximum run time"}});
    t.Value<int>("MaxDurationSamplesInUse", &M::GetMaxDurationSamplesInUse, &M::SetMaxDurationSamplesInUse,
                 {{&M::RangeForTimeFramesValidator, "RangeForTimeFramesValidator", "Samples in use"}});
    t.Value<int>("MaxDurationWaitUntilUnloading", &M::GetMaxDurationWaitUntilUnloading,
                 &M::SetMaxDurationWaitUntilUnloading,
                 {{&M::RangeForTimeFramesValidator, "RangeForTimeFramesValidator", "Unloading assay output rack"}});
    t.Value<int>("MaxDurationReagentsInUse", &M::GetMaxDurationReagentsInUse, &M::SetMaxDurationReagentsInUse,
                 {{&M::RangeForTimeFramesValidator, "RangeForTimeFramesValidator", "Reagents in use"}});
    t.Value<int>("MaxDurationCreationOfMMX", &M::GetMaxDurationCreationOfMMX, &M::SetMaxDurationCreationOfMMX,
                 {{&M::RangeForTimeFramesValidator, "RangeForTimeFramesValidator", "Creation of master mix"}});
    t.Value<int>("MaxDurationTransferOfMMX", &M::GetMaxDurationTransferOfMMX, &M::SetMaxDurationTransferOfMMX,
                 {{&M::RangeForTimeFramesValidator, "RangeForTimeFramesValidator", "Transfer of master mix"}});
    t.Value<int>("MaxDurationTransferOfInput", &M::GetMaxDurationTransferOfInput, &M::SetMaxDurationTransferOfInput,
                 {{&M::RangeForTimeFramesValidator, "RangeForTimeFramesValidator", "Transfer of samples"}});
    t.Value<int>(
        "TargetTemperature", &M::GetTargetTemperature, &M::SetTargetTemperature,
        {{&M::RangeForTargetTemperatureValidator, "RangeForTargetTemperatureValidator", "Target cooling temperature"}});
    t.Value<bool>("UserAllowedToSwitchOffCooling", &M::GetUserAllowedToSwitchOffCooling,
                  &M::SetUserAllowedToSwitchOffCooling);
    t.Value<Text>("LabwareCategory", &M::GetLabwareCategory, &M::SetLabwareCategory,
                  {{&M::LabwareCategoryValidator, "LabwareCategoryValidator", "Assay output rack format"}});
    t.Value<bool>("LabwareCategoryOptionsChanged", kNone, kNone);
    t.Value<Text>("OutputPlate", &M::GetOutputPlate, &M::SetOutputPlate,
                  {{&M::OutputPlateValidator, "OutputPlateValidator", "Default assay output rack"}});
    t.Value<Text>("CyclerGroup", &M::GetCyclerGroup, &M::SetCyclerGroup);
    t.List<CAvailableDyes>("AvailableDyes", &M::GetAvailableDyes, &M::SetAvailableDyes);
    t.List<CAvailableABIDyes>("AvailableABIDyes", &M::GetAvailableABIDyes, &M::SetAvailableABIDyes);
    t.ItemValue<CAvailableDyes, Text>("DyeName", &CAvailableDyes::GetDyeName, &CAvailableDyes::SetDyeName);
    t.ItemValue<CAvailableDyes, bool>("IsDyeUsed", &CAvailableDyes::GetIsDyeUsed, &CAvailableDyes::SetIsDyeUsed);
    t.ItemValue<CAvailableABIDyes, Text>("Detector", &CAvailableABIDyes::GetDetector, &CAvailableABIDyes::SetDetector);
    t.ItemValue<CAvailableABIDyes, Text>("Reporter", &CAvailableABIDyes::GetReporter, &CAvailableABIDyes::SetReporter);
    t.ItemValue<CAvailableABIDyes, Text>("Quencher", &CAvailableABIDyes::GetQuencher, &CAvailableABIDyes::SetQuencher);
    t.ItemValue<CAvailableABIDyes, Text>("Sequence", &CAvailableABIDyes::GetSequence, &CAvailableABIDyes::SetSequence);
    t.ItemValue<CAvailableABIDyes, Text>("Description", &CAvailableABIDyes::GetDescription,
                                         &CAvailableABIDyes::SetDescription);
    t.ItemValue<CAvailableABIDyes, Text>("Comments", &CAvailableABIDyes::GetComments, &CAvailableABIDyes::SetComments);
    t.ItemValue<CAvailableABIDyes, bool>("IsABIDyeUsed", &CAvailableABIDyes::GetIsABIDyeUsed,
                                         &CAvailableABIDyes::SetIsABIDyeUsed);
    t.Value<Text>("LiquidGroupForAssayOutput", &M::GetLiquidGroupForAssayOutput, &M::SetLiquidGroupForAssayOutput,
                  {{&M::LiquidGroupForAssayOutputValidator, "LiquidGroupForAssayOutputValidator",
                    "Liquid group for sample transfer"}});
    t.Value<Text>("Dyes", &M::GetDyes, &M::SetDyes);
    t.Value<bool>("CanOverrideDyes", &M::GetCanOverrideDyes, &M::SetCanOverrideDyes);
    t.Value<double>("TemplateVolume", &M::GetTemplateVolume, &M::SetTemplateVolume,
                    {{&M::TemplateVolumeValidator, "TemplateVolumeValidator", "Sample volume"}});
    t.Value<int>("NoOfReplicates", &M::GetNoOfReplicates, &M::SetNoOfReplicates,
                 {{&M::NoOfReplicatesValidator, "NoOfReplicatesValidator", "Number of replicates"}});
    t.Value<int>("TargetCoolingTemp", &M::GetTargetCoolingTemp, &M::SetTargetCoolingTemp,
                 {{&M::TargetCoolingTempValidator, "TargetCoolingTempValidator", "Target cooling temperature"}});
    t.Value<bool>("UserAllowedToSwitchOffCoolingType", &M::GetUserAllowedToSwitchOffCoolingType,
                  &M::SetUserAllowedToSwitchOffCoolingType);
    // The liquid group of the sample input is the one of the sample transfer.
    t.Value<Text>("LiquidGroupForSampleInput", &M::GetLiquidGroupForAssayOutput, &M::SetLiquidGroupForAssayOutput,
                  {{&M::LiquidGroupForSampleInputValidator, "LiquidGroupForSampleInputValidator", "Liquid group"}});
    t.Value<int>("ExtraVolume", &M::GetExtraVolume, &M::SetExtraVolume,
                 {{&M::ExtraVolumeValidator, "ExtraVolumeValidator", "Extra volume"}});
    t.Value<int>(
        "ReagentTargetCoolingTemp", &M::GetReagentTargetCoolingTemp, &M::SetReagentTargetCoolingTemp,
        {{&M::ReagentTargetCoolingTempValidator, "ReagentTargetCoolingTempValidator", "Target cooling temperature"}});
    t.Value<int>("ReagentTargetCoolingToleranceBand", &M::GetReagentTargetCoolingToleranceBand,
                 &M::SetReagentTargetCoolingToleranceBand);
    t.Value<bool>("ReagentCoolingUserAllowedToSwitchOffCoolingType",
                  &M::GetReagentCoolingUserAllowedToSwitchOffCoolingType,
                  &M::SetReagentCoolingUserAllowedToSwitchOffCoolingType);
    t.Value<bool>("ReadyToUseMasterMix", &M::GetReadyToUseMasterMix, &M::SetReadyToUseMasterMix);
    t.Value<double>(
        "MasterMixVolumeSample", &M::GetMasterMixVolumeSample, &M::SetMasterMixVolumeSample,
        {{&M::MasterMixVolumeSampleValidator, "MasterMixVolumeSampleValidator", "Master mix volume/sample"}});
    t.Value<bool>("MasterMixSkipMiniInventoryScan", &M::GetMasterMixSkipMiniInventoryScan,
                  &M::SetMasterMixSkipMiniInventoryScan);
    t.Value<int>("ExtraVolumeMasterMix", &M::GetExtraVolumeMasterMix, &M::SetExtraVolumeMasterMix,
                 {{&M::ExtraVolumeMasterMixValidator, "ExtraVolumeMasterMixValidator", "Extra volume master mix"}});
    t.Value<Text>("LiquidGroupForMasterMix", &M::GetLiquidGroupForMasterMix, &M::SetLiquidGroupForMasterMix,
                  {{&M::LiquidGroupForMasterMixValidator, "LiquidGroupForMasterMixValidator", "Invalid Liquid Group"}});
    t.Value<Text>(
        "LiquidGroupForMasterMixSplit", &M::GetLiquidGroupForMasterMixSplit, &M::SetLiquidGroupForMasterMixSplit,
        {{&M::LiquidGroupForMasterMixSplitValidator, "LiquidGroupForMasterMixSplitValidator", "Invalid Liquid Group"}});
    t.ValueValidatedAtOnce<double>(
        "ExtraVolumeReagent", &M::GetExtraVolumeReagent, &M::SetExtraVolumeReagent,
        {{&M::ExtraVolumeReagentMasterMix, "ExtraVolumeReagentMasterMix", "Extra volume reagent master mix"}});
    t.Value<bool>("MultiAssayRunMixMMxBeforeDistributionTwice", &M::GetMultiAssayRunMixMMxBeforeDistributionTwice,
                  &M::SetMultiAssayRunMixMMxBeforeDistributionTwice);
    t.List<CLabwareForMM>("SelectedLabwareForMMList", &M::GetSelectedLabwareForMMList, &M::SetSelectedLabwareForMMList,
                          {{&M::SelectedLabwareForMMListValidator, "SelectedLabwareForMMListValidator",
                            "Selected labware for master mix"}});
    t.List<CLabwareForMM>("DeSelectedLabwareForMMList", &M::GetDeSelectedLabwareForMMList,
                          &M::SetDeSelectedLabwareForMMList);
    t.ItemValue<CLabwareForMM, Text>("LabwareName", &CLabwareForMM::GetLabwareName, &CLabwareForMM::SetLabwareName);
    t.List<CStandard>(
        "DefinedAssayStandardsList", &M::GetDefinedAssayStandardsList, &M::SetDefinedAssayStandardsList,
        {{&M::DefinedAssayStandardsListValidity, "DefinedAssayStandardsListValidity", "Defined assay standards"}});
    t.ItemValue<CStandard, Text>("DefinedAssayStandardsName", &CStandard::GetName, &CStandard::SetName);
    t.ItemValue<CStandard, double>("DefinedAssayStandardsConc", &CStandard::GetConcentration,
                                   &CStandard::SetConcentration);
    // A standard has no unit of its own (the definition's concentration unit serves all).
    t.ItemValue<CStandard, Text>("DefinedAssayStandardsUnit", kNone, kNone);
    t.ItemValue<CStandard, bool>("DefinedAssayStandardsOnAllOpPlates", &CStandard::GetDistributeToAllOutputPlates,
                                 &CStandard::SetDistributeToAllOutputPlates);
    t.Value<int>("AssayStdNoOfReplicates", &M::GetAssayStdNoOfReplicates, &M::SetAssayStdNoOfReplicates,
                 {{&M::AssayStdNoOfReplicatesValidator, "AssayStdNoOfReplicatesValidator", "Number of replicates"}});
    t.Value<Text>("LiquidGroupForAddAssayStandard", &M::GetLiquidGroupForAddAssayStandard,
                  &M::SetLiquidGroupForAddAssayStandard,
                  {{&M::LiquidGroupForAddAssayStandardInputValidator, "LiquidGroupForAddAssayStandardInputValidator",
                    kAnyCaption}});
    t.Value<Text>("AssayStandardsLiquidGroup", &M::GetAssayStandardsLiquidGroup, &M::SetAssayStandardsLiquidGroup,
                  {{&M::AssayStandardsLiquidGroupValidator, "AssayStandardsLiquidGroupValidator",
                    "Assay standards liquid Group"}});
    t.Value<bool>("AssayStdIsOnAllOpRacksOverwritable", &M::GetAssayStdIsOnAllOpRacksOverwritable,
                  &M::SetAssayStdIsOnAllOpRacksOverwritable);
    t.Value<int>("AssayStandardsExtraVolume", &M::GetAssayStandardsExtraVolume, &M::SetAssayStandardsExtraVolume,
                 {{&M::AssayStandardsExtraVolumeRangeValidator, "AssayStandardsExtraVolumeRangeValidator",
                   "Extra volume assay standards"}});
    t.Value<double>("AssayStandardsVolume", &M::GetAssayStandardsVolume, &M::SetAssayStandardsVolume,
                    {{&M::AssayStandardsVolumeValidator, "AssayStandardsVolumeValidator", "Volume"}});
    t.Value<bool>("UsesStandardDilution", &M::GetUsesStandardDilution, &M::SetUsesStandardDilution);
    t.Value<Text>("NameOfStandardSeries", &M::GetNameOfStandardSeries, &M::SetNameOfStandardSeries,
                  {{&M::StandardSeriesNameValidator, "StandardSeriesNameValidator", "Name Of Standard Series"}});
    t.Value<Text>("NameOfDilutionBuffer", &M::GetNameOfDilutionBuffer, &M::SetNameOfDilutionBuffer,
                  {{&M::DilutionBufferNameValidator, "DilutionBufferNameValidator", "Name Of Dilution Buffer"}});
    t.Value<double>(
        "MinStandardTransferVolume", &M::GetMinStandardTransferVolume, &M::SetMinStandardTransferVolume,
        {{&M::MinStandardTransferVolumeValidator, "MinStandardTransferVolumeValidator", "MinStandardTransferVolume"}});
    t.Value<double>(
        "MinDiluentTransferVolume", &M::GetMinDiluentTransferVolume, &M::SetMinDiluentTransferVolume,
        {{&M::MinDiluentTransferVolumeValidator, "MinDiluentTransferVolumeValidator", "MinDiluentTransferVolume"}});
    t.Value<int>("ExtraVolumeForDilutionBuffer", &M::GetExtraVolumeForDilutionBuffer,
                 &M::SetExtraVolumeForDilutionBuffer,
                 {{&M::ExtraVolumeForDilutionBufferValidator, "ExtraVolumeForDilutionBufferValidator",
                   "ExtraVolumeForDilutionBuffer"}});
    t.Value<double>("MinStandardVolumeForStandardSeries", &M::GetMinStandardVolumeForStandardSeries,
                    &M::SetMinStandardVolumeForStandardSeries,
                    {{&M::MinStandardVolumeForStandardSeriesValidator, "MinStandardVolumeForStandardSeriesValidator",
                      "MinStandardVolumeForStandardSeries"}});
    t.Value<bool>("AssayStdIsDilutionOnAllAssayOpRacks", &M::GetAssayStdIsDilutionOnAllAssayOpRacks,
                  &M::SetAssayStdIsDilutionOnAllAssayOpRacks);
    t.Value<bool>("AssayStandardDilutionSkipMiniInverntoryScan", &M::GetAssayStandardDilutionSkipMiniInverntoryScan,
                  &M::SetAssayStandardDilutionSkipMiniInverntoryScan);
    t.Value<bool>("AssayStdIsOptionalSeries", &M::GetAssayStdIsOptionalSeries, &M::SetAssayStdIsOptionalSeries);
    t.Value<Text>("UsedLabwareProvidedStandard", &M::GetUsedLabwareProvidedStandard, &M::SetUsedLabwareProvidedStandard,
                  {{&M::LabwareProvidedStandardValidator, "LabwareProvidedStandardValidator",
                    "Used Labware Provided Standard."}});
    t.Value<Text>(
        "UsedLabwareDilutedStandard", &M::GetUsedLabwareDilutedStandard, &M::SetUsedLabwareDilutedStandard,
        {{&M::LabwareDilutedStandardValidator, "LabwareDilutedStandardValidator", "Used Labware Diluted Standard."}});
    t.Value<Text>(
        "UsedLabwareDilutionBuffer", &M::GetUsedLabwareDilutionBuffer, &M::SetUsedLabwareDilutionBuffer,
        {{&M::LabwareDilutionBufferValidator, "LabwareDilutionBufferValidator", "Used Labware Dilution Buffer."}});
    t.Value<Text>("DilutionBufferLiquidGroup", &M::GetDilutionBufferLiquidGroup, &M::SetDilutionBufferLiquidGroup,
                  {{&M::DilutionBufferLiquidGroupValidator, "DilutionBufferLiquidGroupValidator",
                    "Dilution Buffer Liquid Group"}});
    t.Value<Text>("StandardSeriesLiquidGroup", &M::GetStandardSeriesLiquidGroup, &M::SetStandardSeriesLiquidGroup,
                  {{&M::StandardSeriesLiquidGroupValidator, "StandardSeriesLiquidGroupValidator",
                    "Standard Series Liquid Group"}});
    t.List<CReagentForMM>("ReagentForMMList", &M::GetReagentForMMList, &M::SetReagentForMMList,
                          {{&M::ReagentForMMListValidator, "ReagentForMMListValidator", "Reagent list for MM"}});
    t.ItemValue<CReagentForMM, Text>("ReagnetForMMName", &CReagentForMM::GetReagentName,
                                     &CReagentForMM::SetReagentName);
    t.ItemValue<CReagentForMM, double>("ReagnetForMMVolume", &CReagentForMM::GetReagentVolume,
                                       &CReagentForMM::SetReagentVolume);
    t.Value<double>("TotalReactionVolume", &M::GetTotalReactionVolume, &M::SetTotalReactionVolume);
    t.Value<bool>("UsesInternalControl", &M::GetUsesInternalControl, &M::SetUsesInternalControl);
    t.Value<Text>(
        "TotalReactionVolumeInStringFormat", &M::GetTotalReactionVolumeInStringFormat,
        &M::SetTotalReactionVolumeInStringFormat,
        {{&M::TotalReactionVolumeValidatorForStringFormat, "TotalReactionVolumeValidatorForStringFormat", kAnyCaption},
         {&M::IsTotalReactionVolumeSampleValid, "IsTotalReactionVolumeSampleValid", kAnyCaption}});
    t.List<CExtraVolumeItemEdt>(
        "ExtraVolumeItemEdtList", &M::GetExtraVolumeItemEdtList, &M::SetExtraVolumeItemEdtList,
        {{&M::IsExtraVolumeListNonUnique, "IsExtraVolumeListNonUnique", "Extra volume list"},
         {&M::IsExtraVolumeListRangeValid, "IsExtraVolumeListRangeValid", "Extra volume list"}});
    t.ItemValue<CExtraVolumeItemEdt, Unsigned>("MaxReactions", &CExtraVolumeItemEdt::GetMaxReactions,
                                               &CExtraVolumeItemEdt::SetMaxReactions);
    t.ItemValue<CExtraVolumeItemEdt, double>("ExtraVolume", &CExtraVolumeItemEdt::GetExtraVolume,
                                             &CExtraVolumeItemEdt::SetExtraVolume);
    t.Value<Text>("Version", &M::GetVersionText, kNone);
    t.Value<Text>("Date", &M::GetDate, &M::SetDate);
    t.Value<Text>("Author", &M::GetAuthor, &M::SetAuthor);
    t.Value<Text>("Comment", &M::GetComment, &M::SetComment, {{&M::IsCommentValid, "IsCommentValid", "Comment"}});
    t.Value<Text>("ADPackage", &M::GetADPackage, &M::SetADPackage);
    t.Value<Text>("ADPackageList", kNone, kNone);
    t.Value<Text>("NewADPackage", &M::GetNewADPackage, &M::SetNewADPackage,
                  {{&M::EmptyNameValidator, "EmptyNameValidator", "AD Package"},
                   {&M::ADPackageValidator, "ADPackageValidator", "AD Package"},
                   {&M::NameValidator, "NameValidator", "AD Package"}});
    t.Value<Text>("Name", &M::GetName, &M::SetName,
                  {{&M::EmptyNameValidator, "EmptyNameValidator", "AD name"},
                   {&M::ADNameCharactersValidator, "NameValidator", "AD name"},
                   {&M::NameLengthValidator, "NameLengthValidator", "AD name"},
                   {&M::AssayDefinitionNameConflictValidator, "AssayDefinitionNameConflictValidator", "AD name"}});
    t.Value<Text>("ADFileName", &M::GetADFileName, &M::SetADFileName,
                  {{&M::EmptyNameValidator, "EmptyNameValidator", "AD file name"},
                   {&M::ADFileNameValidator, "ADFileNameValidator", "AD file name"},
                   {&M::ADFileNameLengthValidator, "ADFileNameLengthValidator", "AD file name"},
                   {&M::ADFileExistValidator, "ADFileExistValidator", "AD file name"}});
    t.Value<bool>("CreateAPSWithDefaultSettings", &M::GetCreateAPSWithDefaultSettings,
                  &M::SetCreateAPSWithDefaultSettings);
    t.Value<bool>("Authentic", &M::GetAuthentic, &M::SetAuthentic);
    t.Value<Text>("OwnerRole", &M::GetOwnerRole, &M::SetOwnerRole);
    t.Value<Text>("ReleaseState", &M::GetReleaseState, &M::SetReleaseState);
    t.Value<Text>("Abstract", &M::GetAbstract, &M::SetAbstract);
    t.Value<bool>("ADEdit", &M::GetADEdit, &M::SetADEdit);
    t.Value<int>(
        "AssayControlNoOfReplicates", &M::GetAssayControlNoOfReplicates, &M::SetAssayControlNoOfReplicates,
        {{&M::AssayControlNoOfReplicatesValidator, "AssayControlNoOfReplicatesValidator", "Number of replicates"}});
    t.Value<bool>("AssayControlIsOnAllOpRacksOverwritable", &M::GetAssayControlIsOnAllOpRacksOverwritable,
                  &M::SetAssayControlIsOnAllOpRacksOverwritable);
    t.Value<Text>("UsedLabwareForAdditionalControls", &M::GetUsedLabwareForAdditionalControls,
                  &M::SetUsedLabwareForAdditionalControls,
                  {{&M::AssayControlsLabwareListValidator, "AssayControlsLabwareListValidator",
                    "Selected labware for additional controls."}});
    t.Value<bool>("AdditionalAssayControlsCanBeDefined", &M::GetAdditionalAssayControlsCanBeDefined,
                  &M::SetAdditionalAssayControlsCanBeDefined);
    t.Value<bool>("ExtControlSkipMiniInventoryScan", &M::GetExtControlSkipMiniInventoryScan,
                  &M::SetExtControlSkipMiniInventoryScan);
    t.Value<int>("AssayControlsExtraVolume", &M::GetAssayControlsExtraVolume, &M::SetAssayControlsExtraVolume,
                 {{&M::AssayControlsExtraVolumeLimitValidator, "AssayControlsExtraVolumeLimitValidator",
                   "Extra volume assay controls"}});
    t.ItemValue<CExternalControl, Text>("DefinedAssayControlsName", &CExternalControl::GetName,
                                        &CExternalControl::SetName);
    t.ItemValue<CExternalControl, double>("DefinedAssayControlsConc", &CExternalControl::GetConcentration,
                                          &CExternalControl::SetConcentration);
    // A control has no unit of its own (the definition's concentration unit serves all).
    t.ItemValue<CExternalControl, Text>("DefinedAssayControlsUnit", kNone, kNone);
    t.ItemValue<CExternalControl, bool>("DefinedAssayControlsOnAllOpPlates",
                                        &CExternalControl::GetDistributeToAllOutputPlates,
                                        &CExternalControl::SetDistributeToAllOutputPlates);
    t.List<CExternalControl>("DefinedAssayControlsList", &M::GetDefinedAssayControlsList,
                             &M::SetDefinedAssayControlsList,
                             {{&M::AssayControlListValidator, "AssayControlListValidator", "Defined assay controls"}});
    t.Value<bool>("HasDefaultValueOfInternalControlModified", &M::GetHasDefaultValueOfInternalControlModified,
                  &M::SetHasDefaultValueOfInternalControlModified);
    t.Value<bool>("LoadLabwareWithMeniscus", &M::GetLoadLabwareWithMeniscus, &M::SetLoadLabwareWithMeniscus);
    t.Value<bool>("AssayStandards", &M::GetAssayStandards, &M::SetAssayStandards);
    t.Value<bool>("PositiveAssayControls", &M::GetPositiveAssayControls, &M::SetPositiveAssayControls);
    t.Value<bool>("NoTemplateControl", &M::GetNoTemplateControl, &M::SetNoTemplateControl);
    t.Value<bool>("LoadLabwareWithMeniscusForAddMMReagent", &M::GetLoadLabwareWithMeniscusForAddMMReagent,
                  &M::SetLoadLabwareWithMeniscusForAddMMReagent);
    t.Value<Text>("LiquidGroupForMixingOptions", &M::GetLiquidGroupForMixingOptions, &M::SetLiquidGroupForMixingOptions,
                  {{&M::LiquidGroupForMixingOptionsValidator, "LiquidGroupForMixingOptionsValidator", "Liquid group"}});
    t.Value<Text>("TipTypeForMixingOptions", &M::GetTipTypeForMixingOptions, &M::SetTipTypeForMixingOptions,
                  {{&M::TipTypeForMixingOptionsValidator, "TipTypeForMixingOptionsValidator", kAnyCaption}});
    t.Value<int>("MixDefinitionsSteps", &M::GetMixDefinitionsSteps, &M::SetMixDefinitionsSteps,
                 {{&M::MixDefinitionsStepsValidator, "MixDefinitionsStepsValidator", "Mix definitions"}});
    t.ItemValue<CCustomizedPanel, Text>("CustomizedPanel", &CCustomizedPanel::GetCustomizedPanel,
                                        &CCustomizedPanel::SetCustomizedPanel);
    t.Value<Text>("Panel", &M::GetPanel, &M::SetPanel, {{&M::PanelValidator, "PanelValidator", "Invalid panel name"}});
    t.List<CCustomizedPanel>("SelectedPanels", &M::GetSelectedPanels, &M::SetSelectedPanels,
                             {{&M::SelectedPanelsValidator, "SelectedPanelsValidator", "Selected panels"}});
    t.List<CCustomizedPanel>("AvailablePanels", &M::GetAvailablePanels, &M::SetAvailablePanels);
    t.Value<bool>("DoesContainInternalControl", &M::GetDoesContainInternalControl, &M::SetDoesContainInternalControl);
}
} // namespace AcsEditor
