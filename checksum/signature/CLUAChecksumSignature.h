#pragma once

#include "CChecksumSignature.h"

// Signature tool of Lua scripts: "\n-- Ondrivo_CHECKSUM " value "-->".
class CLUAChecksumSignature : public CChecksumSignature
{
public:
    QString GetPrefix() const override;
    QString GetSuffix() const override;
};
