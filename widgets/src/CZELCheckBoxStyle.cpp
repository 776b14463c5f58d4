/*
 * Adjusts Fusion for check boxes in two places, label drawing and the shortcut underline, and
 * leaves the rest to the base style.
 */
#include "ZELGUIControls/CZELCheckBoxStyle.h"

#include <QStyleFactory>

CZELCheckBox::CZELCheckBoxStyle::CZELCheckBoxStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void CZELCheckBox::CZELCheckBoxStyle::drawItemText(QPainter* pPainter, const QRect& rect, int flags,
                                                   const QPalette& palette, bool enabled, const QString& text,
                                                   QPalette::ColorRole textRole) const
{
    // One extra pixel on each side: a label from x 20 to 59 is drawn in 19 to 60.
    QProxyStyle::drawItemText(pPainter, rect.adjusted(-1, 0, 1, 0), flags, palette, enabled, text, textRole);
}

int CZELCheckBox::CZELCheckBoxStyle::styleHint(StyleHint hint, const QStyleOption* pOption, const QWidget* pWidget,
                                               QStyleHintReturn* pReturnData) const
{
    // A non-zero answer keeps the mnemonic letters underlined, whatever the base style would say.
    if (hint == QStyle::SH_UnderlineShortcut)
        return 1;
    return QProxyStyle::styleHint(hint, pOption, pWidget, pReturnData);
}
