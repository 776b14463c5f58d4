#pragma once

#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/contract/CPageContext.h"
#include "editor/frame/CControllerContext.h"
#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/managers/normalization/CNormalizationDefinitionManager.h"

namespace AcsEditor
{
// The editor's contexts over the process's managers, the one place that reaches for them: the
// frame gives the page context to every page it makes, and a test to a page it makes on its own
// (replacing any manager or face by a double where it needs one); the plug-in gives the
// controller's context to its controller.
inline CPageContext ProcessPageContext(IPageHost& host)
{
    CAssayParameterSetManagerEDT& aps = *CAssayParameterSetManagerEDT::Instance();
    return CPageContext{.host = host,
                        .acsManager = *CAssayControlSetManager::GetInstance(),
                        .apsProcess = aps,
                        .apsDocument = aps,
                        .apsCounts = aps,
                        .apsFlags = aps,
                        .apsChanges = aps,
                        .apsDefinition = aps,
                        .apsSelections = aps,
                        .apsFormats = aps,
                        .apsDyes = aps,
                        .apsPanels = aps,
                        .normalizations = *CNormalizationDefinitionManager::Instance(),
                        .labware = CLabwareManager::GetInstance()};
}

// Defined beside the frame's other sources (the assay definition model is the frame's to reach).
CControllerContext ProcessControllerContext();
} // namespace AcsEditor
