#pragma once

#include "editor/managers/apsedit/SDyeTable.h"

#include <QString>

class CAssayDefinition;
class CAssayParameterSet;
class CDyeList;

namespace AcsEditor
{
// The dyes of the edited assay parameter set: the plug-in's dyes and the table the output page
// offers (SDyeTable).
class IApsDyes
{
public:
    virtual ~IApsDyes() = default;

    // The plug-in's dyes (its option "DyesList").
    virtual CDyeList& GetDyeList() = 0;
    virtual void SetDyeList(const CDyeList& dyes) = 0;
    virtual SDyeTable& GetDyeTable() = 0;
    // The edited set's dyes become the checked dyes of the table (a step of the save).
    virtual void TakeDyesFromDyeTable() = 0;
    // The older single-text dye field.
    virtual void SetDyes(const QString& dyes) = 0;
};
} // namespace AcsEditor
