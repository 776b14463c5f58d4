/*
 * Exercises the process-wide event dispatcher with recording subscribers and partners that stand
 * for other systems. PostEvent queues a clone for each matching local subscriber, so tests that
 * receive in their own thread call DeliverPosted before they look at the result, while partners
 * are called within PostEvent itself. The dispatcher outlives every test: partners and the local
 * system are reset at the end of the tests that set them, and the tests use different event ids so
 * that they do not meet each other's subscriptions.
 */
#include "tests/support/TraceCapture.h"

#include "core/procevent/CProcEvent.h"
#include "services/dispatcher/CBaseEvent.h"
#include "services/dispatcher/CEventDispatcher.h"
#include "services/dispatcher/CEventSubscriber.h"
#include "services/dispatcher/IRemoteEventDispatcher.h"

#include <QCoreApplication>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace EventDispatcherTests
{
// The payload shows whether a subscriber sees the state at posting time, as Clone copies it along
// with the base.
class CLimitEvent : public CBaseEvent
{
public:
    CLimitEvent(int eventId, int system, const QString& payload = QString())
        : CBaseEvent(eventId, system), m_payload(payload)
    {}
    CBaseEvent* Clone() const override { return new CLimitEvent(*this); }

    QString m_payload;
};

// Has the same Qt type as a CBaseEvent but does not derive from it, so it passes a check of the
// type number and is only caught by a check of the class.
class CForeignEvent : public QEvent
{
public:
    CForeignEvent() : QEvent(QEvent::User) {}
};

// The values are copied out of the event because Qt deletes a posted event after its delivery. The
// event pointer is kept for comparing addresses and must not be followed later.
struct CReceived
{
    const CBaseEvent* pEvent;
    int eventId;
    int system;
    QString payload;
    QThread* pThread;
};

// Records what arrives and then fails in the way the flags ask for. The handler runs in the thread
// the subscriber lives in, which may not be the test's, so the list is guarded by a mutex. The
// flags are not guarded: set them while no event is on its way.
class CRecordingSubscriber : public CEventSubscriber
{
public:
    bool HandleApplEvent(CBaseEvent* pEvent) override
    {
        {
            QMutexLocker lock(&m_mutex);
            auto* pLimit = dynamic_cast<CLimitEvent*>(pEvent);
            m_received.push_back({pEvent, pEvent->GetEventId(), pEvent->GetSystem(),
                                  pLimit ? pLimit->m_payload : QString(), QThread::currentThread()});
        }
        m_arrived.release();
        // Thrown only after recording, so an interrupted call still counts in the list.
        if (m_throwEvent)
            throw CProcEvent(4711, 0, QStringLiteral("thrown"));
        if (m_throwOther)
            throw 17;
        return m_result;
    }

    // Returns a copy made under the lock, which the caller can read while further events arrive.
    std::vector<CReceived> Received()
    {
        QMutexLocker lock(&m_mutex);
        return m_received;
    }

    QSemaphore m_arrived;
    bool m_result = true;
    bool m_throwEvent = false;
    bool m_throwOther = false;

private:
    QMutex m_mutex;
    std::vector<CReceived> m_received;
};

// Stands for a subscriber on another system. Its events are meant to go to the partner of that
// system, so the handler merely counts calls and the count is expected to stay 0.
class CRemoteSubscriber : public CEventSubscriber
{
public:
    explicit CRemoteSubscriber(int system) : m_system(system) {}
    bool IsRemoteSubscriber() const override { return true; }
    int GetRemoteSystem() const override { return m_system; }
    bool HandleApplEvent(CBaseEvent*) override
    {
        ++m_local;
        return true;
    }

    int m_local = 0;

private:
    int m_system;
};

// Plays the dispatcher of another system: it notes each request as a pair of event id and local
// system, and answers with m_result. Requests are noted even when they are refused, so the lists
// show attempts, not successes.
class CPartner : public IRemoteEventDispatcher
{
public:
    bool CancelRemoteSubscription(int eventId, int localSystem, IProcEvent& event) override
    {
        m_cancelled.push_back({eventId, localSystem});
        if (!m_result)
            event.Set(210001, 0);
        return m_result;
    }
    bool PostRemoteEvent(const CBaseEvent& baseEvent, int localSystem, IProcEvent&) override
    {
        m_posted.push_back({baseEvent.GetEventId(), localSystem});
        return m_result;
    }

    bool m_result = true;
    std::vector<std::pair<int, int>> m_cancelled;
    std::vector<std::pair<int, int>> m_posted;
};

CEventDispatcher& Dispatcher()
{
    return CEventDispatcher::Instance();
}

// Delivers what is queued for objects living in the calling thread. Events for a subscriber moved
// to a worker are left to that worker's event loop.
void DeliverPosted()
{
    QCoreApplication::sendPostedEvents();
}

// Whether the dispatcher still lists a subscriber at that address (which may
// be gone: it is only compared, never used).
bool HoldsSubscriptions(quintptr address)
{
    std::set<CEventDispatcher::Key> keys;
    Dispatcher().GetSubscriptions(reinterpret_cast<CEventSubscriber*>(address), keys);
    return !keys.empty();
}

// Take the address while the subscriber is alive; as a plain number it can still be looked up
// after the destruction.
quintptr AddressOf(CEventSubscriber* pSubscriber)
{
    return reinterpret_cast<quintptr>(pSubscriber);
}

TEST(EventDispatcher, IsOnePerProcess)
{
    EXPECT_EQ(&CEventDispatcher::Instance(), &CEventDispatcher::Instance());
}

TEST(EventDispatcher, PostWithoutSubscriberIsIgnoredAndSucceeds)
{
    CTraceCapture trace({"Core.EventDispatcher"});
    ASSERT_TRUE(trace.IsReady());
    CLimitEvent event(1800, 0);
    EXPECT_TRUE(Dispatcher().PostEvent(&event));
    EXPECT_TRUE(trace.Has(QStringLiteral("DEBUG|Core.EventDispatcher|Ignore event 1800, no subscriber registered")));
    EXPECT_TRUE(trace.Has(QStringLiteral("DEBUG|Core.EventDispatcher|CEventDispatcher::PostEvent 1800 begin")));
    EXPECT_TRUE(trace.Has(QStringLiteral("DEBUG|Core.EventDispatcher|CEventDispatcher::PostEvent 1800 end")));
}

TEST(EventDispatcher, DeliversAClonePerSubscriberInTheSubscribersThread)
{
    QThread worker;
    worker.start();
    auto* pSubscriber = new CRecordingSubscriber;
    pSubscriber->moveToThread(&worker);
    CRecordingSubscriber local;
    ASSERT_TRUE(Dispatcher().Subscribe(pSubscriber, 1810));
    ASSERT_TRUE(Dispatcher().Subscribe(&local, 1810));

    CLimitEvent event(1810, 0, QStringLiteral("disk low"));
    EXPECT_TRUE(Dispatcher().PostEvent(&event));
    // The clone is made while posting, so this change must not show up in either queue.
    event.m_payload = QStringLiteral("changed after posting");

    // The worker delivers on its own, so the test waits on the semaphore, for ten seconds at most,
    // instead of flushing the queue.
    ASSERT_TRUE(pSubscriber->m_arrived.tryAcquire(1, 10000));
    const std::vector<CReceived> remote = pSubscriber->Received();
    ASSERT_EQ(remote.size(), 1u);
    EXPECT_EQ(remote[0].pThread, &worker);
    EXPECT_NE(remote[0].pEvent, &event);
    EXPECT_EQ(remote[0].eventId, 1810);
    EXPECT_EQ(remote[0].payload, QStringLiteral("disk low"));

    DeliverPosted();
    const std::vector<CReceived> here = local.Received();
    ASSERT_EQ(here.size(), 1u);
    EXPECT_EQ(here[0].pThread, QThread::currentThread());
    EXPECT_NE(here[0].pEvent, remote[0].pEvent);

    const quintptr address = AddressOf(pSubscriber);
    // Deleting the subscriber in its own thread means no handler can be running at that moment.
    // The call needs the worker's event loop, so it has to come before quit(); afterwards the
    // blocking call would have nobody to answer it.
    QMetaObject::invokeMethod(
        pSubscriber, [pSubscriber] { delete pSubscriber; }, Qt::BlockingQueuedConnection);
    worker.quit();
    worker.wait();
    EXPECT_FALSE(HoldsSubscriptions(address));
}

TEST(EventDispatcher, SubscriptionKeyIsEventIdAndSystem)
{
    CRecordingSubscriber onLocal;
    CRecordingSubscriber onAs;
    Dispatcher().Subscribe(&onLocal, 1820, 0);
    Dispatcher().Subscribe(&onAs, 1820, 2);

    // The counts are running totals, since the subscribers keep what they received. System 0
    // reaches only onLocal (1, 0), system 2 only onAs (1, 1), and system 1 has no subscriber and
    // leaves both as they are.
    const struct
    {
        int system;
        size_t local;
        size_t as;
    } cases[] = {{0, 1, 0}, {2, 1, 1}, {1, 1, 1}};
    for (const auto& c : cases) {
        CLimitEvent event(1820, c.system);
        EXPECT_TRUE(Dispatcher().PostEvent(&event));
        DeliverPosted();
        EXPECT_EQ(onLocal.Received().size(), c.local) << c.system;
        EXPECT_EQ(onAs.Received().size(), c.as) << c.system;
    }
    EXPECT_EQ(onAs.Received().back().system, 2);
}

TEST(EventDispatcher, UnsubscribeEndsDeliveryAndMissingSubscriptionsAreOnlyTraced)
{
    CTraceCapture trace({"Core.EventDispatcher"});
    CRecordingSubscriber subscriber;
    Dispatcher().Subscribe(&subscriber, 1830);
    Dispatcher().Subscribe(&subscriber, 1831);
    EXPECT_TRUE(Dispatcher().Unsubscribe(&subscriber, 1830, 0));
    // Removing it a second time still succeeds; the single warning counted below comes from this
    // call.
    EXPECT_TRUE(Dispatcher().Unsubscribe(&subscriber, 1830, 0));
    EXPECT_EQ(trace.Count(QStringLiteral(
                  "WARN|Core.EventDispatcher|Nothing to unregister, missing subscription for subscriber")),
              1);

    CLimitEvent first(1830, 0);
    CLimitEvent second(1831, 0);
    Dispatcher().PostEvent(&first);
    Dispatcher().PostEvent(&second);
    DeliverPosted();
    ASSERT_EQ(subscriber.Received().size(), 1u);
    EXPECT_EQ(subscriber.Received()[0].eventId, 1831);

    EXPECT_TRUE(Dispatcher().UnsubscribeAll(&subscriber));
    EXPECT_FALSE(HoldsSubscriptions(AddressOf(&subscriber)));
}

TEST(EventDispatcher, DestroyedSubscriberHoldsNoSubscriptionEvenWhenSubscribedTwice)
{
    auto subscriber = std::make_unique<CRecordingSubscriber>();
    const quintptr address = AddressOf(subscriber.get());
    Dispatcher().Subscribe(subscriber.get(), 1840);
    // The repeated subscription must not leave an entry behind when the subscriber goes.
    Dispatcher().Subscribe(subscriber.get(), 1840);
    Dispatcher().Subscribe(subscriber.get(), 1841, 1);
    CPartner sp;
    Dispatcher().SetPartner(1, &sp);
    // The destructor does the unsubscribing. For the remote subscription 1841 it also asks the
    // partner of system 1 to cancel, with 0 as the local system; the local 1840 involves no
    // partner.
    subscriber.reset();

    EXPECT_FALSE(HoldsSubscriptions(address));
    EXPECT_EQ(sp.m_cancelled, (std::vector<std::pair<int, int>>{{1841, 0}}));
    // The partner lives on this test's stack while the dispatcher lives on, so its pointer has to
    // be taken out before the test returns.
    Dispatcher().SetPartner(1, nullptr);

    CTraceCapture trace({"Core.EventDispatcher"});
    CLimitEvent event(1840, 0);
    EXPECT_TRUE(Dispatcher().PostEvent(&event));
    DeliverPosted();
    EXPECT_TRUE(trace.Has(QStringLiteral("DEBUG|Core.EventDispatcher|Ignore event 1840, no subscriber registered")));
}

// One event meets three kinds of subscriber: system 1 with a partner, system 2 without one, and a
// local one. The local subscriber gets its clone, the partner gets one request, and the missing
// partner is traced as an error without making PostEvent fail.
TEST(EventDispatcher, LocalEventsAreForwardedToPartnersOfRemoteSubscribers)
{
    CTraceCapture trace({"Core.EventDispatcher"});
    CRemoteSubscriber forSp(1);
    CRemoteSubscriber forAs(2);
    CRecordingSubscriber local;
    Dispatcher().Subscribe(&forSp, 1850);
    Dispatcher().Subscribe(&forAs, 1850);
    Dispatcher().Subscribe(&local, 1850);
    CPartner sp;
    Dispatcher().SetPartner(1, &sp);
    // This number goes along with forwarded events, hence the pair 1850 and 2 at the partner.
    Dispatcher().SetLocalSystem(2);

    CLimitEvent event(1850, 0);
    EXPECT_TRUE(Dispatcher().PostEvent(&event));
    DeliverPosted();
    EXPECT_EQ(local.Received().size(), 1u);
    EXPECT_EQ(forSp.m_local, 0);
    EXPECT_EQ(forAs.m_local, 0);
    EXPECT_EQ(sp.m_posted, (std::vector<std::pair<int, int>>{{1850, 2}}));
    EXPECT_TRUE(trace.Has(
        QStringLiteral("ERROR|Core.EventDispatcher|Unable to post for remote events, invalid system name: AS")));

    std::set<int> systems;
    EXPECT_TRUE(Dispatcher().GetSubscribers(1850, systems));
    EXPECT_EQ(systems, (std::set<int>{1, 2}));

    // Unlike a missing partner, one that refuses the event makes PostEvent answer false.
    sp.m_result = false;
    EXPECT_FALSE(Dispatcher().PostEvent(&event));
    // Events of another system are never forwarded.
    CLimitEvent fromSp(1850, 1);
    EXPECT_TRUE(Dispatcher().PostEvent(&fromSp));
    // Two requests: the first post and the refused one. The event from system 1 added none.
    EXPECT_EQ(sp.m_posted.size(), 2u);

    Dispatcher().SetPartner(1, nullptr);
    Dispatcher().SetLocalSystem(0);
}

TEST(EventDispatcher, UnsubscribeAllCancelsRemoteSubscriptionsAtThePartners)
{
    CTraceCapture trace({"Core.EventDispatcher"});
    CRecordingSubscriber subscriber;
    CRecordingSubscriber other;
    CPartner as;
    // The partner refuses, so UnsubscribeAll has to report the failure.
    as.m_result = false;
    Dispatcher().SetPartner(2, &as);
    Dispatcher().Subscribe(&subscriber, 1860, 2);
    Dispatcher().Subscribe(&other, 1860, 2);
    Dispatcher().Subscribe(&subscriber, 1861, 1);

    EXPECT_FALSE(Dispatcher().UnsubscribeAll(&subscriber));
    // The cancellation goes out although another subscriber still holds the same key. The
    // subscription to system 1 has no partner to ask and ends in the second error trace.
    EXPECT_EQ(as.m_cancelled, (std::vector<std::pair<int, int>>{{1860, 0}}));
    EXPECT_EQ(trace.Count(
                  QStringLiteral("ERROR|Core.EventDispatcher|Unable to unregister for remote events on system 'AS', ")),
              1);
    EXPECT_TRUE(trace.Has(
        QStringLiteral("ERROR|Core.EventDispatcher|Unable to unregister for remote events, invalid system name: SP")));

    // Having no subscriptions at all counts as success.
    CRecordingSubscriber idle;
    EXPECT_TRUE(Dispatcher().UnsubscribeAll(&idle));

    as.m_result = true;
    EXPECT_TRUE(Dispatcher().UnsubscribeAll(&other));
    Dispatcher().SetPartner(2, nullptr);
}

// CleanUp drops local and remote entries alike but, in contrast to UnsubscribeAll, does not tell
// the partners, so the list of cancellations stays empty. A null subscriber is accepted.
TEST(EventDispatcher, CleanUpRemovesEveryEntryOfAnObjectWithoutPartners)
{
    CRecordingSubscriber subscriber;
    CPartner sp;
    Dispatcher().SetPartner(1, &sp);
    Dispatcher().Subscribe(&subscriber, 1870);
    Dispatcher().Subscribe(&subscriber, 1871, 1);
    Dispatcher().CleanUp(&subscriber);
    Dispatcher().CleanUp(nullptr);
    EXPECT_FALSE(HoldsSubscriptions(AddressOf(&subscriber)));
    EXPECT_TRUE(sp.m_cancelled.empty());
    Dispatcher().SetPartner(1, nullptr);
}

// Three ways for a handler to fail, each with a trace of its own: answering false, throwing a
// CProcEvent and throwing anything else. An exception that escaped the subscriber would pass
// through sendPostedEvents and end the test.
TEST(EventSubscriber, HandlerFailuresAreTracedAndDoNotReachTheEventLoop)
{
    CTraceCapture trace({"Core.EventSubscriber"});
    CRecordingSubscriber subscriber;
    Dispatcher().Subscribe(&subscriber, 1880);
    CLimitEvent event(1880, 0);

    subscriber.m_result = false;
    Dispatcher().PostEvent(&event);
    DeliverPosted();
    EXPECT_TRUE(
        trace.Has(QStringLiteral("ERROR|Core.EventSubscriber|Handler for event 1880 returned with error - skip")));

    subscriber.m_throwEvent = true;
    Dispatcher().PostEvent(&event);
    DeliverPosted();
    EXPECT_EQ(
        trace.Count(QStringLiteral("ERROR|Core.EventSubscriber|Handler for event 1880 was interrupted by exception, ")),
        1);
    // The number of the thrown event appears in the trace, so the cause is not lost when the
    // exception is caught.
    EXPECT_EQ(trace.Count(QStringLiteral("4711")), 1);

    subscriber.m_throwEvent = false;
    subscriber.m_throwOther = true;
    Dispatcher().PostEvent(&event);
    DeliverPosted();
    EXPECT_TRUE(trace.Has(
        QStringLiteral("ERROR|Core.EventSubscriber|Handler for event 1880 was interrupted by an unknown exception")));
    // All three calls reached the handler: an earlier failure does not end the subscription.
    EXPECT_EQ(subscriber.Received().size(), 3u);
}

TEST(EventSubscriber, ForeignQtEventsAreTraced)
{
    CTraceCapture trace({"Core.EventSubscriber"});
    CRecordingSubscriber subscriber;
    // One above QEvent::User, the type of every CBaseEvent, so it is turned away by its type
    // number alone.
    QEvent unexpected(static_cast<QEvent::Type>(1001));
    // sendEvent calls the receiver directly and does not take ownership, which is why events on
    // the stack will do and no flush is needed.
    QCoreApplication::sendEvent(&subscriber, &unexpected);
    CForeignEvent foreign;
    QCoreApplication::sendEvent(&subscriber, &foreign);
    EXPECT_TRUE(trace.Has(QStringLiteral("ERROR|Core.EventSubscriber|Received unexpected QEvent of type 1001")));
    EXPECT_EQ(trace.Count(QStringLiteral("ERROR|Core.EventSubscriber|Received QEvent is NOT a CBaseEvent, it is a ")),
              1);
    EXPECT_EQ(trace.Count(QStringLiteral("CForeignEvent")), 1);
    EXPECT_TRUE(subscriber.Received().empty());

    // Without an override the base handler runs and traces at FATAL level.
    CEventSubscriber plain;
    CLimitEvent event(1890, 0);
    QCoreApplication::sendEvent(&plain, &event);
    EXPECT_TRUE(trace.Has(QStringLiteral(
        "FATAL|Core.EventSubscriber|HandleApplEvent() is not implemented in CEventSubscriber -> abort application")));
}
}
