#pragma once

#include "ZELGUIControlsExport.h"

#include <QColor>
#include <QPixmap>
#include <QProxyStyle>
#include <QTableWidget>

#include <memory>

// Read-only list table of the console and the plug-ins: Arial 8, rows of 18
// pixels, a 24-pixel header, alternating light blue rows, whole-row extended
// selection and no editing, with flat grey header sections and slim
// image-arrow scroll bars.
class ZELGUICONTROLS_EXPORT CZELTableCtrl : public QTableWidget
{
    Q_OBJECT

public:
    // Header sections, frame and scroll bars of the table.
    class ZELGUICONTROLS_EXPORT CZELTableCtrlStyle : public QProxyStyle
    {
    public:
        CZELTableCtrlStyle();
        ~CZELTableCtrlStyle() override;

        void drawPrimitive(PrimitiveElement element, const QStyleOption* pOption, QPainter* pPainter,
                           const QWidget* pWidget = nullptr) const override;
        void drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                         const QWidget* pWidget = nullptr) const override;
        QRect subElementRect(SubElement element, const QStyleOption* pOption,
                             const QWidget* pWidget = nullptr) const override;
        void drawComplexControl(ComplexControl control, const QStyleOptionComplex* pOption, QPainter* pPainter,
                                const QWidget* pWidget = nullptr) const override;
        QRect subControlRect(ComplexControl control, const QStyleOptionComplex* pOption, SubControl subControl,
                             const QWidget* pWidget = nullptr) const override;
        int pixelMetric(PixelMetric metric, const QStyleOption* pOption = nullptr,
                        const QWidget* pWidget = nullptr) const override;

    private:
        void DrawHeader(const QStyleOption* pOption, QPainter* pPainter, const QWidget* pWidget) const;
        void DrawHeaderSection(const QStyleOption* pOption, QPainter* pPainter) const;
        void DrawHeaderLabel(const QStyleOption* pOption, QPainter* pPainter, const QWidget* pWidget) const;
        void DrawScrollBarElement(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                                  const QWidget* pWidget) const;

        QPixmap m_leftArrowEnabled;
        QPixmap m_leftArrowDisabled;
        QPixmap m_rightArrowEnabled;
        QPixmap m_rightArrowDisabled;
        QPixmap m_upArrowEnabled;
        QPixmap m_upArrowDisabled;
        QPixmap m_downArrowEnabled;
        QPixmap m_downArrowDisabled;
        QPixmap m_headerUpArrow;
        QPixmap m_headerDownArrow;
    };

    explicit CZELTableCtrl(QWidget* pParent);
    CZELTableCtrl(int nRows, int nColumns, QWidget* pParent);
    ~CZELTableCtrl() override;

    // Sets the row count, then gives every row the table's row height.
    void setRowCount(int nRows);
    // Every row keeps the table's row height, whatever is asked for.
    void setRowHeight(int nRow, int nHeight);
    // Installs the header with the table's header look.
    void setHorizontalHeader(QHeaderView* pHeader);
    void setVerticalHeader(QHeaderView* pHeader);
    // The table keeps its own look: style sheets are ignored.
    void setStyleSheet(const QString& strStyleSheet);

private:
    void Init();
    void AdjustRowHeights();

    std::unique_ptr<CZELTableCtrlStyle> m_pStyle;
};
