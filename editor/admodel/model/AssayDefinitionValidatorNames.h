/*
 * Defines the string keys for validators as compile-time constants, so that the code registering a
 * validator and the code switching it can share one spelling. A mistyped constant stops the build,
 * whereas a mistyped literal would simply be a different key. Each constant is a view of a string
 * literal, which lives as long as the program, so it needs no allocation and is ready before any
 * dynamic initialisation runs. Being inline, each is one object however many source files include
 * the header.
 */
#pragma once

#include <QLatin1String>

// The names under which the editor model's properties register their validators. A name is the
// handle that enables and disables a validator of one property; several properties may register
// validators under the same name (each property switches its own).
namespace AcsEditor::AssayDefinitionValidatorNames
{
// Definition identity, files and packages.
inline constexpr QLatin1String IsCommentValid{"IsCommentValid"};
// The text between the quotes is the key at run time, and the compiler does not compare it with
// the identifier. Here the two agree throughout, so a rename has to change both to keep that.
inline constexpr QLatin1String EmptyNameValidator{"EmptyNameValidator"};
inline constexpr QLatin1String ADPackageValidator{"ADPackageValidator"};
// This text is also the tail of "EmptyNameValidator", so keys have to be compared whole; a search
// by ending or substring would confuse the two.
inline constexpr QLatin1String NameValidator{"NameValidator"};
inline constexpr QLatin1String NameLengthValidator{"NameLengthValidator"};
inline constexpr QLatin1String AssayDefinitionNameConflictValidator{"AssayDefinitionNameConflictValidator"};
inline constexpr QLatin1String ADFileNameValidator{"ADFileNameValidator"};
inline constexpr QLatin1String ADFileNameLengthValidator{"ADFileNameLengthValidator"};
inline constexpr QLatin1String ADFileExistValidator{"ADFileExistValidator"};

// Time frames, temperatures, output and sample input.
inline constexpr QLatin1String RangeForTimeFramesValidator{"RangeForTimeFramesValidator"};
inline constexpr QLatin1String RangeForTargetTemperatureValidator{"RangeForTargetTemperatureValidator"};
// The same text ends "ReagentTargetCoolingTempValidator" in the next group, yet the two are
// separate keys.
inline constexpr QLatin1String TargetCoolingTempValidator{"TargetCoolingTempValidator"};
inline constexpr QLatin1String LabwareCategoryValidator{"LabwareCategoryValidator"};
inline constexpr QLatin1String OutputPlateValidator{"OutputPlateValidator"};
inline constexpr QLatin1String LiquidGroupForAssayOutputValidator{"LiquidGroupForAssayOutputValidator"};
inline constexpr QLatin1String LiquidGroupForSampleInputValidator{"LiquidGroupForSampleInputValidator"};
inline constexpr QLatin1String TemplateVolumeValidator{"TemplateVolumeValidator"};
inline constexpr QLatin1String NoOfReplicatesValidator{"NoOfReplicatesValidator"};
inline constexpr QLatin1String ExtraVolumeValidator{"ExtraVolumeValidator"};

// Master mix, reagents and mixing options.
inline constexpr QLatin1String ReagentTargetCoolingTempValidator{"ReagentTargetCoolingTempValidator"};
inline constexpr QLatin1String MasterMixVolumeSampleValidator{"MasterMixVolumeSampleValidator"};
inline constexpr QLatin1String ExtraVolumeMasterMixValidator{"ExtraVolumeMasterMixValidator"};
// Not every key ends in "Validator": this one and the "Is..." keys do not, so code cannot
// recognise a key by its suffix.
inline constexpr QLatin1String ExtraVolumeReagentMasterMix{"ExtraVolumeReagentMasterMix"};
inline constexpr QLatin1String LiquidGroupForMasterMixValidator{"LiquidGroupForMasterMixValidator"};
inline constexpr QLatin1String LiquidGroupForMasterMixSplitValidator{"LiquidGroupForMasterMixSplitValidator"};
inline constexpr QLatin1String LiquidGroupForMixingOptionsValidator{"LiquidGroupForMixingOptionsValidator"};
inline constexpr QLatin1String TipTypeForMixingOptionsValidator{"TipTypeForMixingOptionsValidator"};
inline constexpr QLatin1String MixDefinitionsStepsValidator{"MixDefinitionsStepsValidator"};
// The braces hold one literal moved to its own line for length; the key contains no line break or
// spaces.
inline constexpr QLatin1String TotalReactionVolumeValidatorForStringFormat{
    "TotalReactionVolumeValidatorForStringFormat"};
inline constexpr QLatin1String IsTotalReactionVolumeSampleValid{"IsTotalReactionVolumeSampleValid"};
inline constexpr QLatin1String SelectedLabwareForMMListValidator{"SelectedLabwareForMMListValidator"};
inline constexpr QLatin1String ReagentForMMListValidator{"ReagentForMMListValidator"};
// Worded as the negative, unlike the range key after it. The key is only a handle and carries no
// result, so the wording does not tell which outcome a validator returns.
inline constexpr QLatin1String IsExtraVolumeListNonUnique{"IsExtraVolumeListNonUnique"};
inline constexpr QLatin1String IsExtraVolumeListRangeValid{"IsExtraVolumeListRangeValid"};

// Assay standards and their dilution series.
inline constexpr QLatin1String AssayStdNoOfReplicatesValidator{"AssayStdNoOfReplicatesValidator"};
inline constexpr QLatin1String AssayStandardsExtraVolumeRangeValidator{"AssayStandardsExtraVolumeRangeValidator"};
inline constexpr QLatin1String AssayStandardsVolumeValidator{"AssayStandardsVolumeValidator"};
inline constexpr QLatin1String AssayStandardsLiquidGroupValidator{"AssayStandardsLiquidGroupValidator"};
inline constexpr QLatin1String LiquidGroupForAddAssayStandardInputValidator{
    "LiquidGroupForAddAssayStandardInputValidator"};
inline constexpr QLatin1String StandardSeriesNameValidator{"StandardSeriesNameValidator"};
inline constexpr QLatin1String DilutionBufferNameValidator{"DilutionBufferNameValidator"};
inline constexpr QLatin1String MinStandardTransferVolumeValidator{"MinStandardTransferVolumeValidator"};
inline constexpr QLatin1String MinDiluentTransferVolumeValidator{"MinDiluentTransferVolumeValidator"};
inline constexpr QLatin1String MinStandardVolumeForStandardSeriesValidator{
    "MinStandardVolumeForStandardSeriesValidator"};
inline constexpr QLatin1String ExtraVolumeForDilutionBufferValidator{"ExtraVolumeForDilutionBufferValidator"};
inline constexpr QLatin1String LabwareProvidedStandardValidator{"LabwareProvidedStandardValidator"};
inline constexpr QLatin1String LabwareDilutedStandardValidator{"LabwareDilutedStandardValidator"};
inline constexpr QLatin1String LabwareDilutionBufferValidator{"LabwareDilutionBufferValidator"};
inline constexpr QLatin1String DilutionBufferLiquidGroupValidator{"DilutionBufferLiquidGroupValidator"};
inline constexpr QLatin1String StandardSeriesLiquidGroupValidator{"StandardSeriesLiquidGroupValidator"};
inline constexpr QLatin1String DefinedAssayStandardsListValidity{"DefinedAssayStandardsListValidity"};

// Assay controls, the NTC and the concentration unit.
inline constexpr QLatin1String ConcentrationUnitValidator{"ConcentrationUnitValidator"};
inline constexpr QLatin1String AssayControlNoOfReplicatesValidator{"AssayControlNoOfReplicatesValidator"};
// Ends in "LimitValidator", while the corresponding key for standards ends in "RangeValidator";
// replacing "Standards" with "Controls" in that text would give a key that is not defined here.
inline constexpr QLatin1String AssayControlsExtraVolumeLimitValidator{"AssayControlsExtraVolumeLimitValidator"};
inline constexpr QLatin1String AssayControlsLabwareListValidator{"AssayControlsLabwareListValidator"};
inline constexpr QLatin1String DefaultNumberOfReplicatesNegativeWithICRangeValidator{
    "DefaultNumberOfReplicatesNegativeWithICRangeValidator"};
// Differs from the key before it only by "out" in the middle, so the two are easily swapped, and
// the compiler would accept either since both have the same type.
inline constexpr QLatin1String DefaultNumberOfReplicatesNegativeWithoutICRangeValidator{
    "DefaultNumberOfReplicatesNegativeWithoutICRangeValidator"};
inline constexpr QLatin1String UsedLabwareNTCValidator{"UsedLabwareNTCValidator"};
inline constexpr QLatin1String AssayControlListValidator{"AssayControlListValidator"};

// Panels.
inline constexpr QLatin1String PanelValidator{"PanelValidator"};
// Independent of "PanelValidator": under whole-name matching, switching one key does not reach a
// validator registered under the other.
inline constexpr QLatin1String SelectedPanelsValidator{"SelectedPanelsValidator"};
} // namespace AcsEditor::AssayDefinitionValidatorNames
