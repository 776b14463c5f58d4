/*
 * Moves a rack between memory and two forms: named elements through Serialize, and a binary
 * sequence through Marshal and Unmarshal. Serialize handles the plain values first, then the
 * positions and modification records by way of LoadElement or StoreElements; when loading, the
 * header-only flag decides whether these are kept. The binary form carries no names, so both sides
 * depend on the same order of values. The setters defined here and the loading of kept list
 * entries raise the modified flag.
 */
#include "CPlate.h"

#include "core/cdr/IDecoder.h"
#include "core/cdr/IEncoder.h"
#include "core/serialize/CEnumSerialize.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"
#include "platform/klog/CKTracer.h"

#include <cstring>
#include <limits>

namespace
{
// Serialize, HandleNode, LoadElement and StoreElements have to agree on these two names for a list
// entry to be recognised.
const char* const PositionElement = "RackPosition";
const char* const RecordElement = "ModificationRecord";
}

CPlate::CPlate(bool headerOnly) : m_bHeaderOnly(headerOnly) {}

CPlate::CPlate(const CPlate& other) = default;

CPlate& CPlate::operator=(const CPlate& other) = default;

CPlate::~CPlate() = default;

bool CPlate::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    const bool loading = serializer->IsLoading();
    if (loading) {
        // Each call reads one element: only the one whose name it has is taken.
        serializer->SerializeInt("SerializeVersion", &m_nLoadedVersion);
    } else {
        // Stores m_nSoftwareVersion, which is 2 unless Unmarshal replaced it; the loaded version
        // is not written back.
        int version = m_nSoftwareVersion;
        serializer->SerializeInt("SerializeVersion", &version);
    }
    serializer->SerializeString("RackId", &m_strRackId);
    serializer->SerializeString("RackLabware", &m_strRackLabware);
    serializer->SerializeDateTime("CreationTimestamp", &m_creationTimestamp);
    SerializeEnum(serializer, "RackUsageType", &m_eUsageType, CPlateUsageTypeConverter::Instance());
    serializer->SerializeBool("CSVConverted", &m_bCsvConverted);
    SerializeEnum(serializer, "RackLockType", &m_eLockType, CPlateLockTypeConverter::Instance());
    if (loading) {
        // The value read is not used: the presence of the element alone unlocks the rack. The
        // member remembers it across calls, so a RackLockType read in a later call is reset too.
        bool readyForAs = false;
        if (serializer->SerializeBool("ReadyForAS", &readyForAs))
            m_bReadyForAsRead = true;
        // A rack ready for assay setup is never locked, whichever element came first.
        if (m_bReadyForAsRead)
            m_eLockType = PlateLockNone;
    }
    serializer->SerializeList(PositionElement, this);
    serializer->SerializeList(RecordElement, this);
    return true;
}

bool CPlate::HandleNode(const char* name, const char* /*value*/)
{
    // In a header-only rack an unread list element is expected, so it is not traced, though the
    // answer is still false.
    const bool listElement = std::strcmp(name, PositionElement) == 0 || std::strcmp(name, RecordElement) == 0;
    if (!(m_bHeaderOnly && listElement))
        NodeTrace::CouldNotLoad(GetTracer(), name);
    return false;
}

bool CPlate::LoadElement(ISerializer* serializer, const char* className)
{
    if (std::strcmp(className, PositionElement) == 0) {
        // Positions are read even for a header-only rack, because their sample states decide
        // IsEmpty; only the keeping is skipped. Once a position that is not empty clears the flag,
        // no later position sets it again.
        CPlatePosition position;
        if (serializer->SerializeObject(PositionElement, &position)) {
            if (position.GetSampleState() != SampleInformation::SampleStateEmpty)
                m_bEmpty = false;
            if (!m_bHeaderOnly) {
                m_positions.append(position);
                m_bModified = true;
            }
        }
        return true;
    }
    if (std::strcmp(className, RecordElement) == 0) {
        if (m_bHeaderOnly)
            return true;
        CModificationRecord record;
        if (serializer->SerializeObject(RecordElement, &record)) {
            m_modificationRecords.append(record);
            m_bModified = true;
        }
        return true;
    }
    return false;
}

bool CPlate::StoreElements(ISerializer* serializer, const char* name)
{
    bool result = true;
    if (std::strcmp(name, PositionElement) == 0) {
        // The loop takes copies, so the serializer works on a copy and the stored position stays
        // untouched.
        for (CPlatePosition position : m_positions)
            result = serializer->SerializeObject(PositionElement, &position) && result;
    } else if (std::strcmp(name, RecordElement) == 0) {
        for (CModificationRecord record : m_modificationRecords)
            result = serializer->SerializeObject(RecordElement, &record) && result;
    }
    return result;
}

