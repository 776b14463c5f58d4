#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// xmllint --noout on a file, with --schema when a schema is given: its complaints, or "" when the
// file is well-formed (and valid against the schema).
inline QString XmlLintComplaints(const QString& path, const QString& schema = QString())
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return QStringLiteral("xmllint not found");
    QStringList arguments{QStringLiteral("--noout")};
    if (!schema.isEmpty())
        arguments << QStringLiteral("--schema") << schema;
    QProcess lint;
    lint.start(xmllint, arguments << path);
    if (!lint.waitForFinished(30000))
        return QStringLiteral("xmllint did not finish");
    if (lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0)
        return QString();
    const QString complaints = QString::fromLocal8Bit(lint.readAllStandardError()).trimmed();
    return complaints.isEmpty() ? QStringLiteral("xmllint failed") : complaints;
}
