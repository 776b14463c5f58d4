#pragma once

#include <QString>

#include <cstdint>

// Halves round up, also below zero: the largest integer not above x + 0.5
// (2.5 gives 3, -2.5 gives -2, -0.5 gives 0). Values beyond the range of
// int32 give its nearest end; NaN gives 0.
std::int32_t RoundToInt(double x);

// The text of a value in reports and edit fields: 15 significant digits in the
// shorter of fixed and exponent form. A value from 0 up to but not including 1
// whose text is longer than three characters is written in exponent form with
// the same significant digits, one before the point: 0.25 gives "2.5E-01",
// 0.00123 "1.23E-03", 0.05 "5E-02", while 0.5 stays "0.5".
QString DoubleToText(double x);

// True when a equals b or their absolute difference is at most the tolerance.
bool IsAlmostEqual(double a, double b, double tolerance);

class CProcEvent;

// The event's message text followed by its code in parentheses: "<text> (210009)".
QString FormatTextWithNumber(const CProcEvent& event);
