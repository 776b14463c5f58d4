/*
 * Keeps a dye's name together with details it owns alone, using Clone wherever a dye or its
 * details are copied. Loading and storing share Serialize. Equality is wide: a common name is
 * enough, and so are matching details under different names.
 */
#include "CDye.h"

#include "CABIInfo.h"
#include "core/xmlbinding/ISerializer.h"

CDye::CDye(const QString& name) : m_strName(name) {}

CDye::CDye(const CDye& other)
    : ILoaderErrorHandler(other)
    , ISerializedClass(other)
    , CKTracerSupport(other)
    , m_strName(other.m_strName)
    , m_pInfo(other.m_pInfo ? other.m_pInfo->Clone() : nullptr)
{}

CDye& CDye::operator=(const CDye& other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_pInfo.reset(other.m_pInfo ? other.m_pInfo->Clone() : nullptr);
    return *this;
}

CDye::~CDye() = default;

bool CDye::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeString("DyeName", &m_strName);
    if (serializer->IsLoading()) {
        // Read into a local first, so a failed read keeps the details held before; the name stays
        // the DyeName, not the Detector.
        CABIInfo info;
        if (serializer->SerializeObject("ABIInfo", &info))
            m_pInfo.reset(info.Clone());
    } else if (m_pInfo && m_pInfo->GetKind() == IDyeInfo::KIND_ABI) {
        serializer->SerializeObject("ABIInfo", m_pInfo.get());
    }
    return true;
}

bool CDye::HandleNode(const char* /*name*/, const char* /*value*/)
{
    return true;
}

void CDye::SetDyeInfo(const IDyeInfo* info)
{
    // Clone runs before reset frees the old details, so passing the dye's own details works.
    m_pInfo.reset(info ? info->Clone() : nullptr);
    if (m_pInfo && m_pInfo->GetKind() == IDyeInfo::KIND_ABI)
        m_strName = static_cast<const CABIInfo*>(m_pInfo.get())->GetDetector();
}

bool CDye::operator==(const CDye& other) const
{
    if (this == &other || m_strName == other.m_strName)
        return true;
    return m_pInfo && other.m_pInfo && m_pInfo->IsEqual(other.m_pInfo.get());
}
