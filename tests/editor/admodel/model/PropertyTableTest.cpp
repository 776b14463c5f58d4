// The properties of a fresh model against the property table, typed from the table itself:
// keys in order, owner and value types, validators by name and caption, statuses and counts.
#include "ModelTestSupport.h"

#include "editor/admodel/properties/CPropertyTypeRegistry.h"
#include "editor/admodel/properties/PropertyEnums.h"

#include <QMap>

#include <gtest/gtest.h>

#include <vector>

namespace
{
using AcsEditor::SValidatorDescription;

// One expected validator of a golden row. Name and caption are compared together, so validators
// that share a caption are still told apart, as the three of NewADPackage with "AD Package" are.
struct SGoldenValidator
{
    // A name may stand in several rows: RangeForTimeFramesValidator guards the seven durations,
    // and there only the caption shows which duration is meant.
    const char* m_pName;
    // Compared character for character, punctuation included: "Used Labware Provided Standard."
    // ends in a full stop, "Defined assay controls" does not.
    const char* m_pCaption;
};

// One expected property. Its place in the table is part of the expectation, because row i is
// compared with property i of the model. A property inserted in the middle shifts the rows behind
// it, so its row has to go in at the same place.
struct SGoldenProperty
{
    // Not unique by itself: "ExtraVolume" stands once as an int of the model and once as a double
    // of CExtraVolumeItemEdt. Key and owner together tell the rows apart.
    const char* m_pKey;
    // The owner's type name as text, with the leading "class ". The same spelling serves as the
    // lookup key for the type registry, so a row without the prefix would find no owner there.
    const char* m_pOwner;
    // For a list property this is the type of one item, not of the list: DefinedAssayStandardsList
    // has "class CStandard". Built-in types carry no prefix, as in "bool" or "unsigned int".
    const char* m_pValueType;
    // In order of registration, which is compared too. An empty list is an expectation of its own:
    // the property must have no validators at all.
    std::vector<SGoldenValidator> m_validators;
};

// clang-format off
const std::vector<SGoldenProperty> kGoldenProperties = {
    {"ConcentrationUnit", "class CAssayDefinitionManagerEDT", "class QString", {{"ConcentrationUnitValidator", "Concentration unit"}}},
    {"IvD", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"DefaultNumberOfReplicatesNegativeWithIC", "class CAssayDefinitionManagerEDT", "unsigned int", {{"DefaultNumberOfReplicatesNegativeWithICRangeValidator", "Number of replicates NTC with IC"}}},
    {"NTCWithIC", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"DefaultNumberOfReplicatesNegativeWithoutIC", "class CAssayDefinitionManagerEDT", "unsigned int", {{"DefaultNumberOfReplicatesNegativeWithoutICRangeValidator", "Number of replicates NTC without IC"}}},
    {"NTCWithoutIC", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"UsedLabwareNTC", "class CAssayDefinitionManagerEDT", "class QString", {{"UsedLabwareNTCValidator", "Selected labware"}}},
    {"MaxDurationRun", "class CAssayDefinitionManagerEDT", "int", {{"RangeForTimeFramesValidator", "Maximum run time"}}},
    {"MaxDurationSamplesInUse", "class CAssayDefinitionManagerEDT", "int", {{"RangeForTimeFramesValidator", "Samples in use"}}},
    {"MaxDurationWaitUntilUnloading", "class CAssayDefinitionManagerEDT", "int", {{"RangeForTimeFramesValidator", "Unloading assay output rack"}}},
    {"MaxDurationReagentsInUse", "class CAssayDefinitionManagerEDT", "int", {{"RangeForTimeFramesValidator", "Reagents in use"}}},
    {"MaxDurationCreationOfMMX", "class CAssayDefinitionManagerEDT", "int", {{"RangeForTimeFramesValidator", "Creation of master mix"}}},
    {"MaxDurationTransferOfMMX", "class CAssayDefinitionManagerEDT", "int", {{"RangeForTimeFramesValidator", "Transfer of master mix"}}},
    {"MaxDurationTransferOfInput", "class CAssayDefinitionManagerEDT", "int", {{"RangeForTimeFramesValidator", "Transfer of samples"}}},
    {"TargetTemperature", "class CAssayDefinitionManagerEDT", "int", {{"RangeForTargetTemperatureValidator", "Target cooling temperature"}}},
    {"UserAllowedToSwitchOffCooling", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"LabwareCategory", "class CAssayDefinitionManagerEDT", "class QString", {{"LabwareCategoryValidator", "Assay output rack format"}}},
    {"LabwareCategoryOptionsChanged", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"OutputPlate", "class CAssayDefinitionManagerEDT", "class QString", {{"OutputPlateValidator", "Default assay output rack"}}},
    {"CyclerGroup", "class CAssayDefinitionManagerEDT", "class QString", {}},
    {"AvailableDyes", "class CAssayDefinitionManagerEDT", "class CAvailableDyes", {}},
    {"AvailableABIDyes", "class CAssayDefinitionManagerEDT", "class CAvailableABIDyes", {}},
    {"DyeName", "class CAvailableDyes", "class QString", {}},
    {"IsDyeUsed", "class CAvailableDyes", "bool", {}},
    {"Detector", "class CAvailableABIDyes", "class QString", {}},
    {"Reporter", "class CAvailableABIDyes", "class QString", {}},
    {"Quencher", "class CAvailableABIDyes", "class QString", {}},
    {"Sequence", "class CAvailableABIDyes", "class QString", {}},
    {"Description", "class CAvailableABIDyes", "class QString", {}},
    {"Comments", "class CAvailableABIDyes", "class QString", {}},
    {"IsABIDyeUsed", "class CAvailableABIDyes", "bool", {}},
    {"LiquidGroupForAssayOutput", "class CAssayDefinitionManagerEDT", "class QString", {{"LiquidGroupForAssayOutputValidator", "Liquid group for sample transfer"}}},
    {"Dyes", "class CAssayDefinitionManagerEDT", "class QString", {}},
    {"CanOverrideDyes", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"TemplateVolume", "class CAssayDefinitionManagerEDT", "double", {{"TemplateVolumeValidator", "Sample volume"}}},
    {"NoOfReplicates", "class CAssayDefinitionManagerEDT", "int", {{"NoOfReplicatesValidator", "Number of replicates"}}},
    {"TargetCoolingTemp", "class CAssayDefinitionManagerEDT", "int", {{"TargetCoolingTempValidator", "Target cooling temperature"}}},
    {"UserAllowedToSwitchOffCoolingType", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"LiquidGroupForSampleInput", "class CAssayDefinitionManagerEDT", "class QString", {{"LiquidGroupForSampleInputValidator", "Liquid group"}}},
    {"ExtraVolume", "class CAssayDefinitionManagerEDT", "int", {{"ExtraVolumeValidator", "Extra volume"}}},
    {"ReagentTargetCoolingTemp", "class CAssayDefinitionManagerEDT", "int", {{"ReagentTargetCoolingTempValidator", "Target cooling temperature"}}},
    {"ReagentTargetCoolingToleranceBand", "class CAssayDefinitionManagerEDT", "int", {}},
    {"ReagentCoolingUserAllowedToSwitchOffCoolingType", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"ReadyToUseMasterMix", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"MasterMixVolumeSample", "class CAssayDefinitionManagerEDT", "double", {{"MasterMixVolumeSampleValidator", "Master mix volume/sample"}}},
    {"MasterMixSkipMiniInventoryScan", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"ExtraVolumeMasterMix", "class CAssayDefinitionManagerEDT", "int", {{"ExtraVolumeMasterMixValidator", "Extra volume master mix"}}},
    {"LiquidGroupForMasterMix", "class CAssayDefinitionManagerEDT", "class QString", {{"LiquidGroupForMasterMixValidator", "Invalid Liquid Group"}}},
    {"LiquidGroupForMasterMixSplit", "class CAssayDefinitionManagerEDT", "class QString", {{"LiquidGroupForMasterMixSplitValidator", "Invalid Liquid Group"}}},
    {"ExtraVolumeReagent", "class CAssayDefinitionManagerEDT", "double", {{"ExtraVolumeReagentMasterMix", "Extra volume reagent master mix"}}},
    {"MultiAssayRunMixMMxBeforeDistributionTwice", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"SelectedLabwareForMMList", "class CAssayDefinitionManagerEDT", "class CLabwareForMM", {{"SelectedLabwareForMMListValidator", "Selected labware for master mix"}}},
    {"DeSelectedLabwareForMMList", "class CAssayDefinitionManagerEDT", "class CLabwareForMM", {}},
    {"LabwareName", "class CLabwareForMM", "class QString", {}},
    {"DefinedAssayStandardsList", "class CAssayDefinitionManagerEDT", "class CStandard", {{"DefinedAssayStandardsListValidity", "Defined assay standards"}}},
    {"DefinedAssayStandardsName", "class CStandard", "class QString", {}},
    {"DefinedAssayStandardsConc", "class CStandard", "double", {}},
    {"DefinedAssayStandardsUnit", "class CStandard", "class QString", {}},
    {"DefinedAssayStandardsOnAllOpPlates", "class CStandard", "bool", {}},
    {"AssayStdNoOfReplicates", "class CAssayDefinitionManagerEDT", "int", {{"AssayStdNoOfReplicatesValidator", "Number of replicates"}}},
    {"LiquidGroupForAddAssayStandard", "class CAssayDefinitionManagerEDT", "class QString", {{"LiquidGroupForAddAssayStandardInputValidator", "~!@#$%^&*()_+"}}},
    {"AssayStandardsLiquidGroup", "class CAssayDefinitionManagerEDT", "class QString", {{"AssayStandardsLiquidGroupValidator", "Assay standards liquid Group"}}},
    {"AssayStdIsOnAllOpRacksOverwritable", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"AssayStandardsExtraVolume", "class CAssayDefinitionManagerEDT", "int", {{"AssayStandardsExtraVolumeRangeValidator", "Extra volume assay standards"}}},
    {"AssayStandardsVolume", "class CAssayDefinitionManagerEDT", "double", {{"AssayStandardsVolumeValidator", "Volume"}}},
    {"UsesStandardDilution", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"NameOfStandardSeries", "class CAssayDefinitionManagerEDT", "class QString", {{"StandardSeriesNameValidator", "Name Of Standard Series"}}},
    {"NameOfDilutionBuffer", "class CAssayDefinitionManagerEDT", "class QString", {{"DilutionBufferNameValidator", "Name Of Dilution Buffer"}}},
    {"MinStandardTransferVolume", "class CAssayDefinitionManagerEDT", "double", {{"MinStandardTransferVolumeValidator", "MinStandardTransferVolume"}}},
    {"MinDiluentTransferVolume", "class CAssayDefinitionManagerEDT", "double", {{"MinDiluentTransferVolumeValidator", "MinDiluentTransferVolume"}}},
    {"ExtraVolumeForDilutionBuffer", "class CAssayDefinitionManagerEDT", "int", {{"ExtraVolumeForDilutionBufferValidator", "ExtraVolumeForDilutionBuffer"}}},
    {"MinStandardVolumeForStandardSeries", "class CAssayDefinitionManagerEDT", "double", {{"MinStandardVolumeForStandardSeriesValidator", "MinStandardVolumeForStandardSeries"}}},
    {"AssayStdIsDilutionOnAllAssayOpRacks", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"AssayStandardDilutionSkipMiniInverntoryScan", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"AssayStdIsOptionalSeries", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"UsedLabwareProvidedStandard", "class CAssayDefinitionManagerEDT", "class QString", {{"LabwareProvidedStandardValidator", "Used Labware Provided Standard."}}},
    {"UsedLabwareDilutedStandard", "class CAssayDefinitionManagerEDT", "class QString", {{"LabwareDilutedStandardValidator", "Used Labware Diluted Standard."}}},
    {"UsedLabwareDilutionBuffer", "class CAssayDefinitionManagerEDT", "class QString", {{"LabwareDilutionBufferValidator", "Used Labware Dilution Buffer."}}},
    {"DilutionBufferLiquidGroup", "class CAssayDefinitionManagerEDT", "class QString", {{"DilutionBufferLiquidGroupValidator", "Dilution Buffer Liquid Group"}}},
    {"StandardSeriesLiquidGroup", "class CAssayDefinitionManagerEDT", "class QString", {{"StandardSeriesLiquidGroupValidator", "Standard Series Liquid Group"}}},
    {"ReagentForMMList", "class CAssayDefinitionManagerEDT", "class CReagentForMM", {{"ReagentForMMListValidator", "Reagent list for MM"}}},
    {"ReagnetForMMName", "class CReagentForMM", "class QString", {}},
    {"ReagnetForMMVolume", "class CReagentForMM", "double", {}},
    {"TotalReactionVolume", "class CAssayDefinitionManagerEDT", "double", {}},
    {"UsesInternalControl", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"TotalReactionVolumeInStringFormat", "class CAssayDefinitionManagerEDT", "class QString", {{"TotalReactionVolumeValidatorForStringFormat", "~!@#$%^&*()_+"}, {"IsTotalReactionVolumeSampleValid", "~!@#$%^&*()_+"}}},
    {"ExtraVolumeItemEdtList", "class CAssayDefinitionManagerEDT", "class CExtraVolumeItemEdt", {{"IsExtraVolumeListNonUnique", "Extra volume list"}, {"IsExtraVolumeListRangeValid", "Extra volume list"}}},
    {"MaxReactions", "class CExtraVolumeItemEdt", "unsigned int", {}},
    {"ExtraVolume", "class CExtraVolumeItemEdt", "double", {}},
    {"Version", "class CAssayDefinitionManagerEDT", "class QString", {}},
    {"Date", "class CAssayDefinitionManagerEDT", "class QString", {}},
    {"Author", "class CAssayDefinitionManagerEDT", "class QString", {}},
    {"Comment", "class CAssayDefinitionManagerEDT", "class QString", {{"IsCommentValid", "Comment"}}},
    {"ADPackage", "class CAssayDefinitionManagerEDT", "class QString", {}},
    {"ADPackageList", "class CAssayDefinitionManagerEDT", "class QString", {}},
    {"NewADPackage", "class CAssayDefinitionManagerEDT", "class QString", {{"EmptyNameValidator", "AD Package"}, {"ADPackageValidator", "AD Package"}, {"NameValidator", "AD Package"}}},
    {"Name", "class CAssayDefinitionManagerEDT", "class QString", {{"EmptyNameValidator", "AD name"}, {"NameValidator", "AD name"}, {"NameLengthValidator", "AD name"}, {"AssayDefinitionNameConflictValidator", "AD name"}}},
    {"ADFileName", "class CAssayDefinitionManagerEDT", "class QString", {{"EmptyNameValidator", "AD file name"}, {"ADFileNameValidator", "AD file name"}, {"ADFileNameLengthValidator", "AD file name"}, {"ADFileExistValidator", "AD file name"}}},
    {"CreateAPSWithDefaultSettings", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"Authentic", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"OwnerRole", "class CAssayDefinitionManagerEDT", "class QString", {}},
    {"ReleaseState", "class CAssayDefinitionManagerEDT", "class QString", {}},
    {"Abstract", "class CAssayDefinitionManagerEDT", "class QString", {}},
    {"ADEdit", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"AssayControlNoOfReplicates", "class CAssayDefinitionManagerEDT", "int", {{"AssayControlNoOfReplicatesValidator", "Number of replicates"}}},
    {"AssayControlIsOnAllOpRacksOverwritable", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"UsedLabwareForAdditionalControls", "class CAssayDefinitionManagerEDT", "class QString", {{"AssayControlsLabwareListValidator", "Selected labware for additional controls."}}},
    {"AdditionalAssayControlsCanBeDefined", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"ExtControlSkipMiniInventoryScan", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"AssayControlsExtraVolume", "class CAssayDefinitionManagerEDT", "int", {{"AssayControlsExtraVolumeLimitValidator", "Extra volume assay controls"}}},
    {"DefinedAssayControlsName", "class CExternalControl", "class QString", {}},
    {"DefinedAssayControlsConc", "class CExternalControl", "double", {}},
    {"DefinedAssayControlsUnit", "class CExternalControl", "class QString", {}},
    {"DefinedAssayControlsOnAllOpPlates", "class CExternalControl", "bool", {}},
    {"DefinedAssayControlsList", "class CAssayDefinitionManagerEDT", "class CExternalControl", {{"AssayControlListValidator", "Defined assay controls"}}},
    {"HasDefaultValueOfInternalControlModified", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"LoadLabwareWithMeniscus", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"AssayStandards", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"PositiveAssayControls", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"NoTemplateControl", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"LoadLabwareWithMeniscusForAddMMReagent", "class CAssayDefinitionManagerEDT", "bool", {}},
    {"LiquidGroupForMixingOptions", "class CAssayDefinitionManagerEDT", "class QString", {{"LiquidGroupForMixingOptionsValidator", "Liquid group"}}},
    {"TipTypeForMixingOptions", "class CAssayDefinitionManagerEDT", "class QString", {{"TipTypeForMixingOptionsValidator", "~!@#$%^&*()_+"}}},
    {"MixDefinitionsSteps", "class CAssayDefinitionManagerEDT", "int", {{"MixDefinitionsStepsValidator", "Mix definitions"}}},
    {"CustomizedPanel", "class CCustomizedPanel", "class QString", {}},
    {"Panel", "class CAssayDefinitionManagerEDT", "class QString", {{"PanelValidator", "Invalid panel name"}}},
    {"SelectedPanels", "class CAssayDefinitionManagerEDT", "class CCustomizedPanel", {{"SelectedPanelsValidator", "Selected panels"}}},
    {"AvailablePanels", "class CAssayDefinitionManagerEDT", "class CCustomizedPanel", {}},
    {"DoesContainInternalControl", "class CAssayDefinitionManagerEDT", "bool", {}},
};
// clang-format on

constexpr const char* kModel = "class CAssayDefinitionManagerEDT";

// Walks model and golden table side by side by index, so a missing, additional or moved property
// shows up as a mismatch in the rows from that point on. The values of the properties are not
// looked at here, only how they are described and the status they have after construction.
TEST(ModelPropertyTable, RegistersTheTableInOrder)
{
    const CEditingModel model;
    const AcsEditor::CModelProperties& properties = model.GetProperties();
    // Both sizes are asserted before the loop. The loop runs to the model's count and reads the
    // table with at(), which throws past the end, so a model with 130 properties has to stop here.
    // Adding a property means changing both numbers.
    ASSERT_EQ(properties.Count(), 129);
    ASSERT_EQ(kGoldenProperties.size(), 129u);
    for (int i = 0; i < properties.Count(); ++i) {
        const SGoldenProperty& golden = kGoldenProperties.at(static_cast<std::size_t>(i));
        const IPropertyChangedNotification* property = properties.At(i);
        // Puts the key into the message of any check that fails in this pass, which the checks of
        // owner, type, validators and status rely on, since they print no row of their own.
        SCOPED_TRACE(golden.m_pKey);
        // Rows are reported counting from one, so index 0 is "row 1". The addition binds tighter
        // than the stream operator and needs no brackets.
        EXPECT_EQ(property->GetName(), QLatin1String(golden.m_pKey)) << "row " << i + 1;
        EXPECT_EQ(property->GetOwnerTypeName(), QLatin1String(golden.m_pOwner));
        EXPECT_EQ(property->GetValueTypeName(), QLatin1String(golden.m_pValueType));
        // The golden validators are turned into the type the model describes its own with, so that
        // one comparison of lists covers number, order, names and captions. The third value is
        // true for every expected entry because the table has no column for it. A validator
        // described with false there would fail.
        QList<SValidatorDescription> expected;
        for (const SGoldenValidator& validator : golden.m_validators)
            expected.append({QString::fromUtf8(validator.m_pName), QString::fromUtf8(validator.m_pCaption), true});
        EXPECT_EQ(properties.GetValidators(i), expected);
        // The one property left out here has the opposite expectation, which
        // ValidatesOnlyTheExtraVolumeOfReagentsWhileMade checks. The name is enough to single it
        // out, because "ExtraVolumeReagent" stands in one row only.
        if (property->GetName() != QLatin1String("ExtraVolumeReagent")) {
            EXPECT_EQ(property->GetStatus(), int(AcsEditor::PROPERTY_STATUS_INITIAL));
        }
    }
}

// Nothing is written to the model between its construction and the check, so a status other than
// the initial one must come from the construction itself. The "only" in the name is covered by
// RegistersTheTableInOrder, which expects the initial status from the other 128 properties.
TEST(ModelPropertyTable, ValidatesOnlyTheExtraVolumeOfReagentsWhileMade)
{
    const CEditingModel model;
    const auto* extraVolume = model.GetProperty<double>(QStringLiteral("ExtraVolumeReagent"));
    // The lookup takes the value type as well as the key, here double as in the golden row. The
    // pointer is asserted before use, so a failed lookup ends the test instead of dereferencing
    // null.
    ASSERT_NE(extraVolume, nullptr);
    EXPECT_NE(extraVolume->GetStatus(), int(AcsEditor::PROPERTY_STATUS_INITIAL));
}

// Checks the registry of types, which is asked through a static function and not through a model.
// The golden table is regrouped by owner first, because the registry holds its entries per owner,
// while the table mixes the owners in one sequence.
TEST(ModelPropertyTable, EnterTheTypeRegistryUnderTheirOwners)
{
    // Not read below. It is made before the lookups, so whatever its construction enters in the
    // registry is there when they run.
    const CEditingModel model;
    // Owner name to the list of "key:type" texts. The first use of an owner creates its empty
    // list, and the rows are appended in table order. "class CReagentForMM", for example, ends up
    // with "ReagnetForMMName:class QString" followed by "ReagnetForMMVolume:double".
    QMap<QString, QStringList> expected;
    for (const SGoldenProperty& golden : kGoldenProperties)
        expected[QLatin1String(golden.m_pOwner)].append(QLatin1String(golden.m_pKey) + QLatin1Char(':')
                                                        + QLatin1String(golden.m_pValueType));
    // Goes through the nine owners of the table. An owner that only the registry knows is not
    // noticed here.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const AcsEditor::CPropertyOwnerTypeEntry* entry = AcsEditor::CPropertyTypeRegistry::FindOwnerType(it.key());
        // A missing owner ends the test at once, since the entry is dereferenced just below. The
        // name is converted to a standard string so that it can be streamed into the message.
        ASSERT_NE(entry, nullptr) << it.key().toStdString();
        // Built in the same "key:type" form as the expected list, so that one comparison covers
        // names, types, order and number.
        QStringList registered;
        for (const AcsEditor::CPropertyTypeDetails& details : entry->GetProperties())
            registered.append(details.GetPropertyName() + QLatin1Char(':') + details.GetValueTypeName());
        // The lists must be equal, not merely contain each other's entries. When several tests run
        // in one process, several models have been made by now, so an owner whose properties were
        // entered again with each model would fail here.
        EXPECT_EQ(registered, it.value()) << it.key().toStdString();
    }
}

