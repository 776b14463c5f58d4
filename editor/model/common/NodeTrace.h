#pragma once

#include "platform/klog/CKTracer.h"
#include "platform/klog/CKTracerSupport.h"

// The error trace of a node that an item could not read; answers false, so
// the node fails.
inline bool RefuseUnloadableNode(const CKTracerSupport& tracer, const char* name, const char* value)
{
    tracer.GetTracer().Error("Could not load node '%s', value '%s'", name ? name : "",
                             CKTracer::Printable(QString::fromUtf8(value)).constData());
    return false;
}
