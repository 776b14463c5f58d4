#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>

// xmllint --noout on a file: its complaints, or "" when the file is well-formed.
inline QString XmlLintComplaints(const QString& path)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return QStringLiteral("xmllint not found");
    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--noout"), path});
    if (!lint.waitForFinished(30000))
        return QStringLiteral("xmllint did not finish");
    return lint.exitCode() == 0 ? QString() : QString::fromLocal8Bit(lint.readAllStandardError());
}
