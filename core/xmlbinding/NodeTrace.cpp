/*
 * Writes the error traces for nodes that were not read or not known, taking the line from
 * CKNodeLineScope, so a call belongs inside the handling of its node.
 */
#include "NodeTrace.h"

#include "platform/klog/CKNodeLineScope.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CKTracerSupport.h"

#include <QByteArray>
#include <QString>

namespace NodeTrace
{
QByteArray Name(const char* name)
{
    return CKTracer::Printable(QString::fromUtf8(name ? name : ""));
}

int Line()
{
    return CKNodeLineScope::Current();
}

void CouldNotLoad(const CKTracer& tracer, const char* name)
{
    // The temporary byte array from Name lives until the call ends, so constData() stays valid.
    tracer.Error("Could not load node '%s', line %d", Name(name).constData(), Line());
}

void CannotHandle(const CKTracer& tracer, const char* name)
{
    tracer.Error("Cannot load or handle node %s at line %d", Name(name).constData(), Line());
}
} // namespace NodeTrace

bool RefuseUnloadableNode(const CKTracerSupport& object, const char* name)
{
    NodeTrace::CouldNotLoad(object.GetTracer(), name);
    return false;
}
