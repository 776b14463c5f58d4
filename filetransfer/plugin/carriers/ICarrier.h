#pragma once

#include <QString>

namespace FileTransfer
{
// Carrier types: what the right-hand list of the transfer window shows.
enum ECarrierType
{
    CARRIER_NONE = 0,   // "[No Carrier]"
    CARRIER_REMOTE = 1, // the instrument the console is logged in to
    CARRIER_DRIVE = 2   // a removable volume holding the instrument's directory tree
};

// The current carrier as the transfer operations and the context menu ask for it. Keep the
// operations in this order.
class ICarrier
{
public:
    // The carrier type of the current entry; -1 when there is none.
    virtual int GetCurrentCarrierType() const = 0;
    // The current entry's name: the mount root for a drive carrier.
    virtual QString GetCurrentCarrierDir() const = 0;

protected:
    ~ICarrier() = default;
};
}
