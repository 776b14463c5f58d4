/*
 * Wraps Qt's event delivery so that an escaping exception leaves a trace of what was being
 * processed. notify passes the event on, and on an exception logs two fatal lines, the cause and
 * then the text from DescribeEvent, before throwing it again. The handlers differ only in how they
 * obtain the cause.
 */
#include "CApplication.h"

#include "core/procevent/CProcEvent.h"
#include "platform/klog/CKTracer.h"
#include "services/dispatcher/CBaseEvent.h"
#include "services/registry/CEmergencyException.h"

#include <QEvent>
#include <QMetaObject>

#include <typeinfo>

// QApplication keeps the reference to argc and the argv pointer, so both must outlive this object.
CApplication::CApplication(int& argc, char** argv) : QApplication(argc, argv) {}

CApplication::~CApplication()
{
    GetTracer().Info("Destroying application ...");
}

const char* CApplication::GetTracerCategory() const
{
    return "Application";
}

// A null receiver leaves the part after "for object" empty.
QString CApplication::DescribeEvent(const QObject* receiver, const QEvent* event)
{
    QString eventPart;
    // The type number alone does not prove the class, so the cast is checked too; if it fails, the
    // event part stays empty.
    if (event->type() == CBaseEvent::EventType) {
        if (const auto* base = dynamic_cast<const CBaseEvent*>(event))
            eventPart = QStringLiteral("%2 CBaseEvent (Type-%1: %3)")
                            .arg(QString::number(base->GetEventId()),
                                 base->GetSystem() != 0 ? QStringLiteral("remote") : QStringLiteral("local"),
                                 QString::fromLatin1(typeid(*base).name()));
    } else {
        eventPart = QStringLiteral("QEvent (Type-%1)").arg(int(event->type()));
    }
    // The arg overload with several strings replaces all places in one pass, so a "%1" inside an
    // object name is not taken for a place to fill.
    const QString receiverPart = receiver ? QStringLiteral("%1::%2").arg(
                                     QString::fromLatin1(receiver->metaObject()->className()), receiver->objectName())
                                          : QString();
    return QStringLiteral("%1 for object %2").arg(eventPart, receiverPart);
}

bool CApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const CEmergencyException& exception) {
        // The temporary that Printable returns lives until the end of the full statement, so its
        // constData stays valid during the call.
        GetTracer().Fatal("Caught EmergencyException: %s", CKTracer::Printable(exception.GetMessage()).constData());
        GetTracer().Fatal("%s: exception caught while processing %s", "CApplication::notify",
                          CKTracer::Printable(DescribeEvent(receiver, event)).constData());
        // A bare throw passes on the same exception object, with its dynamic type kept.
        throw;
    } catch (const CProcEvent& exception) {
        GetTracer().Fatal("Caught ProcEvent exception: %s",
                          CKTracer::Printable(exception.GetMessageText(0)).constData());
        GetTracer().Fatal("%s: exception caught while processing %s", "CApplication::notify",
                          CKTracer::Printable(DescribeEvent(receiver, event)).constData());
        throw;
    } catch (const char* exception) {
        // A null pointer can be thrown as char* too, and must not reach %s.
        GetTracer().Fatal("Caught char* exception: '%s'", exception ? exception : "");
        GetTracer().Fatal("%s: exception caught while processing %s", "CApplication::notify",
                          CKTracer::Printable(DescribeEvent(receiver, event)).constData());
        throw;
    } catch (...) {
        GetTracer().Fatal("Caught unknown exception");
        GetTracer().Fatal("%s: exception caught while processing %s", "CApplication::notify",
                          CKTracer::Printable(DescribeEvent(receiver, event)).constData());
        throw;
    }
}
