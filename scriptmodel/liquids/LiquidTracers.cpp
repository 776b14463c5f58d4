/*
 * Provides one shared tracer per category for liquid code. Each is a function-local static, so it
 * is constructed at the first call, its initialisation is thread-safe, and callers may keep the
 * reference without owning the tracer.
 */
#include "LiquidTracers.h"

#include "platform/klog/CKTracer.h"

namespace SCRIPTMODEL_NS
{
const CKTracer& LiquidGroupTracer()
{
    static const CKTracer tracer("LiquidGroup");
    return tracer;
}

const CKTracer& LiquidClassTracer()
{
    static const CKTracer tracer("LiquidClass");
    return tracer;
}

const CKTracer& LiquidClassReadTracer()
{
    static const CKTracer tracer("LiquidGroup.LiquidClass");
    return tracer;
}

const CKTracer& CorrectionPointTracer()
{
    static const CKTracer tracer("LiquidGroup.CorrectionPoint");
    return tracer;
}

const CKTracer& PMonitoringTracer()
{
    static const CKTracer tracer("LiquidGroup.LiquidClass.PMonitoringParameters");
    return tracer;
}
} // namespace SCRIPTMODEL_NS
