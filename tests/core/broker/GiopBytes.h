#pragma once

#include "tests/support/HexBytes.h"

#include <QByteArray>

// Octets for hand-made GIOP messages in tests (with Hex of tests/support/HexBytes.h).
namespace GiopBytes
{
// A 32-bit value, little-endian.
inline QByteArray Le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xff);
    return bytes;
}
}
