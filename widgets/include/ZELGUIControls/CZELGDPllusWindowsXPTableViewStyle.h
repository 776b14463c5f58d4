#pragma once

#include "ZELGUIControlsExport.h"

#include <QColor>
#include <QProxyStyle>

// Alternative table look: a thin grey frame along the view's outer edge.
class ZELGUICONTROLS_EXPORT CZELGDPllusWindowsXPTableViewStyle : public QProxyStyle
{
public:
    CZELGDPllusWindowsXPTableViewStyle();
    ~CZELGDPllusWindowsXPTableViewStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget = nullptr) const override;

private:
    QColor m_frameColor;
};
