/*
 * Pins the wording of the assay definition model's text table and the behaviour of a few look-up
 * lists kept by the same class. Expected texts stand here as literals in golden rows, and the
 * tests compare them with what a new model holds. A second list pairs keys with accessor
 * functions, so that each listed accessor can be checked against the table entry of its key. Every
 * test makes its own model, so what one test changes does not reach the next. Within a test the
 * order counts, because looking up an unknown key enlarges the table.
 */
#include "editor/admodel/model/CAssayDefinitionManagerEDT.h"

#include "scriptmodel/liquids/CLiquidGroup.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace
{
using AcsEditor::CAssayDefinitionLimits;
using AcsEditor::CAssayDefinitionManagerEDT;
using AcsEditor::CCustomizedPanel;

// The using-declarations lift two members of the base class to public access so that a test can
// call them directly. Nothing is overridden and no state is added, so the calls run the same code
// as in the base class.
class CTextModel : public CAssayDefinitionManagerEDT
{
public:
    using CAssayDefinitionManagerEDT::FillTextTable;
    using CAssayDefinitionManagerEDT::Text;
};

// Holds one row as two pointers to UTF-16 literals. Literals live as long as the program, so the
// rows own nothing, and no QString has to be built before a test runs.
struct SEntry
{
    // Must match the table's key letter for letter, and must stand in one row only: with a
    // repeated key the 155 rows would name fewer than 155 keys, and the size check could no longer
    // show that the table holds nothing else.
    const char16_t* key;
    // The finished text, with its limits as numbers, such as 0 and 720 in the time frame message.
    // It is compared whole, so a change of one blank, full stop or letter in a model text needs
    // the same change here.
    const char16_t* text;
};

// Every text of the table, by kind: messages, help texts, information messages, list entries,
// fixed names and support files.
const SEntry kGolden[] = {
    {u"AssayStandardsError", u"Select whether assay uses assay standards or not."},
    {u"ConcentrationUnitError", u"Enter the concentration unit used for assay standards/assay controls."},
    {u"PositiveAssayControlsError", u"Select whether assay uses positive assay controls or not."},
    {u"NoTemplateControlError", u"Select whether assay uses no template control (NTC) or not."},
    {u"InternalControlError", u"Select whether assay uses internal control or not."},
    {u"DefaultNumberOfReplicatesNegativeWithICError",
     u"Enter a number of replicates for the NTC processed with MM containing IC."},
    {u"NumberOfReplicatesNegativeWithICError", u"Enter value between 1 and 50."},
    {u"DefaultNumberOfReplicatesNegativeWithoutICError",
     u"Enter a number of replicates for the NTC processed with MM without IC."},
    {u"NumberOfReplicatesNegativeWithoutICError", u"Enter value between 1 and 50."},
    {u"UsedLabwareNTCError", u"Select the labware used to provide the NTC."},
    {u"TimeFrameError", u"Enter value between 0 and 720."},
    {u"TargetTemperatureError", u"Enter value between 1 and 10."},
    {u"TargetCoolingTempError", u"Enter a value between 1 and 10."},
    {u"ReagentCoolingTargetTempError", u"Enter value between 1 and 10."},
    {u"LabwareCategoryError", u"Select the assay output rack format."},
    {u"OutputPlateError", u"Select the default assay output rack."},
    {u"CyclerGroupError", u"Select from avaialbe list of select None."},
    {u"MasterMixLabwareListSizeError", u"Labware list should not be empty."},
    {u"SelectALabwareFromListError", u"Select a labware from the list."},
    {u"DefaultUsedLabwareForAdditionalControlsError", u"Select a labware from the list."},
    {u"DefaultUsedLabwareStandardError", u"Select labware for assay standards."},
    {u"LiquidGroupNameError", u"Select the liquid group for the sample transfer from available list of liquid groups."},
    {u"LiquidGroupNameErrorAddAssayStandard", u"Select liquid group from list."},
    {u"LiquidGroupNameErrorAssayStandards", u"Select liquid group from list."},
    {u"UsedLabwareGroupNameErrorAddAssayStandard",
     u"Select the UsedLabwareGroup Name from avaliable list of Group Names."},
    {u"LiquidTypeEditMMReagentError", u"Select liquid type to automatically determine the liquid group."},
    {u"LiquidViscosityEditMMReagentError", u"Select liquid viscosity to automatically determine the liquid group."},
    {u"NoOfReplicatesError", u"Enter a value between 1 and 50."},
    {u"ExtraVolumeError", u"Enter an extra volume within the displayed limits."},
    {u"TemplateVolumeError", u"Enter a sample volume within the displayed limits."},
    {u"ExtraVolumeLimitError", u"Sample volume plus extra volume must not exceed the tip volume."},
    {u"DefaultModifiedExtraVolumeError", u"Sample volume plus extra volume must not exceed tip volume."},
    {u"TemplateVolumeLowerLimitError", u"Sample volume is out of specified range."},
    {u"ExtraVolumeOutOfRange", u"Enter extra volume within the displayed limits."},
    {u"MaxReactionsOutOfRange", u"Enter max reaction within the displayed limits."},
    {u"MaxReactionsNonUnique", u"Max reaction non unique."},
    {u"MasterMixVolumeSampleGreaterThanAllReagentVolumeExceptICError",
     u"The overall volume of reagents (except IC) does not correspond to MM volume/sample. Please update the reagent "
     u"volumes accordingly."},
    {u"MasterMixVolumeSampleError", u"Enter a master mix volume/sample [µl] within the displayed limits."},
    {u"MasterMixReagentListSizeError", u"Add atleaset on reagent which is not internal control."},
    {u"MasterMixTotalReactionVolumeError",
     u"Check the total reaction volume (MM+ Sample)If it is not correct, go back to the Sample input or MasterMix "
     u"general Tab and edit the incorrect volume."},
    {u"MasterMixTotalReactionVolumeLimitError",
     u"The total volume of defined reagents is higher than the master mix volume/sample. Check the entered volumes."},
    {u"MinimumVolumeForReagentError", u"The minimum volume of pipetted reagent volume is 2 µl. When defining an assay "
                                      u"run ensure that enough number of templates are assigned."},
    {u"MasterMixTotalReactionVolumeWithInLiquidClassLimitError",
     u"The total volume should be lower than maximum volume of liquid group."},
    {u"MasterMixExtraVolumeDefaultError", u"Please enter valid extra volume."},
    {u"MasterMixExtraVolumeError", u"Enter value between 1 and 100."},
    {u"MasterMixExtraVolumeReagentDefaultError", u"Please enter valid extra volume reagent."},
    {u"MasterMixVolumeSampleLowerLimitError", u"Master mix volume/sample is out of specified range."},
    {u"InvalidVolumeForReadyToUseMasterMix",
     u"Specify master mix volume/sample before choosing ready-to-use master mix."},
    {u"ReagentPrecisionLimitBreached",
     u"Note that the Ondrivo AS device may not be able to precisely transfer volumes lower than 2µl. Make sure that "
     u"the number of samples is large enough to avoid transfer of reagent volumes lower than 2 µl"},
    {u"InternalControlReagentError", u"Select the 'Internal control' item and press the 'Modify' button to complete "
                                     u"the information regarding the internal control."},
    {u"DiluentReagentError", u"Select the 'Diluent' item and press the 'Modify' button to complete the information "
                             u"regarding the diluent reagent."},
    {u"ReagentsNameBlankError", u"Enter the name of the reagent to be added to the list of defined reagents."},
    {u"MMReagentVolumeError", u"Enter value between 0.01 and 100."},
    {u"ReagentscLLDzShiftRangeError", u"Enter a value between 0 and 50."},
    {u"MMReagentNameExistanceError", u"Reagent with this name already exists."},
    {u"EnterMMReagentsError", u"Enter the master mix reagents."},
    {u"ADAssayStandardsNoOfReplicatesDefaultError", u"Please enter valid value for number of replicates."},
    {u"ADAssayStandardsNoOfReplicatesError", u"Enter a value between 1 and 50."},
    {u"AssayStandardsDefaultReplicatesError", u"Enter a value between 1 and 50."},
    {u"AssayStandardsExtraVolumeError", u"volume of standard plus extra volume must not exceed tip volume."},
    {u"AssayStandardsDefaultExtraVolumeError", u"Enter an extra volume within the displayed limits."},
    {u"AssayStandardsVolumeError", u"Enter an assay standard volume within the displayed limits."},
    {u"AssayStandardsDefaultVolumeError", u"Please enter valid volume."},
    {u"AssayStandardVolumeLowerLimitError", u"Standard volume is out of specified range."},
    {u"AssayStandardsConcentrationError", u"Enter a valid concentration."},
    {u"AssayStandardsOptionsError", u"Select whether the assay standard shall be mandatory."},
    {u"MinStandardTransferVolumeError", u"Volume is out of specific range."},
    {u"MinDiluentTransferVolumeError", u"Volume is out of specific range."},
    {u"DilutionTabNameError", u"Enter a valid Name."},
    {u"AssayStandardsNameBlankError", u"Enter assay standard name."},
    {u"AssayStandardsNameExistanceError", u"Assay standard with this name already exists."},
    {u"DefinedAssayStandardsListValidError", u"Add at least one assay standard to the list."},
    {u"ADAssayControlsNoOfReplicatesDefaultError", u"Please enter valid value for number of replicates."},
    {u"ADAssayControlsNoOfReplicatesError", u"Enter a value between 1 and 50."},
    {u"AssayControlsExtraVolumeError", u"sample volume plus extra volume must not exceed tip volume."},
    {u"AssayControlsDefaultExtraVolumeError", u"Enter an extra volume within the displayed limits."},
    {u"AssayControlsExtraVolumeLimitError", u"Enter an extra volume within the displayed limits."},
    {u"AssayControlsVolumeError", u"Enter an assay control volume within the displayed limits.."},
    {u"AssayControlsVolumeLowerLimitError", u"Control volume is out of specified range."},
    {u"AssayControlsConcentrationError", u"Enter a valid concentration."},
    {u"AssayControlsNameBlankError", u"Enter assay standard name."},
    {u"AssayControlsNameExistanceError", u"Assay control with this name already exists."},
    {u"AssayControlsReservedNameError", u"This is a reserved name for NTC."},
    {u"AssayControlsOptionsError", u"Select whether the control shall be mandatory."},
    {u"AssayControlListError", u"Please add atleast one Assay Control."},
    {u"DefineAnAssayControlError", u"Define an assay control which is not an NTC."},
    {u"ADPackageError", u"Select from available list of Assay definition packages."},
    {u"PackageExistError", u"Given Package already exists in the list."},
    {u"ADNameError", u"Enter Assay Definition Name."},
    {u"ADNameLenghtInvalidError", u"Assay Definition name should be less than 57 characters."},
    {u"InvalidNameError", u"Name contains one of invalid characters Ä,Ö,Ü,ä,ö,ü."},
    {u"NameConflict", u"The given name is already in use."},
    {u"ADFileNameError", u"The file name is invalid.\nValid file names must not contain blank or one of the following "
                         u"characters: äöüÄÖÜ?:,;/\\ and must end with .xml."},
    {u"ADFileNameLengthError", u"File name length should be less than 64 characters."},
    {u"ADFileExistError", u"File already exists."},
    {u"CommentError", u"The comment is invalid. Valid comments contain up to 200 arbitrary characters."},
    {u"PermissionsError", u"Insufficient user permissions."},
    {u"TipTypeForMixingOptionsError", u"Select a valid tip type."},
    {u"TextTooLongBeforAfterFirstBlank",
     u"The text before and after the first space is too long to be correctly displayed on the Ondrivo. Enter a shorter "
     u"text before and after the first space."},
    {u"TextTooLongBeforeFirstBlank", u"The text before the first space is too long to be correctly displayed on the "
                                     u"Ondrivo. Enter a shorter text before the first space."},
    {u"TextTooLongAfterFirstBlank", u"The text after the first space is too long to be correctly displayed on the "
                                    u"Ondrivo. Enter a shorter text after the first space."},
    {u"TextTooLong", u"The text is too long to be correctly displayed on the Ondrivo. Enter a shorter text."},
    {u"EmptyText", u"Enter a name or select a package name from the list."},
    {u"ReadyToUseMasterMix", u"Select whether a ready-to-use master mix shall be used (Yes) or whether the individual "
                             u"components of the master mix shall be mixed by the Ondrivo AS (No)."},
    {u"DoesContainInternalControl", u"Select whether a internal control is used (Yes) or not (No)."},
    {u"SampleInputRacksCooledInfoMsg", u"If the cooling is switched off the assay performance can be influenced."},
    {u"AssayOutputRacksCooledInfoMsg", u"If the cooling is switched off the assay performance can be influenced."},
    {u"UserAllowedToSwitchOffCoolingTypeInfoMsg",
     u"If the cooling is switched off the assay performance can be influenced."},
    {u"AssayOutputUserAllowedToSwitchOffCoolingTypeInfoMsg",
     u"If the cooling is switched off the assay performance can be influenced."},
    {u"DefaultOptionForADPackage", u"New"},
    {u"DefaultOptionForLabwareCategory", u"Select"},
    {u"DefaultOptionForOutputPlate", u"Select"},
    {u"DefaultOptionForCyclerGroup", u"Select"},
    {u"EmptyOptionForCyclerGroup", u"None"},
    {u"OtherOptionForDyes", u"Other"},
    {u"DefaultOptionForUsedLabwareNTC", u"Select"},
    {u"ValidDefaultOptionForUsedLabwareNTC", u"ZUN#900001 *T2.0 ScrewSkirt"},
    {u"DefaultOptionForLabwareList", u"Select"},
    {u"DefaultUsedLabwareForAdditionalControls", u"Select"},
    {u"UsedLabwareStandard", u"Select"},
    {u"DefaultOptionForUsedLabwareGroupAddAssayStandard", u"Select"},
    {u"DefaultOptionForLiquidGroupAddAssayStandard", u"Select"},
    {u"DefaultOptionForLiquidGroupAssayOutput", u"Select"},
    {u"DefaultOptionsForLiquidGroup", u"Select"},
    {u"DefaultOptionForForLiquidGroup", u"MasterMix"},
    {u"DefaultLiquidGroupForMasterMix", u"MasterMix"},
    {u"DefaultLiquidGroupForReadyToUseMasterMixReagent", u"MasterSolution_lv"},
    {u"LiquidGroupNameForPipettingInfoSplitVolumeMMX", u"MasterSolution_lv"},
    {u"DefaultOptionForMMReagentLiquidGroup", u"Select"},
    {u"DefaultOptionForLiquidTypeEditMMReagent", u"Select"},
    {u"DefaultOptionForLiquidViscosityEditMMReagent", u"Select"},
    {u"DefaultLiquidGroupNameForMixingOptions", u"Select"},
    {u"DefaultTipTypeForMixingOptions", u"Select"},
    {u"MandatoryOptionForAssayStandards", u"Mandatory"},
    {u"OptionalOptionForAssayStandards", u"Optional"},
    {u"DefaultOptionForAssayStandards", u"Select"},
    {u"MandatoryOptionForAssayControls", u"Mandatory"},
    {u"OptionalOptionForAssayControls", u"Optional"},
    {u"DefaultOptionForAssayControls", u"Select"},
    {u"InternalControlReagentName", u"IC"},
    {u"DiluentReagentName", u"Water"},
    {u"ValidLiquidGroupForWater", u"Water"},
    {u"AssayControlsNTCName", u"NTC"},
    {u"ReadyToUseMasterMixReagentName", u"Ready-to-use master mix"},
    {u"DefaultPipettingContext", u"Default"},
    {u"DefaultMixOptionsContext", u"Default"},
    {u"PipettingContextForPipettingInfoSplitVolumeMMX", u"SplitVolumeMMX"},
    {u"AssayDefinationFolderName", u"AssayDefinitions"},
    {u"AssayDefinationLiquidGroupFilePath", u"LG_Package_090701.xml"},
    {u"AssayDefinationLiquidTypeFilePath", u"LiquidType.xml"},
    {u"AssayDefinationPipettingDataFilePath", u"PipettingData.xml"},
    {u"AssayDefinationMixOptionsDataFilePath", u"MixOptionsData.xml"},
    {u"AssayDefinationLabwareFilePath", u"LabwareEntry.xml"},
    {u"AssayDefinationLabwareCategoryLiquidGroupdListFilePath", u"LabwareCategoryLiquidGroupdListEntry.xml"},
    {u"AssayDefinationAdapterListFilePath", u"ReagentAdapterList.xml"},
};

QString Of(const char16_t* text)
{
    // No length is passed, so the characters are read up to the terminating zero that every string
    // literal carries. Reading UTF-16 keeps characters such as µ and Ä whole, whatever narrow
    // encoding the compiler uses.
    return QString::fromUtf16(text);
}

// Proves that the table equals the golden rows in two halves: the sizes agree, and each golden key
// is found with its text. With 155 distinct keys on one side and 155 entries on the other, an
// additional or missing table entry cannot go unnoticed.
TEST(TextTable, HoldsEveryTextOnceTheModelIsMade)
{
    const CTextModel model;
    // A reference is enough here because nothing in this test changes the table; contains and
    // value do not insert missing keys, unlike the non-const index operator of QMap.
    const QMap<QString, QString>& table = model.GetTextTable();
    // Guards the golden list itself: a row dropped by mistake would otherwise only shorten the
    // loop below. The literal is unsigned because std::size returns an unsigned type, while the
    // map's size is signed.
    EXPECT_EQ(std::size(kGolden), 155U);
    EXPECT_EQ(table.size(), 155);
    for (const SEntry& entry : kGolden) {
        // A missing key ends the test at once, since value would answer it with an empty string
        // and the report would look like a wrong text. The key is streamed into the message
        // because the same line serves 155 rows.
        ASSERT_TRUE(table.contains(Of(entry.key))) << Of(entry.key).toStdString();
        EXPECT_EQ(table.value(Of(entry.key)), Of(entry.text)) << Of(entry.key).toStdString();
    }
    // Keys compare with letter case.
    EXPECT_FALSE(table.contains(QStringLiteral("textTooLong")));
}

TEST(TextTable, WritesTheMicroSignTheLineFeedAndTheVolumeLimitsPlainly)
{
    CTextModel model;
    // U+00B5 is the micro sign; the Greek small letter mu, U+03BC, looks the same on screen but
    // compares as a different character. Giving the code point as a number keeps the check
    // independent of the encoding of the source file.
    EXPECT_EQ(CAssayDefinitionManagerEDT::GetMicroSign(), QString(QChar(0x00B5)));
    // Takes the sign from the model and requires it directly before the l, so the unit in the
    // stored message and the sign handed out by the static function cannot drift apart.
    EXPECT_TRUE(model.GetTextTable()
                    .value(QStringLiteral("MasterMixVolumeSampleError"))
                    .contains(CAssayDefinitionManagerEDT::GetMicroSign() + QLatin1Char('l')));

    const QString fileNameError = model.GetADFileNameError();
    // Exactly one real line feed is expected. Had the escape been stored as a backslash and an n,
    // the count would be 0; the backslash that the text lists among the forbidden characters does
    // not count.
    EXPECT_EQ(fileNameError.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(fileNameError.contains(QStringLiteral("invalid.\nValid")));

    // The limits must appear as 0.01 and 100. Number formats that give 0.010000 or 1e+02 would
    // fail here.
    EXPECT_EQ(model.GetMMReagentVolumeError(), QStringLiteral("Enter value between 0.01 and 100."));
    EXPECT_EQ(model.GetReagentsNameBlankError(),
              QStringLiteral("Enter the name of the reagent to be added to the list of defined reagents."));
}

// Shows that a second fill does not replace entries that exist: the first texts stay although the
// limits passed differ.
TEST(TextTable, KeepsItsTextsWhenFilledAgainWithOtherLimits)
{
    CTextModel model;
    // This is a copy, so the two changes below reach the model only through the call of
    // FillTextTable; the limits it keeps are not touched here.
    CAssayDefinitionLimits other = model.GetLimits();
    // Were the entries rewritten, the time frame text would end in 60 instead of 720, and the
    // reagent text would start at 0.5 instead of 0.01.
    other.m_nTimeFrameMax = 60;
    other.m_dReagentVolumeMin = 0.5;
    model.FillTextTable(other);
    EXPECT_EQ(model.GetTimeFrameError(), QStringLiteral("Enter value between 0 and 720."));
    EXPECT_EQ(model.GetMMReagentVolumeError(), QStringLiteral("Enter value between 0.01 and 100."));
    EXPECT_EQ(model.GetTextTable().size(), 155);
}

using Accessor = QString (CAssayDefinitionManagerEDT::*)();

// Joins a key with the function that should return its text. With both in one row a single loop
// can check the accessors, so a new accessor needs one more row and a higher count in the test,
// not a test of its own.
struct SAccessor
{
    const char16_t* key;
    // Points to a non-const member function without parameters, so the model it is called on must
    // not be const. An accessor declared const would not convert to this type and could not be
    // listed.
    Accessor accessor;
};

// The texts the checks read, each through its own accessor.
const SAccessor kAccessors[] = {
    {u"ConcentrationUnitError", &CAssayDefinitionManagerEDT::GetConcentrationUnitError},
    {u"NumberOfReplicatesNegativeWithICError", &CAssayDefinitionManagerEDT::GetNumberOfReplicatesNegativeWithICError},
    {u"NumberOfReplicatesNegativeWithoutICError",
     &CAssayDefinitionManagerEDT::GetNumberOfReplicatesNegativeWithoutICError},
    {u"TimeFrameError", &CAssayDefinitionManagerEDT::GetTimeFrameError},
    {u"TargetTemperatureError", &CAssayDefinitionManagerEDT::GetTargetTemperatureError},
    {u"LabwareCategoryError", &CAssayDefinitionManagerEDT::GetLabwareCategoryError},
    {u"OutputPlateError", &CAssayDefinitionManagerEDT::GetOutputPlateError},
    {u"OtherOptionForDyes", &CAssayDefinitionManagerEDT::GetOtherOptionForDyes},
    {u"NoOfReplicatesError", &CAssayDefinitionManagerEDT::GetNoOfReplicatesError},
    {u"TargetCoolingTempError", &CAssayDefinitionManagerEDT::GetTargetCoolingTempError},
    {u"LiquidGroupNameError", &CAssayDefinitionManagerEDT::GetLiquidGroupNameError},
    {u"LiquidGroupNameErrorAddAssayStandard", &CAssayDefinitionManagerEDT::GetLiquidGroupNameErrorAddAssayStandard},
    {u"LiquidGroupNameErrorAssayStandards", &CAssayDefinitionManagerEDT::GetLiquidGroupNameErrorAssayStandards},
    {u"ExtraVolumeError", &CAssayDefinitionManagerEDT::GetExtraVolumeError},
    {u"TemplateVolumeError", &CAssayDefinitionManagerEDT::GetTemplateVolumeError},
    {u"ReagentCoolingTargetTempError", &CAssayDefinitionManagerEDT::GetReagentCoolingTargetTempError},
    {u"MasterMixLabwareListSizeError", &CAssayDefinitionManagerEDT::GetMasterMixLabwareListSizeError},
    {u"MasterMixTotalReactionVolumeError", &CAssayDefinitionManagerEDT::GetMasterMixTotalReactionVolumeError},
    {u"MasterMixTotalReactionVolumeLimitError", &CAssayDefinitionManagerEDT::GetMasterMixTotalReactionVolumeLimitError},
    {u"ADAssayStandardsNoOfReplicatesError", &CAssayDefinitionManagerEDT::GetADAssayStandardsNoOfReplicatesError},
    {u"ADAssayControlsNoOfReplicatesError", &CAssayDefinitionManagerEDT::GetADAssayControlsNoOfReplicatesError},
    {u"InternalControlReagentName", &CAssayDefinitionManagerEDT::GetInternalControlReagentName},
    {u"CommentError", &CAssayDefinitionManagerEDT::GetCommentError},
    {u"DefaultOptionForADPackage", &CAssayDefinitionManagerEDT::GetDefaultOptionForADPackage},
    {u"InvalidNameError", &CAssayDefinitionManagerEDT::GetInvalidNameError},
    {u"NameConflict", &CAssayDefinitionManagerEDT::GetNameConflict},
    {u"TextTooLongBeforAfterFirstBlank", &CAssayDefinitionManagerEDT::GetTextTooLongBeforAfterFirstBlank},
    {u"TextTooLongBeforeFirstBlank", &CAssayDefinitionManagerEDT::GetTextTooLongBeforeFirstBlank},
    {u"TextTooLongAfterFirstBlank", &CAssayDefinitionManagerEDT::GetTextTooLongAfterFirstBlank},
    {u"TextTooLong", &CAssayDefinitionManagerEDT::GetTextTooLong},
    {u"EmptyText", &CAssayDefinitionManagerEDT::GetEmptyText},
    {u"ADFileNameError", &CAssayDefinitionManagerEDT::GetADFileNameError},
    {u"ADFileNameLengthError", &CAssayDefinitionManagerEDT::GetADFileNameLengthError},
    {u"PackageExistError", &CAssayDefinitionManagerEDT::GetPackageExistError},
    {u"InternalControlReagentError", &CAssayDefinitionManagerEDT::GetInternalControlReagentError},
    {u"AssayStandardsVolumeError", &CAssayDefinitionManagerEDT::GetAssayStandardsVolumeError},
    {u"DilutionTabNameError", &CAssayDefinitionManagerEDT::GetDilutionTabNameError},
    {u"UsedLabwareStandard", &CAssayDefinitionManagerEDT::GetUsedLabwareStandard},
    {u"DefaultUsedLabwareStandardError", &CAssayDefinitionManagerEDT::GetDefaultUsedLabwareStandardError},
    {u"ReagentsNameBlankError", &CAssayDefinitionManagerEDT::GetReagentsNameBlankError},
    {u"MMReagentVolumeError", &CAssayDefinitionManagerEDT::GetMMReagentVolumeError},
    {u"MMReagentNameExistanceError", &CAssayDefinitionManagerEDT::GetMMReagentNameExistanceError},
    {u"AssayControlListError", &CAssayDefinitionManagerEDT::GetAssayControlListError},
    {u"MasterMixExtraVolumeError", &CAssayDefinitionManagerEDT::GetMasterMixExtraVolumeError},
    {u"DefaultTipTypeForMixingOptions", &CAssayDefinitionManagerEDT::GetDefaultTipTypeForMixingOptions},
    {u"TipTypeForMixingOptionsError", &CAssayDefinitionManagerEDT::GetTipTypeForMixingOptionsError},
    {u"DefinedAssayStandardsListValidError", &CAssayDefinitionManagerEDT::GetDefinedAssayStandardsListValidError},
    {u"DefaultUsedLabwareForAdditionalControls",
     &CAssayDefinitionManagerEDT::GetDefaultUsedLabwareForAdditionalControls},
    {u"DefaultUsedLabwareForAdditionalControlsError",
     &CAssayDefinitionManagerEDT::GetDefaultUsedLabwareForAdditionalControlsError},
    {u"UsedLabwareNTCError", &CAssayDefinitionManagerEDT::GetUsedLabwareNTCError},
    {u"EnterMMReagentsError", &CAssayDefinitionManagerEDT::GetEnterMMReagentsError},
    {u"SelectALabwareFromListError", &CAssayDefinitionManagerEDT::GetSelectALabwareFromListError},
    {u"DefineAnAssayControlError", &CAssayDefinitionManagerEDT::GetDefineAnAssayControlError},
    {u"ReadyToUseMasterMixReagentName", &CAssayDefinitionManagerEDT::GetReadyToUseMasterMixReagentName},
    {u"ADNameLenghtInvalidError", &CAssayDefinitionManagerEDT::GetADNameLenghtInvalidError},
    {u"MaxReactionsOutOfRange", &CAssayDefinitionManagerEDT::GetMaxReactionsOutOfRange},
    {u"MaxReactionsNonUnique", &CAssayDefinitionManagerEDT::GetMaxReactionsNonUnique},
    {u"ExtraVolumeOutOfRange", &CAssayDefinitionManagerEDT::GetExtraVolumeOutOfRange},
    {u"AssayControlsExtraVolumeLimitError", &CAssayDefinitionManagerEDT::GetAssayControlsExtraVolumeLimitError},
    {u"AssayControlsNameBlankError", &CAssayDefinitionManagerEDT::GetAssayControlsNameBlankError},
    {u"AssayControlsNameExistanceError", &CAssayDefinitionManagerEDT::GetAssayControlsNameExistanceError},
    {u"AssayControlsVolumeError", &CAssayDefinitionManagerEDT::GetAssayControlsVolumeError},
};

// Compares two ways to the same text: the accessor's answer and the value stored under the listed
// key. An accessor that asks for a key the table lacks would get an empty text and add an entry,
// and the checks below catch both effects.
TEST(TextTable, AnswersEachAccessorWithTheTextOfItsKey)
{
    CTextModel model;
    // This has to be a copy, not a reference: it is the state before the accessors run, and
    // through a reference the later comparison would set the table against itself. QMap shares its
    // data until one side is written to, so the copy costs little.
    const QMap<QString, QString> before = model.GetTextTable();
    // The loop alone would just run fewer rounds if a row were removed; the fixed count makes that
    // show.
    EXPECT_EQ(std::size(kAccessors), 62U);
    for (const SAccessor& item : kAccessors) {
        const QString key = Of(item.key);
        // Comes first for a reason: a misspelt key gives an empty value here, and an accessor with
        // the same misspelling would give an empty text too, so without this check the two would
        // agree.
        EXPECT_FALSE(before.value(key).isEmpty()) << key.toStdString();
        // The inner parentheses are needed because a function call binds tighter than the .*
        // operator. The function pointer belongs to the base class and works on the derived model
        // object.
        EXPECT_EQ((model.*item.accessor)(), before.value(key)) << key.toStdString();
    }
    // Compares keys and texts of both maps. An accessor that had missed its key would have left an
    // additional empty entry behind, so equality shows that each call found an existing one.
    EXPECT_EQ(model.GetTextTable(), before);
    // The loop shows only that accessor and table agree. This literal and the next tie two of the
    // accessors to actual wording.
    EXPECT_EQ(model.GetConcentrationUnitError(),
              QStringLiteral("Enter the concentration unit used for assay standards/assay controls."));
    EXPECT_EQ(model.GetTimeFrameError(), QStringLiteral("Enter value between 0 and 720."));

    // Only a key the table lacks is entered, with an empty text.
    EXPECT_TRUE(model.Text(QStringLiteral("NoSuchText")).isEmpty());
    // 155 entries plus the one for NoSuchText. The look-up has to come after the comparison with
    // the copy above, which it would break.
    EXPECT_EQ(model.GetTextTable().size(), 156);
}

TEST(LookupLists, NameTipTypesLiquidGroupsAndOutputPlates)
{
    CTextModel model;
    // A static function, so no model is involved. Order and spelling both count, because
    // QStringList compares element by element; the tip type check, for one, refuses tip50 for the
    // listed Tip50.
    EXPECT_EQ(CAssayDefinitionManagerEDT::GetTipTypeList(),
              (QStringList{QStringLiteral("AutoSelect"), QStringLiteral("Tip50"), QStringLiteral("Tip200"),
                           QStringLiteral("Tip1500")}));

    // A new definition has no liquid groups. The call also sharpens the later one: a list
    // remembered from here would still be empty after the groups are added.
    EXPECT_TRUE(model.GetLiquidGroupNameList().isEmpty());
    // The reference matters: entries added to a copy would not reach the definition that the model
    // reads.
    auto& groups = model.GetAssayDefinition()->GetLiquidGroupList().m_liquidGroups;
    // The repeated A after B tells three behaviours apart: sorting would give A, A, B, dropping
    // repeats would give A, B, and plain copying gives A, B, A.
    for (const char* name : {"A", "B", "A"}) {
        groups.emplace_back();
        groups.back().m_strLiquidGroupName = QString::fromLatin1(name);
    }
    // Definition order and repeated names are kept, so a position in this list is also the
    // position of the group in the definition.
    EXPECT_EQ(model.GetLiquidGroupNameList(),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")}));

    EXPECT_TRUE(model.GetOutputPlatesForLabwareCategory(QStringLiteral("96")).isEmpty());
    // A multimap is needed because one category can offer several plates: a QMap would keep just
    // Plate3 for 96, the later insert replacing Plate1.
    QMultiMap<QString, QString> plates;
    plates.insert(QStringLiteral("96"), QStringLiteral("Plate1"));
    plates.insert(QStringLiteral("384"), QStringLiteral("Plate2"));
    plates.insert(QStringLiteral("96"), QStringLiteral("Plate3"));
    model.SetOutputPlatesForLabwareCategories(plates);
    QStringList for96 = model.GetOutputPlatesForLabwareCategory(QStringLiteral("96"));
    // QMultiMap gives the values of one key with the newest first, so the raw order may differ
    // from the order of insertion. Sorting keeps that detail out of the check, and the list is not
    // const because it is sorted in place.
    for96.sort();
    EXPECT_EQ(for96, (QStringList{QStringLiteral("Plate1"), QStringLiteral("Plate3")}));
    // The key is compared whole. A trailing blank makes it another category, so a caller has to
    // pass the name exactly as it was stored.
    EXPECT_TRUE(model.GetOutputPlatesForLabwareCategory(QStringLiteral("96 ")).isEmpty());
}

TEST(LookupLists, RefuseSelectedPanelsThatAreNotCompatible)
{
    CTextModel model;
    const auto panels = [](std::initializer_list<const char*> names) {
        QList<CCustomizedPanel> list;
        for (const char* name : names)
            list.append(CCustomizedPanel(QString::fromLatin1(name)));
        return list;
    };
    // The starting text is not empty: with an empty one, a check that clears the message on
    // success could not be told from one that leaves it alone.
    QString message = QStringLiteral("as it was");
    EXPECT_TRUE(model.ValidateSelectedPanels(panels({"P1", "P2"}), message));
    // An empty selection passes too and leaves the message as it was.
    EXPECT_TRUE(model.ValidateSelectedPanels({}, message));
    EXPECT_EQ(message, QStringLiteral("as it was"));

    model.SetNonCompatiblePanels({QStringLiteral("P1"), QStringLiteral("P2")});
    message.clear();
    EXPECT_FALSE(model.ValidateSelectedPanels(panels({"P2", "P3", "P1"}), message));
    // Names follow the selection, P2 before P1, not the order in which they were excluded, and P3
    // is left out. The heading ends in a blank and a line feed, and the names are joined by a
    // comma alone.
    EXPECT_EQ(message, QStringLiteral("Below panels are non-compatible \nP2,P1"));
    message.clear();
    // Names compare with letter case, so p1 is not the excluded P1 and passes.
    EXPECT_TRUE(model.ValidateSelectedPanels(panels({"p1"}), message));
    EXPECT_TRUE(message.isEmpty());
}
} // namespace
