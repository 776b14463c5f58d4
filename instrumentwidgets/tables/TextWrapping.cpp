/*
 * Breaks text into lines by its measured width in a given font. The wrapper cuts at the last space
 * that fits and asks the character counter for a cut where no space helps. Each pass removes at
 * least one character from the remaining text, so the loops end for any limit.
 */
#include "TextWrapping.h"

#include <QFontMetrics>

namespace GUIControls
{

int CountFittingCharacters(const QString& text, int limit, const QFont& font)
{
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= limit)
        return -1;
    if (text.isEmpty() || metrics.horizontalAdvance(text.left(1)) >= limit)
        return 0;
    // With characters 10 wide and a limit of 30, "abcdef" gives 2: a prefix must stay below the
    // limit, while a whole text may equal it.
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
            // The rest is known to be too wide here, so the count cannot be -1.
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
            // The space at the break is dropped: "aa bb cc" at 10 per character and a limit of 60
            // becomes "aa bb" and "cc".
            rest.remove(0, c + 1);
        }
        result += line + QLatin1Char('\n');
        if (rest.isEmpty())
            result.chop(1);
    }
    return result;
}

} // namespace GUIControls
