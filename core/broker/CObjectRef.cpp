/*
 * Copies the given address into an owned CInetAddress and takes host and port from that copy.
 */
#include "CObjectRef.h"

#include "CInetAddress.h"

#include <stdexcept>
#include <utility>

namespace
{
const CInetAddress& RequireInet(const IAddress& address)
{
    const auto* inet = dynamic_cast<const CInetAddress*>(&address);
    if (!inet)
        throw std::invalid_argument("CObjectRef constructor needs a CInetAddress object.");
    return *inet;
}
} // namespace

// The address is declared first and so initialised first; host and port read it, and a wrong
// address type throws here.
CObjectRef::CObjectRef(std::string typeId, const IAddress& address, const CKey& key)
    : m_pAddress(std::make_unique<CInetAddress>(RequireInet(address)))
    , m_typeId(std::move(typeId))
    , m_host(m_pAddress->GetHostName(false))
    , m_port(m_pAddress->GetPort())
    , m_key(key)
{}

CObjectRef::~CObjectRef() = default;
