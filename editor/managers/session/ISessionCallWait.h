#pragma once

#include <QString>

class IProcEvent;

namespace AcsEditor
{
// What the user is shown while the editor asks the instrument's session manager for the session's
// rights: a note while a call waits for its answer, and a message when the instrument does not
// answer. Given by the editor's frame to a round of asking (CSessionRights::CRound).
class ISessionCallWait
{
public:
    virtual ~ISessionCallWait() = default;

    // A call to the session manager of the instrument at host:port is about to wait for its answer:
    // up to readTimeoutMs for each answer, without limit when that is 0.
    virtual void BeginWait(const QString& host, int port, int readTimeoutMs) = 0;
    // The call has its answer or failed.
    virtual void EndWait() = 0;
    // The instrument could not be reached or did not answer in time (the event of the failed call):
    // the rights stay unknown, and nothing more is asked of it in this round.
    virtual void NotAnswering(const QString& host, int port, int readTimeoutMs, const IProcEvent& event) = 0;
};
} // namespace AcsEditor
