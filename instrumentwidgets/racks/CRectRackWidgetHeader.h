#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QBrush>
#include <QColor>
#include <QHeaderView>

// The row or column header of a rack view: raised grey sections with a dark
// label, sunken while pressed, and a 4-pixel band in the parent's background
// between the header and the cells.
class KGUICONTROLS_EXPORT CRectRackWidgetHeader : public QHeaderView
{
    Q_OBJECT

public:
    CRectRackWidgetHeader(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CRectRackWidgetHeader() override;

    // The logical index under a held mouse button; -1 when none.
    int PressedSection() const;

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void paintSection(QPainter* pPainter, const QRect& rect, int logicalIndex) const override;

private:
    int m_PressedSection = -1;
    QColor m_Outline{0x9E, 0xA2, 0xA5};
    QColor m_Light{0xFF, 0xFF, 0xFF};
    QColor m_Dark{0x5A, 0x5E, 0x61};
    QBrush m_Face{QColor(0xD3, 0xD7, 0xDA), Qt::SolidPattern};
};
