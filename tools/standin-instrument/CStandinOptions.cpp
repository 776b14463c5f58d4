/*
 * Turns the program's arguments into option members in three stages: the options are declared, the
 * line is parsed, then the values are read and checked in turn. The first failure ends the run
 * with a message and false; help also returns false, and helpShown tells the two apart. Values go
 * into the members as they are read, so after false some may already be changed and the struct
 * should be used only after true. The servants later consult the result through their shared
 * context, with Applies matching an operation against the sets built here.
 */
#include "CStandinOptions.h"

#include <QCommandLineParser>
#include <QHostAddress>

namespace
{
// Merges repeated options and comma lists into one set: "--fail Login,Logout --fail GetVersion"
// gives three names. Empty pieces between commas are skipped, spaces around a name are trimmed and
// duplicates collapse. Case is kept, and Applies compares names exactly.
QSet<QString> OperationSet(const QStringList& values)
{
    QSet<QString> operations;
    for (const QString& value : values) {
        for (const QString& name : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
            operations.insert(name.trimmed());
    }
    return operations;
}
} // namespace

bool CStandinOptions::Parse(const QStringList& arguments, QString& message, bool& helpShown)
{
    helpShown = false;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Stand-in instrument: serves the session manager (key 0x01) and system management (key 0x09) "
                       "over GIOP 1.0 for tests and local runs."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    // The member's present value doubles as the parser's default, so value(hostOption) returns it
    // when the option is absent.
    const QCommandLineOption hostOption(QStringLiteral("host"),
                                        QStringLiteral("Address to listen on (default 127.0.0.1)."),
                                        QStringLiteral("address"), host);
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on; 0 picks a free one (default 0)."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption remoteOption(QStringLiteral("allow-remote"),
                                          QStringLiteral("Allow an address that is not a loopback address."));
    const QCommandLineOption configOption(
        QStringLiteral("config"), QStringLiteral("Users file (default: standin-instrument.json next to the program)."),
        QStringLiteral("file"));
    const QCommandLineOption pidOption(QStringLiteral("pid-file"), QStringLiteral("Write the process id to this file."),
                                       QStringLiteral("file"));
    const QCommandLineOption logOption(QStringLiteral("log"),
                                       QStringLiteral("Write the request log to this file instead of standard output."),
                                       QStringLiteral("file"));
    const QCommandLineOption versionOption(
        QStringLiteral("answer-version"),
        QStringLiteral("Software version that GetVersion reports (default 4.1.0.33)."), QStringLiteral("a.b.c.d"),
        QStringLiteral("4.1.0.33"));
    const QCommandLineOption idleOption(QStringLiteral("session-idle-s"),
                                        QStringLiteral("End a session unused for this many seconds (default 1800)."),
                                        QStringLiteral("seconds"));
    const QCommandLineOption maxSessionsOption(QStringLiteral("max-sessions"),
                                               QStringLiteral("Sessions open at once at most (default 64)."),
                                               QStringLiteral("count"));
    const QCommandLineOption stallOption(QStringLiteral("stall-ms"),
                                         QStringLiteral("Wait this long before answering a request at all."),
                                         QStringLiteral("ms"));
    const QCommandLineOption stallOpOption(
        QStringLiteral("stall-operation"),
        QStringLiteral("Stall only these operations (comma-separated; default all)."), QStringLiteral("names"));
    const QCommandLineOption workOption(QStringLiteral("work-ms"),
                                        QStringLiteral("Wait this long after the accepted message before the reply."),
                                        QStringLiteral("ms"));
    const QCommandLineOption malformedOption(
        QStringLiteral("malformed"),
        QStringLiteral("Answer these operations (comma-separated, or \"all\") with undecodable replies."),
        QStringLiteral("names"));
    const QCommandLineOption failOption(
        QStringLiteral("fail"),
        QStringLiteral("Answer these operations (comma-separated, or \"all\") with an exception reply."),
        QStringLiteral("names"));
    const QCommandLineOption hangUpOption(
        QStringLiteral("hang-up"),
        QStringLiteral("Close the connection instead of answering these operations (comma-separated, or \"all\")."),
        QStringLiteral("names"));
    parser.addOptions({hostOption, portOption, remoteOption, configOption, pidOption, logOption, versionOption,
                       idleOption, maxSessionsOption, stallOption, stallOpOption, workOption, malformedOption,
                       failOption, hangUpOption});

