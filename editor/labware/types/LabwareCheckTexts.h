#pragma once

#include <QString>

// Check messages that several labware classes append.
namespace LabwareCheckText
{
inline QString Overdetermined()
{
    return QStringLiteral(
        "definition is overdetermined if a ContainerTypeId is specified -> no CompatibleContainerTypeList allowed");
}

inline QString DefaultNotCompatible()
{
    return QStringLiteral(
        "The configured default container type does not belong to the list of compatible container types.");
}
} // namespace LabwareCheckText