// The instances by owner and value type: how many properties, how many of them carry validators
// and how many validators they carry.
TEST(ModelPropertyTable, CountsTheInstancesOfEachType)
{
    // The golden table does not take part in this test. The counts come from the model and are
    // compared with totals written out by hand, which gives a second check that a slip made in
    // both table and model alike would not pass.
    const CEditingModel model;
    // The tally for one pair of owner and value type. The order of the members matters, because
    // the expected rows below fill them by position: properties, validated properties, validators.
    struct SCount
    {
        // The zero defaults do two jobs: a pair starts from zero when it is first met, and a pair
        // that was not met at all is read back as zeros.
        int m_nProperties = 0;
        int m_nValidated = 0;
        int m_nValidators = 0;
        bool operator==(const SCount& other) const = default;
    };
    QMap<QString, SCount> counts;
    const AcsEditor::CModelProperties& properties = model.GetProperties();
    for (int i = 0; i < properties.Count(); ++i) {
        const IPropertyChangedNotification* property = properties.At(i);
        // Owner and type are joined into one key, such as "class CStandard/bool". Indexing creates
        // the tally on first use, and the reference lets the lines below update it in place.
        SCount& count = counts[property->GetOwnerTypeName() + QLatin1Char('/') + property->GetValueTypeName()];
        const auto validators = properties.GetValidators(i).size();
        ++count.m_nProperties;
        // Counts the property once, however many validators it has, while the next line adds the
        // number of validators. NewADPackage, with its three, adds 1 to the properties, 1 to the
        // validated ones and 3 to the validators.
        count.m_nValidated += validators > 0 ? 1 : 0;
        count.m_nValidators += static_cast<int>(validators);
    }
    // Has to join the parts exactly as the counting loop does, with the slash between them.
    // Otherwise no expected key would match a counted one.
    const auto key = [](const char* owner, const char* type) {
        return QLatin1String(owner) + QLatin1Char('/') + QLatin1String(type);
    };
    // The rows add up to 129 properties, 60 of them validated, and 70 validators. In the first row
    // 26 validated texts have 35 validators: 22 of them have one,
    // TotalReactionVolumeInStringFormat has two, NewADPackage three, and Name and ADFileName four
    // each. A new property changes its row here as well as the golden table.
    const QMap<QString, SCount> expected{
        {key(kModel, "class QString"), {36, 26, 35}},
        {key(kModel, "bool"), {30, 0, 0}},
        {key(kModel, "unsigned int"), {2, 2, 2}},
        {key(kModel, "int"), {20, 19, 19}},
        {key(kModel, "double"), {8, 7, 7}},
        {key(kModel, "class CAvailableDyes"), {1, 0, 0}},
        {key(kModel, "class CAvailableABIDyes"), {1, 0, 0}},
        {key(kModel, "class CLabwareForMM"), {2, 1, 1}},
        {key(kModel, "class CStandard"), {1, 1, 1}},
        {key(kModel, "class CReagentForMM"), {1, 1, 1}},
        {key(kModel, "class CExtraVolumeItemEdt"), {1, 1, 2}},
        {key(kModel, "class CExternalControl"), {1, 1, 1}},
        {key(kModel, "class CCustomizedPanel"), {2, 1, 1}},
        {key("class CAvailableDyes", "class QString"), {1, 0, 0}},
        {key("class CAvailableDyes", "bool"), {1, 0, 0}},
        {key("class CAvailableABIDyes", "class QString"), {6, 0, 0}},
        {key("class CAvailableABIDyes", "bool"), {1, 0, 0}},
        {key("class CLabwareForMM", "class QString"), {1, 0, 0}},
        {key("class CStandard", "class QString"), {2, 0, 0}},
        {key("class CStandard", "double"), {1, 0, 0}},
        {key("class CStandard", "bool"), {1, 0, 0}},
        {key("class CReagentForMM", "class QString"), {1, 0, 0}},
        {key("class CReagentForMM", "double"), {1, 0, 0}},
        {key("class CExtraVolumeItemEdt", "unsigned int"), {1, 0, 0}},
        {key("class CExtraVolumeItemEdt", "double"), {1, 0, 0}},
        {key("class CExternalControl", "class QString"), {2, 0, 0}},
        {key("class CExternalControl", "double"), {1, 0, 0}},
        {key("class CExternalControl", "bool"), {1, 0, 0}},
        {key("class CCustomizedPanel", "class QString"), {1, 0, 0}},
    };
    // Needed beside the loop, which visits expected pairs only and would miss a pair that the
    // model has in addition. Both maps return their keys sorted, so the order of counting plays no
    // part.
    EXPECT_EQ(counts.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // value() returns a zeroed tally for a pair that was not counted and adds nothing to the
        // map, so a missing pair is reported as 0 against the expected number.
        const SCount found = counts.value(it.key());
        // The members are compared one by one, so that a failure says which of the three numbers
        // is off and prints both sides.
        EXPECT_EQ(found.m_nProperties, it.value().m_nProperties) << it.key().toStdString();
        EXPECT_EQ(found.m_nValidated, it.value().m_nValidated) << it.key().toStdString();
        EXPECT_EQ(found.m_nValidators, it.value().m_nValidators) << it.key().toStdString();
    }
}

