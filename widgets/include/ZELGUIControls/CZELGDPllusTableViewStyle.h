#pragma once

#include "ZELGUIControlsExport.h"

#include <QColor>
#include <QPixmap>
#include <QProxyStyle>

// Frame and tree-branch look of the library's tables and tree views: a thin
// grey frame one pixel inside the view and image branch indicators on white.
class ZELGUICONTROLS_EXPORT CZELGDPllusTableViewStyle : public QProxyStyle
{
public:
    CZELGDPllusTableViewStyle();
    ~CZELGDPllusTableViewStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget = nullptr) const override;
    // Frames are two pixels wide, so that the outline one pixel inside the
    // view stays clear of the view's contents.
    int pixelMetric(PixelMetric metric, const QStyleOption* pOption = nullptr,
                    const QWidget* pWidget = nullptr) const override;

private:
    QColor m_frameColor;
    QPixmap m_branchOpen;
    QPixmap m_branchOpenMouseOver;
    QPixmap m_branchClosed;
    QPixmap m_branchClosedMouseOver;
};
