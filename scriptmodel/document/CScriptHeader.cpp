/*
 * Reads and writes the descriptive fields of a protocol header and keeps its copies independent.
 * Serialize checks the version before it touches another field. The build switch selects one field
 * to carry item meta data, and that choice has to agree between RegisterItems and Serialize.
 * Copying is written by hand because the meta data items hold pointers to members of their own
 * object.
 */
#include "CScriptHeader.h"

#include "scriptmodel/VersionCheck.h"

#include "core/serialize/CSerializeItemMetaData.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"
#include "platform/klog/CKTracer.h"

namespace SCRIPTMODEL_NS
{
CScriptHeader::CScriptHeader()
{
    RegisterItems();
}

CScriptHeader::CScriptHeader(const CScriptHeader& other)
    : ISerializedClass(other), ILoaderErrorHandler(other), CKTracerSupport(other)
{
    CopyMembers(other);
    // The new items must point at this object's members, not at those of the source. They are
    // registered before the states are assigned, so that there are items to receive them.
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
}

CScriptHeader& CScriptHeader::operator=(const CScriptHeader& other)
{
    if (this == &other)
        return *this;
    CopyMembers(other);
    // The items registered at construction still point at this object's members, so only their
    // states are taken over.
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

CScriptHeader::~CScriptHeader() = default;

void CScriptHeader::RegisterItems()
{
#if SCRIPTMODEL_EDITOR_BUILD
    GetItemMetaDataList().Add(new CSerializeItemMetaData<QString>(QStringLiteral("Comment"), &m_strComment));
#else
    GetItemMetaDataList().Add(
        new CSerializeItemMetaData<QString>(QStringLiteral("ProtocolCategory"), &m_strProtocolCategory));
#endif
}

// Both copy operations rely on this list, so a new member has to be added here or copies will
// silently lack it.
void CScriptHeader::CopyMembers(const CScriptHeader& other)
{
    m_nHeaderVersion = other.m_nHeaderVersion;
    m_strScriptName = other.m_strScriptName;
#if SCRIPTMODEL_EDITOR_BUILD
    m_bAuthentic = other.m_bAuthentic;
#else
    m_strProtocolCategory = other.m_strProtocolCategory;
#endif
    m_strScriptVersion = other.m_strScriptVersion;
    m_strAuthor = other.m_strAuthor;
    m_strOwnerRole = other.m_strOwnerRole;
    m_strLastModified = other.m_strLastModified;
    m_bEditAble = other.m_bEditAble;
    m_strReleaseState = other.m_strReleaseState;
    m_bIvD = other.m_bIvD;
    m_strAbstract = other.m_strAbstract;
    m_strApplication = other.m_strApplication;
    m_strComment = other.m_strComment;
}

bool CScriptHeader::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    if (!serializer->IsLoading())
        m_nHeaderVersion = kVersion;
    // The check runs only when a version was actually read while loading. With kVersion as both
    // lower and upper bound, 2 passes and 1 or 3 ends the load before the other fields are read.
    if (serializer->SerializeInt("HeaderVersion", &m_nHeaderVersion) && serializer->IsLoading()
        && !IsLoadableVersion(GetTracer(), "ScriptHeader", m_nHeaderVersion, kVersion, kVersion,
                              ENewerVersionText::WithColon))
        return false;
    serializer->SerializeString("ScriptName", &m_strScriptName);
#if !SCRIPTMODEL_EDITOR_BUILD
    serializer->SerializeString("ProtocolCategory", &m_strProtocolCategory, this);
#endif
    serializer->SerializeString("ScriptVersion", &m_strScriptVersion);
    serializer->SerializeString("Author", &m_strAuthor);
    serializer->SerializeString("OwnerRole", &m_strOwnerRole);
    serializer->SerializeString("LastModified", &m_strLastModified);
    serializer->SerializeBool("EditAble", &m_bEditAble);
    serializer->SerializeString("ReleaseState", &m_strReleaseState);
#if SCRIPTMODEL_EDITOR_BUILD
    serializer->SerializeBool("Authentic", &m_bAuthentic);
#endif
    serializer->SerializeBool("IvD", &m_bIvD);
    serializer->SerializeString("Abstract", &m_strAbstract);
    serializer->SerializeString("Application", &m_strApplication);
    // The object is passed along only in the editor build, where Comment is the registered item;
    // the other build does this for ProtocolCategory.
    serializer->SerializeString("Comment", &m_strComment, kEditorBuild ? this : nullptr);
    return true;
}

bool CScriptHeader::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}
} // namespace SCRIPTMODEL_NS
