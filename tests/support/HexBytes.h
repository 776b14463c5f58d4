#pragma once

#include <QByteArray>

// Octets written as hex text in tests; blanks are ignored so that the text can be grouped by
// field: "47494F50 0100".
inline QByteArray Hex(const char* text)
{
    QByteArray digits(text);
    digits.replace(' ', QByteArray());
    return QByteArray::fromHex(digits);
}
