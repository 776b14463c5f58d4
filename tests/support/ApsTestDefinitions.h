#pragma once

#include "tests/editor/admodel/definitions/DefinitionFixtures.h"
#include "tests/editor/labware/support/CatalogFixture.h"

#include "editor/admodel/model/CAssayDefinitionManagerEDT.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/managers/log/CEditorLog.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"

#include <QString>
#include <QTemporaryDir>

#include <list>

// Assay definitions for the tests of the assay parameter set pages: written by the real writer,
// signed, read by the real assay definition model, and handed to the process's editing manager
// the way the controller hands them on (categories, labware catalog, folders).
//
// Link: admodeleditor, apseditmanager, checksum, xmlbinding_test_support; the reader and writer
// libraries are loaded by name from bin/ (add_dependencies on kXMLloader kXMLstorage klibxml).
namespace ApsTestDefinitions
{
// The category of the two quantitative definitions.
inline const QString kViralLoad = QStringLiteral("Viral Load");
inline const QString kIvDKits = QStringLiteral("IvD Kits");
inline const QString kCyclerDisc = QStringLiteral("Cycler Disc");

// The master mix is made by the instrument; an optional dilution series "HBV Std"; the mandatory
// standard "HBV High" (1000) and the optional "HBV Low" (10); the positive control "HBV PC" and
// the NTC "HBV NTC"; an internal control reagent. Category kViralLoad, output racks of "PCR".
inline const QString kInstrumentMix = QStringLiteral("HBV Quant");
// A ready-to-use master mix, a mandatory dilution series "CMV Std", no standards of its own and
// no internal control. Category kViralLoad.
inline const QString kMandatorySeries = QStringLiteral("CMV Quant");
// An IvD definition whose master mix the instrument makes, with an internal control reagent and
// the mandatory standard "HIV Cal". Category kIvDKits.
inline const QString kIvD = QStringLiteral("HIV IvD");
// On the cycler disc (output category "CyclixDisc", for which the catalog has no rack): no
// standards, no series, no internal control, a ready-to-use master mix. Category kCyclerDisc.
inline const QString kDisc = QStringLiteral("Disc Screen");

inline CStandard Standard(const QString& name, double concentration, bool optional)
{
    CStandard standard;
    standard.m_strName = name;
    standard.m_dConcentration = concentration;
    standard.m_bIsOptional = optional;
    standard.m_bIsDefault = !optional;
    return standard;
}

inline CExternalControl Control(const QString& name, bool positive)
{
    CExternalControl control;
    control.m_strName = name;
    control.m_bIsPositive = positive;
    control.m_dConcentration = positive ? 5.0 : 0.0;
    return control;
}

inline CDilutionParameters Series(const QString& name, bool optional)
{
    CDilutionParameters series;
    series.m_strNameOfStandardSeries = name;
    series.m_bIsOptional = optional;
    return series;
}

// The common part: name, category, output plate and its category, master mix made or not.
inline CAssayDefinition Base(const QString& name, const QString& category, bool mixOnInstrument,
                             const QString& outputCategory = QStringLiteral("PCR"))
{
    CAssayDefinition definition = DefinitionFixtures::CleanDefinition(name);
    definition.GetHeader().SetApplication(category);
    definition.SetLabwareOutputPlate(outputCategory == QLatin1String("PCR") ? QStringLiteral("Rack96") : QString());
    definition.SetLabwareCategoryOutput(outputCategory);
    definition.GetMasterMix().m_bDoCreate = mixOnInstrument;
    return definition;
}

inline CAssayDefinition InstrumentMixDefinition()
{
    CAssayDefinition definition = DefinitionFixtures::WithInternalControl(
        Base(kInstrumentMix, kViralLoad, /*mixOnInstrument=*/true));
    CStandardList& standards = definition.GetStandardList();
    standards.m_standards << Standard(QStringLiteral("HBV High"), 1000.0, false)
                          << Standard(QStringLiteral("HBV Low"), 10.0, true);
    standards.m_nDefaultNumberOfReplicates = 2;
    standards.m_bDistributionSchemeChangeable = true;
    standards.SetDilutionParameters(Series(QStringLiteral("HBV Std"), /*optional=*/true));
    CExternalControlList& controls = definition.GetExternalControlList();
    controls.m_controls << Control(QStringLiteral("HBV PC"), true) << Control(QStringLiteral("HBV NTC"), false);
    controls.m_nDefaultNumberOfReplicatesNegativeWithIC = 1;
    controls.m_nDefaultNumberOfReplicatesNegativeWithoutIC = 1;
    definition.GetSampleOptions().SetDefaultNumberOfReplicates(2);
    return definition;
}

inline CAssayDefinition MandatorySeriesDefinition()
{
    CAssayDefinition definition = Base(kMandatorySeries, kViralLoad, /*mixOnInstrument=*/false);
    definition.GetStandardList().SetDilutionParameters(Series(QStringLiteral("CMV Std"), /*optional=*/false));
    return definition;
}

inline CAssayDefinition IvDDefinition()
{
    CAssayDefinition definition = DefinitionFixtures::WithInternalControl(
        Base(kIvD, kIvDKits, /*mixOnInstrument=*/true));
    definition.GetHeader().SetIvD(true);
    definition.GetStandardList().m_standards << Standard(QStringLiteral("HIV Cal"), 100.0, false);
    CExternalControlList& controls = definition.GetExternalControlList();
    controls.m_controls << Control(QStringLiteral("HIV NTC"), false);
    controls.m_nDefaultNumberOfReplicatesNegativeWithIC = 1;
    return definition;
}

inline CAssayDefinition DiscDefinition()
{
    return Base(kDisc, kCyclerDisc, /*mixOnInstrument=*/false, QStringLiteral("CyclixDisc"));
}

// The four definitions in a folder of their own, the fixture labware catalog, and the process's
// editing manager and assay definition model pointed at them. The editor log goes to a folder
// of the object's own. The manager is the process's: a test ends it with
// CAssayParameterSetManagerEDT::Shutdown.
class CApsDefinitionFolder
{
public:
    CApsDefinitionFolder()
    {
        m_ready = m_files.IsReady() && m_log.isValid() && CEditorLog::Instance().SetLogDirectory(m_log.path());
        m_ready = m_ready && m_files.Write(QStringLiteral("hbv.xml"), InstrumentMixDefinition())
                  && m_files.Write(QStringLiteral("cmv.xml"), MandatorySeriesDefinition())
                  && m_files.Write(QStringLiteral("hiv.xml"), IvDDefinition())
                  && m_files.Write(QStringLiteral("disc.xml"), DiscDefinition());
    }

