#pragma once

namespace AcsEditor
{
// The limits against which the editor model checks values. Ranges admit both ends. Temperatures
// are whole degrees; volumes are in microlitres. The values are those of
// CAssayDefinitionManagerEDT::InitLimits, which sets them once while the model is made.
struct CAssayDefinitionLimits
{
    int m_nTimeFrameMin = 0;
    int m_nTimeFrameMax = 0;
    int m_nTargetTemperatureMin = 0;
    int m_nTargetTemperatureMax = 0;
    int m_nTargetCoolingTemperatureMin = 0;
    int m_nTargetCoolingTemperatureMax = 0;
    int m_nReagentCoolingTemperatureMin = 0;
    int m_nReagentCoolingTemperatureMax = 0;
    int m_nReplicatesMin = 0;
    int m_nReplicatesMax = 0;
    int m_nNtcReplicatesWithIcMin = 0;
    int m_nNtcReplicatesWithIcMax = 0;
    int m_nNtcReplicatesWithoutIcMin = 0;
    int m_nNtcReplicatesWithoutIcMax = 0;
    double m_dSampleVolumeMin = 0.0;
    double m_dSampleVolumeMax = 0.0;
    double m_dStandardVolumeMax = 0.0;
    double m_dAssayControlVolumeMin = 0.0;
    int m_nExtraVolumeMin = 0;
    int m_nExtraVolumeMax = 0;
    double m_dMasterMixVolumeSampleMin = 0.0;
    int m_nMasterMixExtraVolumeMin = 0;
    int m_nMasterMixExtraVolumeMax = 0;
    double m_dReagentVolumeMin = 0.0;
    double m_dReagentVolumeMax = 0.0;
    double m_dInternalControlVolumeMin = 0.0;
    int m_nClldZShiftMax = 0;
    int m_nNameLengthMax = 0;
};
} // namespace AcsEditor
