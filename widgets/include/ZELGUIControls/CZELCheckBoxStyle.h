#pragma once

#include "CZELCheckBox.h"

#include <QProxyStyle>

// The shared style of the check boxes, over Fusion: the label is drawn one
// pixel wider on both sides and mnemonic letters are always underlined.
class ZELGUICONTROLS_EXPORT CZELCheckBox::CZELCheckBoxStyle : public QProxyStyle
{
public:
    CZELCheckBoxStyle();

    void drawItemText(QPainter* pPainter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    int styleHint(StyleHint hint, const QStyleOption* pOption = nullptr, const QWidget* pWidget = nullptr,
                  QStyleHintReturn* pReturnData = nullptr) const override;
};
