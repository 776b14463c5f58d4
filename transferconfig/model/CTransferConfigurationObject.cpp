/*
 * Gathers the nodes that could not be read, so that a load can go on and still tell what it left
 * out. HandleNode adds each failure to m_unread, KeepUnreadNodesOf moves the list of a part to the
 * object that holds it, and TakeUnreadNodes hands the list over and leaves it empty.
 */
#include "CTransferConfigurationObject.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"

#include <cstring>
#include <iterator>
#include <utility>

CTransferConfigurationObject::~CTransferConfigurationObject() = default;

bool CTransferConfigurationObject::LoadElement(ISerializer* /*serializer*/, const char* /*className*/)
{
    return true;
}

bool CTransferConfigurationObject::StoreElements(ISerializer* /*serializer*/, const char* /*name*/)
{
    return true;
}

bool CTransferConfigurationObject::HandleNode(const char* name, const char* /*value*/)
{
    NodeTrace::CouldNotLoad(GetTracer(), name);
    // The exchange empties the stored reason while using it, so that it cannot stick to the next
    // node that fails.
    m_unread.push_back(
        SUnreadNode{QString::fromUtf8(name ? name : ""), NodeTrace::Line(), std::exchange(m_strFailedNodeReason, {})});
    return true;
}

std::vector<SUnreadNode> CTransferConfigurationObject::TakeUnreadNodes()
{
    std::vector<SUnreadNode> unread;
    unread.swap(m_unread);
    return unread;
}

bool CTransferConfigurationObject::IsEntryOf(ISerializer* serializer, const char* className, const char* element,
                                             const char* entryClass)
{
    // A class name, where there is one, decides alone; the element name counts only without it.
    if (className && *className)
        return std::strcmp(className, entryClass) == 0;
    // Asks only whether the node is an object element of that name.
    return serializer->SerializeObject(element, nullptr);
}

void CTransferConfigurationObject::KeepUnreadNodesOf(CTransferConfigurationObject& part)
{
    std::vector<SUnreadNode> unread = part.TakeUnreadNodes();
    m_unread.insert(m_unread.end(), std::make_move_iterator(unread.begin()), std::make_move_iterator(unread.end()));
}
