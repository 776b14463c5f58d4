/*
 * Loads the digest and cipher module on first use and keeps the outcome, object or error, in one
 * function-local static that both Module() and Error() read.
 */
#include "ChecksumCrypto.h"

#include "ChecksumCryptoApi.h"

#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"
#include "platform/sys/SharedLibrary.h"

KLOG_FILE_CATEGORY("Checksum")

namespace
{
const platform::SModuleObject<IChecksumCrypto>& Loaded()
{
    // The initialiser runs once, even when several threads arrive together, so a failed load is
    // traced once and not tried again in this process.
    static const platform::SModuleObject<IChecksumCrypto> loaded = [] {
        // The module lies beside the plug-in or program that holds the signature library.
        platform::SModuleObject<IChecksumCrypto> result = platform::LoadModuleObject<IChecksumCrypto>(
            reinterpret_cast<const void*>(&Loaded), QStringLiteral(CHECKSUM_CRYPTO_MODULE), CHECKSUM_CRYPTO_FUNCTION);
        if (!result.pObject)
            KLOG_FILE_TRACER().Error("cannot load the digest and cipher module: %s",
                                     CKTracer::Printable(result.error).constData());
        return result;
    }();
    return loaded;
}
}

namespace ChecksumCrypto
{
const IChecksumCrypto* Module()
{
    return Loaded().pObject;
}

QString Error()
{
    return Loaded().error;
}
}
