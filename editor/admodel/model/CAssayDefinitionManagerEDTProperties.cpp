// The property table of the model: every property with its key, owner and value type, accessors
// and validators, in the order of registration.
#include "CAssayDefinitionManagerEDT.h"

#include "AssayDefinitionValidatorNames.h"

#include <cstddef>
#include <initializer_list>
#include <type_traits>

namespace AcsEditor
{
namespace
{
using M = CAssayDefinitionManagerEDT;
namespace Names = AssayDefinitionValidatorNames;

// One validator of a row: the method, its name and its caption.
template<typename V>
struct SValidatorRow
{
    // A pointer to a non-const member of the model that gets the value by const reference and may
    // fill the message. True means accepted: ValidateSelectedPanels, for example, returns true
    // without touching the message and writes it only when it refuses. V must match the parameter
    // type of the method exactly, so a method taking an int does not fit a row of doubles.
    bool (M::*m_method)(const V&, QString&);
    // A view that does not own its characters, so the text behind it has to live until
    // AddValidators has copied it into a QString.
    QLatin1String m_name;
    // Read as Latin-1 when the row is added; a caption with characters outside that set would come
    // out garbled.
    const char* m_pCaption;
};

// Builds the rows into the model's properties. A property is bound in the order that decides its
// status after construction: accessors, validators, owner last, so adding a validator validates
// nothing yet.
class CPropertyTable
{
public:
    // Borrows both arguments and owns neither. The table is only a helper for the time of
    // registration; the properties it builds outlive it inside the CModelProperties.
    CPropertyTable(CModelProperties& properties, M* model) : m_properties(properties), m_pModel(model) {}

    // A property of the model. A null getter or setter binds none.
    template<typename T, typename Getter, typename Setter>
    void Value(const char* key, Getter getter, Setter setter, std::initializer_list<SValidatorRow<T>> validators = {})
    {
        // Callers have to spell out T, because it cannot be deduced from the nested braces of the
        // validator rows. The accessor types are deduced, so the same call takes member pointers
        // or kNone.
        auto property = Make<CProperty<M, T>>(key, getter, setter);
        // Has to stay ahead of SetOwner. With the owner already set, adding a row would run the
        // check, which is the behaviour kept for ValueValidatedAtOnce.
        AddValidators(*property, validators);
        property->SetOwner(m_pModel);
        // Ownership passes to the collection here, so the local pointer must not be used after
        // this line.
        m_properties.Add(std::move(property));
    }

    // A property of the model that has its owner before its validators: adding them validates the
    // model's value once.
    template<typename T, typename Getter, typename Setter>
    void ValueValidatedAtOnce(const char* key, Getter getter, Setter setter,
                              std::initializer_list<SValidatorRow<T>> validators)
    {
        auto property = Make<CProperty<M, T>>(key, getter, setter);
        // Deliberately the reverse of Value: the owner is what gives the validators a model to
        // read from, so it has to be there when the next line adds them.
        property->SetOwner(m_pModel);
        AddValidators(*property, validators);
        m_properties.Add(std::move(property));
    }

    // A column of the items of a list: no owner, no validators.
    template<typename Owner, typename T, typename Getter, typename Setter>
    void ItemValue(const char* key, Getter getter, Setter setter)
    {
        // Owner is the item class, not the model, so the accessors are members of the item. A
        // column describes all items of a list and not one object, which is why no SetOwner
        // follows and no single owner could be named here.
        m_properties.Add(Make<CProperty<Owner, T>>(key, getter, setter));
    }

    // Item is the element type, while the accessors and validators work on the whole QList of it.
    // A check can therefore compare the elements with one another, but it gets no element on its
    // own. The steps run in the same order as in Value.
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
    // Creates the property and binds the accessors that exist, leaving owner and validators to the
    // caller, since their order differs between Value and ValueValidatedAtOnce. Property is named
    // by the caller; the accessor types follow from the arguments.
    template<typename Property, typename Getter, typename Setter>
    static std::unique_ptr<Property> Make(const char* key, Getter getter, Setter setter)
    {
        // Keys are read as Latin-1, so they should stay plain ASCII text.
        auto property = std::make_unique<Property>(QString::fromLatin1(key));
        // The test is on the type and happens at compile time. For std::nullptr_t the branch is
        // discarded and BindGetter is never instantiated with a null argument. A null pointer of a
        // real member type would still be bound, so pass kNone to leave an accessor out.
        if constexpr (!std::is_same_v<Getter, std::nullptr_t>)
            property->BindGetter(getter);
        // Decided separately from the getter, so a property can have one without the other:
        // Version binds GetVersionText and no setter.
        if constexpr (!std::is_same_v<Setter, std::nullptr_t>)
            property->BindSetter(setter);
        // The caller receives sole ownership and hands it on to the collection.
        return property;
    }

    // V is deduced from the list, for a list property as QList of the item type. An empty list,
    // the default of Value and List, adds nothing.
    template<typename Property, typename V>
    static void AddValidators(Property& property, std::initializer_list<SValidatorRow<V>> validators)
    {
        // Rows are added in the order they are written, so the order inside the braces of a
        // property is the order in which its validators are attached.
        for (const SValidatorRow<V>& row : validators)
            property.AddValidator(row.m_method, QString(row.m_name), QString::fromLatin1(row.m_pCaption));
    }

