#pragma once

#include "scriptmodel/ScriptModelBuild.h"

namespace SCRIPTMODEL_NS
{
// An entry of a protocol's script item list, and every command.
class IScriptItem
{
public:
    virtual ~IScriptItem() = default;
    // A deep copy of the same class, or null when memory runs out.
    virtual IScriptItem* Clone() const = 0;
    // For a command its Number item.
    virtual int GetNumber() const = 0;
    // The command's element name; "ScriptItem" for a list entry and the bases.
    virtual const char* GetTypeName() const = 0;
};
} // namespace SCRIPTMODEL_NS
