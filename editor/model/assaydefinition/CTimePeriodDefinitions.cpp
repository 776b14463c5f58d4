#include "editor/model/assaydefinition/CTimePeriodDefinitions.h"

#include "core/xmlbinding/ISerializer.h"

#include <cmath>

bool CTimePeriodDefinitions::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeInt("MaxDurationRun", &m_nMaxDurationRun);
    serializer->SerializeInt("MaxDurationSamplesInUse", &m_nMaxDurationSamplesInUse);
    serializer->SerializeInt("MaxDurationWaitUntilUnloading", &m_nMaxDurationWaitUntilUnloading);
    serializer->SerializeInt("MaxDurationReagentsInUse", &m_nMaxDurationReagentsInUse);
    serializer->SerializeInt("MaxDurationCreationOfMMX", &m_nMaxDurationCreationOfMMX);
    serializer->SerializeInt("MaxDurationTransferOfMMX", &m_nMaxDurationTransferOfMMX);
    serializer->SerializeInt("MaxDurationTransferOfInput", &m_nMaxDurationTransferOfInput);
    return true;
}

void CTimePeriodDefinitions::Set(int& stored, int value)
{
    stored = static_cast<int>(std::lround(static_cast<double>(value) / kFactor));
}
