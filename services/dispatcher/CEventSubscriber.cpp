/*
 * Receives the clones the dispatcher posts and passes them to the derived class. Qt calls
 * customEvent() in the subscriber's thread; it checks the event's type and class, then calls
 * HandleApplEvent() and turns a false result or an exception into a trace. The destructor
 * withdraws the subscriptions.
 */
#include "CEventSubscriber.h"

#include "CBaseEvent.h"
#include "CEventDispatcher.h"
#include "DispatcherNames.h"
#include "core/procevent/CProcEvent.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"

#include <typeinfo>

KLOG_FILE_CATEGORY("Core.EventSubscriber")

CEventSubscriber::CEventSubscriber(QObject* pParent) : QObject(pParent)
{
    // The dispatcher must exist before (and so outlive) every subscriber.
    CEventDispatcher::Instance();
}

CEventSubscriber::~CEventSubscriber()
{
    // Runs while the QObject base still exists, so the dispatcher drops its pointers before they
    // dangle. The derived part is already gone, so virtual calls made from here reach this class's
    // own versions.
    CEventDispatcher::Instance().UnsubscribeAll(this);
}

bool CEventSubscriber::IsRemoteSubscriber() const
{
    return false;
}

int CEventSubscriber::GetRemoteSystem() const
{
    return 0;
}

bool CEventSubscriber::HandleApplEvent(CBaseEvent*)
{
    KLOG_FILE_TRACER().Fatal("HandleApplEvent() is not implemented in %s -> abort application",
                             metaObject()->className());
    return false;
}

void CEventSubscriber::customEvent(QEvent* pEvent)
{
    // Qt delivers every event type from QEvent::User (1000) upwards here, so foreign types can
    // arrive.
    if (pEvent->type() != CBaseEvent::EventType) {
        KLOG_FILE_TRACER().Error("Received unexpected QEvent of type %d", static_cast<int>(pEvent->type()));
        return;
    }
    // The type number alone proves nothing, as other code may use 1000 too; the cast checks the
    // real class.
    auto* pBaseEvent = dynamic_cast<CBaseEvent*>(pEvent);
    if (!pBaseEvent) {
        KLOG_FILE_TRACER().Error("Received QEvent is NOT a CBaseEvent, it is a %s",
                                 dispatcher::TypeName(typeid(*pEvent)).c_str());
        return;
    }

    const int eventId = pBaseEvent->GetEventId();
    try {
        // The event still belongs to Qt, which deletes it after delivery; a handler that needs it
        // longer must clone it.
        if (!HandleApplEvent(pBaseEvent))
            KLOG_FILE_TRACER().Error("Handler for event %d returned with error - skip", eventId);
    } catch (const CProcEvent& error) {
        KLOG_FILE_TRACER().Error("Handler for event %d was interrupted by exception, %s", eventId,
                                 CKTracer::Printable(error.GetLogText(false, 0)).constData());
    } catch (...) {
        // Nothing may leave a Qt event handler: the event loop cannot carry
        // an exception, so it ends here with its trace.
        KLOG_FILE_TRACER().Error("Handler for event %d was interrupted by an unknown exception", eventId);
    }
}

#include "moc_CEventSubscriber.cpp"
