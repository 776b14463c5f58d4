/*
 * Copies, compares and serializes one history entry. Serialize uses the same calls for both
 * directions and stops early when a loaded version is out of range, so the author, comment and
 * date are then not read. The entry is left half filled in that case, and CAssayControlSet keeps
 * it out of its history by reading into a local item first.
 */
#include "CHistoryItem.h"

#include "core/xmlbinding/ISerializer.h"

CHistoryItem::CHistoryItem(const CHistoryItem& other)
    : ISerializedClass(other)
    , ILoaderErrorHandler(other)
    , m_nSoftwareVersion(other.m_nSoftwareVersion)
    , m_nVersion(other.m_nVersion)
    , m_strAuthor(other.m_strAuthor)
    , m_strComment(other.m_strComment)
    , m_strModificationDate(other.m_strModificationDate)
{}

CHistoryItem& CHistoryItem::operator=(const CHistoryItem& other)
{
    if (this != &other) {
        m_nSoftwareVersion = other.m_nSoftwareVersion;
        m_nVersion = other.m_nVersion;
        m_strAuthor = other.m_strAuthor;
        m_strComment = other.m_strComment;
        m_strModificationDate = other.m_strModificationDate;
    }
    return *this;
}

// On loading, versions 0 and 1000000 are refused while 1 and 999999 pass; the range is not checked
// when writing.
bool CHistoryItem::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    // The version read is not used: every entry version is understood.
    int version = m_nSoftwareVersion;
    serializer->SerializeInt("HistoryItemVersion", &version);
    // A version outside the range fails its node, and with it the file.
    if (serializer->SerializeInt("Version", &m_nVersion) && serializer->IsLoading() && !IsVersionInRange(m_nVersion))
        return false;
    serializer->SerializeString("Author", &m_strAuthor);
    serializer->SerializeString("Comment", &m_strComment);
    serializer->SerializeString("ModificationDate", &m_strModificationDate);
    return true;
}

bool CHistoryItem::HandleNode(const char* /*name*/, const char* /*value*/)
{
    return false;
}

// Dates compare as text, so the same day in two formats makes two entries differ.
bool CHistoryItem::operator==(const CHistoryItem& other) const
{
    return m_nVersion == other.m_nVersion && m_strAuthor == other.m_strAuthor && m_strComment == other.m_strComment
           && m_strModificationDate == other.m_strModificationDate;
}
