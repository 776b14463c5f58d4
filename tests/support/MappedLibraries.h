#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// The shared objects of a process, as /proc/<pid>/maps lists them: whether one whose file name
// starts with a given name ("libcrypto++.so") is mapped. Tests of what a program or plug-in loads
// at its start, and what only on first use, ask their own process (pid 0) or a started one.
inline QString ProcessMaps(qint64 pid = 0)
{
    QFile file(pid > 0 ? QStringLiteral("/proc/%1/maps").arg(pid) : QStringLiteral("/proc/self/maps"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

inline bool MapsHold(const QString& maps, const QString& fileName)
{
    return maps.contains(QLatin1Char('/') + fileName);
}

// Those of the names that the maps hold, as "name, name".
inline QString MappedOf(const QString& maps, const QStringList& fileNames)
{
    QStringList mapped;
    for (const QString& name : fileNames) {
        if (MapsHold(maps, name))
            mapped << name;
    }
    return mapped.join(QStringLiteral(", "));
}

// The outside libraries that the console's plug-ins load only when they first sign, verify,
// encipher, choose a printer or print, and the suite's modules that bring them.
inline const QStringList& CryptoLibraries()
{
    static const QStringList names = {QStringLiteral("libkChecksumCrypto.so"), QStringLiteral("libcrypto++.so")};
    return names;
}
inline const QStringList& PrintingLibraries()
{
    static const QStringList names = {QStringLiteral("libkTransferPrinting.so"),
                                      QStringLiteral("libQt6PrintSupport.so"), QStringLiteral("libcups.so")};
    return names;
}
