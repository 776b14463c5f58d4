/*
 * Gives single values or lists to properties of a model and compares what their validators report
 * with an expected message and caption. Value and List turn a key and a value into a function that
 * is run later, a table pairs each such function with its expected outcome, and one loop runs them
 * against a single shared model. The cases validate without writing, so their order does not
 * matter. What a validator needs from the model, such as the non-compatible panels, has to be set
 * before the loop.
 */
#include "ExpectedMessages.h"

#include "editor/admodel/model/CAssayDefinitionManagerEDT.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace
{
using AcsEditor::CAssayDefinitionManagerEDT;
using AcsEditor::CCustomizedPanel;
using AcsEditor::CLabwareForMM;
using AcsEditor::CValidationResult;
using ExpectedMessages::kExtraVolumeLimit;
using ExpectedMessages::kFileName;
using ExpectedMessages::kStandardVolume;

// Adds nothing to its base. It is the model type that the validation functions take as their
// argument.
class CPropertyModel : public CAssayDefinitionManagerEDT
{};

using Validation = std::function<QList<CValidationResult>(CPropertyModel&)>;

// What the property of that key makes of the value: its validators in the order of registration.
template<typename T>
Validation Value(const char* key, T value)
{
    // Key and value are captured by copy, because the function runs long after this call has
    // returned. The type of the argument selects the property type, so the literal has to fit: 0U
    // asks for an unsigned int property, a plain 0 for an int one.
    return [key = QString::fromLatin1(key), value](CPropertyModel& model) {
        const auto* property = model.GetProperty<T>(key);
        // A property that is not found yields one result made from the key instead of a null
        // dereference. A case that expects a pass then fails because the list is not empty, and
        // one that expects a refusal fails on its message.
        return property ? property->Validate(value) : QList<CValidationResult>{CValidationResult(key, {}, {}, {})};
    };
}

template<typename Item>
Validation List(const char* key, QList<Item> items)
{
    // Works like Value but looks among the list properties, with the item type given by the list.
    // The whole list is judged in one call, which is how an empty list can be refused.
    return [key = QString::fromLatin1(key), items](CPropertyModel& model) {
        const auto* property = model.GetListProperty<Item>(key);
        return property ? property->Validate(items) : QList<CValidationResult>{CValidationResult(key, {}, {}, {})};
    };
}

// One value with its expected outcome. A case that passes has an empty message, and its caption is
// then not looked at.
struct SPropertyCase
{
    // Used in failure messages only. It names property and value, since the function itself cannot
    // be printed.
    const char* label;
    Validation validation;
    // Empty: the value passes.
    const char16_t* message;
    // Plain characters are enough here, read as Latin-1. The messages are UTF-16 because some
    // contain letters such as µ or Ö.
    const char* caption;
};

// Not a wildcard, whatever the name suggests: the three cases that use it require exactly this
// text, which the property table also lists as the caption of their validators.
constexpr char kAnyCaption[] = "~!@#$%^&*()_+";
// Expected from five properties, those for master mix and mixing options among them, although the
// text speaks of the sample transfer.
const char16_t kSampleLiquidGroup[] =
    u"Select the liquid group for the sample transfer from available list of liquid groups.";
const char16_t kStandardsLiquidGroup[] = u"Select liquid group from list.";
const char16_t kDilutionLabware[] = u"Select labware for assay standards.";

// Each property judges a value with its validators as they are registered, and the first that
// refuses gives the message and its caption.
TEST(PropertyValidators, JudgeValuesWithTheValidatorsOfEachProperty)
{
    // NaN compares false with any bound, so a check that only asks whether a value is too small or
    // too large would let it pass. The two cases that use it require a refusal.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Many values lie just past a limit: 720 passes and 721 is refused, a comment has 201
    // characters where 200 are allowed, and a file name has 61 letters plus ".xml", which makes
    // 65. "nEW" is refused as an existing package in a model to which the test has added none, so
    // the comparison does not depend on that spelling of upper and lower case.
    const SPropertyCase cases[] = {
        {"MaxDurationRun 720", Value("MaxDurationRun", 720), u"", ""},
        {"MaxDurationRun 721", Value("MaxDurationRun", 721), u"Enter value between 0 and 720.", "Maximum run time"},
        {"MaxDurationTransferOfInput -1", Value("MaxDurationTransferOfInput", -1), u"Enter value between 0 and 720.",
         "Transfer of samples"},
        {"TargetTemperature 11", Value("TargetTemperature", 11), u"Enter value between 1 and 10.",
         "Target cooling temperature"},
        {"TargetCoolingTemp 0", Value("TargetCoolingTemp", 0), u"Enter a value between 1 and 10.",
         "Target cooling temperature"},
        {"ReagentTargetCoolingTemp 11", Value("ReagentTargetCoolingTemp", 11), u"Enter value between 1 and 10.",
         "Target cooling temperature"},
        {"NoOfReplicates 51", Value("NoOfReplicates", 51), u"Enter a value between 1 and 50.", "Number of replicates"},
        {"ExtraVolume 101", Value("ExtraVolume", 101), kExtraVolumeLimit, "Extra volume"},
        {"ExtraVolumeMasterMix 0", Value("ExtraVolumeMasterMix", 0), u"Enter value between 1 and 100.",
         "Extra volume master mix"},
        {"MixDefinitionsSteps 11", Value("MixDefinitionsSteps", 11), u"Enter steps between 1 and 10.",
         "Mix definitions"},
        {"AssayStdNoOfReplicates 0", Value("AssayStdNoOfReplicates", 0), u"Enter a value between 1 and 50.",
         "Number of replicates"},
        {"AssayStandardsExtraVolume 101", Value("AssayStandardsExtraVolume", 101), kExtraVolumeLimit,
         "Extra volume assay standards"},
        {"ExtraVolumeForDilutionBuffer 0", Value("ExtraVolumeForDilutionBuffer", 0), kStandardVolume,
         "ExtraVolumeForDilutionBuffer"},
        {"AssayControlNoOfReplicates 51", Value("AssayControlNoOfReplicates", 51), u"Enter a value between 1 and 50.",
         "Number of replicates"},
        {"AssayControlsExtraVolume 0", Value("AssayControlsExtraVolume", 0), kExtraVolumeLimit,
         "Extra volume assay controls"},
        {"DefaultNumberOfReplicatesNegativeWithIC 0", Value("DefaultNumberOfReplicatesNegativeWithIC", 0U),
         u"Enter value between 1 and 50.", "Number of replicates NTC with IC"},
        {"DefaultNumberOfReplicatesNegativeWithoutIC 51", Value("DefaultNumberOfReplicatesNegativeWithoutIC", 51U),
         u"Enter value between 1 and 50.", "Number of replicates NTC without IC"},
        {"TemplateVolume NaN", Value("TemplateVolume", nan), u"Enter a sample volume within the displayed limits.",
         "Sample volume"},
        {"MasterMixVolumeSample 100.01", Value("MasterMixVolumeSample", 100.01),
         u"Enter a master mix volume/sample [µl] within the displayed limits.", "Master mix volume/sample"},
        {"ExtraVolumeReagent NaN", Value("ExtraVolumeReagent", nan),
         u"Extra volume reagents negative value not permitted.", "Extra volume reagent master mix"},
        {"AssayStandardsVolume 0.99", Value("AssayStandardsVolume", 0.99), kStandardVolume, "Volume"},
        {"MinStandardTransferVolume 0.0", Value("MinStandardTransferVolume", 0.0), kStandardVolume,
         "MinStandardTransferVolume"},
        {"MinDiluentTransferVolume 0.0", Value("MinDiluentTransferVolume", 0.0), kStandardVolume,
         "MinDiluentTransferVolume"},
        {"MinStandardVolumeForStandardSeries 0.0", Value("MinStandardVolumeForStandardSeries", 0.0), kStandardVolume,
         "MinStandardVolumeForStandardSeries"},
        {"ConcentrationUnit blank", Value("ConcentrationUnit", QStringLiteral(" ")),
         u"Enter the concentration unit used for assay standards/assay controls.", "Concentration unit"},
        {"UsedLabwareNTC X", Value("UsedLabwareNTC", QStringLiteral("X")),
         u"Select the labware used to provide the NTC.", "Selected labware"},
        {"LabwareCategory X", Value("LabwareCategory", QStringLiteral("X")), u"Select the assay output rack format.",
         "Assay output rack format"},
        {"OutputPlate X", Value("OutputPlate", QStringLiteral("X")), u"Select the default assay output rack.",
         "Default assay output rack"},
        {"LiquidGroupForAssayOutput X", Value("LiquidGroupForAssayOutput", QStringLiteral("X")), kSampleLiquidGroup,
         "Liquid group for sample transfer"},
        {"LiquidGroupForSampleInput X", Value("LiquidGroupForSampleInput", QStringLiteral("X")), kSampleLiquidGroup,
         "Liquid group"},
        {"LiquidGroupForMasterMix X", Value("LiquidGroupForMasterMix", QStringLiteral("X")), kSampleLiquidGroup,
         "Invalid Liquid Group"},
        {"LiquidGroupForMasterMixSplit X", Value("LiquidGroupForMasterMixSplit", QStringLiteral("X")),
         kSampleLiquidGroup, "Invalid Liquid Group"},
        {"LiquidGroupForMixingOptions X", Value("LiquidGroupForMixingOptions", QStringLiteral("X")), kSampleLiquidGroup,
         "Liquid group"},
        {"TipTypeForMixingOptions Select", Value("TipTypeForMixingOptions", QStringLiteral("Select")),
         u"Select a valid tip type.", kAnyCaption},
        {"TipTypeForMixingOptions Tip200", Value("TipTypeForMixingOptions", QStringLiteral("Tip200")), u"", ""},
        {"TotalReactionVolumeInStringFormat abc", Value("TotalReactionVolumeInStringFormat", QStringLiteral("abc")),
         u"Check the total reaction volume (MM+ Sample)If it is not correct, go back to the Sample input or "
         u"MasterMix general Tab and edit the incorrect volume.",
         kAnyCaption},
        {"LiquidGroupForAddAssayStandard X", Value("LiquidGroupForAddAssayStandard", QStringLiteral("X")),
         kStandardsLiquidGroup, kAnyCaption},
        {"AssayStandardsLiquidGroup X", Value("AssayStandardsLiquidGroup", QStringLiteral("X")), kStandardsLiquidGroup,
         "Assay standards liquid Group"},
        {"DilutionBufferLiquidGroup X", Value("DilutionBufferLiquidGroup", QStringLiteral("X")), kStandardsLiquidGroup,
         "Dilution Buffer Liquid Group"},
        {"StandardSeriesLiquidGroup X", Value("StandardSeriesLiquidGroup", QStringLiteral("X")), kStandardsLiquidGroup,
         "Standard Series Liquid Group"},
        {"NameOfStandardSeries empty", Value("NameOfStandardSeries", QString()), u"Enter a valid Name.",
         "Name Of Standard Series"},
        {"NameOfDilutionBuffer empty", Value("NameOfDilutionBuffer", QString()), u"Enter a valid Name.",
         "Name Of Dilution Buffer"},
        {"UsedLabwareProvidedStandard Select", Value("UsedLabwareProvidedStandard", QStringLiteral("Select")),
         kDilutionLabware, "Used Labware Provided Standard."},
        {"UsedLabwareDilutedStandard Select", Value("UsedLabwareDilutedStandard", QStringLiteral("Select")),
         kDilutionLabware, "Used Labware Diluted Standard."},
        {"UsedLabwareDilutionBuffer empty", Value("UsedLabwareDilutionBuffer", QString()), kDilutionLabware,
         "Used Labware Dilution Buffer."},
        {"UsedLabwareForAdditionalControls Select", Value("UsedLabwareForAdditionalControls", QStringLiteral("Select")),
         u"Select a labware from the list.", "Selected labware for additional controls."},
        {"Comment of 201", Value("Comment", QString(201, QLatin1Char('c'))),
         u"The comment is invalid. Valid comments contain up to 200 arbitrary characters.", "Comment"},
        {"NewADPackage blank", Value("NewADPackage", QStringLiteral(" ")),
         u"Enter a name or select a package name from the list.", "AD Package"},
        {"NewADPackage New", Value("NewADPackage", QStringLiteral("nEW")), u"Given Package already exists in the list.",
         "AD Package"},
        {"Name blank", Value("Name", QStringLiteral(" ")), u"Enter Assay Definition name.", "AD name"},
        {"Name with Ö", Value("Name", QStringLiteral("\u00d6l")),
         u"Name contains one of invalid characters Ä,Ö,Ü,ä,ö,ü.", "AD name"},
        {"Name of 58", Value("Name", QString(58, QLatin1Char('n'))),
         u"Assay Definition name should be less than 57 characters.", "AD name"},
        {"ADFileName blank", Value("ADFileName", QStringLiteral(" ")), u"Enter file name.", "AD file name"},
        {"ADFileName with a blank", Value("ADFileName", QStringLiteral("a b.xml")), kFileName, "AD file name"},
        {"ADFileName of 65", Value("ADFileName", QString(61, QLatin1Char('f')) + QStringLiteral(".xml")),
         u"File name length should be less than 64 characters.", "AD file name"},
        {"ADFileName a.xml", Value("ADFileName", QStringLiteral("a.xml")), u"", ""},
        {"SelectedLabwareForMMList empty", List("SelectedLabwareForMMList", QList<CLabwareForMM>()),
         u"Labware list should not be empty.", "Selected labware for master mix"},
        {"DefinedAssayStandardsList empty", List("DefinedAssayStandardsList", QList<CStandard>()),
         u"Add at least one assay standard to the list.", "Defined assay standards"},
        {"SelectedPanels P1", List("SelectedPanels", QList<CCustomizedPanel>{CCustomizedPanel(QStringLiteral("P1"))}),
         u"Below panels are non-compatible \nP1", "Selected panels"},
    };
    CPropertyModel model;
    // Has to come before the loop: the case "SelectedPanels P1" is refused because of this entry,
    // and its message lists the panel's name on a second line.
    model.SetNonCompatiblePanels({QStringLiteral("P1")});
    for (const SPropertyCase& item : cases) {
        const QList<CValidationResult> results = item.validation(model);
        const QString message = QString::fromUtf16(item.message);
        // An empty expected message means that the value must pass, that is, that no validator
        // reports anything. The checks below would not fit, as there is no result to look at.
        if (message.isEmpty()) {
            EXPECT_TRUE(results.isEmpty()) << item.label;
            continue;
        }
        // Exactly one result, even for a property with several validators: a blank Name has four
        // to go through and reports only the first refusal. It is an assertion because front()
        // needs an element. A failure here ends the test, so the cases after it are not run.
        ASSERT_EQ(results.size(), 1) << item.label;
        EXPECT_EQ(results.front().GetMessage(), message) << item.label;
        // The caption shows which property the refusal belongs to. This matters where properties
        // share a message, as the three that expect kDilutionLabware do.
        EXPECT_EQ(results.front().GetCaption(), QString::fromLatin1(item.caption)) << item.label;
    }
}
} // namespace
