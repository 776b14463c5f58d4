#pragma once

#include "core/broker/CObject.h"

#include <QtGlobal>

#include <cstdint>

class IProcEvent;

// The instrument's system management: its software version and the adapter count list.
class IRemoteSystemManagement : public virtual CObject
{
public:
    static constexpr const char* TypeId = "IDL:RemoteSystemManagement:1.2";
    static constexpr std::uint8_t ObjectKey = 0x09;

    virtual bool ReloadAdapterCountList(IProcEvent& event) = 0;
    virtual bool GetVersion(quint32& major, quint32& minor, quint32& patch, quint32& build, IProcEvent& event) = 0;
};
