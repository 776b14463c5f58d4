#pragma once

#include <QList>
#include <QtGlobal>

namespace platform
{
// The accounts whose files and symbolic links a program takes as its installation's own: by
// default the account it runs under and root, who make an installation's links and libraries.
// Whoever else may write a folder on the way could otherwise send the program's reads and writes
// anywhere.
class CTrustedOwners
{
public:
    // The running (effective) account and root.
    static CTrustedOwners Own();
    // These accounts only.
    static CTrustedOwners Only(const QList<quint32>& accounts);
    // Every account: a link is followed as the system's own lookup follows it, for a path a user
    // names himself.
    static CTrustedOwners Anyone();

    bool Trusts(quint32 owner) const { return m_bAnyone || m_accounts.contains(owner); }
    bool TrustsAnyone() const { return m_bAnyone; }
    const QList<quint32>& Accounts() const { return m_accounts; }

private:
    QList<quint32> m_accounts;
    bool m_bAnyone = false;
};
} // namespace platform
