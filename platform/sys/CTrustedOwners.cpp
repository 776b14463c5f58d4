/*
 * Builds the three policies: Own and Only fill the account list, while Anyone sets the flag that
 * overrides it.
 */
#include "CTrustedOwners.h"

#include <unistd.h>

namespace platform
{
CTrustedOwners CTrustedOwners::Own()
{
    // Run as root, the list holds 0 once, not twice.
    const quint32 own = quint32(::geteuid());
    return Only(own == 0 ? QList<quint32>{0} : QList<quint32>{own, 0});
}

CTrustedOwners CTrustedOwners::Only(const QList<quint32>& accounts)
{
    CTrustedOwners owners;
    owners.m_accounts = accounts;
    return owners;
}

CTrustedOwners CTrustedOwners::Anyone()
{
    CTrustedOwners owners;
    owners.m_bAnyone = true;
    return owners;
}
} // namespace platform
