/*
 * Builds both servants over one context, which they keep by reference, so it must outlive the
 * returned list.
 */
#include "StandinServants.h"

#include "CStandinSessionManager.h"
#include "CStandinSystemManagement.h"

StandinServantList CreateStandinServants(CStandinContext& context)
{
    StandinServantList servants;
    servants.push_back(std::make_unique<CStandinSessionManager>(context));
    servants.push_back(std::make_unique<CStandinSystemManagement>(context));
    return servants;
}
