/*
 * Creates the resources monitor servant without exposing its class to callers.
 */
#include "StandinResourcesMonitor.h"

#include "CStandinResourcesMonitor.h"

std::unique_ptr<IImpl> CreateStandinResourcesMonitor(CStandinContext& context)
{
    return std::make_unique<CStandinResourcesMonitor>(context);
}
