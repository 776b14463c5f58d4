/*
 * Routes events by looking up their (event id, system) key in an ordered multimap of subscribers.
 * PostEvent queues a clone for each local subscriber of the key, gathers the systems of the remote
 * ones, and then hands the original to the partners of those systems. UnsubscribeAll follows the
 * same two steps: it changes the subscriptions under their lock, and only then calls the partners
 * under the other. The private helpers take no lock themselves, because QMutex is not recursive
 * and their callers already hold it.
 */
#include "CEventDispatcher.h"

#include "CBaseEvent.h"
#include "CEventSubscriber.h"
#include "DispatcherNames.h"
#include "IRemoteEventDispatcher.h"
#include "core/procevent/CProcEvent.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/KSoftCheck.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <climits>
#include <typeinfo>

namespace
{
// " on system 'SP'" style suffix of the traces; empty for local events.
QByteArray SystemSuffix(int system)
{
    // A QByteArray is returned rather than a pointer, so the text lives as long as the caller's
    // object or, for a temporary, until the end of the trace call.
    if (system == dispatcher::NoSystem)
        return QByteArray();
    return QStringLiteral("on system '%1'").arg(QLatin1String(dispatcher::SystemName(system))).toLatin1();
}

const char* ClassName(const QObject* pObject)
{
    return pObject->metaObject()->className();
}
}

CEventDispatcher& CEventDispatcher::Instance()
{
    // Built on first use, which C++ makes thread-safe, and destroyed at program exit.
    static CEventDispatcher dispatcher;
    return dispatcher;
}

CEventDispatcher::CEventDispatcher()
{
    GetTracer().Info("Created EventDispatcher");
}

CEventDispatcher::~CEventDispatcher() = default;

const char* CEventDispatcher::GetTracerCategory() const
{
    return "Core.EventDispatcher";
}

bool CEventDispatcher::PostEvent(const CBaseEvent* pEvent)
{
    // A null event is dropped and still answers true, since false stands for a partner's refusal.
    if (!KSOFT_CHECK(pEvent))
        return true;
    const int eventId = pEvent->GetEventId();
    const int system = pEvent->GetSystem();
    GetTracer().Debug("CEventDispatcher::PostEvent %d begin", eventId);
    const QByteArray suffix = SystemSuffix(system);
    // Dereferencing the pointer makes typeid give the derived event's type, not CBaseEvent.
    const std::string eventName = dispatcher::TypeName(typeid(*pEvent));

    bool result = true;
    bool delivered = false;
    // A set, so several remote subscribers of one system lead to one forwarded event.
    std::set<int> remoteSystems;
    {
        QMutexLocker lock(&m_subscriptionLock);
        const auto range = m_subscriptions.equal_range(Key(eventId, system));
        for (auto it = range.first; it != range.second; ++it) {
            CEventSubscriber* pSubscriber = it->second;
            // A remote subscriber stands for another system and gets no clone; that system is
            // served through its partner below.
            if (pSubscriber->IsRemoteSubscriber())
                continue;
            GetTracer().Debug("Post event '%s' [Id: %d] to subscriber '%s' [Addr: %p] %s", eventName.c_str(), eventId,
                              ClassName(pSubscriber), static_cast<void*>(pSubscriber), suffix.constData());
            // Qt takes ownership of a posted event and deletes it after delivery, so each
            // subscriber needs a clone of its own. Holding the lock also makes a subscriber being
            // destroyed wait in UnsubscribeAll, so its QObject part still exists here.
            QCoreApplication::postEvent(pSubscriber, pEvent->Clone());
            delivered = true;
        }
        // Only events of this process are forwarded; one that carries another system's number goes
        // to local subscribers alone.
        if (system == dispatcher::NoSystem)
            CollectRemoteSystems(eventId, remoteSystems);
    }

    if (system == dispatcher::NoSystem && !remoteSystems.empty()) {
        QMutexLocker lock(&m_partnerLock);
        for (int remoteSystem : remoteSystems) {
            const auto partner = m_partners.find(remoteSystem);
            if (partner != m_partners.end() && partner->second) {
                CProcEvent error;
                // The call stands left of &&, so a refusal by one partner does not keep the event
                // from the next, while the result stays false.
                result = partner->second->PostRemoteEvent(*pEvent, GetLocalSystem(), error) && result;
                delivered = true;
            } else {
                // A system without a partner is traced but leaves the result as it was.
                GetTracer().Error("Unable to post for remote events, invalid system name: %s",
                                  dispatcher::SystemName(remoteSystem));
            }
        }
    }

    if (!delivered)
        GetTracer().Debug("Ignore event %d, no subscriber registered", eventId);
    GetTracer().Debug("CEventDispatcher::PostEvent %d end", eventId);
    return result;
}

bool CEventDispatcher::Subscribe(CEventSubscriber* pSubscriber, int eventId, int system)
{
    if (!KSOFT_CHECK(pSubscriber))
        return false;
    QMutexLocker lock(&m_subscriptionLock);
    GetTracer().Info("Subscribe '%s' [%p] to event %d %s", ClassName(pSubscriber), static_cast<void*>(pSubscriber),
                     eventId, SystemSuffix(system).constData());
    // The multimap keeps duplicates: a subscriber entered twice under one key gets two clones per
    // event and needs two Unsubscribe calls.
    m_subscriptions.emplace(Key(eventId, system), pSubscriber);
    return true;
}

