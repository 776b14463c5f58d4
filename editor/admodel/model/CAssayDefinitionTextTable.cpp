// The text table of the editor model.
#include "CAssayDefinitionTextTable.h"

#include <QStringView>

#include <utility>

namespace AcsEditor
{
namespace
{
// "Enter value between 1 and 10.": a range message, its ends already written out.
QString Range(QStringView lead, const QString& lower, const QString& upper)
{
    // Nothing is put between the lead and the lower end, so the lead has to bring its own trailing
    // space, as "Enter value between " does. The ends are printed in the order given, without a
    // test that the lower one is the smaller. The view is only read during the call: toString()
    // copies its characters, so the returned text does not depend on the lead staying alive.
    return lead.toString() + lower + QStringLiteral(" and ") + upper + QLatin1Char('.');
}

// Meant for limits held as whole numbers, such as the time frame, the temperatures and the
// replicates. A double passed straight in would also land on this overload and lose its fraction,
// so 0.5 would be shown as 0. Volume limits therefore have to go through Volume() first, which
// selects the overload that takes two texts.
QString Range(QStringView lead, int lower, int upper)
{
    // QString::number writes plain decimal digits without group separators and regardless of the
    // user's locale: 1200 becomes "1200" and -5 becomes "-5".
    return Range(lead, QString::number(lower), QString::number(upper));
}

// For a range whose lower end is already text while the upper one is still a number. The Z shift
// message uses it with a fixed 0 as its lower end: with an upper limit of 5, it reads "Enter a
// value between 0 and 5."
QString Range(QStringView lead, const QString& lower, int upper)
{
    // Only the upper end is converted here. The lower text is handed on unchanged, so the
    // punctuation stays in one place, the overload that takes two texts.
    return Range(lead, lower, QString::number(upper));
}

// A volume limit in the general form with six digits: 0.01 is "0.01", 100 is "100".
QString Volume(double volume)
{
    // Trailing zeros are dropped, and the decimal separator is a point in every locale. Six
    // significant digits also mean rounding: 1234.567 is shown as "1234.57", so a limit with more
    // digits than that would differ slightly between the message and the check. Very large or very
    // small values switch to exponent form, for example 1000000 to "1e+06" and 0.00001 to "1e-05".
    return QString::number(volume, 'g', 6);
}
} // namespace

// Gives the sign as a one-character string, ready to be joined with a unit letter. It needs
// nothing from the table, so it can be called before FillTextTable.
QString CAssayDefinitionTextTable::GetMicroSign()
{
    return QString(QChar(0xB5));
}

// Returns the text stored under exactly this key; upper and lower case count, as in any QString
// comparison. An unknown key gives an empty string and no error, so a misspelt key shows up only
// as a missing text on the caller's side.
QString CAssayDefinitionTextTable::Text(const QString& key)
{
    // Looking up with [] in a modifiable Qt map is not a pure read: a key that is missing is added
    // with an empty text. FillTextTable leaves existing keys alone, so a key asked for before the
    // table is filled would stay empty afterwards. The table therefore has to be filled before the
    // first lookup.
    return m_texts[key];
}

// Builds the full set of default texts and adds those whose keys are not yet in the table. The
// limits are written into the messages as digits at this moment and are not consulted again. If
// the table is filled with a time frame maximum of 60 and then filled again with 90, the message
// still names 60, because its key already exists. The limits must therefore have their final
// values before the first call.
void CAssayDefinitionTextTable::FillTextTable(const CAssayDefinitionLimits& limits)
{
    // The keys are a contract with the callers of Text, odd spellings included: after a rename
    // here, the old key yields an empty string. Several keys carry the same words but have
    // separate entries, so one can be reworded without touching the others. Only entries built
    // with Range or QString::number follow the limits. The others hold their numbers as fixed
    // words, such as "between 1 and 50", and have to be edited by hand when a limit changes.
    // Besides messages, the table holds default choices, reserved reagent names and file names, so
    // changing a text can change more than what is displayed.
    const std::pair<QString, QString> entries[] = {
        {QStringLiteral("AssayStandardsError"), QStringLiteral("Select whether assay uses assay standards or not.")},
        {QStringLiteral("ConcentrationUnitError"),
         QStringLiteral("Enter the concentration unit used for assay standards/assay controls.")},
        {QStringLiteral("PositiveAssayControlsError"),
         QStringLiteral("Select whether assay uses positive assay controls or not.")},
        {QStringLiteral("NoTemplateControlError"),
         QStringLiteral("Select whether assay uses no template control (NTC) or not.")},
        {QStringLiteral("InternalControlError"), QStringLiteral("Select whether assay uses internal control or not.")},
        {QStringLiteral("DefaultNumberOfReplicatesNegativeWithICError"),
         QStringLiteral("Enter a number of replicates for the NTC processed with MM containing IC.")},
        {QStringLiteral("NumberOfReplicatesNegativeWithICError"), QStringLiteral("Enter value between 1 and 50.")},
        {QStringLiteral("DefaultNumberOfReplicatesNegativeWithoutICError"),
         QStringLiteral("Enter a number of replicates for the NTC processed with MM without IC.")},
        {QStringLiteral("NumberOfReplicatesNegativeWithoutICError"), QStringLiteral("Enter value between 1 and 50.")},
        {QStringLiteral("UsedLabwareNTCError"), QStringLiteral("Select the labware used to provide the NTC.")},
        {QStringLiteral("TimeFrameError"),
         Range(u"Enter value between ", limits.m_nTimeFrameMin, limits.m_nTimeFrameMax)},
        {QStringLiteral("TargetTemperatureError"),
         Range(u"Enter value between ", limits.m_nTargetTemperatureMin, limits.m_nTargetTemperatureMax)},
        {QStringLiteral("TargetCoolingTempError"),
         Range(u"Enter a value between ", limits.m_nTargetCoolingTemperatureMin,
               limits.m_nTargetCoolingTemperatureMax)},
        {QStringLiteral("ReagentCoolingTargetTempError"),
         Range(u"Enter value between ", limits.m_nReagentCoolingTemperatureMin,
               limits.m_nReagentCoolingTemperatureMax)},
        {QStringLiteral("LabwareCategoryError"), QStringLiteral("Select the assay output rack format.")},
        {QStringLiteral("OutputPlateError"), QStringLiteral("Select the default assay output rack.")},
        {QStringLiteral("CyclerGroupError"), QStringLiteral("Select from avaialbe list of select None.")},
        {QStringLiteral("MasterMixLabwareListSizeError"), QStringLiteral("Labware list should not be empty.")},
        {QStringLiteral("SelectALabwareFromListError"), QStringLiteral("Select a labware from the list.")},
        {QStringLiteral("DefaultUsedLabwareForAdditionalControlsError"),
         QStringLiteral("Select a labware from the list.")},
        {QStringLiteral("DefaultUsedLabwareStandardError"), QStringLiteral("Select labware for assay standards.")},
        {QStringLiteral("LiquidGroupNameError"),
         QStringLiteral("Select the liquid group for the sample transfer from available list of liquid groups.")},
        {QStringLiteral("LiquidGroupNameErrorAddAssayStandard"), QStringLiteral("Select liquid group from list.")},
        {QStringLiteral("LiquidGroupNameErrorAssayStandards"), QStringLiteral("Select liquid group from list.")},
        {QStringLiteral("UsedLabwareGroupNameErrorAddAssayStandard"),
         QStringLiteral("Select the UsedLabwareGroup Name from avaliable list of Group Names.")},
        {QStringLiteral("LiquidTypeEditMMReagentError"),
         QStringLiteral("Select liquid type to automatically determine the liquid group.")},
        {QStringLiteral("LiquidViscosityEditMMReagentError"),
         QStringLiteral("Select liquid viscosity to automatically determine the liquid group.")},
        {QStringLiteral("NoOfReplicatesError"),
         Range(u"Enter a value between ", limits.m_nReplicatesMin, limits.m_nReplicatesMax)},
        {QStringLiteral("ExtraVolumeError"), QStringLiteral("Enter an extra volume within the displayed limits.")},
        {QStringLiteral("TemplateVolumeError"), QStringLiteral("Enter a sample volume within the displayed limits.")},
        {QStringLiteral("ExtraVolumeLimitError"),
         QStringLiteral("Sample volume plus extra volume must not exceed the tip volume.")},
        {QStringLiteral("DefaultModifiedExtraVolumeError"),
         QStringLiteral("Sample volume plus extra volume must not exceed tip volume.")},
        {QStringLiteral("TemplateVolumeLowerLimitError"), QStringLiteral("Sample volume is out of specified range.")},
        {QStringLiteral("ExtraVolumeOutOfRange"), QStringLiteral("Enter extra volume within the displayed limits.")},
        {QStringLiteral("MaxReactionsOutOfRange"), QStringLiteral("Enter max reaction within the displayed limits.")},
        {QStringLiteral("MaxReactionsNonUnique"), QStringLiteral("Max reaction non unique.")},
        {QStringLiteral("MasterMixVolumeSampleGreaterThanAllReagentVolumeExceptICError"),
         QStringLiteral("The overall volume of reagents (except IC) does not correspond to MM volume/sample. Please "
                        "update the reagent volumes accordingly.")},
        {QStringLiteral("MasterMixVolumeSampleError"),
         QStringLiteral("Enter a master mix volume/sample [\u00b5l] within the displayed limits.")},
        {QStringLiteral("MasterMixReagentListSizeError"),
         QStringLiteral("Add atleaset on reagent which is not internal control.")},
        {QStringLiteral("MasterMixTotalReactionVolumeError"),
         QStringLiteral("Check the total reaction volume (MM+ Sample)If it is not correct, go back to the Sample input "
                        "or MasterMix general Tab and edit the incorrect volume.")},
        {QStringLiteral("MasterMixTotalReactionVolumeLimitError"),
         QStringLiteral("The total volume of defined reagents is higher than the master mix volume/sample. Check the "
                        "entered volumes.")},
        {QStringLiteral("MinimumVolumeForReagentError"),
         QStringLiteral("The minimum volume of pipetted reagent volume is 2 \u00b5l. When defining an assay run ensure "
                        "that enough number of templates are assigned.")},
        {QStringLiteral("MasterMixTotalReactionVolumeWithInLiquidClassLimitError"),
         QStringLiteral("The total volume should be lower than maximum volume of liquid group.")},
        {QStringLiteral("MasterMixExtraVolumeDefaultError"), QStringLiteral("Please enter valid extra volume.")},
        {QStringLiteral("MasterMixExtraVolumeError"),
         Range(u"Enter value between ", limits.m_nMasterMixExtraVolumeMin, limits.m_nMasterMixExtraVolumeMax)},
        {QStringLiteral("MasterMixExtraVolumeReagentDefaultError"),
         QStringLiteral("Please enter valid extra volume reagent.")},
        {QStringLiteral("MasterMixVolumeSampleLowerLimitError"),
         QStringLiteral("Master mix volume/sample is out of specified range.")},
        {QStringLiteral("InvalidVolumeForReadyToUseMasterMix"),
         QStringLiteral("Specify master mix volume/sample before choosing ready-to-use master mix.")},
        {QStringLiteral("ReagentPrecisionLimitBreached"),
         QStringLiteral("Note that the Ondrivo AS device may not be able to precisely transfer volumes lower than "
                        "2\u00b5l. Make sure that the number of samples is large enough to avoid transfer of reagent "
                        "volumes lower than 2 \u00b5l")},
        {QStringLiteral("InternalControlReagentError"),
         QStringLiteral("Select the 'Internal control' item and press the 'Modify' button to complete the information "
                        "regarding the internal control.")},
        {QStringLiteral("DiluentReagentError"),
         QStringLiteral("Select the 'Diluent' item and press the 'Modify' button to complete the information regarding "
                        "the diluent reagent.")},
        {QStringLiteral("ReagentsNameBlankError"),
         QStringLiteral("Enter the name of the reagent to be added to the list of defined reagents.")},
        {QStringLiteral("MMReagentVolumeError"),
         Range(u"Enter value between ", Volume(limits.m_dReagentVolumeMin), Volume(limits.m_dReagentVolumeMax))},
        {QStringLiteral("ReagentscLLDzShiftRangeError"),
         Range(u"Enter a value between ", QString::number(0), limits.m_nClldZShiftMax)},
        {QStringLiteral("MMReagentNameExistanceError"), QStringLiteral("Reagent with this name already exists.")},
        {QStringLiteral("EnterMMReagentsError"), QStringLiteral("Enter the master mix reagents.")},
        {QStringLiteral("ADAssayStandardsNoOfReplicatesDefaultError"),
         QStringLiteral("Please enter valid value for number of replicates.")},
        {QStringLiteral("ADAssayStandardsNoOfReplicatesError"), QStringLiteral("Enter a value between 1 and 50.")},
        {QStringLiteral("AssayStandardsDefaultReplicatesError"), QStringLiteral("Enter a value between 1 and 50.")},
        {QStringLiteral("AssayStandardsExtraVolumeError"),
         QStringLiteral("volume of standard plus extra volume must not exceed tip volume.")},
        {QStringLiteral("AssayStandardsDefaultExtraVolumeError"),
         QStringLiteral("Enter an extra volume within the displayed limits.")},
        {QStringLiteral("AssayStandardsVolumeError"),
         QStringLiteral("Enter an assay standard volume within the displayed limits.")},
        {QStringLiteral("AssayStandardsDefaultVolumeError"), QStringLiteral("Please enter valid volume.")},
        {QStringLiteral("AssayStandardVolumeLowerLimitError"),
         QStringLiteral("Standard volume is out of specified range.")},
        {QStringLiteral("AssayStandardsConcentrationError"), QStringLiteral("Enter a valid concentration.")},
        {QStringLiteral("AssayStandardsOptionsError"),
         QStringLiteral("Select whether the assay standard shall be mandatory.")},
        {QStringLiteral("MinStandardTransferVolumeError"), QStringLiteral("Volume is out of specific range.")},
        {QStringLiteral("MinDiluentTransferVolumeError"), QStringLiteral("Volume is out of specific range.")},
        {QStringLiteral("DilutionTabNameError"), QStringLiteral("Enter a valid Name.")},
        {QStringLiteral("AssayStandardsNameBlankError"), QStringLiteral("Enter assay standard name.")},
        {QStringLiteral("AssayStandardsNameExistanceError"),
         QStringLiteral("Assay standard with this name already exists.")},
        {QStringLiteral("DefinedAssayStandardsListValidError"),
         QStringLiteral("Add at least one assay standard to the list.")},
        {QStringLiteral("ADAssayControlsNoOfReplicatesDefaultError"),
         QStringLiteral("Please enter valid value for number of replicates.")},
        {QStringLiteral("ADAssayControlsNoOfReplicatesError"), QStringLiteral("Enter a value between 1 and 50.")},
        {QStringLiteral("AssayControlsExtraVolumeError"),
         QStringLiteral("sample volume plus extra volume must not exceed tip volume.")},
        {QStringLiteral("AssayControlsDefaultExtraVolumeError"),
         QStringLiteral("Enter an extra volume within the displayed limits.")},
        {QStringLiteral("AssayControlsExtraVolumeLimitError"),
         QStringLiteral("Enter an extra volume within the displayed limits.")},
        {QStringLiteral("AssayControlsVolumeError"),
         QStringLiteral("Enter an assay control volume within the displayed limits..")},
        {QStringLiteral("AssayControlsVolumeLowerLimitError"),
         QStringLiteral("Control volume is out of specified range.")},
        {QStringLiteral("AssayControlsConcentrationError"), QStringLiteral("Enter a valid concentration.")},
        {QStringLiteral("AssayControlsNameBlankError"), QStringLiteral("Enter assay standard name.")},
        {QStringLiteral("AssayControlsNameExistanceError"),
         QStringLiteral("Assay control with this name already exists.")},
        {QStringLiteral("AssayControlsReservedNameError"), QStringLiteral("This is a reserved name for NTC.")},
        {QStringLiteral("AssayControlsOptionsError"), QStringLiteral("Select whether the control shall be mandatory.")},
        {QStringLiteral("AssayControlListError"), QStringLiteral("Please add atleast one Assay Control.")},
        {QStringLiteral("DefineAnAssayControlError"), QStringLiteral("Define an assay control which is not an NTC.")},
        {QStringLiteral("ADPackageError"), QStringLiteral("Select from available list of Assay definition packages.")},
        {QStringLiteral("PackageExistError"), QStringLiteral("Given Package already exists in the list.")},
        {QStringLiteral("ADNameError"), QStringLiteral("Enter Assay Definition Name.")},
        {QStringLiteral("ADNameLenghtInvalidError"), QStringLiteral("Assay Definition name should be less than ")
                                                         + QString::number(limits.m_nNameLengthMax)
                                                         + QStringLiteral(" characters.")},
        {QStringLiteral("InvalidNameError"),
         QStringLiteral("Name contains one of invalid characters \u00c4,\u00d6,\u00dc,\u00e4,\u00f6,\u00fc.")},
        {QStringLiteral("NameConflict"), QStringLiteral("The given name is already in use.")},
        {QStringLiteral("ADFileNameError"),
         QStringLiteral("The file name is invalid.\nValid file names must not contain blank or one of the following "
                        "characters: \u00e4\u00f6\u00fc\u00c4\u00d6\u00dc?:,;/\\ and must end with .xml.")},
        {QStringLiteral("ADFileNameLengthError"),
         QStringLiteral("File name length should be less than 64 characters.")},
        {QStringLiteral("ADFileExistError"), QStringLiteral("File already exists.")},
        {QStringLiteral("CommentError"),
         QStringLiteral("The comment is invalid. Valid comments contain up to 200 arbitrary characters.")},
        {QStringLiteral("PermissionsError"), QStringLiteral("Insufficient user permissions.")},
        {QStringLiteral("TipTypeForMixingOptionsError"), QStringLiteral("Select a valid tip type.")},
        {QStringLiteral("TextTooLongBeforAfterFirstBlank"),
         QStringLiteral("The text before and after the first space is too long to be correctly displayed on the "
                        "Ondrivo. Enter a shorter text before and after the first space.")},
        {QStringLiteral("TextTooLongBeforeFirstBlank"),
         QStringLiteral("The text before the first space is too long to be correctly displayed on the Ondrivo. Enter a "
                        "shorter text before the first space.")},
        {QStringLiteral("TextTooLongAfterFirstBlank"),
         QStringLiteral("The text after the first space is too long to be correctly displayed on the Ondrivo. Enter a "
                        "shorter text after the first space.")},
        {QStringLiteral("TextTooLong"),
         QStringLiteral("The text is too long to be correctly displayed on the Ondrivo. Enter a shorter text.")},
        {QStringLiteral("EmptyText"), QStringLiteral("Enter a name or select a package name from the list.")},
        {QStringLiteral("ReadyToUseMasterMix"),
         QStringLiteral("Select whether a ready-to-use master mix shall be used (Yes) or whether the individual "
                        "components of the master mix shall be mixed by the Ondrivo AS (No).")},
        {QStringLiteral("DoesContainInternalControl"),
         QStringLiteral("Select whether a internal control is used (Yes) or not (No).")},
        {QStringLiteral("SampleInputRacksCooledInfoMsg"),
         QStringLiteral("If the cooling is switched off the assay performance can be influenced.")},
        {QStringLiteral("AssayOutputRacksCooledInfoMsg"),
         QStringLiteral("If the cooling is switched off the assay performance can be influenced.")},
        {QStringLiteral("UserAllowedToSwitchOffCoolingTypeInfoMsg"),
         QStringLiteral("If the cooling is switched off the assay performance can be influenced.")},
        {QStringLiteral("AssayOutputUserAllowedToSwitchOffCoolingTypeInfoMsg"),
         QStringLiteral("If the cooling is switched off the assay performance can be influenced.")},
        {QStringLiteral("DefaultOptionForADPackage"), QStringLiteral("New")},
        {QStringLiteral("DefaultOptionForLabwareCategory"), QStringLiteral("Select")},
        {QStringLiteral("DefaultOptionForOutputPlate"), QStringLiteral("Select")},
        {QStringLiteral("DefaultOptionForCyclerGroup"), QStringLiteral("Select")},
        {QStringLiteral("EmptyOptionForCyclerGroup"), QStringLiteral("None")},
        {QStringLiteral("OtherOptionForDyes"), QStringLiteral("Other")},
        {QStringLiteral("DefaultOptionForUsedLabwareNTC"), QStringLiteral("Select")},
        {QStringLiteral("ValidDefaultOptionForUsedLabwareNTC"), QStringLiteral("ZUN#900001 *T2.0 ScrewSkirt")},
        {QStringLiteral("DefaultOptionForLabwareList"), QStringLiteral("Select")},
        {QStringLiteral("DefaultUsedLabwareForAdditionalControls"), QStringLiteral("Select")},
        {QStringLiteral("UsedLabwareStandard"), QStringLiteral("Select")},
        {QStringLiteral("DefaultOptionForUsedLabwareGroupAddAssayStandard"), QStringLiteral("Select")},
        {QStringLiteral("DefaultOptionForLiquidGroupAddAssayStandard"), QStringLiteral("Select")},
        {QStringLiteral("DefaultOptionForLiquidGroupAssayOutput"), QStringLiteral("Select")},
        {QStringLiteral("DefaultOptionsForLiquidGroup"), QStringLiteral("Select")},
        {QStringLiteral("DefaultOptionForForLiquidGroup"), QStringLiteral("MasterMix")},
        {QStringLiteral("DefaultLiquidGroupForMasterMix"), QStringLiteral("MasterMix")},
        {QStringLiteral("DefaultLiquidGroupForReadyToUseMasterMixReagent"), QStringLiteral("MasterSolution_lv")},
        {QStringLiteral("LiquidGroupNameForPipettingInfoSplitVolumeMMX"), QStringLiteral("MasterSolution_lv")},
        {QStringLiteral("DefaultOptionForMMReagentLiquidGroup"), QStringLiteral("Select")},
        {QStringLiteral("DefaultOptionForLiquidTypeEditMMReagent"), QStringLiteral("Select")},
        {QStringLiteral("DefaultOptionForLiquidViscosityEditMMReagent"), QStringLiteral("Select")},
        {QStringLiteral("DefaultLiquidGroupNameForMixingOptions"), QStringLiteral("Select")},
        {QStringLiteral("DefaultTipTypeForMixingOptions"), QStringLiteral("Select")},
        {QStringLiteral("MandatoryOptionForAssayStandards"), QStringLiteral("Mandatory")},
        {QStringLiteral("OptionalOptionForAssayStandards"), QStringLiteral("Optional")},
        {QStringLiteral("DefaultOptionForAssayStandards"), QStringLiteral("Select")},
        {QStringLiteral("MandatoryOptionForAssayControls"), QStringLiteral("Mandatory")},
        {QStringLiteral("OptionalOptionForAssayControls"), QStringLiteral("Optional")},
        {QStringLiteral("DefaultOptionForAssayControls"), QStringLiteral("Select")},
        {QStringLiteral("InternalControlReagentName"), QStringLiteral("IC")},
        {QStringLiteral("DiluentReagentName"), QStringLiteral("Water")},
        {QStringLiteral("ValidLiquidGroupForWater"), QStringLiteral("Water")},
        {QStringLiteral("AssayControlsNTCName"), QStringLiteral("NTC")},
        {QStringLiteral("ReadyToUseMasterMixReagentName"), QLatin1String(kReadyToUseMasterMixName)},
        {QStringLiteral("DefaultPipettingContext"), QStringLiteral("Default")},
        {QStringLiteral("DefaultMixOptionsContext"), QStringLiteral("Default")},
        {QStringLiteral("PipettingContextForPipettingInfoSplitVolumeMMX"), QStringLiteral("SplitVolumeMMX")},
        {QStringLiteral("AssayDefinationFolderName"), QStringLiteral("AssayDefinitions")},
        {QStringLiteral("AssayDefinationLiquidGroupFilePath"), QStringLiteral("LG_Package_090701.xml")},
        {QStringLiteral("AssayDefinationLiquidTypeFilePath"), QStringLiteral("LiquidType.xml")},
        {QStringLiteral("AssayDefinationPipettingDataFilePath"), QStringLiteral("PipettingData.xml")},
        {QStringLiteral("AssayDefinationMixOptionsDataFilePath"), QStringLiteral("MixOptionsData.xml")},
        {QStringLiteral("AssayDefinationLabwareFilePath"), QStringLiteral("LabwareEntry.xml")},
        {QStringLiteral("AssayDefinationLabwareCategoryLiquidGroupdListFilePath"),
         QStringLiteral("LabwareCategoryLiquidGroupdListEntry.xml")},
        {QStringLiteral("AssayDefinationAdapterListFilePath"), QStringLiteral("ReagentAdapterList.xml")},
    };
    // The entries are taken in the order written, so if a key were listed twice, the first text
    // would be kept and the second skipped. The loop binds references to the pairs, and inserting
    // a QString shares its reference-counted data instead of copying the characters. The stored
    // texts therefore stay valid after the local array is gone, including those put together at
    // run time by Range.
    for (const auto& [key, text] : entries) {
        // A text already present wins over the default. Without this test, insert would replace
        // the stored value, and a second call would undo any text set under that key before it.
        // Only the presence of the key counts, not its content: an entry with an empty text is
        // also left as it is. Calling the method again with the table complete changes nothing,
        // though the whole array is built anew each time.
        if (!m_texts.contains(key))
            m_texts.insert(key, text);
    }
}
} // namespace AcsEditor
