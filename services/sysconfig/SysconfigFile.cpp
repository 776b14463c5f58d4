/*
 * Turns sysconfig lines into values and values back into lines, keeping what the manager does not
 * own. Reading goes from ReadFile through SplitLines to ReadValues; writing goes from WriteFile
 * through a backup copy, SplitLines and Rewrite to a QSaveFile. Both directions leave the line
 * syntax to ParseLine and FormatLine. The position of a key in WrittenKeys ties the table, the
 * switch in WrittenValue and the flags in Rewrite together, so the three must change as one.
 */
#include "SysconfigFile.h"

#include "SysconfigFormat.h"
#include "services/ServicesCodes.h"
#include "services/eventlogger/CEventLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <iterator>

namespace
{
// The keys the manager writes into the file, in the order they are appended.
const char* const WrittenKeys[] = {
    "HOSTNAME",       "IP_ADDR",      "IP_NETMASK",    "IP_GATEWAY", "IP_RESOLV_NAME_SERVERS", "IP_RESOLV_SEARCH_LIST",
    "NETWORK_CONFIG", "USE_NSUPDATE", "QUESTRA_AGENT", "TIME_ZONE"};
constexpr int WrittenKeyCount = int(std::size(WrittenKeys));

// Gives the position of the key in WrittenKeys, or -1 for a key the manager only passes through,
// such as PORT_JOV. The comparison is case-sensitive.
int WrittenKeyIndex(const QString& key)
{
    for (int i = 0; i < WrittenKeyCount; ++i) {
        if (key == QLatin1String(WrittenKeys[i]))
            return i;
    }
    return -1;
}

QString YesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// The current value of a key the manager writes.
QString WrittenValue(int index, const SSysconfigValues& values)
{
    // The case numbers are positions in WrittenKeys: 6 is NETWORK_CONFIG, 9 is TIME_ZONE. Moving a
    // key in the table without moving its case would write a value under the wrong name.
    switch (index) {
    case 0: return values.hostName;
    case 1: return values.ipAddress;
    case 2: return values.ipNetmask;
    case 3: return values.ipGateway;
    case 4: return values.ipResolvNameServers;
    case 5: return values.ipResolvSearchList;
    case 6: return values.dhcpEnabled ? QStringLiteral("dhcp") : QStringLiteral("static");
    case 7: return YesNo(values.nsUpdateEnabled);
    case 8: return YesNo(values.questraAgentEnabled);
    case 9: return values.timeZone;
    default: return QString();
    }
}
}

