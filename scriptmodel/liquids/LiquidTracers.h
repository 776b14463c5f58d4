#pragma once

#include "scriptmodel/ScriptModelBuild.h"

class CKTracer;

// The tracers of the liquid classes and groups that are not tracer classes
// themselves; made on first use.
namespace SCRIPTMODEL_NS
{
const CKTracer& LiquidGroupTracer();     // "LiquidGroup"
const CKTracer& LiquidClassTracer();     // "LiquidClass": the pressure table check
const CKTracer& LiquidClassReadTracer(); // "LiquidGroup.LiquidClass"
const CKTracer& CorrectionPointTracer(); // "LiquidGroup.CorrectionPoint"
const CKTracer& PMonitoringTracer();     // "LiquidGroup.LiquidClass.PMonitoringParameters"
} // namespace SCRIPTMODEL_NS
