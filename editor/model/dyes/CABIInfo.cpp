/*
 * Reads and writes the six texts of ABI dye details through one shared path, with the serializer
 * deciding the direction. Nodes that cannot be read come to HandleNode, which fails only the one
 * named like the element itself.
 */
#include "CABIInfo.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"
#include "platform/klog/CKTracer.h"

#include <cstring>

bool CABIInfo::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeString("Detector", &m_strDetector);
    serializer->SerializeString("Reporter", &m_strReporter);
    serializer->SerializeString("Quencher", &m_strQuencher);
    serializer->SerializeString("Sequence", &m_strSequence);
    serializer->SerializeString("Description", &m_strDescription);
    serializer->SerializeString("Comments", &m_strComments);
    return true;
}

bool CABIInfo::IsEqual(const IDyeInfo* other) const
{
    // The kind is compared before the cast; null or another kind is unequal.
    if (!other || other->GetKind() != KIND_ABI)
        return false;
    if (other == this)
        return true;
    const auto* abi = static_cast<const CABIInfo*>(other);
    return abi->m_strDetector == m_strDetector || abi->m_strReporter == m_strReporter;
}

bool CABIInfo::HandleNode(const char* name, const char* /*value*/)
{
    if (name && std::strcmp(name, GetClassName()) == 0) {
        NodeTrace::CannotHandle(GetTracer(), name);
        return false;
    }
    return true;
}
