#pragma once

#include <QString>

class IOption;

namespace AcsEditor
{
class ISessionCallWait;

// The console session as a definition editor needs it: the account of the logged-in user, who
// becomes the author of a saved set, and whether that user holds the right to save
// maker-standard (authentic) sets. Both are asked of the instrument's session manager on each
// Update and kept until the next one.
class CSessionRights
{
public:
    // One round of asking, for as long as the object lives (the editor's start, a session change,
    // a save): the session is asked once, and a later Update of the same session in the round
    // takes the answers of the first; an instrument that could not be reached or did not answer is
    // asked nothing more in the round. The wait, when given, is shown while each call waits and
    // told when the instrument does not answer. Rounds are made and used on one thread (the GUI
    // thread); a round made within another stands for the inner span.
    class CRound
    {
    public:
        explicit CRound(ISessionCallWait* pWait = nullptr);
        ~CRound();
        CRound(const CRound&) = delete;
        CRound& operator=(const CRound&) = delete;

    private:
        friend class CSessionRights;

        ISessionCallWait* m_pWait;
        CRound* m_pOuter;
        // The session asked in the round ("host:port:session") and what it gave.
        QString m_asked;
        bool m_bAllowed = false;
        QString m_strUserName;
    };

    CSessionRights() = default;

    // The name of the right the instrument grants for saving maker-standard sets.
    static const QString kAuthenticRight;

    bool IsAllowed() const { return m_bAllowed; }
    QString GetUserName() const { return m_strUserName; }

    // Asks the session manager of the console's instrument ("Host", "Port") for the session
    // "SessionId": whether its user holds the right, and the session's account. Without a
    // session nothing is asked. Only answers without an error count: a failed or refused call
    // leaves the user not allowed and without a name. Each call is bounded by the broker's
    // time-outs, and the first call that does not reach the instrument or gets no answer in time
    // ends the asking: the other is not made. Within a round, the round's answers serve.
    void Update(const IOption& options);

private:
    bool m_bAllowed = false;
    QString m_strUserName;
};
} // namespace AcsEditor
