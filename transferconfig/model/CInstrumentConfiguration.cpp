/*
 * Reads, writes and compares the settings of one instrument. Serialize makes the same calls in
 * both directions, and the serializer it is given decides whether they read or write. The
 * credential gathers its own unread nodes, so Serialize moves them up into this object, where
 * whoever takes this object's unread nodes finds them too.
 */
#include "CInstrumentConfiguration.h"

#include "core/xmlbinding/ISerializer.h"

CInstrumentConfiguration::CInstrumentConfiguration() = default;

CInstrumentConfiguration::CInstrumentConfiguration(const QString& instrumentName, const QString& instrumentTypeName,
                                                   int port, const CCredential& credential)
    : m_credential(credential)
    , m_strInstrumentName(instrumentName)
    , m_strInstrumentTypeName(instrumentTypeName)
    , m_nPort(port)
{}

CInstrumentConfiguration::CInstrumentConfiguration(const CInstrumentConfiguration& other) = default;
CInstrumentConfiguration& CInstrumentConfiguration::operator=(const CInstrumentConfiguration& other) = default;
CInstrumentConfiguration::~CInstrumentConfiguration() = default;

bool CInstrumentConfiguration::operator==(const CInstrumentConfiguration& other) const
{
    return m_credential == other.m_credential && m_strInstrumentName == other.m_strInstrumentName
           && m_strInstrumentTypeName == other.m_strInstrumentTypeName && m_nPort == other.m_nPort;
}

const char* CInstrumentConfiguration::GetClassName() const
{
    return "CInstrumentConfiguration";
}

const char* CInstrumentConfiguration::GetTracerCategory() const
{
    return "FileTransferAgent.InstrumentTypeConfiguration";
}

bool CInstrumentConfiguration::Serialize(ISerializer* serializer)
{
    // Set before the first item, so that a node failing in the calls below can be reported to this
    // object's HandleNode.
    serializer->SetErrorHandler(this);
    bool any = false;
    // The call stands left of ||, so it runs even when any is already true; with the operands
    // swapped, the first item found would keep the later ones from being read.
    any = serializer->SerializeString("InstrumentName", &m_strInstrumentName) || any;
    any = serializer->SerializeString("InstrumentTypeName", &m_strInstrumentTypeName) || any;
    any = serializer->SerializeInt("Port", &m_nPort) || any;
    any = serializer->SerializeObject("Credential", &m_credential) || any;
    KeepUnreadNodesOf(m_credential);
    return any;
}
