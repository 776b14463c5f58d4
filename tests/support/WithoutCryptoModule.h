#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

// A test that needs an installation without the digest and cipher module (libkChecksumCrypto.so)
// runs in a copy of its test program in a folder of its own, beside copies of the plug-ins it
// loads from bin/ but without the module: the module is looked for beside the code that signs
// and beside the program only. The copy runs the one test, which knows it by InThisRun.
namespace WithoutCryptoModule
{
inline constexpr const char* VARIABLE = "DS_TEST_WITHOUT_CRYPTO_MODULE";

// Whether this run is that of the copy.
inline bool InThisRun()
{
    return !qEnvironmentVariableIsEmpty(VARIABLE);
}

// Runs the test of the filter in the copy, with the companions (file names of bin/) beside it and
// the environment's additions; false with the run's output when it did not pass.
inline bool Run(const QString& filter, const QStringList& companions, QString& output,
                const QProcessEnvironment& additions = QProcessEnvironment())
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        output = QStringLiteral("no folder for the copy");
        return false;
    }
    const QString bin = QCoreApplication::applicationDirPath();
    QStringList files = companions;
    files.prepend(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    for (const QString& file : files) {
        const QString source = bin + QLatin1Char('/') + file;
        const QString target = folder.filePath(file);
        if (::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0
            && !QFile::copy(source, target)) {
            output = QStringLiteral("cannot place %1").arg(source);
            return false;
        }
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(additions);
    environment.insert(QLatin1String(VARIABLE), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(folder.filePath(files.front()), {QStringLiteral("--gtest_filter=") + filter});
    if (!process.waitForFinished(120000)) {
        output = QStringLiteral("the copy did not end: ") + QString::fromLocal8Bit(process.readAll());
        return false;
    }
    output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
           && output.contains(QStringLiteral("[  PASSED  ] 1 test"));
}
} // namespace WithoutCryptoModule
