#pragma once

#include <QString>
#include <QStringList>

class CEventLogger;

// The network identity and time zone of an instrument system: what the
// system configuration keeps in the shell-sourced "sysconfig" file.
struct SSysconfigValues
{
    static constexpr const char* DefaultHostName = "instrument";

    QString hostName = QLatin1String(DefaultHostName);
    QString ipAddress = QStringLiteral("127.0.0.1");
    QString ipNetmask = QStringLiteral("255.255.255.0");
    QString jovHostName = QStringLiteral("localhost");
    QString wuvHostName = QStringLiteral("localhost");
    int jovPort = -1; // -1: the system's own port
    int wuvPort = -1; // -1: the system's own port, or 79 on a system that does not run alone
    QString ipGateway;
    QString ipResolvNameServers;
    QString ipResolvSearchList;
    bool dhcpEnabled = true;
    bool nsUpdateEnabled = false;
    bool questraAgentEnabled = false;
    QString timeZone = QStringLiteral("Europe/Zurich");
};

namespace Sysconfig
{
// The values of the file's lines over the defaults; lines of other keys are skipped.
SSysconfigValues ReadValues(const QStringList& lines);

// The file's new text. Every line of the old text stays as it was but the
// first line of each key the manager writes, which takes the current value
// (later lines of that key are dropped); a host name line stays as it was
// while the host name is the default. Keys without a line are appended in a
// fixed order (HOSTNAME, IP_ADDR, IP_NETMASK, IP_GATEWAY,
// IP_RESOLV_NAME_SERVERS, IP_RESOLV_SEARCH_LIST, NETWORK_CONFIG,
// USE_NSUPDATE, QUESTRA_AGENT, TIME_ZONE).
QString Rewrite(const QStringList& oldLines, const SSysconfigValues& values);

// Lines of a file's text; a line end at the very end adds no empty line.
QStringList SplitLines(const QString& text);

// Reads the file into the values; false, with the defaults and 151011
// (INFO), when the file cannot be opened.
bool ReadFile(const QString& path, SSysconfigValues& values, const CEventLogger& log);

// Keeps a copy of the old file as "<name>.bak" and writes the rewritten text
// under a temporary name that replaces the file only once it is complete.
// False, with the event of the step that failed (151015 copy, 151011 or
// 151014 writing); 151019 (WARNING) when the copy cannot be read back, and
// 151018 (INFO) once the file is written.
bool WriteFile(const QString& path, const SSysconfigValues& values, const CEventLogger& log);
}
