#pragma once

#include <QList>
#include <QtGlobal>

namespace platform
{
// The accounts whose folders and symbolic links a program takes as its installation's own: by
// default the account it runs under and root, who make an installation's folders, links and
// libraries. A step on the way to a folder or file (a folder or a link) is trusted only when one
// of them owns it and the folder that holds it cannot be changed by another account either
// (HoldsSafely): whoever else may write a folder on the way could otherwise send the program's
// reads and writes anywhere, by its own link or by moving one of the installation's there.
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
    // Whether a folder of the owner and permission bits keeps the names it holds as the trusted
    // accounts left them: one of them owns it, and neither its group nor others may write it, or
    // it is sticky (as /tmp: only a name's owner, the folder's and root may rename or remove it).
    bool HoldsSafely(quint32 owner, quint32 permissions) const
    {
        return m_bAnyone || (Trusts(owner) && ((permissions & 0022) == 0 || (permissions & 01000) != 0));
    }
    // Whether a folder of the owner and permission bits may hold a program's own files (its data,
    // its logs, its settings, what it reads, appends to or locks to run): one of the trusted
    // accounts owns it, and neither its group nor others may write it. Sticky is not enough there:
    // in a sticky folder another account may make every name that does not exist yet, and every
    // name the program frees (a log's rollover), before the program makes it.
    bool HoldsOwnFiles(quint32 owner, quint32 permissions) const
    {
        return m_bAnyone || (Trusts(owner) && (permissions & 0022) == 0);
    }
    // Whether a plain file of the owner and permission bits keeps its contents as the trusted
    // accounts left them: one of them owns it, and neither its group nor others may write it.
    bool OwnsSafely(quint32 owner, quint32 permissions) const
    {
        return m_bAnyone || (Trusts(owner) && (permissions & 0022) == 0);
    }
    bool TrustsAnyone() const { return m_bAnyone; }
    const QList<quint32>& Accounts() const { return m_accounts; }

private:
    QList<quint32> m_accounts;
    bool m_bAnyone = false;
};
} // namespace platform
