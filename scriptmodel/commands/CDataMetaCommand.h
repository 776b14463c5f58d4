#pragma once

#include "CDataItem.h"
#include "scriptmodel/ScriptModelBuild.h"

namespace SCRIPTMODEL_NS
{
// Base of the meta commands that structure a run (blocks, timers, links).
class CDataMetaCommand : public CDataItem
{
public:
    CDataMetaCommand() = default;
    CDataMetaCommand(const CDataMetaCommand& other) = default;

    // The item's serialize, then the legacy CommandBaseVersion (read and dropped).
    bool Serialize(ISerializer* serializer) override;
    // The other entry holds a meta command.
    bool IsCompatible(const IScriptItem* other) const override;
};
} // namespace SCRIPTMODEL_NS
