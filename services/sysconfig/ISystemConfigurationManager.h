#pragma once

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>

// The instrument system configuration as other components reach it through
// the component registry. Every operation takes the manager's lock for its
// whole duration. "session" is the caller's session text, the first
// parameter of every process event an operation logs. Text getters write
// the value into the caller's text and answer true.
//
// Keep the operations in this order (the destructor included): remote
// callers and older components rely on it.
class ISystemConfigurationManager
{
public:
    // clang-format off
    // 1 sample preparation ("SP"), 2 assay setup ("AS").
    virtual int GetSystemType() = 0;                                                  // 0
    // "SP" when this is an assay-setup system, else "AS".
    virtual QString GetPartnerSystemName() = 0;                                       // 1
    virtual bool GetAuxiliaryText(QString& text) = 0;                                 // 2
    virtual bool GetHostName(QString& name) = 0;                                      // 3
    // Letters, digits and underscores only (151021 otherwise).
    virtual bool SetHostName(const QString& name, const QString& session) = 0;        // 4
    // The address as four octets, the first in the highest byte.
    virtual bool SetIpAddress(quint32 address, const QString& session) = 0;           // 5
    // The stored address parsed (0 when it is not a valid address, "*" included).
    virtual quint32 GetIpAddress() = 0;                                               // 6
    // A dotted IPv4 address or "*" (151001 otherwise).
    virtual bool SetIpAddressText(const QString& address, const QString& session) = 0; // 7
    virtual bool GetIpAddressText(QString& address) = 0;                              // 8
    virtual bool SetIpNetmask(quint32 netmask, const QString& session) = 0;           // 9
    virtual quint32 GetIpNetmask() = 0;                                               // 10
    virtual bool SetIpNetmaskText(const QString& netmask, const QString& session) = 0; // 11
    virtual bool GetIpNetmaskText(QString& netmask) = 0;                              // 12
    virtual bool GetJovHostName(QString& name) = 0;                                   // 13
    virtual bool GetWuvHostName(QString& name) = 0;                                   // 14
    // A dotted IPv4 address, "*" or empty.
    virtual bool SetIpGateway(const QString& gateway, const QString& session) = 0;    // 15
    virtual bool GetIpGateway(QString& gateway) = 0;                                  // 16
    // Addresses separated by blanks, "*" or empty.
    virtual bool SetIpResolvNameServers(const QString& servers, const QString& session) = 0; // 17
    virtual bool GetIpResolvNameServers(QString& servers) = 0;                        // 18
    // Letters, digits, underscores, points, tildes and blanks.
    virtual bool SetIpResolvSearchList(const QString& list, const QString& session) = 0; // 19
    virtual bool GetIpResolvSearchList(QString& list) = 0;                            // 20
    virtual void SetPort(int port, const QString& session) = 0;                       // 21
    virtual void SetPortSilently(int port) = 0;                                       // 22
    virtual int GetPort() = 0;                                                        // 23
    // The JOV module's port; the port when none is configured.
    virtual int GetJovPort() = 0;                                                     // 24
    // The WUV module's port; when none is configured the port while running
    // standalone, else 79.
    virtual int GetWuvPort() = 0;                                                     // 25
    virtual bool GetDhcpEnabled() = 0;                                                // 26
    virtual bool SetDhcpEnabled(bool enabled, const QString& session) = 0;            // 27
    virtual bool GetNSUpdateEnabled() = 0;                                            // 28
    virtual bool SetNSUpdateEnabled(bool enabled, const QString& session) = 0;        // 29
    virtual bool GetQuestraAgentEnabled() = 0;                                        // 30
    virtual bool SetQuestraAgentEnabled(bool enabled, const QString& session) = 0;    // 31
    virtual bool GetRunAsStandalone() = 0;                                            // 32
    virtual bool SetRunAsStandalone(bool standalone, const QString& session) = 0;     // 33
    virtual bool SetDateTime(const QDateTime& dateTime, const QString& session) = 0;  // 34
    // The date with the current time of day.
    virtual bool SetDate(const QDate& date, const QString& session) = 0;              // 35
    // The current date with the time.
    virtual bool SetTime(const QTime& time, const QString& session) = 0;              // 36
    // Sets the operating system's clock (seconds since 1970, UTC); 151003 when
    // the system refuses.
    virtual bool SetSystemTime(qint64 secondsSinceEpoch, const QString& session) = 0; // 37
    virtual bool GetTimeZone(QString& zone) = 0;                                      // 38
    // One of GetTimeZones or "*" (151005 otherwise).
    virtual bool SetTimeZone(const QString& zone, const QString& session) = 0;        // 39
    // Appends the time zone names a system can be set to.
    virtual bool GetTimeZones(QStringList& zones) = 0;                                // 40
    virtual int GetAutoLogOffPeriod() = 0;                                            // 41
    virtual bool SetAutoLogOffPeriod(int minutes) = 0;                                // 42
    virtual int GetPasswordExpirationPeriod() = 0;                                    // 43
    virtual void SetPasswordExpirationPeriod(int days) = 0;                           // 44
    // Writes the configuration files; the reboot-required flag takes the
    // argument when all were written.
    virtual bool Save(const QString& session, bool rebootRequired) = 0;               // 45
    virtual bool GetInetDControlledByLogin() = 0;                                     // 46
    virtual bool SetInetDControlledByLogin(bool controlled, const QString& session) = 0; // 47
    virtual bool GetRebootRequired() = 0;                                             // 48
    virtual bool Reboot() = 0;                                                        // 49
    virtual bool RebootAll() = 0;                                                     // 50
    virtual int GetDiskWarnLevelLow() = 0;                                            // 51
    virtual bool SetDiskWarnLevelLow(int percent, const QString& session) = 0;        // 52
    virtual int GetDiskWarnLevelHigh() = 0;                                           // 53
    virtual bool SetDiskWarnLevelHigh(int percent, const QString& session) = 0;       // 54
    virtual int GetDiskWarnLevelHigh2() = 0;                                          // 55
    virtual bool SetDiskWarnLevelHigh2(int percent, const QString& session) = 0;      // 56
    virtual int GetCycleTimeResourcesMonitor() = 0;                                   // 57
    virtual bool SetCycleTimeResourcesMonitor(int milliseconds, const QString& session) = 0; // 58
    // The instrument software's version: four numbers and the build number.
    virtual void GetVersion(int& major, int& minor, int& third, int& fourth, int& build) = 0; // 59
    virtual void GetVersion(int& major, int& minor, int& third, int& fourth) = 0;     // 60
    // "major.minor.third.fourth", or without the fourth number.
    virtual QString GetVersionText(bool withBuild) = 0;                               // 61
    // Waits until no other operation holds the configuration; true.
    virtual bool Synchronize() = 0;                                                   // 62
    virtual bool GetLanguage(QString& language) = 0;                                  // 63
    // A code of the language table (151002 otherwise).
    virtual bool SetLanguage(const QString& language, const QString& session) = 0;    // 64
    // Replaces the caller's map by a copy of the language table (code to display name).
    virtual bool GetLanguages(QMap<QString, QString>& languages) = 0;                 // 65
    // Replaces the language table by a copy of the map.
    virtual bool SetLanguages(const QMap<QString, QString>& languages) = 0;           // 66
    virtual ~ISystemConfigurationManager() = default;                                 // 67
    virtual bool SetAuxiliaryText(const QString& text) = 0;                           // 68
    // clang-format on
};
