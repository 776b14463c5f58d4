#pragma once

#include "CKey.h"

#include <memory>
#include <string>

class CInetAddress;
class IAddress;

// A reference to a remote object: repository id, TCP address and object key.
class CObjectRef
{
public:
    // Throws std::invalid_argument when the address is not a CInetAddress.
    CObjectRef(std::string typeId, const IAddress& address, const CKey& key);
    ~CObjectRef();

    CObjectRef(const CObjectRef&) = delete;
    CObjectRef& operator=(const CObjectRef&) = delete;

    const CInetAddress& GetAddress() const { return *m_pAddress; }
    const std::string& GetTypeId() const { return m_typeId; }
    const std::string& GetHost() const { return m_host; }
    int GetPort() const { return m_port; }
    const CKey& GetKey() const { return m_key; }

private:
    std::unique_ptr<CInetAddress> m_pAddress;
    std::string m_typeId;
    std::string m_host;
    int m_port;
    CKey m_key;
};
