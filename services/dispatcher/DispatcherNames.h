#pragma once

#include <string>
#include <typeinfo>

// Names that the dispatcher's traces show.
namespace dispatcher
{
// Instrument systems: 0 is this process (no system), 1 the sample-preparation
// system, 2 the assay-setup system (the numbering of a process event's origin).
constexpr int NoSystem = 0;

// "SP", "AS", "undefined" for every other value.
const char* SystemName(int system);

// The readable C++ name of a run-time type ("CLimitEvent").
std::string TypeName(const std::type_info& type);
}
