// An archive from outside unpacked by kZip into a temporary folder: whatever the archive
// holds, nothing may be written outside the destination, and a refused archive leaves
// nothing behind.

#include "FuzzSupport.h"

#include "platform/kzip/CZip.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::InitApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString scratch = FuzzSupport::ScratchFolder("zip");
    const QString archive = scratch + QStringLiteral("/input.zip");
    const QString destination = scratch + QStringLiteral("/out");
    {
        QFile file(archive);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    CZip zip(archive, destination);
    CZip::Limits limits;
    limits.maxTotalSize = 64 * 1024 * 1024; // bounded memory and disk for the run
    zip.SetLimits(limits);
    const bool extracted = zip.extract();

    // Only the archive and the destination may stand in the scratch folder.
    QDirIterator it(scratch, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path != archive && path != destination)
            __builtin_trap(); // written outside the destination
    }
    if (!extracted && QFileInfo::exists(destination) && !QDir(destination).isEmpty())
        __builtin_trap(); // a refused archive left files behind
    return 0;
}
