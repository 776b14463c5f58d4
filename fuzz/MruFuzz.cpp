// The recent-connection records of the console: one record's octets as stored in the
// settings, and a settings file holding a list of them.

#include "FuzzSupport.h"

#include "console/app/mru/CConnectionInfo.h"
#include "console/app/mru/CMruConnectionManager.h"

#include <QFile>
#include <QSettings>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::InitApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray octets = FuzzSupport::Bytes(data + 1, size - 1);
    if (data[0] & 1) {
        CConnectionInfo info;
        if (info.FromByteArray(octets)) {
            // A record read is written back the same way.
            CConnectionInfo again;
            if (!again.FromByteArray(info.ToByteArray()) || again.GetHost() != info.GetHost()
                || again.GetPort() != info.GetPort() || again.GetUser() != info.GetUser())
                __builtin_trap();
            (void)info.GetId();
        }
        return 0;
    }
    const QString path = FuzzSupport::ScratchFolder("mru") + QStringLiteral("/kClient.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(octets);
    }
    QSettings settings(path, QSettings::IniFormat);
    CMruConnectionManager manager;
    manager.ReadSettings(settings, QStringLiteral("Connection"));
    (void)manager.GetIds();
    return 0;
}
