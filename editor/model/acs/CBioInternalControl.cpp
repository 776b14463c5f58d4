/*
 * Copies an internal control and passes its name and ID through the serializer, with the same
 * calls for reading and writing. The version goes through a local, so the version in a file never
 * replaces m_nSoftwareVersion. A new member must be added to both copy operations and to the
 * comparison.
 */
#include "CBioInternalControl.h"

#include "core/xmlbinding/ISerializer.h"

CBioInternalControl::CBioInternalControl(const CBioInternalControl& other)
    : ISerializedClass(other)
    , ILoaderErrorHandler(other)
    , m_nSoftwareVersion(other.m_nSoftwareVersion)
    , m_strName(other.m_strName)
    , m_strInternalControlID(other.m_strInternalControlID)
{}

CBioInternalControl& CBioInternalControl::operator=(const CBioInternalControl& other)
{
    if (this != &other) {
        m_nSoftwareVersion = other.m_nSoftwareVersion;
        m_strName = other.m_strName;
        m_strInternalControlID = other.m_strInternalControlID;
    }
    return *this;
}

bool CBioInternalControl::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    int version = m_nSoftwareVersion; // read and not used
    serializer->SerializeInt("BioInternalControlVersion", &version);
    serializer->SerializeString("Name", &m_strName);
    serializer->SerializeString("InternalControlID", &m_strInternalControlID);
    return true;
}

// Unlike the set, a control has no outdated elements to drop, so no node is accepted.
bool CBioInternalControl::HandleNode(const char* /*name*/, const char* /*value*/)
{
    return false;
}