    bool IsReady() const { return m_ready; }
    QString Directory() const { return m_files.Directory(); }
    DefinitionFixtures::CDefinitionFiles& Files() { return m_files; }

    // Points the process's editing manager at the definitions, as the controller does when the
    // work flow starts: the labware catalog (output racks of "PCR" only), the model's folders
    // and the categories of the definitions it read. False when the catalog or the model fails;
    // the model's findings are appended. The model lives as long as the process: a folder it
    // already holds unchanged is not taken again, and is read again as the controller does at
    // a later start of the work flow.
    bool Install(std::list<CProcEvent>& findings)
    {
        static const CatalogFixture::SFolders catalog = CatalogFixture::WriteCompleteFolder(
            QStringLiteral("aps-test-definitions"));
        auto* manager = AcsEditor::CAssayParameterSetManagerEDT::Instance();
        AcsEditor::CAssayDefinitionManagerEDT* model = AcsEditor::CAssayDefinitionManagerEDT::GetInstance();
        if (!manager->InitLabwareCatalog(catalog.labware, catalog.versionTable))
            return false;
        const std::size_t known = findings.size();
        if (!manager->InitAssayDefinitionManager(Directory(), m_files.SchemaDirectory(), Directory(), findings)) {
            const bool unchanged = findings.size() == known
                                   && AcsEditor::CAssayDefinitionManagerEDT::IsSameDirectory(
                                       model->GetAssayDefinitionDirectory(), Directory());
            if (!unchanged || !model->ReloadAssayDefinitions(findings))
                return false;
        }
        manager->SetAssayDefinitionCategories(model->GetAssayDefinitionCategoryList());
        return true;
    }

private:
    DefinitionFixtures::CDefinitionFiles m_files;
    QTemporaryDir m_log;
    bool m_ready = false;
};
} // namespace ApsTestDefinitions
