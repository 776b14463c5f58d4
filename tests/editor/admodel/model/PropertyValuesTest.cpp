// The values of the properties: each property that stands for a field of the working definition
// against that field, with the conversions of minutes, tenths of degrees, tip types and versions.
#include "ModelTestSupport.h"
#include "tests/editor/model/documents/DocumentFiles.h"

#include "editor/admodel/properties/IAtomicDataProperty.h"
#include "scriptmodel/parameters/AbstractCommandEnums.h"

#include <functional>

#include <gtest/gtest.h>

namespace
{
using SCRIPTMODEL_NS::abstractcommands::ETipType;
using AcsEditor::IAtomicDataProperty;
using Change = std::function<void(CAssayDefinition&)>;

IAtomicDataProperty* ModelValue(const CEditingModel& model, const QString& key)
{
    const AcsEditor::CModelProperties& properties = model.GetProperties();
    for (int i = 0; i < properties.Count(); ++i) {
        const IPropertyChangedNotification* property = properties.At(i);
        if (property->GetName() == key
            && property->GetOwnerTypeName() == QLatin1String("class CAssayDefinitionManagerEDT"))
            return dynamic_cast<IAtomicDataProperty*>(const_cast<IPropertyChangedNotification*>(property));
    }
    return nullptr;
}

void SetVolume(CPipettingInfo& info, double volume)
{
    info.m_pipetParameters.m_volVolume.SetValue(volume);
}

void SetLiquidGroup(CPipettingInfo& info, const char* name)
{
    info.m_pipetParameters.m_strLiquidGroupName = QLatin1String(name);
}

void ChangeDilution(CAssayDefinition& definition, const std::function<void(CDilutionParameters&)>& change)
{
    CDilutionParameters parameters = definition.GetStandardList().GetDilutionParameters();
    change(parameters);
    definition.GetStandardList().SetDilutionParameters(parameters);
}

struct SValueCase
{
    const char* m_pKey;
    const char* m_pText;
    Change m_change;
};

// Writing the text to the property makes the same definition as the change made by hand.
const std::vector<SValueCase>& ValueCases()
{
    using D = CAssayDefinition;
    static const std::vector<SValueCase> cases = {
        {"ConcentrationUnit", "copies/ml", [](D& d) { d.GetOptions().SetConcentrationUnit("copies/ml"); }},
        {"IvD", "TRUE", [](D& d) { d.GetHeader().SetIvD(true); }},
        {"DefaultNumberOfReplicatesNegativeWithIC", "3",
         [](D& d) { d.GetExternalControlList().m_nDefaultNumberOfReplicatesNegativeWithIC = 3; }},
        {"DefaultNumberOfReplicatesNegativeWithoutIC", "4",
         [](D& d) { d.GetExternalControlList().m_nDefaultNumberOfReplicatesNegativeWithoutIC = 4; }},
        // Minutes in the property and the file; the record speaks seconds.
        {"MaxDurationRun", "5", [](D& d) { d.GetTimePeriodDefinitions().SetMaxDurationRun(300); }},
        {"MaxDurationSamplesInUse", "6", [](D& d) { d.GetTimePeriodDefinitions().SetMaxDurationSamplesInUse(360); }},
        {"MaxDurationWaitUntilUnloading", "7",
         [](D& d) { d.GetTimePeriodDefinitions().SetMaxDurationWaitUntilUnloading(420); }},
        {"MaxDurationReagentsInUse", "8", [](D& d) { d.GetTimePeriodDefinitions().SetMaxDurationReagentsInUse(480); }},
        {"MaxDurationCreationOfMMX", "9", [](D& d) { d.GetTimePeriodDefinitions().SetMaxDurationCreationOfMMX(540); }},
        {"MaxDurationTransferOfMMX", "11", [](D& d) { d.GetTimePeriodDefinitions().SetMaxDurationTransferOfMMX(660); }},
        {"MaxDurationTransferOfInput", "720",
         [](D& d) { d.GetTimePeriodDefinitions().SetMaxDurationTransferOfInput(43200); }},
        // Whole degrees in the property, tenths in the definition.
        {"TargetTemperature", "4", [](D& d) { d.GetCoolingList().OutputCooling().SetTarget(40); }},
        {"UserAllowedToSwitchOffCooling", "TRUE",
         [](D& d) { d.GetCoolingList().OutputCooling().SetUserAllowedToSwitchOffCooling(true); }},
        {"LabwareCategory", "Plates", [](D& d) { d.SetLabwareCategoryOutput("Plates"); }},
        {"OutputPlate", "PCR plate 96", [](D& d) { d.SetLabwareOutputPlate("PCR plate 96"); }},
        {"CyclerGroup", "Cycler A", [](D& d) { d.SetCyclerGroup("Cycler A"); }},
        {"LiquidGroupForAssayOutput", "Serum",
         [](D& d) { SetLiquidGroup(d.GetSampleOptions().GetPipettingInfo(), "Serum"); }},
        {"CanOverrideDyes", "FALSE", [](D& d) { d.GetMasterMix().m_bCanOverrideDyes = false; }},
        {"TemplateVolume", "12.5", [](D& d) { SetVolume(d.GetSampleOptions().GetPipettingInfo(), 12.5); }},
        {"NoOfReplicates", "3", [](D& d) { d.GetSampleOptions().SetDefaultNumberOfReplicates(3); }},
        {"TargetCoolingTemp", "6", [](D& d) { d.GetCoolingList().InputCooling().SetTarget(60); }},
        {"UserAllowedToSwitchOffCoolingType", "TRUE",
         [](D& d) { d.GetCoolingList().InputCooling().SetUserAllowedToSwitchOffCooling(true); }},
        {"LiquidGroupForSampleInput", "Plasma",
         [](D& d) { SetLiquidGroup(d.GetSampleOptions().GetPipettingInfo(), "Plasma"); }},
        {"ExtraVolume", "7", [](D& d) { d.GetSampleOptions().SetExtraVolume(7); }},
        {"ReagentTargetCoolingTemp", "8", [](D& d) { d.GetCoolingList().ReagentCooling().SetTarget(80); }},
        // The band goes to all three coolings.
        {"ReagentTargetCoolingToleranceBand", "2",
         [](D& d) {
             d.GetCoolingList().InputCooling().SetToleranceBand(20);
             d.GetCoolingList().OutputCooling().SetToleranceBand(20);
             d.GetCoolingList().ReagentCooling().SetToleranceBand(20);
         }},
        {"ReagentCoolingUserAllowedToSwitchOffCoolingType", "TRUE",
         [](D& d) { d.GetCoolingList().ReagentCooling().SetUserAllowedToSwitchOffCooling(true); }},
        {"ReadyToUseMasterMix", "TRUE", [](D& d) { d.GetMasterMix().m_bDoCreate = true; }},
        {"MasterMixVolumeSample", "30", [](D& d) { SetVolume(d.GetMasterMix().m_pipettingInfo, 30.0); }},
        {"MasterMixSkipMiniInventoryScan", "TRUE", [](D& d) { d.GetMasterMix().m_bSkipMiniInventoryScan = true; }},
        {"ExtraVolumeMasterMix", "9", [](D& d) { d.GetMasterMix().m_nExtraVolume = 9; }},
        {"LiquidGroupForMasterMix", "MMX", [](D& d) { SetLiquidGroup(d.GetMasterMix().m_pipettingInfo, "MMX"); }},
        {"LiquidGroupForMasterMixSplit", "Split",
         [](D& d) { SetLiquidGroup(d.GetMasterMix().m_pipettingInfoSplitVolumeMMX, "Split"); }},
        {"ExtraVolumeReagent", "1.5", [](D& d) { d.GetMasterMix().m_dExtraVolumeForReagentsInMicroLitre = 1.5; }},
        {"MultiAssayRunMixMMxBeforeDistributionTwice", "FALSE",
         [](D& d) { d.GetMasterMix().m_bMultiAssayRunMixMMxBeforeDistributionTwice = false; }},
        {"AssayStdNoOfReplicates", "2", [](D& d) { d.GetStandardList().m_nDefaultNumberOfReplicates = 2; }},
        {"AssayStandardsLiquidGroup", "Std", [](D& d) { SetLiquidGroup(d.GetStandardList().m_pipettingInfo, "Std"); }},
        {"AssayStdIsOnAllOpRacksOverwritable", "TRUE",
         [](D& d) { d.GetStandardList().m_bDistributionSchemeChangeable = true; }},
        {"AssayStandardsExtraVolume", "6", [](D& d) { d.GetStandardList().m_nExtraVolume = 6; }},
        {"AssayStandardsVolume", "10", [](D& d) { SetVolume(d.GetStandardList().m_pipettingInfo, 10.0); }},
        {"UsesStandardDilution", "FALSE", [](D& d) { d.GetStandardList().RemoveDilutionParameters(); }},
        {"NameOfStandardSeries", "HIV series",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_strNameOfStandardSeries = "HIV series"; }); }},
        {"NameOfDilutionBuffer", "PBS",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_strNameOfDilutionBuffer = "PBS"; }); }},
        {"MinStandardTransferVolume", "2.5",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_dMinStandardTransferVolume = 2.5; }); }},
        {"MinDiluentTransferVolume", "3.5",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_dMinDiluentTransferVolume = 3.5; }); }},
        {"ExtraVolumeForDilutionBuffer", "12",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_nExtraVolumeForDilutionBuffer = 12; }); }},
        {"MinStandardVolumeForStandardSeries", "4.5",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_dMinStandardVolume = 4.5; }); }},
        {"AssayStdIsDilutionOnAllAssayOpRacks", "FALSE",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_bDistributeToAllOutputPlates = false; }); }},
        {"AssayStandardDilutionSkipMiniInverntoryScan", "TRUE",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_bSkipMiniInventoryScan = true; }); }},
        {"AssayStdIsOptionalSeries", "FALSE",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_bIsOptional = false; }); }},
        {"UsedLabwareProvidedStandard", "Tube A",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_strLabwareProvidedStandard = "Tube A"; }); }},
        {"UsedLabwareDilutedStandard", "Tube B",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_strLabwareDilutedStandards = "Tube B"; }); }},
        {"UsedLabwareDilutionBuffer", "Tube C",
         [](D& d) { ChangeDilution(d, [](CDilutionParameters& p) { p.m_strLabwareDilutionBuffer = "Tube C"; }); }},
        {"DilutionBufferLiquidGroup", "Buffer group",
         [](D& d) {
             ChangeDilution(
                 d, [](CDilutionParameters& p) { SetLiquidGroup(p.m_pipettingInfoDilutionBuffer, "Buffer group"); });
         }},
        {"StandardSeriesLiquidGroup", "Series group",
         [](D& d) {
             ChangeDilution(d,
                            [](CDilutionParameters& p) { SetLiquidGroup(p.m_pipettingInfoStandard, "Series group"); });
         }},
        {"Date", "2026-12-15", [](D& d) { d.GetHeader().SetLastModified("2026-12-15"); }},
        {"Author", "jd", [](D& d) { d.GetHeader().SetAuthor("jd"); }},
        {"Comment", "second", [](D& d) { d.GetHeader().SetComment("second"); }},
        {"ADPackage", "Bacteriology", [](D& d) { d.GetHeader().SetApplication("Bacteriology"); }},
        {"Authentic", "TRUE", [](D& d) { d.GetHeader().SetAuthentic(true); }},
        {"OwnerRole", "Service", [](D& d) { d.GetHeader().SetOwnerRole("Service"); }},
        {"ReleaseState", "Released", [](D& d) { d.GetHeader().SetReleaseState("Released"); }},
        {"Abstract", "Detects", [](D& d) { d.GetHeader().SetAbstract("Detects"); }},
        {"AssayControlNoOfReplicates", "2",
         [](D& d) { d.GetExternalControlList().m_nDefaultNumberOfReplicatesPositive = 2; }},
        {"AssayControlIsOnAllOpRacksOverwritable", "FALSE",
         [](D& d) { d.GetExternalControlList().m_bDistributionSchemeChangeable = false; }},
        {"UsedLabwareForAdditionalControls", "Tube rack",
         [](D& d) { d.GetExternalControlList().m_additionalAssayControls.m_strLabware = "Tube rack"; }},
        {"AdditionalAssayControlsCanBeDefined", "TRUE",
         [](D& d) { d.GetExternalControlList().m_additionalAssayControls.m_bAdditionalAssayControlsAllowed = true; }},
        {"ExtControlSkipMiniInventoryScan", "TRUE",
         [](D& d) { d.GetExternalControlList().m_additionalAssayControls.m_bSkipMiniInventoryScan = true; }},
        {"AssayControlsExtraVolume", "5", [](D& d) { d.GetExternalControlList().m_nExtraVolume = 5; }},
        {"LiquidGroupForMixingOptions", "Mix group",
         [](D& d) { d.GetMasterMix().m_mixOptions.m_pipetParameters.m_strLiquidGroupName = "Mix group"; }},
        {"TipTypeForMixingOptions", "Tip1500",
         [](D& d) { d.GetMasterMix().m_mixOptions.m_tipUsageParameters.m_eTipType = ETipType::Tip1500; }},
    };
    return cases;
}

