#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform
{
// The stop signals of the process (SIGTERM, SIGINT, SIGHUP) as a Qt signal on the event loop,
// while the object lives: the handler only raises the process's stop request (CStopRequest, so
// that waits under way end once it is armed) and wakes the loop, where the object emits
// Requested. The handlers the object found are put back when it goes. One object at a time.
class CStopSignals : public QObject
{
    Q_OBJECT

public:
    explicit CStopSignals(QObject* pParent = nullptr);
    ~CStopSignals() override;
    CStopSignals(const CStopSignals&) = delete;
    CStopSignals& operator=(const CStopSignals&) = delete;

    // Whether the signals are caught (false when another object catches them, or no pipe could
    // be made).
    bool IsActive() const { return m_pNotifier != nullptr; }

signals:
    // One of the stop signals arrived (its number).
    void Requested(int signal);

private:
    void ReadSignals();

    QSocketNotifier* m_pNotifier = nullptr;
};
} // namespace platform
