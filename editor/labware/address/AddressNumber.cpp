/*
 * Checks each character before converting, because toInt alone would also accept surrounding
 * blanks and a "+".
 */
#include "AddressNumber.h"

#include <QString>

bool ParseAddressNumber(const QString& text, int& number)
{
    const qsizetype first = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() == first)
        return false;
    for (qsizetype index = first; index < text.size(); ++index) {
        const QChar character = text.at(index);
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            return false;
    }
    // Digits beyond the int range, such as 2147483648, fail here.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (ok)
        number = value;
    return ok;
}
