#include "NaturalSort.h"

#include <QFontMetrics>

#include <algorithm>
#include <utility>

namespace
{

// The number of the run of digits at start (0 when it does not fit an int)
// and the position after the run.
std::pair<int, qsizetype> DigitRun(const QString& text, qsizetype start)
{
    qsizetype end = start;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    bool ok = false;
    const int value = text.mid(start, end - start).toInt(&ok, 10);
    return {ok ? value : 0, end};
}

} // namespace

bool NaturalLessThan(const QString& a, const QString& b)
{
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype p = 0;
    while (p < shorter && a.at(p) == b.at(p))
        ++p;
    if (p == a.size() || p == b.size())
        return a < b;
    // Step back into a run of digits that began before the first difference,
    // so that the runs compare whole ("x106" against "x1005" compares 106 with 1005).
    qsizetype start = p;
    while (start > 0 && a.at(start - 1).isDigit())
        --start;
    const bool bothInDigits = a.at(p).isDigit() && b.at(p).isDigit();
    const bool runStartedBefore = start < p && (a.at(p).isDigit() || b.at(p).isDigit());
    if (!bothInDigits && !runStartedBefore)
        return a < b;
    const auto [numberA, endA] = DigitRun(a, start);
    const auto [numberB, endB] = DigitRun(b, start);
    if (numberA != numberB)
        return numberA < numberB;
    // Equal numbers ("01" and "1"): what follows the runs decides, so the
    // order stays consistent for sorting.
    return NaturalLessThan(a.mid(endA), b.mid(endB));
}

namespace GUIControls
{

int CountFittingCharacters(const QString& text, int limit, const QFont& font)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= limit)
        return -1;
    if (text.isEmpty() || metrics.horizontalAdvance(text.left(1)) >= limit)
        return 0;
    int n = 1;
    while (n < text.size() && metrics.horizontalAdvance(text.left(n + 1)) < limit)
        ++n;
    return n;
}

QString WrapTextToWidth(const QString& text, int limit, const QFont& font)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= limit)
        return text;
    // At least one character a line: a column narrower than one character
    // still ends, with one character per line.
    const auto fitting = [&](const QString& rest) {
        const int n = CountFittingCharacters(rest, limit, font);
        return n == 0 ? 1 : n;
    };
    QString result;
    QString rest = text;
    if (!text.contains(QLatin1Char(' '))) {
        int n = 0;
        while (!rest.isEmpty() && (n = fitting(rest)) != -1) {
            result += rest.left(n) + QLatin1Char('\n');
            rest.remove(0, n);
        }
        result += rest;
        if (rest.isEmpty())
            result.chop(1); // forced lines used the text up: no empty last line
        return result;
    }
    while (!rest.isEmpty()) {
        if (metrics.horizontalAdvance(rest) <= limit) {
            result += rest;
            break;
        }
        qsizetype c = rest.indexOf(QLatin1Char(' '));
        QString line;
        if (c < 0 || metrics.horizontalAdvance(rest.left(c)) >= limit) {
            c = fitting(rest);
            line = rest.left(c);
            rest.remove(0, c);
        } else {
            qsizetype d = rest.indexOf(QLatin1Char(' '), c + 1);
            while (d >= 0 && metrics.horizontalAdvance(rest.left(d)) < limit) {
                c = d;
                d = rest.indexOf(QLatin1Char(' '), c + 1);
            }
            line = rest.left(c);
            rest.remove(0, c + 1);
        }
        result += line + QLatin1Char('\n');
        if (rest.isEmpty())
            result.chop(1);
    }
    return result;
}

} // namespace GUIControls
