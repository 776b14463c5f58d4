/*
 * Reads two wishes from the command line at start: the message log, from the raw arguments, and a
 * connection to add to the recent ones, from the item list.
 */
#include "StartupCommandLine.h"

#include "console/app/mru/CConnectionInfo.h"
#include "console/app/mru/IMruManager.h"
#include "console/app/pluginhost/CCommandLine.h"

const QString kCommandLineMessageLogKey = QStringLiteral("MessageLog");
const QString kCommandLineRecentConnectionKey = QStringLiteral("RecentConnection");

bool HasMessageLogSwitch(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QLatin1Char('-'))
            && argument.mid(1).compare(kCommandLineMessageLogKey, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool SeedRecentConnection(IMruManager& connections, const QStringList& items)
{
    for (const QString& item : items) {
        if (CCommandLine::KeyOf(item) != kCommandLineRecentConnectionKey)
            continue;
        // "lab:4000" gives two parts and "lab:4000:ann" three; a host that itself contains colons
        // gives too many and is refused. The first matching item decides, even when it is refused.
        const QStringList parts = CCommandLine::ValueOf(item).split(QLatin1Char(':'));
        if (parts.size() < 2 || parts.size() > 3 || parts[0].isEmpty())
            return false;
        bool ok = false;
        const int port = parts[1].toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return false;
        const QString host = parts[0];
        // value(2) gives an empty user when the third part is absent, where parts[2] would be out
        // of range.
        const QString user = parts.value(2);
        const CConnectionInfo info(host, port, user);
        QString knownHost;
        int knownPort = 0;
        QString knownUser;
        if (connections.GetInfo(knownHost, knownPort, knownUser, info.GetId()))
            return false;
        connections.AddInfo(host, port, user);
        return true;
    }
    return false;
}
