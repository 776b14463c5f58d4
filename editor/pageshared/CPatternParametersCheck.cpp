#include "CPatternParametersCheck.h"

#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"

namespace AcsEditor
{
bool CPatternParametersCheck::ValidatePatternParameters(CPatternParameters* pPattern)
{
    return pPattern && CAssayParameterSetManagerEDT::Instance()->ValidatePatternParameters(*pPattern);
}

void CPatternParametersCheck::Register()
{
    static CPatternParametersCheck s_check;
    VALIDATORS_NS::IPatternParametersCheck::SetInstance(&s_check);
}
} // namespace AcsEditor
