#pragma once

#include "ProcessExport.h"

#include <QObject>

#include <initializer_list>

class QSocketNotifier;

namespace platform
{
// The stop signals of the process (SIGTERM, SIGINT, SIGHUP) as a Qt signal on the event loop,
// while the object lives: the handler only raises the process's stop request (CStopRequest, so
// that waits under way end once it is armed) and wakes the loop, where the object emits
// Requested. A program may have further signals told the same way (a service's SIGUSR1 and
// SIGUSR2), which raise nothing and come as Received. The handlers the object found are put back
// when it goes. One object per process at a time: the console's and the service's alike.
class KPROCESS_EXPORT CStopSignals : public QObject
{
    Q_OBJECT

public:
    explicit CStopSignals(QObject* pParent = nullptr);
    // The stop signals and the others named (neither a stop signal nor SIGKILL or SIGSTOP).
    CStopSignals(std::initializer_list<int> others, QObject* pParent = nullptr);
    ~CStopSignals() override;
    CStopSignals(const CStopSignals&) = delete;
    CStopSignals& operator=(const CStopSignals&) = delete;

    // Whether the signals are caught (false when another object catches them, or no pipe could
    // be made).
    bool IsActive() const;

signals:
    // One of the stop signals arrived (its number).
    void Requested(int signal);
    // One of the other signals arrived (its number).
    void Received(int signal);

private:
    void ReadSignals();

    QSocketNotifier* m_pNotifier = nullptr;
};
} // namespace platform
