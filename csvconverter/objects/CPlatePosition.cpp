/*
 * Moves one rack position between memory, XML elements and the binary stream of the encoder.
 * Serialize uses the same item names for reading and writing; the sample type takes a detour
 * through LoadElement and StoreElements, because memory holds a number where the XML holds a text.
 * Marshal and Unmarshal form the binary pair and depend on an identical order of fields. The
 * setters raise a modified flag that travels with copies and the binary form, but has no XML
 * element and does not count in a comparison.
 */
#include "CPlatePosition.h"

#include "core/cdr/IDecoder.h"
#include "core/cdr/IEncoder.h"
#include "core/serialize/CEnumSerialize.h"
#include "core/xmlbinding/ISerializer.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
struct SSampleTypeText
{
    int type;
    const char* text;
};
// Both lookup directions and the text check walk this one table, so a new type needs only one
// entry here. They stop at the first match, so numbers and texts must stay unique.
constexpr SSampleTypeText SampleTypeTexts[] = {
    {SampleInformation::SampleTypeSample, "Sample"},
    {SampleInformation::SampleTypeQuantificationStandard, "QuantificationStandard"},
    {SampleInformation::SampleTypeExtractionControlPositive, "ExtractionControl_Pos"},
    {SampleInformation::SampleTypeExtractionControlNegative, "ExtractionControl_Neg"},
    {SampleInformation::SampleTypeAssayControl, "AssayControl"},
    {SampleInformation::SampleTypeNoTemplateControl, "NTC"},
};

const char* const SampleTypeElement = "SampleType";
}

// A member left out of this list would silently get its in-class default in the copy, for example
// NO_CONCENTRATION. A new member therefore belongs here, in operator= and in the Marshal pair.
CPlatePosition::CPlatePosition(const CPlatePosition& other)
    : ISerializedClass(other)
    , ISerializerFactory(other)
    , ILoaderErrorHandler(other)
    , IRemoteClass(other)
    , m_strSampleId(other.m_strSampleId)
    , m_strPositionName(other.m_strPositionName)
    , m_nPositionIndex(other.m_nPositionIndex)
    , m_strLabware(other.m_strLabware)
    , m_dTotalVolume(other.m_dTotalVolume)
    , m_eSampleState(other.m_eSampleState)
    , m_nSampleType(other.m_nSampleType)
    , m_strInternalControlName(other.m_strInternalControlName)
    , m_dConcentration(other.m_dConcentration)
    , m_bModified(other.m_bModified)
{}

CPlatePosition& CPlatePosition::operator=(const CPlatePosition& other)
{
    if (this == &other)
        return *this;
    ISerializedClass::operator=(other);
    m_strSampleId = other.m_strSampleId;
    m_strPositionName = other.m_strPositionName;
    m_nPositionIndex = other.m_nPositionIndex;
    m_strLabware = other.m_strLabware;
    m_dTotalVolume = other.m_dTotalVolume;
    m_eSampleState = other.m_eSampleState;
    m_nSampleType = other.m_nSampleType;
    m_strInternalControlName = other.m_strInternalControlName;
    m_dConcentration = other.m_dConcentration;
    m_bModified = other.m_bModified;
    return *this;
}

// On false the output argument is left as it was.
bool CPlatePosition::GetWrittenVolume(int& microlitres) const
{
    // NaN must be caught here: it would pass both range comparisons below, and converting it to
    // int is undefined.
    if (!std::isfinite(m_dTotalVolume))
        return false;
    // Shifts by a half away from zero, then cuts: 12.5 becomes 13.0 and gives 13, 12.4 becomes
    // 12.9 and gives 12, and UNKNOWN_VOLUME becomes -1.5 and gives -1.
    const double rounded = std::trunc(m_dTotalVolume >= 0.0 ? m_dTotalVolume + 0.5 : m_dTotalVolume - 0.5);
    // The range is compared as double, before the cast, because an int conversion out of range is
    // undefined. 2147483647.5 rounds to 2147483648 and is refused.
    if (rounded > double(std::numeric_limits<int>::max()) || rounded < double(std::numeric_limits<int>::min()))
        return false;
    microlitres = int(rounded);
    // Serialize reads -1 back as UNKNOWN_VOLUME, so an invalid sample with 0.3 microlitres (0.8,
    // cut to 0) returns from XML as unknown, not as empty.
    if (microlitres == 0 && m_eSampleState == SampleInformation::SampleStateInvalid)
        microlitres = -1;
    return true;
}

