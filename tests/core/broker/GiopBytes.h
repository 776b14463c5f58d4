#pragma once

#include <QByteArray>

// Octets for hand-made GIOP messages in tests.
namespace GiopBytes
{
// Hexadecimal text, blanks allowed: "47494F50 0100".
inline QByteArray Hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A 32-bit value, little-endian.
inline QByteArray Le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xff);
    return bytes;
}
}
