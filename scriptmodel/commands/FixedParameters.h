#pragma once

#include "scriptmodel/ScriptModelBuild.h"

#include "platform/klog/CKTracer.h"

namespace SCRIPTMODEL_NS
{
// Imposes a fixed value of a command on a parameter. With a tracer (after
// reading) it warns when the parameter held another value, compared with == of
// the member, so volumes within 0.1 count as equal; without one (at
// construction) it only sets the value.
template<typename T, typename V>
void ImposeFixedValue(T& member, const V& value, const char* warning, const CKTracer* tracer)
{
    const T fixed = static_cast<T>(value);
    if (tracer && !(member == fixed))
        tracer->Warn("%s", warning);
    member = fixed;
}
} // namespace SCRIPTMODEL_NS
