/*
 * Reaches into the reagent's pipetting parameters for the volume and liquid group, and compares
 * items as plain reagents.
 */
#include "editor/admodel/properties/CReagentForMM.h"

namespace AcsEditor
{
CReagentForMM::CReagentForMM(const CReagent& reagent) : CReagent(reagent) {}

void CReagentForMM::SetReagentVolume(const double& volume)
{
    m_pipettingInfo.m_pipetParameters.m_volVolume.SetValue(volume);
}

QString CReagentForMM::GetLiquidGroupName() const
{
    return m_pipettingInfo.m_pipetParameters.m_strLiquidGroupName;
}

bool CReagentForMM::operator==(const CReagentForMM& other) const
{
    // Without the casts this operator would call itself endlessly.
    return static_cast<const CReagent&>(*this) == static_cast<const CReagent&>(other);
}
}
