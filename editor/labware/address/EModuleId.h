#pragma once

#include <QString>

#include <cstdint>

// The modules of the instrument deck. 0 is no module: an address whose module
// is 0 is empty.
enum EModuleId : std::int32_t
{
    eModuleUndefined = 0,
    eModuleSampleDrawer = 1,
    eModuleConsumableDrawer = 2,
    eModuleEluateDrawer = 3,
    eModuleWasteDrawer = 4,
    eModuleLysis = 5,
    eModuleExtractor = 6,
    eModulePipetter = 7,
    eModuleCartridgeHandler = 8,
    eModuleWuvLeftDrawer = 9,
    eModuleWuvRightDrawer = 10,
};

// The printed name of a module ("ConsumableDrawer"); "<invalid module>" for
// an id outside the table, negative ids included.
QString ModuleName(int moduleId);

// The module whose upper-case key ("CONSUMABLEDRAWER") equals the text turned
// to upper case; 0 for an unknown text ("UNDEFINED" gives 0 as well).
EModuleId ModuleIdFromName(const QString& name);
