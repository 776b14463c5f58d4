#pragma once

#include "CChecksumSignature.h"

// Signature tool of XML texts: "\n<!-- Ondrivo_CHECKSUM " value "-->".
class CXMLChecksumSignature : public CChecksumSignature
{
public:
    QString GetPrefix() const override;
    QString GetSuffix() const override;
};
