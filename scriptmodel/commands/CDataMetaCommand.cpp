/*
 * Adds to the common item's serialize a legacy element that is read into a local and never saved.
 */
#include "CDataMetaCommand.h"

#include "core/xmlbinding/ISerializer.h"

namespace SCRIPTMODEL_NS
{
bool CDataMetaCommand::Serialize(ISerializer* serializer)
{
    if (!CDataItem::Serialize(serializer))
        return false;
    // CDataItem's serialize has already settled a version it read, so normally nothing is pending
    // here.
    const bool result = CheckVersion(QStringLiteral("ScriptItem"), kLowestVersion);
    serializer->SetErrorHandler(this);
    if (serializer->IsLoading()) {
        int legacy = 0;
        serializer->SerializeInt("CommandBaseVersion", &legacy);
    }
    return result;
}

bool CDataMetaCommand::IsCompatible(const IScriptItem* other) const
{
    return CommandOf<CDataMetaCommand>(other) != nullptr;
}
} // namespace SCRIPTMODEL_NS