void CPlate::Marshal(IEncoder* pEncoder) const
{
    pEncoder->WriteULong(quint32(m_nSoftwareVersion));
    pEncoder->WriteULong(quint32(m_nLoadedVersion));
    pEncoder->WriteQString(m_strRackId);
    pEncoder->WriteUShort(quint16(m_eLockType));
    pEncoder->WriteQString(m_strRackLabware);
    pEncoder->WriteDateTime(m_creationTimestamp);
    pEncoder->WriteUShort(quint16(m_eUsageType));
    pEncoder->WriteBoolean(m_bCsvConverted);
    pEncoder->WriteBoolean(m_bHeaderOnly);
    // The wire form counts positions in 16 bits: a larger rack travels cut short.
    qsizetype count = m_positions.size();
    // The limit is 32767: of 40000 positions the first 32767 are sent. The count written matches
    // them, so the reader stays in step with the values that follow.
    if (count > std::numeric_limits<qint16>::max()) {
        GetTracer().Error("Rack '%s' has %lld positions; only %d are sent",
                          CKTracer::Printable(m_strRackId).constData(), static_cast<long long>(count),
                          int(std::numeric_limits<qint16>::max()));
        count = std::numeric_limits<qint16>::max();
    }
    pEncoder->WriteShort(qint16(count));
    for (qsizetype i = 0; i < count; ++i)
        m_positions.at(i).Marshal(pEncoder);
    pEncoder->WriteBoolean(m_bModified);
    pEncoder->WriteBoolean(m_bSigned);
    pEncoder->WriteUShort(quint16(m_nSignatureState));
    pEncoder->WriteQString(m_strRemoteText);
    pEncoder->WriteBoolean(m_bEmpty);
    pEncoder->WriteUShort(quint16(m_nRemoteNumber));
}

void CPlate::Unmarshal(IDecoder* pDecoder)
{
    m_nSoftwareVersion = int(pDecoder->ReadULong());
    m_nLoadedVersion = int(pDecoder->ReadULong());
    m_strRackId = pDecoder->ReadQString();
    m_eLockType = EPlateLockType(pDecoder->ReadUShort());
    m_strRackLabware = pDecoder->ReadQString();
    m_creationTimestamp = pDecoder->ReadDateTime();
    m_eUsageType = EPlateUsageType(pDecoder->ReadUShort());
    m_bCsvConverted = pDecoder->ReadBoolean();
    m_bHeaderOnly = pDecoder->ReadBoolean();
    const qint16 count = pDecoder->ReadShort();
    // Marshal does not write a negative count, so one is treated as broken input; the loop below
    // then does not run.
    if (count < 0)
        pDecoder->SetFailed();
    // The decoder is asked before each position, so a large count does not keep the loop going
    // after a failed read, and again afterwards, so a half-read position is not appended.
    for (qint16 i = 0; i < count && !pDecoder->HasFailed(); ++i) {
        CPlatePosition position;
        position.Unmarshal(pDecoder);
        if (!pDecoder->HasFailed())
            m_positions.append(position);
    }
    // These reads run even after a failure and Unmarshal returns nothing, so a caller has to ask
    // the decoder whether the rack is complete.
    m_bModified = pDecoder->ReadBoolean();
    m_bSigned = pDecoder->ReadBoolean();
    m_nSignatureState = pDecoder->ReadUShort();
    m_strRemoteText = pDecoder->ReadQString();
    m_bEmpty = pDecoder->ReadBoolean();
    m_nRemoteNumber = pDecoder->ReadUShort();
}

void CPlate::SetRackId(const QString& rackId)
{
    m_strRackId = rackId;
    m_bModified = true;
}

void CPlate::SetRackLabware(const QString& labware)
{
    m_strRackLabware = labware;
    m_bModified = true;
}

void CPlate::SetCreationTimestamp(const QDateTime& timestamp)
{
    m_creationTimestamp = timestamp;
    m_bModified = true;
}

void CPlate::SetUsageType(int usage)
{
    // The number is cast as it is, so callers have to pass a value of EPlateUsageType.
    m_eUsageType = EPlateUsageType(usage);
    m_bModified = true;
}

void CPlate::SetCsvConverted(bool converted)
{
    m_bCsvConverted = converted;
    m_bModified = true;
}

void CPlate::SetPositions(const QList<CPlatePosition>& positions)
{
    // GetPositions returns a reference to this very list, so a caller may hand it straight back;
    // the copy is then skipped, but the rack still counts as modified.
    if (&positions != &m_positions)
        m_positions = positions;
    m_bModified = true;
}

void CPlate::AppendModificationRecord(const CModificationRecord& record)
{
    m_modificationRecords.append(record);
    m_bModified = true;
}
