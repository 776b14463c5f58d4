/*
 * Gathers the process-wide managers into the work-flow controller's context: one parameter set
 * manager object fills the six aps members, while the assay definition manager is wrapped in a
 * function and fetched only when that is called.
 */
#include "ProcessPageContext.h"

#include "editor/admodel/model/CAssayDefinitionManagerEDT.h"
#include "editor/managers/log/CEditorLog.h"

namespace AcsEditor
{
CControllerContext ProcessControllerContext()
{
    CAssayParameterSetManagerEDT& aps = *CAssayParameterSetManagerEDT::Instance();
    return CControllerContext{
        .acsManager = *CAssayControlSetManager::GetInstance(),
        .apsDocument = aps,
        .apsFlags = aps,
        .apsChanges = aps,
        .apsDefinition = aps,
        .apsDyes = aps,
        .apsFiles = aps,
        .normalizations = *CNormalizationDefinitionManager::Instance(),
        .log = CEditorLog::Instance(),
        .definitionModel = []() -> CAssayDefinitionManagerEDT& { return *CAssayDefinitionManagerEDT::GetInstance(); }};
}
} // namespace AcsEditor
