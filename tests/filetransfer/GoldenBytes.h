/*
 * Compares bytes with a readable hexadecimal pattern and, on a mismatch, prints both for the test
 * log.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

// Golden byte patterns: hexadecimal octets, white space ignored, ".." matches any octet (a
// time stamp, a request id).
namespace GoldenBytes
{
// Groups four octets at a time: 01 02 03 04 05 becomes "01020304 05".
inline QString Hex(const QByteArray& bytes)
{
    QString text;
    for (int i = 0; i < bytes.size(); ++i) {
        if (i && i % 4 == 0)
            text += QLatin1Char(' ');
        // Without the cast, a char that is signed would widen 0xff to "ffffffff".
        text += QString::asprintf("%02x", quint8(bytes[i]));
    }
    return text;
}

inline ::testing::AssertionResult Matches(const QByteArray& actual, const char* pattern)
{
    QString compact = QString::fromLatin1(pattern);
    compact.remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
    // Two characters stand for one octet, wildcards included: "01 .. ff" shrinks to six characters
    // and fits three octets. A length mismatch skips the loop, so mid() never runs past the
    // pattern.
    const bool sameLength = compact.size() == 2 * actual.size();
    bool same = sameLength;
    for (int i = 0; same && i < actual.size(); ++i) {
        const QString octet = compact.mid(2 * i, 2);
        if (octet == QLatin1String(".."))
            continue;
        same = octet.toUInt(nullptr, 16) == quint8(actual[i]);
    }
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << actual.size() << " octets:\n"
                                         << qPrintable(Hex(actual)) << "\npattern " << compact.size() / 2
                                         << " octets:\n"
                                         << pattern;
}
}
