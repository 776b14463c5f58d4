/*
 * Reads and writes the required containers of a protocol as a list of plain texts inside one
 * wrapping element. CLoadingInformation hands its list to the serializer, and the list then
 * supplies itself as the factory for its entries. Both classes pass unreadable nodes to
 * RefuseUnloadableNode.
 */
#include "CLoadingInformation.h"

#include "scriptmodel/BlankText.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"
#include "platform/klog/CKTracer.h"

#include <cstring>

namespace SCRIPTMODEL_NS
{
bool CRequiredContainerList::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    ClaimBlankText(serializer);
    serializer->SerializeList("RequiredContainer", this);
    return true;
}

bool CRequiredContainerList::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    QString container;
    if (!serializer->SerializeString("RequiredContainer", &container))
        return false;
    // Reached only after a successful read, so a failed entry adds no text.
    m_containers.append(container);
    return true;
}

bool CRequiredContainerList::StoreElements(ISerializer* serializer, const char* name)
{
    if (std::strcmp(name, "RequiredContainer") != 0)
        return true;
    bool result = true;
    // SerializeString takes a mutable pointer, so each text is copied and the stored list stays
    // unchanged.
    for (QString container : m_containers)
        result = serializer->SerializeString("RequiredContainer", &container) && result;
    return result;
}

bool CRequiredContainerList::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}

bool CLoadingInformation::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeObject("RequiredContainerList", &m_requiredContainers);
    return true;
}

bool CLoadingInformation::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}
} // namespace SCRIPTMODEL_NS
