/*
 * Gives the controller's code references to the two managers' shared instances; neither instance
 * pointer may be null when asked for.
 */
#include "ControllerNames.h"

#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"

namespace AcsEditor::ControllerNames
{
CAssayControlSetManager& AcsManager()
{
    return *CAssayControlSetManager::GetInstance();
}

CAssayParameterSetManagerEDT& ApsManager()
{
    return *CAssayParameterSetManagerEDT::Instance();
}
} // namespace AcsEditor::ControllerNames
