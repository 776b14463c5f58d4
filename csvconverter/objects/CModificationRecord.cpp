/*
 * Copies, compares and serializes the five values of one rack change. They are listed by hand in
 * the copy constructor, the assignment, Serialize and the comparison, so a new value has to be
 * added to all four.
 */
#include "CModificationRecord.h"

#include "core/serialize/CEnumSerialize.h"
#include "core/xmlbinding/ISerializer.h"

CModificationRecord::CModificationRecord(const CModificationRecord& other)
    : ISerializedClass(other)
    , ISerializerFactory(other)
    , ILoaderErrorHandler(other)
    , m_timestamp(other.m_timestamp)
    , m_nBatchId(other.m_nBatchId)
    , m_strInstrument(other.m_strInstrument)
    , m_eInstrumentType(other.m_eInstrumentType)
    , m_strComment(other.m_strComment)
{}

CModificationRecord& CModificationRecord::operator=(const CModificationRecord& other)
{
    if (this == &other)
        return *this;
    ISerializedClass::operator=(other);
    m_timestamp = other.m_timestamp;
    m_nBatchId = other.m_nBatchId;
    m_strInstrument = other.m_strInstrument;
    m_eInstrumentType = other.m_eInstrumentType;
    m_strComment = other.m_strComment;
    return *this;
}

bool CModificationRecord::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    bool result = true;
    // The call stands before && result here and below, so one failure does not keep the later
    // values from being serialized.
    result = serializer->SerializeDateTime("Timestamp", &m_timestamp) && result;
    result = serializer->SerializeUInt("BatchID", &m_nBatchId) && result;
    result = serializer->SerializeString("Instrument", &m_strInstrument) && result;
    result = serializer->SerializeString("Comment", &m_strComment) && result;
    result = SerializeEnum(serializer, "InstrumentType", &m_eInstrumentType, CPlateSystemTypeConverter::Instance())
             && result;
    // The collected result counts only on storing. A loading call takes just the element whose
    // name it has, so false from the other calls is normal.
    return serializer->IsLoading() ? true : result;
}

bool CModificationRecord::operator==(const CModificationRecord& other) const
{
    return m_timestamp == other.m_timestamp && m_nBatchId == other.m_nBatchId
           && m_strInstrument == other.m_strInstrument && m_eInstrumentType == other.m_eInstrumentType
           && m_strComment == other.m_strComment;
}
