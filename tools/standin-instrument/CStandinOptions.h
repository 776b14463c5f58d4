#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

// What the command line of the stand-in instrument asks for.
struct CStandinOptions
{
    QString host = QStringLiteral("127.0.0.1");
    int port = 0;
    bool allowRemote = false; // listen on an address that is not a loopback address
    QString configPath;       // users, passwords and rights
    QString pidFile;
    QString logFile; // the request log; standard output when empty
    std::array<quint32, 4> version{4, 1, 0, 33};
    int sessionIdleSeconds = 1800; // a session unused this long ends
    int maxSessions = 64;          // sessions open at once

    // Faults for tests. An operation set holds operation names; "all" (or an empty name list
    // given with the option) stands for every operation, "_is_a" included.
    int stallMs = 0; // wait this long before answering anything
    QSet<QString> stallOperations{QStringLiteral("all")};
    int workMs = 0;                    // wait this long after the accepted message, before the reply
    QSet<QString> malformedOperations; // answer these with a reply body that cannot be decoded
    QSet<QString> failingOperations;   // answer these with an exception reply (status 1)
    QSet<QString> hangUpOperations;    // close the connection instead of replying

    bool Applies(const QSet<QString>& operations, const QString& operation) const
    {
        return operations.contains(QStringLiteral("all")) || operations.contains(operation);
    }

    // Parses the program's arguments; false with a message (or the help text) otherwise.
    bool Parse(const QStringList& arguments, QString& message, bool& helpShown);
};
