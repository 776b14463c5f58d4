#pragma once

#include <QString>

class IOption;

namespace AcsEditor
{
// The console session as a definition editor needs it: the account of the logged-in user, who
// becomes the author of a saved set, and whether that user holds the right to save
// maker-standard (authentic) sets. Both are asked of the instrument's session manager on each
// Update and kept until the next one.
class CSessionRights
{
public:
    CSessionRights() = default;

    // The name of the right the instrument grants for saving maker-standard sets.
    static const QString kAuthenticRight;

    bool IsAllowed() const { return m_bAllowed; }
    QString GetUserName() const { return m_strUserName; }

    // Asks the session manager of the console's instrument ("Host", "Port") for the session
    // "SessionId": whether its user holds the right, and the session's account. Without a
    // session nothing is asked. Only answers without an error count: a failed or refused call
    // leaves the user not allowed and without a name. Each call is bounded by the broker's
    // time-outs.
    void Update(const IOption& options);

private:
    bool m_bAllowed = false;
    QString m_strUserName;
};
} // namespace AcsEditor