bool CPlatePosition::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    const bool loading = serializer->IsLoading();
    bool result = true;
    // The call stands to the left of && so that it runs even after an earlier item has failed; the
    // other way round, the first failure would skip the later items.
    result = serializer->SerializeString("SampleId", &m_strSampleId) && result;
    result = serializer->SerializeString("PositionName", &m_strPositionName) && result;
    result = serializer->SerializeUInt("PositionIndex", &m_nPositionIndex) && result;
    result = serializer->SerializeString("Labware", &m_strLabware) && result;
    if (loading) {
        int microlitres = 0;
        // The member changes only when this item took the element. Otherwise the local 0 would
        // overwrite a volume read from an earlier element.
        if (serializer->SerializeInt("TotalVolumeInUl", &microlitres)) {
            // -1 stands for a volume that is not known; other negative volumes are none.
            if (microlitres == -1)
                m_dTotalVolume = UNKNOWN_VOLUME;
            else
                m_dTotalVolume = microlitres < 0 ? 0.0 : double(microlitres);
        }
    } else {
        int microlitres = 0;
        // The four items above have already been handed to the serializer at this point, so false
        // here leaves a partly written element.
        if (!GetWrittenVolume(microlitres))
            return false; // a volume no Int element can hold is not written at all
        result = serializer->SerializeInt("TotalVolumeInUl", &microlitres) && result;
    }
    result = serializer->SerializeString("InternalControlName", &m_strInternalControlName) && result;
    result = SerializeEnum(serializer, "State", &m_eSampleState, SampleInformation::SampleStateConverter()) && result;
    // This object is passed as the factory, so the number is translated in StoreElements and
    // LoadElement instead of being written directly.
    result = serializer->SerializeList(SampleTypeElement, this) && result;
    // Writing leaves the element out for a position without a concentration. Reading must offer
    // the item regardless of the current value, since a fresh object still holds NO_CONCENTRATION.
    if (loading || m_dConcentration != NO_CONCENTRATION)
        result = serializer->SerializeDouble("Concentration", &m_dConcentration) && result;
    // Reading asks every item about one element: only the item that took it matters.
    return loading ? true : result;
}

// An unlisted text still counts as taken: the type becomes 0 and the result is true. Only an
// element that yields no string gives false.
bool CPlatePosition::LoadElement(ISerializer* serializer, const char*)
{
    QString text;
    if (!serializer->SerializeString(SampleTypeElement, &text))
        return false;
    m_nSampleType = SampleTypeFromText(text);
    return true;
}

bool CPlatePosition::StoreElements(ISerializer* serializer, const char* name)
{
    // A list of another name has nothing to store here, which is a success and not an error.
    if (std::strcmp(name, SampleTypeElement) != 0)
        return true;
    QString text = SampleTypeToText(m_nSampleType);
    return serializer->SerializeString(SampleTypeElement, &text);
}

bool CPlatePosition::HandleNode(const char*, const char*)
{
    return false;
}

// No field names are passed to the encoder, so Unmarshal must read in exactly this order and with
// the same widths. The index is cast to signed and back without loss: 4294967295 travels as -1.
// State and type are cut to 16 bits, so they must lie within 0 to 65535.
void CPlatePosition::Marshal(IEncoder* pEncoder) const
{
    pEncoder->WriteQString(m_strSampleId);
    pEncoder->WriteQString(m_strPositionName);
    pEncoder->WriteLong(qint32(m_nPositionIndex));
    pEncoder->WriteQString(m_strLabware);
    pEncoder->WriteDouble(m_dTotalVolume);
    pEncoder->WriteUShort(quint16(m_eSampleState));
    pEncoder->WriteUShort(quint16(m_nSampleType));
    pEncoder->WriteQString(m_strInternalControlName);
    pEncoder->WriteDouble(m_dConcentration);
    pEncoder->WriteBoolean(m_bModified);
}

