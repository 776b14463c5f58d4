/*
 * Reads, writes, compares and copies the part that script commands have in common: version, number
 * and a few build-dependent elements. For a reading, OnBeginReading must clear the version marks
 * first; Serialize then takes the version and has it checked at once, and OnEndReading repairs
 * older data and checks parameters. The pending and refused marks carry the outcome of the check
 * between these calls.
 */
#include "CDataItem.h"

#include "scriptmodel/VersionCheck.h"

#include "core/serialize/CSerializeVersionItemMetaData.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"
#include "platform/klog/CKTracer.h"

namespace SCRIPTMODEL_NS
{
CDataItem::CDataItem()
{
    RegisterItems();
}

CDataItem::CDataItem(const CDataItem& other)
    : CKTracerSupport(other)
    , ISerializedClass(other)
    , ILoaderErrorHandler(other)
    , ISerializedEventClass(other)
    , IScriptItem(other)
    , m_nScriptItemVersion(other.m_nScriptItemVersion)
    , m_nNumber(other.m_nNumber)
#if SCRIPTMODEL_EDITOR_BUILD
    , m_strAssayInfoId(other.m_strAssayInfoId)
    , m_strScriptName(other.m_strScriptName)
#endif
{
    // The list entry points at this object's own version member, so it is registered afresh before
    // the other item's states are laid over it.
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
}

CDataItem::~CDataItem() = default;

void CDataItem::RegisterItems()
{
    GetItemMetaDataList().Add(new CSerializeVersionItemMetaData(QStringLiteral("ScriptItemVersion"),
                                                                &m_nScriptItemVersion, &GetItemMetaDataList()));
}

// A check uses up the pending mark, so a second call for the same element answers true, even after
// a refusal; the refused mark keeps the outcome.
bool CDataItem::CheckVersion(const QString& name, int lowestVersion)
{
    if (!m_bVersionPending)
        return true;
    m_bVersionPending = false;
    m_bVersionRefused = !IsLoadableVersion(GetTracer(), name.toUtf8().constData(), m_nScriptItemVersion, kVersion,
                                           lowestVersion, ENewerVersionText::WithoutColon);
    return !m_bVersionRefused;
}

bool CDataItem::Serialize(ISerializer* serializer)
{
    const bool loading = serializer->IsLoading();
    serializer->SetErrorHandler(this);
    // Saving changes the object too: an item loaded as version 3 holds kVersion afterwards, which
    // IsEqualItem sees.
    if (!loading)
        m_nScriptItemVersion = kVersion;
    bool result = true;
    m_bVersionSerialized = serializer->SerializeInt("ScriptItemVersion", &m_nScriptItemVersion, this);
    if (m_bVersionSerialized) {
        m_bVersionPending = true;
        result = CheckVersion(QStringLiteral("ScriptItem"), kLowestVersion);
    }
#if SCRIPTMODEL_EDITOR_BUILD
    // An unnumbered item (0 or below) is saved without these three elements; loading asks for them
    // in any case.
    if (loading || m_nNumber > 0) {
        serializer->SerializeInt("Number", &m_nNumber);
        serializer->SerializeString("AssayInfoId", &m_strAssayInfoId);
        serializer->SerializeString("ScriptName", &m_strScriptName);
    }
#else
    serializer->SerializeInt("Number", &m_nNumber);
    if (loading) {
        int legacy = 0;
        serializer->SerializeInt("CommandBaseVersion", &legacy);
        serializer->SerializeInt("CommandVersion", &legacy);
    }
#endif
    return result;
}

// Version 3 against a lowest version of 4 is refused, 4 passes. The refused mark stays untouched,
// so the caller must act on the answer.
bool CDataItem::CheckLowestVersion(const char* name, int lowestVersion) const
{
    if (!m_bVersionSerialized || m_nScriptItemVersion >= lowestVersion)
        return true;
    GetTracer().Error("Try to load %s version %i, while lowest loadable version is: %i", name, m_nScriptItemVersion,
                      lowestVersion);
    return false;
}

bool CDataItem::HandleNode(const char* name, const char* /*value*/)
{
    NodeTrace::CannotHandle(GetTracer(), name);
    return false;
}

bool CDataItem::OnBeginReading()
{
    m_bVersionPending = false;
    m_bVersionRefused = false;
    return true;
}

bool CDataItem::OnEndReading()
{
    if (!kEditorBuild || m_nNumber > 0)
        GetTracer().Info("Checking script parameters of abstract command %s [%i]...", GetClassName(), GetNumber());
    // Repairs come before the parameter check, so that the check works on completed values. A
    // refused version skips the repairs but not the check.
    if (!m_bVersionRefused)
        RepairOlderVersion();
    CheckParameters();
    return true;
}

#if SCRIPTMODEL_EDITOR_BUILD

bool CDataItem::IsEqualItem(const CDataItem* other) const
{
    if (other == this)
        return true;
    return other && m_nScriptItemVersion == other->m_nScriptItemVersion && m_nNumber == other->m_nNumber;
}

void CDataItem::Assign(const CDataItem& other)
{
    // Self-assignment ends here, before the item states would be assigned from their own list.
    if (&other == this)
        return;
    m_nScriptItemVersion = other.m_nScriptItemVersion;
    m_nNumber = other.m_nNumber;
    m_strAssayInfoId = other.m_strAssayInfoId;
    m_strScriptName = other.m_strScriptName;
    m_bVersionPending = other.m_bVersionPending;
    m_bVersionRefused = other.m_bVersionRefused;
    AssignItemStates(other.GetItemMetaDataList());
}

#else

bool CDataItem::IsEqual(const IScriptItem* other) const
{
    // Expects a list entry, not a bare command; null or an entry without a command gives false.
    const CDataItem* command = CommandOf<CDataItem>(other);
    return command && IsEqualItem(command);
}

bool CDataItem::IsEqualItem(const CDataItem* other) const
{
    if (other == this)
        return true;
    return other && m_nScriptItemVersion == other->m_nScriptItemVersion && m_nNumber == other->m_nNumber;
}

bool CDataItem::IsCompatible(const IScriptItem* /*other*/) const
{
    return true;
}

#endif
} // namespace SCRIPTMODEL_NS
