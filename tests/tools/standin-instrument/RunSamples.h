#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QProcess>
#include <QString>

// The run command's sample folder, made by the program standin-samples of the build.
namespace RunSamples
{
// Runs standin-samples on the folder; "" when it succeeded, else what it said.
inline QString Make(const QString& folder)
{
    QProcess program;
    EndWithTest(program);
    program.start(TestPaths::BuildDir() + QStringLiteral("/bin/standin-samples"), {folder});
    if (!program.waitForFinished(60000))
        return QStringLiteral("standin-samples did not finish");
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0)
        return QStringLiteral("standin-samples failed: ") + QString::fromLocal8Bit(program.readAllStandardError());
    return QString();
}

inline QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace RunSamples