// Assigns the members directly instead of calling the setters, which would raise the modified
// flag; the flag takes the value from the stream.
void CPlatePosition::Unmarshal(IDecoder* pDecoder)
{
    m_strSampleId = pDecoder->ReadQString();
    m_strPositionName = pDecoder->ReadQString();
    m_nPositionIndex = quint32(pDecoder->ReadLong());
    m_strLabware = pDecoder->ReadQString();
    m_dTotalVolume = pDecoder->ReadDouble();
    m_eSampleState = SampleInformation::ESampleState(pDecoder->ReadUShort());
    m_nSampleType = pDecoder->ReadUShort();
    m_strInternalControlName = pDecoder->ReadQString();
    m_dConcentration = pDecoder->ReadDouble();
    m_bModified = pDecoder->ReadBoolean();
}

// Like the other setters, this raises the flag even when the value stays the same. Only assignment
// and Unmarshal can bring it back to false.
void CPlatePosition::SetSampleId(const QString& sampleId)
{
    m_strSampleId = sampleId;
    m_bModified = true;
}

void CPlatePosition::SetPositionName(const QString& name)
{
    m_strPositionName = name;
    m_bModified = true;
}

void CPlatePosition::SetPositionIndex(quint32 index)
{
    m_nPositionIndex = index;
    m_bModified = true;
}

void CPlatePosition::SetLabware(const QString& labware)
{
    m_strLabware = labware;
    m_bModified = true;
}

// Takes the value unchecked; GetWrittenVolume tests and rounds it when the position is written.
void CPlatePosition::SetTotalVolume(double microlitres)
{
    m_dTotalVolume = microlitres;
    m_bModified = true;
}

void CPlatePosition::SetSampleState(SampleInformation::ESampleState state)
{
    m_eSampleState = state;
    m_bModified = true;
}

void CPlatePosition::SetSampleType(int type)
{
    m_nSampleType = type;
    m_bModified = true;
}

void CPlatePosition::SetInternalControlName(const QString& name)
{
    m_strInternalControlName = name;
    m_bModified = true;
}

void CPlatePosition::SetConcentration(double concentration)
{
    m_dConcentration = concentration;
    m_bModified = true;
}

QString CPlatePosition::SampleTypeToText(int type)
{
    for (const SSampleTypeText& entry : SampleTypeTexts) {
        if (entry.type == type)
            return QLatin1String(entry.text);
    }
    return QString();
}

int CPlatePosition::SampleTypeFromText(const QString& text)
{
    for (const SSampleTypeText& entry : SampleTypeTexts) {
        if (text == QLatin1String(entry.text))
            return entry.type;
    }
    return 0;
}

bool CPlatePosition::IsSampleTypeText(const QString& text)
{
    for (const SSampleTypeText& entry : SampleTypeTexts) {
        if (text == QLatin1String(entry.text))
            return true;
    }
    return false;
}

// The doubles are compared exactly: 12.4 and 12.0 differ although both are written as 12, and a
// position whose volume is NaN is not even equal to itself.
bool CPlatePosition::operator==(const CPlatePosition& other) const
{
    return m_strSampleId == other.m_strSampleId && m_strPositionName == other.m_strPositionName
           && m_nPositionIndex == other.m_nPositionIndex && m_strLabware == other.m_strLabware
           && m_dTotalVolume == other.m_dTotalVolume && m_eSampleState == other.m_eSampleState
           && m_nSampleType == other.m_nSampleType && m_strInternalControlName == other.m_strInternalControlName
           && m_dConcentration == other.m_dConcentration;
}