class PropertyValues : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_files.IsReady()); }

    QByteArray Document(const QString& name, CAssayDefinition definition)
    {
        EXPECT_TRUE(m_files.Write(name, "AssayDefinition", &definition));
        return m_files.Content(name);
    }
    CAssayDefinition& Definition() { return *m_model.GetAssayDefinition(); }

    CDocumentFiles m_files;
    CEditingModel m_model;
};

TEST_F(PropertyValues, EachPropertyChangesItsFieldAndNothingElse)
{
    const QByteArray original = Document(QStringLiteral("original.xml"), FilledDefinition());
    for (const SValueCase& valueCase : ValueCases()) {
        SCOPED_TRACE(valueCase.m_pKey);
        Definition() = FilledDefinition();
        IAtomicDataProperty* property = ModelValue(m_model, QLatin1String(valueCase.m_pKey));
        ASSERT_NE(property, nullptr);
        property->SetValueText(QLatin1String(valueCase.m_pText));
        EXPECT_EQ(property->GetValueText(), QLatin1String(valueCase.m_pText));

        CAssayDefinition expected = FilledDefinition();
        valueCase.m_change(expected);
        const QByteArray written = Document(QStringLiteral("changed.xml"), Definition());
        EXPECT_EQ(written, Document(QStringLiteral("expected.xml"), expected));
        EXPECT_NE(written, original);
    }
}

