#pragma once

#include <QString>

class CEventLogger;

// What the system configuration keeps in "SystemConfiguration.xml": the port,
// the user session timing and the resources monitor's levels and cycle.
struct SSystemConfigurationItems
{
    int port = 80;
    int passwordExpirationPeriod = 60; // days
    int autoLogOffPeriod = 15;         // minutes
    bool runAsStandalone = true;
    bool inetDControlledByLogin = true;
    int diskWarnLevelLow = 85; // percent
    int diskWarnLevelHigh = 95;
    int diskWarnLevelHigh2 = 98;
    int cycleTimeResourcesMonitor = 60000; // milliseconds
};

// The XML form of the items: the persisted class "SystemConfiguration",
// read and written through the XML back-ends.
namespace SystemConfigurationXml
{
inline constexpr const char* ClassName = "SystemConfiguration";

// Reads the file into the items. False when no XML reader can be made or the
// file cannot be read; the items then stay as they were. A node that no item
// takes fails the read and is logged (151000) on the log.
bool Read(const QString& path, SSystemConfigurationItems& items, const CEventLogger& log);

// Writes the items to the file; false when no XML writer can be made or the
// file cannot be written.
bool Write(const QString& path, const SSystemConfigurationItems& items, const CEventLogger& log);
}
