#pragma once

// The validators the property table names, with the type of value each judges. Until their checks
// land they pass every value.
#define ACS_MODEL_VALIDATORS(X)                                                                                        \
    X(QString, ConcentrationUnitValidator)                                                                             \
    X(unsigned int, DefaultNumberOfReplicatesNegativeWithICRangeValidator)                                             \
    X(unsigned int, DefaultNumberOfReplicatesNegativeWithoutICRangeValidator)                                          \
    X(QString, UsedLabwareNTCValidator)                                                                                \
    X(int, RangeForTimeFramesValidator)                                                                                \
    X(int, RangeForTargetTemperatureValidator)                                                                         \
    X(QString, LabwareCategoryValidator)                                                                               \
    X(QString, OutputPlateValidator)                                                                                   \
    X(QString, LiquidGroupForAssayOutputValidator)                                                                     \
    X(double, TemplateVolumeValidator)                                                                                 \
    X(int, NoOfReplicatesValidator)                                                                                    \
    X(int, TargetCoolingTempValidator)                                                                                 \
    X(QString, LiquidGroupForSampleInputValidator)                                                                     \
    X(int, ExtraVolumeValidator)                                                                                       \
    X(int, ReagentTargetCoolingTempValidator)                                                                          \
    X(double, MasterMixVolumeSampleValidator)                                                                          \
    X(int, ExtraVolumeMasterMixValidator)                                                                              \
    X(QString, LiquidGroupForMasterMixValidator)                                                                       \
    X(QString, LiquidGroupForMasterMixSplitValidator)                                                                  \
    X(double, ExtraVolumeReagentMasterMix)                                                                             \
    X(QList<CLabwareForMM>, SelectedLabwareForMMListValidator)                                                         \
    X(QList<CStandard>, DefinedAssayStandardsListValidity)                                                             \
    X(int, AssayStdNoOfReplicatesValidator)                                                                            \
    X(QString, LiquidGroupForAddAssayStandardInputValidator)                                                           \
    X(QString, AssayStandardsLiquidGroupValidator)                                                                     \
    X(int, AssayStandardsExtraVolumeRangeValidator)                                                                    \
    X(double, AssayStandardsVolumeValidator)                                                                           \
    X(QString, StandardSeriesNameValidator)                                                                            \
    X(QString, DilutionBufferNameValidator)                                                                            \
    X(double, MinStandardTransferVolumeValidator)                                                                      \
    X(double, MinDiluentTransferVolumeValidator)                                                                       \
    X(int, ExtraVolumeForDilutionBufferValidator)                                                                      \
    X(double, MinStandardVolumeForStandardSeriesValidator)                                                             \
    X(QString, LabwareProvidedStandardValidator)                                                                       \
    X(QString, LabwareDilutedStandardValidator)                                                                        \
    X(QString, LabwareDilutionBufferValidator)                                                                         \
    X(QString, DilutionBufferLiquidGroupValidator)                                                                     \
    X(QString, StandardSeriesLiquidGroupValidator)                                                                     \
    X(QList<CReagentForMM>, ReagentForMMListValidator)                                                                 \
    X(QString, TotalReactionVolumeValidatorForStringFormat)                                                            \
    X(QString, IsTotalReactionVolumeSampleValid)                                                                       \
    X(QList<CExtraVolumeItemEdt>, IsExtraVolumeListNonUnique)                                                          \
    X(QList<CExtraVolumeItemEdt>, IsExtraVolumeListRangeValid)                                                         \
    X(QString, IsCommentValid)                                                                                         \
    X(QString, EmptyNameValidator)                                                                                     \
    X(QString, ADPackageValidator)                                                                                     \
    X(QString, NameValidator)                                                                                          \
    X(QString, ADNameCharactersValidator)                                                                              \
    X(QString, NameLengthValidator)                                                                                    \
    X(QString, AssayDefinitionNameConflictValidator)                                                                   \
    X(QString, ADFileNameValidator)                                                                                    \
    X(QString, ADFileNameLengthValidator)                                                                              \
    X(QString, ADFileExistValidator)                                                                                   \
    X(int, AssayControlNoOfReplicatesValidator)                                                                        \
    X(QString, AssayControlsLabwareListValidator)                                                                      \
    X(int, AssayControlsExtraVolumeLimitValidator)                                                                     \
    X(QList<CExternalControl>, AssayControlListValidator)                                                              \
    X(QString, LiquidGroupForMixingOptionsValidator)                                                                   \
    X(QString, TipTypeForMixingOptionsValidator)                                                                       \
    X(int, MixDefinitionsStepsValidator)                                                                               \
    X(QString, PanelValidator)                                                                                         \
    X(QList<CCustomizedPanel>, SelectedPanelsValidator)
