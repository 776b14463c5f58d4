#pragma once

#include "instrumentwidgets/KGUIControlsExport.h"

#include <QFont>
#include <QFontMetrics>
#include <QItemDelegate>

// Draws one position of the checkable rack: background by assignment and
// state (outlined when selected), type, number of assigned assays and the
// work-list mark, and in the zoomed layout also the sample id and concentration.
class KGUICONTROLS_EXPORT CRectRackWidgetCheckableDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit CRectRackWidgetCheckableDelegate(QObject* parent = nullptr);
    ~CRectRackWidgetCheckableDelegate() override;

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The small grey list symbol whose top-right reference point is at (x, y).
    static void DrawWorklistIcon(QPainter& painter, int x, int y);

private:
    QFont m_Font;
    QFont m_SmallBoldFont;
    QFontMetrics m_FontMetrics;
};
