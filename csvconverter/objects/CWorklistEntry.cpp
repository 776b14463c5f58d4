/*
 * Reads and writes one work list entry as five text elements, and supplies the copying and
 * comparing for it. Serialize makes the same five calls in both directions; only the way their
 * results are combined differs.
 */
#include "CWorklistEntry.h"

#include "core/xmlbinding/ISerializer.h"

CWorklistEntry::CWorklistEntry(const CWorklistEntry& other)
    : ISerializedClass(other)
    , m_strSampleId(other.m_strSampleId)
    , m_strAssayControlSetName(other.m_strAssayControlSetName)
    , m_strRequiredSpSampleTubeType(other.m_strRequiredSpSampleTubeType)
    , m_strRequiredSpElutionRackId(other.m_strRequiredSpElutionRackId)
    , m_strAssayParameterSetName(other.m_strAssayParameterSetName)
{}

CWorklistEntry& CWorklistEntry::operator=(const CWorklistEntry& other)
{
    if (this == &other)
        return *this;
    ISerializedClass::operator=(other);
    m_strSampleId = other.m_strSampleId;
    m_strAssayControlSetName = other.m_strAssayControlSetName;
    m_strRequiredSpSampleTubeType = other.m_strRequiredSpSampleTubeType;
    m_strRequiredSpElutionRackId = other.m_strRequiredSpElutionRackId;
    m_strAssayParameterSetName = other.m_strAssayParameterSetName;
    return *this;
}

bool CWorklistEntry::Serialize(ISerializer* serializer)
{
    // A braced list is evaluated from left to right, so this is also the order of writing. Unlike
    // a chain of &&, it makes all five calls even when one fails.
    const bool items[] = {
        serializer->SerializeString("SampleID", &m_strSampleId),
        serializer->SerializeString("AssayControlSetName", &m_strAssayControlSetName),
        serializer->SerializeString("RequiredSPSampleTubeType", &m_strRequiredSpSampleTubeType),
        serializer->SerializeString("RequiredSPElutionRackID", &m_strRequiredSpElutionRackId),
        serializer->SerializeString("AssayParameterSetName", &m_strAssayParameterSetName),
    };
    // Writing: every item written; reading: one item took the element.
    bool all = true;
    bool any = false;
    for (const bool item : items) {
        all = all && item;
        any = any || item;
    }
    // When reading, an element taken by the first item gives true and four times false, which is a
    // success; five times false means that the element is not known here.
    return serializer->IsLoading() ? any : all;
}

// A new member must be added here as well as in both copy operations and in Serialize.
bool CWorklistEntry::operator==(const CWorklistEntry& other) const
{
    return m_strSampleId == other.m_strSampleId && m_strAssayControlSetName == other.m_strAssayControlSetName
           && m_strRequiredSpSampleTubeType == other.m_strRequiredSpSampleTubeType
           && m_strRequiredSpElutionRackId == other.m_strRequiredSpElutionRackId
           && m_strAssayParameterSetName == other.m_strAssayParameterSetName;
}
