/*
 * Forwards the pattern check to the definition; a null pattern fails without asking it.
 */
#include "CPatternParametersCheck.h"

#include "editor/managers/apsedit/IApsDefinition.h"

namespace AcsEditor
{
bool CPatternParametersCheck::ValidatePatternParameters(CPatternParameters* pPattern)
{
    return pPattern && m_definition.ValidatePatternParameters(*pPattern);
}
} // namespace AcsEditor
