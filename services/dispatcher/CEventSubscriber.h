#pragma once

#include <QObject>

class CBaseEvent;

// Receiver of application events. The dispatcher posts each event to the
// subscriber as a Qt event, so it is handled in the thread the subscriber
// lives in, by its event loop. Destroying a subscriber ends its
// subscriptions.
class CEventSubscriber : public QObject
{
    Q_OBJECT

public:
    explicit CEventSubscriber(QObject* pParent = nullptr);
    ~CEventSubscriber() override;

    // True for a subscriber that stands for a remote system: it receives no
    // local deliveries; its subscriptions tell the dispatcher what to forward.
    virtual bool IsRemoteSubscriber() const;
    // The system a remote subscriber stands for (0 otherwise).
    virtual int GetRemoteSystem() const;
    // Handles one delivered event (a clone that Qt deletes afterwards).
    virtual bool HandleApplEvent(CBaseEvent* pEvent);

protected:
    void customEvent(QEvent* pEvent) override;
};
