#pragma once

#include "ZELGUIControlsExport.h"

#include <QIcon>
#include <QPixmap>
#include <QProxyStyle>
#include <QTabWidget>

#include <memory>

// Tab widget of the console's dialogs and the process definition editor: grey
// gradient tabs with an adjustable padding, image scroll buttons, a single
// line as frame and an optional blank margin before the first tab.
class ZELGUICONTROLS_EXPORT CZELTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    // Draws the tab bar, the tabs, the frame and the scroll buttons.
    class ZELGUICONTROLS_EXPORT ZELTabStyle : public QProxyStyle
    {
    public:
        ZELTabStyle();
        ~ZELTabStyle() override;

        int GetTabPadding() const;
        void SetTabPadding(int nPadding);

        void drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                           const QWidget* pWidget = nullptr) const override;
        void drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                         const QWidget* pWidget = nullptr) const override;
        void drawComplexControl(ComplexControl control, const QStyleOptionComplex* pOption, QPainter* pPainter,
                                const QWidget* pWidget = nullptr) const override;
        int pixelMetric(PixelMetric metric, const QStyleOption* pOption = nullptr,
                        const QWidget* pWidget = nullptr) const override;
        QSize sizeFromContents(ContentsType type, const QStyleOption* pOption, const QSize& contentsSize,
                               const QWidget* pWidget = nullptr) const override;

    private:
        void DrawTabShape(const QStyleOption* pOption, QPainter* pPainter) const;
        void DrawTabLabel(const QStyleOption* pOption, QPainter* pPainter, const QWidget* pWidget) const;

        int m_nTabPadding;
        QPixmap m_leftButtonEnabled;
        QPixmap m_rightButtonEnabled;
        QPixmap m_leftButtonDisabled;
        QPixmap m_rightButtonDisabled;
        QPixmap m_leftButtonPressed;
        QPixmap m_rightButtonPressed;
    };

    explicit CZELTabWidget(QWidget* pParent);
    ~CZELTabWidget() override;

    // Space left and right of each tab's contents; repaints when it changes.
    void SetTabPadding(int nPadding);
    int GetTabPadding() const;
    // A blank margin of the given width before the first tab.
    void SetLeftMargin(int nMargin);
    int GetLeftMargin() const;
    // A small warning icon for the users' tabs.
    QIcon GetWarningIcon() const;

private:
    QPixmap m_warningImage;
    std::unique_ptr<ZELTabStyle> m_pTabStyle;
};
