#pragma once

#include "ZELGUIControlsExport.h"

#include <QColor>
#include <QProxyStyle>

// Light table style: a grey outline inside every framed primitive, then the
// base look. One instance serves the whole process.
class ZELGUICONTROLS_EXPORT ZELTablePlastiqueStyle : public QProxyStyle
{
public:
    ZELTablePlastiqueStyle();
    ~ZELTablePlastiqueStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget = nullptr) const override;
    // Frames are two pixels wide: room for the outline one pixel inside.
    int pixelMetric(PixelMetric metric, const QStyleOption* pOption = nullptr,
                    const QWidget* pWidget = nullptr) const override;

    // The shared instance, made on first use; it goes with the application object.
    static ZELTablePlastiqueStyle* Shared();

private:
    QColor m_frameColor;
};