    // Refers to the collection of the model itself, which must outlive the table.
    CModelProperties& m_properties;
    // Becomes the owner of the model's properties; it is not deleted here.
    M* m_pModel;
};

using String = QString;
using Unsigned = unsigned int;
// Passed by value, it is deduced as plain std::nullptr_t without the const, which is exactly the
// type Make compares with.
constexpr std::nullptr_t kNone = nullptr;
// Kept as one constant so that the text is identical in the rows of
// LiquidGroupForAddAssayStandard, TotalReactionVolumeInStringFormat and TipTypeForMixingOptions.
constexpr const char* kAnyCaption = "~!@#$%^&*()_+";
} // namespace

// Fills m_properties with one statement per property, and the order of the statements is the order
// of registration. Model properties and item columns go into the same collection, so a new key
// should be checked against both kinds. Nothing here empties the collection first, so a second
// call would add the whole set again.
void CAssayDefinitionManagerEDT::RegisterProperties()
{
    // Lives on the stack for this call only; the properties stay behind in m_properties.
    CPropertyTable t(m_properties, this);
    // The outer braces are the list of rows, the inner ones a single row of method, name and
    // caption. A second validator goes in as another inner pair, as in
    // TotalReactionVolumeInStringFormat.
    t.Value<String>("ConcentrationUnit", &M::GetConcentrationUnit, &M::SetConcentrationUnit,
                    {{&M::ValidateConcentrationUnit, Names::ConcentrationUnitValidator, "Concentration unit"}});
    // Without a third group of arguments the validator list is empty, so the table attaches no
    // check to this value.
    t.Value<bool>("IvD", &M::GetIvD, &M::SetIvD);
    // The count is unsigned, so a negative number cannot reach the validator as such: with 32
    // bits, -1 would arrive as 4294967295. A range check has to catch this at its upper end.
    t.Value<Unsigned>(
        "DefaultNumberOfReplicatesNegativeWithIC", &M::GetDefaultNumberOfReplicatesNegativeWithIC,
        &M::SetDefaultNumberOfReplicatesNegativeWithIC,
        {{&M::ValidateDefaultNumberOfReplicatesNegativeWithICRange,
          Names::DefaultNumberOfReplicatesNegativeWithICRangeValidator, "Number of replicates NTC with IC"}});
    t.Value<bool>("NTCWithIC", &M::GetNTCWithIC, &M::SetNTCWithIC);
    // Has its own accessors, method and name beside the count with IC, so the two ranges can be
    // changed independently.
    t.Value<Unsigned>(
        "DefaultNumberOfReplicatesNegativeWithoutIC", &M::GetDefaultNumberOfReplicatesNegativeWithoutIC,
        &M::SetDefaultNumberOfReplicatesNegativeWithoutIC,
        {{&M::ValidateDefaultNumberOfReplicatesNegativeWithoutICRange,
          Names::DefaultNumberOfReplicatesNegativeWithoutICRangeValidator, "Number of replicates NTC without IC"}});
    t.Value<bool>("NTCWithoutIC", &M::GetNTCWithoutIC, &M::SetNTCWithoutIC);
    t.Value<String>("UsedLabwareNTC", &M::GetUsedLabwareNTC, &M::SetUsedLabwareNTC,
                    {{&M::ValidateUsedLabwareNTC, Names::UsedLabwareNTCValidator, "Selected labware"}});
    // Seven durations, from here to MaxDurationTransferOfInput, share ValidateRangeForTimeFrames
    // and also its registered name. The method gets only the value and the message, not the key,
    // so one range holds for all seven and a change to it affects them together. Within these rows
    // only the caption differs.
    t.Value<int>("MaxDurationRun", &M::GetMaxDurationRun, &M::SetMaxDurationRun,
                 {{&M::ValidateRangeForTimeFrames, Names::RangeForTimeFramesValidator, "Maximum run time"}});
    t.Value<int>("MaxDurationSamplesInUse", &M::GetMaxDurationSamplesInUse, &M::SetMaxDurationSamplesInUse,
                 {{&M::ValidateRangeForTimeFrames, Names::RangeForTimeFramesValidator, "Samples in use"}});
    t.Value<int>("MaxDurationWaitUntilUnloading", &M::GetMaxDurationWaitUntilUnloading,
                 &M::SetMaxDurationWaitUntilUnloading,
                 {{&M::ValidateRangeForTimeFrames, Names::RangeForTimeFramesValidator, "Unloading assay output rack"}});
    t.Value<int>("MaxDurationReagentsInUse", &M::GetMaxDurationReagentsInUse, &M::SetMaxDurationReagentsInUse,
                 {{&M::ValidateRangeForTimeFrames, Names::RangeForTimeFramesValidator, "Reagents in use"}});
    t.Value<int>("MaxDurationCreationOfMMX", &M::GetMaxDurationCreationOfMMX, &M::SetMaxDurationCreationOfMMX,
                 {{&M::ValidateRangeForTimeFrames, Names::RangeForTimeFramesValidator, "Creation of master mix"}});
    t.Value<int>("MaxDurationTransferOfMMX", &M::GetMaxDurationTransferOfMMX, &M::SetMaxDurationTransferOfMMX,
                 {{&M::ValidateRangeForTimeFrames, Names::RangeForTimeFramesValidator, "Transfer of master mix"}});
    t.Value<int>("MaxDurationTransferOfInput", &M::GetMaxDurationTransferOfInput, &M::SetMaxDurationTransferOfInput,
                 {{&M::ValidateRangeForTimeFrames, Names::RangeForTimeFramesValidator, "Transfer of samples"}});
    // TargetTemperature, TargetCoolingTemp and ReagentTargetCoolingTemp carry the same caption but
    // have separate accessors, validators and names. The caption alone does not tell which of the
    // three was refused.
    t.Value<int>("TargetTemperature", &M::GetTargetTemperature, &M::SetTargetTemperature,
                 {{&M::ValidateRangeForTargetTemperature, Names::RangeForTargetTemperatureValidator,
                   "Target cooling temperature"}});
    // Not to be confused with UserAllowedToSwitchOffCoolingType and
    // ReagentCoolingUserAllowedToSwitchOffCoolingType, which are bound to accessors of their own.
    t.Value<bool>("UserAllowedToSwitchOffCooling", &M::GetUserAllowedToSwitchOffCooling,
                  &M::SetUserAllowedToSwitchOffCooling);
    t.Value<String>("LabwareCategory", &M::GetLabwareCategory, &M::SetLabwareCategory,
                    {{&M::ValidateLabwareCategory, Names::LabwareCategoryValidator, "Assay output rack format"}});
    // Neither accessor is bound, so this property does not read from or write to the model through
    // the table. The model is still set as its owner. The value type has to be given explicitly
    // because kNone says nothing about it.
    t.Value<bool>("LabwareCategoryOptionsChanged", kNone, kNone);
    t.Value<String>("OutputPlate", &M::GetOutputPlate, &M::SetOutputPlate,
                    {{&M::ValidateOutputPlate, Names::OutputPlateValidator, "Default assay output rack"}});
    t.Value<String>("CyclerGroup", &M::GetCyclerGroup, &M::SetCyclerGroup);
    // The list and its columns are separate entries. This one moves the whole QList, while DyeName
    // and IsDyeUsed below reach into a single CAvailableDyes.
    t.List<CAvailableDyes>("AvailableDyes", &M::GetAvailableDyes, &M::SetAvailableDyes);
    t.List<CAvailableABIDyes>("AvailableABIDyes", &M::GetAvailableABIDyes, &M::SetAvailableABIDyes);
    // The link between a column and its list is the item class: the accessors belong to
    // CAvailableDyes, so the column works for items of that type whichever list holds them.
    t.ItemValue<CAvailableDyes, String>("DyeName", &CAvailableDyes::GetDyeName, &CAvailableDyes::SetDyeName);
    t.ItemValue<CAvailableDyes, bool>("IsDyeUsed", &CAvailableDyes::GetIsDyeUsed, &CAvailableDyes::SetIsDyeUsed);
    // The first of seven columns of CAvailableABIDyes. They are kept apart from the CAvailableDyes
    // columns by key, as in IsABIDyeUsed beside IsDyeUsed.
    t.ItemValue<CAvailableABIDyes, String>("Detector", &CAvailableABIDyes::GetDetector,
                                           &CAvailableABIDyes::SetDetector);
    t.ItemValue<CAvailableABIDyes, String>("Reporter", &CAvailableABIDyes::GetReporter,
                                           &CAvailableABIDyes::SetReporter);
    t.ItemValue<CAvailableABIDyes, String>("Quencher", &CAvailableABIDyes::GetQuencher,
                                           &CAvailableABIDyes::SetQuencher);
    t.ItemValue<CAvailableABIDyes, String>("Sequence", &CAvailableABIDyes::GetSequence,
                                           &CAvailableABIDyes::SetSequence);
    t.ItemValue<CAvailableABIDyes, String>("Description", &CAvailableABIDyes::GetDescription,
                                           &CAvailableABIDyes::SetDescription);
    // The key of the item column is Comments; the model's own remark is registered further down as
    // Comment. The two differ by one letter and have different owners.
    t.ItemValue<CAvailableABIDyes, String>("Comments", &CAvailableABIDyes::GetComments,
                                           &CAvailableABIDyes::SetComments);
    t.ItemValue<CAvailableABIDyes, bool>("IsABIDyeUsed", &CAvailableABIDyes::GetIsABIDyeUsed,
                                         &CAvailableABIDyes::SetIsABIDyeUsed);
    // ValidateLiquidGroupName serves five properties, and unlike the durations each of them
    // registers it under its own name. The method cannot see which property it is checking, so a
    // rule for just one of them needs a method of its own, as AssayStandardsLiquidGroup has.
    t.Value<String>(
        "LiquidGroupForAssayOutput", &M::GetLiquidGroupForAssayOutput, &M::SetLiquidGroupForAssayOutput,
        {{&M::ValidateLiquidGroupName, Names::LiquidGroupForAssayOutputValidator, "Liquid group for sample transfer"}});
    t.Value<String>("Dyes", &M::GetDyes, &M::SetDyes);
    t.Value<bool>("CanOverrideDyes", &M::GetCanOverrideDyes, &M::SetCanOverrideDyes);
    // A double, whereas ExtraVolume below is an int. The template argument, the accessors and the
    // parameter of the validator have to change together if one of these types changes.
    t.Value<double>("TemplateVolume", &M::GetTemplateVolume, &M::SetTemplateVolume,
                    {{&M::ValidateTemplateVolume, Names::TemplateVolumeValidator, "Sample volume"}});
    // Signed, unlike the two NTC replicate counts above, so its validator can receive zero or a
    // negative number as entered.
    t.Value<int>("NoOfReplicates", &M::GetNoOfReplicates, &M::SetNoOfReplicates,
                 {{&M::ValidateNoOfReplicates, Names::NoOfReplicatesValidator, "Number of replicates"}});
    t.Value<int>("TargetCoolingTemp", &M::GetTargetCoolingTemp, &M::SetTargetCoolingTemp,
                 {{&M::ValidateTargetCoolingTemp, Names::TargetCoolingTempValidator, "Target cooling temperature"}});
    t.Value<bool>("UserAllowedToSwitchOffCoolingType", &M::GetUserAllowedToSwitchOffCoolingType,
                  &M::SetUserAllowedToSwitchOffCoolingType);
    // The liquid group of the sample input is the one of the sample transfer.
    t.Value<String>("LiquidGroupForSampleInput", &M::GetLiquidGroupForAssayOutput, &M::SetLiquidGroupForAssayOutput,
                    {{&M::ValidateLiquidGroupName, Names::LiquidGroupForSampleInputValidator, "Liquid group"}});
    t.Value<int>("ExtraVolume", &M::GetExtraVolume, &M::SetExtraVolume,
                 {{&M::ValidateExtraVolume, Names::ExtraVolumeValidator, "Extra volume"}});
    t.Value<int>("ReagentTargetCoolingTemp", &M::GetReagentTargetCoolingTemp, &M::SetReagentTargetCoolingTemp,
                 {{&M::ValidateReagentTargetCoolingTemp, Names::ReagentTargetCoolingTempValidator,
                   "Target cooling temperature"}});
    // Registered without a validator: the check of ReagentTargetCoolingTemp receives the
    // temperature as its value, not this band.
    t.Value<int>("ReagentTargetCoolingToleranceBand", &M::GetReagentTargetCoolingToleranceBand,
                 &M::SetReagentTargetCoolingToleranceBand);
    t.Value<bool>("ReagentCoolingUserAllowedToSwitchOffCoolingType",
                  &M::GetReagentCoolingUserAllowedToSwitchOffCoolingType,
                  &M::SetReagentCoolingUserAllowedToSwitchOffCoolingType);
    // A plain flag; the table itself does not tie it to the master mix properties that follow,
    // which stay registered whatever its value.
    t.Value<bool>("ReadyToUseMasterMix", &M::GetReadyToUseMasterMix, &M::SetReadyToUseMasterMix);
    t.Value<double>(
        "MasterMixVolumeSample", &M::GetMasterMixVolumeSample, &M::SetMasterMixVolumeSample,
        {{&M::ValidateMasterMixVolumeSample, Names::MasterMixVolumeSampleValidator, "Master mix volume/sample"}});
    t.Value<bool>("MasterMixSkipMiniInventoryScan", &M::GetMasterMixSkipMiniInventoryScan,
                  &M::SetMasterMixSkipMiniInventoryScan);
    t.Value<int>("ExtraVolumeMasterMix", &M::GetExtraVolumeMasterMix, &M::SetExtraVolumeMasterMix,
                 {{&M::ValidateExtraVolumeMasterMix, Names::ExtraVolumeMasterMixValidator, "Extra volume master mix"}});
    // Shares its caption with LiquidGroupForMasterMixSplit, so the registered name is what tells
    // the two rows apart.
    t.Value<String>("LiquidGroupForMasterMix", &M::GetLiquidGroupForMasterMix, &M::SetLiquidGroupForMasterMix,
                    {{&M::ValidateLiquidGroupName, Names::LiquidGroupForMasterMixValidator, "Invalid Liquid Group"}});
    t.Value<String>(
        "LiquidGroupForMasterMixSplit", &M::GetLiquidGroupForMasterMixSplit, &M::SetLiquidGroupForMasterMixSplit,
        {{&M::ValidateLiquidGroupName, Names::LiquidGroupForMasterMixSplitValidator, "Invalid Liquid Group"}});
    // The one property that is validated during registration. Its getter and validator run on the
    // model right here, so the members they read must be initialised before RegisterProperties is
    // called. Turning this into a plain Value would leave the property without a validated status
    // after construction.
    t.ValueValidatedAtOnce<double>("ExtraVolumeReagent", &M::GetExtraVolumeReagent, &M::SetExtraVolumeReagent,
                                   {{&M::ValidateExtraVolumeReagentMasterMix, Names::ExtraVolumeReagentMasterMix,
                                     "Extra volume reagent master mix"}});
    t.Value<bool>("MultiAssayRunMixMMxBeforeDistributionTwice", &M::GetMultiAssayRunMixMMxBeforeDistributionTwice,
                  &M::SetMultiAssayRunMixMMxBeforeDistributionTwice);
    // Only the selected list is validated; its counterpart DeSelectedLabwareForMMList holds the
    // same item type and has no check.
    t.List<CLabwareForMM>("SelectedLabwareForMMList", &M::GetSelectedLabwareForMMList, &M::SetSelectedLabwareForMMList,
                          {{&M::ValidateSelectedLabwareForMMList, Names::SelectedLabwareForMMListValidator,
                            "Selected labware for master mix"}});
    t.List<CLabwareForMM>("DeSelectedLabwareForMMList", &M::GetDeSelectedLabwareForMMList,
                          &M::SetDeSelectedLabwareForMMList);
    // One column serves both the selected and the deselected list, since both hold CLabwareForMM.
    t.ItemValue<CLabwareForMM, String>("LabwareName", &CLabwareForMM::GetLabwareName, &CLabwareForMM::SetLabwareName);
    t.List<CStandard>(
        "DefinedAssayStandardsList", &M::GetDefinedAssayStandardsList, &M::SetDefinedAssayStandardsList,
        {{&M::ValidateDefinedAssayStandardsList, Names::DefinedAssayStandardsListValidity, "Defined assay standards"}});
    // The prefix in the key is needed because keys share one collection: CExternalControl has a
    // GetName as well, registered as DefinedAssayControlsName.
    t.ItemValue<CStandard, String>("DefinedAssayStandardsName", &CStandard::GetName, &CStandard::SetName);
    t.ItemValue<CStandard, double>("DefinedAssayStandardsConc", &CStandard::GetConcentration,
                                   &CStandard::SetConcentration);
    // A standard has no unit of its own (the definition's concentration unit serves all).
    t.ItemValue<CStandard, String>("DefinedAssayStandardsUnit", kNone, kNone);
    // A setting of the single standard. AssayStdIsOnAllOpRacksOverwritable below is a separate
    // flag of the model.
    t.ItemValue<CStandard, bool>("DefinedAssayStandardsOnAllOpPlates", &CStandard::GetDistributeToAllOutputPlates,
                                 &CStandard::SetDistributeToAllOutputPlates);
    t.Value<int>(
        "AssayStdNoOfReplicates", &M::GetAssayStdNoOfReplicates, &M::SetAssayStdNoOfReplicates,
        {{&M::ValidateAssayStdNoOfReplicates, Names::AssayStdNoOfReplicatesValidator, "Number of replicates"}});
    t.Value<String>("LiquidGroupForAddAssayStandard", &M::GetLiquidGroupForAddAssayStandard,
                    &M::SetLiquidGroupForAddAssayStandard,
                    {{&M::ValidateLiquidGroupForAddAssayStandardInput,
                      Names::LiquidGroupForAddAssayStandardInputValidator, kAnyCaption}});
    t.Value<String>("AssayStandardsLiquidGroup", &M::GetAssayStandardsLiquidGroup, &M::SetAssayStandardsLiquidGroup,
                    {{&M::ValidateAssayStandardsLiquidGroup, Names::AssayStandardsLiquidGroupValidator,
                      "Assay standards liquid Group"}});
    t.Value<bool>("AssayStdIsOnAllOpRacksOverwritable", &M::GetAssayStdIsOnAllOpRacksOverwritable,
                  &M::SetAssayStdIsOnAllOpRacksOverwritable);
    // ValidateExtraVolumeLimit is shared with AssayControlsExtraVolume, under a different name
    // there. Changing the limit for standards therefore changes it for controls too.
    t.Value<int>("AssayStandardsExtraVolume", &M::GetAssayStandardsExtraVolume, &M::SetAssayStandardsExtraVolume,
                 {{&M::ValidateExtraVolumeLimit, Names::AssayStandardsExtraVolumeRangeValidator,
                   "Extra volume assay standards"}});
    t.Value<double>("AssayStandardsVolume", &M::GetAssayStandardsVolume, &M::SetAssayStandardsVolume,
                    {{&M::ValidateAssayStandardsVolume, Names::AssayStandardsVolumeValidator, "Volume"}});
    t.Value<bool>("UsesStandardDilution", &M::GetUsesStandardDilution, &M::SetUsesStandardDilution);
    // ValidateDilutionTabName checks this name and NameOfDilutionBuffer alike; the registered
    // names keep the two results distinct.
    t.Value<String>("NameOfStandardSeries", &M::GetNameOfStandardSeries, &M::SetNameOfStandardSeries,
                    {{&M::ValidateDilutionTabName, Names::StandardSeriesNameValidator, "Name Of Standard Series"}});
    t.Value<String>("NameOfDilutionBuffer", &M::GetNameOfDilutionBuffer, &M::SetNameOfDilutionBuffer,
                    {{&M::ValidateDilutionTabName, Names::DilutionBufferNameValidator, "Name Of Dilution Buffer"}});
    t.Value<double>("MinStandardTransferVolume", &M::GetMinStandardTransferVolume, &M::SetMinStandardTransferVolume,
                    {{&M::ValidateMinStandardTransferVolume, Names::MinStandardTransferVolumeValidator,
                      "MinStandardTransferVolume"}});
    t.Value<double>(
        "MinDiluentTransferVolume", &M::GetMinDiluentTransferVolume, &M::SetMinDiluentTransferVolume,
        {{&M::ValidateMinDiluentTransferVolume, Names::MinDiluentTransferVolumeValidator, "MinDiluentTransferVolume"}});
    // An int, although the minimum transfer volumes above are doubles, so it carries no fraction.
    t.Value<int>("ExtraVolumeForDilutionBuffer", &M::GetExtraVolumeForDilutionBuffer,
                 &M::SetExtraVolumeForDilutionBuffer,
                 {{&M::ValidateExtraVolumeForDilutionBuffer, Names::ExtraVolumeForDilutionBufferValidator,
                   "ExtraVolumeForDilutionBuffer"}});
    t.Value<double>("MinStandardVolumeForStandardSeries", &M::GetMinStandardVolumeForStandardSeries,
                    &M::SetMinStandardVolumeForStandardSeries,
                    {{&M::ValidateMinStandardVolumeForStandardSeries,
                      Names::MinStandardVolumeForStandardSeriesValidator, "MinStandardVolumeForStandardSeries"}});
    t.Value<bool>("AssayStdIsDilutionOnAllAssayOpRacks", &M::GetAssayStdIsDilutionOnAllAssayOpRacks,
                  &M::SetAssayStdIsDilutionOnAllAssayOpRacks);
    t.Value<bool>("AssayStandardDilutionSkipMiniInverntoryScan", &M::GetAssayStandardDilutionSkipMiniInverntoryScan,
                  &M::SetAssayStandardDilutionSkipMiniInverntoryScan);
    t.Value<bool>("AssayStdIsOptionalSeries", &M::GetAssayStdIsOptionalSeries, &M::SetAssayStdIsOptionalSeries);
    // The provided standard, the diluted standard and the dilution buffer all go through
    // ValidateDilutionLabware and differ in name and caption only.
    t.Value<String>(
        "UsedLabwareProvidedStandard", &M::GetUsedLabwareProvidedStandard, &M::SetUsedLabwareProvidedStandard,
        {{&M::ValidateDilutionLabware, Names::LabwareProvidedStandardValidator, "Used Labware Provided Standard."}});
    t.Value<String>(
        "UsedLabwareDilutedStandard", &M::GetUsedLabwareDilutedStandard, &M::SetUsedLabwareDilutedStandard,
        {{&M::ValidateDilutionLabware, Names::LabwareDilutedStandardValidator, "Used Labware Diluted Standard."}});
    t.Value<String>(
        "UsedLabwareDilutionBuffer", &M::GetUsedLabwareDilutionBuffer, &M::SetUsedLabwareDilutionBuffer,
        {{&M::ValidateDilutionLabware, Names::LabwareDilutionBufferValidator, "Used Labware Dilution Buffer."}});
    t.Value<String>("DilutionBufferLiquidGroup", &M::GetDilutionBufferLiquidGroup, &M::SetDilutionBufferLiquidGroup,
                    {{&M::ValidateDilutionBufferLiquidGroup, Names::DilutionBufferLiquidGroupValidator,
                      "Dilution Buffer Liquid Group"}});
    t.Value<String>("StandardSeriesLiquidGroup", &M::GetStandardSeriesLiquidGroup, &M::SetStandardSeriesLiquidGroup,
                    {{&M::ValidateStandardSeriesLiquidGroup, Names::StandardSeriesLiquidGroupValidator,
                      "Standard Series Liquid Group"}});
    // The validator sees the complete reagent list, so it can judge names and volumes across
    // several reagents; the two columns below have no checks of their own.
    t.List<CReagentForMM>("ReagentForMMList", &M::GetReagentForMMList, &M::SetReagentForMMList,
                          {{&M::ValidateReagentForMMList, Names::ReagentForMMListValidator, "Reagent list for MM"}});
    t.ItemValue<CReagentForMM, String>("ReagnetForMMName", &CReagentForMM::GetReagentName,
                                       &CReagentForMM::SetReagentName);
    t.ItemValue<CReagentForMM, double>("ReagnetForMMVolume", &CReagentForMM::GetReagentVolume,
                                       &CReagentForMM::SetReagentVolume);
    // The numeric form has no validator. The checks sit on the text form
    // TotalReactionVolumeInStringFormat, so a value set through this key does not pass them by way
    // of this property.
    t.Value<double>("TotalReactionVolume", &M::GetTotalReactionVolume, &M::SetTotalReactionVolume);
    t.Value<bool>("UsesInternalControl", &M::GetUsesInternalControl, &M::SetUsesInternalControl);
    // Both rows take the text, not the number, so a validator has to cope with input that does not
    // parse. The format check is attached before the sample check.
    t.Value<String>("TotalReactionVolumeInStringFormat", &M::GetTotalReactionVolumeInStringFormat,
                    &M::SetTotalReactionVolumeInStringFormat,
                    {{&M::ValidateTotalReactionVolumeForStringFormat,
                      Names::TotalReactionVolumeValidatorForStringFormat, kAnyCaption},
                     {&M::IsTotalReactionVolumeSampleValid, Names::IsTotalReactionVolumeSampleValid, kAnyCaption}});
    // Two checks on the same list, one for duplicates and one for ranges. Both receive the whole
    // QList, which the first needs in order to compare items with each other.
    t.List<CExtraVolumeItemEdt>(
        "ExtraVolumeItemEdtList", &M::GetExtraVolumeItemEdtList, &M::SetExtraVolumeItemEdtList,
        {{&M::IsExtraVolumeListNonUnique, Names::IsExtraVolumeListNonUnique, "Extra volume list"},
         {&M::IsExtraVolumeListRangeValid, Names::IsExtraVolumeListRangeValid, "Extra volume list"}});
    t.ItemValue<CExtraVolumeItemEdt, Unsigned>("MaxReactions", &CExtraVolumeItemEdt::GetMaxReactions,
                                               &CExtraVolumeItemEdt::SetMaxReactions);
    // The model has an int property with this key as well; here the owner is CExtraVolumeItemEdt
    // and the value a double.
    t.ItemValue<CExtraVolumeItemEdt, double>("ExtraVolume", &CExtraVolumeItemEdt::GetExtraVolume,
                                             &CExtraVolumeItemEdt::SetExtraVolume);
    // Has a getter only, so the version text can be read through the property but not set through
    // it.
    t.Value<String>("Version", &M::GetVersionText, kNone);
    t.Value<String>("Date", &M::GetDate, &M::SetDate);
    t.Value<String>("Author", &M::GetAuthor, &M::SetAuthor);
    t.Value<String>("Comment", &M::GetComment, &M::SetComment,
                    {{&M::IsCommentValid, Names::IsCommentValid, "Comment"}});
    t.Value<String>("ADPackage", &M::GetADPackage, &M::SetADPackage);
    // Bound to no accessor, like LabwareCategoryOptionsChanged, and its value type is a single
    // string.
    t.Value<String>("ADPackageList", kNone, kNone);
    // EmptyNameValidator is also the registered name of a row in Name and in ADFileName, with a
    // different method behind it each time. A validator name is thus unique only within its
    // property and has to be looked up together with the key.
    t.Value<String>("NewADPackage", &M::GetNewADPackage, &M::SetNewADPackage,
                    {{&M::ValidateEmptyPackageName, Names::EmptyNameValidator, "AD Package"},
                     {&M::ValidateADPackage, Names::ADPackageValidator, "AD Package"},
                     {&M::ValidateNewADPackageName, Names::NameValidator, "AD Package"}});
    // The rows go from the cheap question whether there is a name at all to the conflict with
    // other definitions, and they are attached in that order.
    t.Value<String>(
        "Name", &M::GetName, &M::SetName,
        {{&M::ValidateEmptyName, Names::EmptyNameValidator, "AD name"},
         {&M::ValidateName, Names::NameValidator, "AD name"},
         {&M::ValidateNameLength, Names::NameLengthValidator, "AD name"},
         {&M::ValidateAssayDefinitionNameConflict, Names::AssayDefinitionNameConflictValidator, "AD name"}});
    // Separate from Name, with its own length check and a check on the file, so a valid definition
    // name says nothing about the file name.
    t.Value<String>("ADFileName", &M::GetADFileName, &M::SetADFileName,
                    {{&M::ValidateEmptyFileName, Names::EmptyNameValidator, "AD file name"},
                     {&M::ValidateADFileName, Names::ADFileNameValidator, "AD file name"},
                     {&M::ValidateADFileNameLength, Names::ADFileNameLengthValidator, "AD file name"},
                     {&M::ValidateADFileExist, Names::ADFileExistValidator, "AD file name"}});
    t.Value<bool>("CreateAPSWithDefaultSettings", &M::GetCreateAPSWithDefaultSettings,
                  &M::SetCreateAPSWithDefaultSettings);
    t.Value<bool>("Authentic", &M::GetAuthentic, &M::SetAuthentic);
    t.Value<String>("OwnerRole", &M::GetOwnerRole, &M::SetOwnerRole);
    t.Value<String>("ReleaseState", &M::GetReleaseState, &M::SetReleaseState);
    t.Value<String>("Abstract", &M::GetAbstract, &M::SetAbstract);
    t.Value<bool>("ADEdit", &M::GetADEdit, &M::SetADEdit);
    t.Value<int>(
        "AssayControlNoOfReplicates", &M::GetAssayControlNoOfReplicates, &M::SetAssayControlNoOfReplicates,
        {{&M::ValidateAssayControlNoOfReplicates, Names::AssayControlNoOfReplicatesValidator, "Number of replicates"}});
    t.Value<bool>("AssayControlIsOnAllOpRacksOverwritable", &M::GetAssayControlIsOnAllOpRacksOverwritable,
                  &M::SetAssayControlIsOnAllOpRacksOverwritable);
    t.Value<String>("UsedLabwareForAdditionalControls", &M::GetUsedLabwareForAdditionalControls,
                    &M::SetUsedLabwareForAdditionalControls,
                    {{&M::ValidateAssayControlsLabwareList, Names::AssayControlsLabwareListValidator,
                      "Selected labware for additional controls."}});
    t.Value<bool>("AdditionalAssayControlsCanBeDefined", &M::GetAdditionalAssayControlsCanBeDefined,
                  &M::SetAdditionalAssayControlsCanBeDefined);
    t.Value<bool>("ExtControlSkipMiniInventoryScan", &M::GetExtControlSkipMiniInventoryScan,
                  &M::SetExtControlSkipMiniInventoryScan);
    t.Value<int>(
        "AssayControlsExtraVolume", &M::GetAssayControlsExtraVolume, &M::SetAssayControlsExtraVolume,
        {{&M::ValidateExtraVolumeLimit, Names::AssayControlsExtraVolumeLimitValidator, "Extra volume assay controls"}});
    // Here the columns come before their list, while the standards list comes before its columns.
    // Either order works for the table, because a column refers to the item class and not to the
    // list property.
    t.ItemValue<CExternalControl, String>("DefinedAssayControlsName", &CExternalControl::GetName,
                                          &CExternalControl::SetName);
    t.ItemValue<CExternalControl, double>("DefinedAssayControlsConc", &CExternalControl::GetConcentration,
                                          &CExternalControl::SetConcentration);
    // A control has no unit of its own (the definition's concentration unit serves all).
    t.ItemValue<CExternalControl, String>("DefinedAssayControlsUnit", kNone, kNone);
    t.ItemValue<CExternalControl, bool>("DefinedAssayControlsOnAllOpPlates",
                                        &CExternalControl::GetDistributeToAllOutputPlates,
                                        &CExternalControl::SetDistributeToAllOutputPlates);
    // Its validator gets all controls at once; the columns above are registered without checks, so
    // rules on names or concentrations belong in this method.
    t.List<CExternalControl>(
        "DefinedAssayControlsList", &M::GetDefinedAssayControlsList, &M::SetDefinedAssayControlsList,
        {{&M::ValidateAssayControlList, Names::AssayControlListValidator, "Defined assay controls"}});
    t.Value<bool>("HasDefaultValueOfInternalControlModified", &M::GetHasDefaultValueOfInternalControlModified,
                  &M::SetHasDefaultValueOfInternalControlModified);
    t.Value<bool>("LoadLabwareWithMeniscus", &M::GetLoadLabwareWithMeniscus, &M::SetLoadLabwareWithMeniscus);
    t.Value<bool>("AssayStandards", &M::GetAssayStandards, &M::SetAssayStandards);
    t.Value<bool>("PositiveAssayControls", &M::GetPositiveAssayControls, &M::SetPositiveAssayControls);
    t.Value<bool>("NoTemplateControl", &M::GetNoTemplateControl, &M::SetNoTemplateControl);
    // Has accessors of its own and is independent of LoadLabwareWithMeniscus.
    t.Value<bool>("LoadLabwareWithMeniscusForAddMMReagent", &M::GetLoadLabwareWithMeniscusForAddMMReagent,
                  &M::SetLoadLabwareWithMeniscusForAddMMReagent);
    t.Value<String>("LiquidGroupForMixingOptions", &M::GetLiquidGroupForMixingOptions,
                    &M::SetLiquidGroupForMixingOptions,
                    {{&M::ValidateLiquidGroupName, Names::LiquidGroupForMixingOptionsValidator, "Liquid group"}});
    t.Value<String>("TipTypeForMixingOptions", &M::GetTipTypeForMixingOptions, &M::SetTipTypeForMixingOptions,
                    {{&M::ValidateTipTypeForMixingOptions, Names::TipTypeForMixingOptionsValidator, kAnyCaption}});
    t.Value<int>("MixDefinitionsSteps", &M::GetMixDefinitionsSteps, &M::SetMixDefinitionsSteps,
                 {{&M::ValidateMixDefinitionsSteps, Names::MixDefinitionsStepsValidator, "Mix definitions"}});
    // Used for the items of both SelectedPanels and AvailablePanels, which hold the same class.
    t.ItemValue<CCustomizedPanel, String>("CustomizedPanel", &CCustomizedPanel::GetCustomizedPanel,
                                          &CCustomizedPanel::SetCustomizedPanel);
    t.Value<String>("Panel", &M::GetPanel, &M::SetPanel,
                    {{&M::ValidatePanel, Names::PanelValidator, "Invalid panel name"}});
    // ValidateSelectedPanels refuses the list if any panel is in m_nonCompatiblePanels and names
    // the offenders in the message. With A, B and C selected and B and C in that set, the message
    // ends in B,C. An empty selection passes.
    t.List<CCustomizedPanel>("SelectedPanels", &M::GetSelectedPanels, &M::SetSelectedPanels,
                             {{&M::ValidateSelectedPanels, Names::SelectedPanelsValidator, "Selected panels"}});
    // Carries no validator, so a non-compatible panel may be on offer here and is refused only
    // once it is selected.
    t.List<CCustomizedPanel>("AvailablePanels", &M::GetAvailablePanels, &M::SetAvailablePanels);
    t.Value<bool>("DoesContainInternalControl", &M::GetDoesContainInternalControl, &M::SetDoesContainInternalControl);
}
} // namespace AcsEditor
