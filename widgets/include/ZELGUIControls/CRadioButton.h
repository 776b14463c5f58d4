#pragma once

#include "ZELGUIControlsExport.h"

#include <QProxyStyle>
#include <QRadioButton>

// Radio button whose label is set in Arial 8 and turns bold while the button
// is checked or pressed.
class ZELGUICONTROLS_EXPORT CRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    // One instance serves every radio button of the process. The indicator is
    // drawn before the label, so the emphasis it records describes the
    // button whose label follows.
    class ZELGUICONTROLS_EXPORT CRadioButtonStyle : public QProxyStyle
    {
    public:
        CRadioButtonStyle();
        ~CRadioButtonStyle() override;

        void drawItemText(QPainter* pPainter, const QRect& rect, int nFlags, const QPalette& palette, bool bEnabled,
                          const QString& strText, QPalette::ColorRole textRole = QPalette::NoRole) const override;
        void drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                           const QWidget* pWidget = nullptr) const override;

        // The style shared by all radio buttons, made on first use; it goes
        // with the application object.
        static CRadioButtonStyle* Shared();

    private:
        mutable bool m_bEmphasis;
    };

    explicit CRadioButton(QWidget* pParent);
    ~CRadioButton() override;

    // The button keeps its own look: style sheets are ignored.
    void setStyleSheet(const QString& strStyleSheet);
};
