/*
 * Supplies the markers that wrap a signature in an XML comment.
 */
#include "CXMLChecksumSignature.h"

QString CXMLChecksumSignature::GetPrefix() const
{
    return QStringLiteral("\n<!-- Ondrivo_CHECKSUM ");
}

QString CXMLChecksumSignature::GetSuffix() const
{
    return QStringLiteral("-->");
}
