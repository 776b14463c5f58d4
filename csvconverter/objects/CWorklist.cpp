#include "CWorklist.h"

#include "core/serialize/CContainerSerialize.h"
#include "core/xmlbinding/ISerializer.h"

bool CWorklist::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    const bool loading = serializer->IsLoading();
    const bool version = serializer->SerializeUInt("SerializeVersion", &m_nVersion);
    CContainerSerialize<std::vector<CWorklistEntry>> entries("WorklistEntries", &m_entries, "WorklistEntry");
    const bool list = serializer->SerializeObject("WorklistEntries", &entries);
    if (!loading)
        return version && list;
    // Only a version this program cannot read fails the element; the reader
    // skips elements that no item takes.
    return !(version && m_nVersion != 1 && m_nVersion != 2);
}
