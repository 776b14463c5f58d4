/*
 * Loads, stores and edits an ordered list of dyes. Serialize handles the version and then passes
 * the list itself to the serializer, with LoadElement and StoreElements doing the work for the
 * single Dye elements. AddDye, RemoveDye and Contains all go by CDye equality, so a shared name or
 * matching details are enough for a hit.
 */
#include "CDyeList.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"
#include "platform/klog/CKTracer.h"

#include <algorithm>
#include <cstring>

CDyeList::CDyeList(const CDyeList& other)
    : ILoaderErrorHandler(other)
    , ISerializerFactory(other)
    , ISerializedClass(other)
    , CKTracerSupport(other)
    , m_nVersion(other.m_nVersion)
    , m_dyes(other.m_dyes)
{}

CDyeList& CDyeList::operator=(const CDyeList& other)
{
    if (this != &other) {
        m_nVersion = other.m_nVersion;
        m_dyes = other.m_dyes;
    }
    return *this;
}

bool CDyeList::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    // Storing writes version 0, whatever version was read before.
    if (!serializer->IsLoading())
        m_nVersion = 0;
    serializer->SerializeInt("DyeListVersion", &m_nVersion);
    serializer->SerializeList("Dye", this);
    return true;
}

bool CDyeList::LoadElement(ISerializer* serializer, const char* className)
{
    if (!className || std::strcmp(className, "Dye") != 0)
        return false;
    CDye dye;
    if (!serializer->SerializeObject("Dye", &dye))
        return false;
    // No duplicate check here: repeated dyes in a file are kept, and CDyeListValidator can report
    // equal names.
    m_dyes.append(dye);
    return true;
}

bool CDyeList::StoreElements(ISerializer* serializer, const char* name)
{
    if (!name || std::strcmp(name, "Dye") != 0)
        return true;
    bool result = true;
    // The call stands before && so that later dyes are still written after one fails.
    for (CDye& dye : m_dyes)
        result = serializer->SerializeObject("Dye", &dye) && result;
    return result;
}

bool CDyeList::HandleNode(const char* name, const char* /*value*/)
{
    // A dye that cannot be read fails the list as well: no entry vanishes unseen.
    if (name && (std::strcmp(name, GetClassName()) == 0 || std::strcmp(name, "Dye") == 0)) {
        NodeTrace::CannotHandle(GetTracer(), name);
        return false;
    }
    return true;
}

bool CDyeList::Contains(const CDye& dye) const
{
    return std::any_of(m_dyes.cbegin(), m_dyes.cend(), [&](const CDye& present) { return present == dye; });
}

bool CDyeList::AddDye(const CDye& dye)
{
    if (Contains(dye))
        return false;
    m_dyes.append(dye);
    return true;
}

bool CDyeList::RemoveDye(const CDye& dye)
{
    // Only the first match goes; SetDyes or loading may have left further equal dyes in the list.
    for (qsizetype index = 0; index < m_dyes.size(); ++index) {
        if (m_dyes.at(index) == dye) {
            m_dyes.removeAt(index);
            return true;
        }
    }
    return false;
}