// The text of the master mix's dyes is read from older files and never written.
TEST_F(PropertyValues, DyesTextIsTheMasterMixField)
{
    auto* dyes = m_model.GetProperty<QString>(QStringLiteral("Dyes"));
    ASSERT_NE(dyes, nullptr);
    Definition() = FilledDefinition();
    dyes->SetValue(QStringLiteral("FAM, HEX"));
    EXPECT_EQ(Definition().GetMasterMix().m_strDyes, QStringLiteral("FAM, HEX"));
    Definition().GetMasterMix().m_strDyes = QStringLiteral("ROX");
    EXPECT_EQ(dyes->GetValue(), QStringLiteral("ROX"));
}

TEST_F(PropertyValues, TemperaturesReadWholeDegreesTruncatedTowardZero)
{
    auto* target = m_model.GetProperty<int>(QStringLiteral("TargetTemperature"));
    auto* band = m_model.GetProperty<int>(QStringLiteral("ReagentTargetCoolingToleranceBand"));
    ASSERT_TRUE(target && band);
    const struct
    {
        int m_nStored;
        int m_nRead;
    } cases[] = {{55, 5}, {-35, -3}, {40, 4}, {9, 0}, {-9, 0}};
    for (const auto& c : cases) {
        Definition().GetCoolingList().OutputCooling().SetTarget(c.m_nStored);
        EXPECT_EQ(target->GetValue(), c.m_nRead) << c.m_nStored;
    }
    target->SetValue(4);
    EXPECT_EQ(Definition().GetCoolingList().OutputCooling().GetTarget(), 40);

    // The band reads the reagent cooling's, whatever the other two hold.
    Definition().GetCoolingList().InputCooling().SetToleranceBand(90);
    Definition().GetCoolingList().ReagentCooling().SetToleranceBand(25);
    EXPECT_EQ(band->GetValue(), 2);
}

