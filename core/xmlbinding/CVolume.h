#pragma once

#include <QString>

#include <cmath>

// A volume held as one double; -1.0 is the undefined volume. Its text has one
// digit after the point ("unknown" for the undefined volume) and is always
// written and read in the C locale. Two volumes are equal when they differ by
// at most 0.1.
class CVolume
{
public:
    static constexpr double UNDEFINED = -1.0;
    static constexpr double TOLERANCE = 0.1;
    // Binary rounding of decimal volumes (1.1 - 1.0 is a little more than 0.1).
    static constexpr double ROUNDING = 1e-9;

    CVolume() = default;
    CVolume(double value) // NOLINT: a volume is used where a double is
        : m_dValue(value)
    {}
    explicit CVolume(const QString& text) : m_dValue(FromString(text)) {}

    double GetValue() const { return m_dValue; }
    void SetValue(double value) { m_dValue = value; }
    bool IsUndefined() const { return m_dValue == UNDEFINED; }

    QString ToString() const
    {
        if (IsUndefined())
            return QStringLiteral("unknown");
        QString text = QString::number(m_dValue, 'f', 1);
        if (text == QLatin1String("-0.0"))
            text = QStringLiteral("0.0");
        return text;
    }

    // "unknown" gives the undefined volume; any other text its value, 0.0 when
    // it is not a number.
    static double FromString(const QString& text)
    {
        if (text == QLatin1String("unknown"))
            return UNDEFINED;
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        return ok ? value : 0.0;
    }

    bool operator==(const CVolume& other) const { return std::fabs(m_dValue - other.m_dValue) <= TOLERANCE + ROUNDING; }
    bool operator!=(const CVolume& other) const { return !(*this == other); }
    // true when the other volume is greater than this one by more than 0.1.
    bool IsGreater(const CVolume& other) const { return other.m_dValue - m_dValue > TOLERANCE + ROUNDING; }

private:
    double m_dValue = 0.0;
};
