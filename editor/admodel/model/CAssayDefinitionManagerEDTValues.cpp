// The fields of the working definition that the model's properties read and write.
#include "CAssayDefinitionManagerEDT.h"

#include "scriptmodel/parameters/AbstractCommandEnums.h"

namespace AcsEditor
{
namespace
{
// Changes a copy of the part and assigns the copy back as a whole.
template<typename Part, typename Change>
void ChangeCopy(Part& part, Change change)
{
    // The part is bound by reference, so the getter passed in must return a reference into the
    // working definition. A getter that returned a non-const value would not compile here, which
    // prevents a change from being lost in a temporary.
    Part copy = part;
    // The change sees the copy alone. If it throws, the assignment below is not reached and the
    // definition keeps its old part.
    change(copy);
    // This assignment goes through the reference and is what puts the change into the working
    // definition. It replaces the whole part, so the unchanged fields must have come along in the
    // copy.
    part = copy;
}

// A copy of the pipetting record with the volume changed.
CPipettingInfo WithVolume(const CPipettingInfo& info, double volume)
{
    // Starting from a full copy keeps the other settings, such as the liquid group name, while the
    // caller's record stays as it was.
    CPipettingInfo changed = info;
    changed.m_pipetParameters.m_volVolume.SetValue(volume);
    return changed;
}

// The name sits two levels down, in the pipetting parameters of the record. The samples, the
// master mix, its split volume and the standards all read it through this helper.
QString LiquidGroupOf(const CPipettingInfo& info)
{
    return info.m_pipetParameters.m_strLiquidGroupName;
}

// Whole degrees of a value the definition holds in tenths, truncated toward zero.
int FromTenths(int tenths)
{
    // Integer division drops the tenths: 45 gives 4 and -45 gives -4.
    return tenths / 10;
}

// This undoes FromTenths for whole degrees only: 4 becomes 40 and reads back as 4. A stored 45
// reads as 4, and writing that 4 back stores 40.
int ToTenths(int degrees)
{
    return degrees * 10;
}

// The factor is taken from the class that holds the periods, so reading and writing here use the
// same conversion as the definition.
constexpr int kSecondsPerMinute = CTimePeriodDefinitions::kFactor;

// One row ties an enum value to the name shown for it. The getter and the setter of the tip type
// search the same rows in opposite directions, so the two cannot drift apart.
struct STipTypeName
{
    SCRIPTMODEL_NS::abstractcommands::ETipType m_eType;
    const char* m_pName;
};
// AutoSelect has no row, because it is the fallback in both directions. A new tip type needs a row
// here, or it will read as AutoSelect and its name will be stored as AutoSelect. The names must
// stay distinct for the setter to be unambiguous.
constexpr STipTypeName kTipTypeNames[] = {
    {SCRIPTMODEL_NS::abstractcommands::ETipType::Tip50, "Tip50"},
    {SCRIPTMODEL_NS::abstractcommands::ETipType::Tip200, "Tip200"},
    {SCRIPTMODEL_NS::abstractcommands::ETipType::Tip1500, "Tip1500"},
};
constexpr const char* kAutoSelectTipType = "AutoSelect";
} // namespace

// Options and header

QString CAssayDefinitionManagerEDT::GetConcentrationUnit()
{
    return GetAssayDefinition()->GetOptions().GetConcentrationUnit();
}

void CAssayDefinitionManagerEDT::SetConcentrationUnit(const QString& unit)
{
    // Capturing the text by reference is fine because ChangeCopy calls the lambda before it
    // returns, while the argument is still alive. The other setters that take text rely on the
    // same order.
    ChangeCopy(GetAssayDefinition()->GetOptions(), [&unit](COptions& options) { options.SetConcentrationUnit(unit); });
}

bool CAssayDefinitionManagerEDT::GetIvD()
{
    return GetAssayDefinition()->GetHeader().GetIvD();
}

void CAssayDefinitionManagerEDT::SetIvD(bool ivd)
{
    // The header setters each copy and replace the whole header, so a change to one field carries
    // the others along.
    ChangeCopy(GetAssayDefinition()->GetHeader(), [ivd](SCRIPTMODEL_NS::CScriptHeader& header) { header.SetIvD(ivd); });
}

QString CAssayDefinitionManagerEDT::GetDate()
{
    // The date of the model is the header's last modification, not a creation date.
    return GetAssayDefinition()->GetHeader().GetLastModified();
}

void CAssayDefinitionManagerEDT::SetDate(const QString& date)
{
    // The text is stored as it is given. Nothing here parses it or puts in the current date.
    ChangeCopy(GetAssayDefinition()->GetHeader(),
               [&date](SCRIPTMODEL_NS::CScriptHeader& header) { header.SetLastModified(date); });
}

QString CAssayDefinitionManagerEDT::GetAuthor()
{
    return GetAssayDefinition()->GetHeader().GetAuthor();
}

void CAssayDefinitionManagerEDT::SetAuthor(const QString& author)
{
    ChangeCopy(GetAssayDefinition()->GetHeader(),
               [&author](SCRIPTMODEL_NS::CScriptHeader& header) { header.SetAuthor(author); });
}

QString CAssayDefinitionManagerEDT::GetComment()
{
    return GetAssayDefinition()->GetHeader().GetComment();
}

void CAssayDefinitionManagerEDT::SetComment(const QString& comment)
{
    ChangeCopy(GetAssayDefinition()->GetHeader(),
               [&comment](SCRIPTMODEL_NS::CScriptHeader& header) { header.SetComment(comment); });
}

QString CAssayDefinitionManagerEDT::GetADPackage()
{
    // The package is kept in the header's application field; there is no separate field for it.
    return GetAssayDefinition()->GetHeader().GetApplication();
}

void CAssayDefinitionManagerEDT::SetADPackage(const QString& package)
{
    ChangeCopy(GetAssayDefinition()->GetHeader(),
               [&package](SCRIPTMODEL_NS::CScriptHeader& header) { header.SetApplication(package); });
}

bool CAssayDefinitionManagerEDT::GetAuthentic()
{
    return GetAssayDefinition()->GetHeader().GetAuthentic();
}

void CAssayDefinitionManagerEDT::SetAuthentic(const bool& authentic)
{
    // A bool is captured by value, which is as cheap as a reference and leaves the lambda without
    // a tie to the argument.
    ChangeCopy(GetAssayDefinition()->GetHeader(),
               [authentic](SCRIPTMODEL_NS::CScriptHeader& header) { header.SetAuthentic(authentic); });
}

QString CAssayDefinitionManagerEDT::GetOwnerRole()
{
    return GetAssayDefinition()->GetHeader().GetOwnerRole();
}

void CAssayDefinitionManagerEDT::SetOwnerRole(const QString& role)
{
    ChangeCopy(GetAssayDefinition()->GetHeader(),
               [&role](SCRIPTMODEL_NS::CScriptHeader& header) { header.SetOwnerRole(role); });
}

QString CAssayDefinitionManagerEDT::GetReleaseState()
{
    return GetAssayDefinition()->GetHeader().GetReleaseState();
}

void CAssayDefinitionManagerEDT::SetReleaseState(const QString& state)
{
    // The state is free text at this point. No list of permitted states is consulted and no other
    // header field is adjusted with it.
    ChangeCopy(GetAssayDefinition()->GetHeader(),
               [&state](SCRIPTMODEL_NS::CScriptHeader& header) { header.SetReleaseState(state); });
}

QString CAssayDefinitionManagerEDT::GetAbstract()
{
    return GetAssayDefinition()->GetHeader().GetAbstract();
}

void CAssayDefinitionManagerEDT::SetAbstract(const QString& text)
{
    ChangeCopy(GetAssayDefinition()->GetHeader(),
               [&text](SCRIPTMODEL_NS::CScriptHeader& header) { header.SetAbstract(text); });
}

// Fields of the definition itself, changed in place

QString CAssayDefinitionManagerEDT::GetLabwareCategory()
{
    return GetAssayDefinition()->GetLabwareCategoryOutput();
}

// Only the category changes; the stored output plate is left alone. Since ValidateOutputPlate
// looks up the plates of the stored category, the plate needs to be checked again after this call.
void CAssayDefinitionManagerEDT::SetLabwareCategory(const QString& category)
{
    GetAssayDefinition()->SetLabwareCategoryOutput(category);
}

QString CAssayDefinitionManagerEDT::GetOutputPlate()
{
    return GetAssayDefinition()->GetLabwareOutputPlate();
}

void CAssayDefinitionManagerEDT::SetOutputPlate(const QString& plate)
{
    // Like the other setters here, this does not check the value. A caller that wants the rules
    // applied has to call the matching Validate method first.
    GetAssayDefinition()->SetLabwareOutputPlate(plate);
}

QString CAssayDefinitionManagerEDT::GetCyclerGroup()
{
    return GetAssayDefinition()->GetCyclerGroup();
}

void CAssayDefinitionManagerEDT::SetCyclerGroup(const QString& group)
{
    GetAssayDefinition()->SetCyclerGroup(group);
}

// Time frames

#define ACS_DURATION_ACCESSORS(Name)                                                                                   \
    int CAssayDefinitionManagerEDT::Get##Name()                                                                        \
    {                                                                                                                  \
        return GetAssayDefinition()->GetTimePeriodDefinitions().Get##Name() / kSecondsPerMinute;                       \
    }                                                                                                                  \
    void CAssayDefinitionManagerEDT::Set##Name(const int& minutes)                                                     \
    {                                                                                                                  \
        ChangeCopy(GetAssayDefinition()->GetTimePeriodDefinitions(),                                                   \
                   [minutes](CTimePeriodDefinitions& periods) { periods.Set##Name(minutes* kSecondsPerMinute); });     \
    }

// Each use creates a getter and a setter in minutes over a period that the definition holds in
// smaller units. With a factor of 60, 90 minutes are stored as 5400 and read back as 90, while a
// stored 5430 also reads as 90 because the rest is dropped. The name is pasted into the calls, so
// the time periods must have a Get and a Set of exactly that name, and the class must declare both
// methods.
ACS_DURATION_ACCESSORS(MaxDurationRun)
ACS_DURATION_ACCESSORS(MaxDurationSamplesInUse)
ACS_DURATION_ACCESSORS(MaxDurationWaitUntilUnloading)
ACS_DURATION_ACCESSORS(MaxDurationReagentsInUse)
ACS_DURATION_ACCESSORS(MaxDurationCreationOfMMX)
ACS_DURATION_ACCESSORS(MaxDurationTransferOfMMX)
ACS_DURATION_ACCESSORS(MaxDurationTransferOfInput)

#undef ACS_DURATION_ACCESSORS

// Coolings

int CAssayDefinitionManagerEDT::GetTargetTemperature()
{
    // The plain target temperature is that of the output cooling. The input cooling is reached
    // through GetTargetCoolingTemp and the reagent cooling through GetReagentTargetCoolingTemp.
    return FromTenths(GetAssayDefinition()->GetCoolingList().OutputCooling().GetTarget());
}

void CAssayDefinitionManagerEDT::SetTargetTemperature(const int& degrees)
{
    // The whole cooling list is copied, so the input and reagent coolings are written back
    // unchanged along with the new output target.
    ChangeCopy(GetAssayDefinition()->GetCoolingList(),
               [degrees](CCoolingList& list) { list.OutputCooling().SetTarget(ToTenths(degrees)); });
}

bool CAssayDefinitionManagerEDT::GetUserAllowedToSwitchOffCooling()
{
    // This flag belongs to the output cooling. The similarly named method ending in Type reads the
    // flag of the input cooling, so the two are easy to mix up.
    return GetAssayDefinition()->GetCoolingList().OutputCooling().IsUserAllowedToSwitchOffCooling();
}

void CAssayDefinitionManagerEDT::SetUserAllowedToSwitchOffCooling(const bool& allowed)
{
    ChangeCopy(GetAssayDefinition()->GetCoolingList(),
               [allowed](CCoolingList& list) { list.OutputCooling().SetUserAllowedToSwitchOffCooling(allowed); });
}

int CAssayDefinitionManagerEDT::GetTargetCoolingTemp()
{
    // This is the input cooling, in whole degrees like the other targets, so a stored 85 is
    // returned as 8.
    return FromTenths(GetAssayDefinition()->GetCoolingList().InputCooling().GetTarget());
}

void CAssayDefinitionManagerEDT::SetTargetCoolingTemp(const int& degrees)
{
    // ValidateTargetCoolingTemp compares whole degrees, so it has to see the argument as it
    // arrives here, before the conversion to tenths.
    ChangeCopy(GetAssayDefinition()->GetCoolingList(),
               [degrees](CCoolingList& list) { list.InputCooling().SetTarget(ToTenths(degrees)); });
}

bool CAssayDefinitionManagerEDT::GetUserAllowedToSwitchOffCoolingType()
{
    // The flag of the input cooling is independent of its target; switching permission on or off
    // leaves the temperature as it is.
    return GetAssayDefinition()->GetCoolingList().InputCooling().IsUserAllowedToSwitchOffCooling();
}

void CAssayDefinitionManagerEDT::SetUserAllowedToSwitchOffCoolingType(const bool& allowed)
{
    ChangeCopy(GetAssayDefinition()->GetCoolingList(),
               [allowed](CCoolingList& list) { list.InputCooling().SetUserAllowedToSwitchOffCooling(allowed); });
}

int CAssayDefinitionManagerEDT::GetReagentTargetCoolingTemp()
{
    return FromTenths(GetAssayDefinition()->GetCoolingList().ReagentCooling().GetTarget());
}

void CAssayDefinitionManagerEDT::SetReagentTargetCoolingTemp(const int& degrees)
{
    // Only the target of the reagent cooling changes. The tolerance band has its own setter, which
    // reaches further than this one.
    ChangeCopy(GetAssayDefinition()->GetCoolingList(),
               [degrees](CCoolingList& list) { list.ReagentCooling().SetTarget(ToTenths(degrees)); });
}

int CAssayDefinitionManagerEDT::GetReagentTargetCoolingToleranceBand()
{
    // One band is shown for all three coolings, and the reagent cooling stands for them. Its
    // setter writes the same band to each, so they agree once it has been called; bands that
    // differed before are not visible here.
    return FromTenths(GetAssayDefinition()->GetCoolingList().ReagentCooling().GetToleranceBand());
}

void CAssayDefinitionManagerEDT::SetReagentTargetCoolingToleranceBand(const int& degrees)
{
    ChangeCopy(GetAssayDefinition()->GetCoolingList(), [degrees](CCoolingList& list) {
        // The loop uses pointers because an initializer list cannot hold references, and copies of
        // the coolings would take the change and be thrown away. The pointers lead into the copied
        // list, which lives until ChangeCopy has assigned it back. A band of 2 degrees is stored
        // as 20 in each cooling.
        for (CCooling* cooling : {&list.InputCooling(), &list.OutputCooling(), &list.ReagentCooling()})
            cooling->SetToleranceBand(ToTenths(degrees));
    });
}

bool CAssayDefinitionManagerEDT::GetReagentCoolingUserAllowedToSwitchOffCoolingType()
{
    return GetAssayDefinition()->GetCoolingList().ReagentCooling().IsUserAllowedToSwitchOffCooling();
}

void CAssayDefinitionManagerEDT::SetReagentCoolingUserAllowedToSwitchOffCoolingType(const bool& allowed)
{
    ChangeCopy(GetAssayDefinition()->GetCoolingList(),
               [allowed](CCoolingList& list) { list.ReagentCooling().SetUserAllowedToSwitchOffCooling(allowed); });
}

// Sample options

QString CAssayDefinitionManagerEDT::GetLiquidGroupForAssayOutput()
{
    // The liquid group for the assay output is kept with the sample options, in the same pipetting
    // record as the template volume.
    return LiquidGroupOf(GetAssayDefinition()->GetSampleOptions().GetPipettingInfo());
}

void CAssayDefinitionManagerEDT::SetLiquidGroupForAssayOutput(const QString& group)
{
    // The name is written straight into the stored record, without the copy that ChangeCopy makes.
    // The other liquid group setters for the master mix and the standards do the same.
    GetAssayDefinition()->GetSampleOptions().GetPipettingInfo().m_pipetParameters.m_strLiquidGroupName = group;
}

double CAssayDefinitionManagerEDT::GetTemplateVolume()
{
    return GetAssayDefinition()->GetSampleOptions().GetPipettingInfo().GetVolume();
}

void CAssayDefinitionManagerEDT::SetTemplateVolume(const double& volume)
{
    // This must stay a reference. With a plain copy, ChangeCopy would assign to the local variable
    // and the definition would keep the old volume.
    CSampleOptions& options = GetAssayDefinition()->GetSampleOptions();
    // The new record is built from the stored one, so the liquid group set by
    // SetLiquidGroupForAssayOutput survives a change of volume.
    const CPipettingInfo info = WithVolume(options.GetPipettingInfo(), volume);
    ChangeCopy(options, [&info](CSampleOptions& copy) { copy.GetPipettingInfo() = info; });
}

int CAssayDefinitionManagerEDT::GetNoOfReplicates()
{
    return GetAssayDefinition()->GetSampleOptions().GetDefaultNumberOfReplicates();
}

void CAssayDefinitionManagerEDT::SetNoOfReplicates(const int& count)
{
    // This is the default count for samples. The standards and the controls keep their own counts
    // in their own lists and are not affected.
    ChangeCopy(GetAssayDefinition()->GetSampleOptions(),
               [count](CSampleOptions& options) { options.SetDefaultNumberOfReplicates(count); });
}

int CAssayDefinitionManagerEDT::GetExtraVolume()
{
    // This extra volume belongs to the samples and is a whole number. The master mix, the
    // reagents, the standards and the controls each have a separate one.
    return GetAssayDefinition()->GetSampleOptions().GetExtraVolume();
}

void CAssayDefinitionManagerEDT::SetExtraVolume(const int& volume)
{
    ChangeCopy(GetAssayDefinition()->GetSampleOptions(),
               [volume](CSampleOptions& options) { options.SetExtraVolume(volume); });
}

// Master mix

bool CAssayDefinitionManagerEDT::GetReadyToUseMasterMix()
{
    return GetAssayDefinition()->GetMasterMix().m_bDoCreate;
}

void CAssayDefinitionManagerEDT::SetReadyToUseMasterMix(const bool& ready)
{
    ChangeCopy(GetAssayDefinition()->GetMasterMix(), [ready](CMasterMix& mix) { mix.m_bDoCreate = ready; });
}

QString CAssayDefinitionManagerEDT::GetDyes()
{
    return GetAssayDefinition()->GetMasterMix().m_strDyes;
}

void CAssayDefinitionManagerEDT::SetDyes(const QString& dyes)
{
    // Only the text of the dyes is replaced. Whether it may be overridden is a flag of its own and
    // keeps its value.
    ChangeCopy(GetAssayDefinition()->GetMasterMix(), [&dyes](CMasterMix& mix) { mix.m_strDyes = dyes; });
}

bool CAssayDefinitionManagerEDT::GetCanOverrideDyes()
{
    return GetAssayDefinition()->GetMasterMix().m_bCanOverrideDyes;
}

void CAssayDefinitionManagerEDT::SetCanOverrideDyes(const bool& canOverride)
{
    ChangeCopy(GetAssayDefinition()->GetMasterMix(),
               [canOverride](CMasterMix& mix) { mix.m_bCanOverrideDyes = canOverride; });
}

double CAssayDefinitionManagerEDT::GetMasterMixVolumeSample()
{
    // This is the volume that ValidateTotalReactionVolumeForStringFormat adds to the template
    // volume.
    return GetAssayDefinition()->GetMasterMix().m_pipettingInfo.GetVolume();
}

void CAssayDefinitionManagerEDT::SetMasterMixVolumeSample(const double& volume)
{
    CMasterMix& mix = GetAssayDefinition()->GetMasterMix();
    // The record is completed before the mix is copied, so the assignment in the lambda replaces
    // it in one step and keeps its liquid group name.
    const CPipettingInfo info = WithVolume(mix.m_pipettingInfo, volume);
    ChangeCopy(mix, [&info](CMasterMix& copy) { copy.m_pipettingInfo = info; });
}

bool CAssayDefinitionManagerEDT::GetMasterMixSkipMiniInventoryScan()
{
    return GetAssayDefinition()->GetMasterMix().m_bSkipMiniInventoryScan;
}

void CAssayDefinitionManagerEDT::SetMasterMixSkipMiniInventoryScan(const bool& skip)
{
    ChangeCopy(GetAssayDefinition()->GetMasterMix(), [skip](CMasterMix& mix) { mix.m_bSkipMiniInventoryScan = skip; });
}

int CAssayDefinitionManagerEDT::GetExtraVolumeMasterMix()
{
    // This is the extra for the mix as a whole, held as an int. GetExtraVolumeReagent reads a
    // different field, which is a double and applies to the reagents.
    return GetAssayDefinition()->GetMasterMix().m_nExtraVolume;
}

void CAssayDefinitionManagerEDT::SetExtraVolumeMasterMix(const int& volume)
{
    ChangeCopy(GetAssayDefinition()->GetMasterMix(), [volume](CMasterMix& mix) { mix.m_nExtraVolume = volume; });
}

QString CAssayDefinitionManagerEDT::GetLiquidGroupForMasterMix()
{
    return LiquidGroupOf(GetAssayDefinition()->GetMasterMix().m_pipettingInfo);
}

void CAssayDefinitionManagerEDT::SetLiquidGroupForMasterMix(const QString& group)
{
    // SetMasterMixVolumeSample keeps this name, since it copies the stored record before changing
    // the volume. The two setters can therefore be called in either order.
    GetAssayDefinition()->GetMasterMix().m_pipettingInfo.m_pipetParameters.m_strLiquidGroupName = group;
}

QString CAssayDefinitionManagerEDT::GetLiquidGroupForMasterMixSplit()
{
    // The split volume has a pipetting record of its own, so its liquid group can differ from the
    // one used for the master mix itself.
    return LiquidGroupOf(GetAssayDefinition()->GetMasterMix().m_pipettingInfoSplitVolumeMMX);
}

void CAssayDefinitionManagerEDT::SetLiquidGroupForMasterMixSplit(const QString& group)
{
    GetAssayDefinition()->GetMasterMix().m_pipettingInfoSplitVolumeMMX.m_pipetParameters.m_strLiquidGroupName = group;
}

double CAssayDefinitionManagerEDT::GetExtraVolumeReagent()
{
    return GetAssayDefinition()->GetMasterMix().m_dExtraVolumeForReagentsInMicroLitre;
}

void CAssayDefinitionManagerEDT::SetExtraVolumeReagent(const double& volume)
{
    // Fractions are kept here, and zero is a valid value according to
    // ValidateExtraVolumeReagentMasterMix.
    ChangeCopy(GetAssayDefinition()->GetMasterMix(),
               [volume](CMasterMix& mix) { mix.m_dExtraVolumeForReagentsInMicroLitre = volume; });
}

bool CAssayDefinitionManagerEDT::GetMultiAssayRunMixMMxBeforeDistributionTwice()
{
    return GetAssayDefinition()->GetMasterMix().m_bMultiAssayRunMixMMxBeforeDistributionTwice;
}

void CAssayDefinitionManagerEDT::SetMultiAssayRunMixMMxBeforeDistributionTwice(const bool& twice)
{
    ChangeCopy(GetAssayDefinition()->GetMasterMix(),
               [twice](CMasterMix& mix) { mix.m_bMultiAssayRunMixMMxBeforeDistributionTwice = twice; });
}

QString CAssayDefinitionManagerEDT::GetLiquidGroupForMixingOptions()
{
    // The mixing options hold pipetting parameters directly, not a full pipetting record, which is
    // why LiquidGroupOf cannot be used here.
    return GetAssayDefinition()->GetMasterMix().m_mixOptions.m_pipetParameters.m_strLiquidGroupName;
}

void CAssayDefinitionManagerEDT::SetLiquidGroupForMixingOptions(const QString& group)
{
    GetAssayDefinition()->GetMasterMix().m_mixOptions.m_pipetParameters.m_strLiquidGroupName = group;
}

QString CAssayDefinitionManagerEDT::GetTipTypeForMixingOptions()
{
    const auto type = GetAssayDefinition()->GetMasterMix().m_mixOptions.m_tipUsageParameters.m_eTipType;
    // The loop ends at the first row with the stored type, so an enum value should appear in one
    // row only.
    for (const STipTypeName& name : kTipTypeNames) {
        if (name.m_eType == type)
            return QLatin1String(name.m_pName);
    }
    // Every type without a row ends up here, not just AutoSelect itself. Writing the returned name
    // back would then store AutoSelect in place of such a type.
    return QLatin1String(kAutoSelectTipType);
}

void CAssayDefinitionManagerEDT::SetTipTypeForMixingOptions(const QString& tipType)
{
    // Starting with AutoSelect gives each unmatched text a defined result. The name "AutoSelect"
    // needs no row for the same reason.
    auto type = SCRIPTMODEL_NS::abstractcommands::ETipType::AutoSelect;
    for (const STipTypeName& name : kTipTypeNames) {
        // The comparison is exact: "Tip200" selects Tip200, while "tip200" or an empty text leaves
        // AutoSelect in place. An unknown name is not reported, so a caller that must tell the
        // difference has to use ValidateTipTypeForMixingOptions.
        if (tipType == QLatin1String(name.m_pName))
            type = name.m_eType;
    }
    GetAssayDefinition()->GetMasterMix().m_mixOptions.m_tipUsageParameters.m_eTipType = type;
}

// Standard list

int CAssayDefinitionManagerEDT::GetAssayStdNoOfReplicates()
{
    // The count is the default for the list of standards as a whole.
    return GetAssayDefinition()->GetStandardList().m_nDefaultNumberOfReplicates;
}

void CAssayDefinitionManagerEDT::SetAssayStdNoOfReplicates(const int& count)
{
    ChangeCopy(GetAssayDefinition()->GetStandardList(),
               [count](CStandardList& list) { list.m_nDefaultNumberOfReplicates = count; });
}

QString CAssayDefinitionManagerEDT::GetAssayStandardsLiquidGroup()
{
    // The name comes from the list's own pipetting record. The dilution buffer and the standard
    // series have separate records inside the dilution parameters.
    return LiquidGroupOf(GetAssayDefinition()->GetStandardList().m_pipettingInfo);
}

void CAssayDefinitionManagerEDT::SetAssayStandardsLiquidGroup(const QString& group)
{
    GetAssayDefinition()->GetStandardList().m_pipettingInfo.m_pipetParameters.m_strLiquidGroupName = group;
}

bool CAssayDefinitionManagerEDT::GetAssayStdIsOnAllOpRacksOverwritable()
{
    // What the model calls overwritable is stored as permission to change the distribution scheme.
    // The controls have a flag of the same name in their own list.
    return GetAssayDefinition()->GetStandardList().m_bDistributionSchemeChangeable;
}

void CAssayDefinitionManagerEDT::SetAssayStdIsOnAllOpRacksOverwritable(const bool& overwritable)
{
    ChangeCopy(GetAssayDefinition()->GetStandardList(),
               [overwritable](CStandardList& list) { list.m_bDistributionSchemeChangeable = overwritable; });
}

int CAssayDefinitionManagerEDT::GetAssayStandardsExtraVolume()
{
    return GetAssayDefinition()->GetStandardList().m_nExtraVolume;
}

void CAssayDefinitionManagerEDT::SetAssayStandardsExtraVolume(const int& volume)
{
    // The range of 1 to 100 is enforced by ValidateExtraVolumeLimit, not here; a value outside it
    // would be stored as given.
    ChangeCopy(GetAssayDefinition()->GetStandardList(),
               [volume](CStandardList& list) { list.m_nExtraVolume = volume; });
}

double CAssayDefinitionManagerEDT::GetAssayStandardsVolume()
{
    return GetAssayDefinition()->GetStandardList().m_pipettingInfo.GetVolume();
}

void CAssayDefinitionManagerEDT::SetAssayStandardsVolume(const double& volume)
{
    CStandardList& list = GetAssayDefinition()->GetStandardList();
    // The record is copied with its liquid group, so the name set by SetAssayStandardsLiquidGroup
    // is not lost when the volume changes.
    const CPipettingInfo info = WithVolume(list.m_pipettingInfo, volume);
    ChangeCopy(list, [&info](CStandardList& copy) { copy.m_pipettingInfo = info; });
}

bool CAssayDefinitionManagerEDT::GetUsesStandardDilution()
{
    // No flag is stored for this. The answer follows from whether the list has dilution parameters
    // at the moment.
    return GetAssayDefinition()->GetStandardList().HasDilutionParameters();
}

// The dilution is switched by giving the list its parameters or taking them away, since their
// presence is what GetUsesStandardDilution reports.
void CAssayDefinitionManagerEDT::SetUsesStandardDilution(const bool& uses)
{
    CStandardList& list = GetAssayDefinition()->GetStandardList();
    // A request for the present state ends here, so existing parameters are neither stored again
    // nor removed a second time.
    if (uses == list.HasDilutionParameters())
        return;
    // Passing the list's own answer back to it looks redundant, but at this point the list reports
    // no parameters, and storing the record is the step that gives it some. The individual values
    // can then be changed through the accessors below.
    if (uses)
        list.SetDilutionParameters(list.GetDilutionParameters());
    else
        list.RemoveDilutionParameters();
}

// The dilution parameters' fields change in place (the list takes the changed record back).
#define ACS_DILUTION_ACCESSORS(Type, Name, Expression)                                                                 \
    Type CAssayDefinitionManagerEDT::Get##Name()                                                                       \
    {                                                                                                                  \
        const CDilutionParameters& parameters = GetAssayDefinition()->GetStandardList().GetDilutionParameters();       \
        return parameters.Expression;                                                                                  \
    }                                                                                                                  \
    void CAssayDefinitionManagerEDT::Set##Name(const Type& value)                                                      \
    {                                                                                                                  \
        CStandardList& list = GetAssayDefinition()->GetStandardList();                                                 \
        CDilutionParameters parameters = list.GetDilutionParameters();                                                 \
        parameters.Expression = value;                                                                                 \
        list.SetDilutionParameters(parameters);                                                                        \
    }

// Each use creates a getter and a setter for one field. The setter copies the whole parameter
// record, changes the field and hands the record back through SetDilutionParameters. That is the
// same call SetUsesStandardDilution uses to switch the dilution on, so these setters are not
// neutral while it is off. The third argument is a member path and may be nested, as the liquid
// group entries show. The second is pasted into the method names, so its spelling must match the
// class declaration.
ACS_DILUTION_ACCESSORS(QString, NameOfStandardSeries, m_strNameOfStandardSeries)
ACS_DILUTION_ACCESSORS(QString, NameOfDilutionBuffer, m_strNameOfDilutionBuffer)
ACS_DILUTION_ACCESSORS(double, MinStandardTransferVolume, m_dMinStandardTransferVolume)
ACS_DILUTION_ACCESSORS(double, MinDiluentTransferVolume, m_dMinDiluentTransferVolume)
ACS_DILUTION_ACCESSORS(int, ExtraVolumeForDilutionBuffer, m_nExtraVolumeForDilutionBuffer)
ACS_DILUTION_ACCESSORS(double, MinStandardVolumeForStandardSeries, m_dMinStandardVolume)
ACS_DILUTION_ACCESSORS(bool, AssayStdIsDilutionOnAllAssayOpRacks, m_bDistributeToAllOutputPlates)
ACS_DILUTION_ACCESSORS(bool, AssayStandardDilutionSkipMiniInverntoryScan, m_bSkipMiniInventoryScan)
ACS_DILUTION_ACCESSORS(bool, AssayStdIsOptionalSeries, m_bIsOptional)
ACS_DILUTION_ACCESSORS(QString, UsedLabwareProvidedStandard, m_strLabwareProvidedStandard)
ACS_DILUTION_ACCESSORS(QString, UsedLabwareDilutedStandard, m_strLabwareDilutedStandards)
ACS_DILUTION_ACCESSORS(QString, UsedLabwareDilutionBuffer, m_strLabwareDilutionBuffer)
ACS_DILUTION_ACCESSORS(QString, DilutionBufferLiquidGroup,
                       m_pipettingInfoDilutionBuffer.m_pipetParameters.m_strLiquidGroupName)
ACS_DILUTION_ACCESSORS(QString, StandardSeriesLiquidGroup,
                       m_pipettingInfoStandard.m_pipetParameters.m_strLiquidGroupName)

#undef ACS_DILUTION_ACCESSORS

// External control list

unsigned int CAssayDefinitionManagerEDT::GetDefaultNumberOfReplicatesNegativeWithIC()
{
    // The definition stores an int, while the model's property is unsigned. The stored count must
    // not be negative, since -1 would be read as the largest unsigned value.
    return static_cast<unsigned int>(
        GetAssayDefinition()->GetExternalControlList().m_nDefaultNumberOfReplicatesNegativeWithIC);
}

void CAssayDefinitionManagerEDT::SetDefaultNumberOfReplicatesNegativeWithIC(const unsigned int& count)
{
    ChangeCopy(GetAssayDefinition()->GetExternalControlList(), [count](CExternalControlList& list) {
        // The cast back to int keeps the number as long as it fits into an int, so the range check
        // belongs before this call.
        list.m_nDefaultNumberOfReplicatesNegativeWithIC = static_cast<int>(count);
    });
}

unsigned int CAssayDefinitionManagerEDT::GetDefaultNumberOfReplicatesNegativeWithoutIC()
{
    // Controls with and without internal control have separate counts, and each has its own range
    // check.
    return static_cast<unsigned int>(
        GetAssayDefinition()->GetExternalControlList().m_nDefaultNumberOfReplicatesNegativeWithoutIC);
}

void CAssayDefinitionManagerEDT::SetDefaultNumberOfReplicatesNegativeWithoutIC(const unsigned int& count)
{
    // The list is replaced as a whole, so the count with internal control and the positive count
    // are carried over unchanged.
    ChangeCopy(GetAssayDefinition()->GetExternalControlList(), [count](CExternalControlList& list) {
        list.m_nDefaultNumberOfReplicatesNegativeWithoutIC = static_cast<int>(count);
    });
}

int CAssayDefinitionManagerEDT::GetAssayControlNoOfReplicates()
{
    // The replicate count of the assay controls is the one for positive controls; the negative
    // ones are handled by the two pairs above.
    return GetAssayDefinition()->GetExternalControlList().m_nDefaultNumberOfReplicatesPositive;
}

void CAssayDefinitionManagerEDT::SetAssayControlNoOfReplicates(const int& count)
{
    ChangeCopy(GetAssayDefinition()->GetExternalControlList(),
               [count](CExternalControlList& list) { list.m_nDefaultNumberOfReplicatesPositive = count; });
}

bool CAssayDefinitionManagerEDT::GetAssayControlIsOnAllOpRacksOverwritable()
{
    return GetAssayDefinition()->GetExternalControlList().m_bDistributionSchemeChangeable;
}

void CAssayDefinitionManagerEDT::SetAssayControlIsOnAllOpRacksOverwritable(const bool& overwritable)
{
    // This sets the permission for the controls alone. The standards keep their own flag, so the
    // two can differ.
    ChangeCopy(GetAssayDefinition()->GetExternalControlList(),
               [overwritable](CExternalControlList& list) { list.m_bDistributionSchemeChangeable = overwritable; });
}

QString CAssayDefinitionManagerEDT::GetUsedLabwareForAdditionalControls()
{
    // The labware of the additional controls lies in a nested record together with the permission
    // to define such controls and their inventory scan flag.
    return GetAssayDefinition()->GetExternalControlList().m_additionalAssayControls.m_strLabware;
}

void CAssayDefinitionManagerEDT::SetUsedLabwareForAdditionalControls(const QString& labware)
{
    // The labware is stored even if additional controls are not allowed, because the permission is
    // a separate field and is not consulted here.
    ChangeCopy(GetAssayDefinition()->GetExternalControlList(),
               [&labware](CExternalControlList& list) { list.m_additionalAssayControls.m_strLabware = labware; });
}

bool CAssayDefinitionManagerEDT::GetAdditionalAssayControlsCanBeDefined()
{
    return GetAssayDefinition()->GetExternalControlList().m_additionalAssayControls.m_bAdditionalAssayControlsAllowed;
}

void CAssayDefinitionManagerEDT::SetAdditionalAssayControlsCanBeDefined(const bool& allowed)
{
    // Withdrawing the permission leaves the stored labware and the scan flag in place, so they are
    // still there when it is granted again.
    ChangeCopy(GetAssayDefinition()->GetExternalControlList(), [allowed](CExternalControlList& list) {
        list.m_additionalAssayControls.m_bAdditionalAssayControlsAllowed = allowed;
    });
}

bool CAssayDefinitionManagerEDT::GetExtControlSkipMiniInventoryScan()
{
    return GetAssayDefinition()->GetExternalControlList().m_additionalAssayControls.m_bSkipMiniInventoryScan;
}

void CAssayDefinitionManagerEDT::SetExtControlSkipMiniInventoryScan(const bool& skip)
{
    // This flag applies to the additional controls. The master mix and the standard dilution each
    // have a skip flag of their own.
    ChangeCopy(GetAssayDefinition()->GetExternalControlList(),
               [skip](CExternalControlList& list) { list.m_additionalAssayControls.m_bSkipMiniInventoryScan = skip; });
}

int CAssayDefinitionManagerEDT::GetAssayControlsExtraVolume()
{
    // The extra volume belongs to the control list itself, not to the nested record of additional
    // controls.
    return GetAssayDefinition()->GetExternalControlList().m_nExtraVolume;
}

void CAssayDefinitionManagerEDT::SetAssayControlsExtraVolume(const int& volume)
{
    // ValidateExtraVolumeLimit gives the permitted range for this value, and it has to be called
    // separately, before the value is stored.
    ChangeCopy(GetAssayDefinition()->GetExternalControlList(),
               [volume](CExternalControlList& list) { list.m_nExtraVolume = volume; });
}
} // namespace AcsEditor