TEST_F(PropertyValues, TipTypesByTheirExactNames)
{
    auto* tipType = m_model.GetProperty<QString>(QStringLiteral("TipTypeForMixingOptions"));
    ASSERT_NE(tipType, nullptr);
    const struct
    {
        const char* m_pWritten;
        ETipType m_eStored;
        const char* m_pRead;
    } cases[] = {
        {"Tip50", ETipType::Tip50, "Tip50"},
        {"Tip200", ETipType::Tip200, "Tip200"},
        {"Tip1500", ETipType::Tip1500, "Tip1500"},
        {"tip50", ETipType::AutoSelect, "AutoSelect"},
        {"AutoSelect", ETipType::AutoSelect, "AutoSelect"},
        {"Tip 200", ETipType::AutoSelect, "AutoSelect"},
    };
    for (const auto& c : cases) {
        Definition().GetMasterMix().m_mixOptions.m_tipUsageParameters.m_eTipType = ETipType::Tip200;
        if (QLatin1String(c.m_pWritten) == QLatin1String("Tip200"))
            Definition().GetMasterMix().m_mixOptions.m_tipUsageParameters.m_eTipType = ETipType::Tip50;
        tipType->SetValue(QLatin1String(c.m_pWritten));
        EXPECT_EQ(Definition().GetMasterMix().m_mixOptions.m_tipUsageParameters.m_eTipType, c.m_eStored)
            << c.m_pWritten;
        EXPECT_EQ(tipType->GetValue(), QLatin1String(c.m_pRead)) << c.m_pWritten;
    }
}

