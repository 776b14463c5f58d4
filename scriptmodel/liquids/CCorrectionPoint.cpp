/*
 * Reads, writes, copies and compares one volume correction point. Each object registers its
 * version member in its own item metadata list, and Serialize passes the object along with the
 * version so that this metadata can be used. The two volumes go through shared helpers that report
 * failure, which becomes the result of Serialize.
 */
#include "CCorrectionPoint.h"

#include "scriptmodel/VersionCheck.h"
#include "scriptmodel/parameters/VolumeItems.h"

#include "core/serialize/CSerializeVersionItemMetaData.h"
#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializer.h"
#include "platform/klog/KFileTrace.h"

KLOG_FILE_CATEGORY("LiquidGroup.CorrectionPoint")

namespace SCRIPTMODEL_NS
{
CCorrectionPoint::CCorrectionPoint()
{
    RegisterItems();
}

CCorrectionPoint::CCorrectionPoint(const CCorrectionPoint& other)
    : ISerializedClass(other)
    , ILoaderErrorHandler(other)
    , m_nCorrectionPointVersion(other.m_nCorrectionPointVersion)
    , m_nIdd(other.m_nIdd)
    , m_dTargetVolume(other.m_dTargetVolume)
    , m_dCorrectedVolume(other.m_dCorrectedVolume)
{
    // The metadata holds the address of this object's own version member, so it is registered
    // afresh and not taken from the other point. The states can be copied only after that, when
    // there are items to receive them.
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
}

CCorrectionPoint& CCorrectionPoint::operator=(const CCorrectionPoint& other)
{
    if (this == &other)
        return *this;
    m_nCorrectionPointVersion = other.m_nCorrectionPointVersion;
    m_nIdd = other.m_nIdd;
    m_dTargetVolume = other.m_dTargetVolume;
    m_dCorrectedVolume = other.m_dCorrectedVolume;
    // The items were registered at construction and still point to this object's members, so only
    // their states are taken over.
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

CCorrectionPoint::~CCorrectionPoint() = default;

void CCorrectionPoint::RegisterItems()
{
    GetItemMetaDataList().Add(new CSerializeVersionItemMetaData(QStringLiteral("CorrectionPointVersion"),
                                                                &m_nCorrectionPointVersion, &GetItemMetaDataList()));
}

bool CCorrectionPoint::Serialize(ISerializer* serializer)
{
    const CKTracer& tracer = KLOG_FILE_TRACER();
    serializer->SetErrorHandler(this);
    // The version isn't raised before writing: a point read as version 1 keeps that number, while
    // a new one has 2.
    if (serializer->SerializeInt("CorrectionPointVersion", &m_nCorrectionPointVersion, this) && serializer->IsLoading()
        && !IsLoadableVersion(tracer, "CorrectionPoint", m_nCorrectionPointVersion, kVersion, kLowestVersion,
                              ENewerVersionText::WithoutColon))
        return false;
    serializer->SerializeInt("Idd", &m_nIdd);
    // Reading stops at the first volume that fails, leaving CorrectedVolume unread if TargetVolume
    // is refused.
    if (serializer->IsLoading())
        return ReadUnsignedVolume(serializer, "TargetVolume", m_dTargetVolume, tracer)
               && ReadUnsignedVolume(serializer, "CorrectedVolume", m_dCorrectedVolume, tracer);
    // Writing tries both volumes even if the first fails, and reports success only if both were
    // written.
    const bool target = WriteUnsignedVolume(serializer, "TargetVolume", m_dTargetVolume, tracer);
    return WriteUnsignedVolume(serializer, "CorrectedVolume", m_dCorrectedVolume, tracer) && target;
}

bool CCorrectionPoint::HandleNode(const char* /*name*/, const char* /*value*/)
{
    return false;
}

bool CCorrectionPoint::operator==(const CCorrectionPoint& other) const
{
    if (this == &other)
        return true;
    // CVolume compares with a tolerance, so target volumes of 10.0 and 10.05 count as equal,
    // whereas version and Idd must match exactly.
    return m_nCorrectionPointVersion == other.m_nCorrectionPointVersion && m_nIdd == other.m_nIdd
           && CVolume(m_dTargetVolume) == CVolume(other.m_dTargetVolume)
           && CVolume(m_dCorrectedVolume) == CVolume(other.m_dCorrectedVolume);
}
} // namespace SCRIPTMODEL_NS
