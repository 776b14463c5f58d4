#pragma once

#include "core/procevent/CProcEvent.h"

#include <QString>
#include <QStringList>

#include <list>

class CAssayDefinition;

namespace AcsEditor
{
// The assay definitions as the assay parameter set side asks about them. The assay definition
// manager implements it and publishes it in the component registry.
class IAssayDefinitionManager
{
public:
    virtual ~IAssayDefinitionManager() = default; // 0
    // Appends the names of the valid definitions whose master mix follows schema 3; true.
    virtual bool CheckForSchema3AssayDefinitions(QStringList& names) = 0; // 1
    // A copy of the loaded definition of exactly that name; false (the argument unchanged)
    // when there is none.
    virtual bool GetAssayDefinitionByName(const QString& name, CAssayDefinition& definition) = 0; // 2
    // Equal names are compatible; otherwise both must be loaded, their output labware
    // categories must not differ and their coolings must be equal.
    virtual bool AreAssayDefinitionsCompatible(const QString& name1, const QString& name2) = 0; // 3
    // Reloads the directory, appending one event per file that was not added.
    virtual bool ReloadAssayDefinitions(std::list<CProcEvent>& events) = 0; // 4
};
} // namespace AcsEditor
