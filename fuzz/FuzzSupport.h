#pragma once

// What the fuzz targets share: a Qt core application for the whole run, traces that
// are formatted as in the field but written nowhere, the input as a byte array and a
// scratch folder under the working directory.

#include "platform/klog/CKLog.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace FuzzSupport
{
inline QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A folder of this process under the working directory (the build folder when the
// script runs the targets), emptied before each input.
inline QString ScratchFolder(const char* target)
{
    const QString path = QDir::current().absoluteFilePath(
        QStringLiteral("fuzz-scratch/%1-%2").arg(QLatin1String(target)).arg(QCoreApplication::applicationPid()));
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

// One application object for the process (paths, settings and text codecs need it), and
// the suite's traces at their usual level into /dev/null.
inline void InitApplication(int* argc, char*** argv)
{
    if (!QCoreApplication::instance())
        new QCoreApplication(*argc, *argv);
    const QString config = ScratchFolder("klog") + QStringLiteral("/klog.properties");
    QFile file(config);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("log4j.rootLogger=WARN, null\n"
                   "log4j.appender.null=org.apache.log4j.FileAppender\n"
                   "log4j.appender.null.File=/dev/null\n"
                   "log4j.appender.null.layout=org.apache.log4j.PatternLayout\n");
        file.close();
        CKLog::Initialize(QFile::encodeName(config).constData(), nullptr, nullptr);
    }
}
} // namespace FuzzSupport