namespace Sysconfig
{
// Starts from the defaults and lets each known key overwrite its field, so when a key occurs twice
// the last line wins. A port that is not a number becomes 0 through toInt, not the default -1.
SSysconfigValues ReadValues(const QStringList& lines)
{
    SSysconfigValues values;
    for (const QString& line : lines) {
        QString key;
        QString value;
        if (!ParseLine(line, key, value))
            continue;
        if (key == QLatin1String("HOSTNAME"))
            values.hostName = value;
        else if (key == QLatin1String("IP_ADDR"))
            values.ipAddress = value;
        else if (key == QLatin1String("IP_NETMASK"))
            values.ipNetmask = value;
        else if (key == QLatin1String("HOSTNAME_JOV"))
            values.jovHostName = value;
        else if (key == QLatin1String("HOSTNAME_WUV"))
            values.wuvHostName = value;
        else if (key == QLatin1String("PORT_JOV"))
            values.jovPort = value.toInt();
        else if (key == QLatin1String("PORT_WUV"))
            values.wuvPort = value.toInt();
        else if (key == QLatin1String("IP_GATEWAY"))
            values.ipGateway = value;
        else if (key == QLatin1String("IP_RESOLV_NAME_SERVERS"))
            values.ipResolvNameServers = value;
        else if (key == QLatin1String("IP_RESOLV_SEARCH_LIST"))
            values.ipResolvSearchList = value;
        else if (key == QLatin1String("NETWORK_CONFIG"))
            values.dhcpEnabled = value == QLatin1String("dhcp");
        else if (key == QLatin1String("USE_NSUPDATE"))
            values.nsUpdateEnabled = value.toLower() == QLatin1String("yes");
        else if (key == QLatin1String("QUESTRA_AGENT"))
            values.questraAgentEnabled = value.toLower() == QLatin1String("yes");
        else if (key == QLatin1String("TIME_ZONE"))
            values.timeZone = value;
    }
    return values;
}

// Walks the old lines once, replacing owned keys in place, then appends the owned keys that never
// turned up. With no old lines the result is just the ten written keys in table order.
QString Rewrite(const QStringList& oldLines, const SSysconfigValues& values)
{
    bool written[WrittenKeyCount] = {};
    QString text;
    for (const QString& line : oldLines) {
        QString key;
        QString value;
        // Comments, blank lines and keys outside the table all end up as -1 and are copied through
        // unchanged.
        const int index = ParseLine(line, key, value) ? WrittenKeyIndex(key) : -1;
        if (index < 0) {
            text += line + QLatin1Char('\n');
            continue;
        }
        // Host name lines stay as they are, every one of them, while the host name is the default.
        if (index == 0 && values.hostName == QLatin1String(SSysconfigValues::DefaultHostName)) {
            text += line + QLatin1Char('\n');
            // Marking the key as written keeps the loop at the end from appending a second
            // HOSTNAME line with the default name.
            written[0] = true;
            continue;
        }
        if (written[index])
            continue;
        written[index] = true;
        text += FormatLine(key, WrittenValue(index, values)) + QLatin1Char('\n');
    }
    for (int i = 0; i < WrittenKeyCount; ++i) {
        if (!written[i])
            text += FormatLine(QLatin1String(WrittenKeys[i]), WrittenValue(i, values)) + QLatin1Char('\n');
    }
    return text;
}

QStringList SplitLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // Text ending in a line feed splits into one empty last piece: "A=1\n" gives "A=1" and "", and
    // only the first is kept. Rewrite ends every line itself, so without this each save would add
    // a blank line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool ReadFile(const QString& path, SSysconfigValues& values, const CEventLogger& log)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Resets whatever the caller passed in, so old values do not survive a failed read.
        values = SSysconfigValues();
        log.LogInfo(SysconfigCode::SysconfigNotOpened, QFileInfo(path).fileName());
        return false;
    }
    values = ReadValues(SplitLines(QString::fromLocal8Bit(file.readAll())));
    return true;
}

bool WriteFile(const QString& path, const SSysconfigValues& values, const CEventLogger& log)
{
    const QString backupPath = path + QStringLiteral(".bak");
    const QString name = QFileInfo(path).fileName();

    QStringList oldLines;
    const bool existed = QFileInfo::exists(path);
    if (existed) {
        // QFile::copy does not overwrite an existing file, so the previous backup has to go first.
        QFile::remove(backupPath);
        if (!QFile::copy(path, backupPath)) {
            log.LogError(SysconfigCode::BackupNotMade, name);
            return false;
        }
        // The old lines come from the copy, not from the file about to be replaced.
        QFile backup(backupPath);
        if (backup.open(QIODevice::ReadOnly))
            oldLines = SplitLines(QString::fromLocal8Bit(backup.readAll()));
        else
            log.LogWarning(SysconfigCode::BackupNotRead, QFileInfo(backupPath).fileName());
    }

    // The new text replaces the old file only once it is written completely.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        log.LogError(existed ? SysconfigCode::SysconfigNotOpened : SysconfigCode::SysconfigNotCreated, name);
        return false;
    }
    file.write(Rewrite(oldLines, values).toLocal8Bit());
    // Until commit succeeds the old file stays in place; write errors met earlier also surface
    // here.
    if (!file.commit()) {
        log.LogError(SysconfigCode::SysconfigNotOpened, name);
        return false;
    }
    log.LogInfo(SysconfigCode::SysconfigWritten, name);
    return true;
}
}
