// A language package from a stick: its meta information file, read and checked by the
// package validator (file name, folder name and software version).

#include "FuzzSupport.h"

#include "console/langpackage/CLanguagePackageValidator.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CLoaderPlugIn.h"

#include <QFile>
#include <QFileInfo>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::InitApplication(argc, argv);
    // The validator binds the reader library for each package and lets it go again; held
    // here for the whole run, it stays mapped, as the fuzzer's coverage counters need.
    static CLoaderPlugIn held;
    if (!held.Load())
        __builtin_trap(); // the reader library must be in the program folder
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString folder = FuzzSupport::ScratchFolder("langpackage") + QStringLiteral("/de");
    QDir().mkpath(folder);
    QFile meta(folder + QStringLiteral("/LanguageMetaInformation.xml"));
    if (!meta.open(QIODevice::WriteOnly))
        return 0;
    meta.write(reinterpret_cast<const char*>(data), qint64(size));
    meta.close();

    CLanguagePackageValidator validator;
    CProcEvent event;
    validator.ValidatePackage(QFileInfo(folder), QStringLiteral("4.1.0.33"), event);
    return 0;
}
