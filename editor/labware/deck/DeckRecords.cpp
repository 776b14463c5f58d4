/*
 * Gives the deck's container record its deep copies and derives two results from the records: a
 * tool's working area and a printable address list. Copying and assigning both end in the long
 * constructor, which clones the container type and the level detection parameters, so a copy never
 * shares either object with its source.
 */
#include "DeckRecords.h"

#include "editor/labware/types/CLiquidContainerType.h"

CContainerInfo::CContainerInfo(const CDeckCoordinate& position, double liquidLevel, const CVolume& volume,
                               const std::vector<CLiquidInfo>& liquidInfos, const CLiquidContainerType* containerType,
                               bool volumeFromLevel, int typeVersion, const CLiquidLLDParameters* lldParameters,
                               bool containerFlag, double toleranceVolume)
    : m_position(position)
    , m_dLiquidLevel(liquidLevel)
    , m_volume(volume)
    , m_liquidInfos(liquidInfos)
    , m_pContainerType(containerType ? std::make_unique<CLiquidContainerType>(*containerType) : nullptr)
    , m_bVolumeFromLevel(volumeFromLevel)
    , m_iTypeVersion(typeVersion)
    , m_pLldParameters(lldParameters ? std::make_unique<CLiquidLLDParameters>(*lldParameters) : nullptr)
    , m_bContainerFlag(containerFlag)
    , m_dToleranceVolume(toleranceVolume)
{}

// A null container type or parameter pointer stays null in the copy.
CContainerInfo::CContainerInfo(const CContainerInfo& other)
    : CContainerInfo(other.m_position, other.m_dLiquidLevel, other.m_volume, other.m_liquidInfos,
                     other.m_pContainerType.get(), other.m_bVolumeFromLevel, other.m_iTypeVersion,
                     other.m_pLldParameters.get(), other.m_bContainerFlag, other.m_dToleranceVolume)
{}

CContainerInfo& CContainerInfo::operator=(const CContainerInfo& other)
{
    if (this != &other) {
        // The clones are made before any member changes, so a failed allocation here leaves this
        // record as it was.
        CContainerInfo copy(other);
        m_position = copy.m_position;
        m_dLiquidLevel = copy.m_dLiquidLevel;
        m_volume = copy.m_volume;
        m_liquidInfos = std::move(copy.m_liquidInfos);
        m_pContainerType = std::move(copy.m_pContainerType);
        m_bVolumeFromLevel = copy.m_bVolumeFromLevel;
        m_iTypeVersion = copy.m_iTypeVersion;
        m_pLldParameters = std::move(copy.m_pLldParameters);
        m_bContainerFlag = copy.m_bContainerFlag;
        m_dToleranceVolume = copy.m_dToleranceVolume;
    }
    return *this;
}

// Defined here because the header only forward-declares CLiquidContainerType, and deleting it
// through the unique_ptr needs the complete type.
CContainerInfo::~CContainerInfo() = default;

QRect CInstrumentInfo::GetToolWorkingArea(int tool) const
{
    // The size stays the same; a tool without an offset of its own, such as channel 1, gets the
    // area unmoved.
    return m_workingArea.translated(m_armType.GetToolOffset(tool));
}

QString AddressListText(const QList<CContainerAddr>& addresses)
{
    QString text;
    for (int index = 0; index < addresses.size(); ++index) {
        text += (index == 0 ? QStringLiteral("[%1]") : QStringLiteral(" [%1]")).arg(index);
        text += addresses.at(index).IsEmpty() ? QStringLiteral(" --- ") : addresses.at(index).ToString();
    }
    // Each entry adds at least its label, so the text is empty only for an empty list.
    return text.isEmpty() ? QStringLiteral("-empty-") : text;
}
