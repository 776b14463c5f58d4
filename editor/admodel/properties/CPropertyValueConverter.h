#pragma once

#include <QString>

namespace AcsEditor
{
// Converts property values to and from their text form (C locale): integers in
// base 10, truth values as "TRUE" and "FALSE", reals with four significant
// digits beyond their integer part. The model's validators use it too.
class CPropertyValueConverter
{
public:
    // The converter of the process, made on first use.
    static CPropertyValueConverter& GetInstance();

    CPropertyValueConverter(const CPropertyValueConverter&) = delete;
    CPropertyValueConverter& operator=(const CPropertyValueConverter&) = delete;

    QString ToText(const QString& value) const;
    QString ToText(int value) const;
    QString ToText(unsigned int value) const;
    QString ToText(bool value) const;
    QString ToText(double value) const;

    // true when the text could be read; only then is the value to be used.
    bool FromText(const QString& text, QString& value) const;
    bool FromText(const QString& text, int& value) const;
    bool FromText(const QString& text, unsigned int& value) const;
    // Exactly "TRUE" or "FALSE"; any other text leaves the value unchanged.
    bool FromText(const QString& text, bool& value) const;
    // A text that reads as a value that is not finite ("nan", "inf") is refused:
    // typed text never puts such a value into a model field.
    bool FromText(const QString& text, double& value) const;

    // The digits of the integer part of |value|: 0 below 1, and 0 for a value
    // that is not finite.
    int GetIntegerDigitCount(double value) const;

private:
    CPropertyValueConverter() = default;
};
}
