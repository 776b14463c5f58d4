#pragma once

#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/contract/CPageContext.h"
#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/managers/normalization/CNormalizationDefinitionManager.h"

namespace AcsEditor
{
// The pages' context over the process's managers, the one place that reaches for them: the
// frame gives it to every page it makes, and a test to a page it makes on its own (replacing any
// manager by a double where it needs one).
inline CPageContext ProcessPageContext(IPageHost& host)
{
    return CPageContext{host, *CAssayControlSetManager::GetInstance(), *CAssayParameterSetManagerEDT::Instance(),
                        *CNormalizationDefinitionManager::Instance(), CLabwareManager::GetInstance()};
}
} // namespace AcsEditor
