#pragma once

#include "tests/editor/labware/support/LabwareTestFiles.h"

#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/labware/types/CLiquidContainerType.h"
#include "editor/labware/types/CRectangularRackType.h"
#include "editor/managers/batch/CAssayDefinitionOutputPlateAssignment.h"
#include "editor/managers/batch/CAssayInfo.h"
#include "editor/managers/batch/CSampleDetail.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include <memory>

// The racks of the planning tests, added once per process to the labware catalog:
//   Plate96   8 x 12 of "Well", output category "PCR96", adapter "Adapter96"
//   Strip12   3 x 4, category "Strip", adapter "AdapterS"
//   R1        2 x 2 and R2 8 x 12, both category "Pair", adapter "AdapterP"
//   Bare      2 x 2, category "Bare", adapter "AdapterB"
//   Loose     2 x 2, category "Loose", naming no adapter
//   Well      liquid container without residual volume
//   Residual  liquid container whose residual volume is 5.0
//   Small     residual volume 0.05, MaxImmersionZ 100, where the curve holds 700
namespace PlanningFixture
{
using namespace AcsEditor;
using namespace LabwareTestFiles;

inline QString Rack(const QString& id, int rows, int columns, const QString& category, const QString& adapter)
{
    return RectangularRackType(
               id, rows, columns, LiquidContainerType(QStringLiteral("Well")), QStringLiteral("TubeCartridge"),
               QStringLiteral("ALPHABETIC"), QStringLiteral("NUMERIC"),
               Object(QStringLiteral("StructureInformation"), Item(QStringLiteral("AdapterName"), adapter)))
        .replace(QStringLiteral("Output-") + id, category);
}

inline void AddRack(const QString& folder, const QString& id, int rows, int columns, const QString& category,
                    const QString& adapter)
{
    const QString path = folder + QLatin1Char('/') + id + QStringLiteral(".xml");
    ASSERT_TRUE(LabwareXml::WriteUnsigned(path, Rack(id, rows, columns, category, adapter)));
    auto rack = std::make_unique<CRectangularRackType>();
    ASSERT_TRUE(LabwareXml::Load(path, "RectangularRackType", rack.get()));
    std::unique_ptr<CRackType> owned = std::move(rack);
    ASSERT_TRUE(CLabwareManager::GetInstance().AddRackType(owned));
}

// The check makes the file's data version 1; a type that the catalog's own
// check would refuse can still be added when told so.
inline void AddContainer(const QString& folder, const QString& id, int maxImmersionZ, const QString& extra,
                         bool checked = true)
{
    const QString path = folder + QLatin1Char('/') + id + QStringLiteral(".xml");
    ASSERT_TRUE(LabwareXml::WriteUnsigned(path, LiquidContainerType(id, ExampleVersionItems(maxImmersionZ, extra))));
    auto container = std::make_unique<CLiquidContainerType>();
    ASSERT_TRUE(LabwareXml::Load(path, "LiquidContainerType", container.get()));
    QString errors;
    const bool passed = container->Check(errors);
    if (checked) {
        ASSERT_TRUE(passed) << qPrintable(errors);
    }
    std::unique_ptr<CContainerType> owned = std::move(container);
    ASSERT_TRUE(CLabwareManager::GetInstance().AddContainerType(owned));
}

inline void LoadCatalog()
{
    CLabwareManager& catalog = CLabwareManager::GetInstance();
    if (catalog.HasRackType(QStringLiteral("Plate96")))
        return;
    const QString folder = MakeTestFolder(QStringLiteral("planning-catalog"));
    AddRack(folder, QStringLiteral("Plate96"), 8, 12, QStringLiteral("PCR96"), QStringLiteral("Adapter96"));
    AddRack(folder, QStringLiteral("Strip12"), 3, 4, QStringLiteral("Strip"), QStringLiteral("AdapterS"));
    AddRack(folder, QStringLiteral("R2"), 8, 12, QStringLiteral("Pair"), QStringLiteral("AdapterP"));
    AddRack(folder, QStringLiteral("R1"), 2, 2, QStringLiteral("Pair"), QStringLiteral("AdapterP"));
    AddRack(folder, QStringLiteral("Bare"), 2, 2, QStringLiteral("Bare"), QStringLiteral("AdapterB"));
    AddRack(folder, QStringLiteral("Loose"), 2, 2, QStringLiteral("Loose"), QString());
    AddContainer(folder, QStringLiteral("Well"), 170, QString());
    AddContainer(folder, QStringLiteral("Residual"), 170,
                 Item(QStringLiteral("ResidualVolume"), QStringLiteral("5.0")));
    AddContainer(folder, QStringLiteral("Small"), 100, Item(QStringLiteral("ResidualVolume"), QStringLiteral("0.05")),
                 false);
}

// The master mix volume of the test definitions; a reaction volume is this
// plus the pipetting volume of the sample, standard or control.
constexpr double MASTER_MIX_VOLUME = 20.0;

// A definition of the category whose reaction volumes are 25 (samples) and
// 30 (standards); the controls bring their own.
inline CAssayDefinition Definition(const QString& name, const QString& category, const QString& plate)
{
    CAssayDefinition definition;
    definition.GetHeader().SetScriptName(name);
    definition.SetLabwareCategoryOutput(category);
    definition.SetLabwareOutputPlate(plate);
    definition.SetCyclerGroup(QStringLiteral("Cycler"));
    definition.GetMasterMix().m_pipettingInfo.m_pipetParameters.m_volVolume = CVolume(MASTER_MIX_VOLUME);
    definition.GetSampleOptions().GetPipettingInfo().m_pipetParameters.m_volVolume = CVolume(5.0);
    definition.GetStandardList().m_pipettingInfo.m_pipetParameters.m_volVolume = CVolume(10.0);
    return definition;
}

// A control of concentration 1.5 whose reaction volume is the given one.
inline CExternalControl Control(const QString& name, bool positive, bool optional, bool distribute,
                                double reactionVolume)
{
    CExternalControl control;
    control.m_strName = name;
    control.m_bIsPositive = positive;
    control.m_bIsOptional = optional;
    control.m_bDistributeToAllOutputPlates = distribute;
    control.m_dConcentration = 1.5;
    control.m_pipettingInfo.m_pipetParameters.m_volVolume = CVolume(reactionVolume - MASTER_MIX_VOLUME);
    return control;
}

inline CStandard Standard(const QString& name, bool optional, bool distribute, double concentration = 10.0)
{
    CStandard standard;
    standard.m_strName = name;
    standard.m_bIsOptional = optional;
    standard.m_bDistributeToAllOutputPlates = distribute;
    standard.m_dConcentration = concentration;
    return standard;
}

// Makes the master mix hold an internal control (or none).
inline void SetInternalControl(CAssayDefinition& definition, bool internalControl)
{
    QList<CReagent>& reagents = definition.GetMasterMix().m_reagentList.m_reagents;
    reagents.clear();
    CReagent mix;
    mix.m_strName = QStringLiteral("Mix");
    reagents.append(mix);
    if (internalControl) {
        CReagent ic;
        ic.m_strName = QStringLiteral("IC");
        ic.m_bIsInternalControl = true;
        reagents.append(ic);
    }
}

// Samples "Eluate_<n>" at positions first .. first + count - 1 of the slot.
inline QList<CSampleDetail> Eluates(int slot, int first, int count,
                                    SampleInformation::ESampleType type = SampleInformation::SampleTypeSample)
{
    QList<CSampleDetail> samples;
    for (int position = first; position < first + count; ++position)
        samples.append(CSampleDetail(position, slot, QStringLiteral("Eluate_%1").arg(position), QString(), QString(),
                                     type, type, 0, 0.0));
    return samples;
}

// The text form of an assay point placed at (slot, position) of the output drawer.
inline QString Line(const char* type, const QString& name, bool ic, const QString& source, int slot, int position,
                    const char* volume, const char* originalType = nullptr)
{
    return QStringLiteral("SourceType='%1', OriginalSourceType='%2', ReagentName='%3', NeedsIC=%4, SourceAddr='%5', "
                          "DestAddr='WuvRightDrawer$#%6$#%7', OutputVolume='%8'")
        .arg(QLatin1String(type), QLatin1String(originalType ? originalType : type), name,
             ic ? QStringLiteral("true") : QStringLiteral("false"), source)
        .arg(slot)
        .arg(position)
        .arg(QLatin1String(volume));
}

// The text form of an input position of the left drawer.
inline QString Eluate(int slot, int position)
{
    return QStringLiteral("WuvLeftDrawer$#%1$#%2").arg(slot).arg(position);
}

// The text forms of every assay point of a plan, rack after rack.
inline QStringList PointLines(const CAssayDefinitionOutputPlateAssignmentList& result)
{
    QStringList lines;
    for (const CAssayDefinitionOutputPlateAssignment& assignment : result)
        for (const CAssayPointDescriptor& point : assignment.GetAssayPoints())
            lines << point.ToString();
    return lines;
}

inline CAssayInfo::SampleKeys KeysOf(const QList<CSampleDetail>& samples)
{
    CAssayInfo::SampleKeys keys;
    for (const CSampleDetail& sample : samples)
        keys.insert(
            {static_cast<unsigned int>(sample.GetSlotNumber()), static_cast<unsigned int>(sample.GetPosition())});
    return keys;
}
} // namespace PlanningFixture
