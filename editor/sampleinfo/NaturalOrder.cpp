#include "NaturalOrder.h"

#include <QStringView>

#include <algorithm>

namespace
{

// The run of digits at the start of the text.
QStringView DigitRun(QStringView text)
{
    qsizetype end = 0;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    return text.first(end);
}

// The run without its leading zeros.
QStringView Significant(QStringView run)
{
    qsizetype zeros = 0;
    while (zeros < run.size() && run.at(zeros).digitValue() == 0)
        ++zeros;
    return run.sliced(zeros);
}

// <0, 0 or >0 as the number of run a is less than, equal to or greater than that of b.
int CompareNumbers(QStringView a, QStringView b)
{
    const QStringView digitsA = Significant(a);
    const QStringView digitsB = Significant(b);
    if (digitsA.size() != digitsB.size())
        return digitsA.size() < digitsB.size() ? -1 : 1;
    for (qsizetype i = 0; i < digitsA.size(); ++i) {
        const int difference = digitsA.at(i).digitValue() - digitsB.at(i).digitValue();
        if (difference != 0)
            return difference;
    }
    return 0;
}

} // namespace

bool NaturalLessThan(const QString& textA, const QString& textB)
{
    QStringView a(textA);
    QStringView b(textB);
    // Each round either decides or drops two runs of equal numbers and what
    // came before them, so the loop ends.
    for (;;) {
        const qsizetype shorter = std::min(a.size(), b.size());
        qsizetype p = 0;
        while (p < shorter && a.at(p) == b.at(p))
            ++p;
        if (p == a.size() || p == b.size())
            return a.compare(b) < 0;
        // Step back into a run of digits that began before the first difference,
        // so that the runs compare whole ("x106" against "x1005" compares 106 with 1005).
        qsizetype start = p;
        while (start > 0 && a.at(start - 1).isDigit())
            --start;
        const bool bothInDigits = a.at(p).isDigit() && b.at(p).isDigit();
        const bool runStartedBefore = start < p && (a.at(p).isDigit() || b.at(p).isDigit());
        if (!bothInDigits && !runStartedBefore)
            return a.compare(b) < 0;
        const QStringView runA = DigitRun(a.sliced(start));
        const QStringView runB = DigitRun(b.sliced(start));
        if (const int order = CompareNumbers(runA, runB); order != 0)
            return order < 0;
        // Equal numbers ("01" and "1"): what follows the runs decides, so the
        // order stays consistent for sorting.
        a = a.sliced(start + runA.size());
        b = b.sliced(start + runB.size());
    }
}

QPair<QString, QString> SplitNameAndNumber(const QString& name)
{
    qsizetype cut = name.size();
    while (cut > 0 && name.at(cut - 1) >= u'0' && name.at(cut - 1) <= u'9')
        --cut;
    return {name.left(cut), name.sliced(cut)};
}

int CompareNaturally(const QString& a, const QString& b)
{
    const QPair<QString, QString> splitA = SplitNameAndNumber(a);
    const QPair<QString, QString> splitB = SplitNameAndNumber(b);
    if (const int order = QString::compare(splitA.first, splitB.first, Qt::CaseSensitive); order != 0)
        return order;
    if (!splitA.second.isEmpty() && !splitB.second.isEmpty())
        return CompareNumbers(splitA.second, splitB.second);
    return QString::compare(a, b, Qt::CaseSensitive);
}

int CompareNameNumberPairs(const QPair<QString, int>& first, const QPair<QString, int>& second)
{
    if (const int order = CompareNaturally(first.first, second.first); order != 0)
        return order;
    return (first.second > second.second) - (first.second < second.second);
}

bool NameNumberLess(const QPair<QString, int>& first, const QPair<QString, int>& second)
{
    return CompareNameNumberPairs(first, second) < 0;
}
