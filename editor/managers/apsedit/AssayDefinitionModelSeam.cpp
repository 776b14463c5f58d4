/*
 * Keeps one program-wide pointer to the assay definition model and forwards requests to it; while
 * none is set, the manager getter gives null and both directory setters give false.
 */
#include "IAssayDefinitionModel.h"

#include <atomic>

namespace AcsEditor
{
namespace
{
// Trivially destroyed: nothing of it runs at exit.
std::atomic<IAssayDefinitionModel*> s_pModel{nullptr};
} // namespace

void SetAssayDefinitionModel(IAssayDefinitionModel* model)
{
    s_pModel.store(model);
}

IAssayDefinitionModel* GetAssayDefinitionModel()
{
    return s_pModel.load();
}

IAssayDefinitionManager* GetModelAssayDefinitionManager()
{
    // Read once into a local, so the null test and the call use the same pointer even if another
    // thread stores meanwhile.
    IAssayDefinitionModel* pModel = GetAssayDefinitionModel();
    return pModel ? pModel->GetAssayDefinitionManager() : nullptr;
}

bool SetModelSchemaDirectory(const QString& directory)
{
    IAssayDefinitionModel* pModel = GetAssayDefinitionModel();
    return pModel && pModel->SetSchemaDirectory(directory);
}

bool SetModelAssayDefinitionDirectory(const QString& directory, std::list<CProcEvent>& findings)
{
    IAssayDefinitionModel* pModel = GetAssayDefinitionModel();
    return pModel && pModel->SetAssayDefinitionDirectory(directory, findings);
}
} // namespace AcsEditor
