#pragma once

#include "ITextWidth.h"

#include <QString>

// Widths measured with QFontMetrics in a font family at a point size, at the
// 96 dots per inch of the instrument's screen whatever the local screen is.
// The suite installs a font metric-compatible with "Arial". Needs a
// QGuiApplication.
class CFontTextWidth : public ITextWidth
{
public:
    CFontTextWidth(const QString& family, int pointSize);
    int Width(const QString& text) const override;

    // "arial" at 10 points: the font of the display checks.
    static const CFontTextWidth& DisplayFont();

private:
    QString m_strFamily;
    int m_nPixelSize;
};
