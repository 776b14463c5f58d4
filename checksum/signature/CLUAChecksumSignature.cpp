/*
 * Supplies the markers that turn a signature into a Lua comment line.
 */
#include "CLUAChecksumSignature.h"

QString CLUAChecksumSignature::GetPrefix() const
{
    return QStringLiteral("\n-- Ondrivo_CHECKSUM ");
}

QString CLUAChecksumSignature::GetSuffix() const
{
    return QStringLiteral("-->");
}
