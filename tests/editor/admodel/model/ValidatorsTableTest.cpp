/*
 * Runs the model's checks of single input values as tables of rows. A row carries a label, a
 * stored call, the expected answer and the expected message; Expect runs the call on a given model
 * with a new message string and compares both results. Building a row calls nothing, so a row sees
 * the model as it is when it runs. Tests that change the model between two sets of rows rely on
 * this, and their order of steps must be kept. The last two tests also work with real files in
 * temporary folders.
 */
#include "ExpectedMessages.h"

#include "editor/admodel/model/CAssayDefinitionManagerEDT.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace
{
using AcsEditor::CAssayDefinitionManagerEDT;
using AcsEditor::CLabwareForMM;
using ExpectedMessages::kExtraVolumeLimit;
using ExpectedMessages::kFileName;
using ExpectedMessages::kStandardVolume;
using Model = CAssayDefinitionManagerEDT;

// Opens two members of the base class to the tests that need a definition folder and the name of
// the edited file. It adds no behaviour of its own.
class CCheckModel : public CAssayDefinitionManagerEDT
{
public:
    using CAssayDefinitionManagerEDT::m_strEditedFileName;
    using CAssayDefinitionManagerEDT::SetDefinitionDirectoryPath;
};

using Check = std::function<bool(CCheckModel&, QString&)>;

// Binds a check method and its value into one callable, so that checks of numbers, strings or
// lists fit in the same table. The value has a type parameter of its own: were V also deduced from
// the value, an int literal for a method taking a double would not compile. A method fits only if
// it is non-const, takes the value by const reference and returns bool.
template<typename V, typename A>
Check Calling(bool (Model::*method)(const V&, QString&), A value)
{
    // The value is converted to the method's own type and copied into the closure here, so a row
    // does not depend on the local variables or temporaries it was made from. The model comes in
    // at the call, which lets the same row run on whichever model Expect is given.
    return [method, value = V(value)](CCheckModel& model, QString& message) { return (model.*method)(value, message); };
}

// One row of a table, filled in the order label, check, valid, message. An accepted value is
// listed with an empty message, so a check that answers true but still writes a text fails.
struct SCase
{
    // States the field and the value, since a failure is reported from inside Expect, where the
    // source line is the same for every row.
    const char* label;
    Check check;
    bool valid;
    const char16_t* message;
};

// Uses EXPECT macros, which do not end the test, so the rows after a failing one still run.
void Expect(CCheckModel& model, const SCase& item)
{
    // New for each row, so a message left by one check cannot pass for the answer of the next.
    QString message;
    EXPECT_EQ(item.check(model, message), item.valid) << item.label;
    EXPECT_EQ(message, QString::fromUtf16(item.message)) << item.label;
}

// Ordering comparisons with NaN are false, so a check that asks whether a value is below the
// minimum or above the maximum would let it through. The NaN rows demand a refusal, which asking
// whether the value lies inside the range gives.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Passes a lower bound of any finite size, so a check of the minimum alone would accept it; the
// rows for the sample volume and the standard series expect a refusal.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The message literals are written out rather than read from the model, so a changed text in the
// model fails here. For time frames both ends belong to the range: 0 and 720 pass, -1 and 721 give
// this message.
const char16_t kTimeFrame[] = u"Enter value between 0 and 720.";
// Not to be merged with the reagent cooling message, which lacks the word a: a target of 11 gives
// this text, a reagent target of 11 the other.
const char16_t kCoolingTemp[] = u"Enter a value between 1 and 10.";
// One text serves both ends and values that are no usable number: 0.99, 50.01, NaN and infinity
// give it, while 1.0 and 50.0 pass.
const char16_t kSampleVolume[] = u"Enter a sample volume within the displayed limits.";
const char16_t kMasterMixVolume[] = u"Enter a master mix volume/sample [µl] within the displayed limits.";
// Zero is allowed here, unlike the extra volume of the master mix, where 0 is refused: -0.5 gives
// this message, 0.0 passes, and NaN is treated like a negative value.
const char16_t kReagentNegative[] = u"Extra volume reagents negative value not permitted.";
// Expected for an empty value, for the placeholder Select and for tip50, whose letter case differs
// from the listed Tip50. AutoSelect is an entry of the tip type list and passes.
const char16_t kTipType[] = u"Select a valid tip type.";
const char16_t kReplicates[] = u"Enter a value between 1 and 50.";
// The NTC counts have their own wording, without the word a. Their rows pass unsigned values: 0,
// 51 and 4294967295 are refused. The last is the largest 32-bit unsigned number and would turn
// into -1 if it were read as signed.
const char16_t kNtcReplicates[] = u"Enter value between 1 and 50.";
const char16_t kFileNameLength[] = u"File name length should be less than 64 characters.";
const char16_t kNameLength[] = u"Assay Definition name should be less than 57 characters.";

// The checks of single values at their edges, with the messages they give.
TEST(ModelValidators, AnswerValuesAtTheirEdges)
{
    // Blanks around a name do not count: two in front and one behind make 60 characters, which
    // pass as 57. One more letter makes 58 and is refused.
    const QString name57(57, QLatin1Char('n'));
    // 60 letters and the four characters of .xml make 64, so the ending counts towards the length.
    // Another letter in front gives 65, which is refused.
    const QString file64 = QString(60, QLatin1Char('f')) + QStringLiteral(".xml");
    // Rows of neighbouring values show where a limit lies, and others show how texts are read. As
    // dilution labware, Select is refused as the placeholder while select passes, so letter case
    // counts there. A lone blank counts as missing for a concentration unit, a name, a file name
    // and a package name, but passes as the name of a dilution tab, and a blank total reaction
    // volume passes too.
    const SCase cases[] = {
        // Time frames, temperatures, replicates, sample input.
        {"MaxDurationRun 720", Calling(&Model::ValidateRangeForTimeFrames, 720), true, u""},
        {"MaxDurationRun 721", Calling(&Model::ValidateRangeForTimeFrames, 721), false, kTimeFrame},
        {"MaxDurationRun 0", Calling(&Model::ValidateRangeForTimeFrames, 0), true, u""},
        {"MaxDurationRun -1", Calling(&Model::ValidateRangeForTimeFrames, -1), false, kTimeFrame},
        {"TargetTemperature 10", Calling(&Model::ValidateRangeForTargetTemperature, 10), true, u""},
        {"TargetTemperature 0", Calling(&Model::ValidateRangeForTargetTemperature, 0), false,
         u"Enter value between 1 and 10."},
        {"TargetCoolingTemp 11", Calling(&Model::ValidateTargetCoolingTemp, 11), false, kCoolingTemp},
        {"ReagentTargetCoolingTemp 1", Calling(&Model::ValidateReagentTargetCoolingTemp, 1), true, u""},
        {"ReagentTargetCoolingTemp 11", Calling(&Model::ValidateReagentTargetCoolingTemp, 11), false,
         u"Enter value between 1 and 10."},
        {"NoOfReplicates 50", Calling(&Model::ValidateNoOfReplicates, 50), true, u""},
        {"NoOfReplicates 51", Calling(&Model::ValidateNoOfReplicates, 51), false, kReplicates},
        {"ExtraVolume 0", Calling(&Model::ValidateExtraVolume, 0), false,
         u"Enter an extra volume within the displayed limits."},
        {"ExtraVolume 100", Calling(&Model::ValidateExtraVolume, 100), true, u""},
        {"TemplateVolume 1.0", Calling(&Model::ValidateTemplateVolume, 1.0), true, u""},
        {"TemplateVolume 50.0", Calling(&Model::ValidateTemplateVolume, 50.0), true, u""},
        {"TemplateVolume 0.99", Calling(&Model::ValidateTemplateVolume, 0.99), false, kSampleVolume},
        {"TemplateVolume 50.01", Calling(&Model::ValidateTemplateVolume, 50.01), false, kSampleVolume},
        {"TemplateVolume NaN", Calling(&Model::ValidateTemplateVolume, kNaN), false, kSampleVolume},
        {"TemplateVolume infinity", Calling(&Model::ValidateTemplateVolume, kInfinity), false, kSampleVolume},
        // Master mix and mixing.
        {"MasterMixVolumeSample 1.0", Calling(&Model::ValidateMasterMixVolumeSample, 1.0), true, u""},
        {"MasterMixVolumeSample 100.0", Calling(&Model::ValidateMasterMixVolumeSample, 100.0), true, u""},
        {"MasterMixVolumeSample 0.99", Calling(&Model::ValidateMasterMixVolumeSample, 0.99), false, kMasterMixVolume},
        {"MasterMixVolumeSample 100.01", Calling(&Model::ValidateMasterMixVolumeSample, 100.01), false,
         kMasterMixVolume},
        {"MasterMixVolumeSample NaN", Calling(&Model::ValidateMasterMixVolumeSample, kNaN), false, kMasterMixVolume},
        {"ExtraVolumeMasterMix 0", Calling(&Model::ValidateExtraVolumeMasterMix, 0), false,
         u"Enter value between 1 and 100."},
        {"ExtraVolumeMasterMix 100", Calling(&Model::ValidateExtraVolumeMasterMix, 100), true, u""},
        {"ExtraVolumeReagent -0.5", Calling(&Model::ValidateExtraVolumeReagentMasterMix, -0.5), false,
         kReagentNegative},
        {"ExtraVolumeReagent 0.0", Calling(&Model::ValidateExtraVolumeReagentMasterMix, 0.0), true, u""},
        {"ExtraVolumeReagent NaN", Calling(&Model::ValidateExtraVolumeReagentMasterMix, kNaN), false, kReagentNegative},
        {"TipTypeForMixingOptions empty", Calling(&Model::ValidateTipTypeForMixingOptions, QString()), false, kTipType},
        {"TipTypeForMixingOptions Select", Calling(&Model::ValidateTipTypeForMixingOptions, QStringLiteral("Select")),
         false, kTipType},
        {"TipTypeForMixingOptions tip50", Calling(&Model::ValidateTipTypeForMixingOptions, QStringLiteral("tip50")),
         false, kTipType},
        {"TipTypeForMixingOptions AutoSelect",
         Calling(&Model::ValidateTipTypeForMixingOptions, QStringLiteral("AutoSelect")), true, u""},
        {"MixDefinitionsSteps 10", Calling(&Model::ValidateMixDefinitionsSteps, 10), true, u""},
        {"MixDefinitionsSteps 11", Calling(&Model::ValidateMixDefinitionsSteps, 11), false,
         u"Enter steps between 1 and 10."},
        {"MixDefinitionsSteps 0", Calling(&Model::ValidateMixDefinitionsSteps, 0), false,
         u"Enter steps between 1 and 10."},
        {"TotalReactionVolumeInStringFormat blank",
         Calling(&Model::ValidateTotalReactionVolumeForStringFormat, QStringLiteral("  ")), true, u""},
        {"TotalReactionVolumeInStringFormat not a number",
         Calling(&Model::ValidateTotalReactionVolumeForStringFormat, QStringLiteral("abc")), false,
         u"Check the total reaction volume (MM+ Sample)If it is not correct, go back to the Sample input or "
         u"MasterMix general Tab and edit the incorrect volume."},
        {"SelectedLabwareForMMList empty", Calling(&Model::ValidateSelectedLabwareForMMList, QList<CLabwareForMM>()),
         false, u"Labware list should not be empty."},
        {"SelectedLabwareForMMList one",
         Calling(&Model::ValidateSelectedLabwareForMMList, QList<CLabwareForMM>{CLabwareForMM(QStringLiteral("L"))}),
         true, u""},
        // Assay standards and their dilution series.
        {"AssayStdNoOfReplicates 51", Calling(&Model::ValidateAssayStdNoOfReplicates, 51), false, kReplicates},
        {"AssayControlNoOfReplicates 0", Calling(&Model::ValidateAssayControlNoOfReplicates, 0), false, kReplicates},
        {"AssayStandardsExtraVolume 0", Calling(&Model::ValidateExtraVolumeLimit, 0), false, kExtraVolumeLimit},
        {"AssayStandardsExtraVolume 1", Calling(&Model::ValidateExtraVolumeLimit, 1), true, u""},
        {"AssayStandardsExtraVolume 100", Calling(&Model::ValidateExtraVolumeLimit, 100), true, u""},
        {"AssayStandardsExtraVolume 101", Calling(&Model::ValidateExtraVolumeLimit, 101), false, kExtraVolumeLimit},
        {"AssayStandardsVolume 50.0", Calling(&Model::ValidateAssayStandardsVolume, 50.0), true, u""},
        {"AssayStandardsVolume 0.99", Calling(&Model::ValidateAssayStandardsVolume, 0.99), false, kStandardVolume},
        {"MinStandardTransferVolume 0.0", Calling(&Model::ValidateMinStandardTransferVolume, 0.0), false,
         kStandardVolume},
        {"MinStandardTransferVolume 0.001", Calling(&Model::ValidateMinStandardTransferVolume, 0.001), true, u""},
        {"MinDiluentTransferVolume NaN", Calling(&Model::ValidateMinDiluentTransferVolume, kNaN), false,
         kStandardVolume},
        {"MinStandardVolumeForStandardSeries infinity",
         Calling(&Model::ValidateMinStandardVolumeForStandardSeries, kInfinity), false, kStandardVolume},
        {"ExtraVolumeForDilutionBuffer 0", Calling(&Model::ValidateExtraVolumeForDilutionBuffer, 0), false,
         kStandardVolume},
        {"ExtraVolumeForDilutionBuffer 1", Calling(&Model::ValidateExtraVolumeForDilutionBuffer, 1), true, u""},
        {"NameOfStandardSeries empty", Calling(&Model::ValidateDilutionTabName, QString()), false,
         u"Enter a valid Name."},
        {"NameOfDilutionBuffer blank", Calling(&Model::ValidateDilutionTabName, QStringLiteral(" ")), true, u""},
        {"UsedLabwareProvidedStandard Select", Calling(&Model::ValidateDilutionLabware, QStringLiteral("Select")),
         false, u"Select labware for assay standards."},
        {"UsedLabwareDilutedStandard select", Calling(&Model::ValidateDilutionLabware, QStringLiteral("select")), true,
         u""},
        {"UsedLabwareDilutionBuffer empty", Calling(&Model::ValidateDilutionLabware, QString()), false,
         u"Select labware for assay standards."},
        {"LiquidGroupForAddAssayStandard unknown",
         Calling(&Model::ValidateLiquidGroupForAddAssayStandardInput, QStringLiteral("NoSuchGroup")), false,
         u"Select liquid group from list."},
        {"DefinedAssayStandardsList empty", Calling(&Model::ValidateDefinedAssayStandardsList, QList<CStandard>()),
         false, u"Add at least one assay standard to the list."},
        {"DefinedAssayStandardsList one", Calling(&Model::ValidateDefinedAssayStandardsList, QList<CStandard>(1)), true,
         u""},
        // Assay controls, the NTC and the unit.
        {"ConcentrationUnit blank", Calling(&Model::ValidateConcentrationUnit, QStringLiteral("  ")), false,
         u"Enter the concentration unit used for assay standards/assay controls."},
        {"ConcentrationUnit copies/ml", Calling(&Model::ValidateConcentrationUnit, QStringLiteral("copies/ml")), true,
         u""},
        {"DefaultNumberOfReplicatesNegativeWithIC 0",
         Calling(&Model::ValidateDefaultNumberOfReplicatesNegativeWithICRange, 0U), false, kNtcReplicates},
        {"DefaultNumberOfReplicatesNegativeWithIC 50",
         Calling(&Model::ValidateDefaultNumberOfReplicatesNegativeWithICRange, 50U), true, u""},
        {"DefaultNumberOfReplicatesNegativeWithIC 51",
         Calling(&Model::ValidateDefaultNumberOfReplicatesNegativeWithICRange, 51U), false, kNtcReplicates},
        {"DefaultNumberOfReplicatesNegativeWithoutIC 4294967295",
         Calling(&Model::ValidateDefaultNumberOfReplicatesNegativeWithoutICRange, 4294967295U), false, kNtcReplicates},
        {"UsedLabwareForAdditionalControls Select",
         Calling(&Model::ValidateAssayControlsLabwareList, QStringLiteral("Select")), false,
         u"Select a labware from the list."},
        {"UsedLabwareForAdditionalControls Tube",
         Calling(&Model::ValidateAssayControlsLabwareList, QStringLiteral("Tube")), true, u""},
        // Identity, files and packages.
        {"Comment of 200", Calling(&Model::IsCommentValid, QString(200, QLatin1Char('c'))), true, u""},
        {"Comment of 201", Calling(&Model::IsCommentValid, QString(201, QLatin1Char('c'))), false,
         u"The comment is invalid. Valid comments contain up to 200 arbitrary characters."},
        {"Name blank", Calling(&Model::ValidateEmptyName, QStringLiteral(" ")), false, u"Enter Assay Definition name."},
        {"ADFileName blank", Calling(&Model::ValidateEmptyFileName, QStringLiteral(" ")), false, u"Enter file name."},
        {"NewADPackage blank", Calling(&Model::ValidateEmptyPackageName, QStringLiteral(" ")), false,
         u"Enter a name or select a package name from the list."},
        {"NewADPackage new", Calling(&Model::ValidateADPackage, QStringLiteral("new")), false,
         u"Given Package already exists in the list."},
        {"NewADPackage Virology", Calling(&Model::ValidateADPackage, QStringLiteral("Virology")), true, u""},
        {"Name with ü", Calling(&Model::ValidateName, QStringLiteral("Gr\u00fcn")), false,
         u"Name contains one of invalid characters Ä,Ö,Ü,ä,ö,ü."},
        {"Name with ue", Calling(&Model::ValidateName, QStringLiteral("Gruen")), true, u""},
        {"Name of 57", Calling(&Model::ValidateNameLength, name57), true, u""},
        {"Name of 57 between blanks",
         Calling(&Model::ValidateNameLength, QStringLiteral("  ") + name57 + QStringLiteral(" ")), true, u""},
        {"Name of 58", Calling(&Model::ValidateNameLength, name57 + QLatin1Char('n')), false, kNameLength},
        {"ADFileName a.xml", Calling(&Model::ValidateADFileName, QStringLiteral("a.xml")), true, u""},
        {"ADFileName of signs",
         Calling(&Model::ValidateADFileName, QStringLiteral(R"(]!"#$%&'()*+.<=>[^_`{|}~@-.xml)")), true, u""},
        {"ADFileName with a blank", Calling(&Model::ValidateADFileName, QStringLiteral("a b.xml")), false, kFileName},
        {"ADFileName with a comma", Calling(&Model::ValidateADFileName, QStringLiteral("a,b.xml")), false, kFileName},
        {"ADFileName with an umlaut", Calling(&Model::ValidateADFileName, QStringLiteral("\u00e4.xml")), false,
         kFileName},
        {"ADFileName ending .XML", Calling(&Model::ValidateADFileName, QStringLiteral("a.XML")), false, kFileName},
        {"ADFileName .xml alone", Calling(&Model::ValidateADFileName, QStringLiteral(".xml")), false, kFileName},
        {"ADFileName of 64", Calling(&Model::ValidateADFileNameLength, file64), true, u""},
        {"ADFileName of 65", Calling(&Model::ValidateADFileNameLength, QLatin1Char('f') + file64), false,
         kFileNameLength},
        {"ADFileName empty", Calling(&Model::ValidateADFileNameLength, QString()), false, kFileNameLength},
    };
    // One new model serves the whole table, because no row needs a prepared definition; a row that
    // does belongs in one of the tests below.
    CCheckModel model;
    for (const SCase& item : cases)
        Expect(model, item);
}

// The offers nothing in the editor fills yet: while empty they refuse, once given they accept
// their entries exactly.
TEST(ModelValidators, CompareWithTheOffersOfTheModel)
{
    // The values are the ones accepted further down, so the refusals here can come only from the
    // missing offers and not from the values themselves.
    const SCase whileEmpty[] = {
        {"LabwareCategory 96", Calling(&Model::ValidateLabwareCategory, QStringLiteral("96")), false,
         u"Select the assay output rack format."},
        {"OutputPlate P", Calling(&Model::ValidateOutputPlate, QStringLiteral("P")), false,
         u"Select the default assay output rack."},
        {"UsedLabwareNTC T", Calling(&Model::ValidateUsedLabwareNTC, QStringLiteral("T")), false,
         u"Select the labware used to provide the NTC."},
        {"labware of additional controls T", Calling(&Model::IsAdditionalControlsLabware, QStringLiteral("T")), false,
         u"Select a labware from the list."},
    };
    CCheckModel model;
    // Has to run before the setters below; afterwards these rows would no longer hold.
    for (const SCase& item : whileEmpty)
        Expect(model, item);

    model.SetLabwareCategoryOptions({QStringLiteral("96")});
    model.SetOutputPlatesForLabwareCategories({{QStringLiteral("96"), QStringLiteral("P")}});
    model.SetUsedLabwareNTCOptions({QStringLiteral("T")});
    model.SetLabwareForAdditionalControls({QStringLiteral("T")});
    // The plate check receives only the plate. The category it belongs to is taken from the
    // definition, so it has to be set here or P would not be found.
    model.GetAssayDefinition()->SetLabwareCategoryOutput(QStringLiteral("96"));
    const SCase once[] = {
        {"LabwareCategory 96", Calling(&Model::ValidateLabwareCategory, QStringLiteral("96")), true, u""},
        {"LabwareCategory 384", Calling(&Model::ValidateLabwareCategory, QStringLiteral("384")), false,
         u"Select the assay output rack format."},
        {"OutputPlate P", Calling(&Model::ValidateOutputPlate, QStringLiteral("P")), true, u""},
        {"OutputPlate p", Calling(&Model::ValidateOutputPlate, QStringLiteral("p")), false,
         u"Select the default assay output rack."},
        {"UsedLabwareNTC T", Calling(&Model::ValidateUsedLabwareNTC, QStringLiteral("T")), true, u""},
        {"UsedLabwareNTC t", Calling(&Model::ValidateUsedLabwareNTC, QStringLiteral("t")), false,
         u"Select the labware used to provide the NTC."},
        {"labware of additional controls T", Calling(&Model::IsAdditionalControlsLabware, QStringLiteral("T")), true,
         u""},
    };
    for (const SCase& item : once)
        Expect(model, item);

    // Another category makes the unchanged plate invalid.
    model.GetAssayDefinition()->SetLabwareCategoryOutput(QStringLiteral("384"));
    // No plates are filed under 384, so P, accepted a moment ago, is now refused. A change of
    // category therefore calls for a new check of the plate.
    Expect(model, {"OutputPlate P in 384", Calling(&Model::ValidateOutputPlate, QStringLiteral("P")), false,
                   u"Select the default assay output rack."});
}

// The liquid groups of the edited definition, in its order and with letter case.
TEST(ModelValidators, AcceptTheLiquidGroupsOfTheDefinition)
{
    CCheckModel model;
    auto& groups = model.GetAssayDefinition()->GetLiquidGroupList().m_liquidGroups;
    groups.emplace_back();
    groups.back().m_strLiquidGroupName = QStringLiteral("Serum");
    // The general liquid group check answers with this long text; the checks for assay standards
    // and for the dilution buffer give the shorter one written in their rows.
    const char16_t kSample[] = u"Select the liquid group for the sample transfer from available list of liquid groups.";
    const SCase cases[] = {
        {"LiquidGroupForAssayOutput Serum", Calling(&Model::ValidateLiquidGroupName, QStringLiteral("Serum")), true,
         u""},
        {"LiquidGroupForMasterMix serum", Calling(&Model::ValidateLiquidGroupName, QStringLiteral("serum")), false,
         kSample},
        {"AssayStandardsLiquidGroup Serum", Calling(&Model::ValidateAssayStandardsLiquidGroup, QStringLiteral("Serum")),
         true, u""},
        {"AssayStandardsLiquidGroup Plasma",
         Calling(&Model::ValidateAssayStandardsLiquidGroup, QStringLiteral("Plasma")), false,
         u"Select liquid group from list."},
        {"DilutionBufferLiquidGroup Plasma",
         Calling(&Model::ValidateDilutionBufferLiquidGroup, QStringLiteral("Plasma")), false,
         u"Select liquid group from list."},
        {"StandardSeriesLiquidGroup Serum", Calling(&Model::ValidateStandardSeriesLiquidGroup, QStringLiteral("Serum")),
         true, u""},
    };
    for (const SCase& item : cases)
        Expect(model, item);
}

// The total reaction volume may not be below the volumes of sample and master mix together.
TEST(ModelValidators, WeighTheTotalReactionVolumeAgainstSampleAndMasterMix)
{
    CCheckModel model;
    CAssayDefinition& definition = *model.GetAssayDefinition();
    // Sample volume 10 and master mix volume 15 give the sum of 25 that the rows are measured
    // against. Both must be set before the rows run, since the check gets only the text of the
    // total.
    definition.GetSampleOptions().GetPipettingInfo().m_pipetParameters.m_volVolume.SetValue(10.0);
    definition.GetMasterMix().m_pipettingInfo.m_pipetParameters.m_volVolume.SetValue(15.0);
    const char16_t kTotal[] = u"Check the total reaction volume (MM+ Sample)If it is not correct, go back to the "
                              u"Sample input or MasterMix general Tab and edit the incorrect volume.";
    // The values arrive as text and are turned into numbers. 25 equals the sum and passes, 24.5
    // passes as well, and 25.5 lies above it and is refused. The text nan is refused too; Qt can
    // read it as the number NaN, so refusing unreadable text is not enough to stop it.
    const SCase cases[] = {
        {"25", Calling(&Model::ValidateTotalReactionVolumeForStringFormat, QStringLiteral("25")), true, u""},
        {"24.5", Calling(&Model::ValidateTotalReactionVolumeForStringFormat, QStringLiteral("24.5")), true, u""},
        {"25.5", Calling(&Model::ValidateTotalReactionVolumeForStringFormat, QStringLiteral("25.5")), false, kTotal},
        {"nan", Calling(&Model::ValidateTotalReactionVolumeForStringFormat, QStringLiteral("nan")), false, kTotal},
    };
    for (const SCase& item : cases)
        Expect(model, item);
}

// A reagent's volume lies between the minimum of its kind and the maximum of its liquid group.
TEST(ModelValidators, WeighAReagentVolume)
{
    CCheckModel model;
    auto& groups = model.GetAssayDefinition()->GetLiquidGroupList().m_liquidGroups;
    groups.emplace_back();
    groups.back().m_strLiquidGroupName = QStringLiteral("Buffer");
    const auto reagent = [](double volume, bool internalControl, const char* liquidGroup) {
        CReagent item;
        item.m_pipettingInfo.m_pipetParameters.m_volVolume.SetValue(volume);
        item.m_pipettingInfo.m_pipetParameters.m_strLiquidGroupName = QString::fromLatin1(liquidGroup);
        item.m_bIsInternalControl = internalControl;
        return item;
    };
    const char16_t kVolume[] = u"Enter value between 0.01 and 100.";
    // The flag picks the minimum: an internal control may have 0.0, while another reagent needs
    // 0.01 and fails at 0.005. The liquid group bears on the maximum: for a name the definition
    // does not have, 50.0 passes and 50.01 does not.
    const SCase cases[] = {
        {"internal control 0.0", Calling(&Model::CheckReagentVolume, reagent(0.0, true, "Unknown")), true, u""},
        {"reagent 0.005", Calling(&Model::CheckReagentVolume, reagent(0.005, false, "Unknown")), false, kVolume},
        {"reagent 0.01", Calling(&Model::CheckReagentVolume, reagent(0.01, false, "Unknown")), true, u""},
        {"unknown group 50.0", Calling(&Model::CheckReagentVolume, reagent(50.0, false, "Unknown")), true, u""},
        {"unknown group 50.01", Calling(&Model::CheckReagentVolume, reagent(50.01, false, "Unknown")), false, kVolume},
        {"group without classes 50.01", Calling(&Model::CheckReagentVolume, reagent(50.01, false, "Buffer")), false,
         kVolume},
        {"labware none", Calling(&Model::CheckLabwareListNotEmpty, QStringList()), false,
         u"Labware list should not be empty."},
        {"labware one", Calling(&Model::CheckLabwareListNotEmpty, QStringList{QStringLiteral("Tube")}), true, u""},
    };
    for (const SCase& item : cases)
        Expect(model, item);
}

// A file name another definition file has is refused; while editing, the edited file's own is not.
TEST(ModelValidators, RefuseTheFileNameOfAnotherDefinition)
{
    // The check looks for real files, so the test needs a real folder. QTemporaryDir makes one
    // with a unique name and deletes it with its content at the end of the test.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Opening for writing creates an empty file, and the QFile closes it at the end of each round.
    // The conflict rests on the name, not on the content.
    for (const char* name : {"Existing.xml", "Edited.xml"}) {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    CCheckModel model;
    model.SetDefinitionDirectoryPath(folder.path());
    // Has no effect until editing is switched on: the row for the edited name without editing is
    // still refused with this set.
    model.m_strEditedFileName = QStringLiteral("Edited.xml");
    const char16_t kConflict[] = u"The given name is already in use.";
    Expect(model, {"new name", Calling(&Model::ValidateADFileExist, QStringLiteral("New.xml")), true, u""});
    // The leading blank and the ending in capitals do not hide the conflict; the name is compared
    // trimmed and without letter case.
    Expect(model, {"existing in other case", Calling(&Model::ValidateADFileExist, QStringLiteral(" existing.XML")),
                   false, kConflict});
    Expect(model, {"edited, not editing", Calling(&Model::ValidateADFileExist, QStringLiteral("Edited.xml")), false,
                   kConflict});
    // From here on the edited file's own name is exempt, in any letter case. The rows above must
    // run before this call, since one of them expects that name to be refused.
    model.SetADEdit(true);
    Expect(model,
           {"edited while editing", Calling(&Model::ValidateADFileExist, QStringLiteral("edited.xml")), true, u""});
    Expect(model, {"existing while editing", Calling(&Model::ValidateADFileExist, QStringLiteral("Existing.xml")),
                   false, kConflict});
}

// Without a definition folder nothing can collide, whatever lies in the process's working folder.
TEST(ModelValidators, NoDefinitionFolderMeansNoFileNameConflict)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(QDir(folder.path()).filePath(QStringLiteral("Existing.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The working folder belongs to the whole process, so the old one is remembered and put back
    // for the tests that run later.
    const QString before = QDir::currentPath();
    // Makes the folder with Existing.xml the working folder, where a search with a relative path
    // would find the file. If the switch fails the test ends here, with nothing to put back.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    CCheckModel model;
    Expect(model, {"no folder", Calling(&Model::ValidateADFileExist, QStringLiteral("Existing.xml")), true, u""});
    // The same name on the same model is refused once the folder is known, which proves that the
    // file was there to collide with.
    model.SetDefinitionDirectoryPath(folder.path());
    Expect(model, {"its folder", Calling(&Model::ValidateADFileExist, QStringLiteral("Existing.xml")), false,
                   u"The given name is already in use."});
    // Must happen before the temporary folder goes out of scope, since some systems do not delete
    // a directory in use as the working folder. The checks above do not end the test early, so
    // this line is reached even when one of them fails.
    QDir::setCurrent(before);
}
} // namespace
