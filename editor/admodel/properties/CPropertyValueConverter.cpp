/*
 * Turns single values into text and back through one overload per value type. The numeric and
 * truth value readers parse first and assign only on success, so a refused text leaves the
 * caller's value as it was.
 */
#include "editor/admodel/properties/CPropertyValueConverter.h"

#include <cmath>

namespace AcsEditor
{
namespace
{
const QString kTrue = QStringLiteral("TRUE");
const QString kFalse = QStringLiteral("FALSE");
}

CPropertyValueConverter& CPropertyValueConverter::GetInstance()
{
    static CPropertyValueConverter converter;
    return converter;
}

QString CPropertyValueConverter::ToText(const QString& value) const
{
    return value;
}

QString CPropertyValueConverter::ToText(int value) const
{
    return QString::number(value, 10);
}

QString CPropertyValueConverter::ToText(unsigned int value) const
{
    return QString::number(value, 10);
}

QString CPropertyValueConverter::ToText(bool value) const
{
    return value ? kTrue : kFalse;
}

QString CPropertyValueConverter::ToText(double value) const
{
    // The precision counts significant digits: 12.345678 has two integer digits, so six are
    // written, giving "12.3457". Reading that text back does not restore the original value. As
    // the precision exceeds the integer digits, large values stay out of exponent form.
    return QString::number(value, 'g', GetIntegerDigitCount(value) + 4);
}

bool CPropertyValueConverter::FromText(const QString& text, QString& value) const
{
    value = text;
    return true;
}

bool CPropertyValueConverter::FromText(const QString& text, int& value) const
{
    bool ok = false;
    const int read = text.toInt(&ok, 10);
    // A failed read yields 0, which would look like a real value if it were assigned.
    if (ok)
        value = read;
    return ok;
}

bool CPropertyValueConverter::FromText(const QString& text, unsigned int& value) const
{
    bool ok = false;
    const unsigned int read = text.toUInt(&ok, 10);
    if (ok)
        value = read;
    return ok;
}

bool CPropertyValueConverter::FromText(const QString& text, bool& value) const
{
    if (text == kTrue) {
        value = true;
        return true;
    }
    if (text == kFalse) {
        value = false;
        return true;
    }
    return false;
}

bool CPropertyValueConverter::FromText(const QString& text, double& value) const
{
    bool ok = false;
    const double read = text.toDouble(&ok);
    // Qt reports success for "nan" and "inf", so the flag alone is not enough.
    if (!ok || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

// The integer part is cut, not rounded, before its characters are counted: 99.7 becomes "99" and
// gives 2, where rounding would give "100" and 3.
int CPropertyValueConverter::GetIntegerDigitCount(double value) const
{
    if (!std::isfinite(value))
        return 0;
    const double magnitude = std::fabs(value);
    // Without this case 0.5 would be cut to "0" and count as one digit.
    if (magnitude < 1.0)
        return 0;
    if (magnitude < 10.0)
        return 1;
    // The integer part written out in full: exact for every finite double.
    return static_cast<int>(QString::number(std::trunc(magnitude), 'f', 0).size());
}
}
