#pragma once

#include "core/procevent/CProcEvent.h"

#include <QString>

#include <list>

class CNormalizationDefinition;

namespace AcsEditor
{
// The normalization definitions as other components reach them through the component
// registry. Keep the operations in this order.
class INormalizationDefinitionManager
{
public:
    virtual ~INormalizationDefinitionManager() = default;
    // Copies the definition of that name into out; false (out untouched) when there is none.
    virtual bool GetNormalizationDefinition(const QString& name, CNormalizationDefinition& out) = 0;
    // Reads the folder again; each finding is appended to the list.
    virtual bool Reload(std::list<CProcEvent>& events) = 0;
    // Copies of all loaded definitions, in load order.
    virtual std::list<CNormalizationDefinition> GetNormalizationDefinitions() = 0;
};
} // namespace AcsEditor