TEST_F(PropertyValues, VersionNamesTheLastHistoryItem)
{
    auto* version = m_model.GetProperty<QString>(QStringLiteral("Version"));
    ASSERT_NE(version, nullptr);
    Definition().ClearHistory();
    EXPECT_EQ(version->GetValue(), QStringLiteral("Version_1"));
    CHistoryItem item;
    item.SetVersion(3);
    Definition().AddHistoryItem(item);
    item.SetVersion(12);
    Definition().AddHistoryItem(item);
    EXPECT_EQ(version->GetValue(), QStringLiteral("Version_12"));
    EXPECT_EQ(m_model.GetVersionText(), QStringLiteral("Version_12"));
}

// Durations: the file holds the minutes the property was given.
TEST_F(PropertyValues, DurationsAreMinutesInTheFile)
{
    auto* run = m_model.GetProperty<int>(QStringLiteral("MaxDurationRun"));
    ASSERT_NE(run, nullptr);
    Definition() = FilledDefinition();
    run->SetValue(5);
    EXPECT_EQ(Definition().GetTimePeriodDefinitions().GetMaxDurationRun(), 300);
    const QByteArray written = Document(QStringLiteral("minutes.xml"), Definition());
    EXPECT_TRUE(written.contains(">5</MaxDurationRun>")) << written.constData();
    CAssayDefinition read;
    ASSERT_TRUE(m_files.Read(QStringLiteral("minutes.xml"), "AssayDefinition", &read));
    *m_model.GetAssayDefinition() = read;
    EXPECT_EQ(run->GetValue(), 5);
}

// The editing values the definition does not hold start false, zero or empty and keep what they
// are given.
TEST_F(PropertyValues, EditingValuesKeepWhatTheyAreGiven)
{
    const QStringList keys =
        QString::fromLatin1("NTCWithIC NTCWithoutIC UsedLabwareNTC LiquidGroupForAddAssayStandard TotalReactionVolume "
                            "UsesInternalControl TotalReactionVolumeInStringFormat NewADPackage Name ADFileName "
                            "CreateAPSWithDefaultSettings ADEdit HasDefaultValueOfInternalControlModified "
                            "LoadLabwareWithMeniscus AssayStandards PositiveAssayControls NoTemplateControl "
                            "LoadLabwareWithMeniscusForAddMMReagent MixDefinitionsSteps Panel "
                            "DoesContainInternalControl")
            .split(QLatin1Char(' '));
    const QByteArray before = Document(QStringLiteral("before.xml"), Definition());
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        IAtomicDataProperty* property = ModelValue(m_model, key);
        ASSERT_NE(property, nullptr);
        const QString initial = property->GetValueText();
        EXPECT_TRUE(initial.isEmpty() || initial == QLatin1String("FALSE") || initial == QLatin1String("0"));
        const QString text = property->GetValueTypeName() == QLatin1String("bool")            ? QStringLiteral("TRUE")
                             : property->GetValueTypeName() == QLatin1String("class QString") ? QStringLiteral("x1")
                                                                                              : QStringLiteral("7");
        property->SetValueText(text);
        EXPECT_EQ(property->GetValueText(), text);
    }
    EXPECT_EQ(Document(QStringLiteral("after.xml"), Definition()), before);
}
} // namespace
