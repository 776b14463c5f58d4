#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QMutex>
#include <QObject>

#include <atomic>
#include <map>
#include <set>
#include <utility>

class CBaseEvent;
class CEventSubscriber;
class IRemoteEventDispatcher;

// The in-process event bus of the component framework: one per program.
// Subscriptions are kept per (event id, system); a posted event reaches every
// local subscriber of its key as its own clone, delivered by Qt in the
// subscriber's thread. Local events (system 0) are also forwarded to the
// partner dispatchers of the systems whose remote subscribers asked for them.
// Any thread may post, subscribe or unsubscribe.
//
// Locks: m_subscriptionLock guards the subscriptions, m_partnerLock the
// partners. The two are never held at the same time: an operation that needs
// both copies what it needs under the first and lets it go before it takes
// the second. Events are cloned and posted under m_subscriptionLock; the
// partners' remote calls run under m_partnerLock.
class CEventDispatcher : public QObject, public CKTracerSupport
{
    Q_OBJECT

public:
    using Key = std::pair<int, int>; // event id, system

    static CEventDispatcher& Instance();

    // Fans the event out; the caller keeps the event (only clones are
    // posted). False only when a partner refused the forwarded event.
    bool PostEvent(const CBaseEvent* pEvent);

    // Adds a subscription of the subscriber to eventId of system (0: events
    // of this process). A remote subscriber subscribes under system 0 for the
    // local events its system wants forwarded.
    bool Subscribe(CEventSubscriber* pSubscriber, int eventId, int system = 0);
    // Removes one subscription; a missing one is only traced. Always true.
    bool Unsubscribe(CEventSubscriber* pSubscriber, int eventId, int system);
    // Removes every subscription of the subscriber and cancels, at the
    // partners, the remote ones it held; false when a cancellation failed.
    bool UnsubscribeAll(CEventSubscriber* pSubscriber);

    // Adds the keys of every subscription of the subscriber.
    void GetSubscriptions(CEventSubscriber* pSubscriber, std::set<Key>& keys);
    // Adds the systems of the remote subscribers of eventId; true when any.
    bool GetSubscribers(int eventId, std::set<int>& systems);

    // The system this process names itself to partners (0 by default).
    void SetLocalSystem(int system);
    int GetLocalSystem() const;
    // Enters (or, with null, removes) the dispatcher of another system; not owned.
    void SetPartner(int system, IRemoteEventDispatcher* pPartner);

    const char* GetTracerCategory() const override;

public slots:
    // Removes every subscription of the object without telling partners.
    void CleanUp(QObject* pObject);

private:
    CEventDispatcher();
    ~CEventDispatcher() override;

    // Helpers of the public operations; m_subscriptionLock is held.
    void CollectSubscriptions(CEventSubscriber* pSubscriber, std::set<Key>& keys) const;
    bool CollectRemoteSystems(int eventId, std::set<int>& systems) const;
    // Removes one subscription of the key; false when the subscriber holds none.
    bool RemoveSubscription(CEventSubscriber* pSubscriber, int eventId, int system);

    QMutex m_subscriptionLock;
    QMutex m_partnerLock;
    std::multimap<Key, CEventSubscriber*> m_subscriptions;
    std::atomic<int> m_nLocalSystem{0};
    std::map<int, IRemoteEventDispatcher*> m_partners;
};
