#pragma once

#include "CZELLineEdit.h"

#include <QProxyStyle>

// Style of one line edit, over Fusion: the field panel is a flat rectangle
// with a blue-grey border and a dark top line, grey when read-only or disabled.
class ZELGUICONTROLS_EXPORT CZELLineEdit::CZELLineEditStyle : public QProxyStyle
{
public:
    CZELLineEditStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                       const QWidget* pWidget = nullptr) const override;
};
