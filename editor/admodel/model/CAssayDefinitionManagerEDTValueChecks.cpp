// The checks of the values of the sample input, the output, the coolings, the time frames, the
// master mix, the assay standards and controls, and the lookup lists they compare with.
#include "CAssayDefinitionManagerEDT.h"
#include "RefuseWith.h"

#include "editor/admodel/definitions/CLiquidGroupManager.h"
#include "editor/admodel/properties/CPropertyValueConverter.h"

#include <cmath>

namespace AcsEditor
{
namespace
{
// The extra volume of assay standards and assay controls, in microlitres.
constexpr int kExtraVolumeLimitMin = 1;
// ValidateExtraVolumeLimit compares with this fixed pair, while ValidateExtraVolume and
// ValidateExtraVolumeMasterMix take their bounds from the limits record. Changing that record
// therefore does not move this range.
constexpr int kExtraVolumeLimitMax = 100;
// The steps of a mix definition.
constexpr int kMixStepsMin = 1;
// Both bounds are also written into the refusal text of ValidateMixDefinitionsSteps, so a change
// here changes the check and its message together.
constexpr int kMixStepsMax = 10;

// Both ends belong to the range: with bounds 1 and 10, the values 1 and 10 pass while 0 and 11
// fail. If lower is greater than upper, nothing passes. All three arguments should have the same
// type, because a double value with int bounds fits neither overload better and does not compile.
bool InRange(int value, int lower, int upper)
{
    return lower <= value && value <= upper;
}

// A volume that is not a number, or not finite, lies in no range.
bool InRange(double value, double lower, double upper)
{
    // NaN would already fail both comparisons. The finite test adds the case of an infinite value,
    // which would pass if the upper bound were infinite too.
    return std::isfinite(value) && lower <= value && value <= upper;
}

// Zero is refused as well as negative values. The finite test is needed because positive infinity
// is greater than zero and would otherwise pass.
bool IsPositiveVolume(double value)
{
    return std::isfinite(value) && value > 0.0;
}
} // namespace

// This check shows the pattern of the others. The right side of || runs only when the test fails,
// so message stays untouched for a good value. On failure the method returns what RefuseWith
// returns, after handing it the text for this field.
bool CAssayDefinitionManagerEDT::ValidateRangeForTimeFrames(const int& minutes, QString& message)
{
    const CAssayDefinitionLimits& limits = GetLimits();
    // The minutes are compared as the user enters them, before SetMaxDurationRun and its siblings
    // multiply them by the factor of the time periods.
    return InRange(minutes, limits.m_nTimeFrameMin, limits.m_nTimeFrameMax) || RefuseWith(message, GetTimeFrameError());
}

bool CAssayDefinitionManagerEDT::ValidateRangeForTargetTemperature(const int& degrees, QString& message)
{
    const CAssayDefinitionLimits& limits = GetLimits();
    // The limits are whole degrees, like the argument. The conversion to the stored tenths happens
    // later, in SetTargetTemperature.
    return InRange(degrees, limits.m_nTargetTemperatureMin, limits.m_nTargetTemperatureMax)
           || RefuseWith(message, GetTargetTemperatureError());
}

bool CAssayDefinitionManagerEDT::ValidateTargetCoolingTemp(const int& degrees, QString& message)
{
    const CAssayDefinitionLimits& limits = GetLimits();
    return InRange(degrees, limits.m_nTargetCoolingTemperatureMin, limits.m_nTargetCoolingTemperatureMax)
           || RefuseWith(message, GetTargetCoolingTempError());
}

bool CAssayDefinitionManagerEDT::ValidateNoOfReplicates(const int& replicates, QString& message)
{
    const CAssayDefinitionLimits& limits = GetLimits();
    return InRange(replicates, limits.m_nReplicatesMin, limits.m_nReplicatesMax)
           || RefuseWith(message, GetNoOfReplicatesError());
}

bool CAssayDefinitionManagerEDT::ValidateExtraVolume(const int& volume, QString& message)
{
    const CAssayDefinitionLimits& limits = GetLimits();
    return InRange(volume, limits.m_nExtraVolumeMin, limits.m_nExtraVolumeMax)
           || RefuseWith(message, GetExtraVolumeError());
}

bool CAssayDefinitionManagerEDT::ValidateTemplateVolume(const double& volume, QString& message)
{
    const CAssayDefinitionLimits& limits = GetLimits();
    return InRange(volume, limits.m_dSampleVolumeMin, limits.m_dSampleVolumeMax)
           || RefuseWith(message, GetTemplateVolumeError());
}

// The category must equal one of the options held in the manager, letter case included. While the
// options are empty, every category is refused.
bool CAssayDefinitionManagerEDT::ValidateLabwareCategory(const QString& category, QString& message)
{
    return m_labwareCategoryOptions.contains(category) || RefuseWith(message, GetLabwareCategoryError());
}

bool CAssayDefinitionManagerEDT::ValidateOutputPlate(const QString& plate, QString& message)
{
    // The permitted plates depend on the category now stored in the working definition, not on an
    // argument. A new category must therefore be stored before its plate is checked, and a plate
    // accepted earlier can be refused after the category changes.
    const QString category = GetAssayDefinition()->GetLabwareCategoryOutput();
    return GetOutputPlatesForLabwareCategory(category).contains(plate) || RefuseWith(message, GetOutputPlateError());
}

bool CAssayDefinitionManagerEDT::ValidateLiquidGroupName(const QString& liquidGroup, QString& message)
{
    return GetLiquidGroupNameList().contains(liquidGroup) || RefuseWith(message, GetLiquidGroupNameError());
}

bool CAssayDefinitionManagerEDT::ValidateReagentTargetCoolingTemp(const int& degrees, QString& message)
{
    const CAssayDefinitionLimits& limits = GetLimits();
    return InRange(degrees, limits.m_nReagentCoolingTemperatureMin, limits.m_nReagentCoolingTemperatureMax)
           || RefuseWith(message, GetReagentCoolingTargetTempError());
}

bool CAssayDefinitionManagerEDT::ValidateMasterMixVolumeSample(const double& volume, QString& message)
{
    // At most what one reagent of the mix may hold.
    const CAssayDefinitionLimits& limits = GetLimits();
    // The lower bound is a limit of its own, whereas the upper one is shared with the reagents.
    // Raising the reagent maximum also raises what is accepted here.
    return InRange(volume, limits.m_dMasterMixVolumeSampleMin, limits.m_dReagentVolumeMax)
           || RefuseWith(message, Text(QStringLiteral("MasterMixVolumeSampleError")));
}

bool CAssayDefinitionManagerEDT::ValidateExtraVolumeMasterMix(const int& volume, QString& message)
{
    const CAssayDefinitionLimits& limits = GetLimits();
    return InRange(volume, limits.m_nMasterMixExtraVolumeMin, limits.m_nMasterMixExtraVolumeMax)
           || RefuseWith(message, GetMasterMixExtraVolumeError());
}

// Zero is allowed and means no extra volume. There is no upper bound, but infinity and NaN are
// refused by the finite test.
bool CAssayDefinitionManagerEDT::ValidateExtraVolumeReagentMasterMix(const double& volume, QString& message)
{
    return (std::isfinite(volume) && volume >= 0.0)
           || RefuseWith(message, QStringLiteral("Extra volume reagents negative value not permitted."));
}

bool CAssayDefinitionManagerEDT::ValidateTipTypeForMixingOptions(const QString& tipType, QString& message)
{
    // Being in the list is not enough: the default entry is refused even if the list contains it,
    // so a deliberate choice is required. The empty text is refused first, whatever the list
    // holds.
    return (!tipType.isEmpty() && GetTipTypeList().contains(tipType) && tipType != GetDefaultTipTypeForMixingOptions())
           || RefuseWith(message, GetTipTypeForMixingOptionsError());
}

bool CAssayDefinitionManagerEDT::ValidateMixDefinitionsSteps(const int& steps, QString& message)
{
    // The two arg calls fill %1 and then %2, which gives "Enter steps between 1 and 10."
    return InRange(steps, kMixStepsMin, kMixStepsMax)
           || RefuseWith(message, QStringLiteral("Enter steps between %1 and %2.").arg(kMixStepsMin).arg(kMixStepsMax));
}

// The volume arrives as text because the field may be left blank, which counts as valid. Otherwise
// the text must convert to a number, and that number must not exceed the stored sample volume plus
// the stored master mix volume. With 10 and 15 stored the sum is 25, so "25" and "20" pass and
// "30" is refused.
bool CAssayDefinitionManagerEDT::ValidateTotalReactionVolumeForStringFormat(const QString& volume, QString& message)
{
    if (volume.trimmed().isEmpty())
        return true;
    double total = 0.0;
    // The result of the conversion has to be tested before total is used, since total would
    // otherwise still be able to hold its starting 0.0 and pass the comparison below.
    if (!CPropertyValueConverter::GetInstance().FromText(volume, total))
        return RefuseWith(message, GetMasterMixTotalReactionVolumeError());
    const CAssayDefinition& definition = *GetAssayDefinition();
    // Both volumes are read from the working definition, so the same text can change from valid to
    // refused after SetTemplateVolume or SetMasterMixVolumeSample.
    const double sum = definition.GetSampleOptions().GetPipettingInfo().GetVolume()
                       + definition.GetMasterMix().m_pipettingInfo.GetVolume();
    return !(sum < total) || RefuseWith(message, GetMasterMixTotalReactionVolumeError());
}

bool CAssayDefinitionManagerEDT::ValidateSelectedLabwareForMMList(const QList<CLabwareForMM>& labware, QString& message)
{
    return !labware.isEmpty() || RefuseWith(message, QStringLiteral("Labware list should not be empty."));
}

bool CAssayDefinitionManagerEDT::ValidateAssayStdNoOfReplicates(const int& replicates, QString& message)
{
    const CAssayDefinitionLimits& limits = GetLimits();
    // Standards, controls and samples share the same replicate limits; these checks differ in the
    // message they give.
    return InRange(replicates, limits.m_nReplicatesMin, limits.m_nReplicatesMax)
           || RefuseWith(message, GetADAssayStandardsNoOfReplicatesError());
}

bool CAssayDefinitionManagerEDT::ValidateExtraVolumeLimit(const int& volume, QString& message)
{
    return InRange(volume, kExtraVolumeLimitMin, kExtraVolumeLimitMax)
           || RefuseWith(message, GetAssayControlsExtraVolumeLimitError());
}

bool CAssayDefinitionManagerEDT::ValidateAssayStandardsVolume(const double& volume, QString& message)
{
    const CAssayDefinitionLimits& limits = GetLimits();
    // The lower bound is the one of the sample volume, while the upper bound belongs to the
    // standards alone.
    return InRange(volume, limits.m_dSampleVolumeMin, limits.m_dStandardVolumeMax)
           || RefuseWith(message, GetAssayStandardsVolumeError());
}

bool CAssayDefinitionManagerEDT::ValidateMinStandardTransferVolume(const double& volume, QString& message)
{
    // The minimum transfer volumes have no upper bound here. Any finite volume above zero passes,
    // for example 0.1.
    return IsPositiveVolume(volume) || RefuseWith(message, GetAssayStandardsVolumeError());
}

bool CAssayDefinitionManagerEDT::ValidateMinDiluentTransferVolume(const double& volume, QString& message)
{
    return IsPositiveVolume(volume) || RefuseWith(message, GetAssayStandardsVolumeError());
}

bool CAssayDefinitionManagerEDT::ValidateMinStandardVolumeForStandardSeries(const double& volume, QString& message)
{
    return IsPositiveVolume(volume) || RefuseWith(message, GetAssayStandardsVolumeError());
}

bool CAssayDefinitionManagerEDT::ValidateExtraVolumeForDilutionBuffer(const int& volume, QString& message)
{
    // An int cannot be NaN or infinite, so the plain comparison is enough and IsPositiveVolume is
    // not needed. The smallest accepted volume is 1.
    return volume > 0 || RefuseWith(message, GetAssayStandardsVolumeError());
}

bool CAssayDefinitionManagerEDT::ValidateDilutionTabName(const QString& name, QString& message)
{
    return !name.isEmpty() || RefuseWith(message, GetDilutionTabNameError());
}

bool CAssayDefinitionManagerEDT::ValidateDilutionLabware(const QString& labware, QString& message)
{
    // The name is not looked up in a list. It is refused when it is empty or equals what
    // GetUsedLabwareStandard returns, and any other text passes.
    return (!labware.isEmpty() && labware != GetUsedLabwareStandard())
           || RefuseWith(message, GetDefaultUsedLabwareStandardError());
}

bool CAssayDefinitionManagerEDT::ValidateAssayStandardsLiquidGroup(const QString& liquidGroup, QString& message)
{
    return GetLiquidGroupNameList().contains(liquidGroup)
           || RefuseWith(message, GetLiquidGroupNameErrorAssayStandards());
}

bool CAssayDefinitionManagerEDT::ValidateDilutionBufferLiquidGroup(const QString& liquidGroup, QString& message)
{
    return GetLiquidGroupNameList().contains(liquidGroup)
           || RefuseWith(message, GetLiquidGroupNameErrorAddAssayStandard());
}

bool CAssayDefinitionManagerEDT::ValidateStandardSeriesLiquidGroup(const QString& liquidGroup, QString& message)
{
    // Forwarding keeps the series and the dilution buffer on the same list of names and the same
    // message, so a change to the buffer's check applies to both.
    return ValidateDilutionBufferLiquidGroup(liquidGroup, message);
}

bool CAssayDefinitionManagerEDT::ValidateLiquidGroupForAddAssayStandardInput(const QString& liquidGroup,
                                                                             QString& message)
{
    // The names come from the liquid group manager here, not from GetLiquidGroupNameList as in the
    // other liquid group checks. A name can therefore pass one check and fail the other if the two
    // lists differ.
    return CLiquidGroupManager::GetInstance().GetLiquidGroupNames().contains(liquidGroup)
           || RefuseWith(message, GetLiquidGroupNameErrorAddAssayStandard());
}

bool CAssayDefinitionManagerEDT::ValidateDefinedAssayStandardsList(const QList<CStandard>& standards, QString& message)
{
    return !standards.isEmpty() || RefuseWith(message, GetDefinedAssayStandardsListValidError());
}

bool CAssayDefinitionManagerEDT::ValidateConcentrationUnit(const QString& unit, QString& message)
{
    // A unit made only of spaces counts as missing. The trimming affects just this test; the
    // caller's text keeps its spaces.
    return !unit.trimmed().isEmpty() || RefuseWith(message, GetConcentrationUnitError());
}

bool CAssayDefinitionManagerEDT::ValidateAssayControlNoOfReplicates(const int& replicates, QString& message)
{
    const CAssayDefinitionLimits& limits = GetLimits();
    return InRange(replicates, limits.m_nReplicatesMin, limits.m_nReplicatesMax)
           || RefuseWith(message, GetADAssayControlsNoOfReplicatesError());
}

bool CAssayDefinitionManagerEDT::ValidateDefaultNumberOfReplicatesNegativeWithICRange(const unsigned int& replicates,
                                                                                      QString& message)
{
    const CAssayDefinitionLimits& limits = GetLimits();
    // The count is unsigned, so the int limits are cast to keep signed and unsigned values from
    // being mixed in the comparison. The limits must not be negative: a minimum of -1 would turn
    // into the largest unsigned value and refuse nearly every count.
    return (unsigned(limits.m_nNtcReplicatesWithIcMin) <= replicates
            && replicates <= unsigned(limits.m_nNtcReplicatesWithIcMax))
           || RefuseWith(message, GetNumberOfReplicatesNegativeWithICError());
}

bool CAssayDefinitionManagerEDT::ValidateDefaultNumberOfReplicatesNegativeWithoutICRange(const unsigned int& replicates,
                                                                                         QString& message)
{
    const CAssayDefinitionLimits& limits = GetLimits();
    // The casts follow the same rule as in the check with internal control, but this range has its
    // own pair of limits, so the two counts can be bounded differently.
    return (unsigned(limits.m_nNtcReplicatesWithoutIcMin) <= replicates
            && replicates <= unsigned(limits.m_nNtcReplicatesWithoutIcMax))
           || RefuseWith(message, GetNumberOfReplicatesNegativeWithoutICError());
}

bool CAssayDefinitionManagerEDT::ValidateAssayControlsLabwareList(const QString& labware, QString& message)
{
    // As for the mixing tip type, the default entry does not count as a choice. Unlike there,
    // membership in a list is not tested.
    return (!labware.isEmpty() && labware != GetDefaultUsedLabwareForAdditionalControls())
           || RefuseWith(message, GetDefaultUsedLabwareForAdditionalControlsError());
}

bool CAssayDefinitionManagerEDT::ValidateUsedLabwareNTC(const QString& labware, QString& message)
{
    return m_usedLabwareNTCOptions.contains(labware) || RefuseWith(message, GetUsedLabwareNTCError());
}

// The permitted range depends on the reagent itself: its kind selects the minimum and its liquid
// group the maximum. Two reagents with the same volume can therefore get different answers.
bool CAssayDefinitionManagerEDT::CheckReagentVolume(const CReagent& reagent, QString& message)
{
    const CAssayDefinitionLimits& limits = GetLimits();
    const double volume = reagent.m_pipettingInfo.GetVolume();
    const double minimum = reagent.m_bIsInternalControl ? limits.m_dInternalControlVolumeMin
                                                        : limits.m_dReagentVolumeMin;
    // The maximum does not come from the limits record. Changing the reagent's liquid group can
    // make an unchanged volume invalid.
    const double maximum = GetLiquidGroupMaxVolume(reagent.m_pipettingInfo.m_pipetParameters.m_strLiquidGroupName);
    return InRange(volume, minimum, maximum) || RefuseWith(message, GetMMReagentVolumeError());
}

double CAssayDefinitionManagerEDT::GetLiquidGroupMaxVolume(const QString& liquidGroupName)
{
    // The group is searched in the working definition's own list. The lookup gives a null pointer
    // for a name it does not find, and the default maximum then applies, so an unknown group does
    // not by itself refuse a reagent.
    if (const SCRIPTMODEL_NS::CLiquidGroup* group = GetAssayDefinition()->GetLiquidGroupList().FindLiquidGroup(
            liquidGroupName))
        return CLiquidGroupManager::GetInstance().GetMaxVolume(*group);
    return CLiquidGroupManager::kDefaultMaxVolume;
}

bool CAssayDefinitionManagerEDT::CheckLabwareListNotEmpty(const QStringList& labware, QString& message)
{
    return !labware.isEmpty() || RefuseWith(message, GetMasterMixLabwareListSizeError());
}

bool CAssayDefinitionManagerEDT::IsAdditionalControlsLabware(const QString& labware, QString& message)
{
    // Despite its question-like name, this works as the Validate methods do and passes the refusal
    // text on when the labware is not in the list.
    return m_additionalControlsLabware.contains(labware) || RefuseWith(message, GetSelectALabwareFromListError());
}
} // namespace AcsEditor
