#include "NumericHelpers.h"

#include "core/procevent/CProcEvent.h"

#include <cmath>
#include <limits>

std::int32_t RoundToInt(double x)
{
    if (std::isnan(x))
        return 0;
    const double rounded = std::floor(x + 0.5);
    if (rounded <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (rounded >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(rounded);
}

QString DoubleToText(double x)
{
    const QString text = QString::number(x, 'G', 15);
    if (!(x >= 0.0 && x < 1.0) || text.size() <= 3 || text.contains(QLatin1Char('E')))
        return text;

    // The text is "0." followed by k - 1 zeros and the significant digits, so
    // k multiplications by ten bring the value to 1 or more and the digits
    // after the first significant one are the decimals of the exponent form.
    // Counting in the text avoids the rounding of repeated multiplications.
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    qsizetype first = point + 1;
    while (first < text.size() && text.at(first) == QLatin1Char('0'))
        ++first;
    const qsizetype multiplications = first - point;
    const qsizetype decimals = text.size() - multiplications - 2;
    return QStringLiteral("%1").arg(x, 0, 'E', int(decimals), QLatin1Char(' '));
}

bool IsAlmostEqual(double a, double b, double tolerance)
{
    return a == b || std::fabs(a - b) <= tolerance;
}

QString FormatTextWithNumber(const CProcEvent& event)
{
    return event.GetMessageText(1) + QStringLiteral(" (%1)").arg(event.GetCode());
}
