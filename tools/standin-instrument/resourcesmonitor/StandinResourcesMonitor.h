#pragma once

#include <memory>

class IImpl;
struct CStandinContext;

// The stand-in's remote resources monitor (key 0x14), registered with the broker.
std::unique_ptr<IImpl> CreateStandinResourcesMonitor(CStandinContext& context);
