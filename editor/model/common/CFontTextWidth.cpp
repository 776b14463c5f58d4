/*
 * Measures text at a pixel size fixed on construction, so the local screen's resolution does not
 * enter.
 */
#include "CFontTextWidth.h"

#include <QFont>
#include <QFontMetrics>

#include <cmath>

// 10 points give 13.33, rounded to 13 pixels.
CFontTextWidth::CFontTextWidth(const QString& family, int pointSize)
    : m_strFamily(family), m_nPixelSize(int(std::lround(pointSize * 96.0 / 72.0)))
{}

int CFontTextWidth::Width(const QString& text) const
{
    QFont font(m_strFamily);
    font.setPixelSize(m_nPixelSize);
    return QFontMetrics(font).horizontalAdvance(text);
}

const CFontTextWidth& CFontTextWidth::DisplayFont()
{
    static const CFontTextWidth font(QStringLiteral("arial"), 10);
    return font;
}
