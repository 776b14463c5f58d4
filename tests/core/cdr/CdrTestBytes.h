#pragma once

#include "core/cdr/CCdrBuffer.h"
#include "tests/support/HexBytes.h"

#include <QBitArray>
#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <ostream>

inline QByteArray WrittenBytes(const CCdrBuffer& buffer)
{
    return QByteArray(reinterpret_cast<const char*>(buffer.GetData()), qsizetype(buffer.GetWritePosition()));
}

// A readable body (owned copy of the octets) for a decoder.
inline CCdrBuffer* BufferOf(const QByteArray& octets)
{
    auto* pBuffer = new CCdrBuffer;
    pBuffer->Append(octets.constData(), quint32(octets.size()));
    return pBuffer;
}

// Hex of octets grouped by four, for readable failure messages.
inline std::string HexText(const QByteArray& octets)
{
    return octets.toHex(' ').toStdString();
}

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A bit array of the given bits, bit 0 first.
inline QBitArray Bits(std::initializer_list<int> values)
{
    QBitArray bits(qsizetype(values.size()));
    qsizetype i = 0;
    for (int v : values)
        bits.setBit(i++, v != 0);
    return bits;
}
