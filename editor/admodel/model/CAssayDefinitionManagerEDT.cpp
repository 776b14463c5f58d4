#include "CAssayDefinitionManagerEDT.h"

#include "editor/admodel/definitions/CADEditorLog.h"

#include "core/procevent/CProcEvent.h"

#include <list>

namespace AcsEditor
{
CAssayDefinitionManagerEDT* CAssayDefinitionManagerEDT::GetInstance()
{
    static CAssayDefinitionManagerEDT model;
    // The editing manager of assay parameter sets reaches the model of the process from now on.
    static const bool plugged = [] {
        SetAssayDefinitionModel(&model);
        return true;
    }();
    Q_UNUSED(plugged);
    return &model;
}

CAssayDefinitionManagerEDT::CAssayDefinitionManagerEDT()
{
    // The reader's findings are not the model's business: a model without a reader reads no
    // definition, and the loader has traced why.
    std::list<CProcEvent> events;
    CreateReader(events);

    if (!m_storagePlugIn.CreateWriter(false))
        CADEditorLog::GetInstance().WriteError(QLatin1String(kWriterFailedText));

    InitLimits();
    InitTextTable();
    RegisterProperties();
}

CAssayDefinitionManagerEDT::~CAssayDefinitionManagerEDT()
{
    // Another model may have been plugged in since; it stays.
    if (GetAssayDefinitionModel() == this)
        SetAssayDefinitionModel(nullptr);
}

void CAssayDefinitionManagerEDT::InitLimits()
{
    m_limits.m_nTimeFrameMin = 0;
    m_limits.m_nTimeFrameMax = 720;
    m_limits.m_nTargetTemperatureMin = 1;
    m_limits.m_nTargetTemperatureMax = 10;
    m_limits.m_nTargetCoolingTemperatureMin = 1;
    m_limits.m_nTargetCoolingTemperatureMax = 10;
    m_limits.m_nReagentCoolingTemperatureMin = 1;
    m_limits.m_nReagentCoolingTemperatureMax = 10;
    m_limits.m_nReplicatesMin = 1;
    m_limits.m_nReplicatesMax = 50;
    m_limits.m_nNtcReplicatesWithIcMin = 1;
    m_limits.m_nNtcReplicatesWithIcMax = 50;
    m_limits.m_nNtcReplicatesWithoutIcMin = 1;
    m_limits.m_nNtcReplicatesWithoutIcMax = 50;
    m_limits.m_dSampleVolumeMin = 1.0;
    m_limits.m_dSampleVolumeMax = 50.0;
    m_limits.m_dStandardVolumeMax = 50.0;
    m_limits.m_dAssayControlVolumeMin = 1.0;
    m_limits.m_nExtraVolumeMin = 1;
    m_limits.m_nExtraVolumeMax = 100;
    m_limits.m_dMasterMixVolumeSampleMin = 1.0;
    m_limits.m_nMasterMixExtraVolumeMin = 1;
    m_limits.m_nMasterMixExtraVolumeMax = 100;
    m_limits.m_dReagentVolumeMin = 0.01;
    m_limits.m_dReagentVolumeMax = 100.0;
    m_limits.m_dInternalControlVolumeMin = 0.0;
    m_limits.m_nClldZShiftMax = 50;
    m_limits.m_nNameLengthMax = 57;
}

void CAssayDefinitionManagerEDT::InitTextTable()
{
    FillTextTable(m_limits);
}

CAssayDefinition* CAssayDefinitionManagerEDT::GetAssayDefinition()
{
    if (!m_pAssayDefinition)
        m_pAssayDefinition = std::make_unique<CAssayDefinition>();
    return m_pAssayDefinition.get();
}
} // namespace AcsEditor

#include "moc_CAssayDefinitionManagerEDT.cpp"
