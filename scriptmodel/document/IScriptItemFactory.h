#pragma once

#include "scriptmodel/ScriptModelBuild.h"

class ISerializer;

namespace SCRIPTMODEL_NS
{
class IScriptItem;

// A builder function: recognises the reader's current node by its element name,
// creates its command and reads it; null when the node is not its command or
// the command could not be read.
using FScriptItemBuilder = IScriptItem* (*)(ISerializer* serializer);

// Creates the entry of the script item list for the reader's current node.
class IScriptItemFactory
{
public:
    virtual ~IScriptItemFactory() = default;
    // A new entry that owns the command read, or null.
    virtual IScriptItem* CreateItem(ISerializer* serializer) = 0;
};

// Takes the builder functions of a factory.
class IScriptItemBuilder
{
public:
    virtual ~IScriptItemBuilder() = default;
    virtual void AddBuilder(FScriptItemBuilder builder) = 0;
};
} // namespace SCRIPTMODEL_NS
