#pragma once

#include "core/procevent/CProcEvent.h"

#include <QString>

#include <list>

namespace AcsEditor
{
class IAssayDefinitionManager;

// The assay definition editor model as the assay parameter set editing manager reaches it. The
// model lives in a library above the managers, so it plugs itself in here
// (SetAssayDefinitionModel) when it starts and takes itself out when it ends; until then every
// question is answered with "no model". Tests plug in a double the same way.
class IAssayDefinitionModel
{
public:
    virtual ~IAssayDefinitionModel() = default;
    // The model's assay definition manager; null when it has none.
    virtual IAssayDefinitionManager* GetAssayDefinitionManager() = 0;
    virtual bool SetSchemaDirectory(const QString& directory) = 0;
    // Reads the definitions of the folder; problems are appended to the findings.
    virtual bool SetAssayDefinitionDirectory(const QString& directory, std::list<CProcEvent>& findings) = 0;
};

// The model plugged in (not owned), or null. One for the process; a later call replaces the
// earlier one, null takes it out.
void SetAssayDefinitionModel(IAssayDefinitionModel* model);
IAssayDefinitionModel* GetAssayDefinitionModel();

// The questions of the editing manager, each answered "no model" without one: no manager,
// false (the findings untouched).
IAssayDefinitionManager* GetModelAssayDefinitionManager();
bool SetModelSchemaDirectory(const QString& directory);
bool SetModelAssayDefinitionDirectory(const QString& directory, std::list<CProcEvent>& findings);
} // namespace AcsEditor