bool CEventDispatcher::Unsubscribe(CEventSubscriber* pSubscriber, int eventId, int system)
{
    QMutexLocker lock(&m_subscriptionLock);
    if (!RemoveSubscription(pSubscriber, eventId, system))
        GetTracer().Warn(
            "Nothing to unregister, missing subscription for subscriber '%s' [%p] for event %d %s -> ignore",
            pSubscriber ? ClassName(pSubscriber) : "", static_cast<void*>(pSubscriber), eventId,
            SystemSuffix(system).constData());
    return true;
}

bool CEventDispatcher::RemoveSubscription(CEventSubscriber* pSubscriber, int eventId, int system)
{
    const QByteArray suffix = SystemSuffix(system);
    const auto range = m_subscriptions.equal_range(Key(eventId, system));
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second == pSubscriber) {
            GetTracer().Info("Unsubscribe '%s' [%p] from event %d %s", ClassName(pSubscriber),
                             static_cast<void*>(pSubscriber), eventId, suffix.constData());
            // Erasing invalidates the iterator, so the loop is left at once; a duplicate entry
            // stays for the next call.
            m_subscriptions.erase(it);
            return true;
        }
    }
    return false;
}

bool CEventDispatcher::UnsubscribeAll(CEventSubscriber* pSubscriber)
{
    std::set<Key> cancel;
    {
        QMutexLocker lock(&m_subscriptionLock);
        std::set<Key> keys;
        // The keys are copied first because RemoveSubscription erases from the map that would
        // otherwise be walked.
        CollectSubscriptions(pSubscriber, keys);
        for (const Key& key : keys) {
            // A subscriber may hold a key more than once: remove them all.
            while (RemoveSubscription(pSubscriber, key.first, key.second)) {}
            // Keys of system 0 concern local events, so there is nothing to cancel at a partner.
            if (key.second != dispatcher::NoSystem)
                cancel.insert(key);
        }
    }

    bool result = true;
    if (cancel.empty())
        return result;
    QMutexLocker lock(&m_partnerLock);
    // A failure is noted and the loop goes on, so the remaining partners still get their
    // cancellation. The local entries are already gone by then, whatever the result.
    for (const Key& key : cancel) {
        const char* systemName = dispatcher::SystemName(key.second);
        const auto partner = m_partners.find(key.second);
        if (partner == m_partners.end() || !partner->second) {
            GetTracer().Error("Unable to unregister for remote events, invalid system name: %s", systemName);
            result = false;
            continue;
        }
        CProcEvent error;
        if (!partner->second->CancelRemoteSubscription(key.first, GetLocalSystem(), error)) {
            GetTracer().Error("Unable to unregister for remote events on system '%s', %s", systemName,
                              CKTracer::Printable(error.GetLogText(false, 0)).constData());
            result = false;
        }
    }
    return result;
}

void CEventDispatcher::GetSubscriptions(CEventSubscriber* pSubscriber, std::set<Key>& keys)
{
    QMutexLocker lock(&m_subscriptionLock);
    CollectSubscriptions(pSubscriber, keys);
}

void CEventDispatcher::CollectSubscriptions(CEventSubscriber* pSubscriber, std::set<Key>& keys) const
{
    for (const auto& [key, pHolder] : m_subscriptions) {
        if (pHolder == pSubscriber)
            keys.insert(key);
    }
}

bool CEventDispatcher::GetSubscribers(int eventId, std::set<int>& systems)
{
    QMutexLocker lock(&m_subscriptionLock);
    return CollectRemoteSystems(eventId, systems);
}

bool CEventDispatcher::CollectRemoteSystems(int eventId, std::set<int>& systems) const
{
    bool added = false;
    // Keys sort by event id, then system, so INT_MIN finds the first entry of the id. For event 7
    // the walk takes (7, 0) and (7, 3) and stops at (8, 0).
    for (auto it = m_subscriptions.lower_bound(Key(eventId, INT_MIN));
         it != m_subscriptions.end() && it->first.first == eventId; ++it) {
        if (it->second->IsRemoteSubscriber()) {
            systems.insert(it->second->GetRemoteSystem());
            // Set even when the system was already in the caller's set: the answer tells of a
            // remote subscriber, not of a new element.
            added = true;
        }
    }
    return added;
}

void CEventDispatcher::SetLocalSystem(int system)
{
    // The number is atomic, so posting threads read it without a lock.
    m_nLocalSystem = system;
}

int CEventDispatcher::GetLocalSystem() const
{
    return m_nLocalSystem;
}

void CEventDispatcher::SetPartner(int system, IRemoteEventDispatcher* pPartner)
{
    // Partner calls run under this lock, so removing a partner waits for a call in progress, and
    // afterwards none reaches it for this system.
    QMutexLocker lock(&m_partnerLock);
    if (pPartner)
        m_partners[system] = pPartner;
    else
        m_partners.erase(system);
}

void CEventDispatcher::CleanUp(QObject* pObject)
{
    if (!pObject)
        return;
    QMutexLocker lock(&m_subscriptionLock);
    GetTracer().Debug("Unsubscribe instance [%p] from all events", static_cast<void*>(pObject));
    // Walks the whole map, since entries are ordered by key and the object may stand under
    // several, or more than once under one.
    for (auto it = m_subscriptions.begin(); it != m_subscriptions.end();) {
        if (static_cast<QObject*>(it->second) == pObject) {
            GetTracer().Info("Unsubscribe '%s' [%p] from event %d on system '%s'", ClassName(it->second),
                             static_cast<void*>(pObject), it->first.first, dispatcher::SystemName(it->first.second));
            // erase() returns the next entry; stepping on from the erased one would be undefined.
            it = m_subscriptions.erase(it);
        } else {
            ++it;
        }
    }
}

#include "moc_CEventDispatcher.cpp"
