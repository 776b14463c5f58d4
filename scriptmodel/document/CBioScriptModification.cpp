/*
 * Reads and writes one history entry, keeping the version found in a document apart from the one
 * it writes.
 */
#include "CBioScriptModification.h"

#include "core/xmlbinding/ISerializer.h"

namespace SCRIPTMODEL_NS
{
bool CBioScriptModification::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    // Reading uses a local, so an entry read as version 1 leaves the member at 2 and is written
    // back as 2.
    if (serializer->IsLoading()) {
        int version = 0; // older entries carry other versions; nothing depends on it
        serializer->SerializeInt("ModificationVersion", &version);
    } else {
        serializer->SerializeInt("ModificationVersion", &m_nModificationVersion);
    }
    serializer->SerializeString("Author", &m_strAuthor);
    serializer->SerializeString("Comment", &m_strComment);
    serializer->SerializeString("ModificationDate", &m_strModificationDate);
    return true;
}

bool CBioScriptModification::HandleNode(const char* /*name*/, const char* /*value*/)
{
    return false;
}
} // namespace SCRIPTMODEL_NS
