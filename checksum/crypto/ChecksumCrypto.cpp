#include "ChecksumCrypto.h"

#include "ChecksumCryptoApi.h"

#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"
#include "platform/sys/SharedLibrary.h"

KLOG_FILE_CATEGORY("Checksum")

namespace
{
struct CLoadedModule
{
    const IChecksumCrypto* pModule = nullptr;
    QString error;
};

const CLoadedModule& Loaded()
{
    static const CLoadedModule loaded = [] {
        CLoadedModule result;
        platform::CSharedLibrary library;
        ChecksumCryptoFunction function = nullptr;
        // The module lies beside the plug-in or program that holds the signature library.
        if (library.LoadBeside(reinterpret_cast<const void*>(&Loaded), QStringLiteral(CHECKSUM_CRYPTO_MODULE)))
            function = library.ResolveFunction<ChecksumCryptoFunction>(CHECKSUM_CRYPTO_FUNCTION);
        if (function)
            result.pModule = function();
        if (!result.pModule) {
            result.error = QStringLiteral("cannot load the digest and cipher module: %1").arg(library.ErrorString());
            KLOG_FILE_TRACER().Error("%s", CKTracer::Printable(result.error).constData());
        }
        // The module stays in the process when the handle goes (see CSharedLibrary).
        return result;
    }();
    return loaded;
}
}

namespace ChecksumCrypto
{
const IChecksumCrypto* Module()
{
    return Loaded().pModule;
}

QString Error()
{
    return Loaded().error;
}
}
