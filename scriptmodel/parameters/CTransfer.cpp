/*
 * Stores one transfer as a source address, a repeated destination address and an optional volume,
 * and reads the same elements back. Addresses are converted to and from text on the way.
 */
#include "CTransfer.h"

#include "core/xmlbinding/ISerializer.h"

#include <QString>

namespace SCRIPTMODEL_NS
{
CTransfer::CTransfer() : m_source(QString()) {}

CTransfer::CTransfer(const CTransfer& other) = default;

CTransfer& CTransfer::operator=(const CTransfer& other)
{
    if (this == &other)
        return *this;
    m_source = other.m_source;
    m_destinations = other.m_destinations;
    m_dVolume = other.m_dVolume;
    return *this;
}

CTransfer::~CTransfer() = default;

bool CTransfer::Serialize(ISerializer* serializer)
{
    if (serializer->IsLoading()) {
        QString text;
        if (serializer->SerializeString("SourceContainerAddr", &text))
            m_source = CContainerAddr(text);
        // Each call appends at most one destination and nothing here empties the list, so loading
        // expects a fresh object, such as CTransferList supplies.
        if (serializer->SerializeString("DestinationContainerAddr", &text))
            m_destinations.emplace_back(text);
        double volume = 0.0;
        if (serializer->SerializeDouble("Volume", &volume))
            m_dVolume = volume;
        return true;
    }
    QString source = m_source.ToString();
    serializer->SerializeString("SourceContainerAddr", &source);
    for (const CContainerAddr& destination : m_destinations) {
        QString text = destination.ToString();
        serializer->SerializeString("DestinationContainerAddr", &text);
    }
    // The volume is optional in the output: 2.5 is written, while 0.0 or a negative value leaves
    // no element.
    if (m_dVolume > 0.0)
        serializer->SerializeDouble("Volume", &m_dVolume);
    return true;
}

bool CTransfer::operator==(const CTransfer& other) const
{
    return m_source.ToString() == other.m_source.ToString();
}
} // namespace SCRIPTMODEL_NS