    // parse() reports a bad line through its result, where process() would print and exit the
    // program itself. An unknown option fails here, even when help was asked for as well.
    if (!parser.parse(arguments)) {
        message = parser.errorText();
        return false;
    }
    // Help is answered before the values are looked at, so it is shown even beside an invalid
    // port.
    if (parser.isSet(helpOption)) {
        message = parser.helpText();
        helpShown = true;
        return false;
    }
    if (!parser.positionalArguments().isEmpty()) {
        message = QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first());
        return false;
    }

    host = parser.value(hostOption);
    // QHostAddress reads literal addresses and resolves no names, so this one name is replaced
    // before the address check below.
    if (host == QLatin1String("localhost"))
        host = QStringLiteral("127.0.0.1");
    bool ok = false;
    port = parser.value(portOption).toInt(&ok);
    // "abc" fails the conversion, while 70000 converts but falls outside the range; 0 passes and
    // leaves the choice of port to the system.
    if (!ok || port < 0 || port > 65535) {
        message = QStringLiteral("invalid port: %1").arg(parser.value(portOption));
        return false;
    }
    allowRemote = parser.isSet(remoteOption);
    const QHostAddress address(host);
    // Text that is no address has an unknown protocol and is refused here too, as is an IPv6
    // address, even the loopback ::1.
    if (address.protocol() != QAbstractSocket::IPv4Protocol) {
        message = QStringLiteral("not an IPv4 address: %1").arg(host);
        return false;
    }
    if (!address.isLoopback() && !allowRemote) {
        message = QStringLiteral("%1 is not a loopback address; give --allow-remote to listen on it").arg(host);
        return false;
    }
    // These three have no parser default: an absent option gives an empty string.
    configPath = parser.value(configOption);
    pidFile = parser.value(pidOption);
    logFile = parser.value(logOption);

    // Empty parts are kept by this split, so "4.1.0" is refused for having three parts, while
    // "4.1..33" has four and fails in the loop below on the empty one.
    const QStringList parts = parser.value(versionOption).split(QLatin1Char('.'));
    if (parts.size() != 4) {
        message = QStringLiteral("a version has four numbers: %1").arg(parser.value(versionOption));
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        version[size_t(i)] = parts[i].toUInt(&ok);
        if (!ok) {
            message = QStringLiteral("invalid version: %1").arg(parser.value(versionOption));
            return false;
        }
    }

    // Numbers of the command line: times may be 0, counts and the idle time must be positive.
    struct SNumber
    {
        // Points at an option local to Parse, while target points at a member, so the table can be
        // used only within this call.
        const QCommandLineOption* option;
        int* target;
        int minimum;
        const char* what;
    };
    for (const SNumber& number :
         {SNumber{&idleOption, &sessionIdleSeconds, 1, "number"},
          SNumber{&maxSessionsOption, &maxSessions, 1, "number"}, SNumber{&stallOption, &stallMs, 0, "time"},
          SNumber{&workOption, &workMs, 0, "time"}}) {
        // An absent option leaves the member as it was, so the defaults of these numbers live in
        // the struct and not in the parser.
        if (!parser.isSet(*number.option))
            continue;
        *number.target = parser.value(*number.option).toInt(&ok);
        // The number is stored before it is judged. For example, 0 is refused for --max-sessions,
        // whose minimum is 1, but accepted for --stall-ms, where it means no wait.
        if (!ok || *number.target < number.minimum) {
            message = QStringLiteral("invalid %1: %2").arg(QLatin1String(number.what), parser.value(*number.option));
            return false;
        }
    }
    // Without the option a stall covers all operations, so --stall-ms works alone. The three sets
    // below have no such fallback: left out, they are empty and match no operation.
    stallOperations = parser.isSet(stallOpOption) ? OperationSet(parser.values(stallOpOption))
                                                  : QSet<QString>{QStringLiteral("all")};
    malformedOperations = OperationSet(parser.values(malformedOption));
    failingOperations = OperationSet(parser.values(failOption));
    hangUpOperations = OperationSet(parser.values(hangUpOption));
    return true;
}
