#pragma once

#include "scriptmodel/ScriptModelBuild.h"

class CKTracer;

namespace SCRIPTMODEL_NS
{
// The tracer of the parameter sets ("Batch.AbstractCommand") for the classes
// that have no tracer of their own.
const CKTracer& ParameterTracer();
} // namespace SCRIPTMODEL_NS