// Properties without accessors read their type's default and ignore what is written; the one
// without a setter keeps what the definition holds.
TEST(ModelPropertyTable, PropertiesWithoutAccessorsReadTheDefault)
{
    // Not const, unlike the models in the tests above, because values are written to its
    // properties here.
    CEditingModel model;
    auto* optionsChanged = model.GetProperty<bool>(QStringLiteral("LabwareCategoryOptionsChanged"));
    auto* packageList = model.GetProperty<QString>(QStringLiteral("ADPackageList"));
    auto* version = model.GetProperty<QString>(QStringLiteral("Version"));
    // One assertion for the three pointers: if one is null, the test ends before it is used.
    ASSERT_TRUE(optionsChanged && packageList && version);
    // SetValue returns a value of the property's own type, and the checks work on that result.
    // Here true is written and false, the default of bool, comes back.
    EXPECT_FALSE(optionsChanged->SetValue(true));
    // The same for text: "P" is written and an empty string comes back.
    EXPECT_EQ(packageList->SetValue(QStringLiteral("P")), QString());
    // The result is neither the written "Version_7" nor an empty text but "Version_1", the version
    // a fresh model's definition holds. This is what separates a property that lacks only its
    // setter from one that has no accessors.
    EXPECT_EQ(version->SetValue(QStringLiteral("Version_7")), QStringLiteral("Version_1"));
    // The units of standards and controls have no accessors: bound to an item they read empty text
    // and leave its name alone.
    ::CStandard standard;
    // The name is set so that there is something to lose: if the write to the unit ended up in the
    // item's name, the comparison at the end would show it.
    standard.SetName(QStringLiteral("S1"));
    ::CExternalControl control;
    control.SetName(QStringLiteral("C1"));
    // These properties stand in the model's table but belong to an item type, so the lookup names
    // the owner type too. GetProperty, used above for the model's own properties, is given the
    // value type alone.
    auto* standardUnit = model.GetProperties().Find<::CStandard, QString>(QStringLiteral("DefinedAssayStandardsUnit"));
    auto* controlUnit = model.GetProperties().Find<::CExternalControl, QString>(
        QStringLiteral("DefinedAssayControlsUnit"));
    // Checked before the items are bound, so that leaving the test here leaves no property
    // pointing at a local.
    ASSERT_TRUE(standardUnit && controlUnit);
    // From here on the property works on the local item. The checks that follow are EXPECT and not
    // ASSERT, so a failure among them still reaches the lines that release the item.
    standardUnit->SetOwner(&standard);
    controlUnit->SetOwner(&control);
    // The written unit is dropped and empty text comes back, although an owner is bound. So the
    // empty result is not merely what a property without an owner would give.
    EXPECT_EQ(standardUnit->SetValue(QStringLiteral("copies/ml")), QString());
    EXPECT_EQ(controlUnit->SetValue(QStringLiteral("copies/ml")), QString());
    // Read from the items themselves and not through the properties, which shows that the write
    // left them as they were.
    EXPECT_EQ(standard.GetName(), QStringLiteral("S1"));
    EXPECT_EQ(control.GetName(), QStringLiteral("C1"));
    // The items are declared after the model and so are destroyed before it. Without this the
    // model's properties would hold pointers to dead objects while the model itself is being
    // destroyed.
    standardUnit->SetOwner(nullptr);
    controlUnit->SetOwner(nullptr);
}
} // namespace
